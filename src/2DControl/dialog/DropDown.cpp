/*
 * Ties a button, a list and an optional label into one choice. The button toggles the list, and a
 * click on an item selects it, folds the list and then calls the handler given to Bind.
 */
#include "2DControl/dialog/DropDown.h"

#include "2DControl/controls/Ctl3StateButton.h"
#include "2DControl/controls/CtlComboButton.h"

using namespace Ctl2D;

void CDropDown::Bind(const Setup& setup, std::function<void(int)> chosen) {
    m_list = Find<CCtlComboButton>(setup.list);
    if (!setup.label.empty()) m_label = Find<CCtlLabel>(setup.label);
    m_button = OnClick(setup.button, [this] { SetUnfolded(!IsUnfolded()); });
    OnItemClick(m_list, [this, chosen = std::move(chosen)](int index) {
        Select(index);
        SetUnfolded(false);
        if (chosen) chosen(index);
    });
    SetUnfolded(false);
}

void CDropDown::SetEntries(std::vector<std::string> entries) {
    m_entries = std::move(entries);
    if (CCtlComboButton* list = m_list.Get()) {
        const int count = static_cast<int>(m_entries.size());
        list->SetCount(count);
        for (int i = 0; i < count; ++i) list->SetItemText(i, m_entries[static_cast<size_t>(i)]);
    }
    Select(0);
}

// An index outside the entries is kept as the selection and only blanks the label: with three
// entries, both -1 and 3 do so.
void CDropDown::Select(int index) {
    m_nSelection = index;
    const bool listed = index >= 0 && index < std::ssize(m_entries);
    m_label.SetText(listed ? m_entries[static_cast<size_t>(index)] : std::string());
}

bool CDropDown::IsUnfolded() const {
    return m_list.IsVisible();
}

void CDropDown::SetUnfolded(bool unfolded) {
    if (unfolded && !IsUnfolded()) OnUnfold.Invoke();
    m_list.SetVisible(unfolded);
    // Keeps a check box in step when a choice folds the list; a plain button fails the cast and is
    // left alone.
    if (auto* box = dynamic_cast<CCtl3StateButton*>(m_button.Get())) box->SetChecked(unfolded);
}
