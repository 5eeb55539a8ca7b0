/*
 * Builds small replay and screenshot files, drives the house television over them with scripted
 * clicks, and checks what it shows and what it leaves behind. Tests that open the television put
 * their files in the record or screensave folder first, then call OpenTv, play their clicks and
 * call WaitClosed where the outcome matters. That outcome arrives by two routes: the fixture's two
 * flags, filled in when the dialog closes, and the client session, which holds the chosen file and
 * whether to film it. The last test needs no dialog and asks ReplayScreenOf directly.
 */
#include "dialog/house/HouseTvDlg.h"

#include "platform/FileSystem.h"
#include "platform/Image.h"
#include "state/State.h"
#include "state/StateMgr.h"
#include "state/common/ReplayReader.h"
#include "support/ClientTest.h"
#include "system/config/ClientConfig.h"
#include "system/config/ServerConfig.h"
#include "system/render/UIPicMgr.h"

namespace {

/// What a replay's header says, as the television reads it.
struct ReplayFacts {
    // Year, month, day, hour, minute, second. The year counts from 2000, so 26 is listed as 2026.
    std::array<int32_t, 6> date{26, 3, 14, 10, 0, 0};
    int version = 13;  ///< 0: no tag.
    // The default passes the song check for kinds 0 and 1. Cases that need a missing song use 99,
    // and Kelpo cases that must play use 2 or 3.
    int32_t song = 1;
    uint8_t mode = 0;
    uint8_t kind = 0;  ///< 0 note charts, 1 key sequence, 2 Kelpo charts.
};

/// A tag and a header that hold only what the television reads; the replay screens would refuse the rest.
Bytes ReplayBytes(const ReplayFacts& facts) {
    Bytes header(376, 0);
    // Copies the value's bytes, because the header is a plain byte buffer that offers no int32_t
    // to assign to.
    const auto put = [&](size_t offset, int32_t value) { std::memcpy(&header[offset], &value, sizeof value); };
    put(24, facts.song);
    header[42] = facts.mode;
    // The six date values lie side by side from offset 112, four bytes each, so the hour (part 3)
    // goes to 124 and the second ends at 135.
    for (size_t part = 0; part < facts.date.size(); ++part) put(112 + 4 * part, facts.date[part]);
    header[144] = facts.kind;
    Bytes bytes;
    if (facts.version != 0) {
        // The number is padded to six digits, which keeps the tag at 12 bytes: version 13 gives
        // "REPLAY000013" and a file of 388 bytes. Without a tag the file is the 376 header bytes
        // alone.
        const std::string tag = Format("REPLAY%06d", facts.version);
        bytes.assign(tag.begin(), tag.end());
    }
    bytes.insert(bytes.end(), header.begin(), header.end());
    return bytes;
}

// A failed ASSERT in a helper returns from the helper only, so the calling test still runs on,
// already marked as failed.
void SaveReplay(std::string_view name, const ReplayFacts& facts) {
    ASSERT_TRUE(FileSystem::Save(Format("record\\%s", name), ReplayBytes(facts)));
}

void SaveScreenshot(std::string_view name) {
    ASSERT_TRUE(FileSystem::Save(Format("screensave\\%s", name),
                                 EncodeImage(Image::Filled(80, 60, 0xFF3080C0), ImageType::Bmp)));
}

class HouseTvDlgTest : public CClientTest {
protected:
    /// On a screen that stands for the house, with the song lists loaded.
    void SetUp() override {
        StartOnBlankScreen(StateId::MyHouse);
        CServerConfig::Get().Load();
        CUIPicMgr::Get().LoadPics("MyHouseDlg\\");
    }

    // Clears the flags and the session before opening, so that a test which opens the television
    // repeatedly cannot pass on the results of an earlier round. The callback copies the play
    // request into the fixture when the dialog closes, so the request can be checked after
    // WaitClosed.
    void OpenTv() {
        m_bClosed = m_bPlayRequested = false;
        CClientConfig::Get().Session() = {};
        CStateMgr::Get().GetCurrentState()->Open<CHouseTvDlg>().Then([this](CHouseTvDlg& tv) {
            m_bClosed = true;
            m_bPlayRequested = tv.IsPlayRequested();
        });
        Play("expect-shown TvList");
    }
    void WaitClosed() {
        Client().Expect("the television closed", [this] { return m_bClosed; });
    }
    static void RemoveAll(std::string_view folder) {
        // List gives bare names, so the folder has to be put in front again for Remove.
        for (const std::string& name : FileSystem::List(folder)) FileSystem::Remove(Format("%s\\%s", folder, name));
    }

    bool m_bClosed = false;
    bool m_bPlayRequested = false;
};

TEST_F(HouseTvDlgTest, ReplaysListNewestFirstTenToAPageAndATurnedPageSelectsItsFirst) {
    // The last day of a year, and the first of the next, which comes first.
    SaveReplay("a.rec", {.date = {25, 12, 31, 23, 59, 59}});
    SaveReplay("b.rec", {.date = {26, 1, 1, 0, 0, 1}});
    // These 23 and the two above make 25 files, which is three pages of ten, ten and five. The
    // file names do not follow the dates, so sorting by name would not give the expected order.
    for (int day = 1; day <= 23; ++day) SaveReplay(Format("old%02d.rec", day), {.date = {25, 6, day, 8, 5, 9}});
    OpenTv();
    Play(R"(
        expect-text lblPage "1 / 3"
        expect-text TvList "2026年01月01日 0:0:1"
        expect-text TvList "2025年12月31日 23:59:59"
        expect-enabled Play
    )");
    Shot("house-tv");
    Play(R"(
        click PageRight
        click PageRight
        expect-text lblPage "3 / 3"
        expect-disabled PageRight
        click Play
    )");
    WaitClosed();
    EXPECT_TRUE(m_bPlayRequested);
    // Newest first: the two, then June's from the 23rd down; the twenty-first is the 5th of June.
    EXPECT_EQ(CClientConfig::Get().Session().replayFile, "old05.rec");
    EXPECT_FALSE(CClientConfig::Get().Session().recordVideo);
}

TEST_F(HouseTvDlgTest, OnlyKeySequenceGamesOfLaterLayoutsAreNotFilmed) {
    // Only kind 1 from version 5 on disables filming: version 4 and a file without a tag can still
    // be filmed, and so can kinds 0 and 2 at version 13.
    const struct {
        int version;
        uint8_t kind;
        bool filmed;
    } cases[] = {{13, 1, false}, {5, 1, false}, {4, 1, true}, {0, 1, true}, {13, 0, true}, {13, 2, true}};
    for (const auto& c : cases) {
        RemoveAll("record");
        SaveReplay("game.rec", {.version = c.version, .kind = c.kind});
        OpenTv();
        Play(c.filmed ? "expect-enabled Avi" : "expect-disabled Avi");
        Play("click CloseDlg");
        WaitClosed();
    }
}

TEST_F(HouseTvDlgTest, PlayRefusesWhatCannotBeShownAndTellsWhy) {
    const struct {
        ReplayFacts facts;
        const char* box;  ///< Empty: none.
        // The two differ for a missing song: the television closes with its message, yet asks for
        // no play. A refused mode leaves it open.
        bool closes, requested;
    } cases[] = {
        {{.mode = 1}, "该模式不支持录像播放", false, false},
        {{.mode = 3}, "该模式不支持录像播放", false, false},
        {{.mode = 7}, "该模式不支持录像播放", false, false},
        // A key-sequence game keeps its own mode in that byte.
        {{.mode = 1, .kind = 1}, "", true, true},
        {{.song = 99}, "对不起，这首歌曲已经下架", true, false},
        {{.song = 99, .kind = 1}, "对不起，这首歌曲已经下架", true, false},
        {{.song = 2, .kind = 2}, "", true, true},
        {{.mode = 6}, "", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Format("song %d, mode %d, kind %d", c.facts.song, c.facts.mode, c.facts.kind));
        RemoveAll("record");
        SaveReplay("game.rec", c.facts);
        OpenTv();
        // The wait gives the dialog time to close, since the checks below read the flags at once
        // instead of waiting for them.
        Play("click Play\nwait 300");
        EXPECT_EQ(m_bClosed, c.closes) << c.box;
        EXPECT_EQ(m_bPlayRequested, c.requested) << c.box;
        // No box reads as an empty string here, which matches the empty text of the cases that
        // expect none.
        EXPECT_EQ(Client().BoxText().value_or(""), c.box);
        if (*c.box) Play("click Dialog-Close\nexpect-no-box\nwait 300");
        // A television that stayed open must be closed by hand, or WaitClosed would have nothing
        // to wait for.
        if (!c.closes) Play("click CloseDlg");
        WaitClosed();
    }
}

// Unlike Play, which closes the television when the song is missing, Avi shows the same message
// and leaves it open. Only a song that is found closes it, with both the play request and the
// video flag set.
TEST_F(HouseTvDlgTest, FilmingChecksTheSongInTheListOfItsOwnCharts) {
    SaveReplay("kelpo.rec", {.song = 99, .kind = 2});
    OpenTv();
    Play("click Avi\nexpect-box \"对不起，这首歌曲已经下架\"\nclick Dialog-Close\nexpect-shown TvList");
    EXPECT_FALSE(m_bClosed);
    Play("click CloseDlg");
    WaitClosed();

    RemoveAll("record");
    SaveReplay("kelpo.rec", {.song = 3, .kind = 2});
    OpenTv();
    Play("click Avi");
    WaitClosed();
    EXPECT_TRUE(m_bPlayRequested);
    EXPECT_TRUE(CClientConfig::Get().Session().recordVideo);
    EXPECT_EQ(CClientConfig::Get().Session().replayFile, "kelpo.rec");
}

TEST_F(HouseTvDlgTest, AnEmptyListPlaysNothingAndFilesTooShortAreLeftOut) {
    ASSERT_TRUE(FileSystem::Save("record\\short.rec", Bytes(100, 0)));
    SaveReplay("whole.rec", {.version = 0});
    Bytes cut = ReplayBytes({});
    // Keeps the 12 bytes of the tag and 187 of the header's 376. Of the three files only
    // whole.rec, a full header without a tag, may be counted.
    cut.resize(12 + 187);
    ASSERT_TRUE(FileSystem::Save("record\\cut.rec", cut));
    EXPECT_EQ(CHouseTvDlg::LoadReplayList().size(), 1u);

    RemoveAll("record");
    OpenTv();
    Play("expect-text lblPage \"1 / 1\"\nexpect-disabled Play\nexpect-disabled PageRight");
    Play("click CloseDlg");
    WaitClosed();
    EXPECT_FALSE(m_bPlayRequested);
    EXPECT_EQ(CClientConfig::Get().Session().replayFile, "");
}

TEST_F(HouseTvDlgTest, ScreenshotsShowOnTheirTabAndDeletingTheLastHidesThePicture) {
    // The names carry the time that the list shows: 20261130_101010 appears as 30 November 2026,
    // 10:10:10.
    SaveScreenshot("20260102_030405.bmp");
    SaveScreenshot("20261130_101010.bmp");
    SaveReplay("game.rec", {});
    OpenTv();
    Play(R"(
        click Photo
        expect-text TvList "2026年11月30日 10:10:10"
        expect-shown WinPhoto
        expect-shown LabelPhoto
        expect-disabled Play
        expect-disabled Avi
    )");
    Shot("house-tv-photo");
    // Row 1 is the older picture. The second Delete follows without another click on a row, so the
    // remaining picture must have become the selection by itself. An empty list still counts as
    // one page.
    Play(R"(
        click-row TvList 1
        click Delete
        expect-text lblPage "1 / 1"
        expect-shown LabelPhoto
        click Delete
        expect-hidden LabelPhoto
        expect-text lblPage "1 / 1"
        click Movie
        expect-hidden WinPhoto
        expect-enabled Play
        click Delete
        expect-disabled Play
    )");
    EXPECT_TRUE(FileSystem::List("screensave").empty());
    EXPECT_TRUE(FileSystem::List("record").empty());
}

TEST_F(HouseTvDlgTest, APrintedScreenIsFoundOnThePhotoTab) {
    // The key stays down for two seconds, and still exactly one picture may be saved.
    Play("key PrintScreen down\nwait 2000\nkey PrintScreen up");
    ASSERT_EQ(FileSystem::List("screensave").size(), 1u);
    OpenTv();
    Play("click Photo\nexpect-text TvList \"2024年06月\"\nexpect-shown LabelPhoto\nexpect-no-box");
}

TEST_F(HouseTvDlgTest, ADamagedScreenshotIsNamed) {
    ASSERT_TRUE(FileSystem::Save("screensave\\20260101_000000.bmp", AsBytes(std::string_view("BM not a picture"))));
    OpenTv();
    Play("click Photo");
    Client().ExpectError("20260101_000000.bmp");
    Play("expect-box \"截图 20260101_000000.bmp 已损坏\"\nexpect-hidden LabelPhoto");
}

// ReplayVQ needs kind 1 and a version from 5 up to lastVersion, both included. Version 11
// therefore goes to Replay when the last version is 10, and so does a file that does not exist.
TEST_F(HouseTvDlgTest, TheReplayScreenIsChosenByTheFilesLayoutAndKind) {
    const struct {
        ReplayFacts facts;
        int lastVersion;
        StateId screen;
    } cases[] = {
        {{.version = 13, .kind = 1}, 13, StateId::ReplayVQ}, {{.version = 5, .kind = 1}, 10, StateId::ReplayVQ},
        {{.version = 11, .kind = 1}, 10, StateId::Replay},   {{.version = 4, .kind = 1}, 13, StateId::Replay},
        {{.version = 0, .kind = 1}, 13, StateId::Replay},    {{.version = 13, .kind = 0}, 13, StateId::Replay},
    };
    for (const auto& c : cases) {
        SaveReplay("game.rec", c.facts);
        EXPECT_EQ(ReplayScreenOf("game.rec", c.lastVersion), c.screen) << c.facts.version << " " << c.lastVersion;
    }
    EXPECT_EQ(ReplayScreenOf("missing.rec", 13), StateId::Replay);
    // Only files of the record folder are looked at.
    SaveReplay("game.rec", {.version = 13, .kind = 1});
    // This path leads to the file just saved, which under its bare name would give ReplayVQ, so
    // the result shows that the path itself is turned down.
    EXPECT_EQ(ReplayScreenOf("..\\record\\game.rec", 13), StateId::Replay);
}

}  // namespace
