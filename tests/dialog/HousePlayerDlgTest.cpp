/*
 * Tests the song player dialog of the house: its rows, its favourites tab and how it shares the
 * sound with the screen's music. SetUp starts the screen's tune and mutes 3019, which the dialog
 * sends on opening, so favourites come from a test's own push. Playing a song pauses the screen's
 * music; stopping it or closing the dialog brings that music back, while changing tabs stops the
 * song and leaves the music paused.
 */
#include "dialog/house/HousePlayerDlg.h"

#include "net/msg/RoomGame.h"
#include "platform/FileSystem.h"
#include "sound/SoundEffectMgr.h"
#include "state/State.h"
#include "state/StateMgr.h"
#include "support/ClientTest.h"
#include "system/config/ServerConfig.h"
#include "system/render/UIPicMgr.h"

namespace {

class HousePlayerDlgTest : public CClientTest {
protected:
    /// On a screen that stands for the house, whose music plays.
    void SetUp() override {
        StartOnBlankScreen(StateId::MyHouse);
        CServerConfig::Get().Load();
        CUIPicMgr::Get().LoadPics("MyHouseDlg\\");
        CSoundEffectMgr::Get().RequestNewTune();
        Play("mute 3019");
    }

    void Open() {
        m_bClosed = false;
        // The callback sets the flag at the close; tests wait for it before they check the music
        // again.
        CStateMgr::Get().GetCurrentState()->Open<CHousePlayerDlg>().Then([this] { m_bClosed = true; });
        Play("expect-shown playmusic1\nexpect-sent 3019");
    }

    static bool ScreenMusicPaused() { return CSoundEffectMgr::Get().IsBgmStopped(); }

    bool m_bClosed = false;
};

TEST_F(HousePlayerDlgTest, TheRowsShowEachSongOnceWithItsFacts) {
    Open();
    // The expected texts are read from the song list itself, so no title or level is written into
    // the test.
    const SongList all = CHousePlayerDlg::SongsOf(CHousePlayerDlg::kAll, {});
    ASSERT_EQ(all.size(), 4u);  // the sample's four songs, whatever charts each has
    const CSongInfo& first = *all[0];
    const auto& h = first.header;
    Play(Format("expect-text musicname1 \"%s\"", h.title));
    Play(Format("expect-text musiclevel1 \"%d/%d/%d\"", h.levels[0], h.levels[1], h.levels[2]));
    Play(Format("expect-text notenum1 \"%d/%d/%d\"", h.noteCounts[0], h.noteCounts[1], h.noteCounts[2]));
    // Levels and note counts are shown in threes, but a row has one length, the first.
    Play(Format("expect-text speed1 \"%s\"", CHousePlayerDlg::LengthText(h.durations[0])));
    Play(Format("expect-text artist1 \"%s\"", h.artist));
    // The sample marks every song new, hot and recommended: the first of the marks is shown.
    Play(R"(
        expect-shown musicpic1
        expect-shown new1
        expect-hidden hot1
        expect-hidden recommend1
        expect-hidden maker1
        expect-hidden stopmusic1
        expect-text lblPage "1 / 1"
        expect-disabled PageDown
    )");
    // 125 seconds are 2 minutes and 5; the seconds are not padded to two digits.
    EXPECT_EQ(CHousePlayerDlg::LengthText(125), "2分5秒");
}

TEST_F(HousePlayerDlgTest, TheFavouritesAreTheServersSongsThatExist) {
    const SongList all = CHousePlayerDlg::SongsOf(CHousePlayerDlg::kAll, {});
    Open();
    const int32_t third = all[2]->GetCode();
    // 99 names no song of the sample, so it gives no row and the second row stays blank.
    Client().Push(FavouriteSongsAck{{SongIdToWire(third), SongIdToWire(99)}});
    Play("click FavoriteMusic");
    Play(Format("expect-text musicname1 \"%s\"", all[2]->header.title));
    Play("expect-text musicname2 \"\"\nexpect-hidden playmusic2\nexpect-text lblPage \"1 / 1\"");
    // A value of 16777215 more than the code stands for it.
    EXPECT_EQ(SongIdToWire(100), 16777215 + 100);
}

TEST_F(HousePlayerDlgTest, ASongPausesTheScreensMusicUntilItIsStoppedOrTheDialogCloses) {
    Open();
    ASSERT_FALSE(ScreenMusicPaused());
    Play("click playmusic2\nexpect-shown stopmusic2\nexpect-hidden playmusic2\nexpect-shown playmusic1");
    Shot("house-player");
    EXPECT_TRUE(ScreenMusicPaused());
    Play("click stopmusic2\nexpect-shown playmusic2");
    EXPECT_FALSE(ScreenMusicPaused());

    // Another tab stops the song, and the screen's music waits for the close.
    Play("click playmusic1\nclick HotMusic\nexpect-shown playmusic1\nexpect-hidden stopmusic1");
    EXPECT_TRUE(ScreenMusicPaused());
    Play("click Close");
    Client().Expect("the player closed", [this] { return m_bClosed; });
    EXPECT_FALSE(ScreenMusicPaused());
}

TEST_F(HousePlayerDlgTest, AMissingMusicFilePlaysNothingAndTheScreensMusicComesBack) {
    const SongList all = CHousePlayerDlg::SongsOf(CHousePlayerDlg::kAll, {});
    const std::string& chart = all[0]->fileName;
    // The last four characters of the chart's name are its extension, cut off to name the music
    // file. Asserting the removal proves that the file was there.
    ASSERT_TRUE(FileSystem::Remove(Format("music\\%s.ogg", chart.substr(0, chart.size() - 4))));
    Open();
    // The row still changes to its stop button with no file to play, and stopping changes it back.
    Play("click playmusic1\nexpect-shown stopmusic1\nclick stopmusic1\nexpect-shown playmusic1");
    EXPECT_FALSE(ScreenMusicPaused());
    // The row is left unstopped here, so the close by Escape has to leave the screen's music
    // running.
    Play("click playmusic1\nkey Escape");
    Client().Expect("the player closed", [this] { return m_bClosed; });
    EXPECT_FALSE(ScreenMusicPaused());
}

}  // namespace
