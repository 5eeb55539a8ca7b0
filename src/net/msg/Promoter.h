#pragma once

#include "net/msg/Shapes.h"

// Promoters and their students. Either side may ask, and the other answers.

template <MsgId Id>
struct PromoterVerdictMsg {
    static constexpr MsgId kId = Id;
    static constexpr uint8_t kAccepted = 0, kDeclined = 1;
    std::string name;
    uint8_t answer = kAccepted;
    uint8_t error = 0;  ///< Why it came to nothing although it was accepted.

    void Fields(CFieldIo& io) {
        io.Text(name, kMaxNicknameBytes)(answer);
        if (answer == kAccepted) io(error);
    }
};

using InviteStudentReq = NameMsg<4502>;
using InviteStudentAck = ResultMsg<4503>;

struct PromoterInviteNotice {
    static constexpr MsgId kId = 4504;
    std::string promoter;
    int32_t token = 0;  ///< Goes back with the answer.

    void Fields(CFieldIo& io) { io.Text(promoter, kMaxNicknameBytes)(token); }
};

struct PromoterInviteAnswer {
    static constexpr MsgId kId = 4505;
    bool declined = false;
    std::string promoter;
    int32_t token = 0;

    void Fields(CFieldIo& io) { io(declined, promoter, token); }
};

using PromoterInviteAnswerAck = EmptyMsg<4506>;
using InviteStudentResult = PromoterVerdictMsg<4507>;

using ApplyStudentReq = NameMsg<4512>;
using ApplyStudentAck = ResultMsg<4513>;
using StudentApplyNotice = NameMsg<4514>;

struct StudentApplyAnswer {
    static constexpr MsgId kId = 4515;
    bool declined = false;
    std::string student;

    void Fields(CFieldIo& io) { io(declined, student); }
};

using StudentApplyAnswerAck = EmptyMsg<4516>;
using ApplyStudentResult = PromoterVerdictMsg<4517>;
