#include "platform/FileSystem.h"

#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "platform/PlatformIni.h"
#include "support/TestPaths.h"

namespace {

TEST(FileSystem, FindsNamesInAnyCaseAndNeverLeavesTheInstallation) {
    const CTempDir folder;
    FileSystem::SetRoot(folder.Path() / "game");
    ASSERT_TRUE(FileSystem::Save("Music\\乗.Dat", Bytes{1}));
    ASSERT_TRUE(FileSystem::Save(".\\MUSIC/x\\..\\乗.dat", Bytes{2}));
    EXPECT_EQ(FileSystem::List("music", ".DAT"), std::vector<std::string>{"乗.Dat"});
    EXPECT_EQ(FileSystem::Read("music\\乗.dat"), Bytes{2});

    for (const char* name : {"..\\out", "Music\\..\\..\\out", "/tmp/out", "\\out", "C:\\out", "."}) {
        EXPECT_FALSE(FileSystem::Save(name, Bytes{3})) << name;
    }
}

TEST(PlatformIni, ReadsTextsNumbersAndLongKeys) {
    const CTempDir folder;
    FileSystem::SetRoot(folder.Path());
    EXPECT_FALSE(PlatformIni::Load());
    FileSystem::Save("platform.ini", AsBytes("[a]\nn = 0x10\nkey = 00 ff\n  1A\nodd = 123\n"));
    ASSERT_TRUE(PlatformIni::Load());
    EXPECT_EQ(PlatformIni::Number("a.n"), 16u);
    EXPECT_EQ(PlatformIni::Number("a.absent", 7), 7u);
    EXPECT_EQ(PlatformIni::HexBytes("a.key"), (Bytes{0, 0xFF, 0x1A}));
    EXPECT_EQ(PlatformIni::HexBytes("a.odd"), Bytes{});
}

TEST(Clocks, HoldStillThroughAFrameAndSurviveWrapping) {
    Clock::UseSteppedTime();
    const auto time = CreateLocalTime();
    EXPECT_TRUE(time->HasElapsed(0, 60'000));

    uint32_t stamp = UINT32_MAX - 9;
    time->SetTime(stamp);
    Clock::Advance(30);
    EXPECT_FALSE(time->CheckElapsed(stamp, 1, true));
    time->Update();
    EXPECT_FALSE(time->CheckElapsed(stamp, 31, true));
    EXPECT_TRUE(time->CheckElapsed(stamp, 30, true));
    EXPECT_EQ(stamp, 20u);
    EXPECT_EQ(time->GetDelta(), 30u);
}

}  // namespace
