#pragma once

#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlScrollBar.h"

namespace Ctl2D {

struct ListCell {
    std::string text;
    FontHandle font;
    Color color = kWhite;
    std::optional<PictureRecord> picture;
    std::unique_ptr<CCtlLabel> animation;  ///< Placed as in the first slot; only the list updates and draws it.
    bool flag = false;                     ///< In a text list: the line flashes.
};

struct ListRow {
    int32_t data = 0;
    bool selected = false;
    bool pinned = false;  ///< Stays at the top while the others scroll.
    bool enabled = true;  ///< In a report list: takes presses.
    std::vector<InlineElement> inlineObjects;
    std::string tag;  ///< In a report list: the tooltip.
    std::vector<ListCell> cells;
};

struct ListColumn {
    FontHandle font = {};
    Color color = kBlack;
    int width = 0;
};

/// Rows of cells with a selection: what the report list and the text list share. Rows are counted from 0, pinned ones
/// too. An operation on a row or cell that does not exist changes nothing and gives false, null or kNoRow.
class CCtlListCtrl : public CCtlStatic {
public:
    static constexpr int kNoRow = -1;

    CtlType GetType() const override { return CtlType::ReportList; }

    /// False if there are columns already.
    bool CreateColumns(size_t count);
    void DefineColumns(std::vector<ListColumn> columns) { m_columns = std::move(columns); }
    /// False if the column has a width already. It gets the default font and colour too.
    bool SetColumnWidth(int column, int width);
    /// The area of the rows, in the list's own pixels.
    void SetContentRect(const Rect& rect) { m_contentRect = rect; }
    const Rect& GetContentRect() const { return m_contentRect; }
    /// At least 1.
    void SetRowHeight(int height) { m_nRowHeight = std::max(height, 1); }
    int GetRowHeight() const { return m_nRowHeight; }
    int GetVisibleRows() const { return std::max(m_contentRect.Height(), 0) / m_nRowHeight; }
    /// Null if the list has none.
    CCtlScrollBar* GetScrollBar() const { return m_pScrollBar; }

    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    /// Valid until rows are added or deleted.
    ListRow* GetRow(int row);
    const ListRow* GetRow(int row) const;
    /// Both give the new row's index; its first cell has the text, in the first column's font and colour. The scroll
    /// bar is left alone.
    int AppendRow(std::string_view text, bool pinned = false);
    int InsertRowAt(int index, std::string_view text);
    /// Leaves the top index and the scroll bar alone.
    bool DeleteItem(int row);
    /// Leaves the top index alone, so that a list that is filled again keeps its place.
    void DeleteAllItems();
    /// Fits the scroll bar's range to the rows.
    virtual void UpdateScrollBar() = 0;

    bool SetItemData(int row, int32_t value);
    std::optional<int32_t> GetItemData(int row) const;
    bool SetItemTag(int row, std::string_view tag);
    bool SetItemEnabled(int row, bool enabled);

    /// Without a font, or with colour 0, the cell keeps its own.
    bool SetCellText(int row, int column, std::string_view text, std::optional<FontHandle> font = {}, Color color = 0);
    std::optional<std::string> GetCellText(int row, int column) const;
    bool SetCellColor(int row, int column, Color color);
    bool SetCellFont(int row, int column, FontHandle font);
    bool SetCellFlag(int row, int column, bool flag);
    /// False does not undo it.
    bool SetCellBold(int row, int column, bool bold);
    /// A cell has a still picture or an animation, whichever was set last.
    bool SetCellPicture(int row, int column, const PictureRecord& picture);
    bool SetCellAnimation(int row, int column, std::string_view picture, Point offset = {});
    /// The height and slant that SetCellBold uses.
    void SetDefaultFont(const FontSpec& font) { m_defaultFont = font; }

    /// Selecting then toggles a row and leaves the others.
    void SetMultiSelect(bool multi) { m_bMultiSelect = multi; }
    /// The row under the pointer is selected, without an event.
    void SetHoverSelect(bool hover) { m_bHoverSelect = hover; }
    /// Selects the row and scrolls to it. No event fires.
    void SelectItem(int row);
    bool IsItemSelected(int row) const;
    int GetSelectedItem() const { return GetNextSelectedItem(kNoRow); }
    /// The first selected row after `row`.
    int GetNextSelectedItem(int row) const;
    int GetSelectedCount() const;
    void ClearSelection();
    /// In a multi-select list: every row of the page.
    void SelectVisible(bool selected);

    /// How far the list has scrolled: rows in a report list, pixels in a text list.
    int GetTopIndex() const { return m_nTopIndex; }
    virtual void SetTopIndex(int index) = 0;
    /// For a point in the list's own pixels. The row need not exist.
    virtual int RowFromPoint(Point point) const = 0;

    CDelegateList<CCtlBase*, int> OnSelect;      ///< (sender, row), after a press has selected it.
    CDelegateList<CCtlBase*, int> OnRightClick;  ///< (sender, row)
    CDelegateList<CCtlBase*, int> OnDblClick;    ///< (sender, row)
    CDelegateList<CCtlBase*, int> OnScroll;      ///< (sender, top index)

protected:
    bool CreateScrollBar(const ScrollBarParts& parts, const Rect& rect);
    /// Whether the pointer is over the rows and the list may have the mouse. Runs the hover step.
    bool ClaimPointer(const UIEvent& event);
    bool IsInContent(Point point) const;
    void MarkSelected(int row);
    ListColumn GetColumn(size_t column) const;
    void DrawCellPicture(const ListCell& cell, const Rect& place) const;

    std::vector<ListRow> m_rows;
    std::vector<ListColumn> m_columns;
    int m_nTopIndex = 0;
    bool m_bHoverSelect = false;

private:
    ListRow MakeRow(std::string_view text) const;
    ListCell* FindCell(int row, int column);
    void OnScrollBarMoved(int position);

    Rect m_contentRect;
    int m_nRowHeight = 16;
    bool m_bMultiSelect = false;
    FontSpec m_defaultFont;
    CCtlScrollBar* m_pScrollBar = nullptr;
};

}  // namespace Ctl2D
