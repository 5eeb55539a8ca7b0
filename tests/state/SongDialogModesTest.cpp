// Every mode of the room's song dialog, the note-chart modes and the key-sequence variants, played with every song that
// the dialog offers in it.
#include <gtest/gtest.h>

#include "data/room/RoomData.h"
#include "dialog/room/MusicSelDlg.h"
#include "drive/Harness.h"
#include "net/msg/Room.h"
#include "note/NewNote.h"
#include "state/StateMgr.h"
#include "state/play/PlayScreen.h"
#include "state/play/StateGamePlayVQ.h"
#include "support/ClientTest.h"
#include "system/input/KeyMapper.h"
#include "system/input/Lanes.h"

namespace {

struct ModeCase {
    size_t mode = 0;
    std::string_view device;  ///< The button of the way of playing, where the channels are listed.
    size_t songs = 4;
};

/// In a room of the player's own, entered by the keyboard or the mat.
class COwnRoomTest : public CClientTest {
protected:
    void EnterOwnRoom(std::string_view device) {
        Play(Format(R"(include to-selection.txt
click %s
click server0
wait-state 16
expect-shown guangyun0
expect-shown hallwin0
click TheBossDlg_Btn_OK
expect-hidden TheBossDlg_Btn_OK
click-at 440 300
expect-text roomname0 "一起来跳舞"
click ComeBack
wait 1000
click dancelobby
wait-state 3
click createroom
wait 500
click Dialog-OK
wait-state 6
expect-text AvatarName0 "Ann")",
                    device));
    }

    /// Chooses the dialog's mode `mode`, with the song that it offers first.
    void ChooseMode(size_t mode) {
        Client().Click("songselect");
        Client().Wait(500);
        Client().ClickRow("modelist", static_cast<int>(mode));
        Client().Click("Dialog-OK");
        Client().ExpectText("modename", RoomModeChoices()[mode].name);
    }

    /// The song's chart is on a board of the mode's lanes, each lane in a place of its own, where its key and its
    /// notes are drawn; the tilted mode's board is the tilted one.
    void ExpectChartGame(const RoomModeChoice& mode, const SongChoice& song) {
        Client().WaitState(StateId::Gameplay);
        auto& screen = dynamic_cast<CPlayScreen&>(*CStateMgr::Get().GetCurrentState());
        Client().Expect(
            "the song", [&] { return screen.Phase() >= PlayPhase::Playing; }, 30'000);
        EXPECT_EQ(Client().BoxText(), std::nullopt);
        ASSERT_NE(screen.Board(), nullptr);
        EXPECT_GT(screen.Board()->Engine().GetNoteCount(), 0u);
        const NoteSetup& setup = screen.Board()->Engine().Play().setup;
        EXPECT_NE(setup.LaneX()[0], setup.LaneX()[1]);
        EXPECT_EQ(setup.IsTilted(), mode.playMode == PlayMode::Tilt);
        Client().ExpectText("s_musicname", song.title);
    }

    /// The variant's controller plays the song from the level that the dialog names, with a row to type: one that it
    /// offers, or in the free mode the first step of the level that the player may choose.
    void ExpectKeySequenceGame(const RoomModeChoice& mode, const SongChoice& song) {
        Client().WaitState(StateId::GamePlayVQ);
        auto& screen = dynamic_cast<CStateGamePlay_VQ&>(*CStateMgr::Get().GetCurrentState());
        Client().Expect(
            "the song", [&] { return screen.Controller() && screen.Controller()->m_dwMusicStart != 0; }, 30'000);
        EXPECT_EQ(Client().BoxText(), std::nullopt);
        EXPECT_EQ(screen.Variant(), mode.keySeqKind);
        EXPECT_EQ(CRoomData::Get().m_nKeySeqSongId, song.id);
        EXPECT_EQ(KeySequenceLevelText(mode.keySeqKind), Format("LV %d 起", screen.Controller()->GetLevel()));
        Client().Expect("a row to type", [&] {
            VQKeyRow typed, next;
            return screen.Controller()->Sequence().GetTestRecords(typed, next) && next.count > 0;
        });
    }
};

class CSongDialogModesTest : public COwnRoomTest, public testing::WithParamInterface<ModeCase> {};

TEST_P(CSongDialogModesTest, TheModePlaysEverySongThatTheDialogOffersInIt) {
    EnterOwnRoom(GetParam().device);
    const RoomModeChoice& mode = RoomModeChoices()[GetParam().mode];
    const bool keySeq = mode.family == ModeFamily::SkyDance;
    const std::vector<SongChoice> songs = SongsOfMode(mode);
    EXPECT_EQ(songs.size(), GetParam().songs);
    for (size_t song = 0; song < songs.size(); ++song) {
        SCOPED_TRACE(songs[song].title);
        Client().Click("songselect");
        Client().Wait(500);
        Client().ClickRow("modelist", static_cast<int>(GetParam().mode));
        Client().ClickRow("songlist", static_cast<int>(song));
        Client().Click("Dialog-OK");
        Client().ExpectText("modename", mode.name);
        Client().ExpectText("songname", songs[song].title);

        Client().Click("start");
        if (keySeq) ExpectKeySequenceGame(mode, songs[song]);
        else ExpectChartGame(mode, songs[song]);

        // To its end, and from the results back to the room, which has the same mode and song again.
        const std::string_view ok = keySeq ? "ok" : "st_ok";
        Client().Expect(
            "the results", [&] { return Client().IsShown(ok) && !Client().Control(ok).IsDisabled(); }, 120'000);
        EXPECT_EQ(Client().BoxText(), std::nullopt);
        Client().Click(ok);
        Client().WaitState(StateId::Room);
        Client().ExpectText("modename", mode.name);
        Client().ExpectText("songname", songs[song].title);
    }
}

TEST_F(COwnRoomTest, TheHuntsStageGivesWayToTheRoomsOwnForTheNextModeAndItsGames) {
    constexpr size_t kHunt = 6, kColour = 7;
    EnterOwnRoom("keyboard");
    Client().ExpectExactText("scenename", "舞台 1");
    ChooseMode(kHunt);
    Client().ExpectExactText("scenename", "怪物狩猎舞台");

    // The dialog opens on the hunt's stage and leaves the stage alone, which the player did not step through.
    Client().Link().ForgetSent();
    ChooseMode(kColour);
    EXPECT_FALSE(Client().WasSent(SetSceneReq::kId));
    Client().ExpectExactText("scenename", "舞台 1");

    Client().Click("start");
    Client().WaitState(StateId::Gameplay);
    EXPECT_EQ(CRoomData::Get().m_nScene, 0);
    Client().Expect(
        "the results", [this] { return Client().IsShown("st_ok"); }, 120'000);
    Client().Click("st_ok");
    Client().WaitState(StateId::Room);
    Client().ExpectExactText("scenename", "舞台 1");

    // While the hunt is chosen its stage cannot be stepped; from it, another mode's arrows step into the room's stages.
    ChooseMode(kHunt);
    Client().Click("songselect");
    Client().Wait(500);
    Client().ExpectExactText("scenename", "怪物狩猎舞台");
    EXPECT_TRUE(Client().Control("scenenext").IsDisabled());
    EXPECT_TRUE(Client().Control("sceneprev").IsDisabled());
    Client().ClickRow("modelist", static_cast<int>(kColour));
    Client().Click("scenenext");
    Client().ExpectExactText("scenename", "舞台 1");
    Client().Click("sceneprev");
    Client().ExpectExactText("scenename", "舞台 37");
}

/// The highest lane of the chart that carries a note; -1 if none does.
int HighestLaneWithNotes(const CNoteChart& chart) {
    int highest = -1;
    for (int channel = Channel::kFirstLane; chart.IsNoteChannel(channel); ++channel) {
        for (int tick = 0; tick < chart.GetEndTick(); ++tick) {
            if (chart.EventAt(tick, channel)) highest = channel - Channel::kFirstLane;
        }
    }
    return highest;
}

/// A key of the keyboard that the screen has bound to the lane; none if there is none.
ScanCode KeyOfLane(size_t lane) {
    for (const auto& [from, to] : CKeyMapper::Get().GetMap()) {
        const bool key = from <= 0xFF;
        if (key && (to == kLaneCodes.at(lane) || (lane < kDrumLaneCodes.size() && to == kDrumLaneCodes[lane])))
            return static_cast<ScanCode>(from);
    }
    return kKeyNone;
}

TEST_F(COwnRoomTest, EveryLaneOfEachNoteChartModeHasAKeyThatPressesIt) {
    // The lanes of each note-chart mode, in the dialog's order: the MoveUp board's rising line is its seventh, and the
    // drums have two.
    constexpr size_t kLanes[] = {4, 4, 4, 7, 2, 6, 4, 4};
    EnterOwnRoom("keyboard");
    for (size_t mode = 0; mode < RoomModeChoices().size(); ++mode) {
        if (RoomModeChoices()[mode].family == ModeFamily::SkyDance) continue;
        SCOPED_TRACE(RoomModeChoices()[mode].name);
        ChooseMode(mode);
        Client().Click("start");
        Client().WaitState(StateId::Gameplay);
        auto& screen = dynamic_cast<CPlayScreen&>(*CStateMgr::Get().GetCurrentState());
        Client().Expect(
            "the notes",
            [&] { return screen.Board() && screen.Board()->Engine().GetState() == NotePlayState::Playing; }, 30'000);
        const CNewNote& engine = screen.Board()->Engine();
        const int highest = HighestLaneWithNotes(*engine.Play().chart);
        EXPECT_GE(highest, 0);
        EXPECT_LT(highest, static_cast<int>(kLanes[mode]));
        for (size_t lane = 0; lane < kLanes[mode]; ++lane) {
            SCOPED_TRACE(lane);
            const ScanCode key = KeyOfLane(lane);
            EXPECT_NE(key, kKeyNone);
            if (key == kKeyNone) continue;
            Client().SetKey(key, true);
            Client().Wait(30);
            EXPECT_TRUE(engine.Play().lanes[lane].down);
            Client().SetKey(key, false);
            Client().Wait(30);
            EXPECT_FALSE(engine.Play().lanes[lane].down);
        }
        Client().Expect(
            "the results", [this] { return Client().IsShown("st_ok") && !Client().Control("st_ok").IsDisabled(); },
            120'000);
        Client().Click("st_ok");
        Client().WaitState(StateId::Room);
    }
}

// A stage stepped before the hunt is chosen would move the hunt out of its own room: it is not sent, and the room has
// its own stage again after the hunt.
TEST_F(COwnRoomTest, AStageSteppedBeforeTheHuntIsChosenIsNotSent) {
    constexpr size_t kNormal = 0, kHunt = 6;
    EnterOwnRoom("keyboard");
    Client().Click("songselect");
    Client().Wait(500);
    Client().Click("scenenext");
    Client().ExpectExactText("scenename", "舞台 2");
    Client().ClickRow("modelist", static_cast<int>(kHunt));
    Client().ExpectExactText("scenename", "怪物狩猎舞台");
    Client().Link().ForgetSent();
    Client().Click("Dialog-OK");
    Client().ExpectText("modename", RoomModeChoices()[kHunt].name);
    Client().Wait(500);
    EXPECT_FALSE(Client().WasSent(SetSceneReq::kId));
    EXPECT_EQ(CRoomData::Get().m_nScene, kMonsterHuntScene);
    Client().ExpectExactText("scenename", "怪物狩猎舞台");

    ChooseMode(kNormal);
    Client().ExpectExactText("scenename", "舞台 1");
    EXPECT_EQ(CRoomData::Get().m_nScene, 0);

    // A step that the player takes back to another mode before OK counts again.
    Client().Click("songselect");
    Client().Wait(500);
    Client().Click("scenenext");
    Client().ClickRow("modelist", static_cast<int>(kHunt));
    Client().ClickRow("modelist", static_cast<int>(kNormal));
    Client().ExpectExactText("scenename", "舞台 2");
    Client().Click("Dialog-OK");
    Client().ExpectSent(SetSceneReq::kId);
    Client().ExpectExactText("scenename", "舞台 2");
}

std::vector<ModeCase> EveryModeAndDevice() {
    std::vector<ModeCase> cases;
    for (const std::string_view device : {"keyboard", "danceMat"}) {
        for (size_t mode = 0; mode < RoomModeChoices().size(); ++mode) {
            // The shortest song plays too few bars for the eight-key sync mode from level 6 and for the family mode.
            const uint8_t kind = RoomModeChoices()[mode].keySeqKind;
            const bool fromLevelSix =
                RoomModeChoices()[mode].family == ModeFamily::SkyDance && (kind == 4 || kind == 9);
            cases.push_back({mode, device, fromLevelSix ? 3u : 4u});
        }
    }
    return cases;
}
INSTANTIATE_TEST_SUITE_P(Modes, CSongDialogModesTest, testing::ValuesIn(EveryModeAndDevice()),
                         [](const testing::TestParamInfo<ModeCase>& info) {
                             return Format("mode_%zu_%s", info.param.mode, info.param.device);
                         });

}  // namespace
