/*
 * Wraps messages into rows and draws them in a view that scrolls by pixels, below any pinned rows.
 * Here m_nTopIndex is a pixel offset and not a row index. Adding text appends rows, fits the
 * scroll range to them and moves the view to its end. Rows differ in height when they hold
 * expressions, so the range, the hit test and the drawing each add up HeightOf row by row.
 */
#include "2DControl/controls/CtlTextList.h"

#include "system/InstanceMgr.h"
#include "system/input/UIEvent.h"

namespace Ctl2D {
namespace {

constexpr int kScrollStep = 16;

}  // namespace

// Each segment moves one channel while the other two stand still. At 300 ms the segment is 1 and
// `up` is 45, which gives red 210, green 255, blue 0.
Color FlashColorAt(uint32_t ms) {
    constexpr uint32_t kSegmentMs = 255;
    const auto up = static_cast<int>(ms % kSegmentMs);
    const int down = 255 - up;
    const std::array hues{Argb(255, 255, up, 0),   Argb(255, down, 255, 0), Argb(255, 0, 255, up),
                          Argb(255, 0, down, 255), Argb(255, up, 0, 255),   Argb(255, 255, 0, down)};
    return hues[ms / kSegmentMs % hues.size()];
}

bool CCtlTextList::Create(std::string_view picture, const Rect& rect, const ScrollBarParts& bar) {
    if (!CCtlStatic::Create(picture, rect)) return false;

    const Rect rows = GetContentRect();
    // The bar drives the scrolling even where the layout leaves it no room.
    const int barWidth = std::max(GetWidth() - rows.right, 1);
    if (!CreateScrollBar(bar, Rect::FromSize(rows.right + 1, rows.top, barWidth, std::max(rows.Height(), 1))))
        return false;
    // This has to follow the bar, which is placed by the caller's rectangle. From here on the rows
    // start at the top left corner and use the full height; only the right edge is kept.
    SetContentRect({0, 0, rows.right, GetHeight()});
    GetScrollBar()->SetPageSize(GetHeight());
    GetScrollBar()->SetLineStep(kScrollStep);
    return true;
}

int CCtlTextList::AddText(std::string_view text, FontHandle font, bool pinned) {
    return AddLines(text, font, {}, pinned);
}

int CCtlTextList::AddTextInFont(std::string_view text, FontHandle font, bool pinned) {
    return AddLines(text, font, font, pinned);
}

int CCtlTextList::AddLines(std::string_view text, FontHandle firstFont, FontHandle otherFont, bool pinned) {
    std::string oneLine(text);
    // Line breaks are dropped, not obeyed: only the width splits a text.
    std::erase_if(oneLine, [](char byte) { return byte == '\r' || byte == '\n'; });

    const int first = GetRowCount();
    const int width = m_columns.empty() ? GetContentRect().Width() : m_columns[0].width;
    std::string_view rest = oneLine;
    // The body runs at least once, so an empty text still makes a row. For the loop to end,
    // FitLine must take something from every non-empty rest.
    do {
        const FontHandle font = GetRowCount() == first ? firstFont : otherFont;
        InlineLine line = FitLine(rest, font, width, m_bExpressions && !pinned);
        rest.remove_prefix(line.text.size());
        AppendRow(line.text, pinned);
        m_rows.back().cells[0].font = font;
        m_rows.back().inlineObjects = std::move(line.elements);
    } while (!rest.empty());

    // The view jumps to the end even if the user had scrolled back.
    ScrollTo(UpdateScroll());
    return first;
}

int CCtlTextList::HeightOf(const ListRow& row) const {
    return row.inlineObjects.empty() ? GetRowHeight() : kExpressionSize;
}

int CCtlTextList::UpdateScroll() {
    // Summed in 64 bits and limited before narrowing. Thirty rows of 16 in a view of 200 give 480
    // - 200 = 280; rows that all fit give 0.
    int64_t total = 0;
    for (const ListRow& row : m_rows) total += HeightOf(row);
    const auto last = static_cast<int>(std::clamp<int64_t>(total - GetContentRect().Height(), 0, INT32_MAX));
    // A bar whose range has become empty says nothing, and the view would stay beyond the rows.
    m_nTopIndex = std::min(m_nTopIndex, last);
    if (GetScrollBar()) GetScrollBar()->SetRange(0, last);
    return last;
}

void CCtlTextList::ScrollTo(int offset) {
    // UpdateScroll also renews the bar's range, so the SetPos below is not cut to an outdated one.
    m_nTopIndex = std::clamp(offset, 0, UpdateScroll());
    if (GetScrollBar()) GetScrollBar()->SetPos(m_nTopIndex);
}

// Takes row heights off the distance from the first row until it turns negative: at 30 with rows
// of 16, 14 and then -2 give row 1. Below the last row it gives the row count, so presses check
// GetRow first.
int CCtlTextList::RowFromPoint(Point point) const {
    int offset = m_nTopIndex + point.y - GetContentRect().top;
    int index = 0;
    for (const ListRow& row : m_rows) {
        offset -= HeightOf(row);
        if (offset < 0) break;
        ++index;
    }
    return index;
}

bool CCtlTextList::OnInput(const UIEvent& event) {
    // Wherever the pointer has gone by then.
    if (event.kind == EventKind::RightUp) ReleaseMouse();
    if (!ClaimPointer(event)) return false;

    const int row = RowFromPoint(LocalPoint(event));
    if (event.kind == EventKind::MouseMove) {
        if (m_bHoverSelect) MarkSelected(row);
        OnHover.Invoke(this, kHoverEnter);
    } else if (event.kind == EventKind::LeftDown && GetRow(row)) {
        MarkSelected(row);
        OnSelect.Invoke(this, row);
    } else if (event.kind == EventKind::RightDown && GetRow(row)) {
        // Keeps the mouse with this list until the right button comes up, when ReleaseMouse lifts
        // the lock.
        SetFocusLock(true);
        MarkSelected(row);
        OnRightClick.Invoke(this, row);
    }
    return true;
}

void CCtlTextList::OnUpdate() {
    for (const ListRow& row : m_rows) UpdateInlineElements(row.inlineObjects);
}

bool CCtlTextList::Render(const CSpriteWindow* parent) {
    if (!CCtlStatic::Render(parent)) return false;

    const Color flash = FlashColorAt(LocalTime().Now());
    int viewTop = GetContentRect().top;
    for (const ListRow& row : m_rows) {
        if (!row.pinned) continue;
        DrawRow(row, viewTop, flash);
        // Pinned rows are made without expressions, so the plain row height fits. Each one pushes
        // the scrolling area further down.
        viewTop += GetRowHeight();
    }

    int top = viewTop - m_nTopIndex;
    for (const ListRow& row : m_rows) {
        if (row.pinned) continue;
        // Only whole rows are drawn. At an offset of 8 with rows of 16, the first would start 8
        // above the view and is skipped, and the second is drawn 8 below its top.
        if (HeightOf(row) > GetContentRect().bottom - top) break;
        if (top >= viewTop) DrawRow(row, top, flash);
        top += HeightOf(row);
    }
    return true;
}

void CCtlTextList::DrawRow(const ListRow& row, int top, Color flash) const {
    const ListCell& cell = row.cells[0];
    const int x = DrawInlineText(*this, {GetContentRect().left, top}, cell.text, row.inlineObjects, cell.font,
                                 cell.flag ? flash : cell.color);
    // A row that isn't pinned shows its picture only if that has a rectangle. The picture starts
    // at the x that DrawInlineText gives back.
    if (cell.picture && (row.pinned || cell.picture->hasRect))
        DrawCellPicture(cell, Rect::FromSize(x, top, GetColumn(0).width, GetRowHeight()));
}

}  // namespace Ctl2D
