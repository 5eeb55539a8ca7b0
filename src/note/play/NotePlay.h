#pragma once

#include <optional>

#include "note/NoteSetup.h"
#include "note/chart/NoteChart.h"
#include "note/play/BoardItems.h"
#include "note/play/GemRows.h"
#include "note/play/LeanBoard.h"
#include "note/play/LongNotes.h"
#include "note/play/ScrollSpeed.h"
#include "note/play/SongClock.h"
#include "note/play/SpecialMarks.h"

enum class NotePlayState : uint16_t {
    Idle = 0,
    Playing = 2,
    Replaying = 4,  ///< The song runs for its sounds, unseen.
    Finished = 5,
};

/// What the judge script gives in the note modes. It may give other numbers too; they count for nothing.
namespace NoteGrade {
constexpr int kFarOff = 0, kMiss = 1, kBad = 2, kCool = 3, kPerfect = 4;
constexpr int kMoveUpBest = 5;
}  // namespace NoteGrade

constexpr int kMoveUpLineLane = 6;

struct NoteTally {
    int perfects = 0;  ///< In MoveUp: the best grades in a row.
    int cools = 0, bads = 0, misses = 0;
    int run = 0;    ///< Hits in a row.
    int combo = 0;  ///< The hits of the run but the first.
};

struct LaneStatus {
    bool down = false;  ///< Its key is down.
    bool held = false;  ///< And that press was judged.
    std::optional<uint32_t> flashStamp;
    int lastGrade = 0;
};

/// The whole state of one note board. The engine changes it, in its update only; the drawing and the screens read it.
struct NotePlay {
    static constexpr uint32_t kFlashMs = 200;

    explicit NotePlay(const NoteSetup& setup) : setup(setup), lean(setup) {}

    NoteWindow Window() const {
        return speed.WindowAt(clock.GetPosition(), setup.JudgeLineY(), setup.playMode == PlayMode::Drum);
    }

    const NoteSetup setup;
    std::optional<CNoteChart> chart;  ///< NoteSlot::laneState has the grades of its plain notes.
    uint32_t ringOptions = 0;
    NotePlayState state = NotePlayState::Idle;
    bool gameOver = false;

    CSongClock clock;
    CScrollSpeed speed;
    CLongNotes longNotes;
    CSpecialMarks marks;
    CLeanBoard lean;
    CBoardItems items;
    CGemRows gems;

    NoteTally tally;
    std::array<LaneStatus, kLaneCount> lanes;
    std::optional<uint32_t> missStamp;  ///< This and the lanes' flash stamps last kFlashMs.
    int bubbles = 0;
    bool moveUpFailed = false;

    bool showTime = false;
    uint32_t showTimeStart = 0;
    bool noteBlink = false;
    bool notesFlicker = false;  ///< Plain notes come and go: what banner 1 announced.
    bool bigDrum = false;
    bool inEventWindow = false;
};
