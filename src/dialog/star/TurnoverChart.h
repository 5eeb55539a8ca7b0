#pragma once

#include <array>
#include <span>

#include "2DControl/dialog/UiScope.h"
#include "dialog/star/DailyGrades.h"

namespace Ctl2D {
class CCtlLabel;
class CCtlStatic;
}  // namespace Ctl2D

/// A line chart of a week's takings, drawn with pictures in a window of the layout: the dates below, the scale on the
/// left in ten thousands, a dot a day and a line between neighbouring dots.
class CTurnoverChart {
public:
    /// Makes its labels and pictures in `window`, which owns them.
    explicit CTurnoverChart(const CtlHandle<>& window);

    /// `values` are yesterday's first; `today` names the dates.
    void Fill(std::span<const int32_t> values, const CalendarDate& today);
    void SetVisible(bool visible) { m_window.SetVisible(visible); }

    /// The place of a day's dot, from the window's corner; for tests.
    Vec2 DotCentre(int column) const;
    bool IsDotShown(int column) const;
    bool IsLineShown(int column) const;

private:
    void Join(int column, Vec2 from, Vec2 to);

    CtlHandle<> m_window;
    CtlHandle<Ctl2D::CCtlLabel> m_axis;
    std::array<CtlHandle<Ctl2D::CCtlLabel>, kChartDays> m_dates;
    std::array<CtlHandle<Ctl2D::CCtlLabel>, kChartRows> m_scale;
    std::array<CtlHandle<Ctl2D::CCtlStatic>, kChartDays> m_dots;
    std::array<CtlHandle<Ctl2D::CCtlStatic>, kChartDays - 1> m_lines;
};
