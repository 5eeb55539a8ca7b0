#pragma once

#include <cstdint>
#include <functional>

class CNoteChart;

/// Turns milliseconds into a chart position, through the chart's tempo changes and shortened measures.
class CSongClock {
public:
    void Start(double position, float bpm, uint32_t now);
    /// Moves the position on. The first call after Start moves it by nothing, however late it comes. True if there are
    /// ticks to walk.
    bool AdvanceClock(uint32_t now);
    /// Calls `onTick` for every whole tick passed since the last walk.
    void ProcessTicks(const CNoteChart& chart, const std::function<void(int)>& onTick);

    /// In ticks; negative during the lead-in.
    double GetPosition() const { return m_dPosition; }
    /// Where the clock stood at `stamp`, a moment of the last frame: the frame's position less the ticks that the clock
    /// covered from the stamp to the frame, at the tempo that it ran at through that frame (a tempo change takes hold
    /// at the next frame), and plus what shortened measures have skipped since the frame began. Never before where the
    /// frame began nor after where it is.
    double PositionAt(uint32_t stamp) const;
    int GetTick() const { return static_cast<int>(m_dPosition); }
    int GetCurrentMeasure() const { return m_nCurrentMeasure; }
    float GetBpm() const { return m_fBpm; }
    /// The ticks that the current measure lacks; 0 if it is whole.
    double GetMissingTicks() const;
    /// The position `ticks` after `tick`, not counting what the current measure lacks.
    int LookAhead(int tick, int ticks) const;

private:
    double UpdateClock(uint32_t now);
    double TicksPerSecond() const;

    double m_dPosition = 0;
    double m_dProcessed = 0;
    double m_dFrameStart = 0;    ///< The position before the last advance.
    double m_dFrameSkipped = 0;  ///< What the walk of the last frame has skipped so far.
    double m_dFrameTicksPerSecond = 0;
    double m_dFrameSeconds = 0;
    float m_fBpm = 0;
    float m_fFraction = 0;
    int m_nCurrentMeasure = 0;
    uint32_t m_nLastFrame = 0;
    bool m_bRunning = false;
};
