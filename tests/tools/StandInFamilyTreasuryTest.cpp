#include "StandInClientTest.h"
#include "base/Format.h"
#include "net/msg/Family.h"
#include "standin/Players.h"

namespace {

using StandInFamilySignIn = CStandInClientTest;

std::string MachineDay() {
    const Clock::DateTime day = Clock::LocalDateTime();
    return Format("%04d%02d%02d", day.year, day.month, day.day);
}

/// Off the stepped clock, as when the game is played, the sign-in board's days are the machine's.
TEST_F(StandInFamilySignIn, OffTheSteppedClockTheBoardKeepsTheMachinesDate) {
    ASSERT_FALSE(Clock::IsStepped());
    const std::string before = MachineDay();
    // The board comes in two parts, of which the first holds today.
    FamilyCheckInListAck board;
    m_pClient->Handlers().Add([&board](const CMsg& msg) {
        if (msg.Id() == FamilyCheckInListAck::kId && msg.As<FamilyCheckInListAck>().first)
            board = msg.As<FamilyCheckInListAck>();
    });
    Ask<FamilyCheckInListAck>(FamilyCheckInListReq{kHomeFamilyId});
    const FamilySignInAck signedIn = Ask<FamilySignInAck>(FamilySignInReq{});
    const std::string after = MachineDay();
    ASSERT_EQ(signedIn.result, 0);
    for (const std::string& stamp : {board.today, signedIn.text}) {
        ASSERT_EQ(stamp.size(), 14u) << stamp;
        EXPECT_TRUE(stamp.starts_with(before) || stamp.starts_with(after)) << stamp;
    }
    // Signed in today, the player is refused a second time.
    EXPECT_EQ(Ask<FamilySignInAck>(FamilySignInReq{}).result, -3);
}

/// Whatever the hour, no member of the home family has signed in later than the board's today, and the one who signs
/// in at midnight has signed in today.
TEST_F(StandInFamilySignIn, NoOneHasSignedInLaterThanNow) {
    std::vector<FamilyCheckInListAck> parts;
    m_pClient->Handlers().Add([&parts](const CMsg& msg) {
        if (msg.Id() == FamilyCheckInListAck::kId) parts.push_back(msg.As<FamilyCheckInListAck>());
    });
    Ask<FamilyCheckInListAck>(FamilyCheckInListReq{kHomeFamilyId});
    while (parts.size() < 2) {
        m_server.Poll(1);
        m_pClient->Poll();
    }
    const std::string today = parts.front().today;
    ASSERT_EQ(today.size(), 14u) << today;
    int signedToday = 0;
    for (const FamilyCheckInListAck& part : parts) {
        for (const CheckInMember& member : part.members) {
            if (member.signedAt == kNeverSignedIn) continue;
            EXPECT_LE(member.signedAt, today) << member.name;
            signedToday += member.signedAt.starts_with(today.substr(0, 8)) ? 1 : 0;
        }
    }
    EXPECT_GE(signedToday, 1);
}

}  // namespace
