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

using RoommatePostsReq = EmptyMsg<13012>;

struct RoommatePostsAck {
    static constexpr MsgId kId = 13013;
    uint8_t flag = 0;
    std::vector<RecruitPost> posts;

    void Fields(CFieldIo& io) { ListOf<int32_t>(io, posts, &RecruitPost::Fields, flag); }
};
