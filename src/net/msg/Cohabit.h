#pragma once

#include "net/msg/LoveHouse.h"

// Finding someone to share a love house with.

/// Asks a player in the lobby to share a new love house of that type.
struct CohabitInviteReq {
    static constexpr MsgId kId = 13000;
    std::string name;
    uint8_t houseType = 1;  ///< 1 to 3.

    void Fields(CFieldIo& io) { io.Text(name, kMaxNicknameBytes)(houseType); }
};

struct CohabitInviteResult {
    static constexpr MsgId kId = 13001;
    static constexpr int32_t kAccepted = 0, kDeclined = 1;
    int32_t result = kAccepted;
    std::string name;

    void Fields(CFieldIo& io) {
        io(result);
        if (result == kAccepted || result == kDeclined) io.Text(name, kMaxNicknameBytes);
    }
};

struct CohabitInviteNotice {
    static constexpr MsgId kId = 13002;
    std::string inviter;
    uint8_t token = 0;  ///< Goes back with the answer.

    void Fields(CFieldIo& io) { io.Text(inviter, kMaxNicknameBytes)(token); }
};

struct CohabitInviteAnswer {
    static constexpr MsgId kId = 13003;
    bool accepted = false;
    std::string inviter;
    uint8_t token = 0;

    void Fields(CFieldIo& io) { io(accepted, inviter, token); }
};

using CohabitInviteSent = EmptyMsg<13004>;
using CohabitReady = ResultMsg<13056>;

/// A post on the board where players look for a roommate. Its content is asked for when it is read.
struct RecruitPost {
    static constexpr int32_t kNone = -1;
    static constexpr size_t kMaxTimeBytes = 16, kMaxTitleBytes = 40, kMaxContentBytes = 150;
    int32_t id = kNone;  ///< Negative for no post.
    std::string nickname;
    uint8_t sex = kFemale;
    std::string time;  ///< When it was put up, as the server words it.
    std::string title;

    void Fields(CFieldIo& io) {
        io(id).Text(nickname, kMaxNicknameBytes)(sex).Text(time, kMaxTimeBytes).Text(title, kMaxTitleBytes);
    }
};

using RoommatePostsReq = EmptyMsg<13012>;

struct RoommatePostsAck {
    static constexpr MsgId kId = 13013;
    uint8_t flag = 0;
    std::vector<RecruitPost> posts;

    void Fields(CFieldIo& io) { ListOf<int32_t>(io, posts, &RecruitPost::Fields, flag); }
};

/// Asks for a post's content.
struct RoommatePostReadReq {
    static constexpr MsgId kId = 13014;
    int32_t id = RecruitPost::kNone;

    void Fields(CFieldIo& io) { io(id); }
};

struct RoommatePostReadAck {
    static constexpr MsgId kId = 13015;
    int32_t result = 0;  ///< 0 when the post was found.
    std::string content;

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) io.Text(content, RecruitPost::kMaxContentBytes);
    }
};

/// A new post (13016), or the own post's new words (13018).
template <MsgId Id>
struct RoommatePostWriteMsg {
    static constexpr MsgId kId = Id;
    std::string title, content;

    void Fields(CFieldIo& io) { io(title, content); }
};

using RoommatePostNewReq = RoommatePostWriteMsg<13016>;
using RoommatePostEditReq = RoommatePostWriteMsg<13018>;

/// The post as the server has put it up: its id, time and title.
template <MsgId Id>
struct RoommatePostWrittenMsg {
    static constexpr MsgId kId = Id;
    int32_t result = 0;
    int32_t id = RecruitPost::kNone;
    std::string time, title;

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) io(id).Text(time, RecruitPost::kMaxTimeBytes).Text(title, RecruitPost::kMaxTitleBytes);
    }
};

/// 0 accepted, -1 a database error, 1 the player has a post already.
using RoommatePostNewAck = RoommatePostWrittenMsg<13017>;
using RoommatePostEditAck = RoommatePostWrittenMsg<13019>;
