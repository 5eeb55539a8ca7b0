/*
 * Checks the services around a player: timers, angel missions, prizes, the love house, the monster
 * hunt and the stars. The first two tests call their classes directly. The others run in a test
 * client that starts on a blank screen with the own record fetched; they push messages or play
 * scripts, then read the shared data objects. Some steps rely on state left by earlier ones, such
 * as the hunt's current ball.
 */
#include "data/activity/ActAddPrizeMgr.h"
#include "data/angel/AngelMission.h"
#include "data/house/CohabitHouseData.h"
#include "data/hunt/MonsterHuntMgr.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomData.h"
#include "data/star/SuperStarData.h"
#include "data/timer/TimerMgr.h"
#include "dialog/house/CohabitHouseSetDlg.h"
#include "net/msg/Player.h"
#include "platform/FileSystem.h"
#include "state/State.h"
#include "support/ClientTest.h"
#include "system/InstanceMgr.h"
#include "system/config/ServerConfig.h"

namespace {

TEST(Timers, KeepWhatIsLeftAcrossARestartAndFireEvenWhenOverdue) {
    Clock::UseSteppedTime();
    CTimerMgr timers;
    CLifetime listening;
    std::string fired;
    timers.AddGroup(1);
    timers.AddListener(1, listening, [&](const TimerKey& key) {
        fired += key;
        // The group is removed from inside its own callback. The timer "d" is due at the same
        // moment as "c" but must no longer fire.
        if (key == "c") timers.RemoveGroup(1, false);
    });
    // Set in the order b, a but fired as "ab", so timers due together do not go by the order of
    // setting.
    for (const char* key : {"b", "a"}) timers.SetCountdown(1, key, 10);
    for (const char* key : {"c", "d"}) timers.SetCountdown(1, key, 100);

    Clock::Advance(50'000);
    // Restarting keeps the remaining time: after 50 seconds "a" has 0 left and "c" 50. The overdue
    // timers still fire at the next update.
    timers.RestartGroup(1);
    EXPECT_EQ(timers.GetRemainingSecondsOf(1, "a"), 0u);
    EXPECT_EQ(timers.GetRemainingSecondsOf(1, "c"), 50u);
    timers.UpdateAll();
    EXPECT_EQ(fired, "ab");

    Clock::Advance(50'000);
    timers.UpdateAll();
    EXPECT_EQ(fired, "abc");
    EXPECT_EQ(CTimerMgr::FormatTime(7265), "02:01:05");
    // Hours are not folded into days, so 360,000 seconds give 100 hours.
    EXPECT_EQ(CTimerMgr::FormatTime(360'000), "100:00:00");
}

TEST(AngelMissions, SayAndCheckWhatARankAsks) {
    std::vector<std::string> texts;
    CAngelMission mission(8);
    for (const CAngelCondition& condition : mission.GetConditions()) texts.push_back(condition.text);
    EXPECT_EQ(texts,
              (std::vector<std::string>{"RANDOM10级歌曲，游戏中需200 COMBO", "游戏得分不少于27000", "游戏中需0 MISS"}));
    for (const auto& [rank, text] :
         {std::pair<uint8_t, std::string_view>{7, "游戏中至少10 COOL和-1 BAD"}, {9, "游戏中至少2 COOL和2 BAD"}})
        EXPECT_EQ(CAngelMission(rank).GetConditions().back().text, text) << int{rank};

    EXPECT_TRUE(MeetsAngelCondition(10, AngelConditionKind::Combo, kAllCombo, 0));
    EXPECT_FALSE(MeetsAngelCondition(8, AngelConditionKind::Miss, 1, 0));
    // Rank 9 asks for at least 2 COOL and 2 BAD, so 5 and 1 fail for want of a BAD.
    EXPECT_FALSE(MeetsAngelCondition(9, AngelConditionKind::CoolAndBad, 5, 1));
}

class ServicesTest : public CClientTest {
protected:
    void SetUp() override {
        m_pScreen = &StartOnBlankScreen();
        FetchOwnRecord();
    }

    // Set in SetUp() and not owned here; dialogs are opened on it.
    IState* m_pScreen = nullptr;
};

TEST_F(ServicesTest, OnlyAWholePrizeFileReplacesTheCache) {
    CByteWriter file;
    // The file opens with its version text, which RequestUpdate() sends back at the end of the
    // test.
    file.WriteFixedText("v7", 10).I32(1).I32(5).I32(0).I32(1).WriteFixedText("Spring", 40).WriteZeros(26 + 17 + 550);
    file.I32(1).I32(9).I32(31101).WriteZeros(8).I32(30101).WriteZeros(8 + 13).I32(3).I32(4);
    const ByteView all = file.Data();
    const auto size = static_cast<int32_t>(all.size());
    // The leading number counts the parts still to come, this one included: 2, then 1. The total
    // size stands only in the part that opens a transfer, so the second part gives just its own
    // length.
    Client().Push(CMsg(2089, CByteWriter().I32(2).I32(size).I32(20).WriteBytes(all.first(20)).Take()));
    Client().Push(CMsg(2089, CByteWriter().I32(1).I32(size - 20).WriteBytes(all.subspan(20)).Take()));
    const ActPrizeItem prize = CActAddPrizeMgr::Get().GetTable().activities.at(0).prizes.at(0);
    EXPECT_EQ(prize.male.code, 30101);
    EXPECT_EQ(prize.pairs.at(0)[1], 4);

    // As a transfer this is complete, 30 of 30 bytes, but the file inside is cut short. It must be
    // refused before it touches the cache on disk.
    Client().Push(CMsg(2089, CByteWriter().I32(1).I32(30).I32(30).WriteBytes(all.first(30)).Take()));
    Client().ExpectError("2089 dropped");
    EXPECT_EQ(FileSystem::Read("ActAddPrizeFile.dat"), file.Data());
    CActAddPrizeMgr::Get().RequestUpdate();
    Play("expect-sent 2088 str:\"v7\"");
}

TEST_F(ServicesTest, TheLoveHouseKnowsItsResidentsOnlyWhileTheCacheDoes) {
    CByteWriter reply;
    reply.I32(0).U8(1).WriteText("Nest").U8(2).U8(3).I32(400102).I32(0).U8(1).U8(1).U8(0);
    reply.WriteText("Bo")
        .U16(12)
        .U8(0)
        .U8(1)
        .WriteZeros(4 + 2 + 12 + 1)
        .WriteText("")
        .WriteZeros(3 + 12 + 1 + 16 + 2 + 16);
    reply.I32(0).I32(-1).I32(-1).U8(0).I32(0);
    // One plant with number 6 and growth 70. Numbers start at 1, so it is read back from
    // m_aPlant[5].
    reply.I32(1).U8(6).U8(19).U8(2).I32(70).WriteZeros(4);
    Client().Push(CMsg(13006, reply.Take()));

    const CCohabitHouseData& house = CCohabitHouseData::Get();
    ASSERT_NE(house.m_apResident[0], nullptr);
    EXPECT_EQ(house.m_apResident[0]->m_wLevel, 12);
    EXPECT_EQ(house.m_apResident[1], OwnPlayer());
    EXPECT_EQ(house.m_aPlant[5].growth, 70);
    EXPECT_TRUE(house.m_aPlant[5].IsHealthy());

    // The house holds plain pointers to players, so clearing them must reset both residents, or
    // the pointers would dangle.
    CPlayerInfoMgr::Get().ClearPlayers();
    EXPECT_EQ(house.m_apResident, (std::array<CPlayerInfo*, 2>{}));
}

TEST_F(ServicesTest, ADecorationIsBoughtOnlyFromARowThatExists) {
    Play("push 13070 u8:2 i32:0 i32:0");
    m_pScreen->Open<CCohabitHouseSetDlg>();
    // Style 3 has no effect to sell, so the buy button opens no box there, while style 2 offers
    // item 400203. The decoration changes with the reply 13053, which the script pushes itself
    // after muting 13052.
    Play(R"(
        click style3
        expect-shown WP_7
        expect-text Cost "1200G币"
        shot house-decoration.png
        click houseeffect
        click singlebreed
        expect-no-box
        click style2
        click singlebreed
        expect-box "爱心风格的装潢,一共花费80M币"
        mute 13052
        click Dialog-OK
        expect-sent 13052 i32:0 i32:0 i32:400203
        push 13053 i32:0 u8:2 i32:0 i32:400203
        expect-hidden singlebreed
    )");
    EXPECT_EQ(CCohabitHouseData::Get().m_decoration.effectItem, 400203);
}

TEST_F(ServicesTest, TheHuntStepsThroughOwnedBallsAndAnnouncesNewMonstersOnce) {
    CMonsterHuntMgr& hunt = CMonsterHuntMgr::Get();
    Client().Push(BagListAck{.items = {{.slot = 80, .code = 101033}, {.slot = 49, .code = 101028, .equipped = true}}});
    // A new list replaces the old one, so item 101028 worn in slot 49 is gone. Slot 50 is the
    // second equipped entry, and the code -5 in slot 51 counts as no item.
    Client().Push(BagListAck{.items = {{.slot = 80, .code = 101034},
                                       {.slot = 81, .code = 101032},
                                       {.slot = 50, .code = 101029, .equipped = true},
                                       {.slot = 51, .code = 101030},
                                       {.slot = 51, .code = -5, .equipped = true}}});
    EXPECT_EQ(hunt.GetOwnedFlags(), (std::array{true, false, true, false, false, true, true, false}));
    EXPECT_EQ(hunt.GetEquippedItems(), (std::array{kNoItem, 101029, kNoItem}));
    // The position is kept between calls. Stepping passes through the owned balls 0 and 2, then -1
    // for none, and wraps round; the backward steps start from the 0 reached here.
    for (const int ball : {0, 2, -1, 0}) EXPECT_EQ(hunt.NextOwnedBall(), ball);
    for (const int ball : {-1, 2, 0}) EXPECT_EQ(hunt.PrevOwnedBall(), ball);
    Play("push 3058 i32:-3\nexpect-box \"您没有狩猎球！\"\nclick Dialog-Close\nexpect-no-box");

    MonsterBookAck book;
    // The book keeps earlier entries, so a call adds one monster to those already sent and tells
    // whether a box appeared.
    const auto announces = [&](size_t monster) {
        book.values[monster] = 0;
        Client().Push(book);
        hunt.GetMonsterBook().NotifyNew();
        return Client().BoxText().has_value();
    };
    // The first book only sets the starting point and announces nothing. Monster 4 is new against
    // it and does.
    EXPECT_FALSE(announces(0));
    EXPECT_FALSE(announces(0));
    EXPECT_TRUE(announces(4));

    // Each bound belongs to the higher rank, and the top rank has no band.
    const struct {
        int32_t points;
        std::string_view rank;
        std::optional<HuntBand> band;
    } ranks[] = {{239, "", HuntBand{0, 240}},
                 {240, "见习火枪手", HuntBand{240, 960}},
                 {32399, "职业赏金猎人", HuntBand{11400, 32400}},
                 {32400, "王牌赏金猎人", std::nullopt}};
    for (const auto& r : ranks) {
        // The band is worked out from the own player's record, whereas the rank name takes the
        // points as an argument.
        OwnPlayer()->m_nHuntPoints = r.points;
        EXPECT_EQ(CMonsterHuntMgr::GetHunterRankName(r.points), r.rank) << r.points;
        EXPECT_EQ(CMonsterHuntMgr::GetHuntBand(), r.band) << r.points;
    }
}

TEST_F(ServicesTest, AMonsterTakesItsStrengthFromTheRoomsSong) {
    const auto& song = CServerConfig::Get().GetSongs(SongMode::Normal).open.all.at(0)->header;
    CRoomData& room = CRoomData::Get();
    room.m_nCurSongWireId = SongIdToWire(song.songId);
    // The same player in two places counts as two.
    room.m_apPlayer[0] = room.m_apPlayer[1] = OwnPlayer();
    room.Monster().SelectForSong(7);
    // Two players against a factor of 1.5, on the middle difficulty.
    EXPECT_EQ(room.Monster().GetMax(), static_cast<int32_t>(song.noteCounts[1] / 10));
}

TEST_F(ServicesTest, StarsAreNumberedByNameAndWalkedByState) {
    Play(R"(
        expect-sent 63003
        push 63004 i32:0 i32:2 i32:7 str:"Zed" f32:1 f32:1 f32:1 f32:1 f32:1 f32:1.1 i32:1 i32:3 i32:50 i32:0 i32:8 str:"Al" f32:1 f32:1 f32:1 f32:3 f32:3 f32:2 i32:0 i32:1 i32:0 i32:0
        expect-sent 63005
    )");
    CSuperStarData& agency = CSuperStarData::Get();
    // Zed was sent first, but "Al" sorts before him, so star 7 has index 1.
    EXPECT_EQ(agency.GetStarIndex(7), 1);
    EXPECT_EQ(agency.FindStarById(7)->GetGradeColor(), 0xFF3CFF65);
    EXPECT_EQ(agency.FindStarById(8)->GetGradeColor(), 0xFFFF8B8B);

    StarTable& stars = agency.OwnStars();
    EXPECT_EQ(stars.FirstInState(StarState::Idle, 0)->id, 7);
    // The table remembers where the walk stands. It ends with a null pointer after the last idle
    // star.
    EXPECT_EQ(stars.NextInState()->id, 8);
    EXPECT_EQ(stars.NextInState(), nullptr);
    // Zed has 50, exactly what is now needed, and that is enough.
    agency.starLevelExp[4] = 50;
    EXPECT_TRUE(agency.CanAnyStarLevelUp());
    agency.RemoveStarById(OwnPlayer()->m_szName, 7);
    EXPECT_EQ(agency.GetStarIndex(7), -1);
}

}  // namespace
