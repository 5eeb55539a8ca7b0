#pragma once

#include "2DControl/dialog/UiScope.h"

namespace Ctl2D {
class CCtlComboButton;
class CCtlLabel;
}  // namespace Ctl2D

/// A choice from a list that folds out: a button or check box that opens it, a combo button that lists the entries,
/// and a label that shows the chosen one.
class CDropDown final : public CUiComponent {
public:
    struct Setup {
        std::string button;
        std::string list;
        std::string label = {};
    };

    explicit CDropDown(CUiScope& owner) : CUiComponent(owner) {}

    /// Once the layout is loaded; it starts folded. `chosen` hears the player's choices, with the list folded again.
    void Bind(const Setup& setup, std::function<void(int index)> chosen = {});
    /// Shows as many as the list has sub-buttons for, and selects the first.
    void SetEntries(std::vector<std::string> entries);

    /// Without telling `chosen`.
    void Select(int index);
    int GetSelection() const { return m_nSelection; }

    void SetUnfolded(bool unfolded);
    bool IsUnfolded() const;

    /// Fired just before the list unfolds: the place to fold the others.
    CDelegateList<> OnUnfold;

private:
    CtlHandle<> m_button;
    CtlHandle<Ctl2D::CCtlComboButton> m_list;
    CtlHandle<Ctl2D::CCtlLabel> m_label;
    std::vector<std::string> m_entries;
    int m_nSelection = 0;
};
