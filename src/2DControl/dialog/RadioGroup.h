#pragma once

#include "2DControl/dialog/UiScope.h"

namespace Ctl2D {
class CCtl3StateButton;
}

/// Check boxes of which at most one is checked: tabs, or a choice. Clicking the checked one leaves it checked.
class CRadioGroup final : public CUiComponent {
public:
    static constexpr int kNone = -1;
    using Chosen = std::function<void(int index)>;

    explicit CRadioGroup(CUiScope& owner) : CUiComponent(owner) {}

    /// Once the layout is loaded. `chosen` hears every click, also one on the checked box.
    void Bind(const std::vector<std::string>& names, Chosen chosen = {});
    /// `Bind("tab%d", 4, ...)`
    void Bind(std::string_view format, int count, Chosen chosen = {});

    /// Without telling `chosen`. An index out of range checks none.
    void Select(int index);
    int GetSelection() const { return m_nSelection; }

private:
    std::vector<CtlHandle<Ctl2D::CCtl3StateButton>> m_boxes;
    int m_nSelection = kNone;
};
