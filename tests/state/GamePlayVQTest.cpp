#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlEdit.h"
#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlNumLabel.h"
#include "2DControl/dialog/NoticeDlg.h"
#include "2DControl/effects/AnimationEffect.h"
#include "avatar/view/CtlAvtShow.h"
#include "data/activity/ActAddPrizeMgr.h"
#include "data/item/BabyLevels.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomData.h"
#include "dialog/play/StatisticDlgVQ.h"
#include "dialog/room/MusicSelDlg.h"
#include "drive/Controls.h"
#include "net/msg/Chat.h"
#include "net/msg/Hall.h"
#include "net/msg/Item.h"
#include "net/msg/KeySeq.h"
#include "net/msg/Link.h"
#include "net/msg/Play.h"
#include "net/msg/Player.h"
#include "net/msg/Room.h"
#include "note/keyseq/StepInfo.h"
#include "note/keyseq/VQFamilyRules.h"
#include "note/keyseq/VQRules.h"
#include "platform/FileSystem.h"
#include "sound/SoundEffectMgr.h"
#include "standin/Players.h"
#include "standin/Rooms.h"
#include "standin/StandIn.h"
#include "state/State.h"
#include "state/StateMgr.h"
#include "state/common/ReplayReader.h"
#include "state/play/PlayRules.h"
#include "state/play/StateGamePlayVQ.h"
#include "state/play/StateReplayVQ.h"
#include "state/play/VQStage.h"
#include "state/play/VQStepMotions.h"
#include "support/ClientTest.h"
#include "support/ShownFrames.h"
#include "support/SunGlare.h"
#include "system/InstanceMgr.h"
#include "system/config/ClientConfig.h"
#include "system/config/ServerConfig.h"
#include "system/render/CameraMgr.h"
#include "system/render/SceneMath.h"

namespace {

TEST(VQRules, ADanceMoveStartsATenthOfABarAfterItsJudgeWeight) {
    struct Case {
        float phase;
        bool secondHalf;
        float weight;
        std::optional<uint32_t> offset;
    };
    // A bar of 2000 ms.
    const Case kCases[] = {
        {0.85f, true, 0.0f, 100},   {0.9f, true, 0.0f, 0},     {0.95f, true, 0.0f, std::nullopt},
        {0.1f, false, 0.0f, 0},     {0.2f, false, 0.01f, 180}, {0.1f, false, 0.01f, std::nullopt},
        {0.85f, true, -0.15f, 400},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.phase);
        const std::optional<uint32_t> offset = DanceMoveStart(c.phase, c.secondHalf, c.weight, 2000);
        ASSERT_EQ(offset.has_value(), c.offset.has_value());
        if (offset) {
            EXPECT_NEAR(*offset, *c.offset, 1);
        }
    }
}

TEST(VQRules, ResultsAreOrderedByPlacementAndWinningTeamsComeFirst) {
    const auto row = [](uint8_t slot, uint8_t placement, int32_t score) {
        return VQResultRow{.slot = slot, .score = score, .placement = placement};
    };
    const auto slots = [](const std::vector<VQResultRow>& rows) {
        std::vector<int> out;
        for (const VQResultRow& r : rows) out.push_back(r.slot);
        return out;
    };
    EXPECT_EQ(slots(OrderVQResults({{row(0, 2, 900), 0}, {row(1, 1, 500), 0}})), (std::vector{1, 0}));
    EXPECT_EQ(slots(OrderVQResults({{row(0, 1, 500), 0}, {row(1, 1, 900), 0}})), (std::vector{1, 0}));
    // Team B holds placement 1, so its rows come first.
    EXPECT_EQ(
        slots(OrderVQResults({{row(0, 2, 900), 1}, {row(1, 3, 100), 1}, {row(2, 1, 950), 2}, {row(3, 2, 10), 2}})),
        (std::vector{2, 3, 0, 1}));
}

TEST(VQRules, WinsPetBarsVariantsAndCeremonyPlaces) {
    // Four free players: placements 1 and 2 win; one alone always wins; no placement never does.
    EXPECT_TRUE(IsVQWin(true, 4, 0, 2));
    EXPECT_FALSE(IsVQWin(true, 4, 0, 3));
    EXPECT_TRUE(IsVQWin(true, 1, 0, 1));
    EXPECT_FALSE(IsVQWin(true, 1, 0, VQResultRow::kNoPlacement));
    EXPECT_TRUE(IsVQWin(false, 4, 2, 1));
    EXPECT_FALSE(IsVQWin(false, 4, 2, 2));
    // Level 0 needs no experience: the bar is empty rather than a division by zero.
    EXPECT_EQ(LevelExpPercent(0, 50), 0);
    EXPECT_EQ(LevelExpPercent(1, 15), 50);
    EXPECT_EQ(LevelExpPercent(1, 90), 100);
    EXPECT_EQ(LevelExpPercent(99, 90), 0);
    // Levels with a task; a game there earns nothing until it is done.
    EXPECT_FALSE(IsOrdinaryLevel(3));
    EXPECT_FALSE(IsOrdinaryLevel(98));
    EXPECT_TRUE(IsOrdinaryLevel(1));
    EXPECT_TRUE(IsOrdinaryLevel(4));
    EXPECT_EQ(MissionHintOf(9)->second, nullptr);
    EXPECT_FALSE(MissionHintOf(10));
    EXPECT_EQ(VQVariantOf(12), 0);
    EXPECT_EQ(VQLayoutOf(12), "GamePlay_VQ\\VQ_Normal\\GamePlay_VQ_Normal.xml");
    EXPECT_EQ(VQLayoutOf(4), "GamePlay_VQ\\VQ_Sync8\\GamePlay_VQ_Sync8.xml");
    EXPECT_EQ(VQResultFolderOf(8), "Statis\\Statistic_VQ_Pet\\");
    EXPECT_EQ(VQLogoOf(3), "WinLogoSync8");
    EXPECT_EQ(VQLogoOf(4), "WinLogoSync8");
    EXPECT_EQ(VQLogoOf(9), "WinLogoVQFMWAR");
    EXPECT_EQ(VQLogoOf(12), "WinLogoNormal");
    ASSERT_EQ(CeremonyPlaces(3).size(), 3u);
    EXPECT_EQ(CeremonyPlaces(3)[1].x, -26);
    EXPECT_EQ(CeremonyPlaces(5)[1].y, 21);
}

TEST(VQRules, FamilyTurnsGoToTheTeamsSeatsInOrderAndTheOthersFillTheShorterSide) {
    using Turns = std::array<std::array<uint8_t, 3>, 2>;
    constexpr uint8_t kEmpty = RosterEntry::kNobody;
    struct Case {
        std::vector<uint8_t> teams;
        Turns turns;
    };
    const Case cases[] = {
        {{}, {{{255, 255, 255}, {255, 255, 255}}}},
        // A side that is full takes nobody more; the free player joins the side with room.
        {{1, 2, 0, 1, 2, 1, 1}, {{{0, 3, 5}, {1, 4, 2}}}},
        // A player alone and free dances for side A.
        {{kEmpty, kEmpty, 0}, {{{2, 255, 255}, {255, 255, 255}}}},
        // Free players and a third team's alternate between the sides, after the families have taken their own.
        {{0, 0, 3, 0, kEmpty, 1}, {{{5, 1, 3}, {0, 2, 255}}}},
        {{2, 2, 0, 0, 0, 0}, {{{2, 3, 4}, {0, 1, 5}}}},
    };
    for (const Case& c : cases) EXPECT_EQ(FamilyTurnSlotsOf(c.teams), c.turns) << testing::PrintToString(c.teams);
    // The sides face each other; a turn without a dancer, or a number that is no seat, turns nobody.
    using Facings = std::array<std::optional<float>, kSeatCount>;
    EXPECT_EQ(FamilyFacingsOf({{{0, 3, 5}, {1, 4, 255}}}), (Facings{291, 101, std::nullopt, 296, 96, 301}));
    EXPECT_EQ(FamilyFacingsOf({{{2, 9, 255}, {255, 255, 0}}}), (Facings{91, std::nullopt, 291}));
}

TEST(VQStage, TheCameraSetFollowsTheSceneAndTheNumberOfDancers) {
    struct Case {
        int32_t scene, players;
        int set;
    };
    const Case cases[] = {{11, 1, 6},  {11, 2, 1},  {11, 5, 0},  {34, 4, 69},  {32, 3, 64},  {3, 3, 10}, {10, 6, 25},
                          {12, 4, 27}, {14, 2, 28}, {31, 4, 63}, {256, 1, 70}, {257, 6, 73}, {3, 7, 0}};
    for (const Case& c : cases) EXPECT_EQ(VQCameraSetOf(c.scene, c.players), c.set) << c.scene << " " << c.players;
    // A pet game opens with the pets' cameras, but not on the scenes from 31 to 34.
    EXPECT_TRUE(HasPetIntroCameras(3, 3));
    EXPECT_FALSE(HasPetIntroCameras(32, 3));
    EXPECT_FALSE(HasPetIntroCameras(31, 2));
}

TEST(VQStage, AReplayPlaysOneCameraSetOfItsRecordedSceneAndPlayers) {
    struct Case {
        int32_t scene, players;
        bool pets;
        VQReplayCameras cameras;
    };
    const Case cases[] = {
        // Outside the pet modes the set of the play screen's table, and nothing more (the family mode too).
        {32, 4, false, {65, false}},
        {34, 4, false, {69, false}},
        {20, 3, false, {40, false}},
        {11, 1, false, {6, false}},
        {3, 7, false, {0, false}},
        // The pet modes: the pets' opening up to scene 28 for up to three, up to 30 and on 256 and 257 for more.
        {3, 2, true, {10, true}},
        {28, 3, true, {56, true}},
        {29, 2, true, {58, false}},
        {256, 3, true, {70, false}},
        {11, 1, true, {6, true}},
        {11, 2, true, {1, false}},
        {30, 5, true, {61, true}},
        {31, 4, true, {63, false}},
        {257, 6, true, {73, true}},
        {11, 5, true, {0, true}},
        {3, 7, true, {0, false}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VQReplayCamerasOf(c.scene, c.players, c.pets), c.cameras)
            << c.scene << " " << c.players << " " << c.pets;
    }
}

TEST(VQStage, TheDancersStartInTheRoomsFormationAndTheLeaderGoesToItsFrontSpot) {
    struct Case {
        size_t dancers;
        int formation;
        Vec3 front, last;
    };
    const Case cases[] = {{1, 0, {0, 0, 0}, {0, 0, 0}},      {1, 1, {-15, 0, -25}, {-15, 0, -25}},
                          {1, 2, {-5, 0, 15}, {-5, 0, 15}},  {3, 0, {0, 0, 0}, {50, 0, 50}},
                          {4, 1, {-15, 0, -25}, {5, 0, 50}}, {5, 0, {-25, 0, 0}, {50, 0, 50}},
                          {6, 2, {-5, 0, 15}, {45, 0, -25}}, {2, 7, {-25, 0, 0}, {-50, 0, 50}}};
    for (const Case& c : cases) {
        const std::span<const Vec3> spots = VQFreeSpotsOf(c.dancers, c.formation);
        ASSERT_EQ(spots.size(), c.dancers);
        EXPECT_EQ(spots.front(), c.front) << c.dancers << " " << c.formation;
        EXPECT_EQ(spots.back(), c.last) << c.dancers << " " << c.formation;
    }
    // Three teams of two stand apart from the other modes' rows; a third team of a two-against-two game at the centre.
    EXPECT_EQ(VQTeamSpotsOf(TeamLayout::ThreeTeamsOfTwo, 1)[1], (Vec3{-15, 0, 50}));
    EXPECT_EQ(VQTeamSpotsOf(TeamLayout::TwoAgainstTwo, 2)[0], (Vec3{0, 0, 0}));
    EXPECT_TRUE(VQTeamSpotsOf(TeamLayout::ThreeAgainstThree, 2).empty());
}

TEST(VQStage, TheAwardGoesToTheLeaderOrTheBestOfTheTeamsLeaders) {
    using Leaders = std::vector<std::optional<size_t>>;
    const std::vector<int32_t> tied{4000, 4000, 2000};
    // Free: the leader keeps the award on equal scores, whoever was seated first.
    EXPECT_EQ(AwardWinnerOf(false, Leaders{1u, std::nullopt, std::nullopt}, tied), 1u);
    // Teams: the earlier team's leader on equal scores, the better one otherwise.
    EXPECT_EQ(AwardWinnerOf(true, Leaders{1u, 0u, std::nullopt}, tied), 1u);
    EXPECT_EQ(AwardWinnerOf(true, Leaders{2u, 0u, std::nullopt}, tied), 0u);
    // A first team without a leader counts at 0; the other teams without one are passed over.
    EXPECT_EQ(AwardWinnerOf(true, Leaders{std::nullopt, std::nullopt, 2u}, tied), 2u);
    // Nobody leads: the best score, the earlier dancer.
    EXPECT_EQ(AwardWinnerOf(false, Leaders{std::nullopt, std::nullopt, std::nullopt}, tied), 0u);
}

TEST(VQStage, ThePairFinalesPartnerIsTheOneLowestScorerBelowTheWinner) {
    EXPECT_EQ(PairPartnerOf(std::vector<int32_t>{5000, 3000, 4000}, 0), 1u);
    EXPECT_EQ(PairPartnerOf(std::vector<int32_t>{3000, 5000, 3000}, 1), std::nullopt);
    EXPECT_EQ(PairPartnerOf(std::vector<int32_t>{1000, 3000}, 0), std::nullopt);
    EXPECT_EQ(PairPartnerOf(std::vector<int32_t>{5000, 5000}, 0), std::nullopt);
    EXPECT_EQ(PairPartnerOf(std::vector<int32_t>{5000}, 0), std::nullopt);
    EXPECT_EQ(PairOffsetOf(false, true).x, 20.569f);
    EXPECT_EQ(PairOffsetOf(true, false).y, 19.14f);
}

TEST(VQStepMotions, PetsDanceByTheirLevelKindAndTheStepsLength) {
    // Short steps of five keys, long ones of six: the level-2 numbers run 1 to 21 and 22 to 51, then start again.
    std::vector<StepInfoRow> steps;
    for (int i = 0; i < 22; ++i) steps.push_back({.index = i, .keyCount = 5, .motionName = "w_step"});
    for (int i = 0; i < 31; ++i) steps.push_back({.index = 22 + i, .keyCount = 6});
    const std::vector<int> numbers = PetLevelTwoNumbers(steps);
    EXPECT_EQ(numbers[0], 1);
    EXPECT_EQ(numbers[20], 21);
    EXPECT_EQ(numbers[21], 1);
    EXPECT_EQ(numbers[22], 22);
    EXPECT_EQ(numbers[51], 51);
    EXPECT_EQ(numbers[52], 22);
    EXPECT_EQ(PetLevelTwoMotionName(1000121, 7), "002_2_Game_007.mot");
    EXPECT_EQ(PetLevelTwoMotionName(1000130, 7), "");
    EXPECT_EQ(PetLevelOneMotionName(1000123, PetMotionFamilyOf(5)), "004_1_Game_80.mot");
    EXPECT_EQ(PetLevelOneMotionName(1000125, PetMotionFamilyOf(6)), "piyoz_160.mot");
    EXPECT_EQ(PetLevelOneMotionName(1000129, 320), "pdance320_ddung.mot");
    EXPECT_EQ(PetLevelOneMotionName(1000150, 80), "1000150_dance.mot");
    // The two tigers dance one file in every length.
    EXPECT_EQ(PetLevelOneMotionName(1000170, 80), PetLevelOneMotionName(1000170, 320));
    EXPECT_EQ(PetLevelOneMotionName(999, 80), "");
    EXPECT_EQ(PetLevelZeroMotionName(160, 4), "000_Game_160_02.mot");
    EXPECT_EQ(PetFinishMotionNames(1000122, 2)[1], "003_2_game_102.mot");
    EXPECT_EQ(PetFinishMotionNames(1000122, 3)[0], "w_001975.mot");
    EXPECT_EQ(PetFinishMotionNames(1000001, 0)[2], "000_Game_320_0.mot");

    CVQStepMotions motions;
    motions.NameSteps(std::span(steps).first(1));
    EXPECT_EQ(motions.StepMotionName(1000120, 3, 0), "w_step.mot");
    EXPECT_EQ(motions.StepMotionName(1000120, 2, 0), "001_2_Game_001.mot");
    EXPECT_EQ(motions.StepMotionName(1000001, 0, 0), "000_Game_80_01.mot");
    EXPECT_EQ(motions.StepMotionName(1000120, 2, 1), "");
}

/// The client in the stand-in's first room, with its computer players, on a screen that stands for the room.
class CGamePlayVQTest : public CClientTest {
protected:
    static constexpr int32_t kSong = 1;
    static constexpr uint8_t kWatchingPlace = 7;

    /// The first room, or the one of that name.
    void EnterRoom(std::string_view name = {}) {
        Options().makeState = [](StateId id) {
            return id == StateId::Room || id == StateId::CommunityHall ? std::make_unique<IState>() : nullptr;
        };
        Play("include to-selection.txt");
        Client().RequestState(StateId::Room);
        Client().WaitState(StateId::Room);
        for (const auto& [number, room] : Client().Server().State<CStandInRooms>().All()) {
            if (!name.empty() && room.settings.name != name) continue;
            m_nRoom = number;
            break;
        }
        Send(IntoRoomReq{m_nRoom});
        Client().Expect("a seat", [] { return CRoomData::Get().m_byOwnSlot < kSeatCount; });
    }

    StandInRoom& ServerRoom() { return *Client().Server().State<CStandInRooms>().Find(m_nRoom); }

    /// Into the family room, where the person sits with the home family, as a click on team A does; the rivals are
    /// team B. Gives the own seat.
    uint8_t SitWithTheHomeFamily() {
        EnterRoom("家族对抗");
        const uint8_t own = CRoomData::Get().m_byOwnSlot;
        CRoomData::Get().GetPlayer(own)->m_byTeam = Team::A;
        ServerRoom().places[own]->sheet.m_byTeam = Team::A;
        return own;
    }
    uint8_t m_nRoom = 0;

    /// What the room does with the server's start of a key-sequence game. A spectator watches from place 7, which the
    /// stand-in does not know of.
    void StartGame(uint8_t kind, bool watching = false, int32_t song = kSong) {
        CRoomData& room = CRoomData::Get();
        room.m_byKeySeqKind = kind;
        room.m_nKeySeqSongId = song;
        if (watching) room.m_byOwnSlot = kWatchingPlace;
        // The room plays the key-sequence mode, as a room whose start began this screen does.
        ServerRoom().settings.modeFamily = ModeFamily::SkyDance;
        ServerRoom().settings.keySeqKind = kind;
        Client().RequestState(StateId::GamePlayVQ);
        Client().WaitState(StateId::GamePlayVQ);
        Client().ExpectSent(GameReadyReq::kId);
    }

    /// The seats alternate between the two families; returns each seat's team.
    std::array<uint8_t, kSeatCount> SplitIntoFamilies() {
        uint8_t team = 1;
        std::array<uint8_t, kSeatCount> teams{};
        teams.fill(RosterEntry::kNobody);
        for (size_t seat = 0; seat < kSeatCount; ++seat) {
            if (CPlayerInfo* player = CRoomData::Get().GetPlayer(seat)) {
                player->m_byTeam = static_cast<Team>(team);
                teams[seat] = team;
                team = team == 1 ? 2 : 1;
            }
        }
        return teams;
    }

    CStateGamePlay_VQ& Screen() { return dynamic_cast<CStateGamePlay_VQ&>(*CStateMgr::Get().GetCurrentState()); }

    /// Types the four arrows and presses Space once a beat until `done`.
    void PlayUntil(const std::function<bool()>& done, std::string_view shot = {}) {
        for (int beat = 0; !done(); ++beat) {
            ASSERT_LT(beat, 200) << "the game does not end";
            for (const ScanCode key : {kKeyPad4, kKeyPad8, kKeyPad6, kKeyPad2}) Client().Key(key);
            Client().Wait(200);
            Client().Key(kKeySpace);
            Client().Wait(260);
            if (beat == 30 && !shot.empty()) Shot(std::string(shot));
        }
    }

    /// The keys of a player who types on the number pad and W A S D.
    static inline const std::map<int32_t, ScanCode> kPadKeys = {
        {1, kKeyPad1}, {3, kKeyPad3}, {7, kKeyPad7}, {9, kKeyPad9}, {2, kKeyPad2}, {4, kKeyPad4},
        {6, kKeyPad6}, {8, kKeyPad8}, {12, kKeyS},   {14, kKeyA},   {16, kKeyD},   {18, kKeyW}};

    /// Types the front row of each bar in its first half and presses Space just before the judge point, as a good
    /// player does, until `done`.
    void PlayWell(const std::function<bool()>& done, std::string_view shot = {},
                  const std::map<int32_t, ScanCode>& codes = kPadKeys, ScanCode strike = kKeySpace) {
        int32_t typedBar = -1, pressedBar = -1;
        for (int frame = 0; !done(); ++frame) {
            ASSERT_LT(frame, 12000) << "the game does not end";
            CVQPlay* play = CStateMgr::Get().GetCurrentId() == StateId::GamePlayVQ ? Screen().Controller() : nullptr;
            if (play && play->m_dwMusicStart != 0) {
                const float phase = play->GetCurrentPhase();
                const int32_t bar = play->GetBar();
                if (phase > 0.2f && phase < 0.6f && typedBar != bar && !play->Sequence().GetRows().empty()) {
                    typedBar = bar;
                    const VQKeyRow row = play->Sequence().GetRows().front();
                    for (uint32_t key = 0; key < row.count; ++key) {
                        if (const auto code = codes.find(row.keys[key]); code != codes.end())
                            Client().Key(code->second);
                    }
                }
                if (phase > 0.985f && pressedBar != bar) {
                    pressedBar = bar;
                    Client().Key(strike);
                }
            }
            Client().Wait(10);
            if (frame == 2200 && !shot.empty()) Shot(std::string(shot));
        }
    }

    int ReplayCount() {
        int count = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Client().GameDir()))
            count += entry.path().extension() == ".rec";
        return count;
    }

    bool ResultsReady() { return Client().IsShown("ok") && !Client().Control("ok").IsDisabled(); }

    /// The sample's songs are too short for a crazy game to get through level 11: while this lives, song 3 is
    /// counted in bars of half a note, sixty of them.
    class CLongSong {
    public:
        static constexpr int32_t kId = 3;

        CLongSong()
            : m_song(const_cast<CMusicInfo&>(*FindMusicInfo(kId, CServerConfig::Get().GetMusic().listed))),
              m_lastBar(std::exchange(m_song.lastBar, 59)),
              m_bpm(std::exchange(m_song.bpm, 2 * m_song.bpm)) {}
        ~CLongSong() {
            m_song.lastBar = m_lastBar;
            m_song.bpm = m_bpm;
        }
        CLongSong(const CLongSong&) = delete;
        CLongSong& operator=(const CLongSong&) = delete;

    private:
        CMusicInfo& m_song;
        int32_t m_lastBar;
        float m_bpm;
    };

    /// What a player sees of a key-sequence game, frame by frame: each new set of rows offered, whether the board
    /// draws them, each own banner with its combo, each other seat's grade over the head, and each seat's score as it
    /// stands.
    struct Seen {
        std::vector<std::string> rows, banners;
        std::vector<bool> rowsDrawn;
        std::map<size_t, std::vector<std::string>> grades;
        std::map<size_t, int32_t> scores;
        std::vector<int32_t> levels;
        std::set<size_t> seated;          ///< The seats with a dancer, as last seen.
        std::set<size_t> companions;      ///< The seats whose dancer has a pet or a baby beside it.
        std::set<size_t> companionsBack;  ///< The seats whose pet or baby left the stage and came back to it.
        std::string familyTotals;         ///< The families' totals on their labels, as last seen.
        /// The most frames in a row on which a dancer, or its pet, stood still with its motion ended.
        int longestStill = 0;
        /// The most that the stage's camera list held, and the looping list after it.
        size_t stageCameras = 0, loopingCameras = 0;

        void Look(CStateGamePlay_VQ& screen, CHarness& client) {
            stageCameras = std::max(stageCameras, CCameraMgr::Get().GetListSize(CameraList::Stage));
            loopingCameras = std::max(loopingCameras, CCameraMgr::Get().GetListSize(CameraList::Talent));
            if (CVQPlay* play = screen.Controller()) {
                if (m_pWatched != play) {
                    m_pWatched = play;
                    // The judge bar ends each frame's drawing of the board.
                    play->Board().m_onPaint = [this](const VQBoardPicture& picture) {
                        if (picture.name.starts_with("notes\\") || picture.name.starts_with("PetNotes\\"))
                            m_bArrowsPainted = true;
                        if (picture.name != "JudgeBar.dds") return;
                        if (rowsDrawn.empty() || rowsDrawn.back() != m_bArrowsPainted)
                            rowsDrawn.push_back(m_bArrowsPainted);
                        m_bArrowsPainted = false;
                    };
                }
                std::string shown;
                for (const VQKeyRow& row : play->GetShownRows()) shown += row.KeysText() + " ";
                if (!shown.empty() && (rows.empty() || rows.back() != shown)) rows.push_back(shown);
                if (play->m_dwMusicStart != 0 && (levels.empty() || levels.back() != play->GetLevel()))
                    levels.push_back(play->GetLevel());
            }
            for (size_t slot = 0; slot < kSeatCount && screen.Cast(); ++slot) {
                const CStageDancer* dancer = screen.Cast()->DancerOfSlot(slot);
                const CSpriteWindow* head = dancer ? dancer->m_pNameWindow.Get() : nullptr;
                std::string grade;
                for (const CSpriteWindow* child = head ? head->GetFirstChild() : nullptr; child;
                     child = child->GetNextSibling()) {
                    const auto* label = dynamic_cast<const Ctl2D::CCtlLabel*>(child);
                    if (label && label->IsVisible() &&
                        (label->GetText().starts_with("PERFECT") ||
                         std::ranges::find(kGradeWords, label->GetText()) != std::end(kGradeWords)))
                        grade = label->GetText();
                }
                std::vector<std::string>& seen = grades[slot];
                if (!grade.empty() && (seen.empty() || seen.back() != grade || m_lastGrade[slot].empty()))
                    seen.push_back(grade);
                m_lastGrade[slot] = grade;
            }
            std::string banner;
            for (const char* name : {"WinEftPerfect", "WinEftGreat", "WinEftCool", "WinEftBad", "WinEftMiss"}) {
                if (client.IsShown(name)) banner = name;
            }
            if (!banner.empty() && client.IsShown("WinCombo")) banner += " " + client.TextOf("WinCombo");
            if (banner != m_lastBanner && !banner.empty()) banners.push_back(banner);
            m_lastBanner = banner;
            seated.clear();
            for (size_t slot = 0; slot < kSeatCount && screen.Cast(); ++slot) {
                const CStageDancer* dancer = screen.Cast()->DancerOfSlot(slot);
                const int stillBefore = std::exchange(m_still[slot], 0);
                if (!dancer) continue;
                scores[slot] = dancer->m_nScore;
                seated.insert(slot);
                if (dancer->m_pCompanion) {
                    companions.insert(slot);
                    const bool onStage = dancer->m_pCompanion->GetParent() != nullptr;
                    if (!onStage) m_companionGone.insert(slot);
                    else if (m_companionGone.contains(slot)) companionsBack.insert(slot);
                }
                const auto still = [](const std::unique_ptr<CAvatar>& model) {
                    return model && !model->GetMotionPlayer().IsPlaying();
                };
                if (still(dancer->m_pAvatar) || still(dancer->m_pCompanion)) m_still[slot] = stillBefore + 1;
                longestStill = std::max(longestStill, m_still[slot]);
            }
            if (screen.Variant() == 9) {
                familyTotals.clear();
                for (const char* family : {"PKscore1_team%d", "PKscore2_team%d"}) {
                    for (int team = 1; team <= 3; ++team) familyTotals += client.TextOf(Format(family, team)) + " ";
                }
            }
        }

        /// Whether the board drew rows, from the first frame on which it did to the last. The replay learns of each
        /// change a frame after the game made it, so it may begin with a frame without rows, and it never draws the
        /// game's last frame of the song.
        std::vector<bool> RowsDrawnChanges() const {
            auto end = rowsDrawn.end();
            if (end != rowsDrawn.begin() && !end[-1]) --end;
            return {std::find(rowsDrawn.begin(), end, true), end};
        }

    private:
        static constexpr std::string_view kGradeWords[] = {"GREAT", "COOL", "BAD", "MISS"};
        std::string m_lastBanner;
        std::array<std::string, kSeatCount> m_lastGrade;
        std::array<int, kSeatCount> m_still{};
        std::set<size_t> m_companionGone;
        const CVQPlay* m_pWatched = nullptr;
        bool m_bArrowsPainted = false;
    };

    /// Opens a saved game's replay and watches it to its end; nothing is sent for it.
    void WatchReplay(const std::string& file, Seen& seen, const std::string& shot = {}) {
        CClientConfig::Get().Session().replayFile = file;
        Client().Link().ForgetSent();
        Client().RequestState(StateId::ReplayVQ);
        Client().WaitState(StateId::ReplayVQ);
        EXPECT_TRUE(Client().IsShown("ReplayExit"));
        EXPECT_FALSE(Client().IsShown("PetShow"));
        bool shotTaken = shot.empty();
        for (int frame = 0; CStateMgr::Get().GetCurrentId() == StateId::ReplayVQ; ++frame) {
            ASSERT_LT(frame, 12000) << "the replay does not end";
            seen.Look(dynamic_cast<CStateReplay_VQ&>(*CStateMgr::Get().GetCurrentState()), Client());
            if (!shotTaken && seen.banners.size() == 8) {
                shotTaken = true;
                Shot(shot);
            }
            Client().Wait(10);
        }
        // (The link's own keep-alive goes on under every screen.)
        for (const CMsg& sent : Client().Link().Sent()) {
            if (sent.Id() != KeepAlive::kId) ADD_FAILURE() << "the replay sent " << sent.Id();
        }
    }
};

TEST_F(CGamePlayVQTest, EveryVariantIsPlayedToItsResultsAndBackToTheRoom) {
    EnterRoom();
    const uint8_t ownSlot = CRoomData::Get().m_byOwnSlot;
    for (const uint8_t kind : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12}) {
        SCOPED_TRACE(static_cast<int>(kind));
        StartGame(kind);
        EXPECT_EQ(Screen().Variant(), kind > 9 ? 0 : kind);
        PlayUntil([this] { return ResultsReady(); }, kind == 0 ? "vq-normal" : kind == 7 ? "vq-pet" : "");
        Client().ExpectSent(ResultRowsReq::kId);
        // The computer players scored on the ranking board: by bar, or by bonus in the sync and crazy modes. (In the
        // family mode the own player types only in the family's turns, and they answer the own bars.)
        if (kind != 9) {
            EXPECT_NE(Client().TextOf("score0"), "0");
        }
        Client().Expect("the rows", [this] { return !Client().TextOf("nick1").empty(); });
        Client().Wait(3000);
        if (kind == 0 || kind == 7) Shot(Format("vq-results-%d", kind));
        Client().Click("ok");
        Client().WaitState(StateId::Room);
        Client().ExpectSent(RoomRefreshReq::kId);
        EXPECT_EQ(CRoomData::Get().m_byOwnSlot, ownSlot);
    }
}

TEST_F(CGamePlayVQTest, TheSeaStagesSunGlaresOverAKeySequenceGame) {
    EnterRoom();
    ServerRoom().settings.scene = kSeaStage;
    CRoomData::Get().m_nScene = kSeaStage;
    StartGame(0);
    EXPECT_GT(SunGlare(Client()), kGlareLight);
}

TEST_F(CGamePlayVQTest, AWindowShowsTheLoadingPictureInEveryFrameFromTheRequestToTheGo) {
    EnterRoom();
    Client().Mute(GameStartNotice::kId);
    CRoomData::Get().m_byKeySeqKind = 0;
    CRoomData::Get().m_nKeySeqSongId = kSong;
    Client().RequestState(StateId::GamePlayVQ);
    const auto waiting = [this] {
        return CStateMgr::Get().GetCurrentId() == StateId::GamePlayVQ && Screen().Phase() == PlayPhase::Waiting &&
               Client().WasSent(GameReadyReq::kId);
    };
    const ShownFrames shown = WatchShownFrames(Client(), waiting, 50);
    ASSERT_TRUE(waiting());
    ASSERT_TRUE(shown.first);
    EXPECT_EQ(shown.others, std::vector<int>{});
    // The first picture shown is the loading picture that stays until the go.
    EXPECT_TRUE(Client().Capture().pixels == shown.first->pixels);
}

TEST_F(CGamePlayVQTest, TheInterfaceDrawnOverTheBoardLeavesItsRowsUncovered) {
    EnterRoom();
    StartGame(0);
    // The three rows with their glowing layers, which the board draws under the interface.
    constexpr Rect kRows{244, 371, 760, 523};
    for (const char* panel : {"MusicAttr", "Playersandlookers", "WinMyHp", "PetShow", "lookerTitle", "winchat"}) {
        const Ctl2D::CCtlBase* control = CQelUIMgr::Get().FindControl(panel);
        ASSERT_NE(control, nullptr) << panel;
        const Vec2 at = control->GetPosition();
        const Rect placed =
            Rect::FromSize(static_cast<int>(at.x), static_cast<int>(at.y), control->GetWidth(), control->GetHeight());
        EXPECT_TRUE(placed.Intersect(kRows).IsEmpty()) << panel;
    }
}

TEST_F(CGamePlayVQTest, TypedStepsAreDancedAndScoredAndAPlayerWhoLeavesLeavesTheRanking) {
    EnterRoom();
    StartGame(0);
    const CRoomData& room = CRoomData::Get();
    // A guest of a room of three: the master on the front spot, the others on the formation's spots by seat.
    ASSERT_EQ(room.m_nFormation, 0);
    const Vec3 spots[] = {{0, 0, 0}, {-50, 0, 50}, {50, 0, 50}};
    for (uint8_t seat = 0; seat < std::size(spots); ++seat) {
        ASSERT_NE(Screen().Cast()->DancerOfSlot(seat), nullptr);
        EXPECT_EQ(Screen().Cast()->DancerOfSlot(seat)->m_vBasePos, spots[seat]) << int{seat};
    }
    const uint8_t other = room.m_byOwnSlot == 0 ? 1 : 0;
    const std::string name = room.GetPlayer(other)->m_szName;
    // The time left of the song's music and its length, both from the music itself; dashes until it plays.
    Client().ExpectText("musictime", "-- : --    -- : --");
    std::string musicTime;
    bool left = false, combo = false;
    PlayWell(
        [&] {
            if (const CSoundEffectMgr& sounds = CSoundEffectMgr::Get();
                musicTime.empty() && sounds.IsGameMusicRunning()) {
                Client().Wait(20);
                const uint32_t length = sounds.GetGameMusicLength();
                musicTime = Client().TextOf("musictime");
                EXPECT_EQ(musicTime, Format("%d : %02d    %u : %02u", sounds.GetGameMusicRemaining() / 60,
                                            sounds.GetGameMusicRemaining() % 60, length / 60000, length / 1000 % 60));
            }
            // A run of perfects shows its count beside the banner.
            combo = combo || (Client().IsShown("WinEftPerfect") && Client().IsShown("WinCombo"));
            // A player drops out and a spectator drops in, halfway through the song.
            CVQPlay* play = Screen().Controller();
            if (!left && play->GetBar() >= 8) {
                left = true;
                Client().Push(PlayerLeftNotice{.place = other});
                IntoRoomNotice spectator{.masterPlace = room.m_byMasterSlot, .place = 7};
                spectator.player.m_szName = "美嘉";
                Client().Push(spectator);
                EXPECT_EQ(Screen().Cast()->DancerOfSlot(other), nullptr);
                EXPECT_NE(Screen().Cast()->DancerOfSlot(room.m_byOwnSlot), nullptr);
            }
            return ResultsReady();
        },
        "vq-playing-well");
    EXPECT_TRUE(left);
    EXPECT_TRUE(combo);
    EXPECT_FALSE(musicTime.empty());
    Client().ExpectText("looker0", "美嘉");
    Client().Wait(3000);
    Shot("vq-results-well");
    // The own row has perfects and a score, and the player who left has no row.
    bool ownRow = false;
    for (int row = 1; row <= CStatisticDlg_VQ::kRowCount; ++row) {
        EXPECT_NE(Client().TextOf(Format("nick%d", row)), name);
        if (Client().TextOf(Format("nick%d", row)) != room.GetPlayer(room.m_byOwnSlot)->m_szName) continue;
        ownRow = true;
        EXPECT_NE(Client().TextOf(Format("perfect%d", row)), "0");
        EXPECT_NE(Client().TextOf(Format("score%d", row)), "0");
        // The stand-in gives a hundredth of the score as experience, and the sums roll up to it once every row that
        // it announced, the one of the player who left included, has been revealed.
        const std::string experience = std::to_string(std::stoi(Client().TextOf(Format("score%d", row))) / 100);
        Client().Expect("the experience", [&] {
            return Client().TextOf("exp") == experience && Client().TextOf("expall") == experience;
        });
    }
    EXPECT_TRUE(ownRow);
    // The replay asked for is written when the results close.
    Client().Click("saverecord");
    EXPECT_FALSE(Client().IsShown("saverecord"));
    Client().Click("ok");
    Client().WaitState(StateId::Room);
    EXPECT_EQ(ReplayCount(), 1);
    // The replay seats the player who left, and takes them off the stage when they left.
    Seen replayed;
    WatchReplay(FileSystem::List(CPlayRecorder::kFolder, ".rec").at(0), replayed);
    EXPECT_TRUE(replayed.scores.contains(other));
    EXPECT_FALSE(replayed.seated.contains(other));
    EXPECT_TRUE(replayed.seated.contains(room.m_byOwnSlot));
}

TEST_F(CGamePlayVQTest, TheArrowKeysTypeAsTheNumberPadDoesAndCtrlStrikesAsSpaceDoes) {
    EnterRoom();
    StartGame(0);
    // The chat line has the keyboard focus from the start, and Return takes it out and back in; the game reads its
    // keys whatever has the focus, and the arrows and Ctrl type nothing into the line.
    const auto& chat = dynamic_cast<Ctl2D::CCtlEdit&>(Client().Control("ChatEdit"));
    EXPECT_TRUE(chat.HasFocus());
    Client().Key(kKeyEnter);
    EXPECT_FALSE(chat.HasFocus());
    Client().Key(kKeyEnter);
    EXPECT_TRUE(chat.HasFocus());
    std::map<int32_t, ScanCode> arrows = kPadKeys;
    arrows[2] = kKeyDown;
    arrows[4] = kKeyLeft;
    arrows[6] = kKeyRight;
    arrows[8] = kKeyUp;
    bool perfect = false;
    PlayWell(
        [&] {
            perfect = perfect || Client().IsShown("WinEftPerfect");
            return perfect || ResultsReady();
        },
        {}, arrows, kKeyLeftCtrl);
    EXPECT_TRUE(perfect);
    EXPECT_TRUE(chat.HasFocus());
    EXPECT_EQ(Client().TextOf("ChatEdit"), "");
    EXPECT_FALSE(Client().WasSent(RoomChatReq::kId));
}

TEST_F(CGamePlayVQTest, ASavedGameReplaysItsRowsGradesCombosAndScoresAndGoesBack) {
    EnterRoom();
    for (const uint8_t kind : {0, 2, 5, 7, 9}) {
        SCOPED_TRACE(static_cast<int>(kind));
        // The family mode needs two families. The crazy and family modes start at level 6 and need a song of more than
        // 15 bars for that level's steps.
        if (kind == 9) SplitIntoFamilies();
        // The replays seat the recorded pets.
        CRoomData& room = CRoomData::Get();
        room.GetPlayer(room.m_byOwnSlot)->CarryPet({.m_nCode = 1, .m_nKind = 1000001, .m_byLevel = 0});
        StartGame(kind, false, kind == 5 || kind == 9 ? 3 : kSong);
        Seen played;
        bool bonus = false;
        PlayWell([&] {
            played.Look(Screen(), Client());
            // A bonus with its ring and expression, which the replay must not take for a bar.
            if (!bonus && Screen().Controller()->GetBar() >= 6) {
                bonus = true;
                VQBonusNotice notice;
                notice.entries.push_back(
                    {.slot = CRoomData::Get().m_byOwnSlot, .bonus = 777, .ring = 2, .expression = 1});
                Client().Push(notice);
            }
            return ResultsReady();
        });
        // One of the games raises the own level, which a box over the results tells; the player closes it first.
        if (CQelUIMgr::Get().GetMessageBox()) CQelUIMgr::Get().CloseMessageBox();
        Client().Click("saverecord");
        Client().Click("ok");
        Client().WaitState(StateId::Room);
        const std::vector<std::string> files = FileSystem::List(CPlayRecorder::kFolder, ".rec");
        ASSERT_EQ(files.size(), 1u);
        ASSERT_GT(played.rows.size(), 5u);
        ASSERT_GT(played.banners.size(), 5u);
        ASSERT_TRUE(std::ranges::any_of(played.banners, [](const std::string& b) { return b == "WinEftPerfect 1"; }));

        Seen replayed;
        WatchReplay(files[0], replayed, Format("vq-replay-%d", kind));
        EXPECT_EQ(CStateMgr::Get().GetCurrentId(), StateId::Room);
        EXPECT_EQ(replayed.rows, played.rows);
        EXPECT_EQ(replayed.RowsDrawnChanges(), played.RowsDrawnChanges());
        EXPECT_EQ(replayed.banners, played.banners);
        EXPECT_EQ(replayed.grades, played.grades);
        EXPECT_EQ(replayed.levels, played.levels);
        EXPECT_EQ(replayed.scores, played.scores);
        EXPECT_EQ(replayed.companions, played.companions);
        EXPECT_FALSE(played.companions.empty());
        // Outside the pet modes the pets leave as the song starts, and the game brings them back for its award (the
        // family mode has an award of its own); a replay shows the award only as it was recorded, and they stay away.
        EXPECT_EQ(played.companionsBack.empty(), kind == 7 || kind == 9);
        EXPECT_TRUE(replayed.companionsBack.empty());
        EXPECT_EQ(replayed.familyTotals, played.familyTotals);
        // Once a move has ended, the dancer and the pet rest until the next one; they never freeze in its last pose.
        // (The scene may end a motion after the screen's step, which starts the rest on the next frame.)
        EXPECT_LE(played.longestStill, 1);
        EXPECT_LE(replayed.longestStill, 1);
        {
            // The replay's stage plays the one set of its recorded scene and players; the game had the looping list
            // after its set, or the families' set.
            const ReplayLoad load = LoadReplayFile(files[0], ReplayReader::KeySequence);
            ASSERT_TRUE(load.game);
            const GameDescription& d = load.game->header.description;
            const VQReplayCameras expected = VQReplayCamerasOf(d.scene, d.playerCount, kind == 7);
            CCameraMgr& cameras = CCameraMgr::Get();
            cameras.ClearCameras();
            if (expected.petIntro) cameras.LoadPetIntroCameras(expected.set);
            else cameras.LoadCameraSet(expected.set);
            EXPECT_EQ(replayed.stageCameras, cameras.GetListSize(CameraList::Stage));
            EXPECT_EQ(replayed.loopingCameras, 0u);
            EXPECT_GT(played.loopingCameras, 0u);
        }
        const std::string path = std::string(CPlayRecorder::kFolder) + "\\" + files[0];
        if (kind == 5) {
            // The crazy modes may keep the own banners as a kind of their own, which shows them alike.
            Bytes bytes = *FileSystem::Read(path);
            const ReplayLoad load = LoadReplayFile(files[0], ReplayReader::KeySequence);
            ASSERT_TRUE(load.game);
            for (const PlayEvent& event : load.game->events) {
                if (event.kind != 30) continue;
                CByteWriter out;
                event.Write(out);
                const auto found = std::ranges::search(bytes, out.Data());
                ASSERT_FALSE(found.empty());
                found[4] = 34;
            }
            ASSERT_TRUE(FileSystem::Save(path, bytes));
            Seen crazy;
            WatchReplay(files[0], crazy);
            EXPECT_EQ(crazy.banners, played.banners);
        }
        FileSystem::Remove(path);
    }
}

TEST_F(CGamePlayVQTest, AReplayWithoutAnEndEndsAfterItsSongAndOneThatCannotBeReadSaysSo) {
    EnterRoom();
    // Without the results the game records no end; the results close by themselves and keep the replay.
    Client().Mute(ResultRowsReq::kId);
    StartGame(0);
    PlayUntil([this] { return Client().IsShown("ok"); });
    Client().Click("saverecord");
    Client().Wait(CStatisticDlg_VQ::kAutoCloseMs);
    Client().WaitState(StateId::Room);
    const std::vector<std::string> files = FileSystem::List(CPlayRecorder::kFolder, ".rec");
    ASSERT_EQ(files.size(), 1u);
    const ReplayLoad load = LoadReplayFile(files[0], ReplayReader::KeySequence);
    ASSERT_TRUE(load.game);
    EXPECT_TRUE(std::ranges::none_of(load.game->events, [](const PlayEvent& e) { return e.kind == 7; }));
    CClientConfig::Get().Session().replayFile = files[0];
    Client().RequestState(StateId::ReplayVQ);
    Client().WaitState(StateId::ReplayVQ);
    Client().Expect(
        "the room again", [] { return CStateMgr::Get().GetCurrentId() == StateId::Room; }, 120000);

    const Bytes bytes = *FileSystem::Read(std::string(CPlayRecorder::kFolder) + "\\" + files[0]);
    ASSERT_TRUE(FileSystem::Save("record\\broken.rec", ByteView(bytes).first(bytes.size() / 2)));
    for (const std::string_view name : {"missing.rec", "broken.rec", "..\\QelConfig.ini"}) {
        SCOPED_TRACE(name);
        CClientConfig::Get().Session().replayFile = name;
        Client().RequestState(StateId::ReplayVQ);
        Client().WaitState(StateId::ReplayVQ);
        Client().ExpectBox("录像文件");
        Play("click Dialog-Close");
        Client().WaitState(StateId::Room);
    }
    // A recording without its start events never starts, but its stage and cameras run from the set-up.
    Bytes unstarted = bytes;
    for (const PlayEvent& event : load.game->events) {
        if (event.kind != PlayEventKind::kStartBanner && event.kind != PlayEventKind::kCountdown) continue;
        CByteWriter out;
        event.Write(out);
        const auto found = std::ranges::search(unstarted, out.Data());
        ASSERT_FALSE(found.empty());
        found[4] = 0;
    }
    ASSERT_TRUE(FileSystem::Save("record\\unstarted.rec", unstarted));
    CClientConfig::Get().Session().replayFile = "unstarted.rec";
    Client().RequestState(StateId::ReplayVQ);
    Client().WaitState(StateId::ReplayVQ);
    Client().Wait(3000);
    const auto& unstartedReplay = dynamic_cast<CStateReplay_VQ&>(*CStateMgr::Get().GetCurrentState());
    EXPECT_EQ(unstartedReplay.Phase(), PlayPhase::Waiting);
    EXPECT_GT(CCameraMgr::Get().GetListSize(CameraList::Stage), 0u);
    EXPECT_NE(CCameraMgr::Get().GetCurrentCamera(), nullptr);
    EXPECT_FALSE(CCameraMgr::Get().IsStageCameraHeld());
    Client().Click("ReplayExit");
    Client().WaitState(StateId::Room);
    // The way out of a replay is open from the start.
    CClientConfig::Get().Session().replayFile = files[0];
    Client().RequestState(StateId::ReplayVQ);
    Client().WaitState(StateId::ReplayVQ);
    Client().Wait(500);
    Client().Click("ReplayExit");
    Client().WaitState(StateId::Room);
}

TEST_F(CGamePlayVQTest, InTheFamilyModeTheOwnPlayerTypesInTheOwnTeamsTurns) {
    EnterRoom();
    CRoomData& room = CRoomData::Get();
    const std::array<uint8_t, kSeatCount> teams = SplitIntoFamilies();
    // The family starts at level 6, whose steps only a song of more than 15 bars gets.
    StartGame(9, false, 3);
    EXPECT_EQ(room.m_aFamilyTurnSlots, FamilyTurnSlotsOf(teams));
    const uint8_t own = room.m_byOwnSlot;
    EXPECT_TRUE(std::ranges::count(room.m_aFamilyTurnSlots[0], own) +
                std::ranges::count(room.m_aFamilyTurnSlots[1], own));
    PlayWell([this] { return ResultsReady(); }, "vq-family");
    const auto report = Client().ExpectSent<VQBarReport>();
    EXPECT_EQ(report.slot, own);
    EXPECT_LT(report.grade, 4);
    Client().Click("ok");
    Client().WaitState(StateId::Room);
    // The turns went with the game.
    EXPECT_EQ(room.m_aFamilyTurnSlots, FamilyTurnSlotsOf({}));
}

TEST_F(CGamePlayVQTest, AFreePlayerDancesInTheFamilyModeForASideAndIsRanked) {
    EnterRoom();
    CRoomData& room = CRoomData::Get();
    const uint8_t own = room.m_byOwnSlot;
    room.GetPlayer(own)->m_byTeam = Team::Free;
    StartGame(9, false, 3);
    EXPECT_TRUE(FamilySideOf(room.m_aFamilyTurnSlots, own));
    // While the song plays, the ranking board lists the player among the families' dancers.
    const std::string name = room.GetPlayer(own)->m_szName;
    bool ranked = false;
    PlayWell([&] {
        for (int row = 0; row < static_cast<int>(kSeatCount) && !Client().IsShown("ok"); ++row)
            ranked = ranked || Client().TextOf(Format("nick%d", row)) == name;
        return ResultsReady();
    });
    EXPECT_TRUE(ranked);
    const auto report = Client().ExpectSent<VQBarReport>();
    EXPECT_EQ(report.slot, own);
    EXPECT_LT(report.grade, 4);
    Client().Click("ok");
    Client().WaitState(StateId::Room);
}

TEST_F(CGamePlayVQTest, InTeamPlayTheOwnPlaceIsTheOwnTeamsAmongTheTeams) {
    SitWithTheHomeFamily();
    CRoomData& room = CRoomData::Get();
    room.m_teamLayout = TeamLayout::TwoAgainstTwo;
    StartGame(0);
    PlayUntil([this] { return Screen().Controller()->GetBar() >= 6; });
    CPlayCast& cast = *Screen().Cast();
    ASSERT_EQ(cast.Count(), 4u);
    // Two teams, and the own team is first while its best dancer leads the other team's best.
    const auto best = [&](Team team) {
        int32_t score = -1;
        for (size_t i = 0; i < cast.Count(); ++i) {
            if (cast.TeamOf(i) == team) score = std::max(score, cast.Dancer(i).m_nScore);
        }
        return score;
    };
    Client().ExpectExactText("PlayerCount", "2");
    Client().ExpectText("MyCurRank", best(Team::A) >= best(Team::B) ? "1" : "2");
    room.m_teamLayout = TeamLayout::Free;
}

// The start banner with the song's name stays up after the countdown's badge has come: the two lie apart.
TEST_F(CGamePlayVQTest, TheStartBannerAndTheCountdownLieApart) {
    EnterRoom();
    StartGame(0);
    int together = 0, covered = 0;
    for (int sample = 0; Screen().Controller()->m_dwMusicStart == 0; ++sample) {
        ASSERT_LT(sample, 1000) << "the song does not start";
        const CSpriteWindow* banner = CQelUIMgr::Get().FindControl("WinStartMusic");
        const CSpriteWindow* countdown = CQelUIMgr::Get().FindControl("WinCountdown");
        ASSERT_TRUE(banner && countdown);
        if (IsOnScreen(*banner) && IsOnScreen(*countdown)) {
            ++together;
            covered += !ScreenRect(*banner).Intersect(ScreenRect(*countdown)).IsEmpty();
        }
        Client().Wait(20);
    }
    EXPECT_GT(together, 0);
    EXPECT_EQ(covered, 0) << "of " << together << " samples with both shown";
}

// Before the song every dancer's pet stands beside its owner on the families' sides, where no panel of the family
// layout lies over it; and the view that shows the own pet during the song lies under no banner, wherever a banner's
// growing in and going out takes it.
TEST_F(CGamePlayVQTest, InTheFamilyModeNoPanelCoversAPetNorABannerThePetsView) {
    SitWithTheHomeFamily();
    CRoomData& room = CRoomData::Get();
    for (size_t seat = 0; seat < kSeatCount; ++seat) {
        if (CPlayerInfo* player = room.GetPlayer(seat))
            player->CarryPet({.m_nCode = static_cast<int32_t>(seat + 1), .m_nKind = 1000001, .m_byLevel = 0});
    }
    StartGame(9, false, 3);
    Client().Wait(2500);
    Shot("vq-family-pets");
    CPlayCast& cast = *Screen().Cast();
    std::vector<std::pair<std::string, Rect>> panels;
    for (const char* name : {"winchat", "MusicAttr", "WinMyHp", "WinFamilyRank", "Playersandlookers", "lookerTitle",
                             "WinFamilyScore", "PetShow"}) {
        const CSpriteWindow* panel = CQelUIMgr::Get().FindControl(name);
        if (panel && IsOnScreen(*panel)) panels.emplace_back(name, ScreenRect(*panel));
    }
    ASSERT_TRUE(std::ranges::count(panels, std::string("winchat"), &std::pair<std::string, Rect>::first));
    std::vector<std::string> covered;
    int pets = 0;
    for (size_t i = 0; i < cast.Count(); ++i) {
        const CAvatar* pet = cast.Dancer(i).m_pCompanion.get();
        if (!pet || !pet->GetParent()) continue;
        ++pets;
        for (int y = 0; y < kScreenHeight; y += 4) {
            for (int x = 0; x < kScreenWidth; x += 4) {
                if (!pet->HitTest(x, y)) continue;
                for (const auto& [name, rect] : panels) {
                    if (rect.Contains({x, y}))
                        covered.push_back(Format("slot %d at (%d, %d) under %s", cast.SlotOf(i), x, y, name));
                }
            }
        }
    }
    EXPECT_GE(pets, 4);
    EXPECT_TRUE(covered.empty()) << covered.size() << " points, the first " << covered.front();

    // Each banner at its largest: as it grows in from twice its size, and as it goes out 30 up at 1.3 times.
    const CSpriteWindow* view = CQelUIMgr::Get().FindControl("PetShow");
    ASSERT_TRUE(view);
    const Rect pet = ScreenRect(*view);
    for (const char* banner : {"WinEftFreeStyle", "WinEftFinish"}) {
        const CSpriteWindow* window = CQelUIMgr::Get().FindControl(banner);
        ASSERT_TRUE(window) << banner;
        const Rect rest = ScreenRect(*window);
        const auto scaled = [&](float scale, int up) {
            const float cx = (rest.left + rest.right) / 2.0f, cy = (rest.top + rest.bottom) / 2.0f - up;
            const float hw = rest.Width() * scale / 2, hh = rest.Height() * scale / 2;
            return Rect{static_cast<int>(cx - hw), static_cast<int>(cy - hh), static_cast<int>(cx + hw),
                        static_cast<int>(cy + hh)};
        };
        for (const Rect& extent : {scaled(2.0f, 0), scaled(1.3f, 30)})
            EXPECT_TRUE(extent.Intersect(pet).IsEmpty()) << banner;
    }
    // Once the song has begun the pets have left the stage for the view.
    PlayUntil([this] { return Screen().Controller()->GetBar() >= 3; });
    EXPECT_TRUE(Client().IsShown("PetShow"));
    Shot("vq-family-pet-view");
}

TEST_F(CGamePlayVQTest, TwoFamiliesDuelTurnByTurnAndTheBetterOneTakesTheOthersEmblem) {
    const uint8_t own = SitWithTheHomeFamily();
    CRoomData& room = CRoomData::Get();
    StartGame(9, false, 3);
    EXPECT_EQ(room.m_aFamilyTurnSlots, (FamilySides{{{2, own, 255}, {0, 1, 255}}}));
    CPlayCast& cast = *Screen().Cast();
    const auto at = [&](uint8_t slot, const FamilySpot& spot) {
        const CStageDancer* dancer = cast.DancerOfSlot(slot);
        return dancer && Length(dancer->m_vBasePos - spot.position) < 0.5f;
    };
    // Before the first turn the families stand on their sides.
    for (size_t member = 0; member < 2; ++member) {
        EXPECT_TRUE(at(room.m_aFamilyTurnSlots[0][member], FamilyStandOf(0, member))) << member;
        EXPECT_TRUE(at(room.m_aFamilyTurnSlots[1][member], FamilyStandOf(1, member))) << member;
    }
    Client().Wait(2500);
    Shot("vq-family-formation");
    // Each turn's pair meets in front, and steps back for the next.
    std::set<uint8_t> metInFront;
    PlayWell(
        [&] {
            for (size_t side = 0; side < 2; ++side) {
                for (const uint8_t slot : room.m_aFamilyTurnSlots[side]) {
                    if (at(slot, FamilyDuelSpotOf(side))) metInFront.insert(slot);
                }
            }
            return ResultsReady();
        },
        "vq-family-duel");
    EXPECT_EQ(metInFront, (std::set<uint8_t>{0, 1, 2, own}));
    // The totals are the families' sums, and the home family, which played better, took the emblem.
    int32_t totals[2] = {};
    for (size_t side = 0; side < 2; ++side) {
        for (const uint8_t slot : room.m_aFamilyTurnSlots[side]) {
            if (const CStageDancer* dancer = cast.DancerOfSlot(slot)) totals[side] += dancer->m_nScore;
        }
    }
    EXPECT_GT(totals[0], totals[1]);
    EXPECT_GT(totals[0], 9999);
    Client().ExpectText("PKscore1_team1", Format("%d", totals[0]));
    Client().ExpectText("PKscore2_team2", Format("%d", totals[1]));
    Client().ExpectExactText("FamilyCurRank", "1");
    Client().Expect("the emblem", [this] { return Client().IsShown("GetEmblem"); });
    Client().ExpectText("emblemlabel", "成功夺取对方家族徽章");
    Client().ExpectExactText("emblemnum", "X1");
    Client().Expect("the verdict", [this] { return Client().IsShown("YouWin"); });
    Shot("vq-family-verdict");
    Client().Click("emblemok");
    Client().Expect("the emblem put away", [this] { return !Client().IsShown("GetEmblem"); });
    Client().Click("ok");
    Client().WaitState(StateId::Room);
}

TEST_F(CGamePlayVQTest, InThePetModeThePetsComeOnStageAndDanceTheirOwnBars) {
    EnterRoom();
    CRoomData& room = CRoomData::Get();
    const uint8_t own = room.m_byOwnSlot;
    // The own player and one other carry pets; the third has none.
    const uint8_t other = own == 0 ? 1 : 0;
    room.GetPlayer(own)->CarryPet({.m_nCode = 1, .m_nKind = 1000001, .m_byLevel = 0});
    room.GetPlayer(other)->CarryPet({.m_nCode = 2, .m_nKind = 1000003, .m_byLevel = 0});
    StartGame(7, false, 3);
    CPlayCast& cast = *Screen().Cast();
    for (size_t i = 0; i < cast.Count(); ++i) {
        const uint8_t slot = cast.SlotOf(i);
        EXPECT_EQ(cast.Dancer(i).m_pCompanion != nullptr, slot == own || slot == other) << int{slot};
    }
    bool petTurn = false;
    // Where the own pet stands beside its owner: at the side until its first turn, then in front for its own bars
    // and back behind for its owner's, always on the floor.
    const Vec3 kSide{-30, 0, -10}, kFront{0, 0, -30}, kBehind{-15, 0, 20};
    std::vector<Vec3> places;
    PlayWell(
        [&] {
            // From level 6 the player and the pet take turns.
            petTurn = petTurn || Client().WasSent(VQPetBarReport::kId);
            if (CStateMgr::Get().GetCurrentId() == StateId::GamePlayVQ && Screen().Controller()->m_dwMusicStart) {
                const CStageDancer& owner = *Screen().Cast()->DancerOfSlot(own);
                const Vec3 place = owner.m_pCompanion->GetPosition() - owner.m_vBasePos - owner.m_vOffset;
                EXPECT_EQ(place.y, 0.0f);
                for (const Vec3& spot : {kSide, kFront, kBehind}) {
                    if (Length(place - spot) < 0.01f && (places.empty() || Length(places.back() - spot) > 0.01f))
                        places.push_back(spot);
                }
            }
            return ResultsReady();
        },
        "vq-pet-game");
    EXPECT_TRUE(petTurn);
    ASSERT_GE(places.size(), 3u);
    EXPECT_EQ(places[0], kSide);
    EXPECT_EQ(places[1], kFront);
    EXPECT_EQ(places[2], kBehind);
    for (size_t i = 3; i < places.size(); ++i) EXPECT_NE(places[i], kSide) << i;
    // The pet's perfect bars count for it and its owner.
    EXPECT_NE(Client().TextOf("mypetscore"), "0");
    Client().Wait(3000);
    Shot("vq-pet-results");
    bool ownRow = false;
    for (int row = 1; row <= CStatisticDlg_VQ::kRowCount; ++row) {
        if (Client().TextOf(Format("nick%d", row)) != room.GetPlayer(own)->m_szName) continue;
        ownRow = true;
        EXPECT_NE(Client().TextOf(Format("petscore%d", row)), "0");
    }
    EXPECT_TRUE(ownRow);
    Client().Click("ok");
    Client().WaitState(StateId::Room);
}

TEST_F(CGamePlayVQTest, OutsideThePetModesPetsAndBabiesLeaveInSmokeAtTheStartAndComeBackForTheAward) {
    EnterRoom();
    CRoomData& room = CRoomData::Get();
    const uint8_t own = room.m_byOwnSlot;
    const uint8_t other = own == 0 ? 1 : 0;
    room.GetPlayer(own)->CarryPet({.m_nCode = 1, .m_nKind = 1000001, .m_byLevel = 0});
    CPlayerInfo& parent = *room.GetPlayer(other);
    parent.m_pBaby.emplace();
    parent.m_pBaby->m_nKind = 1100001;
    parent.m_nBabyCode = 7;
    StartGame(0, false, 3);
    CPlayCast& cast = *Screen().Cast();
    // Who has a companion, and whether it stands on the stage.
    const auto companions = [&] {
        std::map<uint8_t, bool> onStage;
        for (size_t i = 0; i < cast.Count(); ++i) {
            if (const auto& companion = cast.Dancer(i).m_pCompanion)
                onStage[cast.SlotOf(i)] = companion->GetParent() != nullptr;
        }
        return onStage;
    };
    EXPECT_EQ(companions(), (std::map<uint8_t, bool>{{own, true}, {other, true}}));
    EXPECT_NE(cast.DancerOfSlot(other)->m_nBabyKind, 0);
    std::map<uint8_t, bool> whilePlaying, atTheAward;
    bool shot = false;
    PlayWell([&] {
        if (Screen().Controller()->GetBar() == 2) whilePlaying = companions();
        if (ResultsReady()) atTheAward = companions();
        if (!shot && Client().IsShown("ok")) {
            shot = true;
            Shot("vq-companions-award");
        }
        return ResultsReady();
    });
    EXPECT_EQ(whilePlaying, (std::map<uint8_t, bool>{{own, false}, {other, false}}));
    EXPECT_EQ(atTheAward, (std::map<uint8_t, bool>{{own, true}, {other, true}}));
    Client().Click("ok");
    Client().WaitState(StateId::Room);
}

TEST_F(CGamePlayVQTest, InAPairFinaleTheLowestScorerWalksUpBesideTheWinner) {
    EnterRoom();
    StartGame(0, false, 3);
    // Where the lowest scorer should stand beside the winner, once the scores are final.
    const auto besideTheWinner = [this]() -> std::optional<std::pair<size_t, Vec3>> {
        CPlayCast& cast = *Screen().Cast();
        std::vector<int32_t> scores;
        for (size_t i = 0; i < cast.Count(); ++i) scores.push_back(cast.Dancer(i).m_nScore);
        size_t winner = 0;
        for (size_t i = 1; i < scores.size(); ++i) winner = scores[i] > scores[winner] ? i : winner;
        const std::optional<size_t> partner = PairPartnerOf(scores, winner);
        if (!partner) return std::nullopt;
        const Vec2 offset = PairOffsetOf(cast.Dancer(*partner).m_bMale, cast.Dancer(winner).m_bMale);
        const Vec3 spot = cast.FreeSpotsOf(cast.Count()).front();
        return std::pair{*partner, Vec3{spot.x + offset.x, 0, spot.z - offset.y}};
    };
    bool told = false, walked = false;
    PlayWell([&] {
        if (!told && Screen().Controller()->GetBar() >= 4) {
            told = true;
            Client().Push(PairFinaleNotice{});
        }
        const auto beside = besideTheWinner();
        if (!walked && beside && Length(Screen().Cast()->Dancer(beside->first).m_vBasePos - beside->second) < 1.0f) {
            walked = true;
            Client().Wait(500);
            Shot("vq-pair-finale");
        }
        return ResultsReady();
    });
    EXPECT_TRUE(walked);
    // The finale is over with the game.
    EXPECT_FALSE(CRoomData::Get().m_bPairFinale);
    Client().Click("ok");
    Client().WaitState(StateId::Room);
}

TEST_F(CGamePlayVQTest, ASpectatorWatchesWithoutPlayingAndSeesTheResults) {
    EnterRoom();
    for (const uint8_t kind : {1, 9}) {
        SCOPED_TRACE(static_cast<int>(kind));
        if (kind == 9) SplitIntoFamilies();
        StartGame(kind, true, kind == 9 ? 3 : kSong);
        // The stand-in seats spectators nowhere, so the start comes from here.
        Client().Push(GameStartNotice{NormalTimer().Now() + 100});
        PlayUntil([this] { return Client().IsShown("ok"); }, kind == 9 ? "vq-spectating-family" : "vq-spectating");
        EXPECT_TRUE(Client().IsShown("AudiLabel"));
        EXPECT_FALSE(Client().WasSent(VQBarReport::kId));
        Client().ExpectSent(ResultRowsReq::kId);
        // A spectator keeps no replay, whatever is pressed.
        Client().Expect("the rows", [this] { return !Client().Control("ok").IsDisabled(); });
        Client().Click("saverecord");
        Client().Click("ok");
        Client().WaitState(StateId::Room);
        EXPECT_EQ(ReplayCount(), 0);
    }
}

TEST_F(CGamePlayVQTest, ASpectatorLeavesForTheHallWithCtrlQ) {
    EnterRoom();
    StartGame(0, true);
    Client().Key(kKeyQ, kKeyLeftCtrl);
    Client().ExpectBox("退回大厅");
    Client().ExpectSent(LeaveRoomReq::kId);
    Client().WaitState(StateId::CommunityHall);
}

// The next game is agreed to afresh: whoever was ready for this one is no longer once it begins. The bar's sounds are
// held in memory for the game, and no longer after it.
TEST_F(CGamePlayVQTest, AGameMakesEveryoneUnreadyAndHoldsItsSoundsUntilItIsLeft) {
    EnterRoom();
    CRoomData& room = CRoomData::Get();
    int ready = 0;
    for (size_t seat = 0; seat < kSeatCount; ++seat) {
        if (CPlayerInfo* player = room.GetPlayer(seat)) {
            player->m_byReady = true;
            ++ready;
        }
    }
    ASSERT_GE(ready, 2);
    StartGame(0);
    for (size_t seat = 0; seat < kSeatCount; ++seat) {
        if (const CPlayerInfo* player = room.GetPlayer(seat)) {
            EXPECT_FALSE(player->m_byReady) << seat;
        }
    }
    const CSoundEffectMgr& sounds = CSoundEffectMgr::Get();
    for (const int effect : {216, 224, 227}) EXPECT_TRUE(sounds.IsEffectPreloaded(effect)) << effect;
    Client().Push(PlayerLeftNotice{.place = room.m_byOwnSlot});
    Client().WaitState(StateId::CommunityHall);
    EXPECT_FALSE(sounds.IsEffectPreloaded(224));
}

TEST_F(CGamePlayVQTest, ThePlayerWhoIsPutOutOfTheRoomGoesToTheHall) {
    EnterRoom();
    StartGame(1);
    Client().Push(PlayerLeftNotice{.place = CRoomData::Get().m_byOwnSlot});
    Client().WaitState(StateId::CommunityHall);
    Client().ExpectSent(RoomRefreshReq::kId);
}

TEST_F(CGamePlayVQTest, ALoveHousesRoomThatAllItsPlayersHaveLeftGoesToTheHallUnready) {
    EnterRoom();
    CRoomData& room = CRoomData::Get();
    room.m_house.present = true;
    for (size_t seat = 0; seat < kSeatCount; ++seat) room.m_aSlotState[seat] = SlotState::Open;
    Client().RequestState(StateId::GamePlayVQ);
    Client().WaitState(StateId::CommunityHall);
    EXPECT_FALSE(Client().WasSent(GameReadyReq::kId));
    Client().ExpectSent(RoomRefreshReq::kId);
    room.m_house.present = false;
}

TEST_F(CGamePlayVQTest, TheGiftsGivenAreShownOnTheStageBeforeTheRoom) {
    EnterRoom();
    StartGame(0);
    PlayUntil([this] { return ResultsReady(); });
    const CRoomData& room = CRoomData::Get();
    const std::string own = room.GetPlayer(room.m_byOwnSlot)->m_szName;
    const std::string other = room.GetPlayer(room.m_byOwnSlot == 0 ? 1 : 0)->m_szName;
    // An empty list only lets the player leave; a list with gifts starts the ceremony and closes the results.
    Client().Push(GiftListNotice::Of({}));
    EXPECT_TRUE(Client().IsShown("ok"));
    Client().Push(GiftListNotice::Of({{.code = 100965, .giver = other, .receiver = own},
                                      {.code = 100966, .giver = "Nobody", .receiver = own},
                                      {.code = 100966, .giver = own, .receiver = other}}));
    Client().Expect("the results closed", [this] { return !Client().IsShown("ok"); });
    EXPECT_TRUE(Client().IsShown("WinGift"));
    Client().Wait(CGiftCeremony::kOpeningMs + CGiftCeremony::kGivingMs + CGiftCeremony::kGiftMs + 200);
    Client().ExpectText("GiftFrom0", other);
    EXPECT_EQ(Client().TextOf("GiftFrom1"), "");
    EXPECT_FALSE(Client().IsShown("NoGift"));
    Shot("vq-gift-ceremony");
    // A player who leaves now is gone from the rest of the ceremony, the reactions included.
    const uint8_t otherSlot = room.m_byOwnSlot == 0 ? 1 : 0;
    Client().Push(PlayerLeftNotice{.place = otherSlot});
    EXPECT_EQ(Screen().Cast()->DancerOfSlot(otherSlot), nullptr);
    Client().Expect(
        "the room", [] { return CStateMgr::Get().GetCurrentId() == StateId::Room; },
        2 * CGiftCeremony::kReactionMs + 3000);
    Client().ExpectSent(RoomRefreshReq::kId);
}

TEST_F(CGamePlayVQTest, AGameAtALevelWithATaskNamesTheTaskInTheResults) {
    EnterRoom();
    CRoomData& room = CRoomData::Get();
    room.GetPlayer(room.m_byOwnSlot)->m_wLevel = 3;
    Client().Mute(ResultRowsReq::kId);
    StartGame(0);
    PlayUntil([this] { return Client().IsShown("ok"); });
    EXPECT_EQ(Client().ExpectSent<ResultRowsReq>().taskFree, 0);
    Client().Push(VQResultsNotice::Of({{.slot = room.m_byOwnSlot, .placement = 1, .taskOpen = 1}}, false, 0));
    Client().Expect("the task", [this] { return Client().IsShown("MissionDlg"); });
    Client().ExpectText("Mission0", "完成一首3级的歌曲，");
    EXPECT_TRUE(Client().IsShown("YouWin"));
    EXPECT_FALSE(Client().IsShown("YouLose"));
}

TEST_F(CGamePlayVQTest, TheOwnRowTellsOfALevelGainedAnAwardAndTheTimeOnlineAndOkLeadsAPlayerPutOutToTheHall) {
    EnterRoom();
    CRoomData& room = CRoomData::Get();
    const uint8_t own = room.m_byOwnSlot;
    room.GetPlayer(own)->m_wLevel = 6;
    Client().Mute(ResultRowsReq::kId);
    StartGame(0);
    PlayUntil([this] { return Client().IsShown("ok"); });
    Client().ExpectSent(ActivityListReq::kId);
    Client().ExpectSent(ActivityCounterReq::kId);
    const auto box = [] {
        const CNoticeDlg* shown = CQelUIMgr::Get().GetMessageBox();
        return shown ? std::optional(shown->GetKind()) : std::nullopt;
    };
    // Each 4083 row of the own player is told as it comes; a box replaces the one before.
    const VQResultRow mine{.slot = own, .placement = 1, .timeExempt = 1};
    VQResultRow gained = mine, awarded = mine, online = mine;
    gained.levels = 1;
    gained.lottery = 520;
    awarded.award = 3;
    online.timeExempt = 0;
    online.onlineMinutes = 300;
    Client().Push(VQResultsNotice::Of({gained}, false, 2));
    EXPECT_EQ(room.GetPlayer(own)->m_wLevel, 7);
    Client().Expect("the level box", [&] { return box() == MessageKind::Upgrade; });
    // The row shows the player's figure, and the lottery rolls until it stops at the prize.
    EXPECT_TRUE(Client().IsShown("PlayerHead1"));
    EXPECT_TRUE(Client().IsShown("win_lingqu"));
    EXPECT_TRUE(Client().Control("close").IsDisabled());
    Client().Expect("the prize", [this] { return Client().TextOf("hqian") == "520"; });
    EXPECT_EQ(Client().TextOf("bai"), "520");
    EXPECT_FALSE(Client().Control("close").IsDisabled());
    // With the verdict, what the game has grown.
    EXPECT_TRUE(Client().IsShown("growvalue2"));
    EXPECT_FALSE(Client().IsShown("growvalue1"));
    Shot("vq-results-lottery");
    Client().Push(VQResultsNotice::Of({awarded}, false, 0));
    Client().Expect("the award box", [&] { return box() == MessageKind::TreasureAward; });
    Client().Push(VQResultsNotice::Of({online}, false, 0));
    Client().ExpectBox("您已进入不健康游戏时间");
    Client().Wait(2000);
    // The box counts its minute down.
    EXPECT_NE(CQelUIMgr::Get().GetMessageBox()->GetText().find(" (5"), std::string::npos);
    // Put out of the room meanwhile, the player goes to the hall when the results close, here by themselves, since
    // the notice keeps the OK button from a click.
    room.m_aSlotState[own] = SlotState::Removed;
    Client().Expect(
        "the hall", [] { return CStateMgr::Get().GetCurrentId() == StateId::CommunityHall; },
        CStatisticDlg_VQ::kAutoCloseMs + 3000);
}

TEST_F(CGamePlayVQTest, TheResultsCloseByThemselvesWhenNoRowComes) {
    EnterRoom();
    Client().Mute(ResultRowsReq::kId);
    StartGame(7);
    PlayUntil([this] { return Client().IsShown("ok"); });
    EXPECT_TRUE(Client().Control("ok").IsDisabled());
    Client().Wait(CStatisticDlg_VQ::kAutoCloseMs - 2000);
    EXPECT_EQ(CStateMgr::Get().GetCurrentId(), StateId::GamePlayVQ);
    Client().WaitState(StateId::Room);
}

// Each row shows its picture as it comes, and the reveal then goes through every row that the server announced, one
// of a seat that is not shown included; the player's figure stands at ease in its row, and the verdict comes in.
TEST_F(CGamePlayVQTest, TheResultsShowEachRowAsItComesThenRevealEveryAnnouncedRowAndTheVerdict) {
    EnterRoom();
    CRoomData& room = CRoomData::Get();
    const uint8_t own = room.m_byOwnSlot;
    uint8_t other = kSeatCount, empty = kSeatCount;
    for (uint8_t seat = kSeatCount; seat-- > 0;) {
        if (seat != own && room.GetPlayer(seat)) other = seat;
        if (!room.GetPlayer(seat) && room.m_aRoster[seat].team == RosterEntry::kNobody) empty = seat;
    }
    ASSERT_LT(other, kSeatCount);
    ASSERT_LT(empty, kSeatCount);
    Client().Mute(ResultRowsReq::kId);
    StartGame(0);
    PlayUntil([this] { return Client().IsShown("ok"); });
    Client().Push(VQResultsNotice::Of(
        {{.slot = own, .placement = 1}, {.slot = other, .placement = 2}, {.slot = empty, .placement = 3}}, false, 0));
    Client().Expect("the rows", [this] { return !Client().TextOf("nick2").empty(); });
    EXPECT_TRUE(Client().IsShown("Rank1"));
    EXPECT_TRUE(Client().IsShown("Rank2"));
    const auto running = [](const char* name) {
        const Ctl2D::CCtlEffect* effect = CQelUIMgr::Get().FindEffect(name);
        return effect && effect->IsRunning() && !effect->HasEnded();
    };
    Client().Expect("the third row's reveal", [&] { return running("tranwinRank3"); });
    EXPECT_FALSE(Client().IsShown("Rank3"));
    EXPECT_EQ(Client().TextOf("nick3"), "");
    const auto& head = dynamic_cast<const Ctl2D::CCtlAvtShow&>(Client().Control("PlayerHead1"));
    ASSERT_NE(head.GetModel(), nullptr);
    EXPECT_TRUE(head.GetModel()->GetMotionPlayer().IsLooping());
    Client().Expect("the verdict", [this] { return Client().IsShown("YouWin"); });
    EXPECT_TRUE(running("scalewin"));
}

TEST_F(CGamePlayVQTest, ACrazyGameFillsTheGaugeAtTheTopLevelsAndSpendsItOnTheBarThatEndsThem) {
    EnterRoom();
    StartGame(5, false, 3);
    // Early in the song the gauge is filled and spent by hand, as the bars of levels 10 and 11 would: the sample's
    // songs end before a player gets there.
    enum class Stage { Filling, Full, Spent, Empty } stage = Stage::Filling;
    bool finished = false, stars = false;
    std::optional<uint32_t> perfectSince;
    constexpr uint32_t kBannerMs = 1500;
    PlayWell(
        [&] {
            CVQCrazyGauge* gauge = Screen().CrazyGauge();
            CVQPlay* play = Screen().Controller();
            if (!gauge || !play || play->m_dwMusicStart == 0) return ResultsReady();
            switch (stage) {
            case Stage::Filling: {
                if (play->GetBar() < 2) break;
                const struct {
                    int grade;
                    int32_t points;
                    const char* letter;
                    const char* level;
                } kBars[] = {{0, 4500, "gauge_font_y2", "gauge_font_level_0"},
                             {1, 7500, "gauge_font_z2", "gauge_font_level_1"},
                             {4, 7500, "gauge_font_z2", "gauge_font_level_1"},
                             {0, 12000, "gauge_font_a2", "gauge_font_level_2"},
                             {0, 16500, "gauge_font_r2", "gauge_font_level_2"},
                             {2, 18000, "gauge_font_r2", "gauge_font_level_2"}};
                for (const auto& bar : kBars) {
                    gauge->AddBar(bar.grade);
                    EXPECT_EQ(gauge->GetPoints(), bar.points);
                    EXPECT_TRUE(Client().IsShown(bar.letter)) << bar.points;
                    EXPECT_TRUE(Client().IsShown(bar.level)) << bar.points;
                }
                EXPECT_FALSE(Client().IsShown("gauge_font_c2"));
                gauge->AddBar(1);
                // Full: the letters spell CRAZY and the level gives way to the Crazy time's words once the bar is
                // there.
                EXPECT_TRUE(Client().IsShown("gauge_font_c2"));
                EXPECT_FALSE(Client().IsShown("gauge_font_level_2"));
                EXPECT_EQ(gauge->GetLevel(), 3);
                stage = Stage::Full;
                break;
            }
            case Stage::Full:
                if (!Client().IsShown("gauge_font_crazy")) break;
                Shot("vq-crazy-full");
                // The bar that ends level 11, danced well, spends it.
                play->m_evCrazyJudged.Invoke(1, 0);
                EXPECT_EQ(Client().ExpectSent<CrazyGaugeUseReq>().points, 21000u);
                EXPECT_TRUE(gauge->IsDraining());
                EXPECT_TRUE(Client().IsShown("WinCrazyIn"));
                stage = Stage::Spent;
                break;
            case Stage::Spent:
                if (Client().IsShown("crazy1")) Shot("vq-crazy-move");
                if (gauge->GetPoints() != 0) break;
                EXPECT_FALSE(Client().IsShown("WinCrazyMoveMain"));
                EXPECT_FALSE(Client().IsShown("gauge_font_y2"));
                EXPECT_TRUE(Client().IsShown("gauge_font_level_0"));
                stage = Stage::Empty;
                break;
            case Stage::Empty:
                // The bars of levels 6 to 9 leave the gauge alone; the song ends before a bar at level 10.
                EXPECT_EQ(gauge->GetPoints(), 0);
                // Each banner throws its stars and goes by itself before the next bar.
                stars = stars || Client().IsShown("PerfectStar2");
                if (!Client().IsShown("WinEftPerfect")) perfectSince.reset();
                else if (!perfectSince) perfectSince = LocalTime().Now();
                EXPECT_FALSE(perfectSince && LocalTime().Now() - *perfectSince > kBannerMs);
                if (!finished && Client().IsShown("WinEftFinish")) {
                    finished = true;
                    Client().Wait(300);
                    Shot("vq-finish");
                }
                break;
            }
            return ResultsReady();
        },
        "vq-crazy");
    EXPECT_EQ(stage, Stage::Empty);
    // Level 9's finishing move has its banner.
    EXPECT_TRUE(finished);
    EXPECT_TRUE(stars);
}

TEST_F(CGamePlayVQTest, BonusesScoreWithAFaceAndThePrizesOfTheSongAreKept) {
    EnterRoom();
    StartGame(5);
    const uint8_t own = CRoomData::Get().m_byOwnSlot;
    Client().Expect(
        "the song", [this] { return Screen().Controller()->m_dwMusicStart != 0; }, 15000);
    Client().Wait(2000);
    const int32_t before = Screen().OwnDancer()->m_nScore;
    // A bonus for a seat without a dancer is only recorded.
    Client().Push(VQBonusNotice{.entries = {{.slot = own, .bonus = 700, .ring = 2, .expression = 3},
                                            {.slot = 5, .bonus = 900, .ring = 1, .expression = 4}}});
    Client().Wait(100);
    EXPECT_EQ(Screen().OwnDancer()->m_nScore, before + 700);
    Shot("vq-bonus-face");
    // The face's four frames go round every 200 ms; it goes on its last frame once it has been up for 3 s.
    const Ctl2D::CCtlStatic* face = Screen().Cast()->ExpressionOf(own);
    const auto onLast = [face] { return face->GetBackground() && face->GetBackground()->ShowsLastFrame(); };
    EXPECT_FALSE(onLast());
    Client().Wait(600);
    EXPECT_TRUE(onLast());
    Client().Wait(2100);
    EXPECT_TRUE(face->IsVisible());
    Client().Expect(
        "the face gone", [face] { return !face->IsVisible(); }, 600);
    Screen().CrazyGauge()->AddBar(0);
    EXPECT_TRUE(Client().IsShown("WinCrazyMoveMain"));
    // An even kind starts the song's prizes again and an odd one follows it; the crazy games put their gauge away.
    for (const int32_t kind : {2, 3, 5}) {
        ActPrizeNotice prize;
        prize.kind = kind;
        prize.a = static_cast<uint8_t>(kind);
        Client().Push(prize);
    }
    Client().Wait(50);
    EXPECT_FALSE(Client().IsShown("WinCrazyMoveMain"));
    const std::vector<ActPrizeNote>& kept = CActAddPrizeMgr::Get().m_prizeNotes;
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].kind, 2);
    EXPECT_EQ(kept[1].kind, 5);
    EXPECT_EQ(kept[1].a, 5);
}

TEST_F(CGamePlayVQTest, TheOwnPetWaitsInItsHiddenViewAndTakesTheOwnBarsToHeart) {
    EnterRoom();
    CRoomData& room = CRoomData::Get();
    room.GetPlayer(room.m_byOwnSlot)->CarryPet({.m_nCode = 1, .m_nKind = 1000001, .m_byLevel = 0, .m_byStage = 0});
    StartGame(0);
    // The mode's own logo stands in the place of the screen's; the panels name the song and its tempo.
    EXPECT_FALSE(Client().IsShown("WinLogo"));
    EXPECT_TRUE(Client().IsShown("WinLogoNormal"));
    const CMusicInfo* song = FindMusicInfo(kSong, CServerConfig::Get().GetMusic().listed);
    ASSERT_NE(song, nullptr);
    const std::string bpm = Format("%d", static_cast<int>(song->bpm));
    EXPECT_EQ(Client().TextOf("musiclev"), bpm);
    EXPECT_EQ(Client().TextOf("s_musicbpm"), bpm);
    EXPECT_EQ(Client().TextOf("s_musicname"), song->title);
    EXPECT_EQ(Client().TextOf("musicname"), song->title);
    const auto* view = CQelUIMgr::Get().FindControl("PetShow");
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->IsVisible());
    const auto& show = dynamic_cast<const Ctl2D::CCtlAvtShow&>(*view);
    ASSERT_NE(show.GetModel(), nullptr);
    EXPECT_FLOAT_EQ(show.GetModel()->GetScale().x, 2.5f);
    // Keys typed at random miss, and a miss saddens the pet.
    PlayUntil([this] { return !Screen().PetShow()->LastReactions().empty(); });
    const std::vector<PetShowMotion> sad = {{.action = 4, .blend = false}};
    EXPECT_EQ(Screen().PetShow()->LastReactions(), sad);
}

TEST_F(CGamePlayVQTest, OutsideThePetModesTheOwnPetStandsBesideItsOwnerThenSpendsTheSongInAPanel) {
    // Before the song the pet stands on the floor beside its owner, the family on its stand too. From the start of
    // the song to the award it is off the stage and reacts to the own bars in the interface's view, which has a panel
    // of its own: drawn bare over the stage, the pet would seem to float in the air before whoever stands behind it.
    const uint8_t own = SitWithTheHomeFamily();
    CRoomData::Get().GetPlayer(own)->CarryPet({.m_nCode = 1, .m_nKind = 1000001, .m_byLevel = 0});
    for (const uint8_t kind : {9, 0, 1, 2, 5}) {
        SCOPED_TRACE(static_cast<int>(kind));
        StartGame(kind, false, 3);
        CStageDancer* owner = Screen().Cast()->DancerOfSlot(own);
        ASSERT_NE(owner, nullptr);
        ASSERT_NE(owner->m_pCompanion, nullptr);
        Client().Wait(100);
        EXPECT_NE(owner->m_pCompanion->GetParent(), nullptr);
        const Vec3 pet = owner->m_pCompanion->GetPosition();
        EXPECT_EQ(pet.y, 0.0f);
        EXPECT_LT(Length(pet - (owner->m_vBasePos + Vec3{-30, 0, -10})), 0.01f);
        Client().Expect(
            "the song", [this] { return Screen().Controller()->m_dwMusicStart != 0; }, 15000);
        EXPECT_EQ(owner->m_pCompanion->GetParent(), nullptr);
        const Ctl2D::CCtlBase* view = CQelUIMgr::Get().FindControl("PetShow");
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->IsVisible());
        EXPECT_NE(view->GetBackground(), nullptr);
        if (kind == 9) Shot("vq-family-pet");
        Client().RequestState(StateId::Room);
        Client().WaitState(StateId::Room);
    }
    // A baby that is carried but whose record has not come leaves the view empty, and then it stays hidden.
    CPlayerInfo& player = *CRoomData::Get().GetPlayer(own);
    player.CarryPet({.m_nCode = kNoPet});
    player.m_nBabyCode = 7;
    player.m_pBaby.reset();
    StartGame(0, false, 3);
    Client().Expect(
        "the song", [this] { return Screen().Controller()->m_dwMusicStart != 0; }, 15000);
    Client().Wait(100);
    EXPECT_FALSE(Client().IsShown("PetShow"));
}

TEST_F(CGamePlayVQTest, InTheFamilyModeTheOwnPetsViewCoversNoDancerAndNoPanel) {
    // The families stand at both edges of the stage and come forward pair by pair while the cameras sweep over them.
    // Sampled over every song that the mode offers, with the own player in either family, the own pet's view, while it
    // shows, covers no bone of a dancer's figure, no text over a head, no panel and none of the board's rows.
    constexpr Rect kRows{244, 371, 760, 523};
    const auto mode = std::ranges::find_if(RoomModeChoices(), [](const RoomModeChoice& choice) {
        return choice.family == ModeFamily::SkyDance && choice.keySeqKind == 9;
    });
    ASSERT_NE(mode, RoomModeChoices().end());
    const uint8_t own = SitWithTheHomeFamily();
    CRoomData::Get().GetPlayer(own)->CarryPet({.m_nCode = 1, .m_nKind = 1000001, .m_byLevel = 0});
    const std::vector<SongChoice> songs = SongsOfMode(*mode);
    ASSERT_FALSE(songs.empty());
    const auto overlap = [](const Rect& a, const Rect& b) {
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    };
    // Counts the samples in which the view covers each thing.
    const auto coveredNow = [&](const Rect& view, std::map<std::string, int>& covered) {
        const CCameraMgr& cameras = CCameraMgr::Get();
        CPlayCast& cast = *Screen().Cast();
        for (size_t i = 0; i < cast.Count(); ++i) {
            CStageDancer& dancer = cast.Dancer(i);
            const int seat = cast.SlotOf(i) + 1;
            const auto covers = [&](const Bone& bone) {
                const Vec3 point = bone.world.Position();
                if (TransformCoord(point, cameras.GetViewMatrix()).z <= 0) return false;
                const Vec3 at = ProjectToScreen(point, cameras.GetViewMatrix(), cameras.GetProjMatrix());
                return view.Contains(Point{TruncToInt(at.x), TruncToInt(at.y)});
            };
            if (dancer.m_pAvatar && std::ranges::any_of(dancer.m_pAvatar->GetSkeleton().GetBones(), covers))
                ++covered[Format("the figure of seat %d", seat)];
            CSpriteWindow* overhead = dancer.m_pNameWindow.Get();
            for (CSpriteWindow* tag = overhead ? overhead->GetFirstChild() : nullptr; tag;
                 tag = tag->GetNextSibling()) {
                auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(tag);
                if (label && !label->IsTextEmpty() && IsOnScreen(*label) && overlap(TextBox(*label), view))
                    ++covered[Format("the name of seat %d", seat)];
            }
        }
        for (const char* panel :
             {"MusicAttr", "Playersandlookers", "WinFamilyScore", "WinFamilyRank", "lookerTitle", "winchat"}) {
            const Ctl2D::CCtlBase* control = CQelUIMgr::Get().FindControl(panel);
            if (control && IsOnScreen(*control) && overlap(ScreenRect(*control), view)) ++covered[panel];
        }
        if (overlap(kRows, view)) ++covered["the board's rows"];
    };
    for (const Team team : {Team::A, Team::B}) {
        CRoomData::Get().GetPlayer(own)->m_byTeam = team;
        ServerRoom().places[own]->sheet.m_byTeam = team;
        for (const SongChoice& song : songs) {
            SCOPED_TRACE(Format("song %d, the own player in team %d", song.id, static_cast<int>(team)));
            StartGame(9, false, song.id);
            ASSERT_EQ(FamilySideOf(CRoomData::Get().m_aFamilyTurnSlots, own), team == Team::A ? 0u : 1u);
            std::map<std::string, int> covered;
            int shown = 0;
            for (int sample = 0; !ResultsReady(); ++sample) {
                ASSERT_LT(sample, 3000) << "the game does not end";
                Client().Wait(100);
                const Ctl2D::CCtlBase* view = CQelUIMgr::Get().FindControl("PetShow");
                ASSERT_NE(view, nullptr);
                if (!IsOnScreen(*view)) continue;
                ++shown;
                coveredNow(ScreenRect(*view), covered);
            }
            // The view shows from the start of the song to the award.
            EXPECT_GT(shown, 300);
            EXPECT_EQ(covered, (std::map<std::string, int>{})) << "of " << shown << " samples with the view shown";
            Client().Click("ok");
            Client().WaitState(StateId::Room);
        }
    }
}

TEST_F(CGamePlayVQTest, TheOthersGradesComeAndGoInTheBannersOverTheirHeads) {
    EnterRoom();
    StartGame(0);
    const uint8_t own = CRoomData::Get().m_byOwnSlot;
    std::string banner, star;
    PlayUntil([&] {
        for (uint8_t slot = 0; slot < kSeatCount; ++slot) {
            if (slot == own || !Screen().Cast()->DancerOfSlot(slot)) continue;
            for (const char* grade : {"Perfect", "Great", "Cool", "Bad", "Miss"}) {
                if (!Client().IsShown(Format("WinEft%s%d", grade, slot))) continue;
                banner = Format("WinEft%s%d", grade, slot);
                star = Format("WinEft%sStar%d", grade, slot);
                return true;
            }
        }
        return false;
    });
    // The own banners are not the seat's, though the stars of both have the same names.
    EXPECT_FALSE(Client().IsShown("WinEftPerfect"));
    Client().Expect(
        "the star", [&] { return Client().IsShown(star); }, 1000);
    Shot("vq-other-banner");
    Client().Expect(
        "the banner gone", [&] { return !Client().IsShown(banner); }, 1500);
    EXPECT_FALSE(Client().IsShown(star));
}

TEST_F(CGamePlayVQTest, AFestivalHangsItsGiftWindowsUnderTheDancersHeads) {
    EnterRoom();
    const CRoomData& room = CRoomData::Get();
    int32_t& festival = CClientConfig::Get().Session().eventKind;
    for (const int32_t kind : {1, 2, 3}) {
        SCOPED_TRACE(kind);
        festival = kind;
        StartGame(0);
        Client().Expect("the stage", [this] { return Screen().Festival() != nullptr; });
        for (uint8_t slot = 0; slot < kSeatCount; ++slot) {
            const bool seated = Screen().Cast()->DancerOfSlot(slot) != nullptr;
            const Ctl2D::CCtlStatic* seat = Screen().Festival()->Container(slot);
            // Only the red bags and the lovers' gifts have windows, and only over a dancer; they start hidden.
            EXPECT_EQ(seat != nullptr, seated && kind != 3) << static_cast<int>(slot);
            if (!seat) continue;
            EXPECT_FALSE(seat->IsVisible());
            const Ctl2D::CCtlBase* crow = CQelUIMgr::Get().FindControlIndexed("WinWuya", slot);
            ASSERT_NE(crow, nullptr);
            EXPECT_FALSE(crow->IsVisible());
        }
        EXPECT_NE(Screen().Festival()->Container(room.m_byOwnSlot) == nullptr, kind != 3);
        PlayUntil([this] { return ResultsReady(); }, kind == 1 ? "vq-festival" : "");
        Client().Click("ok");
        Client().WaitState(StateId::Room);
    }
}

TEST_F(CGamePlayVQTest, AFestivalsGiftCeremonyShowsTheGiftsInTheSeatsWindows) {
    EnterRoom();
    const CRoomData& room = CRoomData::Get();
    int32_t& festival = CClientConfig::Get().Session().eventKind;
    for (const int32_t kind : {1, 2}) {
        SCOPED_TRACE(kind);
        festival = kind;
        StartGame(0);
        PlayUntil([this] { return ResultsReady(); });
        const uint8_t own = room.m_byOwnSlot, other = own == 0 ? 1 : 0;
        const uint8_t third = static_cast<uint8_t>(3 - own - other);
        ASSERT_NE(room.GetPlayer(third), nullptr);
        const std::string ownName = room.GetPlayer(own)->m_szName, otherName = room.GetPlayer(other)->m_szName;
        // In the red bags' festival the third player gets a small gift, in the lovers' nothing.
        const bool thirdGetsOne = kind == 1;
        std::vector<GiftEntry> gifts{{.code = 100965, .giver = otherName, .receiver = ownName, .amount = 7},
                                     {.code = 100966, .giver = ownName, .receiver = otherName, .amount = 3},
                                     {.code = 100966, .giver = ownName, .receiver = otherName, .amount = 4}};
        if (thirdGetsOne)
            gifts.push_back(
                {.code = 100965, .giver = ownName, .receiver = room.GetPlayer(third)->m_szName, .amount = 5});
        Client().Push(GiftAmountListNotice::Of(gifts));
        const CVQFestival& windows = *Screen().Festival();
        const auto shownCount = [](const Ctl2D::CCtlNumLabel* count) {
            return count && count->IsVisible() ? count->GetValue() : -1;
        };
        // The closing show opens, and once its second effect has run the givers show the gift of their first entry
        // and how many they gave.
        const auto [opening, openingEnd] = windows.OpeningEffects();
        ASSERT_TRUE(opening && openingEnd);
        EXPECT_EQ(opening->GetName(), kind == 1 ? "TransHongbao1" : "TransLover1");
        EXPECT_TRUE(opening->IsRunning());
        Client().Wait(CGiftCeremony::kOpeningMs + 100);
        EXPECT_FALSE(openingEnd->HasEnded());
        EXPECT_FALSE(Client().IsShown(Format("WinDaHongbaoup%d", own)));
        Client().Expect(
            "the opening's end", [&] { return openingEnd->HasEnded(); }, 1000);
        Client().Wait(50);
        EXPECT_TRUE(windows.Container(own)->IsVisible());
        EXPECT_TRUE(Client().IsShown(Format("WinDaHongbaoup%d", own)));
        EXPECT_FALSE(Client().IsShown(Format("WinXiaoHongbaoup%d", own)));
        const auto* given =
            dynamic_cast<const Ctl2D::CCtlNumLabel*>(CQelUIMgr::Get().FindControlIndexed("dahongbaonum", own));
        EXPECT_EQ(shownCount(given), thirdGetsOne ? 3 : 2);
        EXPECT_TRUE(Client().IsShown(Format("WinXiaoHongbaoup%d", other)));
        // Then each giver's bag rises; the own first gift shows over its glow, with its giver and, but for the lovers,
        // its amount.
        const auto shown = [](const Ctl2D::CCtlLabel* label) { return label && label->IsVisible(); };
        EXPECT_FALSE(shown(windows.Rise(own)));
        Client().Wait(CGiftCeremony::kGivingMs + 100);
        EXPECT_TRUE(shown(windows.Rise(own)));
        EXPECT_TRUE(shown(windows.Rise(other)));
        EXPECT_FALSE(shown(windows.Rise(third)));
        Shot(kind == 1 ? "vq-festival-giving" : "vq-lovers-giving");
        Client().Wait(CGiftCeremony::kGiftMs + 100);
        EXPECT_TRUE(shown(windows.OwnBurst(own, 0)));
        EXPECT_FALSE(shown(windows.OwnBurst(own, 1)));
        ASSERT_NE(windows.OwnGiver(own, 0), nullptr);
        EXPECT_EQ(windows.OwnGiver(own, 0)->GetText(), otherName);
        EXPECT_TRUE(windows.OwnGiver(own, 0)->IsVisible());
        EXPECT_EQ(shownCount(windows.OwnAmount(own, 0, GiftKind::A)), kind == 1 ? 7 : -1);
        EXPECT_EQ(shownCount(windows.OwnAmount(own, 0, GiftKind::B)), -1);
        EXPECT_FALSE(windows.OwnGiver(own, 1)->IsVisible());
        // The seat's window stands at its dancer's head, so even the lowest of the own rows is in the frame.
        const Rect giver = windows.OwnGiver(own, 0)->LocalRectToScreen({0, 0, 100, 35});
        EXPECT_TRUE(giver.top > 0 && giver.bottom <= 600 && giver.left >= 0 && giver.right <= 800)
            << giver.left << " " << giver.top;
        // Then what the others received, counted by kind; a seat that got nothing gets the crow.
        Client().Wait(CGiftCeremony::kGiftMs);
        EXPECT_EQ(shownCount(windows.ReceivedCount(other, GiftKind::B)), 2);
        EXPECT_EQ(shownCount(windows.ReceivedCount(other, GiftKind::A)), -1);
        EXPECT_TRUE(shown(windows.ReceivedBurst(other, GiftKind::B)));
        EXPECT_FALSE(shown(windows.ReceivedBurst(other, GiftKind::A)));
        EXPECT_FALSE(Client().IsShown(Format("WinWuya%d", other)));
        // Small gifts alone light both glows.
        EXPECT_EQ(shownCount(windows.ReceivedCount(third, GiftKind::A)), thirdGetsOne ? 1 : -1);
        EXPECT_EQ(shownCount(windows.ReceivedCount(third, GiftKind::B)), -1);
        EXPECT_EQ(shown(windows.ReceivedBurst(third, GiftKind::A)), thirdGetsOne);
        EXPECT_EQ(shown(windows.ReceivedBurst(third, GiftKind::B)), thirdGetsOne);
        for (uint8_t slot = 0; slot < kSeatCount; ++slot) {
            if (slot == own || slot == other || (slot == third && thirdGetsOne) || !windows.Container(slot)) continue;
            EXPECT_TRUE(windows.Container(slot)->IsVisible()) << static_cast<int>(slot);
            EXPECT_TRUE(Client().IsShown(Format("WinWuya%d", slot))) << static_cast<int>(slot);
        }
        Shot(kind == 1 ? "vq-festival-ceremony" : "vq-lovers-ceremony");
        Client().Expect(
            "the room", [] { return CStateMgr::Get().GetCurrentId() == StateId::Room; },
            2 * CGiftCeremony::kReactionMs + 3000);
    }
}

TEST_F(CGamePlayVQTest, InAFestivalTheResultsGiveGiftsUntilTheCountdownEndsAndTheServersListStartsTheShow) {
    EnterRoom();
    // The own record and the stand-in's bag, with the red bag in use, as the hall asks for them.
    FetchOwnRecord();
    Send(BagListReq{});
    Client().Expect("the bag", [] { return OwnPlayer() && OwnPlayer()->m_nRedBagInEffect == 100965; });
    CPlayerInfo& own = *OwnPlayer();
    const CRoomData& room = CRoomData::Get();
    int32_t& festival = CClientConfig::Get().Session().eventKind;
    struct Case {
        int32_t festival;
        const char* shown;   ///< The buttons for the others, and what the player has to give.
        const char* hidden;  ///< Those that are not for this festival.
        const char* notice;
        MsgId gift, over, list;
        int32_t item;
    };
    const Case cases[] = {
        {1, "redbaoS%d", "redbaoB%d", "HadRedBagNotice", RedBagGiftReq::kId, RedBagGivingOverReq::kId,
         GiftAmountListNotice::kId, 100965},
        {2, "GiftRose%d", "GiftChocolate%d", "ValentineNoticeHadGift", FlowerGiftReq::kId, FlowerGivingOverReq::kId,
         GiftListNotice::kId, 202102},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.festival);
        festival = c.festival;
        // One gift left: after it, the other buttons go.
        own.AddItemCount(c.item, 1 - own.GetItemCount(c.item));
        StartGame(0);
        PlayUntil([this] { return ResultsReady(); });
        EXPECT_TRUE(Client().IsShown(c.notice));
        EXPECT_TRUE(Client().IsShown("timer"));
        EXPECT_EQ(Client().IsShown("EquippedRedBag"), c.festival == 1);
        if (c.festival == 1) Client().ExpectExactText("RedBagNum", "1");
        // A button for each other ranked player, but for the flowers only of the other sex.
        std::vector<int> offered;
        for (int number = 1; number <= CStatisticDlg_VQ::kRowCount; ++number) {
            const std::string name = Client().TextOf(Format("nick%d", number));
            const CPlayerInfo* player = nullptr;
            for (uint8_t slot = 0; slot < kSeatCount; ++slot) {
                if (room.GetPlayer(slot) && room.GetPlayer(slot)->m_szName == name) player = room.GetPlayer(slot);
            }
            const bool offers = player && player != room.GetPlayer(room.m_byOwnSlot) &&
                                (c.festival == 1 || player->IsMale() != own.IsMale());
            EXPECT_EQ(Client().IsShown(Format(c.shown, number)), offers) << name;
            EXPECT_FALSE(Client().IsShown(Format(c.hidden, number))) << name;
            if (offers) offered.push_back(number);
        }
        ASSERT_FALSE(offered.empty());
        Shot(c.festival == 1 ? "vq-festival-results" : "vq-lovers-results");
        const std::string receiver = Client().TextOf(Format("nick%d", offered[0]));
        Client().Click(Format(c.shown, offered[0]));
        const auto gift = Client().ExpectSent(c.gift).As<RedBagGiftReq>();
        EXPECT_EQ(std::tuple(gift.item, gift.receiver), std::tuple(c.item, receiver));
        EXPECT_EQ(own.GetItemCount(c.item), 0);
        for (const int number : offered) EXPECT_FALSE(Client().IsShown(Format(c.shown, number)));
        if (c.festival == 1) Client().ExpectExactText("RedBagNum", "0");
        // Eight seconds after the first row the giving is over; the server's list then closes the results.
        EXPECT_FALSE(Client().WasSent(c.over));
        Client().Expect(
            "the end of the giving", [&] { return Client().WasSent(c.over); },
            (CVQGiftGiving::kCountdownFrom + 2) * CVQGiftGiving::kCountdownStepMs);
        EXPECT_FALSE(Client().IsShown("timer"));
        Client().Expect("the closing show", [this] { return !Client().IsShown("ok"); });
        // The computer players' gifts come to the own dancer, one row each: both bags, and in the lovers' festival
        // the woman's chocolate.
        Client().Wait(CGiftCeremony::kOpeningMs + 1000 + CGiftCeremony::kGivingMs + 2 * CGiftCeremony::kGiftMs);
        EXPECT_TRUE(Screen().Festival()->OwnGiver(room.m_byOwnSlot, 0)->IsVisible());
        EXPECT_EQ(Screen().Festival()->OwnGiver(room.m_byOwnSlot, 1)->IsVisible(), c.festival == 1);
        Shot(c.festival == 1 ? "vq-festival-gifts-received" : "vq-lovers-gifts-received");
        Client().Expect(
            "the room", [] { return CStateMgr::Get().GetCurrentId() == StateId::Room; },
            CGiftCeremony::kOpeningMs + CGiftCeremony::kGivingMs + 3 * CGiftCeremony::kGiftMs +
                2 * CGiftCeremony::kReactionMs + 3000);
    }
}

TEST_F(CGamePlayVQTest, InTheRedBagsFestivalAPlayerWhoLeftAfterTheGameCanStillBeGivenABag) {
    EnterRoom();
    FetchOwnRecord();
    OwnPlayer()->m_nRedBagInEffect = ItemCode::kRedBag;
    OwnPlayer()->AddItemCount(ItemCode::kRedBag, 1);
    int32_t& festival = CClientConfig::Get().Session().eventKind;
    festival = 1;
    CRoomData& room = CRoomData::Get();
    Client().Mute(ResultRowsReq::kId);
    StartGame(0);
    PlayUntil([this] { return Client().IsShown("ok"); });
    const uint8_t own = room.m_byOwnSlot, other = own == 0 ? 1 : 0;
    // The seat's player as the game began, whose record the room drops when they leave.
    room.m_aRoster[other] = {.name = room.GetPlayer(other)->m_szName, .team = 0};
    Client().Push(PlayerLeftNotice{.place = other});
    ASSERT_EQ(room.GetPlayer(other), nullptr);
    Client().Push(VQResultsNotice::Of({{.slot = own, .placement = 1}, {.slot = other, .placement = 2}}, false, 0));
    Client().ExpectText("nick2", room.m_aRoster[other].name);
    EXPECT_FALSE(Client().IsShown("redbaoS1"));
    EXPECT_TRUE(Client().IsShown("redbaoS2"));
}

TEST_F(CGamePlayVQTest, AFestivalsCeremonyWhoseOpeningCannotRunGoesOnAfterTheOpeningsTime) {
    EnterRoom();
    const CRoomData& room = CRoomData::Get();
    int32_t& festival = CClientConfig::Get().Session().eventKind;
    festival = 1;
    StartGame(0);
    PlayUntil([this] { return ResultsReady(); });
    const uint8_t own = room.m_byOwnSlot, other = own == 0 ? 1 : 0;
    Client().Push(GiftAmountListNotice::Of(
        {{.code = 100966, .giver = room.GetPlayer(own)->m_szName, .receiver = room.GetPlayer(other)->m_szName}}));
    // The opening's window is hidden, so its effect stands still and never ends.
    CQelUIMgr::Get().FindControl("WinGift")->SetVisible(false);
    const Ctl2D::CCtlEffect* openingEnd = Screen().Festival()->OpeningEffects()[1];
    ASSERT_NE(openingEnd, nullptr);
    Client().Wait(CGiftCeremony::kOpeningMs + 100);
    EXPECT_FALSE(openingEnd->HasEnded());
    EXPECT_TRUE(Client().IsShown(Format("WinDaHongbaoup%d", own)));
    Client().Expect(
        "the room", [] { return CStateMgr::Get().GetCurrentId() == StateId::Room; },
        CGiftCeremony::kGivingMs + CGiftCeremony::kGiftMs + 2 * CGiftCeremony::kReactionMs + 3000);
}

TEST_F(CGamePlayVQTest, AnEmptyGiftListDuringTheCeremonyFadesToTheRoom) {
    EnterRoom();
    StartGame(0);
    PlayUntil([this] { return ResultsReady(); });
    const CRoomData& room = CRoomData::Get();
    const uint8_t own = room.m_byOwnSlot, other = own == 0 ? 1 : 0;
    Client().Push(GiftListNotice::Of(
        {{.code = 100965, .giver = room.GetPlayer(other)->m_szName, .receiver = room.GetPlayer(own)->m_szName}}));
    Client().Expect("the results closed", [this] { return !Client().IsShown("ok"); });
    Client().Wait(CGiftCeremony::kOpeningMs + 100);
    // The ceremony has more than ten seconds to go; the empty list fades to the room at once.
    Client().Push(GiftListNotice::Of({}));
    EXPECT_TRUE(CQelUIMgr::Get().IsFading());
    Client().Expect(
        "the room", [] { return CStateMgr::Get().GetCurrentId() == StateId::Room; }, 1500);
    Client().ExpectSent(RoomRefreshReq::kId);
}

TEST_F(CGamePlayVQTest, AGoodPlayerFillsTheCrazyGaugeAtLevelsTenAndElevenAndSpendsItOnTheBarThatEndsThem) {
    EnterRoom();
    const CLongSong song;
    StartGame(5, false, CLongSong::kId);
    int32_t most = 0, spent = -1;
    bool shot = false;
    PlayWell([&] {
        const CVQCrazyGauge* gauge = Screen().CrazyGauge();
        const CVQPlay* play = Screen().Controller();
        if (!gauge || !play) return ResultsReady();
        if (spent < 0 && Client().WasSent(CrazyGaugeUseReq::kId)) {
            spent = gauge->GetPoints();
            EXPECT_EQ(Client().ExpectSent<CrazyGaugeUseReq>().points, static_cast<uint32_t>(spent));
        }
        // Below level 10 the bars leave the gauge alone, until it has been spent.
        if (play->GetLevel() < 10 && spent < 0) {
            EXPECT_EQ(gauge->GetPoints(), 0);
        }
        most = std::max(most, gauge->GetPoints());
        if (spent >= 0 && !shot && Client().IsShown("crazy1")) {
            shot = true;
            Shot("vq-crazy-move-played");
        }
        return ResultsReady();
    });
    // Eight bars at levels 10 and 11 fill it, and the ninth, which ends level 11, spends what they gave.
    EXPECT_GE(most, CVQCrazyGauge::kFullPoints);
    EXPECT_EQ(spent, most);
}

TEST_F(CGamePlayVQTest, ACrazyGameReplaysItsGaugeAndBannersAndTheReplaySendsNothing) {
    EnterRoom();
    const CLongSong song;
    // The gauge's points as they change, and whether CRAZY MOVE came.
    struct Gauge {
        std::vector<int32_t> points;
        bool move = false;

        void Look(CStateGamePlay_VQ& screen, CHarness& client) {
            const CVQCrazyGauge* gauge = screen.CrazyGauge();
            if (!gauge) return;
            if (points.empty() || points.back() != gauge->GetPoints()) points.push_back(gauge->GetPoints());
            move = move || client.IsShown("crazy1");
        }
    };
    StartGame(5, false, CLongSong::kId);
    Seen played;
    Gauge playedGauge;
    PlayWell([&] {
        played.Look(Screen(), Client());
        playedGauge.Look(Screen(), Client());
        return ResultsReady();
    });
    Client().ExpectSent<CrazyGaugeUseReq>();
    Client().Click("saverecord");
    Client().Click("ok");
    Client().WaitState(StateId::Room);
    ASSERT_TRUE(playedGauge.move);
    ASSERT_GT(playedGauge.points.size(), 8u);

    const std::vector<std::string> files = FileSystem::List(CPlayRecorder::kFolder, ".rec");
    ASSERT_EQ(files.size(), 1u);
    CClientConfig::Get().Session().replayFile = files[0];
    Client().Link().ForgetSent();
    Client().RequestState(StateId::ReplayVQ);
    Client().WaitState(StateId::ReplayVQ);
    Seen replayed;
    Gauge replayedGauge;
    bool shot = false;
    std::vector<MsgId> sent;
    for (int frame = 0; CStateMgr::Get().GetCurrentId() == StateId::ReplayVQ; ++frame) {
        ASSERT_LT(frame, 20000) << "the replay does not end";
        auto& replay = dynamic_cast<CStateReplay_VQ&>(*CStateMgr::Get().GetCurrentState());
        replayed.Look(replay, Client());
        replayedGauge.Look(replay, Client());
        if (!shot && Client().IsShown("crazy1")) {
            shot = true;
            Shot("vq-replay-crazy-move");
        }
        for (const CMsg& msg : Client().Link().Sent()) sent.push_back(msg.Id());
        Client().Link().ForgetSent();
        Client().Wait(10);
    }
    for (const CMsg& msg : Client().Link().Sent()) sent.push_back(msg.Id());
    // The connection's own keep-alive goes on; the replay itself sends nothing.
    std::erase(sent, KeepAlive::kId);
    EXPECT_TRUE(sent.empty()) << sent.front();
    EXPECT_EQ(replayedGauge.points, playedGauge.points);
    EXPECT_TRUE(replayedGauge.move);
    EXPECT_EQ(replayed.banners, played.banners);
    EXPECT_EQ(replayed.levels, played.levels);
    FileSystem::Remove(std::string(CPlayRecorder::kFolder) + "\\" + files[0]);
}

}  // namespace
