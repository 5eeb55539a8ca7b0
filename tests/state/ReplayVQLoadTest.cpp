#include <typeindex>

#include "2DControl/QelUIMgr.h"
#include "base/Error.h"
#include "note/keyseq/VQPlayModes.h"
#include "platform/FileSystem.h"
#include "state/ReplayTestFiles.h"
#include "state/StateMgr.h"
#include "state/common/ReplayReader.h"
#include "state/play/StateReplayVQ.h"
#include "support/ClientTest.h"
#include "system/config/ClientConfig.h"
#include "system/render/CameraMgr.h"
#include "system/render/UIPicMgr.h"

namespace {

/// A key-sequence replay opened from the house's television, as far as its loading goes.
class CReplayVQLoadTest : public CClientTest {
protected:
    static constexpr const char* kFile = "090101120000.rec";
    static constexpr int32_t kSong = 1;

    void SetUp() override { StartOnBlankScreen(StateId::CommunityHall); }

    /// A game of `mode` with players in `seats`, two groups of rows and one typed row, and no events: it stays at
    /// its set-up.
    static void SaveGame(uint8_t mode, std::initializer_list<size_t> seats, int32_t song = kSong) {
        CPlayRecorder recorder;
        recorder.ResetHeader();
        recorder.SetHeader({.scene = 3,
                            .playerCount = static_cast<int32_t>(seats.size()),
                            .songId = song,
                            .ownSlot = static_cast<uint8_t>(*seats.begin()),
                            .roomKind = mode,
                            .dateTime = {9, 1, 1, 12, 0, 0},
                            .recordKind = GameDescription::kKeySequence,
                            .roomSeed = 7,
                            .familySideA = {255, 255, 255},
                            .familySideB = {255, 255, 255}});
        for (const size_t slot : seats) {
            recorder.AddPlayer(ReplayTestPlayer(slot), slot, nullptr);
            recorder.SetPlayerValues(slot, 20.0f * static_cast<float>(slot), 0, 0);
        }
        recorder.StartRecording();
        recorder.EndRecording();
        const std::vector<std::vector<VQKeyRowSnapshot>> groups(2, std::vector<VQKeyRowSnapshot>(3));
        const std::vector<VQKeyRowSnapshot> singles(1);
        ASSERT_TRUE(FileSystem::IsFolder(CPlayRecorder::kFolder) || FileSystem::CreateFolder(CPlayRecorder::kFolder));
        ASSERT_TRUE(
            FileSystem::Save(Format("%s\\%s", CPlayRecorder::kFolder, kFile), recorder.Serialize(&groups, &singles)));
    }

    CStateReplay_VQ& Open() {
        CClientConfig::Get().Session().replayFile = kFile;
        Client().RequestState(StateId::ReplayVQ);
        return dynamic_cast<CStateReplay_VQ&>(*CStateMgr::Get().GetCurrentState());
    }
};

// The file is read and the game built on the screen's own loader, which leaves the dancers to the first frame after
// it: until then the screen is loading, busy and without dancers.
TEST_F(CReplayVQLoadTest, TheDancersComeOnTheFirstFrameAfterTheLoaderAndTheRecordedModeChoosesTheController) {
    struct Case {
        uint8_t mode;
        std::type_index controller;
    };
    // The family game replays on the Normal controller, unlike the game itself.
    const Case kCases[] = {{0, typeid(CVQPlayNormal)}, {1, typeid(CVQPlayFree)}, {4, typeid(CVQPlaySync)},
                           {5, typeid(CVQPlayCrazy)},  {7, typeid(CVQPlayPet)},  {9, typeid(CVQPlayNormal)},
                           {12, typeid(CVQPlayNormal)}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        SaveGame(c.mode, {1, 4});
        CStateReplay_VQ& replay = Open();
        int frames = 0;
        for (; !replay.Cast(); ++frames) {
            ASSERT_LT(frames, 100) << "the dancers never come";
            EXPECT_TRUE(replay.IsLoading());
            EXPECT_TRUE(replay.IsBusy());
            EXPECT_EQ(replay.Phase(), PlayPhase::Loading);
            Client().Step();
        }
        EXPECT_GT(frames, 1);
        EXPECT_FALSE(replay.IsLoading());
        EXPECT_EQ(replay.Phase(), PlayPhase::Waiting);
        ASSERT_NE(replay.Controller(), nullptr);
        EXPECT_STREQ(typeid(*replay.Controller()).name(), c.controller.name());
        EXPECT_TRUE(replay.Controller()->m_bReplay);
        EXPECT_EQ(replay.Controller()->m_recordedGroups.size(), 2u);
        EXPECT_EQ(replay.Controller()->m_recordedSingles.size(), 1u);
        // The heads' windows are the seats' own, so that the seats without a dancer are drawn first.
        for (const size_t seat : {1, 4}) {
            const CStageDancer* dancer = replay.Cast()->DancerOfSlot(seat);
            ASSERT_NE(dancer, nullptr) << seat;
            ASSERT_NE(dancer->m_pNameWindow.Get(), nullptr) << seat;
            EXPECT_EQ(dancer->m_pNameWindow.Get()->GetParent(), CQelUIMgr::Get().GetSubWindow(static_cast<int>(seat)))
                << seat;
        }
        Client().Click("ReplayExit");
        Client().WaitState(StateId::CommunityHall);
    }
}

// A controller that cannot start is fatal where the screen's loader is waited for. By then the controller of the
// recorded mode has the file's rows, and the layout and the stage's cameras are loaded; the dancers are not.
TEST_F(CReplayVQLoadTest, AControllerThatCannotStartIsFatalAtTheWaitAfterTheLayoutAndTheStage) {
    SaveGame(3, {0, 2}, 99999);
    CStateReplay_VQ& replay = Open();
    try {
        for (int frame = 0; frame < 100; ++frame) Client().Step();
        ADD_FAILURE() << "the error was not fatal";
    } catch (const CQelException& error) {
        EXPECT_EQ(std::string_view(error.what()), "没有找到歌曲 99999");
    }
    EXPECT_TRUE(Client().Problems().TakeErrors("CStateReplay_VQ::WaitLoading: 没有找到歌曲 99999"));
    ASSERT_NE(replay.Controller(), nullptr);
    EXPECT_STREQ(typeid(*replay.Controller()).name(), typeid(CVQPlaySync).name());
    EXPECT_EQ(replay.Controller()->m_recordedGroups.size(), 2u);
    EXPECT_NE(CQelUIMgr::Get().FindControl("ReplayExit"), nullptr);
    EXPECT_GT(CCameraMgr::Get().GetListSize(CameraList::Stage), 0u);
    EXPECT_EQ(replay.Cast(), nullptr);
}

// The replay takes the pictures of the recorded mode, the arrows and the faces, and lets the faces go with the mode's
// as it ends; the arrows stay, as the house screens that it returns to keep them.
TEST_F(CReplayVQLoadTest, TheReplayHoldsTheModesPicturesTheArrowsAndTheFaces) {
    constexpr const char* kArrow = "arrow\\arrow.an";
    constexpr const char* kFace = "playingexp\\laugh.an";
    CUIPicMgr& pictures = CUIPicMgr::Get();
    pictures.UnloadPics("arrow\\");
    pictures.UnloadPics("PlayingExp\\");
    SaveGame(0, {1, 4});
    CStateReplay_VQ& replay = Open();
    for (int frame = 0; !replay.Cast(); ++frame) {
        ASSERT_LT(frame, 100) << "the dancers never come";
        Client().Step();
    }
    EXPECT_TRUE(pictures.HasPic(kArrow));
    EXPECT_TRUE(pictures.HasPic(kFace));

    Client().Click("ReplayExit");
    Client().WaitState(StateId::CommunityHall);
    EXPECT_TRUE(pictures.HasPic(kArrow));
    EXPECT_FALSE(pictures.HasPic(kFace));
}

}  // namespace
