/*
 * Keeps one selected index and makes the boxes agree with it. A click goes through Select before
 * `chosen` hears of it, so GetSelection is already up to date there.
 */
#include "2DControl/dialog/RadioGroup.h"

#include <utility>

#include "2DControl/controls/Ctl3StateButton.h"

void CRadioGroup::Bind(const std::vector<std::string>& names, Chosen chosen) {
    m_boxes.clear();
    for (const std::string& name : names) {
        const int index = static_cast<int>(m_boxes.size());
        // The box has toggled itself by the time this runs.
        OnClick(m_boxes.emplace_back(Find<Ctl2D::CCtl3StateButton>(name)), [this, index, chosen] {
            Select(index);
            if (chosen) chosen(index);
        });
    }
    // Applies a selection kept from an earlier Bind; one that the new boxes do not reach becomes
    // kNone.
    Select(m_nSelection);
}

void CRadioGroup::Bind(std::string_view format, int count, Chosen chosen) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(Format(format, i));
    Bind(names, std::move(chosen));
}

void CRadioGroup::Select(int index) {
    m_nSelection = index >= 0 && std::cmp_less(index, m_boxes.size()) ? index : kNone;
    // Sets every box, the clicked one too, which undoes its own toggle.
    for (size_t i = 0; i < m_boxes.size(); ++i) m_boxes[i].SetChecked(std::cmp_equal(i, m_nSelection));
}
