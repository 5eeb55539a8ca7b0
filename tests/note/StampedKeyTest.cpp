// Keys are judged where the clock stood when they came, however long the frame that takes them.

#include <cmath>

#include "EngineFixture.h"

namespace {

using Grades = std::vector<int>;
constexpr NoteKind kStart = NoteKind::LongStart, kEnd = NoteKind::LongEnd;

/// Gives every press the grade 100 + its delta, so that a test sees the delta that the script was handed.
constexpr std::string_view kDeltaScript = R"(
function IsAutoPlay() return false end
function ChoseJudgeResult(delta, lucky) return 100 + delta, lucky end
function ChoseDrumJudgeResult(delta, lucky) return 100 + delta, lucky end
function ChoseMoveupJudgeResult(delta, lane) return 100 + delta end
)";

class CStampedKeyTest : public CEngineTest {
protected:
    /// The moment at which the clock reaches `position`, from where it stands; a tick takes 10 ms here.
    uint32_t TimeOf(int position) {
        const double ms = (position - Play().clock.GetPosition()) * 10;
        return LocalTime().Now() + static_cast<uint32_t>(std::lround(ms));
    }
    /// A key that comes exactly at the moment of `position`, `into` ms after a frame of `frameMs` began; that frame
    /// then ends.
    void KeyOnTime(int position, int lane, bool down, uint32_t frameMs, uint32_t into) {
        RunTo(position - 2 * static_cast<int>(frameMs) / 10 - 2);
        const uint32_t stamp = TimeOf(position);
        ASSERT_TRUE(Clock::HasPassed(stamp - into, LocalTime().Now()));
        Frame(stamp - into - LocalTime().Now());
        m_keys.GetEvents().push_back(UIEvent::ForKey(down, kLaneCodes[lane], 0, stamp));
        Frame(frameMs);
    }
};

TEST_F(CStampedKeyTest, KeysOnTheBeatAreJudgedAtTheirStampsInFramesOfAnyLength) {
    const struct { uint32_t frameMs, into; } cases[] = {{10, 1}, {10, 5}, {10, 9}, {100, 1}, {100, 50}, {100, 99}};
    // A plain note, and a long note that is pressed and let go on time.
    const std::vector<ChartEntry> chart = {Tap(384, 0), Tap(576, 1, kStart), Tap(672, 1, kEnd)};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.into << " ms into frames of " << c.frameMs << " ms");
        for (const bool deltas : {true, false}) {
            m_server.SetJudgeScript(deltas ? std::string(kDeltaScript) : SampleJudgeScript());
            Begin(chart);
            KeyOnTime(384, 0, true, c.frameMs, c.into);
            KeyOnTime(420, 0, false, c.frameMs, c.into);
            KeyOnTime(576, 1, true, c.frameMs, c.into);
            KeyOnTime(672, 1, false, c.frameMs, c.into);
            RunTo(800);
            EXPECT_EQ(m_grades, deltas ? (Grades{100, 100, 100}) : (Grades{4, 4, 4}));
        }
    }
}

TEST_F(CStampedKeyTest, TheMoveUpLineAndBothDrumPadsAreJudgedAtTheirStamps) {
    m_server.SetJudgeScript(std::string(kDeltaScript));
    m_room.m_playMode = PlayMode::MoveUp;
    Begin({Tap(384, 6)});
    Grades lines;
    Engine().Events().OnMoveUpLine.Add([&](int, int grade) { lines.push_back(grade); });
    KeyOnTime(384, 6, true, 100, 1);
    EXPECT_EQ(lines, Grades{100});

    // The two pads of a hit of both come 40 ms apart in one frame; the second one's stamp is the hit's.
    m_room.m_playMode = PlayMode::Drum;
    Begin({{384, 2, NoteEvent::Make(1), NoteSlot::kBothPads}});
    RunTo(370);
    const uint32_t stamp = TimeOf(384);
    Frame(stamp - 50 - LocalTime().Now());
    m_keys.GetEvents().push_back(UIEvent::ForKey(true, kLaneCodes[0], 0, stamp - 40));
    m_keys.GetEvents().push_back(UIEvent::ForKey(true, kLaneCodes[1], 0, stamp));
    Frame(100);
    EXPECT_EQ(m_grades, Grades{100});
}

TEST_F(CStampedKeyTest, AKeyThatCameBeforeItsNoteWasDeclaredMissedIsJudgedAgainstIt) {
    // The note at 384 is declared missed when the clock passes 405, here within a frame from 397 to 407.
    const struct {
        int stampTicksLate;
        Grades grades;
    } cases[] = {{15, {2}}, {16, {2}}, {21, {1}}};
    for (const auto& [late, grades] : cases) {
        Begin({Tap(384, 0)});
        RunTo(380);
        const uint32_t stamp = TimeOf(384 + late);
        Frame(TimeOf(397) - LocalTime().Now());
        m_keys.GetEvents().push_back(UIEvent::ForKey(true, kLaneCodes[0], 0, stamp));
        Frame(100);
        ASSERT_GE(Play().clock.GetTick(), 406);
        RunTo(500);
        EXPECT_EQ(m_grades, grades) << late << " ticks late";
        EXPECT_EQ(Play().tally.misses, grades == Grades{1} ? 1 : 0);
    }
}

TEST_F(CStampedKeyTest, ATempoChangeWithinTheFrameCountsAtTheTempoThatTheClockRanAt) {
    // The clock runs a whole frame at the tempo that it began with: from 190 to 200 in 100 ms, although the tempo
    // doubles at 192. A key 60 ms into that frame came when it stood at 196.
    m_server.SetJudgeScript(std::string(kDeltaScript));
    Begin({{192, Channel::kTempo, NoteEvent::OfValue(250)}, Tap(196, 0)});
    RunTo(180);
    Frame(TimeOf(190) - LocalTime().Now());
    const uint32_t stamp = LocalTime().Now() + 60;
    m_keys.GetEvents().push_back(UIEvent::ForKey(true, kLaneCodes[0], 0, stamp));
    Frame(100);
    EXPECT_EQ(m_grades, Grades{100});
}

}  // namespace
