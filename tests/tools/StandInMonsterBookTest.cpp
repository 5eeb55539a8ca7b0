#include "StandInClientTest.h"
#include "net/msg/Hunt.h"
#include "net/msg/Lobby.h"
#include "net/msg/Player.h"
#include "net/msg/Room.h"
#include "standin/Players.h"
#include "standin/Rooms.h"

namespace {

using StandInMonsterBook = CStandInClientTest;

TEST_F(StandInMonsterBook, ANewcomerHasMetSixMonstersAndTwoAreFull) {
    const MonsterBookAck book = Ask<MonsterBookAck>(MonsterBookReq{});
    int met = 0, full = 0;
    for (const int16_t value : book.values) {
        // A value below zero is a monster not yet met, so 0 counts as met and 100 as both met and
        // full.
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
    // None of these refusals may spend the points, as the taming below needs monster 18 still
    // full.
    for (const auto& [request, result] : refused)
        EXPECT_EQ(Ask<TameAck>(request).result, result) << int{request.monster};

    EXPECT_EQ(Ask<TameAck>(TameReq{18, "小河马"}).result, 0);
    const std::vector<CPetInfo> pets = Ask<OwnRecordAck>(OwnRecordReq{}).player.pets;
    ASSERT_FALSE(pets.empty());
    EXPECT_EQ(pets.back().m_szName, "小河马");
    EXPECT_EQ(pets.back().m_nKind, 1000162);
    // Requests number the monsters from 1 and the book's values start at index 0, so monster 18 is
    // values[17].
    EXPECT_EQ(Ask<MonsterBookAck>(MonsterBookReq{}).values[17], 0) << "the points are spent";
    EXPECT_EQ(Ask<TameAck>(TameReq{18}).result, -2);
}

TEST_F(StandInMonsterBook, ABallIsEquippedOnlyInARoomAndFromTheBag) {
    EXPECT_EQ(Ask<EquipBallAck>(EquipBallReq{kBallItems[0]}).result, -2) << "outside a room";
    Ask<IntoRoomAck>(IntoRoomReq{m_server.State<CStandInRooms>().All().begin()->first});
    StandInPlayer* player = m_server.State<CPlayerDirectory>().Find("leo");
    ASSERT_NE(player, nullptr);
    // Put straight into the server's own record, so that just the second ball is there to be
    // found.
    player->bag.push_back({.slot = 40, .code = kBallItems[1], .count = 7});

    const std::pair<int32_t, EquipBallAck> answers[] = {
        {kBallItems[0], {-3}}, {kBallItems[1], {0, 7}}, {kNoItem, {0, 0}}, {101028, {-1}}};
    for (const auto& [ball, answer] : answers) {
        const EquipBallAck equipped = Ask<EquipBallAck>(EquipBallReq{ball});
        EXPECT_EQ(equipped.result, answer.result) << ball;
        EXPECT_EQ(equipped.ballCount, answer.ballCount) << ball;
    }
}

}  // namespace
