/*
 * Runs a board of notes that move along six lanes towards the middle. SetNotes or LoadNotes fills
 * the lanes and leaves the board stopped, so Start must follow. OnKey records which lane keys are
 * held; Update then catches notes in range, moves the rest by the time passed and reports both
 * through the delegates. Draw paints the current positions without changing them.
 */
#include "2DControl/controls/NoteBoard.h"

#include <algorithm>

#include "base/Random.h"
#include "platform/InputEvent.h"
#include "system/InstanceMgr.h"
#include "system/files/Pack.h"
#include "system/input/UIEvent.h"
#include "system/render/Sprite2D.h"

namespace Ctl2D {
namespace {

// The index is the lane: the first three come from the left, the rest from the right, and lanes 0
// and 3 share a row.
constexpr std::array<uint32_t, CNoteBoard::kLaneCount> kLaneKeys{kKeyPad7, kKeyPad4, kKeyPad1,
                                                                 kKeyPad9, kKeyPad6, kKeyPad3};

size_t FramesEach(const CNoteBoard::Style& style) {
    // At least 1, so that callers can divide by the result even for a style without frames.
    const size_t all = std::max<size_t>(style.frames.size(), 1);
    return style.framesEach > 0 ? std::min(static_cast<size_t>(style.framesEach), all) : all;
}

}  // namespace

void CNoteBoard::SetNotes(std::span<const uint8_t> cells, size_t columns) {
    Clear();
    if (columns == 0) return;
    CRand random(Clock::Now());
    for (size_t cell = 0; cell < std::min(cells.size(), columns * kLaneCount); ++cell) {
        if (cells[cell] == 0) continue;
        const auto lane = static_cast<int>(cell / columns);
        const float away = static_cast<float>(m_setup.columnWidth) * static_cast<float>(cell % columns);
        // With width 300, leftOffset 10, columnWidth 40 and 8 columns, cell 10 is lane 1, column 2
        // and starts at 10 - 80 = -70; cell 26 is lane 3, column 2 and starts at 10 + 300 + 80 =
        // 390.
        const float x = m_setup.leftOffset + (IsLeft(lane) ? -away : static_cast<float>(m_setup.width) + away);

        const size_t each = FramesEach(StyleOf(lane));
        const size_t animations = std::max<size_t>(StyleOf(lane).frames.size() / each, 1);
        const auto draw = static_cast<size_t>(random.Next());
        // One draw picks both: with 12 frames in animations of 4, a draw of 29 gives 7 % 3 = 1, so
        // first frame 4, and phase 1.
        m_lanes[cell / columns].push_back({x, draw / each % animations * each, draw % each});
    }
}

bool CNoteBoard::LoadNotes(std::string_view path) {
    auto lines = ReadPackLines(path);
    if (!lines) return false;
    lines->resize(kLaneCount);
    const size_t columns = std::ranges::max(*lines, {}, &std::string::size).size();
    std::vector<uint8_t> cells;
    for (std::string& line : *lines) {
        // Shorter lines are padded with zero characters, which are not '1' and so hold no notes.
        line.resize(columns);
        for (const char cell : line) cells.push_back(cell == '1');
    }
    SetNotes(cells, columns);
    return true;
}

void CNoteBoard::Clear() {
    m_lanes = {};
    m_pressed = {};
    m_bRunning = false;
}

size_t CNoteBoard::GetNoteCount() const {
    size_t count = 0;
    for (const auto& lane : m_lanes) count += lane.size();
    return count;
}

void CNoteBoard::Start() {
    m_bRunning = true;
    ResetClock();
}

void CNoteBoard::ResetClock() {
    m_nUpdateTime = m_nFrameTime = LocalTime().Now();
}

void CNoteBoard::OnKey(const UIEvent& event) {
    const auto key = std::ranges::find(kLaneKeys, event.Code());
    if (!event.IsKey() || key == kLaneKeys.end()) return;
    const auto lane = static_cast<size_t>(key - kLaneKeys.begin());
    // The state lasts until the key is released, so a held key goes on catching notes at later
    // updates.
    m_pressed[lane] = event.kind == EventKind::KeyDown;
    if (m_pressed[lane]) OnLaneKey.Invoke(static_cast<int>(lane));
}

void CNoteBoard::Update() {
    if (!m_bRunning) return;
    const uint32_t now = LocalTime().Now();
    // The unsigned difference stays right when the clock wraps.
    const float seconds = static_cast<float>(now - std::exchange(m_nUpdateTime, now)) / 1000;
    if (LocalTime().CheckElapsed(m_nFrameTime, m_setup.frameInterval, true)) ++m_nFrame;
    Judge();
    Move(m_fSpeed * m_fFactor * seconds);
}

bool CNoteBoard::IsInRange(int lane, const Note& note) const {
    // A note is judged by its head.
    const float head = IsLeft(lane) ? note.x + static_cast<float>(m_setup.columnWidth) : note.x;
    const JudgeRange& range = IsLeft(lane) ? m_setup.left : m_setup.right;
    return head >= range.from && head <= range.to;
}

void CNoteBoard::Judge() {
    LaneResults results;
    bool anyHit = false;
    for (int lane = 0; lane < kLaneCount; ++lane) {
        const auto index = static_cast<size_t>(lane);
        const bool hit = m_pressed[index] &&
                         std::erase_if(m_lanes[index], [&](const Note& note) { return IsInRange(lane, note); }) > 0;
        results[index] = hit ? lane : kNoHit;
        anyHit |= hit;
    }
    if (anyHit) OnJudged.Invoke(results);
}

void CNoteBoard::Move(float distance) {
    // Taken before notes are erased, so the update in which the last one gets through still
    // reports its distance; an empty board reports 0.
    const float moved = IsEmpty() ? 0 : distance;
    for (int lane = 0; lane < kLaneCount; ++lane) {
        auto& notes = m_lanes[static_cast<size_t>(lane)];
        for (Note& note : notes) note.x += IsLeft(lane) ? distance : -distance;
        // Notes queue beyond the side that they come from, so only the far side ends them.
        const auto isThrough = [&](const Note& note) { return IsLeft(lane) ? note.x > kScreenWidth : note.x < 0; };
        for (size_t through = std::erase_if(notes, isThrough); through > 0; --through) OnNoteFinished.Invoke(lane);
    }
    OnAdvance.Invoke(moved);
}

void CNoteBoard::Draw(const CSprite2D& view) const {
    const Rect area{0, 0, view.GetWidth(), view.GetHeight()};
    for (int lane = 0; lane < kLaneCount; ++lane) {
        const Style& style = StyleOf(lane);
        if (style.frames.empty()) continue;
        const int y = lane % (kLaneCount / 2) * m_setup.columnHeight;
        for (const Note& note : m_lanes[static_cast<size_t>(lane)]) {
            if (std::abs(note.x) > 2 * kScreenWidth) continue;
            const PictureRecord& frame = style.frames[note.animation + (note.phase + m_nFrame) % FramesEach(style)];
            const Rect place = Rect::FromSize(TruncToInt(note.x), y, frame.rect.Width(), frame.rect.Height());
            const Rect shown = place.Intersect(area);
            if (shown.IsEmpty()) continue;
            // The source moves with the clipping: a note at x -10 whose frame starts at 64 is
            // drawn at 0 from source 74.
            view.DrawPicture(static_cast<float>(shown.left), static_cast<float>(shown.top), frame.texture,
                             shown.Offset(frame.rect.TopLeft() - place.TopLeft()), view.GetPackedColor());
        }
    }
}

}  // namespace Ctl2D
