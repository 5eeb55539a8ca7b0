#pragma once

#include "2DControl/controls/CtlReportList.h"

namespace Ctl2D {

class CScaleEffect;

/// A label that shows the chosen entry and drops a list of all of them when it is pressed.
class CCtlComboBox final : public CCtlLabel {
public:
    struct ListBox {
        std::string background = {};
        Size size = {};  ///< Without one, that of the background.
        int rowHeight = 20;
        std::string hoverPicture = {};
        std::optional<CCtlReportList::Bar> bar = {};
    };

    CCtlComboBox();

    bool Create(std::string_view picture, const Rect& rect, const ListBox& listBox);
    CtlType GetType() const override { return CtlType::ComboBox; }
    bool OnInput(const UIEvent& event) override;
    void OnUpdate() override;

    /// Also before Create. Gives the entry's index.
    int AddString(std::string_view text) { return m_pList->InsertItem(text); }
    bool SetItemData(int index, int32_t value) { return m_pList->SetItemData(index, value); }
    bool SetItemColor(int index, Color color) { return m_pList->SetCellColor(index, 0, color); }
    bool SetItemFont(int index, FontHandle font) { return m_pList->SetCellFont(index, 0, font); }
    CCtlReportList& GetList() const { return *m_pList; }

    int GetCurSel() const { return m_nCurrent; }
    /// Shows that entry, if there is one, without the event.
    void SetCurSel(int index);
    /// As at first; otherwise the list drops below.
    void SetOpensUpward(bool upward) { m_bUpward = upward; }
    bool IsOpen() const { return m_bOpen; }
    void ToggleDrop();

    CDelegateList<CCtlBase*, int, int> OnSelChange;  ///< (sender, index, index)

private:
    bool ListHoldsMouse() const { return IsFocusLocked() && GetFocusHolder() == m_pList; }
    void OnListSelect();
    void ApplyPick();

    CCtlReportList* m_pList;
    CScaleEffect* m_pDropEffect = nullptr;
    bool m_bOpen = false;
    bool m_bUpward = true;
    int m_nCurrent = 0;
    std::optional<uint32_t> m_pickTime;
};

}  // namespace Ctl2D
