#include "2DControl/QelUIMgr.h"
#include "avatar/motion/MotionLists.h"
#include "base/Format.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomData.h"
#include "dialog/play/MatchStatisStage.h"
#include "net/msg/Lobby.h"
#include "net/msg/Play.h"
#include "net/msg/Room.h"
#include "net/msg/RoomGame.h"
#include "net/msg/ServerList.h"
#include "net/msg/StageMatch.h"
#include "platform/FileSystem.h"
#include "sound/SoundEffectMgr.h"
#include "state/StateMgr.h"
#include "state/common/ReplayReader.h"
#include "state/play/StageRules.h"
#include "state/play/StateGameplayMatchStage.h"
#include "state/play/StateReplay.h"
#include "support/ClientTest.h"
#include "system/InstanceMgr.h"
#include "system/config/ClientConfig.h"

namespace {

TEST(StageRules, TheStageScoreCountsGradesAndComboAndNeverFallsBelowZero) {
    const std::pair<StageTally, int32_t> cases[] = {
        {{.grades = {2, 1, 1}, .misses = 1, .maxCombo = 3}, 18 * 3 + 100 + 40 + 20 - 10},
        {{.misses = 40}, 0},
        {{.grades = {0, 0, 0}, .misses = 0, .maxCombo = 0}, 0},
    };
    for (const auto& [tally, score] : cases) EXPECT_EQ(StageScore(tally), score);
    EXPECT_EQ(TargetSoFar(1000, 1, 3), 333);
    EXPECT_EQ(TargetSoFar(1000, 5, 0), 0);
}

TEST(StageRules, TheMarkerStandsByTheGapBetweenScoreAndTarget) {
    struct Case {
        int32_t score, soFar, target, notes;
        bool out;
        StageProgress shown;
    };
    // 10 notes allow 680; a target of 480 leaves 200 above it.
    const Case cases[] = {
        {100, 100, 480, 10, false, {.ahead = true, .range = 800, .position = 400, .percent = 50}},
        {300, 100, 480, 10, false, {.ahead = true, .range = 800, .position = 600, .percent = 75}},
        {100, 340, 480, 10, false, {.ahead = false, .range = 960, .position = 240, .percent = 25}},
        {0, 0, 0, 10, false, {.ahead = true, .range = 2720, .position = 1360, .percent = 0}},
        {900, 0, 480, 10, false, {.ahead = true, .range = 800, .position = 1300, .percent = 100}},
        {100, 340, 480, 10, true, {.ahead = false, .range = 1, .position = 0, .percent = 0}},
        // A target as high as the notes allow leaves the bar no length.
        {200, 100, 680, 10, false, {.ahead = true, .range = 1, .position = 0, .percent = 50}},
        {200, 100, 900, 10, false, {.ahead = true, .range = 1, .position = 0, .percent = 50}},
    };
    for (const Case& c : cases) {
        const StageProgress got = StageProgressOf(c.score, c.soFar, c.target, c.notes, c.out);
        EXPECT_EQ(got.ahead, c.shown.ahead) << c.score << " of " << c.target;
        EXPECT_EQ(got.range, c.shown.range) << c.score << " of " << c.target;
        EXPECT_EQ(got.position, c.shown.position) << c.score << " of " << c.target;
        EXPECT_EQ(got.percent, c.shown.percent) << c.score << " of " << c.target;
    }
}

TEST(StageRules, TheTableGivesEachPlayerARowOfTheirOwn) {
    const std::pair<std::vector<uint8_t>, std::vector<uint8_t>> cases[] = {
        {{1, 1}, {0, 1}},         {{1, 1, 1, 2}, {0, 1, 2, 3}}, {{2, 255, 1}, {1, 2, 0}},
        {{255, 0, 1}, {1, 2, 0}}, {{3, 3, 2}, {2, 3, 1}},
    };
    for (const auto& [ranks, rows] : cases) EXPECT_EQ(StageTableRows(ranks), rows);
}

TEST(StageRules, OnlyTheStagesComputerDancersHaveAHeadOfTheirOwn) {
    EXPECT_EQ(StageDancerHead("Mira"), 2u);
    EXPECT_EQ(StageDancerHead("Tavi"), 5u);
    EXPECT_EQ(StageDancerHead("夜风"), std::nullopt);
    EXPECT_EQ(StageDancerHead(""), std::nullopt);
}

TEST(StageResult, PlayTimeNoticesGrowWithTheTimeOnline) {
    const std::tuple<int, int, std::optional<int>> cases[] = {
        {4, 0, 4},   {4, 4, std::nullopt},   {8, 4, 3},   {9, 8, std::nullopt}, {12, 11, 2}, {13, 12, std::nullopt},
        {14, 13, 1}, {15, 14, std::nullopt}, {20, 30, 0}, {2, 0, std::nullopt},
    };
    for (const auto& [quarters, last, kind] : cases) {
        EXPECT_EQ(OnlineTimeNoticeKind(quarters, last, FiveHourNotice::EveryOffer), kind) << quarters;
    }
}

/// The client in the stand-in's room with the stage's mascot, in a channel of stage matches, until the game starts.
class CStageMatchTest : public CClientTest {
protected:
    /// The stand-in's room is of the last life level, where misses cost the least; `lifeLevel` takes its place, and
    /// `playMode` the room's.
    void EnterStageMatch(std::optional<uint8_t> lifeLevel = {}, std::optional<PlayMode> playMode = {},
                         int32_t noteSkin = 0) {
        Play("include to-selection.txt\nclick area4\nclick server0\nwait-state 4");
        Send(IntoRoomReq{2, "1234"});
        Client().Expect("the room", [] { return CRoomData::Get().m_byRoomNumber != kNoRoom; });
        CRoomData::Get().m_nNoteSkin = noteSkin;
        Client().RequestState(StateId::MatchRoomStage);
        Client().WaitState(StateId::MatchRoomStage);
        ASSERT_EQ(CRoomData::Get().m_wAreaId, Area::kStageMatch);
        if (lifeLevel) CRoomData::Get().m_byDifficulty = *lifeLevel;
        if (playMode) CRoomData::Get().m_playMode = *playMode;
        Client().Expect(
            "the start", [this] { return Client().WasSent(GameReadyReq::kId); }, 60'000);
        for (uint8_t round = 0; round < kMatchRoundCount; ++round)
            Client().ExpectSent(RoundSongReq::kId, std::array{round});
        if (playMode == PlayMode::Reverse) m_marked = Client().ExpectSent<MarkedNotesReq>();
        Client().ExpectSent(MatchReadyReq::kId);
        Client().ExpectSent(GameReadyReq::kId);
    }

    /// The player alone in a room of their own in the stage channel, which has no mascot, until the challenge begins.
    void EnterAlone() {
        Play("include to-selection.txt\nclick area4\nclick server0\nwait-state 4");
        Send(CreateRoomReq{"alone"});
        Client().Expect("the room", [] { return CRoomData::Get().m_byRoomNumber != kNoRoom; });
        Client().RequestState(StateId::MatchRoomStage);
        Play("wait-state 8\nwait 30000\nwait-state 12");
        ASSERT_EQ(CRoomData::Get().CountPlayers(), 1);
    }

    CStateGameplayMatchStage& Screen() {
        return dynamic_cast<CStateGameplayMatchStage&>(*CStateMgr::Get().GetCurrentState());
    }

    /// The songs differ in tempo, so the player's board plays itself, perfectly, until `done`.
    void PlayUntil(const std::function<bool()>& done, std::string_view shot = {}) {
        for (int step = 0; !done(); ++step) {
            ASSERT_LT(step, 1500) << "the round does not end";
            if (CNotesShow* board = Screen().Board()) board->Engine().SetAutoPlay(true);
            Client().Wait(100);
            if (step == 150 && !shot.empty()) Shot(shot);
        }
    }

    bool DialogUp() { return Screen().ResultDialog() != nullptr; }

    /// Through the song's first shots, the board playing itself with `dance`. The board fills the left edge up to
    /// x 290 and the panels start at x 540; the cameras take turns, and each keeps both dancers of the stage wholly
    /// between the two.
    void ExpectDancersClearOfTheBoardAndPanels(bool dance, std::string_view shot = {}) {
        Client().Expect(
            "the song", [this] { return Screen().Phase() == PlayPhase::Playing; }, 30'000);
        CPlayCast& cast = *Screen().Cast();
        ASSERT_EQ(cast.Count(), 2u);
        for (int step = 0; step < 40; ++step) {
            Screen().Board()->Engine().SetAutoPlay(dance);
            Client().Wait(500);
            for (size_t i = 0; i < cast.Count(); ++i) {
                const float x = cast.Dancer(i).GetScreenPosition().x;
                EXPECT_GT(x, 320) << "dancer " << i << " at step " << step;
                EXPECT_LT(x, 510) << "dancer " << i << " at step " << step;
            }
            if (step == 10 && !shot.empty()) Shot(shot);
        }
    }

    /// Until the client has reported the own fall.
    void ExpectKnockOut(uint32_t ms = CHarness::kPatienceMs) {
        Client().Expect(
            "the knock-out",
            [this] {
                return Client().WasSent(StepReport::kId) &&
                       Client().ExpectSent<StepReport>().life == StepReport::kOutLife;
            },
            ms);
    }

    MarkedNotesReq m_marked;
};

TEST_F(CStageMatchTest, APlayerInASpectatorsSeatWatchesWithoutADancerOfTheirOwn) {
    Play("include to-selection.txt\nclick area4\nclick server0\nwait-state 4");
    Send(IntoRoomReq{2, "1234"});
    Client().Expect("the room", [] { return CRoomData::Get().m_byRoomNumber != kNoRoom; });
    Client().RequestState(StateId::MatchRoomStage);
    Client().WaitState(StateId::MatchRoomStage);
    // The stand-in seats every player; the client is told it watches.
    CRoomData::Get().m_byOwnSlot = 7;
    Client().Expect(
        "the start", [this] { return Client().WasSent(GameReadyReq::kId); }, 60'000);
    EXPECT_TRUE(Client().IsShown("AudiLabel"));
    EXPECT_FALSE(Client().IsShown("normalgame"));
    EXPECT_EQ(Screen().OwnDancer(), nullptr);
    PlayUntil([this] { return Client().WasSent(SongEndReq::kId); });
    EXPECT_FALSE(Client().WasSent(StepReport::kId));
    EXPECT_FALSE(DialogUp());
    // Ctrl and Q take a player who watches out of the game.
    Client().Key(kKeyQ, kKeyLeftCtrl);
    Client().ExpectSent(LeaveRoomReq::kId);
    Client().WaitState(StateId::Web);
}

TEST_F(CStageMatchTest, AReversedMatchTellsTheNotesItPlaysMirroredAndTakesTheServers) {
    EnterStageMatch({}, PlayMode::Reverse);
    // Each chart has drawn its notes, and told them in the order of the rounds.
    const std::vector<ChainNote>& drawn = Screen().Board()->Engine().Marks().GetChain();
    ASSERT_FALSE(drawn.empty());
    for (size_t i = 0; i < drawn.size(); ++i) EXPECT_EQ(m_marked.rounds[0][i], drawn[i].noteIndex) << i;
    EXPECT_NE(m_marked.rounds[4][0] + m_marked.rounds[4][1], 0);

    // The server's list takes the place of the own.
    MarkedNotesNotice given;
    given.rounds[0].fill(m_marked.rounds[0][0]);
    Client().Push(given);
    Client().Wait(100);
    ASSERT_EQ(Screen().Board()->Engine().Marks().GetChain().size(), 1u);
    EXPECT_EQ(Screen().Board()->Engine().Marks().GetChain()[0].noteIndex, m_marked.rounds[0][0]);
}

TEST_F(CStageMatchTest, FiveStagesPassedWinTheChallenge) {
    EnterStageMatch();
    // The chart waits for the picture of its round.
    Client().Expect("the chart", [this] { return Screen().Phase() >= PlayPhase::Started; });
    EXPECT_EQ(Screen().Board()->Engine().View().GetIntroState(), IntroState::RoundPicture);
    // A second start builds no second stage.
    Client().Push(StageStartNotice{});
    Client().Wait(500);
    EXPECT_FALSE(Client().WasSent(GameReadyReq::kId));
    for (uint8_t round = 0; round + 1u < kMatchRoundCount; ++round) {
        SCOPED_TRACE(round);
        PlayUntil([this] { return Client().WasSent(SongEndReq::kId); }, round == 1 ? "stage-match-round-2" : "");
        if (round == 0) {
            // The players are ranked, but the stage names nobody in the standings' rows.
            ASSERT_GE(Screen().PlaceOfSlot(CRoomData::Get().m_byOwnSlot), 0);
            for (int row = 0; row < 6; ++row) {
                EXPECT_EQ(Client().TextOf(Format("nick%d", row)), "") << row;
                EXPECT_EQ(Client().TextOf(Format("score%d", row)), "") << row;
            }
        }
        Client().ExpectSent(SongEndReq::kId);
        Client().Expect("the round's result", [this] { return Client().IsShown("stage_continute"); });
        Client().ExpectSent(ResultRowsReq::kId);
        // A stage passed wins a piece of the stage's set.
        Client().Expect("the prize", [this] { return Client().IsShown("StageItemPic1"); });
        EXPECT_TRUE(Screen().ResultDialog()->HasPrizeSetPiece());
        EXPECT_FALSE(Screen().ResultDialog()->HasPrizeItem());
        if (round == 0) {
            Client().Wait(600);
            Shot("stage-match-passed-choice");
        }
        Client().Click("stage_continute");
        Client().ExpectSent(StageChoiceReq::kId, std::array<uint8_t, 1>{1});
        // The verdict follows the choice at once, and starts the next round.
        Client().Expect("the next round", [this] { return !DialogUp() && Client().IsShown("win2"); });
    }
    PlayUntil([this] { return DialogUp(); });
    EXPECT_FALSE(Client().WasSent(SongEndReq::kId));
    Client().ExpectSent(ResultRowsReq::kId);
    Client().Expect("the table", [this] { return Client().IsShown("stage_OK"); });
    EXPECT_FALSE(Client().IsShown("stage_continute"));
    Client().Click("stage_OK");
    Shot("stage-match-table");
    Client().Expect(
        "the win", [this] { return Client().IsShown("YouWin"); }, 10'000);
    Client().ExpectExactText("rank1", "1");
    EXPECT_FALSE(Client().IsShown("YouLose"));
    Shot("stage-match-won");
    Client().Click("saverecord");
    Client().Click("ok");
    Client().WaitState(StateId::Web);
    Client().ExpectSent(LeaveChannelReq::kId);
    Client().ExpectSent(RoomRefreshReq::kId);
    // The contest's page follows the match, and leads on to the choice of channels.
    Client().ExpectBox("本轮大赛已经结束,相关大赛信息请关注官方公告");
    Client().Click("Dialog-Close");
    EXPECT_TRUE(Client().IsShown("MatchWebPos"));
    Client().Wait(1000);
    Client().Key(kKeyEscape);
    Client().WaitState(StateId::LobbySel);
    Client().Wait(500);
    EXPECT_EQ(CRoomData::Get().m_byOwnSlot, kNoPlace);
    EXPECT_EQ(CRoomData::Get().m_byRoomNumber, kNoRoom);

    // The replay holds the five songs, each with the computer dancer's steps, and the rounds between them.
    const std::vector<std::string> files = FileSystem::List(CPlayRecorder::kFolder, ".rec");
    ASSERT_EQ(files.size(), 1u);
    const ReplayLoad replay = LoadReplayFile(files[0], ReplayReader::NoteChart);
    ASSERT_TRUE(replay.game) << replay.error;
    const ReplayGame& game = *replay.game;
    EXPECT_EQ(game.header.description.roomKind, 3);
    EXPECT_EQ(game.sectionCount, 5);
    for (size_t section = 0; section < kMatchRoundCount; ++section) {
        EXPECT_NE(game.header.musicIds[section], -1) << section;
        EXPECT_FALSE(game.Steps(section, 0).empty()) << section;
    }
    const auto count = [&](int32_t kind) {
        return std::ranges::count_if(game.events, [kind](const PlayEvent& event) { return event.kind == kind; });
    };
    EXPECT_EQ(count(4), 5);   // A song's music starts.
    EXPECT_EQ(count(10), 4);  // A round ends.
    EXPECT_EQ(count(7), 1);   // The challenge's result.
    EXPECT_GE(count(13), 8);  // Both dancers' poses after each of the first four rounds.

    // Its replay plays the five songs one after another, and goes back.
    CClientConfig::Get().Session().replayFile = files[0];
    Client().RequestState(StateId::Replay);
    Client().WaitState(StateId::Replay);
    std::vector<int> songs;
    for (int frame = 0; CStateMgr::Get().GetCurrentId() == StateId::Replay; ++frame) {
        const auto* screen = dynamic_cast<const CStateReplay*>(CStateMgr::Get().GetCurrentState());
        ASSERT_LT(frame, 40000) << "the replay does not end";
        if (screen && (songs.empty() || songs.back() != screen->GetSong())) songs.push_back(screen->GetSong());
        Client().Wait(20);
    }
    EXPECT_EQ(songs, (std::vector{-1, 0, 1, 2, 3, 4}));
    EXPECT_EQ(CStateMgr::Get().GetCurrentId(), StateId::LobbySel);
}

// The poses after a song bring the screen's tune back; the next round's song is heard without it.
TEST_F(CStageMatchTest, TheTuneOfThePosesEndsWhenTheNextRoundStarts) {
    EnterStageMatch();
    PlayUntil([this] { return Client().IsShown("stage_continute"); });
    EXPECT_TRUE(CSoundEffectMgr::Get().IsBgmPlaying());
    Client().Click("stage_continute");
    Client().ExpectText("musicname", "丝绒舞步");
    Client().Expect(
        "the second song", [this] { return Screen().Phase() == PlayPhase::Playing; }, 20'000);
    EXPECT_TRUE(CSoundEffectMgr::Get().IsGameMusicRunning());
    EXPECT_FALSE(CSoundEffectMgr::Get().IsBgmPlaying()) << "the tune plays over the song";
}

TEST_F(CStageMatchTest, EachStageOfThe3DSkinHasA3DBoardOfItsOwn) {
    constexpr int32_t kThreeDSkin = 11;
    EnterStageMatch({}, {}, kThreeDSkin);
    const CNotesShow* last = nullptr;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Client().Expect("the stage's 3D board", [&] { return Screen().Notes3D() && Screen().Board() != last; });
        last = Screen().Board();
        const auto judged = static_cast<size_t>(last->Engine().Play().chart->GetIndexedNoteCount());
        EXPECT_EQ(Screen().Notes3D()->GetNotes().size(), judged);
        PlayUntil([this] { return Client().WasSent(SongEndReq::kId); }, round == 0 ? "stage-match-3d" : "");
        Client().ExpectSent(SongEndReq::kId);
        EXPECT_LT(Screen().Notes3D()->GetNotes().size(), judged) << "the notes that were played have gone";
        Client().Expect("the round's result", [this] { return Client().IsShown("stage_continute"); });
        Client().Click("stage_continute");
    }
}

TEST_F(CStageMatchTest, UntilTheGoTheLoadingPictureStays) {
    Client().Mute(GameStartNotice::kId);
    EnterStageMatch();
    ASSERT_EQ(Screen().Phase(), PlayPhase::Waiting);
    // The stage and its dancers move behind the still picture.
    const Image shown = Client().Capture();
    Client().Wait(500);
    EXPECT_EQ(Client().Capture().pixels, shown.pixels);
    Shot("stage-match-loading");
}

TEST_F(CStageMatchTest, APlayerWhoseLifeRunsOutLosesTheChallenge) {
    EnterStageMatch(0);
    // Unheard, so that the stage's result does not come before the knock-out has been shown.
    Client().Mute(StepReport::kId);
    // Nothing is pressed, so every note is missed.
    ExpectKnockOut(90'000);
    // The knock-out's pictures run before the table comes.
    Client().Wait(400);
    Shot("stage-match-knock-out");
    EXPECT_FALSE(DialogUp());
    Client().Expect(
        "the result", [this] { return Client().IsShown("YouLose"); }, 30'000);
    // Only a failed round tells the player to watch.
    EXPECT_FALSE(Client().IsShown("AudiLabel"));
    EXPECT_FALSE(Client().WasSent(SongEndReq::kId));
    // The player who is out has walked aside; the stage's dancer goes on.
    CPlayCast& cast = *Screen().Cast();
    EXPECT_EQ(cast.DancerOfSlot(CRoomData::Get().m_byOwnSlot)->m_vBasePos, (Vec3{-145, 0, 145}));
    EXPECT_EQ(cast.DancerOfSlot(CRoomData::Get().m_byOwnSlot)->m_nResultStage, DancerGauges::kOut);
    EXPECT_GT(cast.DancerOfSlot(0)->m_nLife, 0);
    Client().ExpectExactText("rank1", "1");
    Shot("stage-match-lost");
    Client().Click("ok");
    Client().WaitState(StateId::Web);
    Client().ExpectSent(LeaveChannelReq::kId);
}

TEST_F(CStageMatchTest, AVerdictWaitsForThePlayersChoiceUnlessItPutsThemOut) {
    EnterStageMatch();
    PlayUntil([this] { return Client().IsShown("stage_continute"); });
    const uint8_t own = CRoomData::Get().m_byOwnSlot;
    // A seat that is no seat is passed over.
    Client().Push(StageVerdictNotice{{{9, 0}, {own, 1}}});
    Client().Wait(500);
    Client().ExpectText("musicname", "口袋里的日出");
    EXPECT_TRUE(Client().IsShown("stage_continute"));

    // Only a player who watches may leave with Ctrl and Q.
    Client().Key(kKeyQ, kKeyLeftCtrl);
    Client().Wait(100);
    EXPECT_FALSE(Client().WasSent(LeaveRoomReq::kId));

    // The fall that the failed round reports would end the stand-in's challenge at once.
    Client().Mute(StepReport::kId);
    Client().Push(StageVerdictNotice{{{own, 0}}});
    Client().ExpectText("musicname", "丝绒舞步");
    Client().Expect("the player watching", [this] { return Client().IsShown("AudiLabel"); });
    EXPECT_FALSE(Client().IsShown("normalgame"));
    ExpectKnockOut();

    // The table leaves out a seat that is no seat, and ranks a player without a rank after the others.
    StageResultNotice result;
    result.entries = {{.slot = 200, .rank = 1}, {.slot = own, .stagesPassed = 1, .rank = 0}};
    Client().Push(result);
    Client().ExpectText("nick1", CRoomData::Get().GetPlayer(own)->m_szName);
    Client().ExpectExactText("rank1", "1");
    EXPECT_EQ(Client().TextOf("nick2"), "");

    Client().Key(kKeyQ, kKeyLeftCtrl);
    Client().ExpectSent(LeaveRoomReq::kId);
    Client().WaitState(StateId::Web);
}

TEST_F(CStageMatchTest, APlayerWhoDoesNotChooseStopsAndMayLeave) {
    EnterStageMatch();
    PlayUntil([this] { return Client().IsShown("stage_continute"); });
    Client().ExpectText("stage_time", "...10");
    // Unanswered, so that the challenge's end does not take the question's place.
    Client().Mute(StageChoiceReq::kId);
    Client().Wait(10'500);
    Client().ExpectSent(StageChoiceReq::kId, std::array<uint8_t, 1>{0});
    Client().ExpectBox("要退出游戏么?");
    Client().Click("Dialog-Yes");
    Client().ExpectSent(LeaveRoomReq::kId);
    Client().WaitState(StateId::Web);
    Client().ExpectSent(LeaveChannelReq::kId);
}

}  // namespace

TEST_F(CStageMatchTest, AnotherPlayersReportCountsNoneOfTheirGrades) {
    EnterStageMatch();
    Client().Expect("the chart", [this] { return Screen().Phase() >= PlayPhase::Started && Screen().Cast(); });
    // The stage's computer dancer sits in the first seat.
    CStageDancer& computer = *Screen().Cast()->DancerOfSlot(0);
    const int32_t perfects = computer.m_nGradeTallies[0];
    Client().Push(StepProgressNotice{
        .place = 0, .step = -1, .score = 77, .life = computer.m_nLife, .tallies = GradeTallies{.perfect = 5}});
    Client().Expect("the report", [&] { return computer.m_nScore == 77; });
    EXPECT_EQ(computer.m_nGradeTallies[0], perfects);
}

// A stage match reads a report only up to the life (and a word after it that it has no use for), so one that ends
// anywhere after the life is taken whole.
TEST_F(CStageMatchTest, AReportThatEndsAfterItsLifeIsTaken) {
    EnterStageMatch();
    Client().Expect("the chart", [this] { return Screen().Phase() >= PlayPhase::Started && Screen().Cast(); });
    Play("mute 4014");
    CStageDancer& computer = *Screen().Cast()->DancerOfSlot(0);
    int32_t score = 100;
    for (const char* rest :
         {"", " u16:0", " u16:0 u16:0 u16:0 u8:0", " u16:0 u16:0 u16:0 u16:0", " u16:0 u16:0 u16:0 u16:0 i16:1"}) {
        Play(Format("push 4015 u8:0 i32:-1 f32:0 i32:%d i32:%d%s", ++score, computer.m_nLife, rest));
        Client().Expect("the report", [&] { return computer.m_nScore == score; });
    }
}

// The lobby's match seats the stage's mascot first, as the room's master, and the player after it: the player in the
// second seat signals the countdown five seconds after entering and again with twenty seconds left.
TEST_F(CStageMatchTest, TheMatchSeatsThePlayerAfterTheMascotAndTheSecondSeatSignalsTheCountdown) {
    Play("include to-selection.txt\nclick area4\nclick server0\nwait-state 4\nwait 20000\nwait-state 8");
    const CRoomData& room = CRoomData::Get();
    ASSERT_EQ(room.m_byOwnSlot, 1);
    const CPlayerInfo* mascot = room.GetPlayer(0);
    ASSERT_NE(mascot, nullptr);
    EXPECT_NE(std::ranges::find(kMascotNames, mascot->m_szName), std::end(kMascotNames)) << mascot->m_szName;
    Play("wait 6000");
    Client().ExpectSent(MatchSignalReq::kId, std::array<uint8_t, 1>{0});
    Play("wait 6000");
    Client().ExpectSent(MatchSignalReq::kId, std::array<uint8_t, 1>{1});
    EXPECT_TRUE(Client().IsShown("master0"));
    EXPECT_FALSE(Client().IsShown("master1"));
    Play("wait 30000\nwait-state 12\nwait 18000");
    EXPECT_EQ(Client().TextOf("myscore"), "0") << "nothing has been pressed";
}

TEST_F(CStageMatchTest, APlayerAloneOnTheStageGoesOnAfterARoundAndIsToldOfTheFall) {
    // Nobody strikes a pose after the song, and no dialog asks for its rows.
    EnterAlone();
    PlayUntil([this] { return Client().IsShown("stage_continute"); });
    Client().ExpectSent(SongEndReq::kId);
    Client().Expect("the prize", [this] { return Client().IsShown("StageItemPic1"); });
    EXPECT_NE(Client().TextOf("myscore"), "0");
    Client().Click("stage_continute");
    Client().ExpectSent(StageChoiceReq::kId, std::array<uint8_t, 1>{1});
    Client().ExpectText("musicname", "丝绒舞步");
    // The score is the round's, as the stage judges it: the next round's starts from nothing.
    Client().ExpectExactText("myscore", "0");
    Client().Expect(
        "the second song's notes", [this] { return Screen().Phase() == PlayPhase::Playing; }, 20'000);

    // A life that is nearly out runs out at the first misses: the player sees the fall and then the table.
    CStageDancer& own = *Screen().OwnDancer();
    own.m_nLife = 20;
    ExpectKnockOut(30'000);
    Client().Wait(400);
    Shot("stage-match-alone-knock-out");
    Client().Expect(
        "the result", [this] { return Client().IsShown("YouLose"); }, 30'000);
    Client().ExpectExactText("rank1", "1");
    Shot("stage-match-alone-lost");
    Client().Click("ok");
    Client().WaitState(StateId::Web);
}

// After the last song nobody strikes a pose: the screen waits for the challenge's result and rows from the server,
// which bring the table.
TEST_F(CStageMatchTest, APlayerAloneOnTheStageIsGivenTheTableByTheChallengesEnd) {
    EnterAlone();
    for (uint8_t round = 0; round + 1u < kMatchRoundCount; ++round) {
        SCOPED_TRACE(round);
        PlayUntil([this] { return Client().IsShown("stage_continute"); });
        Client().Click("stage_continute");
        Client().ExpectSent(StageChoiceReq::kId, std::array<uint8_t, 1>{1});
        Client().Expect("the next round", [this] { return !DialogUp() && Client().IsShown("win2"); });
    }
    PlayUntil([this] { return Screen().Phase() == PlayPhase::Over; });
    Client().Wait(1000);
    EXPECT_FALSE(DialogUp()) << "the screen opened the table itself";
    EXPECT_FALSE(Client().WasSent(ResultRowsReq::kId));
    Client().Expect(
        "the result", [this] { return DialogUp(); }, 30'000);
    Client().ExpectSent(ResultRowsReq::kId);
    Client().Expect(
        "the win", [this] { return Client().IsShown("YouWin"); }, 20'000);
    Client().Expect(
        "the table", [this] { return Client().IsShown("statictable"); }, 20'000);
    Client().ExpectExactText("rank1", "1");
    EXPECT_EQ(Client().TextOf("nick1"), CRoomData::Get().GetPlayerInOwnPlace()->m_szName);
    Shot("stage-match-alone-won");
    Client().Click("ok");
    Client().WaitState(StateId::Web);
}

TEST_F(CStageMatchTest, TheSongsBannerStandsClearOfTheBoardAndOfTheOwnDancersName) {
    EnterStageMatch();
    Client().Expect("the song's banner", [this] { return Client().IsShown("s_musicname"); });
    const Ctl2D::CCtlBase& banner = *CQelUIMgr::Get().FindControl("SongBanner");
    const Rect shown = banner.LocalRectToScreen({0, 0, banner.GetWidth(), banner.GetHeight()});
    // The board fills the left edge up to x 290 and the panels start at x 540; the own dancer's name window is the
    // 50 pixels above the point that it follows, and the cameras take turns while the banner stands.
    EXPECT_GE(shown.left, 290);
    EXPECT_LE(shown.right, 540);
    for (int step = 0; step < 10; ++step) {
        EXPECT_LT(static_cast<float>(shown.bottom), Screen().OwnDancer()->GetScreenPosition().y - 50) << step;
        if (step == 2) Shot("stage-match-banner");
        Client().Wait(500);
    }
}

// The computer dancer leads the stage, before the own dancer and toward the panels.
TEST_F(CStageMatchTest, BothDancersStandClearOfTheBoardAndThePanelsAndTheOwnWearsNoCountOfMisses) {
    EnterStageMatch();
    ExpectDancersClearOfTheBoardAndPanels(false);
    CStageDancer& own = *Screen().OwnDancer();
    Client().Expect(
        "20 misses", [&] { return own.m_nMisses >= 20; }, 30'000);
    // The count is told to the others, and shown over no dancer.
    Client().ExpectSent(ExpressionReq::kId, std::array<uint8_t, 2>{1, 0});
    EXPECT_FALSE(Screen().Cast()->ExpressionOf(CRoomData::Get().m_byOwnSlot)->IsVisible());
    Shot("stage-match-misses");
}

// Danced well, the own dancer leads, and the computer dancer stands behind, toward the board.
TEST_F(CStageMatchTest, TheDancerBehindALeadingOwnDancerStandsClearOfTheBoard) {
    EnterStageMatch();
    ExpectDancersClearOfTheBoardAndPanels(true, "stage-match-own-lead");
    EXPECT_EQ(Screen().Cast()->GetLeadSlots()[0], CRoomData::Get().m_byOwnSlot);
}
