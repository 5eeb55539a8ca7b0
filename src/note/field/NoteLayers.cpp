/*
 * Turns chart ticks into note sprites. DrawNotes walks the ticks in view, placing each by its
 * distance from the judge line, and then draws the long notes from their own records. MoveUp works
 * differently: MoveUpBlock finds the two measures to show and the height of the line, and
 * DrawMoveUpNotes lays them out standing still. Pictures are found by index, as the first of a
 * group plus kPhases for each lane plus the current phase.
 */
#include "note/field/NoteLayers.h"

#include "note/field/NotePictures.h"
#include "note/field/NoteSprite.h"
#include "system/render/RenderSysD3D.h"

using namespace NotePicture;

namespace {

constexpr int kMarkerTick = 144;

/// The seven-lane mode has the Kelpo skins with the Kelpo charts. Outside them it has the six-key skins, and so their
/// long-note groups, and none of the cap marks and bar lines that only the Kelpo skins have.
bool HasKelpoSkin(const NoteSetup& setup) {
    return setup.playMode == PlayMode::Kelpo && setup.kelpoCharts;
}

NoteSprite SpriteOf(const FieldFrame& frame, int index, int x, int y) {
    const TextureHandle picture = frame.skin.Notes()[index];
    return {.x = static_cast<float>(x),
            .y = static_cast<float>(y),
            .picture = picture,
            .source = WholeOf(picture),
            .piece = PieceOf(frame.setup.playMode, index)};
}

/// While the lean board has not settled, the notes run on a side panel.
int LaneXOf(const FieldFrame& frame, int lane) {
    if (!frame.setup.IsLean()) return frame.setup.LaneX()[lane];
    const LeanState& lean = frame.play.lean.State();
    if (lean.settled) return frame.setup.LaneX()[lane] + lean.sway;
    // Until the board settles, the lit side decides which panel's lanes are used; the sway is
    // added in both cases.
    return (lean.IsLeftLit() ? lean.slideFrom : lean.slideTo)[lane] + lean.sway;
}

// Relies on the order of the grades: a lane state from kCool up takes the note off the board.
bool IsHit(const NoteSlot& slot) {
    return slot.laneState >= NoteGrade::kCool;
}

/// The first phase of the picture that a note's role gives it, if it has a role.
std::optional<int> MarkedPicture(const NoteSlot& slot, const NoteMark& mark, int lane) {
    // The first role that applies wins, and a prize comes before all others. Its picture depends
    // on the kind, counted from 1, and not on the lane.
    if (mark.prizeKind != 0) return kGemNote + kPhases * (mark.prizeKind - 1);
    const int ofLane = kPhases * lane;
    if (mark.swapped) return kChainNote + ofLane;
    if (mark.random) return kRandomMark + ofLane;
    if (mark.event) return kEventMark + ofLane;
    for (int kind = 0; kind < 3; ++kind) {
        if (mark.item[kind]) return kItemNote + kind * kGroupSize + ofLane;
    }
    return slot.marks.a != 0 ? std::optional(kItemBox + ofLane) : std::nullopt;
}

void DrawPlainNote(const FieldFrame& frame, const NoteSlot& slot, int lane, int y) {
    constexpr Color kFlicker[] = {kWhite, 0x82FFFFFF, 0x00FFFFFF};
    const int phase = frame.NotePhase();
    auto marked = MarkedPicture(slot, frame.play.marks.Of(slot.noteIndex), lane);
    // A skin's list may be too short for the marked picture; the note then looks plain instead of
    // reading past the end.
    if (marked && *marked + phase >= frame.skin.Notes().Count()) marked.reset();

    const int plain = kPhases * (frame.setup.playMode == PlayMode::Drum ? slot.pad : lane);
    NoteSprite note = SpriteOf(frame, marked.value_or(plain) + phase, LaneXOf(frame, lane), y);
    if (frame.setup.IsLean() && slot.event.Sample() == CLeanBoard::kMarkerSample) {
        note.picture = frame.skin.LeanNotes()[kPhases * frame.play.lean.GetLeanPanelCode() + phase];
        // The source has to follow the new picture, whose size may differ.
        note.source = WholeOf(note.picture);
    }
    // Each flicker colour has 200 ms: full, about half (0x82 of 0xFF), then invisible. Marked
    // notes don't flicker.
    if (frame.play.notesFlicker && !marked) note.color = kFlicker[frame.Phase(200, 3)];
    else note.bright = slot.laneState == 0;
    DrawNoteSprite(frame, note);
}

struct LongNotePictures {
    int body, head, tail;
};

// Gives the first picture of each part, already moved on by lane and phase. For Kelpo and SixKey
// the head is the same picture as a plain note of that lane; the other modes have heads of their
// own.
LongNotePictures PicturesOf(const FieldFrame& frame, const LongNoteRecord& note) {
    const PlayMode mode = frame.setup.playMode;
    const int base = frame.NotePhase() + kPhases * (mode == PlayMode::Drum ? note.pad : note.lane);
    if (HasKelpoSkin(frame.setup)) return {base + 28, base, base + 84};
    switch (mode) {
    case PlayMode::Drum: return {base + 20, base + 12, base + 28};
    case PlayMode::SixKey:
    case PlayMode::Kelpo: return {base + 24, base, base + 72};
    default: return {base + 16, base + 32, base + 48};
    }
}

void DrawLongNote(const FieldFrame& frame, const NoteWindow& window, const LongNoteRecord& note) {
    if (note.state == LongNoteState::Completed || note.state == LongNoteState::Ended) return;
    const bool sevenLanes = frame.setup.playMode == PlayMode::Kelpo;
    const bool held = note.state == LongNoteState::Held;
    const int line = frame.setup.JudgeLineY();
    const int distance = window.OffsetOf(note.start);

    int length = note.length * window.pixelsPerTick;
    int headY = line - distance;
    if (held) {
        // The distance turns negative once the start has passed the line. A held note thus loses
        // one pixel of length for each pixel scrolled, while its head stays pinned near the line.
        length += kNotePlaneHeight - line + distance - (frame.IsUp() ? 110 : 104);
        headY = line + (frame.IsUp() ? 6 : sevenLanes ? -1 : 12);
    }
    const int tailY = headY - length;
    const Size pattern = SizeOf(frame.skin.Notes()[16 + note.lane]);
    // Nothing is left to draw, or the remainder below would divide by zero.
    if (length <= 0 || pattern.height == 0) return;

    const int x = LaneXOf(frame, note.lane);
    const LongNotePictures pictures = PicturesOf(frame, note);
    NoteSprite body = SpriteOf(frame, pictures.body, x, tailY + (frame.setup.kelpoCharts ? 7 : 39));
    // Makes the source end on a whole pattern, so that the pattern stays fixed to the head while
    // the length changes. Height 32 and length 100 give a top of 28 and an end of 128, four
    // patterns. A held note takes one more row at both ends.
    const int top = pattern.height - length % pattern.height;
    const int width = frame.setup.kelpoCharts ? kKelpoLaneWidth[note.lane] : pattern.width;
    body.source = {0, top - held, width, top + length + held};
    body.leanBody = true;
    NoteSprite head = SpriteOf(frame, pictures.head, x, headY), tail = SpriteOf(frame, pictures.tail, x, tailY);
    body.bright = head.bright = tail.bright = held || note.state == LongNoteState::Waiting;

    // The body's source reaches beyond its picture and needs wrapping to repeat. Clamping must be
    // back before the head and tail are drawn.
    CRenderSysD3D::Get().SetTextureAddress(EngineTextureAddress::Wrap);
    DrawNoteSprite(frame, body);
    CRenderSysD3D::Get().SetTextureAddress(EngineTextureAddress::Clamp);
    DrawNoteSprite(frame, head);
    DrawNoteSprite(frame, tail);
    if (!HasKelpoSkin(frame.setup)) return;

    // Four caps: at the left and right edge of both tail and head.
    for (const int y : {tailY - 11, headY - 11}) {
        for (const int edge : {x, x + tail.source.Width() - 1}) {
            NoteSprite cap = SpriteOf(frame, kCapMark + frame.NotePhase() + kPhases * note.lane, edge, y);
            cap.capMark = true;
            DrawNoteSprite(frame, cap);
        }
    }
}

const NoteSlot* MarkerOf(const CNoteChart& chart, int measure) {
    return chart.EventAt(measure * kTicksPerMeasure + kMarkerTick, Channel::OfLane(kMoveUpLineLane));
}

}  // namespace

// The count runs on from frame to frame, so the picture depends on how many bar lines were drawn
// before, not on the time.
int CBarLineCycle::Next() {
    return kBarLine + m_nDrawn++ % kPhases;
}

void DrawNotes(const FieldFrame& frame, CBarLineCycle& barLines) {
    const CNoteChart& chart = *frame.play.chart;
    const NoteWindow window = frame.play.Window();
    const bool barLinesShown = HasKelpoSkin(frame.setup);
    // From the latest tick to the earliest, so that notes nearer to the line are drawn over those
    // behind them. The end is exclusive, and ticks outside the chart are cut off.
    for (int tick = std::min(window.last, chart.GetEndTick()) - 1; tick >= std::max(window.first, 0); --tick) {
        const int y = frame.setup.JudgeLineY() - window.OffsetOf(tick);
        const bool measureStart = tick % kTicksPerMeasure == 0;
        for (int lane = 0; chart.IsNoteChannel(Channel::OfLane(lane)); ++lane) {
            const NoteSlot* slot = chart.EventAt(tick, Channel::OfLane(lane));
            if (slot && slot->event.IsPlainNote() && !IsHit(*slot)) DrawPlainNote(frame, *slot, lane, y);
            // Each lane that has events in the measure marks its start, an empty first slot too.
            if (barLinesShown && measureStart && chart.GetPackage(tick / kTicksPerMeasure, Channel::OfLane(lane)))
                DrawNoteSprite(frame, SpriteOf(frame, barLines.Next(), 9, y + 7));
        }
    }
    // Drawn after the plain notes and therefore over them.
    for (const LongNoteRecord& note : frame.play.longNotes.Records()) DrawLongNote(frame, window, note);
}

MoveUpBlock::MoveUpBlock(const NotePlay& play) {
    const int tick = play.clock.GetTick();
    const int measure = tick / kTicksPerMeasure;
    const NoteSlot* now = MarkerOf(*play.chart, measure);
    const NoteSlot* next = MarkerOf(*play.chart, measure + 1);
    panel = now || next;
    // Leaves start empty, so a panel without notes, when no marker is near or when the next
    // measure has one and this measure is still in its first half.
    if (!panel || (next && tick % kTicksPerMeasure < kTicksPerMeasure / 2)) return;

    // A marker in this measure means that the block began one measure ago; otherwise it begins
    // with this one.
    start = (now ? measure - 1 : measure) * kTicksPerMeasure;
    // The line rises a pixel a tick: 145 ticks into the block it is at 508, at 200 ticks at 453,
    // and at 355 ticks at 298. Outside that span there is no line.
    if (const int into = tick - *start; into > kMarkerTick && into < 356) lineY = 653 - into;
}

void DrawMoveUpNotes(const FieldFrame& frame, const MoveUpBlock& block) {
    if (!block.start) return;
    const CNoteChart& chart = *frame.play.chart;
    // The height depends only on the tick's place in the block, so the notes stand still and the
    // line passes them.
    for (int into = 2 * kTicksPerMeasure; into >= 0; --into) {
        const int tick = *block.start + into;
        for (int lane = 0; lane < kLaneCount; ++lane) {
            const NoteSlot* slot = chart.EventAt(tick, Channel::OfLane(lane));
            // The marker is a chart event like the notes, but it only announces the line and must
            // not show as a note.
            if (!slot || IsHit(*slot) || (lane == kMoveUpLineLane && tick % kTicksPerMeasure == kMarkerTick)) continue;
            const int picture = frame.NotePhase() + (lane == 1 || lane == 4 ? kPhases : 0);
            NoteSprite note =
                SpriteOf(frame, picture, frame.setup.LaneX()[lane], frame.setup.JudgeLineY() - 628 + into);
            note.bright = slot->laneState == 0;
            DrawNoteSprite(frame, note);
        }
    }
}
