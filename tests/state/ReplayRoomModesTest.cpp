#include <bit>
#include <span>

#include "2DControl/QelUIMgr.h"
#include "dialog/house/PhotoFrameDlg.h"
#include "platform/FileSystem.h"
#include "sample/figures/Wardrobe.h"
#include "sample/music/Catalogue.h"
#include "sound/SoundEffectMgr.h"
#include "state/ReplayTestFiles.h"
#include "state/StateMgr.h"
#include "state/play/StateReplay.h"
#include "support/ClientTest.h"
#include "system/config/ClientConfig.h"
#include "system/render/CameraMgr.h"
#include "system/render/SceneMgr.h"

namespace {

int32_t Bits(float value) {
    return std::bit_cast<int32_t>(value);
}

/// The first of the cameras that F2 steps through is current.
bool IsOnFirstWatchCamera() {
    const CCamera* camera = CCameraMgr::Get().GetCurrentCamera();
    return camera && camera->GetEye() == Vec3{-3, 46, -181};
}

/// Replays of games that the client cannot play yet, written event by event as a recording screen would append them.
class CReplayRoomModesTest : public CClientTest {
protected:
    static constexpr int32_t kSong = 1;
    static constexpr const char* kFile = "081224193005.rec";

    void SetUp() override { StartOnBlankScreen(StateId::CommunityHall); }

    /// A game of `players` players in `mode` with a song for each section. Every player takes a step on each beat; the
    /// steps of section s are the groups from 10 s + 1 on.
    static CPlayRecorder Recording(RoomMode mode, int players, std::span<const int32_t> songs, uint32_t startOffset) {
        const SampleSong& song = kSampleSongs[0];
        CPlayRecorder recorder;
        recorder.ResetHeader();
        recorder.SetHeader({.playerCount = players,
                            .songId = songs[0],
                            .ownSlot = 2,
                            .songSeconds = song.Seconds(),
                            .roomKind = static_cast<uint8_t>(mode),
                            .dateTime = {8, 12, 24, 19, 30, 5},
                            .beatMs = 60000 / song.bpm});
        for (size_t section = 0; section < songs.size(); ++section) recorder.AddMusic(section, songs[section]);
        for (size_t slot = 0; slot < static_cast<size_t>(players); ++slot) {
            recorder.AddPlayer(ReplayTestPlayer(slot), slot, nullptr);
            recorder.SetPlayerValues(slot, -75.0f + 50.0f * static_cast<float>(slot), 0, 40);
        }
        recorder.StartRecording();
        recorder.SetStartOffset(startOffset);
        for (int32_t section = 0; section < static_cast<int32_t>(songs.size()); ++section) {
            for (uint8_t slot = 0; slot < players; ++slot) {
                for (int32_t step = 1; step <= 9; ++step)
                    recorder.AddInputRecord(
                        {.slot = slot, .step = 10 * section + step, .values = {Bits(2.0f)}, .section = section});
            }
        }
        return recorder;
    }

    /// Four players in two couples: slots 0 and 1, then 2 and 3.
    static CPlayRecorder Partners(uint32_t startOffset) {
        constexpr int32_t kSongs[] = {kSong};
        CPlayRecorder recorder = Recording(RoomMode::Partner, 4, kSongs, startOffset);
        for (size_t slot = 0; slot < 4; ++slot) recorder.SetCoupleSlot(slot, static_cast<uint8_t>(slot));
        recorder.EditHeader().heartModes = {0, 1, 255};
        return recorder;
    }

    void Save(const CPlayRecorder& recorder) { SaveReplayFile(recorder, kFile); }
    CStateReplay& Watch() { return WatchReplayFile(Client(), kFile); }

    /// Each song of a game of several: its start and, when given, its end.
    static void AddSongs(CPlayRecorder& recorder, std::initializer_list<std::pair<int32_t, int32_t>> songs) {
        for (const auto& [start, end] : songs) {
            recorder.AddEvent(start, -1, 4);
            if (end > 0) recorder.AddEvent(end, -1, 10);
        }
    }

    void ExpectBackInTheHall(uint32_t withinMs) {
        Client().Expect(
            "the way back", [] { return CStateMgr::Get().GetCurrentId() == StateId::CommunityHall; }, withinMs);
    }

    /// Steps the clock until the replay plays and `done` holds.
    void WaitUntil(CStateReplay& replay, std::string_view what, const std::function<bool()>& done) {
        Client().Expect(
            what, [&] { return replay.IsPlaying() && done(); }, 30000);
    }
};

TEST_F(CReplayRoomModesTest, APartnerGameShowsItsCouplesHeartsAndThenTheirPhoto) {
    CPlayRecorder recorder = Partners(10000);
    // The first partner of the first couple scores more than a heart holds; the others a little.
    for (int point = 0; point < 24; ++point) recorder.AddEvent(300 + 10 * point, 0, 12);
    for (int point = 0; point < 3; ++point) recorder.AddEvent(600, 1, 12);
    for (int point = 0; point < 2; ++point) recorder.AddEvent(600, 2, 12);
    recorder.AddEvent(700, 0xF0, 12);  // the first couple's first small heart
    recorder.AddEvent(700, 0xE1, 12);  // the second couple's middle heart
    recorder.AddEvent(1000, -1, 18);
    // The couples change places, and their hearts with them.
    recorder.AddEvent(8000, 0xF0, 2, Bits(-90), Bits(60), Bits(105));
    recorder.AddEvent(8000, 0xF1, 2, Bits(0), Bits(60), Bits(10));
    // The players of the second couple, who now stand first, take their pose.
    recorder.PushEvent(9000, 2, 13, 38, 0);
    recorder.PushEvent(9100, 3, 13, 38, 0);
    recorder.PushEvent(9200, 2, 13, 16, 0);
    recorder.AddEvent(10000, -1, 14);
    recorder.AddEvent(10100, 0, 15);
    recorder.AddEvent(10200, -1, 16);
    recorder.AddEvent(10300, -1, 17, 0, 0, 0, 1);
    recorder.AddEvent(11000, -1, 17, 0, 0, 0, 5);  // a frame that the layout does not have
    recorder.AddEvent(12000, -1, 15);
    recorder.AddEvent(13000, 2, 1);
    recorder.AddEvent(13000, 3, 1);
    recorder.AddEvent(14000, -1, 7);
    Save(recorder);

    CStateReplay& replay = Watch();
    const CReplayHearts& hearts = replay.Hearts();
    WaitUntil(replay, "the hearts", [&] { return hearts.HasHeart(0) && hearts.HasHeart(1); });
    EXPECT_FALSE(hearts.HasHeart(2));
    // F2 waits for the song, which starts after the recording's offset.
    Client().Key(kKeyF2);
    EXPECT_FALSE(IsOnFirstWatchCamera());

    WaitUntil(replay, "the points", [&] { return hearts.Score(1, 0) == 2 && hearts.IsSmallHeartShown(1, 41); });
    EXPECT_EQ(hearts.Score(0, 0), CReplayHearts::kMaxScore);
    EXPECT_EQ(hearts.Score(0, 1), 3);
    EXPECT_TRUE(hearts.IsSmallHeartShown(0, 0));
    EXPECT_TRUE(hearts.IsSmallHeartShown(0, 20));
    EXPECT_TRUE(hearts.IsSmallHeartShown(0, 23));
    EXPECT_FALSE(hearts.IsSmallHeartShown(0, 24));
    EXPECT_FALSE(hearts.IsSmallHeartShown(1, 0));
    EXPECT_EQ(hearts.GetWinkMode(0), CReplayHearts::WinkMode::Running);
    EXPECT_EQ(hearts.GetWinkMode(1), CReplayHearts::WinkMode::Alternate);
    // The partners face each other, and the camera looks at the own couple's heart.
    CPlayCast& cast = *replay.Cast();
    EXPECT_EQ(cast.DancerOfSlot(0)->m_fFacing, -90);
    EXPECT_EQ(cast.DancerOfSlot(1)->m_fFacing, 90);
    WaitUntil(replay, "the first steps", [&] { return replay.GetCurrentGroup(2) >= 1; });
    Client().Key(kKeyF2);
    EXPECT_TRUE(IsOnFirstWatchCamera());
    for (int camera = 0; camera < 6; ++camera) Client().Key(kKeyF2);
    EXPECT_FALSE(CCameraMgr::Get().IsStageCameraHeld());
    Shot("replay-partner-hearts");

    WaitUntil(replay, "the couples' change", [&] { return hearts.FindPartner(0)->couple == 1; });
    EXPECT_EQ(hearts.Score(1, 0), CReplayHearts::kMaxScore);
    EXPECT_EQ(hearts.Score(0, 0), 2);
    EXPECT_EQ(hearts.FindPartner(2)->couple, 0);
    Client().Wait(1100);
    // The hearts stay where they were, each with its points; the couples have swapped their numbers.
    EXPECT_EQ(*hearts.BigHeartPosition(0), (Vec3{-90, 60, 105}));
    EXPECT_EQ(*hearts.BigHeartPosition(1), (Vec3{0, 60, 10}));

    WaitUntil(replay, "the pose", [&] { return replay.PhotoScene().GetHeartEffect() != nullptr; });
    EXPECT_FLOAT_EQ(cast.DancerOfSlot(2)->m_vBasePos.x, -29.958f + 5);
    EXPECT_FLOAT_EQ(cast.DancerOfSlot(3)->m_vBasePos.x, 4.5f);
    EXPECT_EQ(cast.DancerOfSlot(3)->m_fFacing, 90);

    WaitUntil(replay, "the photo's frame", [&] { return Client().IsShown("PhotoWin2"); });
    EXPECT_FALSE(Client().IsShown("PhotoWin1"));
    EXPECT_FALSE(Client().IsShown("PhotoWin3"));
    EXPECT_FALSE(hearts.HasHeart(0));
    EXPECT_FALSE(hearts.HasHeart(1));
    EXPECT_EQ(cast.DancerOfSlot(2)->m_vBasePos, (Vec3{20, 0, 0}));
    EXPECT_EQ(cast.DancerOfSlot(3)->m_vBasePos, (Vec3{-20, 0, 0}));
    EXPECT_EQ(cast.DancerOfSlot(0)->m_vBasePos.z, -500);
    // The photo is taken without F2.
    Client().Key(kKeyF2);
    EXPECT_FALSE(IsOnFirstWatchCamera());
    Client().Wait(300);
    Shot("replay-partner-photo");

    // A frame that the layout does not have shows none.
    const auto frame = [&replay] { return replay.Dialogs().Find<CPhotoFrameDlg>(); };
    WaitUntil(replay, "the next frame", [&] { return frame() && frame()->GetFrame() == 5; });
    Client().Wait(100);
    EXPECT_FALSE(Client().IsShown("PhotoWin1") || Client().IsShown("PhotoWin2") || Client().IsShown("PhotoWin3"));

    // A number that is no couple's takes everyone off the stage, and the frame goes.
    WaitUntil(replay, "the empty stage", [&] { return !frame(); });
    ASSERT_NE(cast.DancerOfSlot(2), nullptr);
    EXPECT_EQ(cast.DancerOfSlot(2)->m_vBasePos.z, -500);
    ExpectBackInTheHall(20000);
}

TEST_F(CReplayRoomModesTest, ACoupleWhoseTwoPartnersLeaveLosesItsHeartAlone) {
    CPlayRecorder recorder = Partners(500);
    for (int point = 0; point < 3; ++point) recorder.AddEvent(200, 2, 12);
    recorder.AddEvent(1000, 0, 1);
    recorder.AddEvent(1500, 1, 1);
    // A heart group that is no couple's is passed over.
    recorder.AddEvent(1600, 0xFA, 2, Bits(0), Bits(0), Bits(0));
    recorder.AddEvent(1600, 0xEA, 12);
    recorder.AddEvent(3000, -1, 7);
    Save(recorder);
    CStateReplay& replay = Watch();
    const CReplayHearts& hearts = replay.Hearts();
    WaitUntil(replay, "the first to leave", [&] { return hearts.SlotAt(0, 0) == CReplayHearts::kNobody; });
    EXPECT_TRUE(hearts.HasHeart(0));
    WaitUntil(replay, "the second", [&] { return !hearts.HasHeart(0); });
    EXPECT_TRUE(hearts.HasHeart(1));
    EXPECT_EQ(hearts.Score(1, 0), 3);
    // The camera looks at the own couple's heart, 60 below it.
    EXPECT_EQ(CCameraMgr::Get().GetCameraOffset(), (Vec3{-90, 0, 105}));
    ExpectBackInTheHall(20000);
}

TEST_F(CReplayRoomModesTest, APairGameShowsEachPairDancingItsOwnSongWhileTheOthersWatch) {
    constexpr int32_t kSongs[] = {1, 2};
    CPlayRecorder recorder = Recording(RoomMode::MaleFemalePK, 4, kSongs, 0);
    recorder.AddEvent(100, -1, 18);
    AddSongs(recorder, {{200, 12000}, {12500, 30000}});
    recorder.AddEvent(30500, -1, 19);
    recorder.AddEvent(32500, -1, 20);
    recorder.AddEvent(33500, 1, 21, 0, 0, 0, 0x102);
    recorder.AddEvent(34000, -1, 7);
    Save(recorder);
    CStateReplay& replay = Watch();
    WaitUntil(replay, "the first pair's steps", [&] { return replay.GetCurrentGroup(0) >= 1; });
    EXPECT_GT(CSoundEffectMgr::Get().GetGameMusicPosition(), 0u);
    EXPECT_LE(replay.GetCurrentGroup(2), 9);
    EXPECT_EQ(replay.GetCurrentGroup(1), -1);
    EXPECT_EQ(replay.GetCurrentGroup(3), -1);
    CPlayCast& cast = *replay.Cast();
    const auto facing = [&cast](size_t slot) { return cast.DancerOfSlot(slot)->m_fFacing; };
    EXPECT_EQ((std::array{facing(0), facing(1), facing(2), facing(3)}), (std::array{270.0f, 305.0f, 90.0f, 30.0f}));
    EXPECT_FALSE(cast.DancerOfSlot(1)->m_bTrailsHidden == cast.DancerOfSlot(0)->m_bTrailsHidden);
    Client().Wait(3000);
    Shot("replay-pair-first");

    WaitUntil(replay, "the second pair's steps", [&] { return replay.GetCurrentGroup(1) >= 11; });
    EXPECT_GE(replay.GetCurrentGroup(3), 11);
    EXPECT_LE(replay.GetCurrentGroup(0), 9);
    // The first pair watches from the angles of the second pair's places.
    EXPECT_EQ((std::array{facing(0), facing(1), facing(2), facing(3)}), (std::array{305.0f, 270.0f, 30.0f, 90.0f}));

    // The closing banner comes in and goes out again.
    const auto bannerX = [] { return CQelUIMgr::Get().FindControl("PunishWin")->GetPosition().x; };
    EXPECT_EQ(bannerX(), 800);
    WaitUntil(replay, "the banner", [&] { return bannerX() == 200; });
    Shot("replay-pair-banner");
    WaitUntil(replay, "the banner's going", [&] { return bannerX() == -400; });
    EXPECT_EQ(CQelUIMgr::Get().FindControl("FamillyWin")->GetPosition().x, 800);
    WaitUntil(replay, "the preset outfit", [&] { return cast.DancerOfSlot(1)->m_nMotionStyle == 2; });
    ExpectBackInTheHall(60000);
}

TEST_F(CReplayRoomModesTest, ABadgeWarsClosingShowsItsBannerAndDressesDancersInThePlayersPresetOutfits) {
    constexpr int32_t kSongs[] = {1, 2};
    CPlayRecorder recorder = Recording(RoomMode::FamilyBadgeWar, 4, kSongs, 0);
    recorder.AddEvent(100, -1, 18);
    AddSongs(recorder, {{200, 6000}});
    recorder.AddEvent(6500, -1, 19);
    recorder.PushEvent(7000, 1, 13, 10, 255);
    recorder.AddEvent(10000, -1, 20);
    // The outfit is the low byte; 255 is none, and 5 has no skeleton.
    recorder.AddEvent(8000, 1, 21, 0, 0, 0, 0x302);
    recorder.AddEvent(8000, 0, 21, 0, 0, 0, 4);
    recorder.AddEvent(8000, 2, 21, 0, 0, 0, 255);
    recorder.AddEvent(8000, 3, 21, 0, 0, 0, 5);
    recorder.AddEvent(11000, -1, 7);
    Save(recorder);

    CStateReplay& replay = Watch();
    CPlayCast& cast = *replay.Cast();
    const auto everyone = [&cast](bool dancing) {
        for (size_t i = 0; i < cast.Count(); ++i) {
            if (cast.Dancer(i).m_abDancing != std::array{dancing, dancing}) return false;
        }
        return true;
    };
    WaitUntil(replay, "the first pair's steps", [&] { return replay.GetCurrentGroup(0) >= 1; });
    EXPECT_TRUE(everyone(true));
    std::array<const CAvatar*, 4> models{};
    for (size_t slot = 0; slot < models.size(); ++slot) models[slot] = cast.DancerOfSlot(slot)->m_pAvatar.get();
    WaitUntil(replay, "the closing motion", [&] { return everyone(false); });
    const auto bannerX = [](const char* name) { return CQelUIMgr::Get().FindControl(name)->GetPosition().x; };
    EXPECT_EQ(bannerX("FamillyWin"), 200);
    EXPECT_EQ(bannerX("PunishWin"), 800);
    Shot("replay-outfit-before");

    CStageDancer& ben = *cast.DancerOfSlot(1);
    // One event a frame: the last two come after these.
    WaitUntil(replay, "the outfits",
              [&] { return ben.m_nMotionStyle == 2 && cast.DancerOfSlot(0)->m_nMotionStyle == 4; });
    Client().Wait(500);
    for (size_t slot = 0; slot < 2; ++slot) {
        const CStageDancer& dancer = *cast.DancerOfSlot(slot);
        EXPECT_NE(dancer.m_pAvatar.get(), models[slot]);
        EXPECT_EQ(dancer.m_pAvatar->GetParent(), &CSceneMgr::Get().GetRoot());
        EXPECT_EQ(dancer.m_pAvatar->GetPosition(), dancer.m_vBasePos + dancer.m_vOffset);
    }
    for (size_t slot = 2; slot < 4; ++slot) {
        EXPECT_EQ(cast.DancerOfSlot(slot)->m_pAvatar.get(), models[slot]);
        EXPECT_EQ(cast.DancerOfSlot(slot)->m_nMotionStyle, CStageDancer::kNoStyle);
    }
    EXPECT_EQ(ben.m_pNameWindow.Get()->GetPosition(), ben.GetScreenPosition());
    Shot("replay-outfit-on");
    WaitUntil(replay, "the banner's going", [&] { return bannerX("FamillyWin") == -400; });
    ExpectBackInTheHall(20000);

    // Watched again, the players are in their own clothes.
    CStateReplay& again = Watch();
    WaitUntil(again, "the first steps again", [&] { return again.GetCurrentGroup(0) >= 1; });
    for (size_t slot = 0; slot < 4; ++slot)
        EXPECT_EQ(again.Cast()->DancerOfSlot(slot)->m_nMotionStyle, CStageDancer::kNoStyle);
    Shot("replay-outfit-again");
}

TEST_F(CReplayRoomModesTest, AFiveSongGameHasEveryoneDanceEachSongThatItsRecordingStarts) {
    constexpr int32_t kSongs[] = {1, 2};
    CPlayRecorder recorder = Recording(RoomMode::Tilt, 3, kSongs, 0);
    AddSongs(recorder, {{200, 12000}, {12500, 0}});
    recorder.AddEvent(20000, -1, 7);
    Save(recorder);
    CStateReplay& replay = Watch();
    const auto inSection = [&replay](int section) {
        for (size_t slot = 0; slot < 3; ++slot) {
            const int32_t group = replay.GetCurrentGroup(slot);
            if (group < 10 * section + 1 || group > 10 * section + 9) return false;
        }
        return true;
    };
    WaitUntil(replay, "the first song's steps", [&] { return inSection(0); });
    WaitUntil(replay, "the second song's steps", [&] { return inSection(1); });
    ExpectBackInTheHall(60000);
}

}  // namespace
