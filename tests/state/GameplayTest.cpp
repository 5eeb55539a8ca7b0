#include <bit>

#include "2DControl/QelUIMgr.h"
#include "avatar/motion/MotionDb.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomData.h"
#include "net/msg/Lobby.h"
#include "net/msg/Play.h"
#include "net/msg/Replay.h"
#include "net/msg/Room.h"
#include "note/NewNote.h"
#include "note/chart/LaneArrangement.h"
#include "note/field/NoteField.h"
#include "note/field/NoteSprite.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/FileSystem.h"
#include "sample/music/Catalogue.h"
#include "sound/SoundEffectMgr.h"
#include "standin/Rooms.h"
#include "standin/StandIn.h"
#include "state/State.h"
#include "state/StateMgr.h"
#include "state/common/ReplayReader.h"
#include "state/play/PlayScreen.h"
#include "state/play/StateGameplay.h"
#include "state/play/StateReplay.h"
#include "support/ClientTest.h"
#include "support/DecodeVideo.h"
#include "support/ShownFrames.h"
#include "support/SunGlare.h"
#include "system/InstanceMgr.h"
#include "system/config/ClientConfig.h"
#include "system/render/CameraMgr.h"

namespace {

struct GameCase {
    std::string_view name;
    ChartFamily family;
    PlayMode mode;
    InputDeviceMode device = InputDeviceMode::Keyboard;
    RoomSpecialMode special = RoomSpecialMode::None;
};

KeyBlockBytes KeyOf(ChartFamily family, int32_t song, KeyBlockOf what) {
    return CByteReader(FileSystem::Read(StandInKeyFile(family, song, what)).value()).Read<KeyBlockBytes>();
}

/// The client in the stand-in's first room, with its two computer players, on a screen that stands for the room.
class CGameplayTest : public CClientTest {
protected:
    static constexpr int32_t kSong = 1;
    static constexpr ScanCode kArrows[] = {kKeyLeft, kKeyDown, kKeyUp, kKeyRight};
    static constexpr uint8_t kMatArrows[] = {0, 1, 2, 3};

    /// The rooms, and the screens of `others`, are empty screens that stand for them.
    void StandInFor(std::vector<StateId> others = {}) {
        Options().makeState = [others](StateId id) {
            const bool standIn =
                id == StateId::Room || id == StateId::MatchRoom || std::ranges::find(others, id) != others.end();
            return standIn ? std::make_unique<IState>() : nullptr;
        };
    }

    void EnterRoom(bool alone = false) {
        StandInFor();
        // The selection screen fetches the player's keys and the judge script.
        Play("include to-selection.txt");
        Client().RequestState(StateId::Room);
        Client().WaitState(StateId::Room);
        if (alone) Send(CreateRoomReq{.name = "solo"});
        else Send(IntoRoomReq{Client().Server().State<CStandInRooms>().All().begin()->first});
        Client().Expect("a seat", [] { return CRoomData::Get().m_byOwnSlot < kSeatCount; });
    }

    /// The room's stage, which the server tells again when the room is refreshed, is the sea stage.
    void ChooseTheSeaStage() {
        const uint8_t room = CRoomData::Get().m_byRoomNumber;
        Client().Server().State<CStandInRooms>().Find(room)->settings.scene = kSeaStage;
        CRoomData::Get().m_nScene = kSeaStage;
    }

    /// What the room does with the server's start: the mode, and the song's key blocks.
    void StartGame(const GameCase& game) {
        PrepareGame(game);
        Client().RequestState(StateId::Gameplay);
    }

    /// The same, before the play screen is asked for.
    void PrepareGame(const GameCase& game) {
        CRoomData& room = CRoomData::Get();
        room.m_playMode = game.mode;
        room.m_specialMode = game.special;
        room.m_byDevice = game.device;
        room.m_byDifficulty = 0;
        GameSong& song = room.m_aGameSong[0];
        song = {.songId = kSong};
        const bool keyboard = game.device == InputDeviceMode::Keyboard;
        song.chartKey = KeyOf(game.family, kSong, keyboard ? KeyBlockOf::KeyboardChart : KeyBlockOf::MatChart);
        if (game.family == ChartFamily::Kelpo) song.bankKey = KeyOf(game.family, kSong, KeyBlockOf::Bank);
    }

    /// A normal game in the room, played until the screen has reached its third dance step.
    CPlayScreen& PlayToThirdStep() {
        EnterRoom();
        StartGame({"progress", ChartFamily::Normal, PlayMode::Normal});
        Client().WaitState(StateId::Gameplay);
        Client().ExpectSent(GameReadyReq::kId);
        auto& screen = dynamic_cast<CPlayScreen&>(*CStateMgr::Get().GetCurrentState());
        Client().Expect("the go", [this] { return !Client().TextOf("nick2").empty(); });
        for (int waits = 0; screen.MoveIndex() < 3 && waits < 100; ++waits) Client().Wait(500);
        EXPECT_GE(screen.MoveIndex(), 3);
        return screen;
    }

    /// Enters the room and starts `game` on the play screen `state`, up to the start of its song.
    CPlayScreen& PlayToTheSong(const GameCase& game, StateId state = StateId::Gameplay) {
        EnterRoom();
        StartGame(game);
        if (state != StateId::Gameplay) Client().RequestState(state);
        Client().WaitState(state);
        Client().ExpectSent(GameReadyReq::kId);
        auto& screen = dynamic_cast<CPlayScreen&>(*CStateMgr::Get().GetCurrentState());
        Client().Expect(
            "the song", [&] { return screen.Phase() >= PlayPhase::Playing && screen.Board(); }, 60'000);
        return screen;
    }

    /// A colour-mode game in the room, once its notes run: during the intro, before the chart's first marker can
    /// lean the board by itself.
    const LeanState& StartColourGame(std::string_view name) {
        EnterRoom();
        StartGame({name, ChartFamily::NewLean, PlayMode::Arrow, InputDeviceMode::Keyboard, RoomSpecialMode::Colour});
        Client().WaitState(StateId::Gameplay);
        auto& screen = dynamic_cast<CPlayScreen&>(*CStateMgr::Get().GetCurrentState());
        Client().Expect("the notes", [&] {
            return screen.Board() && screen.Board()->Engine().GetState() == NotePlayState::Playing;
        });
        return screen.Board()->Engine().LeanBoard().State();
    }

    /// Presses every lane on every half beat until the song has ended.
    void PlayThrough(const GameCase& game) {
        Client().WaitState(StateId::Gameplay);
        Client().ExpectSent(GameReadyReq::kId);
        PressUntil(game, [this] { return Client().WasSent(SongEndReq::kId); });
    }

    /// Plays an ordinary game on the keyboard and keeps its replay; the file's name.
    std::string PlayAndSave(const GameCase& game = {"keyboard", ChartFamily::Normal, PlayMode::Normal}) {
        StartGame(game);
        PlayThrough(game);
        return SaveFromResults();
    }

    /// Keeps the replay of the game that has just ended and goes back to the room; the file's name.
    std::string SaveFromResults() {
        Client().Expect("the results", [this] { return Client().IsShown("saverecord"); });
        Client().Click("saverecord");
        EXPECT_FALSE(Client().IsShown("saverecord"));
        Client().Click("st_ok");
        Client().WaitState(StateId::Room);
        const std::vector<std::string> files = FileSystem::List(CPlayRecorder::kFolder, ".rec");
        EXPECT_EQ(files.size(), 1u);
        return files.empty() ? "" : files[0];
    }

    /// Rewrites event `index` of a saved note-chart replay, whose 44 bytes `edit` is given.
    static void EditEvent(const std::string& file, size_t index, const std::function<void(std::span<uint8_t>)>& edit) {
        const ReplayGame game = *LoadReplayFile(file, ReplayReader::NoteChart).game;
        size_t offset = 12 + 376 + 4;  // the magic, the header and the section count
        for (size_t slot = 0; slot < CPlayRecorder::kSlots; ++slot) {
            if (game.players[slot]) offset += 8 + StepRecord::kSize * game.Steps(0, slot).size();
        }
        Bytes bytes = *FileSystem::Read("record\\" + file);
        edit(std::span(bytes).subspan(offset + 4 + index * PlayEvent::kSize, PlayEvent::kSize));
        ASSERT_TRUE(FileSystem::Save("record\\" + file, bytes));
    }

    void PressUntil(const GameCase& game, const std::function<bool()>& done) {
        for (int step = 0; !done(); ++step) {
            ASSERT_LT(step, 400) << "the song does not end";
            for (size_t lane = 0; lane < std::size(kArrows); ++lane) {
                if (game.device == InputDeviceMode::DanceMat) Client().SetMatButton(kMatArrows[lane], true);
                else Client().SetKey(kArrows[lane], true);
            }
            Client().Wait(60);
            for (size_t lane = 0; lane < std::size(kArrows); ++lane) {
                if (game.device == InputDeviceMode::DanceMat) Client().SetMatButton(kMatArrows[lane], false);
                else Client().SetKey(kArrows[lane], false);
            }
            Client().Wait(183);
            if (step == 60) Shot(Format("gameplay-%s", game.name));
        }
    }
};

TEST_F(CGameplayTest, AGameInEachChartFamilyGoesFromTheRoomToTheResultsAndBack) {
    EnterRoom();
    const uint8_t ownSlot = CRoomData::Get().m_byOwnSlot;
    const GameCase kCases[] = {
        {"keyboard", ChartFamily::Normal, PlayMode::Normal},
        {"mat", ChartFamily::Normal, PlayMode::Normal, InputDeviceMode::DanceMat},
        {"moveup", ChartFamily::MoveUp, PlayMode::MoveUp},
        {"drum", ChartFamily::Drum, PlayMode::Drum},
        {"sixkey", ChartFamily::SixKey, PlayMode::SixKey},
        {"kelpo", ChartFamily::Kelpo, PlayMode::Kelpo},
        {"newlean", ChartFamily::NewLean, PlayMode::Arrow, InputDeviceMode::Keyboard, RoomSpecialMode::Colour},
    };
    // A mirror ring, which only the four arrows and the Kelpo charts take.
    CRoomData::Get().m_nFirstRing = static_cast<uint32_t>(LaneOption::Mirror);
    for (const GameCase& game : kCases) {
        SCOPED_TRACE(game.name);
        StartGame(game);
        PlayThrough(game);
        const bool ringed = game.mode == PlayMode::Normal || game.family == ChartFamily::Kelpo;
        EXPECT_EQ(dynamic_cast<CPlayScreen&>(*CStateMgr::Get().GetCurrentState()).Board()->Engine().Play().ringOptions,
                  ringed ? 1u : 0u);
        EXPECT_TRUE(CMotionDb::Get().GetPatternMotion(0));
        const auto report = Client().ExpectSent<StepReport>();
        EXPECT_LE(report.tallies.Total(), 64);
        // The arrows hit the notes of the four-lane boards, so there the player scores; the stand-in's computer
        // players dance every note with him, and whoever leads dances at the front.
        CPlayCast& cast = *dynamic_cast<CPlayScreen&>(*CStateMgr::Get().GetCurrentState()).Cast();
        if (game.family == ChartFamily::Normal) {
            EXPECT_GT(cast.DancerOfSlot(ownSlot)->m_nScore, 0);
            const int lead = cast.GetLeadSlots()[0];
            ASSERT_GE(lead, 0);
            EXPECT_EQ(cast.DancerOfSlot(static_cast<size_t>(lead))->m_vBasePos, FreeSpots(cast.Count())[0]);
        }
        Client().Expect("the results", [this] { return Client().IsShown("st_ok"); });
        Client().ExpectExactText("st_rank0", "1");
        Shot(Format("gameplay-%s-results", game.name));
        Client().Click("st_ok");
        Client().WaitState(StateId::Room);
        Client().ExpectSent(RoomRefreshReq::kId);
        EXPECT_FALSE(CRoomData::Get().m_bInGame);
        EXPECT_EQ(CRoomData::Get().m_byOwnSlot, ownSlot);
        // The dancers' moves went with the game, so that games one after another hold no more of them.
        EXPECT_FALSE(CMotionDb::Get().GetPatternMotion(0));
    }
}

TEST_F(CGameplayTest, AGameSavedFromTheResultsReadsBackWithItsPlayersStepsAndEvents) {
    EnterRoom();
    const uint8_t ownSlot = CRoomData::Get().m_byOwnSlot;
    const ReplayLoad load = LoadReplayFile(PlayAndSave(), ReplayReader::NoteChart);
    ASSERT_TRUE(load.game) << load.error;
    const ReplayGame& replay = *load.game;
    EXPECT_EQ(replay.versionTag, "REPLAY000013");
    EXPECT_EQ(replay.header.description.songId, kSong);
    EXPECT_EQ(replay.header.description.ownSlot, ownSlot);
    EXPECT_EQ(replay.header.description.playerCount, 3);  // the player and the stand-in's two computer players
    EXPECT_GT(replay.header.description.beatMs, 0);
    EXPECT_GT(replay.header.startOffset, 0u);
    ASSERT_TRUE(replay.players[ownSlot]);
    EXPECT_EQ(replay.players[ownSlot]->m_szName, CRoomData::Get().GetPlayer(ownSlot)->m_szName);
    // The player's steps as the server scored them: the opening one, then each reported group two ahead, with the
    // length earned.
    const auto& steps = replay.Steps(0, ownSlot);
    ASSERT_GT(steps.size(), 2u);
    EXPECT_EQ(steps[0].step, 1);
    EXPECT_EQ(steps[1].step, 2);
    EXPECT_EQ(steps[2].step, 3);
    EXPECT_GT(std::bit_cast<float>(steps[2].values[0]), 0.0f);
    // The stage's cameras at the go, the leader's glide to the front, and the end.
    ASSERT_GE(replay.events.size(), 2u);
    EXPECT_EQ(replay.events.front().kind, 18);
    EXPECT_EQ(replay.events.back().kind, 7);
    EXPECT_TRUE(std::ranges::any_of(replay.events, [&](const PlayEvent& e) { return e.kind == 2; }));
    EXPECT_EQ(replay.header.eventCount, static_cast<int32_t>(replay.events.size()));
}

TEST_F(CGameplayTest, ASavedGameReplaysItsDanceStepsAndEventsAndGoesBack) {
    EnterRoom();
    const uint8_t ownSlot = CRoomData::Get().m_byOwnSlot;
    const std::string file = PlayAndSave();
    const ReplayLoad load = LoadReplayFile(file, ReplayReader::NoteChart);
    ASSERT_TRUE(load.game);
    std::vector<int32_t> recorded;
    for (const StepRecord& step : load.game->Steps(0, ownSlot)) recorded.push_back(step.step);
    ASSERT_GT(recorded.size(), 4u);
    const auto glide = std::ranges::find(load.game->events, 2, &PlayEvent::kind);
    ASSERT_NE(glide, load.game->events.end());

    CClientConfig::Get().Session().replayFile = file;
    Client().RequestState(StateId::Replay);
    Client().WaitState(StateId::Replay);
    std::vector<int32_t> danced;
    bool shot = false;
    for (int frame = 0; CStateMgr::Get().GetCurrentId() == StateId::Replay; ++frame) {
        ASSERT_LT(frame, 20000) << "the replay does not end";
        const auto* replay = dynamic_cast<const CStateReplay*>(CStateMgr::Get().GetCurrentState());
        if (replay && replay->GetCurrentGroup(ownSlot) >= 0 &&
            (danced.empty() || danced.back() != replay->GetCurrentGroup(ownSlot)))
            danced.push_back(replay->GetCurrentGroup(ownSlot));
        if (replay && !shot && danced.size() == 4) {
            shot = true;
            // The leader's glide of the game took the leader to the front.
            auto* screen = const_cast<CStateReplay*>(replay);
            CPlayCast& cast = *screen->Cast();
            EXPECT_EQ(cast.DancerOfSlot(glide->slot)->m_vBasePos, FreeSpots(cast.Count())[0]);
            Shot("replay");
        }
        Client().Wait(20);
    }
    // The same groups, one after another on the beat, and at the recording's end back to the screen before.
    EXPECT_TRUE(shot);
    EXPECT_EQ(danced, recorded);
    EXPECT_EQ(CStateMgr::Get().GetCurrentId(), StateId::Room);
}

TEST_F(CGameplayTest, TheSeaStagesSunGlaresOverAGameAndItsReplay) {
    EnterRoom();
    const GameCase game{"sea", ChartFamily::Normal, PlayMode::Normal};
    ChooseTheSeaStage();
    StartGame(game);
    Client().WaitState(StateId::Gameplay);
    EXPECT_GT(SunGlare(Client()), kGlareLight);
    PlayThrough(game);
    CClientConfig::Get().Session().replayFile = SaveFromResults();
    Client().RequestState(StateId::Replay);
    Client().WaitState(StateId::Replay);
    EXPECT_GT(SunGlare(Client()), kGlareLight);
}

// A board at the screen's left edge moves the dancers of a game further right. The replay of the hunt shows no board,
// the replay of a Kelpo game shows the same board there; both stand the dancers where the game stood them, from the
// places that the game wrote, and move them where the game moved them.
TEST_F(CGameplayTest, AReplayOfAGameWithItsBoardAtTheLeftStandsItsDancersWhereTheGameDid) {
    EnterRoom();
    const GameCase kCases[] = {
        {"hunt", ChartFamily::Normal, PlayMode::Normal, InputDeviceMode::Keyboard, RoomSpecialMode::MonsterHunt},
        {"kelpo", ChartFamily::Kelpo, PlayMode::Kelpo},
    };
    for (const GameCase& game : kCases) {
        SCOPED_TRACE(game.name);
        if (game.special == RoomSpecialMode::MonsterHunt) CRoomData::Get().m_nScene = kMonsterHuntScene;
        StartGame(game);
        Client().WaitState(StateId::Gameplay);
        using Places = std::array<std::optional<Vec3>, kSeatCount>;
        const auto placesOf = [](CPlayScreen& screen) {
            Places places;
            for (size_t slot = 0; slot < kSeatCount; ++slot) {
                if (const CStageDancer* dancer = screen.Cast()->DancerOfSlot(slot)) places[slot] = dancer->m_vBasePos;
            }
            return places;
        };
        const auto current = [] { return dynamic_cast<CPlayScreen*>(CStateMgr::Get().GetCurrentState()); };
        Client().Expect("the cast", [&] { return current() && current()->Cast(); });
        const Places started = placesOf(*current());
        const size_t dancers = current()->Cast()->Count();
        for (const std::optional<Vec3>& place : started) {
            // The game's own shift, which no spot of the room's formation has.
            if (place) {
                EXPECT_EQ(std::ranges::find(FreeSpots(dancers), *place), FreeSpots(dancers).end());
            }
        }
        PlayThrough(game);
        const Places ended = placesOf(*current());

        const std::string file = SaveFromResults();
        CClientConfig::Get().Session().replayFile = file;
        Client().RequestState(StateId::Replay);
        Client().WaitState(StateId::Replay);
        auto* replay = dynamic_cast<CStateReplay*>(CStateMgr::Get().GetCurrentState());
        ASSERT_TRUE(replay);
        Client().Expect("the replay's cast", [&] { return replay->Cast() != nullptr; });
        EXPECT_EQ(placesOf(*replay), started);
        EXPECT_EQ(replay->Board() != nullptr, game.family == ChartFamily::Kelpo);
        const uint8_t own = replay->OwnSlot();
        Client().Expect(
            "the places of the game's end",
            [&] { return replay->GetCurrentGroup(own) >= 3 && placesOf(*replay) == ended; }, 60'000);
        Shot(Format("replay-%s", game.name));
        Client().Click("Exit");
        Client().WaitState(StateId::Room);
        ASSERT_TRUE(FileSystem::Remove(std::string(CPlayRecorder::kFolder) + "\\" + file));
    }
}

TEST_F(CGameplayTest, AMatchOnTheSeaStageHasNoSunGlare) {
    // A match draws the trails, the board and its pictures over its stage, and nothing of the stage's own.
    EnterRoom();
    ChooseTheSeaStage();
    StartGame({"sea", ChartFamily::Normal, PlayMode::Normal});
    Client().RequestState(StateId::GameplayMatch);
    Client().WaitState(StateId::GameplayMatch);
    Client().ExpectSent(GameReadyReq::kId);
    EXPECT_LT(std::abs(SunGlare(Client())), kGlareLight);
}

TEST_F(CGameplayTest, UntilAMatchsGoItsLoadingPictureStays) {
    EnterRoom();
    StartGame({"match", ChartFamily::Normal, PlayMode::Normal});
    Client().Hold(RoundSongReq::kId);
    Client().Mute(GameStartNotice::kId);
    Client().RequestState(StateId::GameplayMatch);
    Client().WaitState(StateId::GameplayMatch);
    const auto& screen = dynamic_cast<CPlayScreen&>(*CStateMgr::Get().GetCurrentState());
    Client().ExpectSent(RoundSongReq::kId);
    ASSERT_EQ(screen.Phase(), PlayPhase::Fetching);
    const Image fetching = Client().Capture();
    // Once the songs are in, the stage and its dancers move behind the same still picture until the server's go.
    Client().Hold(RoundSongReq::kId, false);
    Client().ExpectSent(GameReadyReq::kId);
    ASSERT_EQ(screen.Phase(), PlayPhase::Waiting);
    const Image waiting = Client().Capture();
    Client().Wait(500);
    EXPECT_EQ(Client().Capture().pixels, waiting.pixels);
    EXPECT_EQ(waiting.pixels, fetching.pixels);
    Shot("match-loading");
}

TEST_F(CGameplayTest, AWindowShowsAMatchsLoadingPictureInEveryFrameFromTheRequestToTheGo) {
    EnterRoom();
    StartGame({"match", ChartFamily::Normal, PlayMode::Normal});
    Client().Mute(GameStartNotice::kId);
    Client().RequestState(StateId::GameplayMatch);
    const auto phase = [] {
        const auto* screen = dynamic_cast<const CPlayScreen*>(CStateMgr::Get().GetCurrentState());
        return screen ? screen->Phase() : PlayPhase::Loading;
    };
    const ShownFrames shown = WatchShownFrames(
        Client(), [&] { return phase() == PlayPhase::Waiting && Client().WasSent(GameReadyReq::kId); }, 50);
    ASSERT_EQ(phase(), PlayPhase::Waiting);
    ASSERT_TRUE(shown.first);
    EXPECT_EQ(shown.others, std::vector<int>{});
    // The first picture shown is the loading picture that stays until the go.
    EXPECT_TRUE(Client().Capture().pixels == shown.first->pixels);
}

TEST_F(CGameplayTest, APlayScreenShowsItsLoadingPictureAsSoonAsItIsBuilt) {
    EnterRoom();
    // Asked for by nobody: a play screen that the state manager were loading meanwhile would lose its controls to this
    // one's leaving.
    PrepareGame({"at-once", ChartFamily::Normal, PlayMode::Normal});
    // Before the old screen has gone and before anything of the new one is loaded.
    CDevice& device = CDevice::Get();
    device.KeepShownFrames();
    { const CStateGameplay screen; }
    device.StopKeepingShownFrames();
    EXPECT_EQ(device.CountShownFrames(), 1);
}

TEST_F(CGameplayTest, AReplayRecordedToVideoPlaysToItsEndIntoAnAviWithItsMusic) {
    EnterRoom();
    CClientConfig::Get().Session().replayFile = PlayAndSave();
    CClientConfig::Get().Session().recordVideo = true;
    Client().SetDrawing(true);
    Client().RequestState(StateId::Replay);
    Client().WaitState(StateId::Replay);
    EXPECT_FALSE(Client().IsShown("Exit"));
    Client().Expect("the recording label", [this] { return Client().IsShown("label_avi"); });
    uint32_t musicMs = 0;
    for (int frame = 0; CStateMgr::Get().GetCurrentId() == StateId::Replay; ++frame) {
        ASSERT_LT(frame, 20000) << "the replay does not end";
        if (CSoundEffectMgr::Get().GetGameMusicPosition() > 0) musicMs = CSoundEffectMgr::Get().GetGameMusicPosition();
        Client().Wait(20);
    }
    Client().SetDrawing(false);
    EXPECT_FALSE(CClientConfig::Get().Session().recordVideo);
    // The recording's panel, drawn no more, takes no press on the screen after it either.
    EXPECT_FALSE(CQelUIMgr::Get().HasContent(UiLayer::Record));

    const std::vector<std::string> videos = FileSystem::List("", ".avi");
    ASSERT_EQ(videos.size(), 1u);  // the temporary file has gone
    EXPECT_FALSE(videos[0].ends_with("_temp.avi"));
    const Decoded video = DecodeVideo(*FileSystem::Resolve(videos[0]));
    EXPECT_EQ(video.width, 800);
    EXPECT_EQ(video.height, 600);
    // Twenty frames a second for the whole replay, whose sound lasts as long; the picture moves and the music plays.
    ASSERT_GT(video.brightness.size(), 40u);
    EXPECT_NEAR(video.seconds, video.brightness.size() / 20.0, 0.06);
    EXPECT_NEAR(video.loudness.size() / 1000.0, video.brightness.size() / 20.0, 0.06);
    EXPECT_GT(std::ranges::max(video.brightness) - std::ranges::min(video.brightness), 1.0);
    EXPECT_LT(FirstAbove(video.loudness, 500), video.loudness.size());
    EXPECT_GT(musicMs, 0u);
}

TEST_F(CGameplayTest, AVideoThatCannotBeStartedLeavesAtOnceAndOneThatCannotBeWrittenKeepsItsFrames) {
    EnterRoom();
    const std::string file = PlayAndSave();
    // Folders take the video's names for the seconds in which the replay may begin.
    const auto takeNames = [](std::string_view suffix) {
        const int64_t now = Clock::UnixTime();
        for (int64_t second = now; second < now + 5; ++second) {
            const Clock::DateTime t = Clock::ToLocalDateTime(second);
            std::filesystem::create_directories(FileSystem::Root() / Format("%04d%02d%02d_%02d%02d%02d%s", t.year,
                                                                            t.month, t.day, t.hour, t.minute, t.second,
                                                                            suffix));
        }
    };
    const auto replay = [&] {
        CClientConfig::Get().Session().replayFile = file;
        CClientConfig::Get().Session().recordVideo = true;
        Client().SetDrawing(true);
        Client().RequestState(StateId::Replay);
        Client().WaitState(StateId::Replay);
        int frames = 0;
        for (; CStateMgr::Get().GetCurrentId() == StateId::Replay; ++frames) {
            EXPECT_LT(frames, 20000) << "the replay does not end";
            if (frames >= 20000) break;
            Client().Wait(20);
        }
        Client().SetDrawing(false);
        EXPECT_FALSE(CClientConfig::Get().Session().recordVideo);
        std::vector<std::string> videos;
        for (const std::string& name : FileSystem::List("", ".avi")) {
            if (std::filesystem::is_regular_file(FileSystem::Root() / name)) videos.push_back(name);
        }
        return std::pair(frames, videos);
    };

    // Without a first frame the recording is given up, and the player goes back at once.
    takeNames("_temp.avi");
    const auto [refusedFrames, refusedVideos] = replay();
    Client().ExpectError("cannot start the video");
    EXPECT_LT(refusedFrames, 100);
    EXPECT_TRUE(refusedVideos.empty());
    for (const auto& entry : std::filesystem::directory_iterator(FileSystem::Root())) {
        if (entry.path().extension() == ".avi") std::filesystem::remove(entry.path());
    }

    // A video that cannot be written keeps its frames in the temporary file.
    takeNames(".avi");
    const auto [frames, videos] = replay();
    Client().ExpectError("cannot write");
    ASSERT_EQ(videos.size(), 1u);
    EXPECT_TRUE(videos[0].ends_with("_temp.avi"));
    EXPECT_GT(DecodeVideo(FileSystem::Root() / videos[0]).brightness.size(), 40u);
}

TEST_F(CGameplayTest, AKelpoReplayWaitsForItsKeysAndShowsTheChart) {
    EnterRoom();
    CClientConfig::Get().Session().replayFile = PlayAndSave({"kelpo", ChartFamily::Kelpo, PlayMode::Kelpo});
    Client().RequestState(StateId::Replay);
    Client().WaitState(StateId::Replay);
    Client().ExpectSent(ReplayKeysReq::kId);
    Client().Expect("the chart", [] {
        auto* replay = dynamic_cast<CStateReplay*>(CStateMgr::Get().GetCurrentState());
        return replay && replay->Board() && replay->IsPlaying();
    });
    Client().Wait(3000);
    Shot("replay-kelpo");
    for (int frame = 0; CStateMgr::Get().GetCurrentId() == StateId::Replay; ++frame) {
        ASSERT_LT(frame, 20000) << "the replay does not end";
        Client().Wait(20);
    }
    EXPECT_EQ(CStateMgr::Get().GetCurrentId(), StateId::Room);

    // Refused keys leave the player a way out rather than an empty stage.
    Client().Server().Mute(ReplayKeysReq::kId);
    Client().RequestState(StateId::Replay);
    Client().WaitState(StateId::Replay);
    Client().ExpectSent(ReplayKeysReq::kId);
    Client().Push(ReplayKeysAck{.result = 1});
    Client().ExpectBox("钥匙");
    Play("click Dialog-Close");
    Client().WaitState(StateId::Room);

    // Keys that never come leave even a recording to video a way out.
    CClientConfig::Get().Session().recordVideo = true;
    Client().RequestState(StateId::Replay);
    Client().WaitState(StateId::Replay);
    Client().ExpectSent(ReplayKeysReq::kId);
    Client().Wait(2000);
    Client().Click("Exit");
    Client().WaitState(StateId::Room);
    EXPECT_FALSE(CClientConfig::Get().Session().recordVideo);
}

TEST_F(CGameplayTest, AReplayWithoutAnEndLeavesWhenItsSongIsOver) {
    EnterRoom();
    const std::string file = PlayAndSave();
    const ReplayGame game = *LoadReplayFile(file, ReplayReader::NoteChart).game;
    // The end event becomes one that does nothing.
    const size_t end = static_cast<size_t>(std::ranges::find(game.events, 7, &PlayEvent::kind) - game.events.begin());
    ASSERT_LT(end, game.events.size());
    EditEvent(file, end, [](std::span<uint8_t> event) { event[4] = 11; });

    CClientConfig::Get().Session().replayFile = file;
    Client().RequestState(StateId::Replay);
    Client().WaitState(StateId::Replay);
    for (int frame = 0; CStateMgr::Get().GetCurrentId() == StateId::Replay; ++frame) {
        ASSERT_LT(frame, 20000) << "the replay does not end";
        Client().Wait(20);
    }
    EXPECT_EQ(CStateMgr::Get().GetCurrentId(), StateId::Room);
}

TEST_F(CGameplayTest, AReplaysStageCamerasGiveWayToTheFixedCameraWhenADancerPoses) {
    EnterRoom();
    const std::string file = PlayAndSave();
    const ReplayGame game = *LoadReplayFile(file, ReplayReader::NoteChart).game;
    // The leader's glide to the front becomes a finishing pose: kind 13, motion list 5, any motion.
    const auto move = std::ranges::find(game.events, 2, &PlayEvent::kind);
    ASSERT_NE(move, game.events.end());
    EditEvent(file, static_cast<size_t>(move - game.events.begin()), [](std::span<uint8_t> event) {
        event[4] = 13;
        event[33] = 5;
        event[34] = 255;
    });

    CClientConfig::Get().Session().replayFile = file;
    Client().RequestState(StateId::Replay);
    Client().WaitState(StateId::Replay);
    const Vec3 fixedEye{-2, 67, -161};
    bool staged = false, posed = false;
    for (int frame = 0; CStateMgr::Get().GetCurrentId() == StateId::Replay && !posed; ++frame) {
        ASSERT_LT(frame, 20000) << "the replay does not end";
        const CCamera* camera = CCameraMgr::Get().GetCurrentCamera();
        const bool fixed = camera && camera->GetEye() == fixedEye;
        staged = staged || (camera && !fixed);
        posed = fixed;
        Client().Wait(20);
    }
    EXPECT_TRUE(staged);
    EXPECT_TRUE(posed);
}

TEST_F(CGameplayTest, AReplayThatCannotBeReadSaysSoAndGoesBack) {
    EnterRoom();
    for (const std::string_view name : {"missing.rec", "..\\QelConfig.ini"}) {
        SCOPED_TRACE(name);
        CClientConfig::Get().Session().replayFile = name;
        Client().RequestState(StateId::Replay);
        Client().WaitState(StateId::Replay);
        Client().ExpectBox("录像文件");
        Play("click Dialog-Close");
        Client().WaitState(StateId::Room);
    }
}

TEST_F(CGameplayTest, TheTutorialIsPlayedAloneAndReturnsToTheScreenBefore) {
    Play("include to-selection.txt");
    Client().RequestState(StateId::Teaching);
    Client().WaitState(StateId::Teaching);
    // The song line has the teaching chart's level and tempo, and the first instruction stands beside the board.
    Client().ExpectText("s_musicname", "新手教学");
    Client().ExpectExactText("s_musiclevel", "2");
    Client().ExpectExactText("s_musicbpm", "120");
    Client().ExpectExactText("musiclev", "2");
    Client().ExpectText("teachtip", "四个方向键");
    // Its notes scroll at the tutorial's own speed, not at the room's.
    auto& tutorial = dynamic_cast<CPlayScreen&>(*CStateMgr::Get().GetCurrentState());
    ASSERT_NE(tutorial.Board(), nullptr);
    EXPECT_EQ(tutorial.Board()->Engine().GetSpeedOption(), 1);
    // The figure dances the moves of the taught song, for no server.
    EXPECT_GT(tutorial.Motions().GetGroupCount(), 0u);
    const GameCase alone{"tutorial", ChartFamily::Normal, PlayMode::Normal};
    PressUntil(alone, [this] { return Client().IsShown("st_ok"); });
    Client().ExpectExactText("st_rank0", "1");
    EXPECT_EQ(Client().TextOf("st_rank1"), "");
    EXPECT_NE(Client().TextOf("st_combo0"), "0");
    // The client scores the hits itself, as the stand-in scores a game.
    const auto count = [this](std::string_view column) { return std::stoi(Client().TextOf(Format("st_%s0", column))); };
    const int score = 100 * count("perfect") + 50 * count("cool") + 10 * count("bad");
    EXPECT_GT(score, 0);
    EXPECT_EQ(count("score"), score);
    EXPECT_FALSE(Client().WasSent(GameReadyReq::kId));
    EXPECT_FALSE(Client().WasSent(StepReport::kId));
    // Nothing records the tutorial, so its results offer no replay to keep.
    EXPECT_FALSE(Client().IsShown("saverecord"));
    EXPECT_FALSE(Client().IsShown("saverecorddone"));
    Shot("tutorial-results");
    Client().Click("st_ok");
    Client().WaitState(StateId::LobbySel);
    EXPECT_FALSE(Client().WasSent(RoomRefreshReq::kId));
}

TEST_F(CGameplayTest, AMatchFetchesItsFiveSongsAndPlaysThemInARow) {
    EnterRoom();
    StartGame({"match", ChartFamily::Normal, PlayMode::Tilt});
    Client().RequestState(StateId::GameplayMatch);
    Client().WaitState(StateId::GameplayMatch);
    for (uint8_t round = 0; round < kMatchRoundCount; ++round)
        Client().ExpectSent(RoundSongReq::kId, std::array{round});
    Client().ExpectSent(MatchReadyReq::kId);
    Client().ExpectSent(GameReadyReq::kId);
    EXPECT_EQ(CRoomData::Get().m_playMode, PlayMode::Normal);
    // A second start builds no second stage.
    Client().Push(MatchStartNotice{});
    Client().Wait(500);
    EXPECT_FALSE(Client().WasSent(GameReadyReq::kId));
    Client().ExpectText("musicname", "口袋里的日出");
    Client().ExpectText("s_musicname", "口袋里的日出");
    Client().ExpectExactText("s_musicbpm", "120");
    Client().Wait(1000);
    Shot("match-banner");
    const GameCase keys{"match", ChartFamily::Normal, PlayMode::Normal};
    auto& screen = dynamic_cast<CPlayScreen&>(*CStateMgr::Get().GetCurrentState());
    // The player hits every note of every song, and so stays in to the end.
    const auto hitting = [&](const std::function<bool()>& done) {
        return [&screen, done] {
            if (CNotesShow* board = screen.Board()) board->Engine().SetAutoPlay(true);
            return done();
        };
    };
    // A round's chart waits for the picture of its round, which stays five seconds, and then for its ready and go.
    // The song's banner comes in with the picture, not with the server's word of the next round.
    const auto expectRoundPicture = [&](int round) {
        const Ctl2D::CCtlEffect& banner = *CQelUIMgr::Get().FindEffect("Start1");
        const auto bannerRuns = [&banner] { return banner.IsRunning() && !banner.HasEnded(); };
        ASSERT_EQ(screen.Phase(), PlayPhase::Intro) << round;
        Client().Expect("the chart", [&] { return screen.Phase() >= PlayPhase::Started; });
        Client().Expect("the banner", bannerRuns);
        CNewNote& engine = screen.Board()->Engine();
        EXPECT_EQ(engine.View().GetIntroState(), IntroState::RoundPicture) << round;
        const int tick = engine.Play().clock.GetTick();
        Client().Wait(2500);
        Shot(Format("match-round-%d-picture", round + 1));
        Client().Wait(2400);
        EXPECT_EQ(engine.Play().clock.GetTick(), tick) << round;
        EXPECT_EQ(engine.View().GetIntroState(), IntroState::RoundPicture) << round;
        Client().Expect("the ready", [&] { return engine.View().GetIntroState() == IntroState::Ready; });
        if (round == 1) Shot("match-round-2-ready");
        Client().Expect("the notes", [&] { return engine.Play().clock.GetTick() != tick; });
    };
    for (int round = 1; round < static_cast<int>(kMatchRoundCount); ++round) {
        PressUntil(keys, hitting([this] { return Client().WasSent(SongEndReq::kId); }));
        Client().ExpectSent(SongEndReq::kId);
        Client().ExpectText("musicname", std::string(kSampleSongs[round % kSampleSongs.size()].title));
        if (round == 1 || round == 4) expectRoundPicture(round);
        if (round == 2) Shot("match-round-3");
    }
    // The last song's end opens the results dialog once the winners have cheered, whether the server's results have
    // come or not; when they come they fill it.
    Client().Mute(GameResultsNotice::kId);
    PressUntil(keys, hitting([&] { return screen.Board()->Engine().GetState() == NotePlayState::Finished; }));
    Client().Wait(1000);
    EXPECT_FALSE(Client().IsShown("st_ok"));
    EXPECT_FALSE(screen.Cast()->HasCelebrated());
    Client().Expect("the results dialog", [this] { return Client().IsShown("st_ok"); });
    EXPECT_TRUE(screen.Cast()->HasCelebrated());
    EXPECT_FALSE(Client().WasSent(SongEndReq::kId));
    EXPECT_EQ(Client().TextOf("st_name0"), "");
    const uint8_t own = CRoomData::Get().m_byOwnSlot;
    Client().Push(GameResultsNotice::Of({{.place = own, .score = 5000, .rank = 1}}, {}));
    Client().ExpectExactText("st_score0", "5000");
    // Behind the results the match is danced again from its first song, by the same dancers.
    const CStageDancer* dancer = screen.OwnDancer();
    ASSERT_NE(dancer, nullptr);
    Client().Expect("the match danced again", [&] { return dancer->GetDancePattern().group != nullptr; });
    Client().Wait(3000);
    Shot("match-results");
    Client().Click("saverecord");
    Client().Click("st_ok");
    Client().WaitState(StateId::MatchRoom);
    Client().ExpectSent(RoomRefreshReq::kId);

    // The replay holds the five songs, each in a section of its own with the player's steps.
    const std::vector<std::string> files = FileSystem::List(CPlayRecorder::kFolder, ".rec");
    ASSERT_EQ(files.size(), 1u);
    const ReplayLoad load = LoadReplayFile(files[0], ReplayReader::NoteChart);
    ASSERT_TRUE(load.game) << load.error;
    const ReplayGame& replay = *load.game;
    EXPECT_EQ(replay.header.description.songId, kSampleSongs[0].id);
    for (size_t round = 0; round < kMatchRoundCount; ++round) {
        EXPECT_EQ(replay.header.musicIds[round], kSampleSongs[round % kSampleSongs.size()].id) << round;
        EXPECT_FALSE(replay.Steps(round, own).empty()) << round;
    }
    const auto count = [&](int32_t kind) {
        return std::ranges::count_if(replay.events, [kind](const PlayEvent& e) { return e.kind == kind; });
    };
    EXPECT_EQ(count(4), 5);   // each song's music
    EXPECT_EQ(count(10), 4);  // each change of song
    EXPECT_EQ(replay.events.back().kind, 7);
}

TEST_F(CGameplayTest, AMatchOfOneEndsWhenThePlayerIsOut) {
    EnterRoom(true);
    StartGame({"solo", ChartFamily::Normal, PlayMode::Normal});
    Client().RequestState(StateId::GameplayMatch);
    Client().WaitState(StateId::GameplayMatch);
    Client().ExpectSent(GameReadyReq::kId);
    // Nothing is pressed, so every note is missed: the tenth shows the first expression.
    Client().Expect(
        "an expression", [this] { return Client().WasSent(ExpressionReq::kId); }, 60000);
    EXPECT_EQ(Client().ExpectSent<ExpressionReq>().value, 0);
    Shot("match-miss-expression");
    Client().Expect(
        "the knock-out",
        [this] {
            return Client().WasSent(StepReport::kId) && Client().ExpectSent<StepReport>().life == StepReport::kOutLife;
        },
        60000);
    // The game-over animation plays before the results, which the server has sent at once.
    Client().Wait(1200);
    EXPECT_FALSE(Client().IsShown("st_ok"));
    Shot("match-game-over");
    Client().Expect("the results", [this] { return Client().IsShown("st_ok"); });
    EXPECT_FALSE(Client().WasSent(SongEndReq::kId));
    Client().ExpectText("st_name0", "Ann");
}

TEST_F(CGameplayTest, AMatchSpectatorWatchesTheLeaderAndLeavesForTheHallWithCtrlQ) {
    EnterRoom();
    StandInFor({StateId::CommunityHall});
    StartGame({"watching", ChartFamily::Normal, PlayMode::Normal});
    constexpr uint8_t kWatchingPlace = 7;
    CRoomData::Get().m_byOwnSlot = kWatchingPlace;
    Client().RequestState(StateId::GameplayMatch);
    Client().WaitState(StateId::GameplayMatch);
    Client().ExpectSent(GameReadyReq::kId);
    auto& screen = dynamic_cast<CPlayScreen&>(*CStateMgr::Get().GetCurrentState());
    Client().Expect("the go", [&] { return screen.Phase() >= PlayPhase::Intro; });
    const int leader = screen.Cast()->GetLeadSlots()[0];
    ASSERT_GE(leader, 0);
    const Vec3 spot = screen.Cast()->DancerOfSlot(static_cast<size_t>(leader))->m_vBasePos;
    Client().Expect("the cameras on the leader", [&] { return CCameraMgr::Get().GetCameraOffset() == spot; });
    EXPECT_TRUE(Client().IsShown("AudiLabel"));

    // Q without Ctrl does nothing.
    Client().Key(kKeyQ);
    Client().Wait(100);
    EXPECT_FALSE(Client().WasSent(LeaveRoomReq::kId));
    Client().Key(kKeyQ, kKeyLeftCtrl);
    Client().ExpectBox("退回大厅……");
    Client().ExpectSent(LeaveRoomReq::kId);
    Client().WaitState(StateId::CommunityHall);
}

TEST_F(CGameplayTest, AMatchPlayerPutOutOfTheRoomIsSentOnAndTheCamerasFollowTheOwnDancer) {
    EnterRoom();
    StandInFor({StateId::Web});
    StartGame({"put out", ChartFamily::Normal, PlayMode::Normal});
    Client().RequestState(StateId::GameplayMatch);
    Client().WaitState(StateId::GameplayMatch);
    Client().ExpectSent(GameReadyReq::kId);
    auto& screen = dynamic_cast<CPlayScreen&>(*CStateMgr::Get().GetCurrentState());
    Client().Expect("the go", [&] { return screen.Phase() >= PlayPhase::Intro; });
    const Vec3 own = screen.OwnDancer()->m_vBasePos;
    Client().Expect("the cameras on the own dancer", [&] { return CCameraMgr::Get().GetCameraOffset() == own; });
    // The player who is out of life is no longer followed: the leader is.
    screen.OwnDancer()->m_nLife = DancerGauges::kLifeFloor;
    const CStageDancer* leader = screen.Cast()->DancerOfSlot(static_cast<size_t>(screen.Cast()->GetLeadSlots()[0]));
    Client().Expect("the cameras on the leader",
                    [&] { return CCameraMgr::Get().GetCameraOffset() == leader->m_vBasePos; });

    const uint8_t ownSlot = CRoomData::Get().m_byOwnSlot;
    Client().Push(PlayerLeftNotice{.place = ownSlot});
    Client().Wait(100);
    EXPECT_EQ(screen.Cast()->DancerOfSlot(ownSlot), nullptr);
    EXPECT_EQ(CRoomData::Get().GetPlayer(ownSlot), nullptr);
    Client().WaitState(StateId::Web);
}

TEST_F(CGameplayTest, AMatchPlayerWhoIsOutStaysOutThoughTheNotesStillHit) {
    CPlayScreen& screen = PlayToTheSong({"out", ChartFamily::Normal, PlayMode::Normal}, StateId::GameplayMatch);
    CStageDancer& own = *screen.OwnDancer();
    ASSERT_GT(screen.Cast()->Count(), 1u);
    own.m_nLife = DancerGauges::kLifeFloor;
    Client().Wait(100);
    EXPECT_NE(own.m_nResultStage, DancerGauges::kInSong);
    // Every note is hit from now on, and the life stays where it ran out.
    screen.Board()->Engine().SetAutoPlay(true);
    Client().Expect(
        "notes hit", [&] { return own.m_nCombo >= 5; }, 30'000);
    EXPECT_EQ(own.m_nLife, DancerGauges::kLifeFloor);
}

TEST_F(CGameplayTest, AMatchCountsTheOwnBestGradesFromTheReportThatTheServerPassesBack) {
    CPlayScreen& screen = PlayToTheSong({"best", ChartFamily::Normal, PlayMode::Normal}, StateId::GameplayMatch);
    CStageDancer& own = *screen.OwnDancer();
    const int32_t perfects = own.m_nGradeTallies[0];
    Client().Push(StepProgressNotice{
        .place = screen.OwnSlot(), .step = -1, .life = own.m_nLife, .tallies = GradeTallies{.perfect = 5}});
    Client().Expect("the own perfects", [&] { return own.m_nGradeTallies[0] == perfects + 5; });
}

// A match reads every report with its four tallies, and only a show-time match with a bonus after them: one cut
// before or in the tallies is dropped before anything changes, and one without a bonus is taken.
TEST_F(CGameplayTest, AMatchDropsAReportCutBeforeItsTalliesAndTakesOneWithoutABonus) {
    CPlayScreen& screen = PlayToTheSong({"cut", ChartFamily::Normal, PlayMode::Normal}, StateId::GameplayMatch);
    // Nothing from the stand-in comes between the pushes.
    Play("mute 4014");
    CStageDancer& own = *screen.OwnDancer();
    const int32_t perfects = own.m_nGradeTallies[0], score = own.m_nScore;
    const std::string head =
        Format("push 4015 u8:%d i32:-1 f32:0 i32:%d i32:%d", screen.OwnSlot(), score + 500, own.m_nLife);
    for (const char* cut : {"", " u16:5", " u16:5 u16:0 u16:0", " u16:5 u16:0 u16:0 u8:0"}) {
        Play(head + cut + "\nexpect-error \"message 4015 dropped\"\nwait 50");
        EXPECT_EQ(own.m_nScore, score) << cut;
        EXPECT_EQ(own.m_nGradeTallies[0], perfects) << cut;
    }
    Play(head + " u16:5 u16:0 u16:0 u16:0\nwait 50");
    EXPECT_EQ(own.m_nScore, score + 500);
    EXPECT_EQ(own.m_nGradeTallies[0], perfects + 5);
}

TEST_F(CGameplayTest, PerfectAndCoolFillThePowerGaugeUpToItsTop) {
    CPlayScreen& screen = PlayToTheSong({"power", ChartFamily::Normal, PlayMode::Normal});
    CStageDancer& own = *screen.OwnDancer();
    EXPECT_EQ(own.m_nPowerMax, 400);
    screen.Board()->Engine().SetAutoPlay(true);
    Client().Expect(
        "notes hit", [&] { return own.m_nCombo >= 5; }, 30'000);
    const auto& tallies = own.m_nGradeTallies;
    EXPECT_GT(own.m_nPowerGauge, 0);
    EXPECT_EQ(own.m_nPowerGauge, 2 * tallies[0] + tallies[1]);
    own.m_nPowerGauge = 399;
    const int32_t hits = tallies[0] + tallies[1];
    Client().Expect(
        "another hit", [&] { return tallies[0] + tallies[1] > hits; }, 30'000);
    EXPECT_EQ(own.m_nPowerGauge, 400);
}

// Results that come before the match is over wait for its end, which opens their dialog.
TEST_F(CGameplayTest, TheResultsRaiseTheLevelOfThePlayersWhoGainedOneWhenTheyAreShown) {
    EnterRoom(true);
    Client().Mute(GameResultsNotice::kId);
    StartGame({"solo", ChartFamily::Normal, PlayMode::Normal});
    Client().RequestState(StateId::GameplayMatch);
    Client().WaitState(StateId::GameplayMatch);
    Client().ExpectSent(GameReadyReq::kId);
    const uint8_t own = CRoomData::Get().m_byOwnSlot;
    CPlayerInfo* player = CRoomData::Get().GetPlayer(own);
    ASSERT_NE(player, nullptr);
    const uint16_t level = player->m_wLevel;
    Client().Push(GameResultsNotice::Of({{.place = own, .rank = 1, .levelGain = 2}}, {}));
    Client().Wait(1000);
    EXPECT_FALSE(Client().IsShown("st_ok"));
    EXPECT_EQ(player->m_wLevel, level);
    // Nothing is pressed: the player is out, and the game-over pictures end the match.
    Client().Expect(
        "the results", [this] { return Client().IsShown("st_ok"); }, 120000);
    Client().ExpectExactText("st_rank0", "1");
    EXPECT_EQ(player->m_wLevel, level + 2);
}

TEST_F(CGameplayTest, ADamagedChartIsReportedAndLeadsBackToTheRoom) {
    EnterRoom();
    PrepareGame({"damaged", ChartFamily::Normal, PlayMode::Normal});
    // A key of another song cannot open the chart. It is changed before the screen's loader can read it.
    CRoomData::Get().m_aGameSong[0].chartKey = KeyOf(ChartFamily::Normal, kSong + 1, KeyBlockOf::KeyboardChart);
    Client().RequestState(StateId::Gameplay);
    Client().WaitState(StateId::Gameplay);
    Client().ExpectError("Note文件破损");
    Client().ExpectBox("Note文件破损");
    EXPECT_FALSE(Client().WasSent(GameReadyReq::kId));
    Client().Click("Dialog-Close");
    Client().WaitState(StateId::Room);
    Client().ExpectSent(RoomRefreshReq::kId);
}

TEST_F(CGameplayTest, F2ChangesTheCameraAndAPlayerWhoLeavesLeavesTheStandings) {
    EnterRoom();
    StartGame({"leaving", ChartFamily::Normal, PlayMode::Normal});
    Client().WaitState(StateId::Gameplay);
    Client().ExpectSent(GameReadyReq::kId);
    Client().Expect("the go", [this] { return !Client().TextOf("nick2").empty(); });
    const CRoomData& room = CRoomData::Get();
    // F2 goes through the six fixed cameras and back to the stage's.
    Client().Key(kKeyF2);
    EXPECT_EQ(CCameraMgr::Get().GetCurrentCamera()->GetEye(), (Vec3{-3, 46, -181}));
    for (int camera = 0; camera < 6; ++camera) Client().Key(kKeyF2);
    EXPECT_FALSE(CCameraMgr::Get().IsStageCameraHeld());

    const uint8_t other = room.m_byOwnSlot == 0 ? 1 : 0;
    const std::string name = room.GetPlayer(other)->m_szName;
    Client().Push(PlayerLeftNotice{.place = other});
    Client().Expect("a shorter ranking", [this] { return Client().TextOf("nick2").empty(); });
    EXPECT_NE(Client().TextOf("nick0"), name);
    EXPECT_NE(Client().TextOf("nick1"), name);
    Client().ExpectExactText("PlayerCount", "2");
    EXPECT_FALSE(Client().IsShown("AudiLabel"));
    EXPECT_FALSE(Client().IsShown("lookerTitle"));

    // A spectator who comes in is listed.
    IntoRoomNotice spectator{.masterPlace = room.m_byMasterSlot, .place = 7};
    spectator.player.m_szName = "美嘉";
    Client().Push(spectator);
    Client().ExpectText("looker0", "美嘉");
    Client().Wait(500);
    EXPECT_FALSE(Client().BoxText());
    EXPECT_TRUE(Client().IsShown("lookerTitle"));
    Shot("gameplay-spectator-listed");
}

TEST_F(CGameplayTest, AGemBattleStartsWithOneGemInEveryRow) {
    EnterRoom();
    CRoomData::Get().m_roomKind = RoomMode::GemBattle;
    StartGame({"gems", ChartFamily::Normal, PlayMode::Normal});
    Client().WaitState(StateId::Gameplay);
    auto& screen = dynamic_cast<CPlayScreen&>(*CStateMgr::Get().GetCurrentState());
    Client().Expect("the chart", [&screen] { return screen.Phase() >= PlayPhase::Started; });
    const CGemRows& gems = screen.Board()->Engine().Gems();
    for (size_t row = 0; row < CGemRows::kRowCount; ++row) {
        const std::vector<uint8_t> kinds = gems.GetRow(row);
        ASSERT_EQ(kinds.size(), 1u) << row;
        EXPECT_GE(kinds[0], 1);
        EXPECT_LE(kinds[0], 3);
    }
    Client().Wait(1500);
    Shot("gameplay-gem-rows");
}

TEST_F(CGameplayTest, F4AndF3RaiseAndLowerTheCapMarksWithinZeroToFive) {
    EnterRoom();
    StartGame({"capmarks", ChartFamily::Kelpo, PlayMode::Kelpo});
    Client().WaitState(StateId::Gameplay);
    Client().Expect("the go", [this] { return !Client().TextOf("nick2").empty(); });
    // The level outlives the game, so it is first brought down to its floor.
    for (int press = 0; press < 6; ++press) Client().Key(kKeyF3);
    EXPECT_EQ(CapMarkLevel(), 0);
    // Presses of one key, and the level after them.
    const std::tuple<ScanCode, int, int> steps[] = {{kKeyF4, 2, 2}, {kKeyF4, 5, 5}, {kKeyF3, 1, 4}};
    for (const auto& [key, presses, level] : steps) {
        for (int press = 0; press < presses; ++press) Client().Key(key);
        EXPECT_EQ(CapMarkLevel(), level) << presses;
    }
    for (int press = 0; press < 5; ++press) Client().Key(kKeyF3);
    EXPECT_EQ(CapMarkLevel(), 0);
}

TEST_F(CGameplayTest, TheShiftKeysLeanTheColourModesBoardOnePanelToTheirSide) {
    const LeanState& lean = StartColourGame("lean");
    ASSERT_EQ(lean.current, LeanState::kCentre);
    Client().Key(kKeyLeftShift);
    EXPECT_TRUE(lean.animating);
    Client().Expect(
        "the left panel", [&] { return lean.current == LeanState::kLeft; }, 1'500);
    // Further left there is nothing, and the other Shift leans back.
    Client().Key(kKeyLeftShift);
    EXPECT_EQ(lean.current, LeanState::kLeft);
    Client().Key(kKeyRightShift);
    Client().Expect(
        "the centre again", [&] { return lean.current == LeanState::kCentre; }, 1'500);
}

TEST_F(CGameplayTest, TheHeadsUpDisplayStaysWholeOverTheColourModesSidePanels) {
    const LeanState& lean = StartColourGame("lean-hud");
    ASSERT_EQ(lean.current, LeanState::kCentre);
    ASSERT_FALSE(lean.animating);

    // The right panel, a quarter of a board wide, stands at x 543 to 622 over the whole height, where the captions
    // 排行榜, 得分, 生命 and 名次 begin.
    const Image frame = Client().Capture();
    constexpr Color kCaption = 0xFFCFC6FF;
    int caption = 0;
    for (int y = 74; y < 352; ++y) {
        for (int x = 548; x < 615; ++x) {
            const Color pixel = frame.At(x, y);
            caption += std::abs(RedOf(pixel) - RedOf(kCaption)) <= 24 &&
                       std::abs(GreenOf(pixel) - GreenOf(kCaption)) <= 24 &&
                       std::abs(BlueOf(pixel) - BlueOf(kCaption)) <= 24;
        }
    }
    EXPECT_GT(caption, 100);
    Shot("gameplay-lean-hud");
}

TEST_F(CGameplayTest, TheDrumLaneRunsUncoveredToTheRightEdgeOfTheScreen) {
    const CPlayScreen& screen = PlayToTheSong({"drum-lane", ChartFamily::Drum, PlayMode::Drum});
    Client().Expect("the notes", [&] { return screen.Phase() >= PlayPhase::Playing; });
    // With spectators the panel that lists them is shown too.
    IntoRoomNotice spectator{.masterPlace = CRoomData::Get().m_byMasterSlot, .place = 7};
    spectator.player.m_szName = "美嘉";
    Client().Push(spectator);
    Client().ExpectText("looker0", "美嘉");
    Client().Expect("the spectators' panel", [this] { return Client().IsShown("Lookers"); });
    Client().Wait(200);
    // The lane lies across the screen from y 400 to 500, its upper and lower edges lines of one colour each, which
    // notes do not reach.
    const Image frame = Client().Capture();
    for (const int edgeY : {402, 498}) {
        const Color edge = frame.At(200, edgeY);
        int uncovered = 0;
        for (int x = 540; x < 800; ++x) uncovered += frame.At(x, edgeY) == edge;
        EXPECT_GT(uncovered, 250) << "at y " << edgeY;
    }
    Shot("gameplay-drum-lane");
}

TEST_F(CGameplayTest, AKelpoGameInAnOrdinaryRoomHasNotePicturesAndCountsDownItsTime) {
    EnterRoom();
    ASSERT_NE(CRoomData::Get().m_byMatchMode, 2);  // a channel of no particular kind
    StartGame({"kelpo-board", ChartFamily::Kelpo, PlayMode::Kelpo});
    Client().WaitState(StateId::Gameplay);
    Client().Expect("the go", [this] { return !Client().TextOf("nick2").empty(); });
    auto& screen = dynamic_cast<CPlayScreen&>(*CStateMgr::Get().GetCurrentState());
    Client().Expect("the chart's start",
                    [this] { return Client().TextOf("musictime").find('-') == std::string::npos; });
    // Through the chart's lead-in the whole song is still to come.
    const CSongClock& clock = screen.Board()->Engine().Play().clock;
    Client().Expect("the lead-in", [&clock] { return clock.GetPosition() < -100; });
    Client().ExpectText("musictime", "0 : 32    0 : 32");
    Client().Expect("the first tick", [&clock] { return clock.GetPosition() >= 0; });
    Client().Wait(3000);
    const auto& field = dynamic_cast<const CNoteField&>(screen.Board()->Engine().View());
    EXPECT_GT(field.Skin().Notes().Count(), 0);
    // The key samples are the music, so the time left comes from the song's length, a few seconds in.
    int leftMinutes = 0, leftSeconds = 0, minutes = 0, seconds = 0;
    ASSERT_EQ(std::sscanf(Client().TextOf("musictime").c_str(), "%d : %d %d : %d", &leftMinutes, &leftSeconds, &minutes,
                          &seconds),
              4);
    const int left = leftMinutes * 60 + leftSeconds, total = minutes * 60 + seconds;
    EXPECT_EQ(total, 32);
    EXPECT_NEAR(left, total - 3, 1);
    Shot("gameplay-kelpo-board");
}

TEST_F(CGameplayTest, TheSevenLaneModeOnTheMatShowsTheSixKeySongsWithTheirNotePictures) {
    EnterRoom();
    StartGame({"mat-seven-lanes", ChartFamily::SixKey, PlayMode::Kelpo, InputDeviceMode::DanceMat});
    Client().WaitState(StateId::Gameplay);
    Client().Expect("the go", [this] { return !Client().TextOf("nick2").empty(); });
    Client().Wait(9000);
    auto& screen = dynamic_cast<CPlayScreen&>(*CStateMgr::Get().GetCurrentState());
    const auto& field = dynamic_cast<const CNoteField&>(screen.Board()->Engine().View());
    EXPECT_GT(field.Skin().Notes().Count(), 0);
    EXPECT_GT(field.Skin().IdleKeys().Count(), 0);
    Shot("gameplay-mat-seven-lanes");
}

TEST_F(CGameplayTest, InTeamPlayTheTeamsAreCountedAndTheOwnTeamRanked) {
    EnterRoom();
    CRoomData& room = CRoomData::Get();
    // The two computer players against the player, who is alone in the second team and ranks behind the first.
    room.m_teamLayout = TeamLayout::TwoAgainstTwo;
    for (uint8_t slot = 0; slot < kSeatCount; ++slot) {
        if (CPlayerInfo* player = room.GetPlayer(slot)) player->m_byTeam = slot == room.m_byOwnSlot ? Team::B : Team::A;
    }
    StartGame({"teams", ChartFamily::Normal, PlayMode::Normal});
    Client().WaitState(StateId::Gameplay);
    Client().Expect("the go", [this] { return !Client().TextOf("nick2").empty(); });
    Client().ExpectExactText("PlayerCount", "2");
    Client().ExpectExactText("MyCurRank", "2");
}

// The hall's flight to the dance place stays in the camera lists when the hall hands over to a room; the first game
// after it films the stage with the stage's own cameras, as every later one does.
TEST_F(CGameplayTest, TheFirstGameAfterTheHallsFlightFilmsTheStageWithItsOwnCamerasOnly) {
    Play("include to-room.txt\nwait 500");
    ASSERT_GT(CCameraMgr::Get().GetListSize(CameraList::Stage), 0u) << "the hall left no flight";
    std::vector<size_t> filmed;
    for (int game = 0; game < 2; ++game) {
        Play("click start\nwait-state 10\nwait 1000");
        filmed.push_back(CCameraMgr::Get().GetListSize(CameraList::Stage));
        Client().RequestState(StateId::Room);
        Client().WaitState(StateId::Room);
        Play("wait 500");
    }
    EXPECT_GT(filmed[1], 0u);
    EXPECT_EQ(filmed[0], filmed[1]);
}

TEST_F(CGameplayTest, WithThePlainViewTheGameIsWatchedFromTheFirstFixedCamera) {
    EnterRoom();
    CClientConfig::Get().SetViewDefault(true);
    StartGame({"plain view", ChartFamily::Normal, PlayMode::Normal});
    Client().WaitState(StateId::Gameplay);
    Client().Expect("the go", [this] { return !Client().TextOf("nick2").empty(); });
    Client().Wait(500);
    EXPECT_EQ(CCameraMgr::Get().GetCurrentCamera()->GetEye(), (Vec3{-3, 46, -181}));
    // F2 goes on to the second.
    Client().Key(kKeyF2);
    EXPECT_EQ(CCameraMgr::Get().GetCurrentCamera()->GetEye(), (Vec3{-96, 85, -126}));
    CClientConfig::Get().SetViewDefault(false);
}

TEST_F(CGameplayTest, AnotherPlayersProgressAddsTheirBestGradesToTheirDancer) {
    CPlayScreen& screen = PlayToThirdStep();
    const uint8_t other = CRoomData::Get().m_byOwnSlot == 0 ? 1 : 0;
    CStageDancer& dancer = *screen.Cast()->DancerOfSlot(other);
    const int32_t perfects = dancer.m_nGradeTallies[0];
    Client().Push(
        StepProgressNotice{.place = other, .step = -1, .life = dancer.m_nLife, .tallies = GradeTallies{.perfect = 5}});
    Client().Expect("the perfects", [&] { return dancer.m_nGradeTallies[0] == perfects + 5; });
}

TEST_F(CGameplayTest, ALateProgressReportIsDancedAtOnceJoiningTheGroupBeingDanced) {
    // The report of step n earns group n + 2, whose length it carries: it is queued while that group is ahead, joined
    // where it has got to while it is being danced, and danced through once it has passed; never group n itself.
    CPlayScreen& screen = PlayToThirdStep();
    const uint8_t other = CRoomData::Get().m_byOwnSlot == 0 ? 1 : 0;
    CStageDancer& dancer = *screen.Cast()->DancerOfSlot(other);
    int step = screen.MoveIndex();
    Client().Push(StepProgressNotice{
        .place = other, .step = step - 1, .stepTime = 50, .life = dancer.m_nLife, .tallies = GradeTallies{}});
    Client().Expect(
        "the next step", [&] { return screen.MoveIndex() == step + 1; }, 30'000);
    EXPECT_EQ(dancer.GetDancePattern().group, screen.Motions().GetGroup(static_cast<size_t>(step + 1)));

    step = screen.MoveIndex();
    const MotionGroup* now = screen.Motions().GetGroup(static_cast<size_t>(step));
    Client().Push(StepProgressNotice{
        .place = other, .step = step - 2, .stepTime = 100, .life = dancer.m_nLife, .tallies = GradeTallies{}});
    Client().Expect("the group being danced", [&] { return dancer.GetDancePattern().group == now; });
    // One for a group that has passed is danced through.
    const MotionGroup* passed = screen.Motions().GetGroup(static_cast<size_t>(step - 1));
    Client().Push(StepProgressNotice{
        .place = other, .step = step - 3, .stepTime = 100, .life = dancer.m_nLife, .tallies = GradeTallies{}});
    Client().Expect("the passed group", [&] { return dancer.GetDancePattern().group == passed; });
}

constexpr int kThreeDSkin = 11;

/// Waits for the screen's 3D board of the song being played; null if none comes.
const Ctl2D::CCtlNotesShow* ExpectNotes3D(CHarness& client) {
    auto* screen = dynamic_cast<CPlayScreen*>(CStateMgr::Get().GetCurrentState());
    client.Expect("the 3D board", [&] { return screen && screen->Notes3D() && screen->Board(); });
    const Ctl2D::CCtlNotesShow* notes = screen ? screen->Notes3D() : nullptr;
    // Every note that the engine judges, and no other, is on the board.
    if (notes) {
        const auto judged = static_cast<size_t>(screen->Board()->Engine().Play().chart->GetIndexedNoteCount());
        EXPECT_EQ(notes->GetNotes().size(), judged);
    }
    return notes;
}

TEST_F(CGameplayTest, TheThreeDSkinShowsTheSongOnABoardOfModelsInEachDirection) {
    EnterRoom();
    const std::pair<NoteDirection, const char*> kDirections[] = {
        {NoteDirection::Up, "up"}, {NoteDirection::Tilted, "tilted"}, {NoteDirection::Down, "down"}};
    for (const auto& [direction, name] : kDirections) {
        SCOPED_TRACE(name);
        CClientConfig::Get().SetNoteDirection(direction);
        CRoomData::Get().m_nNoteSkin = kThreeDSkin;
        const std::string shot = Format("3d-%s", name);
        const GameCase game{shot, ChartFamily::Normal, PlayMode::Normal};
        StartGame(game);
        Client().WaitState(StateId::Gameplay);
        const Ctl2D::CCtlNotesShow* notes = ExpectNotes3D(Client());
        ASSERT_NE(notes, nullptr);
        EXPECT_EQ(notes->JudgeLineBoardY(), direction == NoteDirection::Up ? 92 : -92);
        const size_t shown = notes->GetNotes().size();
        PlayThrough(game);
        EXPECT_LT(notes->GetNotes().size(), shown) << "the notes that were hit have gone";
        Client().Expect("the results", [this] { return Client().IsShown("st_ok"); });
        Client().Click("st_ok");
        Client().WaitState(StateId::Room);
        EXPECT_EQ(CRoomData::Get().m_nNoteSkin, kThreeDSkin) << "a chosen skin stays";
    }
    CClientConfig::Get().SetNoteDirection(NoteDirection::Up);
}

TEST_F(CGameplayTest, EachRoundOfAMatchHasA3DBoardOfItsOwn) {
    EnterRoom();
    CRoomData::Get().m_nNoteSkin = kThreeDSkin;
    StartGame({"match-3d", ChartFamily::Normal, PlayMode::Normal});
    Client().RequestState(StateId::GameplayMatch);
    Client().WaitState(StateId::GameplayMatch);
    const GameCase keys{"match-3d", ChartFamily::Normal, PlayMode::Normal};
    for (int round = 0; round < static_cast<int>(kMatchRoundCount); ++round) {
        SCOPED_TRACE(round);
        ASSERT_NE(ExpectNotes3D(Client()), nullptr);
        if (round + 1 == static_cast<int>(kMatchRoundCount)) break;
        PressUntil(keys, [this] { return Client().WasSent(SongEndReq::kId); });
        Client().ExpectSent(SongEndReq::kId);
        Client().ExpectText("musicname", std::string(kSampleSongs[(round + 1) % kSampleSongs.size()].title));
    }
}

}  // namespace
