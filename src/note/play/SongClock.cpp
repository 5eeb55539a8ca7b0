/*
 * Drives the song position from frame times and walks the chart ticks it passes. Each frame
 * AdvanceClock moves the position at the tempo in force, then ProcessTicks visits the ticks, takes
 * up tempo changes and jumps over what shortened measures lack. PositionAt relies on the values
 * that both leave behind for the last frame.
 */
#include "note/play/SongClock.h"

#include <algorithm>
#include <cmath>

#include "note/MusicAtStamp.h"
#include "note/chart/NoteChart.h"

namespace {

/// Far beyond any chart, and far inside an int, whatever the tempo.
constexpr double kMaxPosition = 1e8;

}  // namespace

void CSongClock::Start(double position, float bpm, uint32_t now) {
    *this = {};
    m_dPosition = position;
    // One tick back, so that the first walk includes the starting tick itself.
    m_dProcessed = position - 1;
    m_dFrameStart = position;
    m_fBpm = bpm;
    m_nLastFrame = now;
}

double CSongClock::UpdateClock(uint32_t now) {
    m_dFrameSeconds = m_bRunning ? (now - m_nLastFrame) / 1000.0 : 0;
    m_nLastFrame = now;
    m_bRunning = true;
    return m_dFrameSeconds;
}

double CSongClock::TicksPerSecond() const {
    return static_cast<double>(m_fBpm) * kTicksPerBeat / 60;
}

bool CSongClock::AdvanceClock(uint32_t now) {
    m_dFrameStart = m_dPosition;
    m_dFrameSkipped = 0;
    m_dFrameTicksPerSecond = TicksPerSecond();
    // An endless or undefined product also ends at the maximum, since fmin passes over a NaN; the
    // cast in GetTick stays in range.
    m_dPosition = std::fmin(m_dPosition + UpdateClock(now) * m_dFrameTicksPerSecond, kMaxPosition);
    return std::ceil(m_dPosition - 0.5) > std::ceil(m_dProcessed - 0.5);
}

void CSongClock::ProcessTicks(const CNoteChart& chart, const std::function<void(int)>& onTick) {
    // This and GetTick both cut towards zero, so tick 0 is walked once the position is above -1,
    // and the next walk starts at 1.
    const int first = static_cast<int>(m_dProcessed) + 1;
    m_nCurrentMeasure = first / kTicksPerMeasure;
    for (int tick = first; tick <= GetTick(); ++tick) {
        const int inMeasure = tick % kTicksPerMeasure;
        // The old fraction has to go before the event on this same tick is read, or it would cut
        // the new measure too.
        if (inMeasure == 0) m_fFraction = 0;
        if (m_fFraction != 0 && static_cast<float>(inMeasure) > m_fFraction * kTicksPerMeasure) {
            // The ticks this frame has already covered are taken off the jump, which never goes
            // backwards.
            const double skip = std::max(0.0, GetMissingTicks() - m_dFrameSeconds * TicksPerSecond());
            m_dPosition += skip;
            m_dFrameSkipped += skip;
            m_fFraction = 0;
            // The walk goes on with the next measure, even if the position is still a little short of it.
            tick += kTicksPerMeasure - 1 - inMeasure;
            // Marks the whole measure as walked; the maximum at the end keeps that when the
            // position still lags behind.
            m_dProcessed = tick;
            continue;
        }
        if (const NoteSlot* slot = chart.EventAt(tick, Channel::kMeasureFraction))
            m_fFraction = std::min(slot->event.Value(), 1.0f);
        // Read before onTick, so the callback already sees the new tempo.
        if (const NoteSlot* slot = chart.EventAt(tick, Channel::kTempo)) m_fBpm = slot->event.Value();
        onTick(tick);
    }
    m_dProcessed = std::max(m_dProcessed, m_dPosition);
}

double CSongClock::PositionAt(uint32_t stamp) const {
    const double ticksPerMs = m_dFrameTicksPerSecond / 1000;
    // The skip is taken out first, because ticks follow from milliseconds only over the part that
    // was really played.
    const double unskipped = MusicAtStamp(m_dPosition - m_dFrameSkipped, m_nLastFrame, stamp, m_dFrameStart,
                                          [ticksPerMs](uint32_t ms) { return ms * ticksPerMs; });
    return std::min(unskipped + m_dFrameSkipped, m_dPosition);
}

double CSongClock::GetMissingTicks() const {
    return m_fFraction != 0 ? (1.0 - m_fFraction) * kTicksPerMeasure : 0;
}

int CSongClock::LookAhead(int tick, int ticks) const {
    // In a whole measure this is always true, but then the missing ticks are 0.
    const bool pastCut = static_cast<float>(tick % kTicksPerMeasure + ticks) >= m_fFraction * kTicksPerMeasure;
    return tick + ticks + (pastCut ? static_cast<int>(GetMissingTicks()) : 0);
}
