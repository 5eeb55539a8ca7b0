#pragma once

#include <optional>

/// The ticks that are on the board: from `first` up to but without `last`. Neither is cut to the chart.
struct NoteWindow {
    int first = 0;
    int last = 0;
    int baseOffset = 0;
    int pixelsPerTick = 2;

    /// How many pixels short of the judge line a tick lies.
    int OffsetOf(int tick) const { return (tick - first) * pixelsPerTick + baseOffset; }
};

/// How fast the notes scroll.
class CScrollSpeed {
public:
    static constexpr int kOptionCount = 9;

    /// Any other option than 0 to 8 changes nothing.
    void SetOption(unsigned option);
    int GetOption() const { return m_nOption; }
    /// The new option; -1 at either end of the scale.
    int Step(bool up);
    /// Two options up or down, until Restore.
    void Randomize();
    void Restore();

    /// How many times the slowest speed an option scrolls; an option beyond the scale has the fastest.
    static float FactorOf(unsigned option);
    float GetFactor() const { return FactorOf(static_cast<unsigned>(m_nOption)); }
    int GetPixelsPerTick() const { return static_cast<int>(GetFactor() * 2); }
    int GetPixelsPerMeasure() const { return static_cast<int>(GetFactor() * 384); }
    NoteWindow WindowAt(double position, int judgeLineY, bool drum) const;

private:
    int m_nOption = 0;
    std::optional<int> m_savedOption;
};
