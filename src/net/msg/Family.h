#pragma once

#include "net/msg/PlayerData.h"

// Families: rankings, search, members and the family room.

struct FamilyMember {
    static constexpr uint8_t kLeaderDuty = 255;
    static constexpr size_t kMaxTitleBytes = 12;

    std::string name;
    int32_t level = 0;
    int32_t points = -1;
    uint8_t sex = 255;
    uint8_t duty = kLeaderDuty;  ///< Applicants keep this too.
    std::string title;

    void Fields(CFieldIo& io) {
        io.Text(name, kMaxNicknameBytes)(level, points, sex, duty).Text(title, kMaxTitleBytes);
    }
    void ApplicantFields(CFieldIo& io) { io.Text(name, kMaxNicknameBytes)(level, sex); }
};

struct FamilyRecord {
    static constexpr size_t kMaxSloganBytes = 30;
    static constexpr size_t kMaxNoticeBytes = 100;
    static constexpr size_t kMaxIntroductionBytes = 150;
    static constexpr int32_t kNoFamily = -1;
    static constexpr uint16_t kNoEmblem = 0xFFFF;
    static constexpr uint8_t kUnranked = 255;

    std::string name;
    std::string leader;
    std::string slogan;
    std::string notice;
    std::string introduction;
    uint16_t emblem = kNoEmblem;
    uint16_t memberCount = 0;
    uint16_t capacity = 0;
    int32_t id = kNoFamily;
    uint8_t level = 0;
    int32_t popularity = 0;
    int32_t honour = 0;
    uint8_t place = kUnranked;  ///< In the ranking, from 0.
    int32_t mCoins = -1;        ///< In the treasury.
    bool open = true;           ///< To visitors.
    /// Only in the record of the own family.
    std::vector<FamilyMember> members, applicants;

    template <int32_t FamilyRecord::*Score>
    void RankingFields(CFieldIo& io) {
        io(id).Text(name, kMaxFamilyNameBytes)(level, this->*Score, place, open).Text(slogan, kMaxSloganBytes);
    }
    void SearchFields(CFieldIo& io) {
        io(id).Text(name, kMaxFamilyNameBytes)(honour, popularity).Text(slogan, kMaxSloganBytes)(open);
    }
    void DetailFields(CFieldIo& io) {
        io(id).Text(name, kMaxFamilyNameBytes).Text(leader, kMaxNicknameBytes);
        io(emblem, honour, popularity, level, capacity, memberCount, mCoins).Text(introduction, kMaxIntroductionBytes);
        io(place, open).Text(slogan, kMaxSloganBytes);
    }
};

/// Someone who is in a family's room.
struct FamilyRoomEntry {
    int32_t familyId = FamilyRecord::kNoFamily;
    uint8_t duty = 0;
    std::string name;
    uint16_t level = kUnknownLevel;
    uint8_t sex = kFemale;
    bool isHost = false;  ///< Not sent: a member of the family whose room it is.

    void Fields(CFieldIo& io) { io(familyId, duty).Text(name, kMaxNicknameBytes)(level, sex); }
};

struct TopFamily {
    int32_t id = FamilyRecord::kNoFamily;
    std::string name;
    std::string leader;
    uint16_t popularity = 0;

    void Fields(CFieldIo& io) { io(id).Text(name, kMaxFamilyNameBytes).Text(leader, kMaxNicknameBytes)(popularity); }
};

constexpr int32_t kFamilyDatabaseError = -1;

using FamilySearchReq = NameMsg<7527, kMaxFamilyNameBytes>;

struct FamilySearchAck {
    static constexpr MsgId kId = 7528;
    std::vector<FamilyRecord> families;
    bool more = false;

    void Fields(CFieldIo& io) {
        ListOf<int32_t>(io, families, &FamilyRecord::SearchFields);
        io(more);
    }
};

template <MsgId Id, int32_t FamilyRecord::*Score>
struct FamilyRankingMsg {
    static constexpr MsgId kId = Id;
    int32_t result = 0;
    std::vector<FamilyRecord> families;

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) ListOf<uint8_t>(io, families, &FamilyRecord::RankingFields<Score>);
    }
};

using FamilyPopularityReq = EmptyMsg<7535>;
using FamilyPopularityAck = FamilyRankingMsg<7536, &FamilyRecord::popularity>;
using FamilyHonourReq = EmptyMsg<7537>;
using FamilyHonourAck = FamilyRankingMsg<7538, &FamilyRecord::honour>;

using TopFamilyReq = EmptyMsg<7539>;

struct TopFamilyAck {
    static constexpr MsgId kId = 7540;
    int32_t result = 0;
    TopFamily family;

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) io(family);
    }
};

using FamilyDetailReq = NameMsg<7545, kMaxFamilyNameBytes + 1>;

struct FamilyDetailAck {
    static constexpr MsgId kId = 7546;
    int32_t result = 0;
    FamilyRecord family;

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) family.DetailFields(io);
    }
};

template <MsgId Id>
struct FamilyIdMsg {
    static constexpr MsgId kId = Id;
    int32_t familyId = 0;

    void Fields(CFieldIo& io) { io(familyId); }
};

template <MsgId Id, auto Layout>
struct FamilyPeopleMsg {
    static constexpr MsgId kId = Id;
    std::vector<FamilyMember> people;
    bool more = false;

    void Fields(CFieldIo& io) {
        io.Skip(4);
        ListOf<int32_t>(io, people, Layout);
        io(more);
    }
};

using FamilyApplicantsReq = FamilyIdMsg<7547>;
using FamilyApplicantsAck = FamilyPeopleMsg<7548, &FamilyMember::ApplicantFields>;
using FamilyMembersReq = FamilyIdMsg<7549>;
using FamilyMembersAck = FamilyPeopleMsg<7550, &FamilyMember::Fields>;

/// A result, and a text when it is 0.
template <MsgId Id, size_t MaxBytes>
struct ResultTextMsg {
    static constexpr MsgId kId = Id;
    int32_t result = 0;
    std::string text;

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) io.Text(text, MaxBytes);
    }
};

// Founding, joining and leaving a family.

using FamilyFoundCheckReq = EmptyMsg<7500>;
using FamilyFoundCheckAck = ResultMsg<7501>;

struct FamilyFoundReq {
    static constexpr MsgId kId = 7502;
    std::string name, slogan, introduction;
    uint16_t badge = 0;

    void Fields(CFieldIo& io) {
        io.Text(name, kMaxFamilyNameBytes).Text(slogan, FamilyRecord::kMaxSloganBytes);
        io.Text(introduction, FamilyRecord::kMaxIntroductionBytes)(badge);
    }
};
using FamilyFoundAck = ResultMsg<7503>;

/// Sent by the head, it dismisses the family.
using FamilyQuitReq = EmptyMsg<7506>;
using FamilyQuitAck = ResultMsg<7507>;

using FamilyApplyReq = NameMsg<7510, kMaxFamilyNameBytes>;
using FamilyApplyAck = ResultMsg<7511>;

using FamilyExpelReq = NameMsg<7512>;
/// The expelled member's name on success.
using FamilyExpelAck = ResultTextMsg<7513, kMaxNicknameBytes>;

struct FamilyApplicationReq {
    static constexpr MsgId kId = 7514;
    uint16_t count = 1;
    bool approve = false;
    std::string name;

    void Fields(CFieldIo& io) { io(count, approve).Text(name, kMaxNicknameBytes); }
};

struct FamilyApplicationAck {
    static constexpr MsgId kId = 7515;
    int32_t count = 0;  ///< Negative for a refusal.
    bool approved = false;

    void Fields(CFieldIo& io) {
        io(count);
        if (count >= 0) io(approved);
    }
};

using FamilyNameCheckReq = NameMsg<7525, kMaxFamilyNameBytes>;
using FamilyNameCheckAck = ResultMsg<7526>;

using FamilyCancelApplyReq = EmptyMsg<7531>;
using FamilyCancelApplyAck = ResultMsg<7532>;

using FamilyNoticeReq = NameMsg<7533, FamilyRecord::kMaxNoticeBytes>;
using FamilyNoticeAck = ResultMsg<7534>;

using FamilyEnterRoomReq = FamilyIdMsg<7541>;
using FamilyEnterRoomAck = ResultMsg<7542>;
/// No answer.
using FamilyLeaveRoomReq = FamilyIdMsg<7543>;

// The own family's page.

struct FamilySaveInfoReq {
    static constexpr MsgId kId = 7551;
    bool open = true;
    std::string introduction, slogan;

    void Fields(CFieldIo& io) {
        io(open).Text(introduction, FamilyRecord::kMaxIntroductionBytes).Text(slogan, FamilyRecord::kMaxSloganBytes);
    }
};
using FamilySaveInfoAck = ResultMsg<7552>;

template <MsgId Id>
struct FamilyDutyMsg {
    static constexpr MsgId kId = Id;
    bool appoint = false;  ///< Or dismiss.
    std::string name;

    void Fields(CFieldIo& io) { io(appoint).Text(name, kMaxNicknameBytes); }
};
using FamilyManagerReq = FamilyDutyMsg<7563>;
using FamilyManagerAck = ResultMsg<7564>;
using FamilyViceHeadReq = FamilyDutyMsg<7565>;
using FamilyViceHeadAck = ResultMsg<7566>;

struct FamilyTitleReq {
    static constexpr MsgId kId = 7567;
    std::string name, title;

    void Fields(CFieldIo& io) { io.Text(name, kMaxNicknameBytes).Text(title, kMaxSentTitleBytes); }
    /// The server judges the title's length.
    static constexpr size_t kMaxSentTitleBytes = 40;
};
/// The new title on success.
using FamilyTitleAck = ResultTextMsg<7568, FamilyMember::kMaxTitleBytes>;

using FamilyHeadTransferReq = NameMsg<7569>;
using FamilyHeadTransferAck = ResultMsg<7570>;

using FamilyRoomListReq = EmptyMsg<7585>;

struct FamilyRoomListAck {
    static constexpr MsgId kId = 7586;
    bool more = false;
    std::vector<FamilyRoomEntry> people;

    void Fields(CFieldIo& io) { ListOf<int32_t>(io, people, &FamilyRoomEntry::Fields, more); }
};

using FamilyItemsReq = EmptyMsg<7589>;

/// The shop articles that the family owns.
struct FamilyItemsAck {
    static constexpr MsgId kId = 7590;
    int32_t result = 0;
    std::vector<int32_t> codes;

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) ListOf<int32_t>(io, codes);
    }
};

/// The family badges a player has collected; the player card asks with its player's nickname.
using FamilyBadgesReq = NameMsg<7597>;

struct FamilyBadge {
    uint8_t badge = 0;
    uint16_t count = 0;

    void Fields(CFieldIo& io) { io(badge, count); }
    bool operator==(const FamilyBadge&) const = default;
};

struct FamilyBadgesAck {
    static constexpr MsgId kId = 7598;
    int32_t result = 0;
    std::vector<FamilyBadge> badges;

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) ListOf<int32_t>(io, badges);
    }
};

// The family room: coming in and going out, its notice, clock and chat.

// end of the family room's messages

// Who is in a family room, and the furniture that a family owns and places.

/// The furniture of the family whose id it carries.
using FamilyFurnitureReq = FamilyIdMsg<7587>;

/// A piece of furniture that a family owns, by its item code.
struct FamilyFurniture {
    int32_t code = 0;
    bool placed = false;  ///< In the room, rather than only owned.

    void Fields(CFieldIo& io) { io(code, placed); }
};

struct FamilyFurnitureAck {
    static constexpr MsgId kId = 7588;
    int32_t result = 0;
    std::vector<FamilyFurniture> pieces;

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) ListOf<int32_t>(io, pieces);
    }
};

/// The piece to place of each kind, by item code; a kind's first code is the piece that every family has.
struct FamilyDisposalReq {
    static constexpr MsgId kId = 7591;
    int32_t noticeBoard = 300, treasury = 500, clock = 400, messageBoard = 200, signInBoard = 0;

    void Fields(CFieldIo& io) { io(noticeBoard, treasury, clock, messageBoard, signInBoard); }
};
/// 1: not the head or the vice head.
using FamilyDisposalAck = ResultMsg<7592>;

// end of the furniture's messages

// The family shop and the family mail.

// end of the shop's messages

// The family message board.

// end of the message board's messages

// The family's sign-in board and treasury.

// end of the sign-in board's and treasury's messages

// Exchanging badges.

// end of the badges' messages
