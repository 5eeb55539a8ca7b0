#pragma once

#include "net/msg/Shapes.h"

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

/// The server wants the code of the player's token before it answers the login.
using TokenChallenge = EmptyMsg<1024>;

struct TokenReq {
    static constexpr MsgId kId = 1025;
    std::string token;

    void Fields(CFieldIo& io) { io(token); }
};

/// The server wants three cells of the player's security card, each named by two characters.
struct MatrixCardChallenge {
    static constexpr MsgId kId = 1026;
    static constexpr size_t kCells = 3, kCellNameBytes = 2;
    std::string cells;

    void Fields(CFieldIo& io) { io.Text(cells, kCells * kCellNameBytes); }
};

struct MatrixCardReq {
    static constexpr MsgId kId = 1027;
    std::string challenge;
    std::string answer;

    void Fields(CFieldIo& io) { io(challenge, answer); }
};

// The security password, which guards purchases.

struct SecurityPasswordReq {
    static constexpr MsgId kId = 2155;
    std::string account;
    std::string digest;

    void Fields(CFieldIo& io) { io(account, digest); }
};

struct SecurityPasswordAck {
    static constexpr MsgId kId = 2156;
    static constexpr uint8_t kRight = 0, kWrong = 1;
    uint8_t result = kRight;

    void Fields(CFieldIo& io) { io(result); }
};

struct SecurityStateReq {
    static constexpr MsgId kId = 2157;
    bool enabled = true;

    void Fields(CFieldIo& io) { io(enabled); }
};
