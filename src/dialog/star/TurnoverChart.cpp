/*
 * Draws the turnover of the last days as dots joined by lines, over a row of dates and beside a
 * scale. The constructor creates all the labels and pictures once, with dots and lines hidden;
 * Fill then sets texts, moves dots and shows or hides pictures, so it can be called again with new
 * values. Line i runs from column i to column i + 1.
 */
#include "dialog/star/TurnoverChart.h"

#include <cmath>

#include "2DControl/controls/CtlLabel.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

namespace {

constexpr std::string_view kFolder = "SuperStarDialog\\DailyGradeDlg\\";
// The chart's zero point in the window; y grows downwards, so larger values have a smaller y.
constexpr Vec2 kOrigin{66.0f, 242.0f};
constexpr float kColumnWidth = 51.0f, kRowHeight = 44.0f;
constexpr int kDotSize = 10, kLineThickness = 3;
constexpr std::string_view kUnit = "万";
constexpr Color kLabelColor = 0xFF86520E;

CCtlLabel* MakeLabel(CCtlBase& window, const Rect& rect) {
    CCtlLabel* label = CreateChild<CCtlLabel>(window, "", rect);
    if (!label) return nullptr;
    label->SetFontSpec({.face = "宋体", .height = 13, .weight = FontSpec::kBold});
    label->SetTextColor(kLabelColor);
    return label;
}

CCtlStatic* MakePicture(CCtlBase& window, std::string_view picture, const Rect& rect) {
    CCtlStatic* shown = CreateChild<CCtlStatic>(window, picture, rect);
    if (!shown) return nullptr;
    // Lets the picture fill whatever size its control has, which Join needs when it changes a
    // line's width.
    shown->SetStretch(true);
    shown->SetVisible(false);
    return shown;
}

float ColumnX(int column) {
    // Column 0 stands one column's width right of the axis, at 66 + 51 = 117.
    return kOrigin.x + kColumnWidth * static_cast<float>(column + 1);
}

}  // namespace

CTurnoverChart::CTurnoverChart(const CtlHandle<>& window) : m_window(window) {
    CCtlBase* parent = window.Get();
    // Without a window no control is created and the handles stay empty.
    if (!parent) return;
    const int x = static_cast<int>(kOrigin.x), y = static_cast<int>(kOrigin.y);
    m_axis = MakeLabel(*parent, {x - 55, y + 5, x - 5, y + 20});
    m_axis.SetText("0");
    for (int i = 0; i < kChartDays; ++i) {
        const int left = static_cast<int>(ColumnX(i) - kColumnWidth / 2);
        m_dates[static_cast<size_t>(i)] = MakeLabel(*parent, Rect::FromSize(left, y + 6, 51, 20));
    }
    for (int i = 0; i < kChartRows; ++i) {
        // Row 0 lies one row above the axis, at 242 - 44 = 198.
        const int middle = y - static_cast<int>(kRowHeight) * (i + 1);
        m_scale[static_cast<size_t>(i)] = MakeLabel(*parent, {x - 56, middle - 10, x - 6, middle + 10});
    }
    const CUIFolderScope folder(kFolder);
    for (int i = 0; i < kChartDays; ++i) {
        const int cx = static_cast<int>(ColumnX(i));
        m_dots[static_cast<size_t>(i)] =
            MakePicture(*parent, "Dot.an", Rect::FromSize(cx - kDotSize / 2, y - kDotSize / 2, kDotSize, kDotSize));
    }
    for (auto& line : m_lines) line = MakePicture(*parent, "Line.an", Rect::FromSize(0, 0, 1, kLineThickness));
}

// Undoes the half-size shift with which Fill places a dot; the zero point without one.
Vec2 CTurnoverChart::DotCentre(int column) const {
    const CCtlStatic* dot = m_dots[static_cast<size_t>(column)].Get();
    if (!dot) return {};
    const Vec2 corner = dot->GetPosition();
    return {corner.x + kDotSize / 2.0f, corner.y + kDotSize / 2.0f};
}

bool CTurnoverChart::IsDotShown(int column) const {
    return m_dots[static_cast<size_t>(column)].IsVisible();
}

bool CTurnoverChart::IsLineShown(int column) const {
    return m_lines[static_cast<size_t>(column)].IsVisible();
}

void CTurnoverChart::Fill(std::span<const int32_t> values, const CalendarDate& today) {
    // The scale and the dots' heights must use the same step, or the dots would not match the
    // labels.
    const int32_t step = ChartStep(values);
    for (int i = 0; i < kChartRows; ++i) {
        m_scale[static_cast<size_t>(i)].SetText(Format("%d%s", (i + 1) * step, kUnit));
    }
    for (int i = 0; i < kChartDays; ++i) {
        // The last column is yesterday, the first kChartDays days ago.
        const CalendarDate date = DaysBefore(today, kChartDays - i);
        m_dates[static_cast<size_t>(i)].SetText(Format("%d/%d", date.month, date.day));
    }
    const int shown = static_cast<int>(std::min<size_t>(values.size(), kChartDays));
    std::optional<Vec2> previous;
    for (int i = 0; i < kChartDays; ++i) {
        CCtlStatic* dot = m_dots[static_cast<size_t>(i)].Get();
        // Values come newest first and fill the chart from the right: three values use the last
        // three columns, with values[0] in the last. The columns before them are emptied, together
        // with the line that starts at each, in case an earlier call had shown them.
        if (i < kChartDays - shown) {
            if (dot) dot->SetVisible(false);
            if (i < kChartDays - 1) m_lines[static_cast<size_t>(i)].SetVisible(false);
            continue;
        }
        const Vec2 centre{ColumnX(i), kOrigin.y - ChartHeight(values[static_cast<size_t>(kChartDays - 1 - i)], step)};
        if (dot) {
            dot->SetPosition({centre.x - kDotSize / 2.0f, centre.y - kDotSize / 2.0f});
            dot->SetVisible(true);
        }
        // The first column with a value has no predecessor, so no line leads to it.
        if (previous) Join(i - 1, *previous, centre);
        previous = centre;
    }
}

// Lays the line flat with its middle halfway between the two points, then turns it about that
// middle. From (117, 242) to (168, 198) the length is about 67.4, so the width is 67, the corner
// (109, 218.5) and the angle about -41 degrees, which rises to the right.
void CTurnoverChart::Join(int column, Vec2 from, Vec2 to) {
    CCtlStatic* line = m_lines[static_cast<size_t>(column)].Get();
    if (!line) return;
    const float dx = to.x - from.x, dy = to.y - from.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // At least one pixel wide, even if both points coincide.
    const int width = std::max(static_cast<int>(std::lround(length)), 1);
    line->SetSize(width, kLineThickness);
    line->SetPosition({(from.x + to.x - static_cast<float>(width)) / 2, (from.y + to.y - kLineThickness) / 2.0f});
    line->SetRotationCenter({static_cast<float>(width) / 2, kLineThickness / 2.0f});
    line->SetRotation(Quat::RotationAxis({0, 0, 1}, std::atan2(dy, dx)));
    line->SetVisible(true);
}
