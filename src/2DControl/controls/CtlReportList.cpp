/*
 * Shows rows in slots of equal height, scrolls by whole rows and turns presses into a selection
 * and events. OnInput maps the pointer to a row and hands it to OnRowHover or OnRowPress. OnUpdate
 * and Render share ForEachShownRow, so the animations that advance are those of the rows being
 * drawn. InsertItem and InsertItemAt need columns to exist and refit the scroll bar themselves.
 */
#include "2DControl/controls/CtlReportList.h"

#include "base/Error.h"
#include "system/input/UIEvent.h"
#include "system/render/UIPicMgr.h"

namespace Ctl2D {
namespace {

constexpr Color kSelectionColor = 0xFF0000C8;

}  // namespace

bool CCtlReportList::Create(std::string_view picture, const Rect& rect, const std::optional<Bar>& bar) {
    if (!CCtlStatic::Create(picture, rect)) return false;
    if (!bar) return true;

    // The bar's place comes from the content rectangle, and its page size from that and the row
    // height, so both must be set before Create.
    const Rect& rows = GetContentRect();
    const Rect place{rows.right + 1, rows.top + bar->topInset, rows.left + GetWidth() + 1,
                     rows.bottom - bar->bottomInset};
    if (!CreateScrollBar(bar->parts, place)) return false;
    GetScrollBar()->SetPageSize(GetVisibleRows());
    UpdateScrollBar();
    return true;
}

int CCtlReportList::InsertItem(std::string_view text, bool pinned) {
    const int row = InsertItemAt(GetRowCount(), text);
    if (row != kNoRow) m_rows.back().pinned = pinned;
    return row;
}

int CCtlReportList::InsertItemAt(int index, std::string_view text) {
    if (m_columns.empty()) return kNoRow;
    const int row = InsertRowAt(index, text);
    UpdateScrollBar();
    return row;
}

void CCtlReportList::SetItemText(int row, int column, std::string_view text, std::optional<FontHandle> font,
                                 Color color) {
    if (m_columns.empty()) ThrowError("Ctl2D::CCtlReportList::SetItemText", "m_pcolumn==Null");
    // A font or colour that is left out comes from the column, unlike in SetCellText, where the
    // cell keeps its own.
    const ListColumn defaults = GetColumn(static_cast<size_t>(column));
    SetCellText(row, column, text, font.value_or(defaults.font), color != 0 ? color : defaults.color);
}

int CCtlReportList::FindItem(std::string_view text) const {
    // Compares the whole text of the first cell and takes the first match among duplicates. Each
    // row must have at least one cell.
    const auto found = std::ranges::find_if(m_rows, [&](const ListRow& row) { return row.cells[0].text == text; });
    return found == m_rows.end() ? kNoRow : static_cast<int>(found - m_rows.begin());
}

void CCtlReportList::UpdateScrollBar() {
    if (GetScrollBar()) GetScrollBar()->SetRange(0, GetLastTopIndex());
}

void CCtlReportList::EnsureVisible(int row) {
    // The row moves to the top even if it was in view already, except near the end: with a last
    // top index of 7, row 9 gives 7.
    m_nTopIndex = std::clamp(row, 0, GetLastTopIndex());
    if (GetScrollBar()) GetScrollBar()->SetPos(m_nTopIndex);
}

int CCtlReportList::RowFromPoint(Point point) const {
    // With the content top at 10, rows 16 high and a top index of 5, y = 45 gives 35 / 16 + 5 = 7.
    return IsInContent(point) ? (point.y - GetContentRect().top) / GetRowHeight() + m_nTopIndex : kNoRow;
}

void CCtlReportList::SetHoverPicture(std::string_view picture) {
    m_hoverPicture = CUIPicMgr::Get().GetPic(CurrentUIFolder().append(picture));
}

bool CCtlReportList::OnInput(const UIEvent& event) {
    if (!ClaimPointer(event)) return false;

    // The strip below the last whole slot shows no row.
    const int pointed = RowFromPoint(LocalPoint(event));
    // A content height of 100 holds six rows of 16, so the pixels from 96 on give kNoRow.
    const int row = pointed - m_nTopIndex < GetVisibleRows() ? pointed : kNoRow;
    if (event.kind == EventKind::MouseMove) OnRowHover(row);
    const bool press = event.kind == EventKind::LeftDown || event.kind == EventKind::RightDown ||
                       (event.kind == EventKind::LeftDoubleClick && m_bDoubleClick);
    // Once the pointer is claimed, only a press on a disabled row is let through; moves and
    // presses on empty space are still taken.
    return !press || !GetRow(row) || OnRowPress(event.kind, row);
}

bool CCtlReportList::OnRowPress(EventKind kind, int row) {
    if (!GetRow(row)->enabled) return false;
    // An OnRightClick handler may destroy the list, and then no member may be touched. Otherwise a
    // right press goes on to select the row and fire OnSelect as well.
    const auto alive = GetWatch();
    if (kind == EventKind::RightDown) OnRightClick.Invoke(this, row);
    if (alive.expired()) return true;
    MarkSelected(row);
    (kind == EventKind::LeftDoubleClick ? OnDblClick : OnSelect).Invoke(this, row);
    return true;
}

void CCtlReportList::OnRowHover(int row) {
    const ListRow* found = GetRow(row);
    // Comes before the check for a missing row, so that the tip also goes away over empty space.
    ShowTip(found && !found->tag.empty());
    if (!found) return;
    SetTipText(found->tag);
    if (m_bHoverSelect) MarkSelected(row);
}

template <class Visit>
void CCtlReportList::ForEachShownRow(Visit visit) const {
    const int slots = GetVisibleRows();
    int slot = 0;
    for (const ListRow& row : m_rows) {
        if (row.pinned && slot < slots) visit(row, slot++);
    }
    // The top index counts only rows that are not pinned; that many are passed over before drawing
    // starts.
    int toPass = m_nTopIndex;
    for (auto row = m_rows.begin(); row != m_rows.end() && slot < slots; ++row) {
        if (toPass > 0) toPass -= row->pinned ? 0 : 1;
        else if (row->pinned) ++slot;
        else visit(*row, slot++);
    }
}

void CCtlReportList::OnUpdate() {
    UpdateTooltip();
    ForEachShownRow([](const ListRow& row, int) {
        for (const ListCell& cell : row.cells) {
            if (cell.animation) cell.animation->Update();
        }
    });
}

bool CCtlReportList::Render(const CSpriteWindow* parent) {
    if (!CCtlStatic::Render(parent)) return false;
    ForEachShownRow([this](const ListRow& row, int slot) { DrawRow(row, slot); });
    return true;
}

void CCtlReportList::DrawRow(const ListRow& row, int slot) const {
    const int down = slot * GetRowHeight();
    const Rect& content = GetContentRect();
    Rect place = Rect::FromSize(content.left, content.top + down, content.Width(), GetRowHeight());
    if (row.selected && m_hoverPicture)
        DrawPicture(static_cast<float>(place.left), static_cast<float>(place.top), *m_hoverPicture, GetPackedColor());
    else if (row.selected) FillRect(place, kSelectionColor);

    for (size_t column = 0; column < row.cells.size(); ++column, place.left = place.right) {
        const ListCell& cell = row.cells[column];
        place.right = place.left + GetColumn(column).width;
        if (cell.animation) {
            // The animation is moved to this slot just for the drawing and then put back;
            // otherwise the shift would add up with every frame.
            const Vec2 home = cell.animation->GetPosition();
            cell.animation->SetPosition(home + Vec2{0, static_cast<float>(row.pinned ? 0 : down)});
            cell.animation->SetDepth(GetDepth());
            cell.animation->Render(this);
            cell.animation->SetPosition(home);
        }
        // The picture goes first, so that the text lies over it.
        DrawCellPicture(cell, place);
        DrawText(cell.font, cell.text, place, m_align | m_vAlign | TextFlags::SingleLine, cell.color);
    }
}

}  // namespace Ctl2D
