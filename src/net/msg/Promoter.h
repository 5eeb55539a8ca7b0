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

// What the own player card asks of the promoter system.

using BecomePromoterReq = EmptyMsg<4500>;
using BecomePromoterAck = ResultMsg<4501>;
using DismissStudentReq = NameMsg<4508>;
using DismissStudentAck = ResultMsg<4509>;
using ResignPromoterReq = EmptyMsg<4510>;
using ResignPromoterAck = ResultMsg<4511>;
using LeavePromoterReq = EmptyMsg<4518>;
using LeavePromoterAck = ResultMsg<4519>;
using StudentListReq = EmptyMsg<4520>;

/// The promoter's students.
struct StudentListAck {
    static constexpr MsgId kId = 4521;
    static constexpr size_t kMaxTextBytes = 19;
    struct Student {
        std::string name, note;
    };
    int32_t result = 0;
    int32_t mcount = 0;  ///< Shown beside the student count.
    std::vector<Student> students;

    void Fields(CFieldIo& io) {
        io(result);
        if (result != 0) return;
        ListOf<int32_t>(
            io, students,
            [](Student& student, CFieldIo& to) {
                to.Text(student.name, kMaxTextBytes).Text(student.note, kMaxTextBytes);
            },
            mcount);
    }
};

using OwnPromoterReq = EmptyMsg<4522>;

/// The own promoter, and what the own study has earned.
struct OwnPromoterAck {
    static constexpr MsgId kId = 4523;
    int32_t result = 0;
    int32_t yesterdayPoints = 0, yesterdayHours = 0, totalPoints = 0;
    std::string promoter;
    int32_t pointsFromMe = 0;

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0)
            io(yesterdayPoints, yesterdayHours, totalPoints).Text(promoter, kMaxNicknameBytes)(pointsFromMe);
    }
};

/// Study points for experience, charm, MVP or luck; both ids count from 1.
struct PointExchangeReq {
    static constexpr MsgId kId = 4524;
    uint8_t kind = 1, cost = 1;

    void Fields(CFieldIo& io) { io(kind, cost); }
};

/// The study points left.
using PointExchangeAck = ResultValueMsg<4525, int32_t>;
using StudyPointsReq = EmptyMsg<4526>;
/// The study points; a result of 1 is a failure that is told, others pass in silence.
using StudyPointsAck = ResultValueMsg<4527, int32_t>;
