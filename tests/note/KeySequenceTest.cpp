/*
 * Drives the arrow-key dance modes from the bottom up: random walks and key rows, the generators
 * that offer steps, the picker and tables that feed them, the board's pictures, and whole songs
 * played on a stepped clock. Generators are tested through Next, which fills the offered rows, and
 * FeedKeys, which matches typed keys against them. Controllers go through Setup, StartSong and
 * then one Update a frame, with their reports caught by m_send. Many expected rows belong to one
 * seed, so a change in the order of random draws shows up here.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "base/Format.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomData.h"
#include "net/msg/KeySeq.h"
#include "note/keyseq/ArrowSequence.h"
#include "note/keyseq/ChoiceSequence.h"
#include "note/keyseq/StepPicker.h"
#include "note/keyseq/VQBoard.h"
#include "note/keyseq/VQPlayModes.h"
#include "note/keyseq/VQRules.h"
#include "note/script/Judge.h"
#include "note/script/JudgeScript.h"
#include "platform/InputEvent.h"
#include "sample/DomWriter.h"
#include "sample/music/Catalogue.h"
#include "support/SampleContent.h"
#include "support/SoundFixture.h"
#include "support/TestPaths.h"
#include "system/config/DomTable.h"
#include "system/config/ServerConfig.h"
#include "system/files/Pack.h"
#include "system/input/KeyMapper.h"

namespace {

// The key count is taken from the text, so the two cannot disagree. Direction 4 makes a
// four-direction step; the picker test passes 8 for the others. The index comes back from the
// generators as a row's resultIndex.
StepInfoRow Step(int32_t index, std::string keys, int32_t direction = 4) {
    return {.index = index,
            .keyCount = static_cast<int32_t>(keys.size()),
            .keys = keys,
            .danceName = "dance",
            .motionName = "motion",
            .direction = direction};
}

// Keeps the order of the rows, so comparing its result also checks the order in which steps are
// offered.
std::vector<int32_t> ResultsOf(const std::vector<VQKeyRow>& rows) {
    std::vector<int32_t> results;
    for (const VQKeyRow& row : rows) results.push_back(row.resultIndex);
    return results;
}

// The finishing rows and step orders spelt out below belong to this seed; with another value they
// would have to be worked out again.
constexpr uint32_t kSeed = 20261228;

/// The sample's judge script, on the stepped clock.
class CKeySequenceTest : public CSoundTest {
protected:
    // The judge is built last, when the server config already holds the script, which is why
    // m_judge is an optional. If the file cannot be opened, nothing is inserted and the script
    // text stays empty.
    CKeySequenceTest() {
        std::stringstream script;
        script << std::ifstream(std::filesystem::path(SampleGameDir()) / "standin/judge.lua").rdbuf();
        m_server.SetJudgeScript(script.str());
        m_judge.emplace();
    }

    // Members are destroyed from the last to the first, so the judge goes before the script host
    // and the config.
    CServerConfig m_server;
    CJudgeScript m_scripts;
    std::optional<CJudge> m_judge;
};

}  // namespace

TEST(KeySequenceRandom, DrawsMt19937AndWalksEachNumberOnce) {
    CMersenneTwister random;
    random.Seed(5489);
    EXPECT_EQ(random.Draw(0xFFFFFFFF), 3499211612u);  // MT19937's first word for its reference seed
    // Equal bounds leave one value to return.
    EXPECT_EQ(random.Range(5, 5), 5);

    const auto& primes = WalkPrimes();
    // There are 168 primes below 1000, which puts 1009 at index 168. From there the table has
    // gaps: the prime after 1009 is 1013, but index 169 holds 1051.
    EXPECT_EQ(primes[168], 1009);
    EXPECT_EQ(primes[169], 1051);
    EXPECT_EQ(primes[191], 2113);
    EXPECT_EQ(primes[330], 24509);
    EXPECT_NE(std::ranges::find(primes, 6211), primes.end());
    EXPECT_NE(std::ranges::find(primes, 16033), primes.end());

    // A walk over a single number still yields that number, 0, before -1 marks the end.
    CPrimeWalk single(1, 1, 22, 49);
    EXPECT_EQ(single.Next(), 0);
    EXPECT_EQ(single.Next(), -1);

    // Worked out apart from the client, from MT19937 and the table.
    CPrimeWalk walk(10, 1, 22, 49);
    // The order reads as steps of 3 modulo 11 with the 10 left out: 9 + 3 = 12 gives 1, and 7 + 3
    // = 10 is not below the count of ten, so 2 follows 7. After the end, Next(true) starts over
    // with 3.
    std::vector<int32_t> order;
    for (int32_t value = walk.Next(); value >= 0; value = walk.Next()) order.push_back(value);
    EXPECT_EQ(order, (std::vector<int32_t>{3, 6, 9, 1, 4, 7, 2, 5, 8, 0}));
    EXPECT_EQ(walk.Next(true), 3);
}

TEST(KeySequenceRow, FinishRowsMatchAndReadAsNumbers) {
    VQKeyRow row;
    // The second argument chooses the move, and the result is -3 minus it, so 2 gives -5. The row
    // matches a text of exactly its nine keys; one key fewer or one more is refused.
    row.SetFinish("246824682", 2);
    EXPECT_EQ(row.count, 9u);
    EXPECT_EQ(row.resultIndex, -5);
    EXPECT_EQ(row.danceName, "FinishModeDance");
    EXPECT_EQ(row.motionName, "windmill");
    EXPECT_EQ(row.KeysValue(), 246824682u);
    EXPECT_TRUE(row.MatchesText("246824682"));
    EXPECT_FALSE(row.MatchesText("24682468"));
    EXPECT_FALSE(row.MatchesText("2468246822"));

    VQKeyRow eleven;
    eleven.SetFinish("86888866222", 0);
    // Eleven digits do not fit in 32 bits, so the number keeps its low 32 bits: 86888866222
    // becomes 989520302. Two long rows could therefore share a value.
    EXPECT_EQ(eleven.KeysValue(), static_cast<uint32_t>(86888866222ull));

    // Three marks must fall on three different keys, hence three set bits. Ten marks do not fit on
    // nine keys, so the second call has to refuse and leave the mask as it was.
    EXPECT_TRUE(CVQSequence::MarkKeys(row, 7, 3));
    EXPECT_EQ(std::popcount(row.markMask), 3);
    VQKeyRow marked = row;
    EXPECT_FALSE(CVQSequence::MarkKeys(marked, 7, 10));
    EXPECT_EQ(marked.markMask, row.markMask);
}

TEST(KeySequenceRow, SnapshotsKeepTheirFixedLayout) {
    VQKeyRowSnapshot snapshot{.musicPos = 0x01020304};
    snapshot.row.SetFinish("2468", 0);
    snapshot.row.times[1] = 77;
    snapshot.row.markMask = 5;
    snapshot.row.matched = true;
    snapshot.row.bonusMask = 9;
    CByteWriter out;
    snapshot.Write(out);
    // The size is asserted first because the checks below index the bytes directly.
    ASSERT_EQ(out.Size(), VQKeyRowSnapshot::kSize);
    const Bytes& bytes = out.Data();
    // Numbers are little-endian: the low byte of 0x01020304 comes first. The key count is at 4 and
    // the keys follow from 5, one byte each, so the fourth key, 8, is at 8. Stamps take four bytes
    // each, so index 1 at 32 puts the first at 28.
    EXPECT_EQ(bytes[0], 4);
    EXPECT_EQ(bytes[4], 4);
    EXPECT_EQ(bytes[5], 2);
    EXPECT_EQ(bytes[8], 8);
    EXPECT_EQ(bytes[32], 77);
    EXPECT_EQ(bytes[116], 0xFF);  // the reserved word, -1
    EXPECT_EQ(bytes[120], 5);
    EXPECT_EQ(bytes[124], 1);
    EXPECT_EQ(bytes[132], 9);

    CByteReader in(bytes);
    const VQKeyRowSnapshot back = VQKeyRowSnapshot::Read(in);
    EXPECT_EQ(back.musicPos, snapshot.musicPos);
    EXPECT_TRUE(back.row.SameShown(snapshot.row));
}

TEST_F(CKeySequenceTest, ArrowGeneratorsOfOneSeedOfferTheRowsWorkedOutByHand) {
    // Steps 10 to 12 have one key, 20 and 21 have two, and 30 has three. The absence of a four-key
    // step is what makes the level 4 request below fail.
    const std::vector<StepInfoRow> picked = {Step(10, "2"),  Step(11, "4"),  Step(12, "8"),
                                             Step(20, "26"), Step(21, "48"), Step(30, "246")};
    // Two clients of one room.
    std::array<std::unique_ptr<CVQSequence>, 2> clients = {CreateVQSequence(kSeed, 2, picked),
                                                           CreateVQSequence(kSeed, 2, picked)};
    for (auto& client : clients) {
        // The first Reset takes effect; repeating it with the same seed returns false.
        ASSERT_TRUE(client->Reset(kSeed));
        EXPECT_FALSE(client->Reset(kSeed));
        std::vector<int32_t> offered;
        for (int bar = 0; bar < 4; ++bar) {
            // Code -1 asks for a fresh step of the level. The three one-key steps come as 12, 11,
            // 10 and then from the start again, so none repeats before all have been offered.
            ASSERT_TRUE(client->Next(-1, 1));
            offered.push_back(client->GetRows().front().resultIndex);
        }
        EXPECT_EQ(offered, (std::vector<int32_t>{12, 11, 10, 12}));
        // A code that is an id asks for that step: this generator offers step 21 itself, where the
        // Normal one offers its partners.
        ASSERT_TRUE(client->Next(21, 2));
        EXPECT_EQ(client->GetRows().front().resultIndex, 21);
        ASSERT_TRUE(client->Next(-1, 3));
        EXPECT_EQ(client->GetRows().front().resultIndex, 30);
        EXPECT_FALSE(client->Next(-1, 4));  // no step of level 4: the offer stays
        EXPECT_EQ(client->GetRows().front().resultIndex, 30);
        // Code -2, the free choice, is refused by this generator even at a level that has a step.
        EXPECT_FALSE(client->Next(-2, 3));

        // Code -3 asks for a finishing row, and the level is then its number of keys. Each call
        // moves on to another row with one marked key. The reference below points into the current
        // rows, so it is read before the next call fills them anew.
        ASSERT_TRUE(client->Next(-3, 9));
        const VQKeyRow& finish = client->GetRows().front();
        EXPECT_EQ(finish.KeysText(), "284226886");
        EXPECT_EQ(finish.resultIndex, -5);
        EXPECT_EQ(finish.markMask, 1u << 7);
        ASSERT_TRUE(client->Next(-3, 9));
        EXPECT_EQ(client->GetRows().front().KeysText(), "222426844");
        EXPECT_EQ(client->GetRows().front().markMask, 1u);

        ASSERT_TRUE(client->Next(-3, 11));
        const VQKeyRow& eleven = client->GetRows().front();
        EXPECT_EQ(eleven.KeysText(), "86888866222");
        EXPECT_EQ(eleven.resultIndex, -5);
        EXPECT_EQ(eleven.markMask, 1u << 5);
    }
    // Both clients have had the same calls, so all twenty prepared finishing rows must agree, not
    // just the ones that were offered; players of one room would otherwise see different arrows.
    const auto& [first, second] = clients;
    EXPECT_EQ(static_cast<CVQArrowSequence&>(*first).GetFinishRows().size(), 20u);
    for (size_t row = 0; row < 20; ++row) {
        EXPECT_TRUE(static_cast<CVQArrowSequence&>(*first).GetFinishRows()[row].SameShown(
            static_cast<CVQArrowSequence&>(*second).GetFinishRows()[row]));
    }
}

TEST_F(CKeySequenceTest, NormalGeneratorOffersFourFinishingRowsAndLinkedSteps) {
    std::vector<StepInfoRow> picked;
    for (int32_t level = 1; level <= 4; ++level) {
        // Ids are ten times the level plus 0 to 4, so 15 to 19 and similar ranges are empty and
        // the loop over ids below passes over them.
        for (int32_t step = 0; step < 5; ++step) picked.push_back(Step(level * 10 + step, std::string(level, '2')));
    }
    auto first = CreateVQSequence(kSeed, 6, picked);
    auto second = CreateVQSequence(kSeed, 6, picked);
    ASSERT_NE(dynamic_cast<CVQNormalSequence*>(first.get()), nullptr);
    // The clients must link steps alike, since a completed step decides what is offered next. Each
    // step from level 2 up also needs at least one link downwards; without it no lower step would
    // lead there.
    for (int32_t id = 10; id < 45; ++id) {
        const VQStepNode* a = first->Table().Find(id);
        const VQStepNode* b = second->Table().Find(id);
        if (!a) continue;
        EXPECT_EQ(a->lower, b->lower) << id;
        EXPECT_EQ(a->upper, b->upper) << id;
        if (id >= 20) {
            EXPECT_FALSE(a->lower.empty()) << id;
        }
    }

    ASSERT_TRUE(first->Next(-3, 9));
    std::vector<std::tuple<std::string, int32_t, uint32_t>> rows;
    for (const VQKeyRow& row : first->GetRows()) rows.emplace_back(row.KeysText(), row.resultIndex, row.markMask);
    // Row i has the result -3 - i % 3, so the fourth row is -3 again. Each mask has a single bit:
    // 64 is bit 6, which marks the seventh key.
    EXPECT_EQ(rows, (std::vector<std::tuple<std::string, int32_t, uint32_t>>{
                        {"624262422", -3, 1}, {"668464888", -4, 4}, {"464686682", -5, 64}, {"862684224", -3, 16}}));

    ASSERT_TRUE(first->Next(-1, 1));
    // Three rows are offered at a time, although the level has five steps.
    EXPECT_EQ(ResultsOf(first->GetRows()), (std::vector<int32_t>{10, 11, 12}));
    // A step of level 2 leads to partners of level 3, and one level further when the player rose by two.
    ASSERT_TRUE(first->Next(21, 3));
    for (const VQKeyRow& row : first->GetRows()) EXPECT_EQ(row.count, 3u);
    ASSERT_TRUE(first->Next(21, 4));
    for (const VQKeyRow& row : first->GetRows()) EXPECT_EQ(row.count, 4u);
    // No picked step has the id 99, so there is nothing to continue from.
    EXPECT_FALSE(first->Next(99, 1));
}

TEST_F(CKeySequenceTest, TypingNarrowsTheOffersAndCompletesAStep) {
    const std::vector<StepInfoRow> picked = {Step(1, "2"),  Step(2, "4"),  Step(3, "6"),
                                             Step(4, "26"), Step(5, "28"), Step(6, "48")};
    auto normal = CreateVQSequence(kSeed, 6, picked);
    normal->SetJudge(&*m_judge);
    // The limit is the number of typed keys after which no more are taken, here the length of the
    // steps to be completed.
    normal->SetLimit(2);
    ASSERT_TRUE(normal->Next(-1, 1));
    EXPECT_EQ(ResultsOf(normal->GetRows()), (std::vector<int32_t>{1, 2, 3}));
    ASSERT_TRUE(normal->Next(1, 2));
    ASSERT_FALSE(normal->GetRows().empty());
    const VQKeyRow offered = normal->GetRows().front();
    ASSERT_EQ(offered.count, 2u);

    // Keypad scan codes for the directions 2, 4 and 6; whatever is left counts as 8.
    const auto codeOf = [](int key) { return key == 2 ? 80u : key == 4 ? 75u : key == 6 ? 77u : 72u; };
    // A diagonal, which four directions do not count, between the two keys.
    EXPECT_TRUE(normal->FeedKeys({{100, codeOf(offered.keys[0])}, {140, 73}, {180, codeOf(offered.keys[1])}}));
    EXPECT_EQ(normal->GetTyped().KeysText(), offered.KeysText());
    // The second counted key keeps its own stamp, 180, rather than the diagonal's 140, so keys and
    // times stay paired by index.
    EXPECT_EQ(normal->GetTyped().times[1], 180u);
    EXPECT_TRUE(normal->GetRows().front().matched);
    EXPECT_EQ(normal->GetResult(), offered.resultIndex);
    normal->ClearTyped();
    // No two-key step here begins with 6, so the first press already fits nothing. The typed keys
    // are dropped, and the result falls back to -1.
    EXPECT_FALSE(normal->FeedKeys({{200, codeOf(6)}, {210, codeOf(6)}}));
    EXPECT_EQ(normal->GetTyped().count, 0u);
    EXPECT_EQ(normal->GetResult(), -1);

    auto arrow = CreateVQSequence(kSeed, 0, picked);
    arrow->SetJudge(&*m_judge);
    arrow->Reset(kSeed);
    arrow->SetLimit(2);
    ASSERT_TRUE(arrow->Next(-1, 2));
    const std::string shown = arrow->GetRows().front().KeysText();
    // The row is typed over two calls, so the first key must be kept between them, and the
    // diagonal after it must not undo the match.
    EXPECT_TRUE(arrow->FeedKeys({{10, codeOf(shown[0] - '0')}, {20, 73}}));
    EXPECT_TRUE(arrow->FeedKeys({{30, codeOf(shown[1] - '0')}}));
    EXPECT_EQ(arrow->GetResult(), arrow->GetRows().front().resultIndex);
    EXPECT_TRUE(arrow->FeedKeys({{40, codeOf(shown[1] - '0')}}));  // the limit was reached: nothing more is taken
    EXPECT_EQ(arrow->GetTyped().count, 2u);
    arrow->ClearTyped();
    // Types a first key that is sure to be wrong: 4 if the row begins with 2, otherwise 2.
    EXPECT_FALSE(arrow->FeedKeys({{50, codeOf(shown[0] == '2' ? 4 : 2)}}));
    EXPECT_EQ(arrow->GetTyped().count, 0u);
}

TEST_F(CKeySequenceTest, FreeChoiceCompletesEachStepOnce) {
    // Steps 7 and 8 share their first four keys, so the last two presses decide between them. Step
    // 9 has seven keys and so does not belong to the level 6 asked for below.
    const std::vector<StepInfoRow> picked = {Step(7, "224466"), Step(8, "224488"), Step(9, "2244668")};
    auto free = CreateVQSequence(kSeed, 4, picked);
    free->SetJudge(&*m_judge);
    free->SetLimit(6);
    EXPECT_FALSE(free->Next(-2, 5));
    EXPECT_FALSE(free->Next(-2, 10));
    ASSERT_TRUE(free->Next(-2, 6));
    const VQTypedKeys keys = {{1, 80}, {2, 80}, {3, 75}, {4, 75}, {5, 77}, {6, 77}};
    EXPECT_TRUE(free->FeedKeys(keys));
    EXPECT_EQ(ResultsOf(free->GetRows()), (std::vector<int32_t>{7}));
    EXPECT_EQ(free->GetResult(), 7);
    free->ClearTyped();
    EXPECT_FALSE(free->FeedKeys(keys));  // used: no unused step starts so
    EXPECT_EQ(free->GetResult(), -1);
}

TEST_F(CKeySequenceTest, SwitchesSettleAtTheNextBarAndFireOnce) {
    auto sequence = CreateVQSequence(kSeed, 0, std::vector<StepInfoRow>{Step(1, "2")});
    sequence->Reset(kSeed);
    std::vector<VQSwitch> fired;
    sequence->m_listSwitchA.Add([&](VQSwitch state) { fired.push_back(state); });
    sequence->SetSwitchA(VQSwitch::Arming);
    // The first Next turns the switch from Arming to On and fires. The second finds it settled; if
    // it fired again, the list would have a third entry.
    sequence->Next(-1, 1);
    sequence->Next(-1, 1);
    EXPECT_EQ(fired, (std::vector<VQSwitch>{VQSwitch::Arming, VQSwitch::On}));
    // SetLimit hands back the number it was given even when it does not take it over: after 0 and
    // 12 the limit still reads 1.
    EXPECT_EQ(sequence->SetLimit(0), 0);
    EXPECT_EQ(sequence->SetLimit(12), 12);
    EXPECT_EQ(sequence->GetLimit(), 1);
    // Kind 5 has no generator, so a caller gets null; the loop over kinds in the next test leaves
    // it out for that reason.
    EXPECT_EQ(CreateVQSequence(kSeed, 5, {}), nullptr);
}

TEST_F(CKeySequenceTest, ThinTablesNeitherHangNorDivideByZero) {
    // Three steps of level 2 over one of level 1: the downward pass links all three to it.
    const std::vector<StepInfoRow> picked = {Step(1, "2"), Step(2, "22"), Step(3, "24"), Step(4, "26")};
    CVQStepTable table(kSeed, picked);
    EXPECT_TRUE(table.Link(CVQStepTable::kBoth));
    EXPECT_EQ(table.Find(1)->upper.size(), 3u);
    // An empty level counts 0 steps, and picking from it must give -1 before any remainder by that
    // count is taken.
    EXPECT_EQ(table.CountSteps(8, 3), 0);
    EXPECT_EQ(table.PickUnused(8, 3), -1);
    EXPECT_FALSE(table.ClearUsed(5));

    // Every generator copes with a table that has nothing to offer.
    for (const int kind : {0, 1, 2, 3, 4, 6, 7, 8}) {
        auto sequence = CreateVQSequence(kSeed, kind, {});
        sequence->Reset(kSeed);
        sequence->SetSwitchA(VQSwitch::On);
        // The codes cover a finishing, a free and a fresh offer and two ids that no step has, at
        // levels from 0 to 12. The return values are ignored, since coming back at all is what is
        // tested.
        for (const int32_t code : {-3, -2, -1, 0, 5}) {
            for (int32_t level = 0; level <= 12; ++level) {
                sequence->Next(code, level);
                sequence->NextAlt(code, level, true);
            }
        }
    }
    // The low draw of the picker asks for more distinct steps than there are.
    const CStepPicker picker({Step(1, "2"), Step(2, "44")}, {}, kSeed, 2);
    EXPECT_EQ(picker.GetPicked().size(), 2u);
}

TEST(KeySequencePicker, PicksByModeAndRange) {
    std::vector<StepInfoRow> rows;
    int32_t index = 0;
    for (int32_t level = 1; level <= 11; ++level) {
        // Makes 154 steps in which a step's index is (level - 1) * 14 + step. Odd steps have eight
        // directions and even ones four, so each level has seven of either kind.
        for (int step = 0; step < 14; ++step) rows.push_back(Step(index++, std::string(level, '2'), step % 2 ? 8 : 4));
    }
    // Counts the picks by number of keys, so entry 0 stays at zero and entry 11 is the longest
    // step. A longer step would index past the array.
    const auto levelsOf = [](const CStepPicker& picker) {
        std::array<int, 12> counts{};
        for (const StepInfoRow& step : picker.GetPicked()) ++counts[static_cast<size_t>(step.keyCount)];
        return counts;
    };
    const CStepPicker free(rows, {}, kSeed, 1);
    EXPECT_EQ(levelsOf(free), (std::array<int, 12>{0, 0, 0, 0, 0, 0, 14, 14, 14, 14, 0, 0}));
    // Levels are gone through upwards, so the first pick is the first step of level 6, index 70.
    EXPECT_EQ(free.GetPicked().front().index, 5 * 14);

    // From bar 10 to 80: a = 55, so 12 steps a level from 6 to 9 where there are more.
    const CStepPicker sync(rows, {10, 80}, kSeed, 2);
    // Level n gives n steps up to level 5, fifteen in all, and 70 bars less 15 is the 55 above.
    // From level 6 twelve are wanted, but a level has just seven four-direction steps.
    EXPECT_EQ(levelsOf(sync), (std::array<int, 12>{0, 1, 2, 3, 4, 5, 7, 7, 7, 7, 0, 0}));
    // Mode 3 has the same counts but takes the eight-direction half from level 6 up, as the loop
    // confirms.
    const CStepPicker eight(rows, {10, 80}, kSeed, 3);
    EXPECT_EQ(levelsOf(eight), (std::array<int, 12>{0, 1, 2, 3, 4, 5, 7, 7, 7, 7, 0, 0}));
    for (const StepInfoRow& step : eight.GetPicked()) {
        if (step.keyCount >= 6) {
            EXPECT_FALSE(step.IsFourDirection());
        }
    }
    // A span of 15 bars is used up by the 1 + 2 + 3 + 4 + 5 steps of the lower levels, which
    // leaves none for level 6 and above.
    const CStepPicker shortSong(rows, {10, 25}, kSeed, 2);
    EXPECT_EQ(shortSong.GetPicked().size(), 15u);
    const CStepPicker crazy(rows, {0, 100}, kSeed, 5);
    EXPECT_EQ(levelsOf(crazy), (std::array<int, 12>{0, 0, 0, 0, 0, 0, 7, 7, 7, 7, 7, 7}));
    EXPECT_TRUE(CStepPicker(rows, {}, kSeed, 105).GetPicked().empty());
    // A mode above 9 plays as Normal: four-direction steps of levels 1 to 5, then all of levels 6 to 9.
    EXPECT_EQ(levelsOf(CStepPicker(rows, {}, kSeed, 12)),
              (std::array<int, 12>{0, 7, 7, 7, 7, 7, 14, 14, 14, 14, 0, 0}));

    // The top level that the song dialog reads is the highest that the picker picks.
    for (const int mode : {0, 1, 2, 4, 5, 6, 7, 9, 12, 105}) {
        for (const CStepPicker::Song song :
             {CStepPicker::Song{10, 25}, CStepPicker::Song{10, 26}, CStepPicker::Song{}}) {
            SCOPED_TRACE(Format("mode %d, bars %d to %d", mode, song.firstBar, song.lastBar));
            const CStepPicker picker(rows, song, kSeed, mode);
            int32_t top = 0;
            for (const StepInfoRow& step : picker.GetPicked()) top = std::max(top, step.keyCount);
            EXPECT_EQ(CStepPicker::TopLevel(mode, song), top);
        }
    }

    const CStepPicker again(rows, {10, 80}, kSeed, 2);
    // The sizes are asserted first because the loop indexes both lists. The same seed, song and
    // mode must give the same steps in the same order.
    ASSERT_EQ(again.GetPicked().size(), sync.GetPicked().size());
    for (size_t step = 0; step < again.GetPicked().size(); ++step)
        EXPECT_EQ(again.GetPicked()[step].index, sync.GetPicked()[step].index);
}

TEST(KeySequenceTables, TypedTableRowsHaveFixedPositions) {
    CDomWriter writer(CDomWriter::Columns{{"id", "int"}, {"kind", "enumKind"}, {"name", "string"}, {"tempo", "float"}});
    writer.AddRow({"12abc", "whatever", "Neon", " -2.5"});
    writer.AddRow({"", "", "", ""});
    CDomTable table;
    table.Parse(writer.Take(), true);
    ASSERT_EQ(table.GetRowCount(), 2u);
    EXPECT_EQ(table.GetColumnCount(), 4);
    // Eight bytes belong to the row itself, and its index stands in the first four. The int and
    // the float take four bytes and the text 400, while the enum column takes none, so the name
    // follows the id at 8 and the tempo begins at 8 + 400 = 408.
    EXPECT_EQ(table.GetRow(0).size(), 8u + 4 + 400 + 4);
    EXPECT_EQ(table.I32At(1, 0), 1);  // the row index
    // A cell is read up to where its number ends, so 12abc gives 12, and the blank before -2.5 is
    // skipped.
    EXPECT_EQ(table.I32At(0, 4), 12);
    EXPECT_EQ(table.TextAt(0, 8), "Neon");
    EXPECT_FLOAT_EQ(table.F32At(0, 408), -2.5f);
    EXPECT_EQ(table.TextAt(1, 8), "");
    EXPECT_EQ(table.GetMotionNames(3).back(), "004_2_Game_102.mot");

    CDomWriter empty(CDomWriter::Columns{});
    empty.AddRow({});
    table.Parse(empty.Take(), true);
    EXPECT_EQ(table.GetRow(0).size(), 8u);

    Bytes damaged = writer.Take();
    damaged.resize(damaged.size() - 3);
    EXPECT_THROW(table.Parse(damaged, true), CBadInput);
    // Without columns the rows have no cells that could run out, so the count itself has to be
    // refused before memory is taken for it.
    Bytes countless = CDomWriter(CDomWriter::Columns{}).Take();
    countless[11] = countless[12] = countless[13] = countless[14] = 0xFF;  // four billion rows of nothing
    EXPECT_THROW(table.Parse(countless, true), CBadInput);
    CDomWriter longText(CDomWriter::Columns{{"name", "string"}});
    // A text field has 400 bytes, yet a text of exactly 400 characters is already too long and is
    // refused rather than cut.
    longText.AddRow({std::string(400, 'x')});
    EXPECT_THROW(table.Parse(longText.Take(), true), CBadInput);
}

// A missing table loads without rows; a damaged file does not load, and a name of another kind is refused and leaves
// the table as it was. Of the two tables only the steps' load is reported.
TEST_F(CKeySequenceTest, AMissingTableLoadsEmptyAndADamagedOneNot) {
    CDomWriter writer(CDomWriter::Columns{{"id", "int"}});
    writer.AddRow({"7"});
    const Bytes present = writer.Take();
    FileSystem::Save("Datas\\Present.DOM", present);
    FileSystem::Save("Datas\\Damaged.dom", Bytes(present.begin(), present.end() - 1));
    const CPackScope pack("Datas.bin");
    CDomTable table;
    const struct {
        const char* name;
        bool loaded;
        size_t rows;
    } cases[] = {
        {"Present.DOM", true, 1}, {"Absent.dom", true, 0}, {"Present.txt", false, 1}, {"Damaged.dom", false, 0}};
    for (const auto& each : cases) {
        // Loading the good table first gives each case one row to start from. One row afterwards
        // then means that the table was left alone, and none that it was emptied.
        EXPECT_EQ(table.Load("Present.DOM", true), true);
        EXPECT_EQ(table.Load(each.name, true), each.loaded) << each.name;
        EXPECT_EQ(table.GetRowCount(), each.rows) << each.name;
    }
    // This test has saved neither Step_Info.dom nor music.dom yet, so both tables are absent here
    // and still count as loaded.
    EXPECT_TRUE(LoadDomTables());
    EXPECT_EQ(GetDomTable(DomKind::StepInfo)->GetRowCount(), 0u);
    FileSystem::Save("Datas\\Step_Info.dom", Bytes(present.begin(), present.end() - 1));
    EXPECT_FALSE(LoadDomTables());
    FileSystem::Save("Datas\\Step_Info.dom", present);
    FileSystem::Save("Datas\\music.dom", Bytes(present.begin(), present.end() - 1));
    EXPECT_TRUE(LoadDomTables());
    EXPECT_EQ(GetDomTable(DomKind::Music)->GetRowCount(), 0u);
    // The tables outlive the test unless they are freed, and a later one would find these rows.
    FreeDomTables();
}

namespace {

/// One player's game of a key-sequence mode at a fixed frame length, with the input thread's stamps.
class CKeySequencePlayTest : public CKeySequenceTest {
protected:
    static constexpr float kBpm = 120;  // bars of 2000 ms
    // Four beats of 60000 / 120 = 500 ms each.
    static constexpr uint32_t kBarMs = 2000;

    struct Press {
        int32_t bar;  ///< Space is pressed this far from the bar's end.
        int32_t offsetMs;
    };
    // The part of a sent message that can be compared between two runs. Messages that are no bar
    // report have -1 in the number fields.
    struct Reported {
        MsgId id;
        int grade;
        int halfBar;
        int levelBefore;
        bool early;

        bool operator==(const Reported&) const = default;
        // GoogleTest finds this through argument-dependent lookup and uses it to print a report
        // when a comparison fails.
        friend void PrintTo(const Reported& r, std::ostream* out) {
            *out << r.id << ":" << r.grade << "/" << r.halfBar << "/" << r.levelBefore << (r.early ? "e" : "");
        }
    };

    CKeySequencePlayTest() {
        MapKeySequenceKeys(m_keys);
        m_room.m_byOwnSlot = 0;
        for (int32_t level = 1; level <= 9; ++level) {
            for (int32_t step = 0; step < 6; ++step) {
                std::string keys;
                // Moving on by three places modulo 4 keeps neighbouring keys different: step 1 of
                // level 3 takes places 1, 0 and 3, which is 428. Steps 0 and 4 of a level have the
                // same keys under different ids, as do 1 and 5.
                for (int32_t key = 0; key < level; ++key) keys += "2468"[(step + key * 3) % 4];
                m_picked.push_back(Step(level * 100 + step, keys));
            }
        }
    }

    // Plays one song from start to end and returns what the controller sent. Each frame moves the
    // clock, hands over the keys that have come due and then updates the controller, so a key is
    // seen late by up to a frame but keeps its exact stamp. Presses must be in ascending order of
    // bars, as just the next one is looked at. The run goes on for two bars past lastBar.
    std::vector<Reported> Play(int mode, uint32_t frameMs, const std::vector<Press>& presses, int32_t lastBar = 14,
                               const std::function<void(CVQPlay&)>& bind = {}) {
        auto play = CreateVQPlay(mode, m_picked, nullptr);
        // Listeners are attached before Setup and StartSong, so events from those calls are heard
        // too.
        if (bind) bind(*play);
        std::vector<Reported> reported;
        play->m_send = [&reported](const CMsg& msg) {
            if (msg.Id() == VQPetBarReport::kId) {
                const auto report = msg.As<VQPetBarReport>();
                // The pet's level is sent as 3 less than the level shown, so adding 3 makes it
                // comparable with the other report.
                reported.push_back({msg.Id(), report.grade, report.halfBar, report.petLevel + 3, false});
            } else if (msg.Id() == VQBarReport::kId) {
                const auto report = msg.As<VQBarReport>();
                // The sign of the weight tells an early press from a late one; signbit would see
                // it even on a zero.
                reported.push_back(
                    {msg.Id(), report.grade, report.halfBar, report.levelBefore, std::signbit(report.weight)});
            } else {
                reported.push_back({msg.Id(), -1, -1, -1, false});
            }
        };
        play->Setup(mode, kSeed);
        EXPECT_TRUE(play->StartSong({.id = 1, .musicName = "absent", .bpm = kBpm, .firstBar = 2, .lastBar = lastBar}));
        const uint32_t start = play->m_dwMusicStart;

        // Sorted by stamp, so that keys are delivered in time order, and a multimap so that two
        // keys may share a stamp.
        std::multimap<uint32_t, uint32_t> due;  // stamp to scan code
        size_t next = 0;
        uint32_t delivered = start;
        for (uint32_t elapsed = 0; elapsed < static_cast<uint32_t>(lastBar + 2) * kBarMs; elapsed += frameMs) {
            Wait(frameMs);
            const uint32_t now = Clock::Now();
            // The arrows of a bar are typed 600 ms into it, as the rows stand then, 40 ms apart.
            if (next < presses.size()) {
                const Press& press = presses[next];
                // Bar 3 begins two bars after the start, so its arrows are typed from 4000 + 600 =
                // 4600 ms on. Even nine arrows are done by 4920 ms, well before Space near 6000
                // ms.
                const uint32_t typeAt = start + (press.bar - 1) * kBarMs + 600;
                if (now >= typeAt) {
                    // A free choice offers no rows: the player types a step of the open level.
                    VQKeyRow typed, row;
                    if (!play->Sequence().GetRows().empty()) row = play->Sequence().GetRows().front();
                    else play->Sequence().GetTestRecords(typed, row);
                    // The pet-hard mode's marked keys, 10 above their direction, are typed with W, A, S and D.
                    const std::map<int32_t, uint8_t> codes = {{2, kKeyPad2}, {4, kKeyPad4}, {6, kKeyPad6},
                                                              {8, kKeyPad8}, {12, kKeyS},   {14, kKeyA},
                                                              {16, kKeyD},   {18, kKeyW}};
                    // at() throws for a key value missing from the map, so an unexpected arrow
                    // fails the test instead of being typed as something else.
                    for (uint32_t key = 0; key < row.count; ++key)
                        due.emplace(typeAt + 40 * key, codes.at(row.keys[key]));
                    // A negative offset wraps when it is added to the unsigned sum, and the result
                    // is still right: bar 4 with -30 gives start + 8000 - 30.
                    due.emplace(start + press.bar * kBarMs + press.offsetMs, kKeySpace);
                    ++next;
                }
            }
            for (auto event = due.begin(); event != due.end() && event->first <= now;) {
                // No stamp may lie before the previous frame, or the controller would get a key
                // for a time it has already dealt with.
                EXPECT_GT(event->first, delivered - 1);
                m_keys.OnInputEvent(UIEvent::ForKey(true, event->second, 0, event->first));
                event = due.erase(event);
            }
            delivered = now;
            // Comes after the keys of this frame, so that a press near the end of the judging
            // window is taken into account before the window can close.
            play->Update();
        }
        return reported;
    }

    CPlayerInfoMgr m_players;
    CRoomData m_room;
    CKeyMapper m_keys;
    std::vector<StepInfoRow> m_picked;
};

}  // namespace

TEST_F(CKeySequencePlayTest, PressesGetTheGradesOfTheirStampsAtAnyFrameRate) {
    // Grades by the distance from the judge point: 40, 80, 140 and 220 ms of a 2000 ms bar.
    const std::vector<Press> presses = {{3, 0},  {4, -30}, {5, 60},  {6, -100}, {7, 180},
                                        {8, 20}, {9, 300}, {10, 10}, {11, -60}, {12, 130}};
    // Frames of 33 ms do not divide a bar evenly, so most presses are handled some milliseconds
    // after their stamps. Equal lists show that the grade comes from the stamp and not from the
    // frame.
    const std::vector<Reported> slow = Play(2, 33, presses);
    const std::vector<Reported> fast = Play(2, 10, presses);
    EXPECT_EQ(slow, fast);
    // A press before the judge point has a negative weight. Sync mode 2 rises from level n after n bars. Bar 2 went
    // unpressed, which only disarms it; the press 300 ms late comes after the window has closed, so that bar is
    // judged a miss as the window closes, and the bar after it is reported with 4086.
    const std::vector<Reported> expected = {{4080, 0, 3, 1, false}, {4080, 0, 4, 2, true},     {4080, 1, 5, 2, false},
                                            {4080, 2, 6, 3, true},  {4080, 3, 7, 3, false},    {4080, 0, 8, 3, false},
                                            {4080, 4, 9, 4, false}, {4086, -1, -1, -1, false}, {4080, 1, 11, 4, true},
                                            {4080, 2, 12, 4, false}};
    EXPECT_EQ(fast, expected);
}

TEST_F(CKeySequencePlayTest, EveryModeJudgesAlikeAtAnyFrameRate) {
    // Gives the own slot all three turns, since a family player reports no bars but his own and
    // mode 9 would otherwise have little or nothing to compare.
    m_room.m_aFamilyTurnSlots[0] = {0, 0, 0};
    const std::vector<Press> presses = {{3, 0}, {4, -30}, {5, 60}, {6, -100}, {7, 180}, {8, 20}, {9, 10}, {10, 35}};
    // 12 is no mode: it plays as Normal.
    for (const int mode : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12}) {
        const std::vector<Reported> fast = Play(mode, 10, presses);
        // Two empty lists would also be equal, so each mode must have reported something.
        EXPECT_FALSE(fast.empty()) << mode;
        EXPECT_EQ(Play(mode, 33, presses), fast) << mode;
    }
    EXPECT_NE(dynamic_cast<CVQPlayNormal*>(CreateVQPlay(12, m_picked, nullptr).get()), nullptr);
}

// A recorded game is played back on the controller of its mode, but the family mode on the Normal one.
TEST_F(CKeySequencePlayTest, AReplayTakesTheControllerOfItsModeAndTheFamilyModeTheNormalOne) {
    const auto kindOf = [](const CVQPlay& play) -> std::string {
        // Normal is asked for last, so a controller derived from it would still be named by its
        // own kind.
        if (dynamic_cast<const CVQPlayFree*>(&play)) return "Free";
        if (dynamic_cast<const CVQPlaySync*>(&play)) return "Sync";
        if (dynamic_cast<const CVQPlayCrazy*>(&play)) return "Crazy";
        if (dynamic_cast<const CVQPlayPet*>(&play)) return "Pet";
        if (dynamic_cast<const CVQPlayFamily*>(&play)) return "Family";
        return dynamic_cast<const CVQPlayNormal*>(&play) ? "Normal" : "?";
    };
    const std::pair<int, std::string> replayed[] = {{0, "Normal"}, {1, "Free"},   {2, "Sync"},   {3, "Sync"},
                                                    {4, "Sync"},   {5, "Crazy"},  {6, "Crazy"},  {7, "Pet"},
                                                    {8, "Pet"},    {9, "Normal"}, {12, "Normal"}};
    for (const auto& [mode, kind] : replayed) {
        EXPECT_EQ(kindOf(*CreateVQReplayPlay(mode, m_picked, nullptr)), kind) << mode;
        // Mode 9 is the one difference: Family when played, Normal when replayed. 12 is no mode
        // and gives Normal both ways.
        EXPECT_EQ(kindOf(*CreateVQPlay(mode, m_picked, nullptr)), mode == 9 ? "Family" : kind) << mode;
    }
}

TEST_F(CKeySequencePlayTest, EachModesRowsBeginAtTheLevelThatTheRoomShows) {
    for (const int mode : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12}) {
        auto play = CreateVQPlay(mode, m_picked, nullptr);
        play->Setup(mode, kSeed);
        // The level is known once Setup has run; no song has to be started for it. The room takes
        // its number from VQStartingLevel, so the two must not drift apart.
        EXPECT_EQ(play->GetLevel(), VQStartingLevel(mode)) << mode;
    }
}

TEST(KeySequenceSample, TablesHoldTheSongsAndThirtyStepsALevelInEachSet) {
    const CSampleContent content;
    ASSERT_TRUE(LoadDomTables());
    const std::vector<CMusicInfo> songs = ReadMusicTable(*GetDomTable(DomKind::Music));
    ASSERT_EQ(songs.size(), kSampleSongs.size());
    EXPECT_EQ(songs[2].title, "霓虹飞驰");
    EXPECT_EQ(songs[2].fileName, "neon");
    EXPECT_FLOAT_EQ(songs[2].bpm, 150);
    EXPECT_EQ(songs[2].firstBar, 2);
    EXPECT_EQ(songs[2].lastBar, 39);

    const std::vector<StepInfoRow> steps = ReadStepInfo(*GetDomTable(DomKind::StepInfo));
    std::map<std::pair<int32_t, bool>, int> counts;
    // Groups the steps by key count and direction set. The 22 groups of 30 steps make 660 steps,
    // and a group that was missing or extra would change the number of groups.
    for (const StepInfoRow& step : steps) ++counts[{step.keyCount, step.IsFourDirection()}];
    EXPECT_EQ(counts.size(), 22u);
    for (const auto& [level, count] : counts) EXPECT_EQ(count, 30) << level.first;
    // The songs and steps read above are lists of their own; the table pointers are what becomes
    // null here.
    FreeDomTables();
    EXPECT_EQ(GetDomTable(DomKind::Music), nullptr);
}

TEST_F(CKeySequenceTest, BoardShowsEachArrowByItsState) {
    CVQBoard board;
    std::vector<VQBoardPicture> painted;
    board.m_onPaint = [&](const VQBoardPicture& picture) { painted.push_back(picture); };
    // Returns the names painted since the last call and empties the list, so that the next drawing
    // is looked at by itself.
    const auto names = [&] {
        std::vector<std::string> list;
        for (const VQBoardPicture& picture : painted) list.push_back(picture.name);
        painted.clear();
        return list;
    };

    // Stamps are unsigned, so the clock must have run for a second before 1000 can be taken off it
    // without wrapping.
    Wait(1000);
    const uint32_t now = LocalTime().Now();
    VQKeyRow row;
    row.count = 3;
    row.keys = {2, 8, 6};
    row.matched = true;
    // Bit 2 marks the third key, 6, which is why its arrow is expected as a 4 below.
    row.markMask = 4;
    row.times[0] = now - 1000;
    VQKeyRow typed;
    typed.count = 2;
    typed.keys = {2, 8};
    typed.times = {now - 100, now - 400};
    VQKeyRow empty;
    board.SetRows({row, empty, row, row}, typed);
    EXPECT_EQ(board.GetTypedCount(), 2);
    EXPECT_EQ(board.FindTypedRow(), 0);

    board.DrawSequence(0.1f, 4, false);
    const std::vector<std::string> drawn = names();
    // Three rows of two halves and two layers, then the arrows.
    EXPECT_EQ(
        std::ranges::count_if(drawn, [](const std::string& name) { return name.starts_with("SkillBoard_Normal"); }), 6);
    // The boards of three rows, two halves by two layers each, make twelve pictures, and the
    // arrows begin after them.
    const std::vector<std::string> arrows(drawn.begin() + 4 * 3, drawn.end());
    ASSERT_EQ(arrows.size(), 3u + 0 + 3);        // the empty row shows its board only; the fourth row is not shown
    EXPECT_EQ(arrows[0], "notes\\push_23.dds");  // typed 100 ms ago: the third push frame
    EXPECT_EQ(arrows[1], "notes\\hit_85.dds");   // 400 ms ago: the fifth hit frame
    EXPECT_TRUE(arrows[2].starts_with("notes\\normal_c4")) << arrows[2];  // marked, shown as its opposite
    EXPECT_EQ(painted.size(), 0u);

    board.DrawKeySet(1);
    // Phase 0 is the judge point. The key set paints one picture and the timing bar three, which
    // makes the four that are checked.
    board.DrawTimingBar(0);
    const std::vector<VQBoardPicture> icons = painted;
    ASSERT_EQ(icons.size(), 4u);
    EXPECT_EQ(icons[0].name, "8key.png");
    EXPECT_EQ(icons[0].color, 0x7FFFFFFFu);  // still arming: dimmed
    EXPECT_EQ(icons[1].color, kWhite);       // the bar is lit while the rows are drawn
    EXPECT_EQ(icons[3].x, 391 + 102);        // the ball on the judge point
    painted.clear();
    // The same bar away from the judge point, at half a bar, is dimmed.
    board.DrawTimingBar(0.5f);
    EXPECT_EQ(painted[0].color, 0x7FFFFFFFu);
}

TEST_F(CKeySequencePlayTest, NormalModeRisesALevelForEachCompletedStep) {
    std::vector<Press> presses;
    for (int32_t bar = 3; bar <= 12; ++bar) presses.push_back({bar, 0});
    const std::vector<Reported> reported = Play(0, 10, presses);
    ASSERT_GE(reported.size(), 6u);
    for (int level = 1; level <= 6; ++level) {
        // Bar 3 is played at level 1, bar 4 at level 2 and so on, which is why the bar is the
        // level plus 2.
        EXPECT_EQ(reported[static_cast<size_t>(level - 1)], (Reported{4080, 0, level + 2, level, false})) << level;
    }
}

TEST_F(CKeySequencePlayTest, SpectatorsAndUnplayableSongsJudgeNothing) {
    auto play = CreateVQPlay(0, m_picked, nullptr);
    play->Setup(0, kSeed);
    EXPECT_FALSE(play->StartSong(7));  // not in the song list
    // A tempo of 0 gives a bar no length, so the song must be refused. The Update after it has to
    // cope with a controller that has no song, and the music start stays 0.
    EXPECT_FALSE(play->StartSong({.id = 1, .musicName = "absent", .bpm = 0, .firstBar = 2, .lastBar = 14}));
    play->Update();
    EXPECT_EQ(play->m_dwMusicStart, 0u);

    // From slot 7 the player only watches: the same presses that raise the level in the test above
    // bring no report at all.
    m_room.m_byOwnSlot = 7;
    std::vector<Press> presses;
    for (int32_t bar = 3; bar <= 12; ++bar) presses.push_back({bar, 0});
    EXPECT_TRUE(Play(0, 10, presses).empty());
}

TEST_F(CKeySequencePlayTest, WithoutMusicTheClockKeepsTheBars) {
    auto play = CreateVQPlay(2, m_picked, nullptr);
    play->Setup(2, kSeed);
    ASSERT_TRUE(play->StartSong({.id = 1, .musicName = "absent", .bpm = kBpm, .firstBar = 2, .lastBar = 14}));
    Wait(2500);
    play->Update();
    // Bars count from 1: 2500 ms is one whole bar and 500 of the next 2000 ms, so bar 2 at phase
    // 0.25. At 7500 ms three bars are over and the fourth is running.
    EXPECT_EQ(play->GetBar(), 2);
    EXPECT_NEAR(play->GetCurrentPhase(), 0.25f, 0.001f);
    Wait(5000);
    play->Update();
    EXPECT_EQ(play->GetBar(), 4);
    EXPECT_EQ(play->m_dwMusicPos, 7500u);
}

namespace {

/// A generator that completes whatever step it is told to and remembers what it was asked for.
class CFixedResult final : public CVQSequence {
public:
    using CVQSequence::CVQSequence;

    bool Reset(uint32_t /*seed*/) override { return true; }
    int32_t GetResult() override { return result; }
    bool FeedKeys(const VQTypedKeys& /*keys*/) override { return false; }
    bool GetTestRecords(VQKeyRow& /*typed*/, VQKeyRow& /*next*/) override { return false; }

    int32_t result = -1;
    std::vector<std::pair<int32_t, int32_t>> asked;  ///< Code and level.

protected:
    bool PrepareFinish(int32_t level) override { return Ask(-3, level); }
    bool PrepareFree(int32_t level) override { return Ask(-2, level); }
    bool PrepareNew(int32_t level) override { return Ask(-1, level); }
    bool PrepareContinue(int32_t id, int32_t level) override { return Ask(id, level); }

private:
    // Brings the four kinds of request back to the codes that Next takes: -3 finishing, -2 free,
    // -1 fresh, otherwise the id to continue from.
    bool Ask(int32_t code, int32_t level) {
        asked.emplace_back(code, level);
        return true;
    }
};

/// The Normal controller, judged bar by bar at a chosen phase.
class CJudgedPlay final : public CVQPlayNormal {
public:
    struct State {
        int32_t level = 1;
        bool freeStyle = false, freeStyle2 = false, finishPending = false;
        int32_t points = 0;
    };

    CJudgedPlay() : CVQPlayNormal({}, nullptr) {
        // Setup comes first, because the judge it leaves in m_pJudge is handed to the generator
        // that takes the place of the controller's own.
        Setup(0, kSeed);
        auto sequence = std::make_unique<CFixedResult>(kSeed, 6, std::span<const StepInfoRow>{});
        sequence->SetJudge(m_pJudge.get());
        // The plain pointer is taken before the move, and m_pSequence then owns the generator. It
        // stays valid as long as that member is not replaced.
        m_pFixed = sequence.get();
        m_pSequence = std::move(sequence);
        m_pSequence->SetFinishTries(-1);  // as the Normal generator starts
        // The saved step of level n is 100 + n, so an index such as 104 in a report tells from
        // which level it was taken.
        for (size_t level = 0; level < m_aSavedIdx.size(); ++level) m_aSavedIdx[level] = 100 + static_cast<int>(level);
        m_send = [this](const CMsg& msg) { reports.push_back(msg.As<VQBarReport>()); };
        m_evFreeStyle.Add([this](uint8_t kind) { freeStyleEvents.push_back(kind); });
    }

    // Overwrites the whole state, so fields left out of the braces go back to their defaults. The
    // try counter returns to -1 unless a finishing move is to be judged.
    void Set(const State& state, int32_t finishTries = -1) {
        m_nLevel = state.level;
        m_bFreeStyle = state.freeStyle;
        m_bFreeStyle2 = state.freeStyle2;
        m_bFinishPending = state.finishPending;
        m_nFreePoints = state.points;
        m_pSequence->SetFinishTries(finishTries);
    }
    State Get() const { return {m_nLevel, m_bFreeStyle, m_bFreeStyle2, m_bFinishPending, m_nFreePoints}; }

    /// Judges a press at that phase of the bar which completes `result`.
    VQBarReport JudgeAt(float phase, int32_t result) {
        // The result and the phase must be set before Judge, which reads both. Clearing the
        // requests makes LastAsked speak of this bar alone; it needs a bar that led to a request.
        m_pFixed->result = result;
        m_pFixed->asked.clear();
        m_pJudge->UpdateJudge(phase);
        Judge();
        return reports.back();
    }
    std::pair<int32_t, int32_t> LastAsked() const { return m_pFixed->asked.back(); }

    std::vector<VQBarReport> reports;
    std::vector<uint8_t> freeStyleEvents;

private:
    CFixedResult* m_pFixed = nullptr;
};

// Phases that get the grades 0, 1, 3 and 4. On a bar of 2000 ms they are 0, 60, 200 and 600 ms
// after the judge point.
constexpr float kPerfect = 0, kGreat = 0.03f, kBad = 0.1f, kMiss = 0.3f;

class CKeySequenceLevelTest : public CKeySequencePlayTest {};

}  // namespace

TEST_F(CKeySequenceLevelTest, SuccessesClimbToTheFreeStylePhases) {
    CJudgedPlay play;
    for (int32_t level = 1; level <= 6; ++level) {
        const VQBarReport report = play.JudgeAt(kPerfect, 10 + level);
        EXPECT_EQ(report.level, level + 1);
        // The next offer continues from the step just completed, one level up: step 11 at level 1
        // leads to a request for (11, 2).
        EXPECT_EQ(play.LastAsked(), std::make_pair(10 + level, level + 1));
    }
    // A success at 7 enters the first free-style phase, which stays at 7 and asks for a free choice.
    EXPECT_EQ(play.JudgeAt(kPerfect, 20).level, 7);
    EXPECT_EQ(play.freeStyleEvents, (std::vector<uint8_t>{1}));
    EXPECT_EQ(play.LastAsked(), std::make_pair(-2, 7));
    // Four perfects make 20 points: level 8.
    for (int bar = 0; bar < 3; ++bar) EXPECT_EQ(play.JudgeAt(kPerfect, 30).level, 7);
    EXPECT_EQ(play.Get().points, 15);
    EXPECT_EQ(play.JudgeAt(kPerfect, 30).level, 8);
    EXPECT_FALSE(play.Get().freeStyle);
    // Level 9, then the second free-style phase at 9.
    EXPECT_EQ(play.JudgeAt(kPerfect, 40).level, 9);
    EXPECT_EQ(play.JudgeAt(kPerfect, 50).level, 9);
    EXPECT_EQ(play.freeStyleEvents, (std::vector<uint8_t>{1, 2}));
    EXPECT_TRUE(play.Get().freeStyle2);
    // Past 29 points the next bar is a finishing move.
    play.Set({.level = 9, .freeStyle = true, .freeStyle2 = true, .points = 28});
    const VQBarReport finishing = play.JudgeAt(kPerfect, 60);
    EXPECT_TRUE(play.Get().finishPending);
    EXPECT_EQ(finishing.reportedIndex, -3);
    EXPECT_EQ(play.LastAsked(), std::make_pair(-3, 9));
}

TEST_F(CKeySequenceLevelTest, FailuresDropByTheTable) {
    struct Case {
        CJudgedPlay::State before;
        float phase;
        int32_t result;
        int32_t level;     ///< After the judgement.
        int16_t reported;  ///< The generator continues from it.
        int16_t dance;     ///< The step that the dancer falls back to.
    };
    const Case cases[] = {
        {{.level = 3}, kMiss, 12, 1, -1, -1},
        {{.level = 5}, kPerfect, -1, 1, -1, -1},  // nothing completed
        {{.level = 7, .freeStyle = true}, kMiss, 30, 4, 103, 104},
        {{.level = 8}, kMiss, 30, 5, 104, 105},
        {{.level = 9, .freeStyle = true, .freeStyle2 = true}, kMiss, 30, 5, 104, 105},
    };
    for (const Case& c : cases) {
        // A new controller for each case keeps the points, requests and saved steps of one from
        // reaching the next.
        CJudgedPlay play;
        play.Set(c.before);
        const VQBarReport report = play.JudgeAt(c.phase, c.result);
        EXPECT_EQ(report.grade, 4) << c.before.level;
        EXPECT_EQ(report.level, c.level) << c.before.level;
        EXPECT_EQ(report.reportedIndex, c.reported) << c.before.level;
        EXPECT_EQ(report.danceIndex, c.dance) << c.before.level;
        EXPECT_FALSE(play.Get().freeStyle) << c.before.level;
    }
}

TEST_F(CKeySequenceLevelTest, FreeStylePointsAndFinishingMoves) {
    CJudgedPlay play;
    play.Set({.level = 7, .freeStyle = true, .points = 0});
    EXPECT_EQ(play.JudgeAt(kBad, 30).grade, 3);
    EXPECT_EQ(play.Get().points, 0);  // a bad judge takes nothing below 0
    EXPECT_TRUE(play.Get().freeStyle);

    // A finishing move judged great is lost: level 6, from the step saved at 5; the dance keeps the move, modulo 3.
    play.Set({.level = 9, .freeStyle = true, .freeStyle2 = true, .finishPending = true}, 0);
    const VQBarReport lost = play.JudgeAt(kGreat, -4);
    EXPECT_EQ(lost.grade, 1);
    // The report describes the bar that was judged, so it still says that a finishing move was
    // due, while the state has already dropped it.
    EXPECT_EQ(lost.finishPending, 1);
    EXPECT_EQ(lost.level, 6);
    EXPECT_EQ(lost.reportedIndex, 105);
    EXPECT_EQ(lost.danceIndex, 1);
    EXPECT_FALSE(play.Get().finishPending);

    // A perfect one is followed by another until the counter reaches 2.
    play.Set({.level = 9, .freeStyle = true, .freeStyle2 = true, .finishPending = true}, 0);
    const VQBarReport kept = play.JudgeAt(kPerfect, -3);
    EXPECT_EQ(kept.grade, 0);
    // After the perfect finishing move the input rests for four bars.
    EXPECT_EQ(play.GetInputHold(), 4);
}

TEST_F(CKeySequencePlayTest, PetTurnsAlternateFromLevelSix) {
    std::vector<Press> presses;
    for (int32_t bar = 3; bar <= 22; ++bar) presses.push_back({bar, 0});
    const std::vector<Reported> reported = Play(7, 10, presses, 24);
    // Each press must bring exactly one report, as the checks below pair them by index.
    ASSERT_EQ(reported.size(), presses.size());
    // Level n rises after n bars up to 5, and 5 after five.
    const int levels[] = {1, 2, 2, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 5};
    for (size_t bar = 0; bar < std::size(levels); ++bar) {
        EXPECT_EQ(reported[bar].id, VQBarReport::kId) << bar;
        EXPECT_EQ(reported[bar].levelBefore, levels[bar]) << bar;
    }
    // Then the player's bars and the pet's take turns.
    for (size_t bar = std::size(levels); bar < reported.size(); ++bar) {
        // Counted from the first bar at level 6, even bars are the player's and odd ones the
        // pet's.
        EXPECT_EQ(reported[bar].id, (bar - std::size(levels)) % 2 == 0 ? VQBarReport::kId : VQPetBarReport::kId) << bar;
        EXPECT_EQ(reported[bar].levelBefore, 6) << bar;
    }
}

TEST_F(CKeySequencePlayTest, CrazyTimeComesAtLevelTenAtBarStarts) {
    std::vector<Press> presses;
    for (int32_t bar = 3; bar <= 44; ++bar) presses.push_back({bar, 0});
    std::vector<std::pair<int, int32_t>> steps;  // crazy step and the bar at which it came
    // The listeners need the controller to ask for its bar, but Play creates it, so bind stores
    // its address here. It is valid only while Play runs.
    CVQPlay* bound = nullptr;
    const auto bind = [&](CVQPlay& play) {
        bound = &play;
        play.m_evCrazyStep1.Add([&](uint8_t) { steps.emplace_back(1, bound->GetBar()); });
        play.m_evCrazyStep2.Add([&](uint8_t) { steps.emplace_back(2, bound->GetBar()); });
        play.m_evCrazyStep3.Add([&](uint8_t) { steps.emplace_back(3, bound->GetBar()); });
        play.m_evCrazyStep4.Add([&](uint8_t) { steps.emplace_back(4, bound->GetBar()); });
    };
    const std::vector<Reported> reported = Play(5, 10, presses, 48, bind);
    // Each judgement rests the next bar. Levels 6 to 8 take four bars each, then four at 9 make the finishing move,
    // whose success leads to level 10.
    ASSERT_GE(reported.size(), 17u);
    // Three levels of four bars fill reports 0 to 11, so report 12 is the first at level 9.
    // Reports 12 to 15 earn the finishing move, and 16 is the move itself.
    EXPECT_EQ(reported[12].levelBefore, 9);
    EXPECT_EQ(reported[16].levelBefore, 9);  // the finishing move
    // The four steps are counted from the bar after the one reported, and each comes one bar after
    // the last.
    const int32_t finishBar = reported[16].halfBar + 1;
    // Its hold of four bars counts down at bar starts: at two left, at one, at none; then the crazy time's bar ends.
    EXPECT_EQ(steps, (std::vector<std::pair<int, int32_t>>{
                         {1, finishBar + 2}, {2, finishBar + 3}, {3, finishBar + 4}, {4, finishBar + 5}}));
}

TEST_F(CKeySequencePlayTest, FamilyPlayersReportOnlyTheirOwnTurns) {
    m_room.m_aFamilyTurnSlots = {{{0, 255, 255}, {255, 255, 255}}};
    std::vector<Press> presses;
    for (int32_t bar = 3; bar <= 26; ++bar) presses.push_back({bar, 0});
    // Each judgement rests the next bar, so twelve bars are judged; the own slot dances in the first of three turns.
    // The level rises from 6 after six judged bars, whoever danced them.
    const std::vector<Reported> reported = Play(9, 10, presses, 28);
    std::vector<int> levels;
    for (const Reported& report : reported) levels.push_back(report.levelBefore);
    // The twelve judged bars go round three turns, so the own ones are the 1st, 4th, 7th and 10th.
    // The first six are at level 6, which gives two reports at 6 and two at 7.
    EXPECT_EQ(levels, (std::vector<int>{6, 6, 7, 7}));
}

TEST_F(CKeySequencePlayTest, AReplayShowsTheRecordedRows) {
    auto play = CreateVQPlay(2, m_picked, nullptr);
    // Set before Setup, so that the generator is prepared for a replay and makes no first offer.
    play->m_bReplay = true;
    play->Setup(2, kSeed);
    EXPECT_TRUE(play->GetShownRows().empty());  // the generator offers nothing of its own
    std::vector<std::string> painted;
    play->Board().m_onPaint = [&](const VQBoardPicture& picture) { painted.push_back(picture.name); };
    ASSERT_TRUE(play->StartSong({.id = 1, .musicName = "absent", .bpm = kBpm, .firstBar = 2, .lastBar = 14}));

    VQKeyRow row;
    row.SetFinish("2486", 0);
    play->SetShownRows({row});
    // Rows handed in from outside have to be switched on as well before the board draws them.
    play->m_bRowsShown = true;
    Wait(5000);
    m_keys.OnInputEvent(UIEvent::ForKey(true, kKeySpace, 0, Clock::Now()));
    play->Update();
    // Each of the four recorded keys is painted as a plain arrow, although Space was pressed
    // before the Update.
    EXPECT_EQ(
        std::ranges::count_if(painted, [](const std::string& name) { return name.starts_with("notes\\normal_"); }), 4);
    EXPECT_EQ(m_keys.GetEvents().size(), 1u);  // a replay reads no keys
}
