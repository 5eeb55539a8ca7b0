// Every screen, with every message that it or the managers have a handler for arriving cut short, with extreme values,
// repeated and out of order. The game may end on a fatal error with its text; it must not crash, hang, let a bad
// message end it or keep growing. TARVIO_STORM_SEED and TARVIO_STORM_ROUNDS make other and longer storms, and
// TARVIO_WAYS keeps them to the ways it names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <limits>
#include <map>
#include <memory>
#include <random>
#include <span>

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
/// The longest record heard on the way whose numbers are swept as well as the default record's. After the own record's
/// (2001) numbers at their ends, the channel's lists that follow took several times as long to handle, more than the
/// rest of a way's sweep; and the default record has the same fields.
constexpr size_t kHeardBytes = 64;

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

/// The values at the ends of a number's type, as its bytes: 0, -1, the least and the largest, or only the last two. A
/// count at the largest has far too little behind it.
std::vector<Bytes> ExtremesOf(const NumberField& number, bool endsOnly) {
    std::vector<Bytes> values;
    const auto add = [&]<class T>(std::type_identity<T>) {
        const T all[] = {std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max(), T(0), T(-1)};
        for (const T value : std::span(all).first(endsOnly ? 2 : 4)) {
            Bytes bytes(sizeof value);
            std::memcpy(bytes.data(), &value, sizeof value);
            if (std::ranges::find(values, bytes) == values.end()) values.push_back(std::move(bytes));
        }
    };
    if (number.isFloat) {
        if (number.size == sizeof(float)) add(std::type_identity<float>{});
        else if (number.size == sizeof(double)) add(std::type_identity<double>{});
    } else if (number.isSigned) {
        switch (number.size) {
        case 1: add(std::type_identity<int8_t>{}); break;
        case 2: add(std::type_identity<int16_t>{}); break;
        case 4: add(std::type_identity<int32_t>{}); break;
        case 8: add(std::type_identity<int64_t>{}); break;
        }
    } else {
        switch (number.size) {
        case 1: add(std::type_identity<uint8_t>{}); break;
        case 2: add(std::type_identity<uint16_t>{}); break;
        case 4: add(std::type_identity<uint32_t>{}); break;
        case 8: add(std::type_identity<uint64_t>{}); break;
        }
    }
    return values;
}

/// The numbers that the records of the message read from `payload`, each once.
std::vector<NumberField> NumbersIn(const KnownMessage& known, const Bytes& payload) {
    std::vector<NumberField> numbers;
    for (const RecordTracer tracer : known.tracers) {
        for (const NumberField& number : tracer(payload).numbers)
            if (std::ranges::find(numbers, number) == numbers.end()) numbers.push_back(number);
    }
    return numbers;
}

/// `base` with each of its `numbers` in turn at the ends of its type. A number of the same kind at the same place in
/// the order of `swept`, the default record's, has had 0 and -1 already, and takes only the least and the largest.
void AddExtremes(std::vector<CMsg>& shapes, MsgId id, const Bytes& base, const std::vector<NumberField>& numbers,
                 const std::vector<NumberField>& swept = {}) {
    for (size_t i = 0; i < numbers.size(); ++i) {
        const NumberField& number = numbers[i];
        const bool endsOnly = i < swept.size() && swept[i].size == number.size &&
                              swept[i].isSigned == number.isSigned && swept[i].isFloat == number.isFloat;
        for (const Bytes& value : ExtremesOf(number, endsOnly)) {
            if (std::equal(value.begin(), value.end(), base.begin() + static_cast<ptrdiff_t>(number.offset))) continue;
            Bytes changed = base;
            std::ranges::copy(value, changed.begin() + static_cast<ptrdiff_t>(number.offset));
            shapes.emplace_back(id, std::move(changed));
        }
    }
}

/// How far into `payload` any receiver of the message reads: the furthest that one of its records reads, and at least
/// the result that a few receivers read by hand; all of it for a message that no record reads.
size_t ReadExtent(const KnownMessage& known, const Bytes& payload) {
    if (known.tracers.empty()) return payload.size();
    size_t end = sizeof(int32_t);
    for (const RecordTracer tracer : known.tracers) end = std::max(end, tracer(payload).end);
    return end;
}

/// Each record as its table knows it, cut at every length, and with every byte in turn set to a small value that a
/// level, a slot, an index or a kind may not take, or to a count with nothing behind it. Then each of its numbers at
/// the ends of its type, in the record as its table knows it and in the record as the server sent it on the way
/// (`heard`, if it was and is not longer than kHeardBytes), whose numbers lead where a default record does not: a
/// product that the catalogue has, a kind that carries more fields.
std::vector<CMsg> Sweep(const KnownMessage& known, const Bytes* heard) {
    constexpr uint8_t kValues[] = {1, 6, 7, 9, 20, 23, 50, 100, 255};
    const Bytes& example = known.example;
    std::vector<CMsg> shapes;
    for (size_t cut = 0; cut < example.size(); ++cut)
        shapes.emplace_back(known.id, Bytes(example.begin(), example.begin() + static_cast<ptrdiff_t>(cut)));
    Bytes wide = example;
    wide.resize(std::max<size_t>(wide.size(), 16));
    // A byte past what every receiver reads changes nothing that they read, nor where they stop, nor whether there is
    // more: the record with such a byte changed is read just as the record itself, which stands for them all.
    const size_t read = ReadExtent(known, wide);
    if (read < std::min<size_t>(wide.size(), 64)) shapes.emplace_back(known.id, wide);
    for (size_t at = 0; at < read && at < 64; ++at) {
        for (const uint8_t value : kValues) {
            Bytes changed = wide;
            changed[at] = value;
            shapes.emplace_back(known.id, std::move(changed));
        }
    }
    const std::vector<NumberField> swept = NumbersIn(known, example);
    AddExtremes(shapes, known.id, example, swept);
    if (heard && *heard != example && heard->size() <= kHeardBytes)
        AddExtremes(shapes, known.id, *heard, NumbersIn(known, *heard), swept);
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
    // The first record of each id that the server sent on the way, before the sweep began.
    std::map<MsgId, Bytes> heard;
    bool sweeping = false;
    CLifetime listening;
    try {
        const auto reach = [&] {
            client.reset();
            client = std::make_unique<CHarness>(SampleGameDir(), HarnessSetup{});
            client->Link().Handlers().Add(listening, [&](const CMsg& msg) {
                if (!sweeping) heard.try_emplace(msg.Id(), msg.Payload().begin(), msg.Payload().end());
            });
            client->LogIn(AccountFor(&way, "sweep"));
            if (!FollowWay(*client, way)) FailScenario(Format("%s was not reached", way.name));
            client->Wait(200);
            sweeping = true;
        };
        reach();
        const size_t heapBefore = HeapBytesInUse();
        for (const KnownMessage& known : KnownMessages()) {
            const auto payload = heard.find(known.id);
            const std::vector<CMsg> shapes = Sweep(known, payload == heard.end() ? nullptr : &payload->second);
            for (const CMsg& shape : shapes) client->Link().Push(shape);
            client->Step();
            sent += shapes.size();
            // A record that closes the way's dialog, as a failed reply closes the player card, is followed likewise,
            // so that the records after it reach the dialog.
            if (IScreens::Get().GetCurrentId() == way.screen && !client->HasQuit() &&
                (!way.awaited || client->IsShown(way.awaited)))
                continue;
            ++restarts;
            sweeping = false;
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
