#include <gtest/gtest.h>

#include "StandInClientTest.h"
#include "StandInRoomPair.h"
#include "base/Format.h"
#include "net/msg/Couple.h"
#include "standin/Players.h"
#include "standin/Rooms.h"
#include "standin/StandIn.h"

namespace {

using StandInWedding = CStandInClientTest;

// A new ring for a partner who is away is refused with the code that the wedding dialogs tell as being apart.
TEST_F(StandInWedding, ARingForAPartnerWhoIsAwayIsRefusedAsNotBothOnline) {
    CPlayerDirectory& players = m_server.State<CPlayerDirectory>();
    StandInPlayer& away = players.OfAccount("girlbea");
    StandInPlayer* leo = players.Find("leo");
    ASSERT_TRUE(leo);
    leo->sheet.m_szPartnerName = away.Name();
    leo->sheet.m_byRing = away.sheet.m_byRing = 1;
    away.sheet.m_szPartnerName = leo->Name();
    EXPECT_EQ(Ask<RingChangeNotice>(RingChangeReq{BondKind::Couple, 2}).result, -3);
    EXPECT_EQ(leo->sheet.m_byRing, 1);
}

class StandInFriends : public CStandInClientTest {
protected:
    StandInFriends() : CStandInClientTest("girlann") {}

    int32_t Apply(std::string_view name) {
        return Ask<LoverApplyNotice>(
                   LoverApplyReq{.name = std::string(name), .kind = static_cast<int32_t>(BondKind::IntimateFriends)})
            .result;
    }
};

// An intimate-friend application is refused in its first answer, which only the applying dialogs read, with the codes
// that they tell for intimate friends: a boy on either side as the two not being girls, the other's friend as the
// other not being single and the own friend as already having one. The screens that tell the outcome later know
// fewer codes, and are never sent a refusal.
TEST_F(StandInFriends, AnApplicationIsRefusedWithTheIntimateFriendsCodes) {
    CPlayerDirectory& players = m_server.State<CPlayerDirectory>();
    StandInPlayer& own = players.OfAccount("girlann");
    StandInPlayer& other = *players.Find("糖糖");
    const struct {
        std::string_view to, ownFriend, otherFriend;
        int32_t result;
    } kCases[] = {
        {"阿峰", "", "", -19},
        {"糖糖", "", "小月", -17},
        {"糖糖", "小月", "", -7},
    };
    for (const auto& test : kCases) {
        SCOPED_TRACE(Format("to %s, own friend '%s', other's '%s'", test.to, test.ownFriend, test.otherFriend));
        own.sheet.m_szLoverName = test.ownFriend;
        other.sheet.m_szLoverName = test.otherFriend;
        EXPECT_EQ(Apply(test.to), test.result);
    }
    own.sheet.m_szLoverName = other.sheet.m_szLoverName = "";
    const LoverApplyResult passed = Ask<LoverApplyResult>(
        LoverApplyReq{.name = other.Name(), .kind = static_cast<int32_t>(BondKind::IntimateFriends)});
    EXPECT_EQ(passed.result, kBondSuccess);
    EXPECT_EQ(own.sheet.m_szLoverName, other.Name());
}

// An application to a person seated in a game room is refused, whatever the bond, with the code that the dialogs tell
// as the other being in a game room: for intimate friends it is not the lovers' one.
using StandInWeddingRoom = CStandInRoomPair;
TEST_F(StandInWeddingRoom, AnApplicationToAPersonInAGameRoomIsRefused) {
    StandInPlayer& bob = *m_server.State<CPlayerDirectory>().Find("bob");
    const auto apply = [&](BondKind kind) {
        m_first.link->Send(LoverApplyReq{.name = bob.Name(), .kind = static_cast<int32_t>(kind)});
        std::vector<LoverApplyNotice> answers;
        Until([&] { return !(answers = m_first.Take<LoverApplyNotice>()).empty(); });
        return answers[0].result;
    };
    for (const auto& [kind, refusal] : {std::pair{BondKind::Couple, -18}, std::pair{BondKind::IntimateFriends, -8}}) {
        SCOPED_TRACE(static_cast<int>(kind));
        EXPECT_EQ(apply(kind), refusal);
    }
    m_server.State<CStandInRooms>().Unseat(bob);
    EXPECT_NE(apply(BondKind::Couple), -18) << "once he has left it";
}

}  // namespace
