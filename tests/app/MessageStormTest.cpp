// Every screen, with every message that it or the managers have a handler for arriving cut short, with extreme values,
// repeated and out of order. The game may end on a fatal error with its text; it must not crash, hang, let a bad
// message end it or keep growing. TARVIO_STORM_SEED and TARVIO_STORM_ROUNDS make other and longer storms, and
// TARVIO_WAYS keeps them to the ways it names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <random>

#include "base/Error.h"
#include "drive/Harness.h"
#include "drive/SteppedLink.h"
#include "net/MessageTable.h"
#include "state/StateMgr.h"
#include "support/HeapUse.h"
#include "support/ScreenWays.h"
#include "support/TestPaths.h"

namespace {

constexpr size_t kBatch = 200;
constexpr size_t kGrowthLimit = size_t{256} << 20;
constexpr uint32_t kExtremes[] = {0xFFFFFFFF, 0x7FFFFFFF, 0x80000000, 0x00010000};

uint32_t Setting(const char* name, uint32_t fallback) {
    const char* value = std::getenv(name);
    return value ? static_cast<uint32_t>(std::strtoul(value, nullptr, 10)) : fallback;
}

/// The shapes in which one message arrives.
std::vector<CMsg> Shapes(const KnownMessage& known, std::mt19937& random) {
    const Bytes& example = known.example;
    std::vector<CMsg> shapes{CMsg(known.id, example), CMsg(known.id)};
    // Cut short.
    for (int cut = 0; cut < 2 && example.size() > 1; ++cut)
        shapes.emplace_back(known.id, Bytes(example.begin(), example.begin() + random() % example.size()));
    // A count, a size, an index or a slot of extreme value, wherever it may lie.
    Bytes wide = example;
    wide.resize(std::max<size_t>(wide.size(), 16));
    for (size_t at = 0; at + 4 <= wide.size() && at < 64; at += 2) {
        Bytes changed = wide;
        const uint32_t value = kExtremes[random() % std::size(kExtremes)];
        std::memcpy(&changed[at], &value, sizeof value);
        shapes.emplace_back(known.id, std::move(changed));
    }
    Bytes bytes(random() % 300);
    for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(random());
    shapes.emplace_back(known.id, std::move(bytes));
    shapes.emplace_back(known.id, Bytes(example.size() + 64, 0xFF));
    return shapes;
}

/// A screen may pick a message out by its id before its table: every id between the lowest and the highest that tables
/// know arrives empty and with a few random bytes.
void AddUnlisted(std::vector<CMsg>& messages, std::mt19937& random) {
    const std::vector<KnownMessage> known = KnownMessages();
    if (known.empty()) return;
    for (uint32_t id = known.front().id; id < known.back().id; ++id) {
        const auto msgId = static_cast<MsgId>(id);
        if (std::ranges::binary_search(known, msgId, {}, &KnownMessage::id)) continue;
        Bytes bytes(random() % 16);
        for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(random());
        messages.emplace_back(msgId);
        messages.emplace_back(msgId, std::move(bytes));
    }
}

struct ScreenStorm {
    StateId screen;
    const ScreenWay* way = nullptr;
    StateId reached = StateId::None;
    size_t ids = 0;
    std::optional<std::string> fatalText;  ///< GBK.
    size_t sent = 0;
    size_t refused = 0;   ///< Messages dropped, and other errors logged.
    size_t reopened = 0;  ///< Rounds that began by taking the way again.
};

/// Runs the storm on the screen; the screen may move on to another in its course. A way's dialog that the storm has
/// closed, as a failed reply closes the player card, is opened again by a fresh client for the next round.
ScreenStorm Storm(StateId screen, const ScreenWay* way, std::mt19937& random, uint32_t rounds) {
    ScreenStorm storm{screen, way};
    std::unique_ptr<CHarness> client;
    const auto reach = [&] {
        client.reset();
        client = std::make_unique<CHarness>(
            SampleGameDir(), HarnessSetup{.startState = screen == StateId::Login ? StateId::Login : StateId::None});
        if (screen != StateId::Login) client->LogIn(AccountFor(way, "storm"));
        if (way) EXPECT_TRUE(FollowWay(*client, *way)) << way->name << " was not reached";
        else if (screen != StateId::Login) client->RequestState(screen);
        client->WaitUntil([screen] { return IScreens::Get().GetCurrentId() == screen; }, 3000);
        client->Wait(200);
    };
    try {
        reach();
        storm.reached = IScreens::Get().GetCurrentId();
        EXPECT_EQ(storm.reached, screen) << "the storm did not reach its screen";
        storm.ids = KnownMessages().size();

        const size_t heapBefore = HeapBytesInUse();
        for (uint32_t round = 0; round < rounds; ++round) {
            if (round > 0 && way && way->awaited && !client->IsShown(way->awaited)) {
                reach();
                ++storm.reopened;
            }
            std::vector<CMsg> messages;
            for (const KnownMessage& known : KnownMessages()) {
                for (CMsg& shape : Shapes(known, random)) {
                    for (uint32_t times = 1 + random() % 2; times-- > 0;) messages.push_back(shape);
                }
            }
            AddUnlisted(messages, random);
            std::shuffle(messages.begin(), messages.end(), random);
            for (size_t next = 0; next < messages.size(); next += kBatch) {
                for (size_t i = next; i < std::min(next + kBatch, messages.size()); ++i)
                    client->Link().Push(messages[i]);
                client->Step();
                storm.sent = std::min(next + kBatch, messages.size());
            }
        }
        client->Wait(500);
        storm.refused = client->Problems().List().size();
        EXPECT_LT(HeapBytesInUse(), heapBefore + kGrowthLimit) << "on screen " << static_cast<int>(screen);
    } catch (const CScenarioFailure& failure) {
        ADD_FAILURE() << "screen " << static_cast<int>(screen) << ": " << failure.what();
    } catch (const CBadInput& error) {
        ADD_FAILURE() << "a bad message ended the game on screen " << static_cast<int>(screen) << ": " << error.what();
    } catch (const CQelException& error) {
        storm.fatalText = error.what();
    }
    return storm;
}

/// Each record as its table knows it, cut at every length, and with every byte in turn set to a small value that a
/// level, a slot, an index or a kind may not take, or to a count with nothing behind it.
std::vector<CMsg> Sweep(const KnownMessage& known) {
    constexpr uint8_t kValues[] = {1, 6, 7, 9, 20, 23, 50, 100, 255};
    const Bytes& example = known.example;
    std::vector<CMsg> shapes;
    for (size_t cut = 0; cut < example.size(); ++cut)
        shapes.emplace_back(known.id, Bytes(example.begin(), example.begin() + static_cast<ptrdiff_t>(cut)));
    Bytes wide = example;
    wide.resize(std::max<size_t>(wide.size(), 16));
    for (size_t at = 0; at < wide.size() && at < 64; ++at) {
        for (const uint8_t value : kValues) {
            Bytes changed = wide;
            changed[at] = value;
            shapes.emplace_back(known.id, std::move(changed));
        }
    }
    return shapes;
}

// The long ways open dialogs whose records no screen of their own receives; each way, in a process of its own, gets
// every record that its screen and dialogs know swept. A record that rightly leads elsewhere, as a kick to the login,
// or closes the way's dialog is followed by a fresh client on the way again.
class WaySweepTest : public testing::TestWithParam<size_t> {};

TEST_P(WaySweepTest, NoDialogBreaksUnderItsRecordsCutAndOutOfRange) {
    const ScreenWay& way = ScreenWays()[GetParam()];
    if (std::ranges::none_of(BadInputRuns(), [&](const auto& run) { return run.second == &way; }))
        GTEST_SKIP() << "TARVIO_WAYS leaves out " << way.name;
    std::unique_ptr<CHarness> client;
    size_t sent = 0, restarts = 0;
    try {
        const auto reach = [&] {
            client.reset();
            client = std::make_unique<CHarness>(SampleGameDir(), HarnessSetup{});
            client->LogIn(AccountFor(&way, "sweep"));
            if (!FollowWay(*client, way)) FailScenario(Format("%s was not reached", way.name));
            client->Wait(200);
        };
        reach();
        const size_t heapBefore = HeapBytesInUse();
        for (const KnownMessage& known : KnownMessages()) {
            const std::vector<CMsg> shapes = Sweep(known);
            for (const CMsg& shape : shapes) client->Link().Push(shape);
            client->Step();
            sent += shapes.size();
            // A record that closes the way's dialog, as a failed reply closes the player card, is followed likewise,
            // so that the records after it reach the dialog.
            if (IScreens::Get().GetCurrentId() == way.screen && !client->HasQuit() &&
                (!way.awaited || client->IsShown(way.awaited)))
                continue;
            ++restarts;
            reach();
        }
        client->Wait(500);
        EXPECT_LT(HeapBytesInUse(), heapBefore + kGrowthLimit);
    } catch (const CScenarioFailure& failure) {
        ADD_FAILURE() << failure.what();
    } catch (const CBadInput& error) {
        ADD_FAILURE() << "a bad message ended the game: " << error.what();
    } catch (const CQelException& error) {
        std::printf("fatal: %s\n", error.what());
    }
    std::printf("%s: %zu messages, %zu times led away\n", way.name, sent, restarts);
}

INSTANTIATE_TEST_SUITE_P(Ways, WaySweepTest, testing::Range(size_t{0}, ScreenWays().size()),
                         [](const testing::TestParamInfo<size_t>& info) {
                             return TestNameOf(ScreenWays()[info.param].name);
                         });

// Each screen, and each way to a dialog, is stormed in a process of its own, with a seed of its own.
class MessageStormTest : public testing::TestWithParam<size_t> {};

TEST_P(MessageStormTest, NoScreenBreaksUnderBadMessages) {
    const auto [screen, way] = BadInputRuns().at(GetParam());
    std::mt19937 random(Setting("TARVIO_STORM_SEED", 1) + static_cast<uint32_t>(GetParam()));
    const uint32_t rounds = Setting("TARVIO_STORM_ROUNDS", 1);
    const ScreenStorm storm = Storm(screen, way, random, rounds);
    std::printf("screen %2d%s%s (on %2d): %zu ids, %zu messages, %zu errors, %zu rounds reopened%s%s\n",
                static_cast<int>(screen), way ? ", " : "", way ? way->name : "", static_cast<int>(storm.reached),
                storm.ids, storm.sent, storm.refused, storm.reopened, storm.fatalText ? ", fatal: " : "",
                storm.fatalText ? storm.fatalText->c_str() : "");
}

INSTANTIATE_TEST_SUITE_P(Screens, MessageStormTest, testing::Range(size_t{0}, BadInputRuns().size()),
                         [](const testing::TestParamInfo<size_t>& info) { return BadInputRunName(info.param); });

}  // namespace
