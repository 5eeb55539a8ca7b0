/*
 * Holds the data of a list: columns, rows of cells, the selection and the index of the top row.
 * Setters find their target through GetRow or FindCell, which give null outside the range, and
 * Modify turns that into a false result. Scroll bar moves arrive in OnScrollBarMoved, which
 * changes the top index and reports it. ClaimPointer decides whether a mouse event belongs to the
 * content area.
 */
#include "2DControl/controls/CtlListCtrl.h"

#include "2DControl/UiLayer.h"
#include "2DControl/effects/AnimationEffect.h"
#include "system/files/Pack.h"
#include "system/input/UIEvent.h"

namespace Ctl2D {
namespace {

/// Changes the row or cell if there is one.
template <class T, class Change>
bool Modify(T* target, Change change) {
    if (target) change(*target);
    return target != nullptr;
}

}  // namespace

bool CCtlListCtrl::CreateColumns(size_t count) {
    // Columns are made once; a second call is refused and leaves their widths alone.
    if (!m_columns.empty()) return false;
    m_columns.resize(count);
    return true;
}

bool CCtlListCtrl::SetColumnWidth(int column, int width) {
    // A negative column becomes a huge unsigned number, so the one comparison with the size
    // rejects it too. FindCell and GetCellText rely on the same conversion.
    const auto index = static_cast<size_t>(column);
    if (index >= m_columns.size() || m_columns[index].width != 0) return false;
    // Replaces the whole column, not just its width. A width other than zero is final, because the
    // check above refuses to change it.
    m_columns[index] = {.width = width};
    return true;
}

ListColumn CCtlListCtrl::GetColumn(size_t column) const {
    return column < m_columns.size() ? m_columns[column] : ListColumn{};
}

ListRow* CCtlListCtrl::GetRow(int row) {
    // The pointer leads into the m_rows vector, so adding or deleting rows can make it invalid.
    // Don't keep it across such calls.
    return row >= 0 && row < GetRowCount() ? &m_rows[static_cast<size_t>(row)] : nullptr;
}

const ListRow* CCtlListCtrl::GetRow(int row) const {
    return row >= 0 && row < GetRowCount() ? &m_rows[static_cast<size_t>(row)] : nullptr;
}

ListCell* CCtlListCtrl::FindCell(int row, int column) {
    ListRow* found = GetRow(row);
    const auto index = static_cast<size_t>(column);
    return found && index < found->cells.size() ? &found->cells[index] : nullptr;
}

ListRow CCtlListCtrl::MakeRow(std::string_view text) const {
    ListRow row;
    // There is a first cell even without columns, which the lines below and the row's text depend
    // on. Only that cell takes its column's font and colour.
    row.cells.resize(std::max<size_t>(m_columns.size(), 1));
    row.cells[0].text = text;
    row.cells[0].font = GetColumn(0).font;
    row.cells[0].color = GetColumn(0).color;
    return row;
}

int CCtlListCtrl::AppendRow(std::string_view text, bool pinned) {
    m_rows.emplace_back(MakeRow(text)).pinned = pinned;
    return GetRowCount() - 1;
}

int CCtlListCtrl::InsertRowAt(int index, std::string_view text) {
    // An index out of range moves to the nearest end: with three rows, -5 inserts at 0 and 99 at
    // 3. The result is the index really used, and rows from there on move down by one.
    index = std::clamp(index, 0, GetRowCount());
    m_rows.insert(m_rows.begin() + index, MakeRow(text));
    return index;
}

bool CCtlListCtrl::DeleteItem(int row) {
    if (!GetRow(row)) return false;
    // Later rows move up by one, so delete several from the highest index down.
    m_rows.erase(m_rows.begin() + row);
    return true;
}

void CCtlListCtrl::DeleteAllItems() {
    m_rows.clear();
    UpdateScrollBar();
}

bool CCtlListCtrl::SetItemData(int row, int32_t value) {
    return Modify(GetRow(row), [&](ListRow& found) { found.data = value; });
}

std::optional<int32_t> CCtlListCtrl::GetItemData(int row) const {
    const ListRow* found = GetRow(row);
    return found ? std::optional(found->data) : std::nullopt;
}

bool CCtlListCtrl::SetItemTag(int row, std::string_view tag) {
    return Modify(GetRow(row), [&](ListRow& found) { found.tag = tag; });
}

bool CCtlListCtrl::SetItemEnabled(int row, bool enabled) {
    return Modify(GetRow(row), [&](ListRow& found) { found.enabled = enabled; });
}

bool CCtlListCtrl::SetCellText(int row, int column, std::string_view text, std::optional<FontHandle> font,
                               Color color) {
    return Modify(FindCell(row, column), [&](ListCell& cell) {
        cell.text = text;
        // Without a font, or with colour 0, the cell keeps the one it has.
        if (font) cell.font = *font;
        if (color != 0) cell.color = color;
        if (column == 0) GetRow(row)->inlineObjects.clear();  // They stood in the old text.
    });
}

std::optional<std::string> CCtlListCtrl::GetCellText(int row, int column) const {
    const ListRow* found = GetRow(row);
    const auto index = static_cast<size_t>(column);
    return found && index < found->cells.size() ? std::optional(found->cells[index].text) : std::nullopt;
}

bool CCtlListCtrl::SetCellColor(int row, int column, Color color) {
    return Modify(FindCell(row, column), [&](ListCell& cell) { cell.color = color; });
}

bool CCtlListCtrl::SetCellFont(int row, int column, FontHandle font) {
    return Modify(FindCell(row, column), [&](ListCell& cell) { cell.font = font; });
}

bool CCtlListCtrl::SetCellFlag(int row, int column, bool flag) {
    return Modify(FindCell(row, column), [&](ListCell& cell) { cell.flag = flag; });
}

bool CCtlListCtrl::SetCellBold(int row, int column, bool bold) {
    const FontSpec font{"", m_defaultFont.height, FontSpec::kBold, m_defaultFont.italic};
    return bold && SetCellFont(row, column, font.Resolve());
}

bool CCtlListCtrl::SetCellPicture(int row, int column, const PictureRecord& picture) {
    return Modify(FindCell(row, column), [&](ListCell& cell) {
        cell.picture = picture;
        // A cell shows either a picture or an animation, so setting one drops the other.
        cell.animation.reset();
    });
}

bool CCtlListCtrl::SetCellAnimation(int row, int column, std::string_view picture, Point offset) {
    return Modify(FindCell(row, column), [&](ListCell& cell) {
        const auto index = static_cast<size_t>(column);
        Point corner = m_contentRect.TopLeft() + offset;
        // The widths of the earlier columns are added up: with content at x = 0, an offset of 2
        // and columns of 100 and 60, column 2 starts at 162. The row has no part in the corner,
        // which is that of the top line.
        for (size_t before = 0; before < index; ++before) corner.x += GetColumn(before).width;

        const CPackScope pack(kUiPack);
        cell.picture.reset();
        cell.animation = std::make_unique<CCtlLabel>();
        cell.animation->Create({}, Rect::FromSize(corner.x, corner.y, GetColumn(index).width, m_nRowHeight));
        cell.animation->SetBackground({});
        cell.animation->GetBackground()->LoadPicture(picture);
    });
}

void CCtlListCtrl::DrawCellPicture(const ListCell& cell, const Rect& place) const {
    if (!cell.picture) return;
    // Without a rectangle of its own, the picture is cut from the texture's top left corner at the
    // size of the place.
    const Rect source = cell.picture->hasRect ? cell.picture->rect : Rect{0, 0, place.Width(), place.Height()};
    DrawPicture(static_cast<float>(place.left), static_cast<float>(place.top), cell.picture->texture, source,
                GetPackedColor());
}

void CCtlListCtrl::MarkSelected(int row) {
    ListRow* found = GetRow(row);
    if (!found) return;
    if (!m_bMultiSelect) ClearSelection();
    // With multiple selection this toggles, so marking a row twice clears it. Otherwise everything
    // was just cleared, and the row always ends up selected.
    found->selected = !found->selected;
}

void CCtlListCtrl::SelectItem(int row) {
    // MarkSelected returns before clearing when there is no such row, so clearing here lets an
    // index out of range empty a single selection.
    if (!m_bMultiSelect) ClearSelection();
    MarkSelected(row);
    SetTopIndex(row);
}

bool CCtlListCtrl::IsItemSelected(int row) const {
    return GetRow(row) && GetRow(row)->selected;
}

int CCtlListCtrl::GetNextSelectedItem(int row) const {
    // Feeding each result back in walks through the selection: with rows 1 and 3 selected,
    // starting from kNoRow gives 1, 3 and then kNoRow. The clamp also keeps the addition from
    // overflowing for a huge row.
    for (int next = std::clamp(row, kNoRow, GetRowCount()) + 1; next < GetRowCount(); ++next) {
        if (IsItemSelected(next)) return next;
    }
    return kNoRow;
}

int CCtlListCtrl::GetSelectedCount() const {
    return static_cast<int>(std::ranges::count(m_rows, true, &ListRow::selected));
}

void CCtlListCtrl::ClearSelection() {
    for (ListRow& row : m_rows) row.selected = false;
}

void CCtlListCtrl::SelectVisible(bool selected) {
    if (!m_bMultiSelect) return;
    for (int slot = 0; slot < GetVisibleRows(); ++slot)
        Modify(GetRow(m_nTopIndex + slot), [&](ListRow& row) { row.selected = selected; });
}

bool CCtlListCtrl::CreateScrollBar(const ScrollBarParts& parts, const Rect& rect) {
    m_pScrollBar = CreateChild<CCtlScrollBarV>(*this, parts, rect);
    if (!m_pScrollBar) return false;
    m_pScrollBar->OnPosChanged.Add([this](CCtlBase*, int position) { OnScrollBarMoved(position); });
    return true;
}

void CCtlListCtrl::OnScrollBarMoved(int position) {
    // Set before the event, so that handlers already see the new top row.
    m_nTopIndex = position;
    OnScroll.Invoke(this, position);
}

bool CCtlListCtrl::IsInContent(Point point) const {
    const Rect& area = m_contentRect;
    // All four edges count as inside: an area from 0 to 84 still takes x = 84.
    return point.x >= area.left && point.x <= area.right && point.y >= area.top && point.y <= area.bottom;
}

bool CCtlListCtrl::ClaimPointer(const UIEvent& event) {
    const bool inside = event.HasPoint() && IsInContent(LocalPoint(event));
    // Called for outside events as well, so that the hover state can end when the pointer leaves
    // the content.
    SetHover(event, inside);
    return inside && SetFocus();
}

}  // namespace Ctl2D
