/*
 * Holds the chosen scroll option and turns a song position into the range of ticks to show, with
 * the pixel offset to draw them at.
 */
#include "note/play/ScrollSpeed.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/Random.h"
#include "note/chart/NoteEvent.h"

void CScrollSpeed::SetOption(unsigned option) {
    if (option < kOptionCount) m_nOption = static_cast<int>(option);
}

int CScrollSpeed::Step(bool up) {
    const int option = m_nOption + (up ? 1 : -1);
    if (option < 0 || option >= kOptionCount) return -1;
    return m_nOption = option;
}

void CScrollSpeed::Randomize() {
    // Only the first call saves the option, so repeated calls still restore the player's own.
    if (!m_savedOption) m_savedOption = m_nOption;
    // The clamp keeps 0 out: options 0 and 1 going down both give 1, while 8 going up stays 8.
    m_nOption = std::clamp(m_nOption + (SharedRandom() % 2 != 0 ? 2 : -2), 1, kOptionCount - 1);
}

void CScrollSpeed::Restore() {
    m_nOption = m_savedOption.value_or(m_nOption);
    m_savedOption.reset();
}

float CScrollSpeed::FactorOf(unsigned option) {
    constexpr std::array<float, kOptionCount> kFactors = {1, 1.5f, 2, 2.5f, 3, 4, 5, 6, 8};
    return kFactors[std::min<size_t>(option, kFactors.size() - 1)];
}

NoteWindow CScrollSpeed::WindowAt(double position, int judgeLineY, bool drum) const {
    constexpr double kPixelsPastLine = 48;
    constexpr int kDrumExtraTicks = 50;
    constexpr int kLineOffset = 6;
    // Rounds to the nearest whole number, with halves going down: 2.5 gives 2.
    const auto nearest = [](double value) { return static_cast<int>(std::ceil(value - 0.5)); };

    const int spacing = GetPixelsPerTick();
    const double ticksPastLine = kPixelsPastLine / spacing;
    const double ticksToLine = static_cast<double>(judgeLineY) * kTicksPerMeasure / GetPixelsPerMeasure();
    const int first = nearest(position - ticksPastLine);
    // At 2 pixels per tick and position 100, first is 100 - 24 = 76 and baseOffset 2 * -24 + 6 =
    // -42, so tick 100 lies 6 pixels short of the line.
    return {.first = first,
            .last = static_cast<int>(first + ticksToLine + ticksPastLine) + (drum ? kDrumExtraTicks : 0),
            .baseOffset = nearest(spacing * (first - position)) + kLineOffset,
            .pixelsPerTick = spacing};
}
