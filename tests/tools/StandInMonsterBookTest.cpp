#include "StandInClientTest.h"
#include "net/msg/Hunt.h"
#include "net/msg/Player.h"

namespace {

using StandInMonsterBook = CStandInClientTest;

TEST_F(StandInMonsterBook, ANewcomerHasMetSixMonstersAndTwoAreFull) {
    const MonsterBookAck book = Ask<MonsterBookAck>(MonsterBookReq{});
    int met = 0, full = 0;
    for (const int16_t value : book.values) {
        met += value >= 0;
        full += value >= 100;
    }
    EXPECT_EQ(met, 6);
    EXPECT_EQ(full, 2);
    EXPECT_EQ(book.values[0], 100);
    EXPECT_EQ(book.values[17], 100);
}

TEST_F(StandInMonsterBook, TamingIsRefusedUntilTheMonsterIsFullAndANamedOneJoinsThePets) {
    const std::pair<TameReq, int32_t> refused[] = {
        {{0, "小河马"}, -1}, {{24, "小河马"}, -1}, {{2, "小河马"}, -2}, {{18, ""}, -4},
        {{18}, 1},  // Not a pet yet, so there is no time to add to.
    };
    for (const auto& [request, result] : refused)
        EXPECT_EQ(Ask<TameAck>(request).result, result) << int{request.monster};

    EXPECT_EQ(Ask<TameAck>(TameReq{18, "小河马"}).result, 0);
    const std::vector<CPetInfo> pets = Ask<OwnRecordAck>(OwnRecordReq{}).player.pets;
    ASSERT_FALSE(pets.empty());
    EXPECT_EQ(pets.back().m_szName, "小河马");
    EXPECT_EQ(pets.back().m_nKind, 1000162);
    EXPECT_EQ(Ask<MonsterBookAck>(MonsterBookReq{}).values[17], 0) << "the points are spent";
    EXPECT_EQ(Ask<TameAck>(TameReq{18}).result, -2);
}

}  // namespace
