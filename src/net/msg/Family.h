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

/// The notice of the family whose room the player is in.
using FamilyRoomNoticeReq = EmptyMsg<7593>;
using FamilyRoomNoticeAck = ResultTextMsg<7594, FamilyRecord::kMaxNoticeBytes>;

/// A click on the room's clock; the server answers with a line to show.
using FamilyClockReq = EmptyMsg<2104>;

struct FamilyClockAck {
    static constexpr MsgId kId = 2105;
    static constexpr size_t kMaxTextBytes = 26;
    std::string text;

    void Fields(CFieldIo& io) { io.Text(text, kMaxTextBytes); }
};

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

/// Who pays for what the family shop sells.
enum class FamilyPayer : uint8_t { Self = 0, Treasury = 1 };

struct FamilyBuyReq {
    static constexpr MsgId kId = 7595;
    int32_t code = 0;
    FamilyPayer payer = FamilyPayer::Self;

    void Fields(CFieldIo& io) { io(code, payer); }
};

/// The article bought, on success.
using FamilyBuyAck = ResultValueMsg<7596, int32_t>;

// end of the shop's messages

// The family message board.

/// A post as the board lists it; its text comes one post at a time.
struct FamilyBoardPost {
    static constexpr size_t kMaxTitleBytes = 40, kMaxTimeBytes = 14, kMaxTextBytes = 150;

    int32_t id = 0;
    int32_t serial = 0;  ///< A second number of the server's, kept and never shown.
    std::string author, title;
    bool pinned = false;
    std::string time;  ///< "20260314093005"

    void Fields(CFieldIo& io) {
        io(id, serial).Text(author, kMaxNicknameBytes).Text(title, kMaxTitleBytes)(pinned).Text(time, kMaxTimeBytes);
    }
};

struct FamilyBoardPostReq {
    static constexpr MsgId kId = 7571;
    std::string title, text;

    void Fields(CFieldIo& io) {
        io.Text(title, FamilyBoardPost::kMaxTitleBytes).Text(text, FamilyBoardPost::kMaxTextBytes);
    }
};
/// 1: the board is full.
using FamilyBoardPostAck = ResultMsg<7572>;

struct FamilyBoardPinReq {
    static constexpr MsgId kId = 7575;
    int32_t postId = 0;
    int32_t pin = 1;  ///< Or 0 to unpin.

    void Fields(CFieldIo& io) { io(postId, pin); }
};
/// Any result but 0: no right.
using FamilyBoardPinAck = ResultMsg<7576>;

template <MsgId Id>
struct FamilyPostIdMsg {
    static constexpr MsgId kId = Id;
    int32_t postId = 0;

    void Fields(CFieldIo& io) { io(postId); }
};

using FamilyBoardDeleteReq = FamilyPostIdMsg<7577>;
/// 1 no such post, 2 a bad argument, 3 not a member of the family or not a duty that may.
using FamilyBoardDeleteAck = ResultMsg<7578>;

using FamilyBoardListReq = EmptyMsg<7579>;

/// A part of the board's posts; the list is whole once a part says that no more follow.
struct FamilyBoardListAck {
    static constexpr MsgId kId = 7580;
    std::vector<FamilyBoardPost> posts;
    bool more = false;

    void Fields(CFieldIo& io) { ListOf<int32_t>(io, posts, &FamilyBoardPost::Fields, more); }
};

using FamilyBoardTextReq = FamilyPostIdMsg<7581>;
/// The post's text; 1 no such post, 2 a bad argument.
using FamilyBoardTextAck = ResultTextMsg<7582, FamilyBoardPost::kMaxTextBytes>;

// end of the message board's messages

// The family's sign-in board and treasury.

/// The 14-digit date-time of a member who never signed in.
inline constexpr std::string_view kNeverSignedIn = "00000000000000";
/// Room for the family server's 14 digits and one more: a longer text is cut.
constexpr size_t kMaxFamilyStampBytes = 15;

struct CheckInMember {
    std::string name;
    int32_t level = -1;
    std::string signedAt = std::string(kNeverSignedIn);

    void Fields(CFieldIo& io) { io.Text(name, kMaxNicknameBytes)(level).Text(signedAt, kMaxFamilyStampBytes); }
};

using FamilyCheckInListReq = FamilyIdMsg<7553>;

/// One packet of the sign-in list. The first carries today's date and time; the others only their members. A
/// continuation may not hold exactly kFirstPart members, which would read as a first packet.
struct FamilyCheckInListAck {
    static constexpr MsgId kId = 7554;
    static constexpr int32_t kFirstPart = 255;

    bool first = true;
    std::string today;
    int32_t unused = 0;
    bool more = false;
    std::vector<CheckInMember> members;

    void Fields(CFieldIo& io) {
        int32_t count = static_cast<int32_t>(members.size());
        int32_t tag = first ? kFirstPart : count;
        io(tag);
        first = tag == kFirstPart;
        if (first) io.Text(today, kMaxFamilyStampBytes)(unused, count);
        else count = tag;
        io(more);
        if (io.IsReading()) members.clear();
        // Grown one at a time, so that a false count runs into the end of the data first.
        for (int32_t i = 0; i < count; ++i) {
            io(io.IsReading() ? members.emplace_back() : members[static_cast<size_t>(i)]);
        }
    }
};

using FamilySignInReq = EmptyMsg<7555>;
/// The sign-in's date and time on success.
using FamilySignInAck = ResultTextMsg<7556, kMaxFamilyStampBytes>;

struct FamilyDonation {
    std::string name;
    int32_t amount = 0;  ///< In M coins.
    std::string time;

    void Fields(CFieldIo& io) { io.Text(name, kMaxNicknameBytes)(amount).Text(time, kMaxFamilyStampBytes); }
};

/// A purchase of the family shop paid from the treasury.
struct FamilyPurchase {
    std::string name;
    int32_t item = 0;
    int32_t amount = 0;  ///< In M coins.
    std::string time;

    void Fields(CFieldIo& io) { io.Text(name, kMaxNicknameBytes)(item, amount).Text(time, kMaxFamilyStampBytes); }
};

template <MsgId Id, class Record>
struct FamilyLedgerMsg {
    static constexpr MsgId kId = Id;
    int32_t result = 0;
    int32_t unused = 0;
    std::vector<Record> records;

    void Fields(CFieldIo& io) {
        io(result);
        if (result != 0) return;
        io(unused);
        ListOf<int32_t>(io, records);
    }
};

using FamilyDonationsReq = FamilyIdMsg<7557>;
using FamilyDonationsAck = FamilyLedgerMsg<7558, FamilyDonation>;
using FamilyPurchasesReq = FamilyIdMsg<7559>;
using FamilyPurchasesAck = FamilyLedgerMsg<7560, FamilyPurchase>;

struct FamilyDonateReq {
    static constexpr MsgId kId = 7561;
    int32_t familyId = 0;
    int32_t amount = 0;  ///< In M coins.

    void Fields(CFieldIo& io) { io(familyId, amount); }
};
/// The donor's M coins afterwards.
using FamilyDonateAck = ResultValueMsg<7562, int32_t>;

// end of the sign-in board's and treasury's messages

// Exchanging badges.

/// Gives family badges of one number for a badge of another.
struct BadgeExchangeReq {
    static constexpr MsgId kId = 7601;
    int32_t badge = 0;

    void Fields(CFieldIo& io) { io(badge); }
};
/// On success, the number of the badge obtained.
using BadgeExchangeAck = ResultValueMsg<7602, uint8_t>;

// end of the badges' messages
