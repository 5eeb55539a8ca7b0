/*
 * Tests a file store confined to a root folder, the settings read from platform.ini inside it, and
 * a clock that tests move by hand. The root, the injected write fault, the loaded settings and the
 * clock belong to the whole process, so each test that uses files first points the root at a
 * temporary folder. Settings travel through FileSystem::Save into platform.ini and come back
 * through PlatformIni::Load, after which the getters parse them by "section.key". Most of the
 * settings tests go through LoadIni, which also collects the log lines.
 */
#include "platform/FileSystem.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>
#include <functional>
#include <memory>

#include "base/Format.h"
#include "base/Log.h"
#include "platform/Clock.h"
#include "platform/PlatformIni.h"
#include "support/LogCapture.h"
#include "support/TestPaths.h"

namespace {

TEST(FileSystem, FindsNamesInAnyCaseAndNeverLeavesTheInstallation) {
    const CTempDir folder;
    // The root lies one level below the temporary folder, so a name that climbed out by one step
    // would still land inside that folder.
    FileSystem::SetRoot(folder.Path() / "game");
    ASSERT_TRUE(FileSystem::Save("Music\\乗.Dat", Bytes{1}));
    // Mixed separators, the "." step and the detour through x, which does not exist, all reduce to
    // the file saved above. The save overwrites that file, so the listing shows one name, in its
    // first spelling, with the second content.
    ASSERT_TRUE(FileSystem::Save(".\\MUSIC/x\\..\\乗.dat", Bytes{2}));
    EXPECT_EQ(FileSystem::List("music", ".DAT"), std::vector<std::string>{"乗.Dat"});
    EXPECT_EQ(FileSystem::Read("music\\乗.dat"), Bytes{2});

    // "Music\\..\\..\\out" goes down before it climbs past the root, so looking only at the start
    // of a name would miss it. "." names the root itself, which is no file.
    for (const char* name : {"..\\out", "Music\\..\\..\\out", "/tmp/out", "\\out", "C:\\out", "."}) {
        EXPECT_FALSE(FileSystem::Save(name, Bytes{3})) << name;
    }
}

TEST(FileSystem, AFullDiskOrAKillPartWayKeepsTheOldFile) {
    const CTempDir folder;
    FileSystem::SetRoot(folder.Path());
    const Bytes old(100, 1);
    // The new content differs from the old in both length and value, so a shortened or mixed file
    // can equal neither.
    const Bytes next(5000, 2);
    ASSERT_TRUE(FileSystem::Save("Setting\\keys.dat", old));

    // The write stops before the first byte, after one byte, and one byte short of the full 5000.
    for (const size_t room : {size_t{0}, size_t{1}, size_t{4999}}) {
        FileSystem::InjectWriteFault(FileSystem::WriteFault{.room = room});
        EXPECT_FALSE(FileSystem::Save("Setting\\keys.dat", next)) << room;
        FileSystem::InjectWriteFault(std::nullopt);
        EXPECT_EQ(FileSystem::Read("Setting\\keys.dat"), old) << room;
        // A single entry in the folder means that the failed save removed its own temporary file.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path() / "Setting"), {}), 1) << room;
    }

    // EXPECT_EXIT runs the block in a child process. The fault and the kill stay there, while what
    // the child wrote to disk remains for the checks below.
    EXPECT_EXIT(
        {
            FileSystem::InjectWriteFault(FileSystem::WriteFault{.room = 2500, .killed = true});
            FileSystem::Save("Setting\\keys.dat", next);
        },
        testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(FileSystem::Read("Setting\\keys.dat"), old);
    EXPECT_EQ(FileSystem::List("Setting", ".dat"), std::vector<std::string>{"keys.dat"});
    // A killed process cannot tidy up, so exactly one temporary file is left beside the old one.
    ASSERT_EQ(FileSystem::List("Setting", ".tmp").size(), 1u);

    // The next save of the file clears what the killed process left, and only that.
    const std::string alive = Format("keys.dat.%d-0.tmp", getppid());
    // Three near misses that must stay: a file marked with the number of a running process (this
    // one's parent), one whose process part is no number, and one that belongs to another saved
    // file.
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
    // 0x10 is read as hexadecimal, giving 16. The indented "1A" continues the line above it, so
    // key has three bytes. The three digits of odd do not form pairs, and the result is empty
    // rather than the one whole byte.
    FileSystem::Save("platform.ini", AsBytes("[a]\nn = 0x10\nkey = 00 ff\n  1A\nodd = 123\n"));
    ASSERT_TRUE(PlatformIni::Load());
    EXPECT_EQ(PlatformIni::Number("a.n"), 16u);
    EXPECT_EQ(PlatformIni::Number("a.absent", 7), 7u);
    EXPECT_EQ(PlatformIni::HexBytes("a.key"), (Bytes{0, 0xFF, 0x1A}));
    EXPECT_EQ(PlatformIni::HexBytes("a.odd"), Bytes{});
}

/// Loads the text as platform.ini and keeps what is logged meanwhile and while `then` runs.
std::vector<std::string> LoadIni(std::string_view text, bool loads = true, const std::function<void()>& then = {}) {
    // Being static, the folder outlives the call, so the root stays valid for checks made after
    // the return; each call overwrites the same file.
    static const CTempDir folder;
    FileSystem::SetRoot(folder.Path());
    EXPECT_TRUE(FileSystem::Save("platform.ini", AsBytes(text)));
    // Declared before the logger, so that it outlives the log target that writes into it.
    std::vector<std::string> logged;
    CLogger logger;
    logger.AddTarget(std::make_unique<CLogCapture>(logged));
    EXPECT_EQ(PlatformIni::Load(), loads) << text;
    // Values are parsed when they are asked for, not in Load, so complaints about them are only
    // caught while the logger still lives.
    if (then) then();
    return logged;
}

TEST(PlatformIni, ReadsALineOfAnyLengthAsAnEditorWritesIt) {
    // A whole substitution table on one line of 780 bytes, and a long key over indented lines, with CRLF line ends.
    std::string table, expected;
    Bytes bytes;
    // As 7 is odd, the 256 entries are all different: entry 0 is 03, entry 36 is FF, and entry 37
    // wraps to 06. A lost, doubled or shifted byte would therefore show.
    for (int i = 0; i < 256; ++i) {
        table += Format("%s%02X", i ? " " : "", (i * 7 + 3) & 0xFF);
        bytes.push_back(static_cast<uint8_t>((i * 7 + 3) & 0xFF));
    }
    const std::string text = "[bank]\r\nsubstitution = " + table + "\r\nshuffle16 = 01 02\r\n  03 04\r\n\t05\r\n" +
                             "[client]\r\nmax_fps = 30\r\n";
    // Guards the test's own premise: the table alone is 256 pairs and 255 blanks, 767 characters
    // on one line.
    ASSERT_GT(text.find("\r\nshuffle16") - text.find("substitution"), 700u);
    EXPECT_EQ(LoadIni(text), std::vector<std::string>{});
    EXPECT_EQ(PlatformIni::HexBytes("bank.substitution"), bytes);
    EXPECT_EQ(PlatformIni::HexBytes("bank.shuffle16"), (Bytes{1, 2, 3, 4, 5}));
    EXPECT_EQ(PlatformIni::Number("client.max_fps"), 30u);
}

TEST(PlatformIni, TheLaterOfTwoKeysHoldsAndIsLogged) {
    const auto logged = LoadIni("[client]\nmax_fps = 60\n[web]\nmain_site = a\n[client]\nmax_fps = 30\n");
    EXPECT_EQ(PlatformIni::Number("client.max_fps"), 30u);
    EXPECT_EQ(PlatformIni::Text("web.main_site"), "a");
    EXPECT_EQ(logged,
              std::vector<std::string>{"platform.ini: line 6 gives client.max_fps again; it holds over line 2"});
}

TEST(PlatformIni, TakesACommentAfterAValue) {
    for (const char* line :
         {"max_fps = 30 # thirty", "max_fps = 30 ; thirty", "max_fps = 30\t#", "max_fps=30 ;# both"}) {
        EXPECT_EQ(LoadIni(Format("[client]\n%s\n", line)), std::vector<std::string>{}) << line;
        // The fallback of 100 differs from 30, so a value spoilt by its comment could not pass
        // unnoticed.
        EXPECT_EQ(PlatformIni::Number("client.max_fps", 100), 30u) << line;
    }
    // Without a blank before it, the mark is part of the value.
    LoadIni("[web]\nmain_site = https://example.com/#top\n");
    EXPECT_EQ(PlatformIni::Text("web.main_site"), "https://example.com/#top");
}

TEST(PlatformIni, EachSettingThatCannotBeReadIsLoggedWithItsLine) {
    const std::string text =
        "[client]\nmax_fps = sixty\nfree text\npicture_threads = -1\n[content]\n"
        "server_config_key = 0G\n[web\nmain_site = b\n";
    // The lines without a usable form are reported by Load, and the bad values only as they are
    // read, hence the order 3, 7, 2, 4, 6. Load returns false, yet the settings above the broken
    // header can still be asked for.
    const auto logged = LoadIni(text, false, [] {
        // The second round gets the same fallbacks but must add nothing to the log.
        for (int twice = 0; twice < 2; ++twice) {
            EXPECT_EQ(PlatformIni::Number("client.max_fps", 100), 100u);
            EXPECT_EQ(PlatformIni::Number("client.picture_threads", 4), 4u);
            EXPECT_EQ(PlatformIni::HexBytes("content.server_config_key"), Bytes{});
        }
    });
    // Told once each, and never with the value, which may be a key.
    EXPECT_EQ(logged, (std::vector<std::string>{
                          "platform.ini: line 3 is no setting (it has no \"=\") and is skipped",
                          "platform.ini: line 7 cannot be read",
                          "platform.ini: line 2: the value of client.max_fps is not a number from 0 to 4294967295; "
                          "100 is used",
                          "platform.ini: line 4: the value of client.picture_threads is not a number from 0 to "
                          "4294967295; 4 is used",
                          "platform.ini: line 6: the value of content.server_config_key is not pairs of hexadecimal "
                          "digits; nothing is used",
                      }));
}

TEST(Clocks, HoldStillThroughAFrameAndSurviveWrapping) {
    Clock::UseSteppedTime();
    const auto time = CreateLocalTime();
    EXPECT_TRUE(time->HasElapsed(0, 60'000));

    // Ten short of the wrap at 2^32, so advancing by 30 brings the time to 20.
    uint32_t stamp = UINT32_MAX - 9;
    time->SetTime(stamp);
    Clock::Advance(30);
    // The clock has moved, but the time object keeps the old frame's time until Update, so not
    // even 1 ms has elapsed for it.
    EXPECT_FALSE(time->CheckElapsed(stamp, 1, true));
    time->Update();
    EXPECT_FALSE(time->CheckElapsed(stamp, 31, true));
    // The limit is inclusive: 30 ms satisfy 30 but not 31. The check that succeeds moves the stamp
    // to 20; the failed ones left it alone, or this one could not succeed.
    EXPECT_TRUE(time->CheckElapsed(stamp, 30, true));
    EXPECT_EQ(stamp, 20u);
    EXPECT_EQ(time->GetDelta(), 30u);

    // Across the wrap, a stamp just before it has passed by a time just after it, and not the other way round.
    EXPECT_TRUE(Clock::HasPassed(20, 20));
    EXPECT_TRUE(Clock::HasPassed(20, UINT32_MAX - 9));
    EXPECT_FALSE(Clock::HasPassed(UINT32_MAX - 9, 20));
}

}  // namespace
