#pragma once

#include "2DControl/controls/CtlListCtrl.h"

enum class EventKind : uint32_t;

namespace Ctl2D {

/// The table: columns, a highlight for selected rows and, if it is given one, a scroll bar. A right press fires
/// OnRightClick before it selects, and OnSelect after.
class CCtlReportList final : public CCtlListCtrl {
public:
    struct Bar {
        ScrollBarParts parts = {};
        int topInset = 0, bottomInset = 0;
    };

    /// After SetContentRect and SetRowHeight. The bar stands right of the rows.
    bool Create(std::string_view picture, const Rect& rect, const std::optional<Bar>& bar = {});
    bool OnInput(const UIEvent& event) override;
    void OnUpdate() override;
    bool Render(const CSpriteWindow* parent) override;

    /// Both give the row's index and fit the scroll bar; kNoRow for a list without columns.
    int InsertItem(std::string_view text, bool pinned = false);
    int InsertItemAt(int index, std::string_view text);
    /// Without a font, or with colour 0, it takes the column's. Fatal for a list without columns.
    void SetItemText(int row, int column, std::string_view text, std::optional<FontHandle> font = {}, Color color = 0);
    /// The first row whose first cell is exactly `text`.
    int FindItem(std::string_view text) const;

    void UpdateScrollBar() override;
    /// Makes the row the first one shown, or shows the last page if it is on that.
    void EnsureVisible(int row);
    void SetTopIndex(int index) override { EnsureVisible(index); }
    int RowFromPoint(Point point) const override;

    /// Drawn behind selected rows in place of the blue bar.
    void SetHoverPicture(std::string_view picture);
    void SetAlign(TextFlags align) { m_align = align; }
    void SetVAlign(TextFlags align) { m_vAlign = align; }
    void EnableDoubleClick(bool enable) { m_bDoubleClick = enable; }

private:
    bool OnRowPress(EventKind kind, int row);
    void OnRowHover(int row);
    int GetLastTopIndex() const { return std::max(GetRowCount() - GetVisibleRows(), 0); }
    /// Calls `visit(row, slot)` for each row that shows.
    template <class Visit>
    void ForEachShownRow(Visit visit) const;
    void DrawRow(const ListRow& row, int slot) const;

    std::optional<PictureRecord> m_hoverPicture;
    TextFlags m_align = TextFlags::Center;
    TextFlags m_vAlign = TextFlags::VCenter;
    bool m_bDoubleClick = true;
};

}  // namespace Ctl2D
