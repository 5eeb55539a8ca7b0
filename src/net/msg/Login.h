#pragma once

#include "net/Msg.h"

struct LoginReq {
    static constexpr MsgId kId = 1000;
    std::string account;
    std::string password;

    void Fields(CFieldIo& io) { io(account, password); }
};

enum class LoginResult : int32_t { Ok, BadCredentials, AlreadyOnline, BadSecondFactor };

/// Also the answer to a second factor.
struct LoginAck {
    static constexpr MsgId kId = 1001;
    LoginResult result = LoginResult::Ok;
    std::string account;
    bool hasSecurityPassword = false;

    void Fields(CFieldIo& io) {
        io(result);
        if (result == LoginResult::Ok) io(account, hasSecurityPassword);
    }
};
