/*
 * Lays out the messages that fetch and change the friend list and the blacklist. One Fields serves
 * both reading and writing, so the order of its calls is the order on the wire. The two list
 * replies, and the answer to a blacklist addition, put the result first and stop there unless it
 * is 0; the other answers use NameResultMsg, which has no such condition.
 */
#pragma once

#include "net/msg/Shapes.h"

// Friends and the blacklist. A result of 0 is success.

template <MsgId Id>
struct NameResultMsg {
    static constexpr MsgId kId = Id;
    std::string name;
    int32_t result = 0;

    // The name comes before the result and is present on a refusal too, unlike in
    // AddToBlacklistAck.
    void Fields(CFieldIo& io) { io.Text(name, kMaxNicknameBytes)(result); }
};

struct FriendRow {
    std::string name;
    uint8_t student = 0;
    uint8_t promoter = 0;
    int32_t intimacy = 0;

    void Fields(CFieldIo& io) { io.Text(name, kMaxNicknameBytes)(student, promoter, intimacy); }
};

using FriendListReq = EmptyMsg<2031>;

struct FriendListAck {
    static constexpr MsgId kId = 2032;
    int32_t result = 0;
    std::vector<FriendRow> friends;

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) ListOf<int32_t>(io, friends);
    }
};

using AddFriendReq = NameMsg<2033>;
using AddFriendAck = NameResultMsg<2034>;
using RemoveFriendReq = NameMsg<2035>;
using RemoveFriendAck = NameResultMsg<2036>;

using BlacklistReq = EmptyMsg<2059>;

struct BlacklistAck {
    static constexpr MsgId kId = 2060;
    int32_t result = 0;
    std::vector<std::string> names;

    void Fields(CFieldIo& io) {
        io(result);
        if (result != 0) return;
        // A plain string has no Fields of its own, so the lambda gives the layout of an entry and
        // its length limit.
        ListOf<int32_t>(io, names, [](std::string& name, CFieldIo& to) { to.Text(name, kMaxNicknameBytes); });
    }
};

using AddToBlacklistReq = NameMsg<2061>;

struct AddToBlacklistAck {
    static constexpr MsgId kId = 2062;
    static constexpr int32_t kIsSpouse = -1;
    int32_t result = 0;
    std::string name;

    // With kIsSpouse, as with any result but 0, no name follows and `name` stays empty in a fresh
    // message.
    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) io.Text(name, kMaxNicknameBytes);
    }
};

using RemoveFromBlacklistReq = NameMsg<2063>;
using RemoveFromBlacklistAck = NameResultMsg<2064>;
