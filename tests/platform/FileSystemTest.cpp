#include "platform/FileSystem.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>

#include "base/Format.h"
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

TEST(FileSystem, AFullDiskOrAKillPartWayKeepsTheOldFile) {
    const CTempDir folder;
    FileSystem::SetRoot(folder.Path());
    const Bytes old(100, 1);
    const Bytes next(5000, 2);
    ASSERT_TRUE(FileSystem::Save("Setting\\keys.dat", old));

    for (const size_t room : {size_t{0}, size_t{1}, size_t{4999}}) {
        FileSystem::InjectWriteFault(FileSystem::WriteFault{.room = room});
        EXPECT_FALSE(FileSystem::Save("Setting\\keys.dat", next)) << room;
        FileSystem::InjectWriteFault(std::nullopt);
        EXPECT_EQ(FileSystem::Read("Setting\\keys.dat"), old) << room;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path() / "Setting"), {}), 1) << room;
    }

    EXPECT_EXIT(
        {
            FileSystem::InjectWriteFault(FileSystem::WriteFault{.room = 2500, .killed = true});
            FileSystem::Save("Setting\\keys.dat", next);
        },
        testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(FileSystem::Read("Setting\\keys.dat"), old);
    EXPECT_EQ(FileSystem::List("Setting", ".dat"), std::vector<std::string>{"keys.dat"});
    ASSERT_EQ(FileSystem::List("Setting", ".tmp").size(), 1u);

    // The next save of the file clears what the killed process left, and only that.
    const std::string alive = Format("keys.dat.%d-0.tmp", getppid());
    for (const std::string& name : {alive, std::string("keys.dat.x-1.tmp"), std::string("other.dat.999999999-0.tmp")})
        ASSERT_TRUE(FileSystem::Save("Setting\\" + name, Bytes{1}));
    ASSERT_TRUE(FileSystem::Save("Setting\\keys.dat", next));
    EXPECT_EQ(FileSystem::Read("Setting\\keys.dat"), next);
    EXPECT_EQ(FileSystem::List("Setting", ".tmp"),
              (std::vector<std::string>{alive, "keys.dat.x-1.tmp", "other.dat.999999999-0.tmp"}));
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

    // Across the wrap, a stamp just before it has passed by a time just after it, and not the other way round.
    EXPECT_TRUE(Clock::HasPassed(20, 20));
    EXPECT_TRUE(Clock::HasPassed(20, UINT32_MAX - 9));
    EXPECT_FALSE(Clock::HasPassed(UINT32_MAX - 9, 20));
}

}  // namespace
