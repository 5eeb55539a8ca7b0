#pragma once

#include "2DControl/controls/CtlListCtrl.h"

namespace Ctl2D {

/// The colour of flashing lines at that time: once round the hues in 1530 ms.
Color FlashColorAt(uint32_t ms);

/// A log of messages, such as the chat. Each is wrapped to the first column's width, a row for each line, and the view
/// follows the newest.
class CCtlTextList final : public CCtlListCtrl {
public:
    /// After SetContentRect, which says where the bar stands: right of it.
    bool Create(std::string_view picture, const Rect& rect, const ScrollBarParts& bar = {});
    CtlType GetType() const override { return CtlType::TextList; }
    bool OnInput(const UIEvent& event) override;
    void OnUpdate() override;
    bool Render(const CSpriteWindow* parent) override;

    /// Gives the index of the first row that it made. Only that row has `font`. A pinned text shows no expressions.
    int AddText(std::string_view text, FontHandle font = {}, bool pinned = false);
    /// The same with every row in `font`.
    int AddTextInFont(std::string_view text, FontHandle font, bool pinned = false);
    /// Whether expression codes in the texts added from now on become pictures.
    void EnableExpressions(bool enable) { m_bExpressions = enable; }

    /// Fits the scroll bar and the view to the rows, and gives the greatest offset.
    int UpdateScroll();
    void UpdateScrollBar() override { UpdateScroll(); }
    /// In pixels from the top of the first row.
    void ScrollTo(int offset);
    void SetTopIndex(int index) override { ScrollTo(index); }
    int RowFromPoint(Point point) const override;

private:
    int AddLines(std::string_view text, FontHandle firstFont, FontHandle otherFont, bool pinned);
    int HeightOf(const ListRow& row) const;
    void DrawRow(const ListRow& row, int top, Color flash) const;

    bool m_bExpressions = false;
};

}  // namespace Ctl2D
