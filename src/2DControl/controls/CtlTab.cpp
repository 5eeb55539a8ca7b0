/*
 * Pairs buttons with pages by name and keeps one pair checked and active. The pairing looks
 * controls up in the UI manager, so they must exist by the first update or an earlier Initialize.
 * After that a click on a button leads to SelectTab, which sets the state of every slot again.
 */
#include "2DControl/controls/CtlTab.h"

#include <utility>

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlButton.h"
#include "base/Error.h"

namespace Ctl2D {

bool CCtlTab::OnInput(const UIEvent& event) {
    TrackHover(event);
    return false;
}

void CCtlTab::OnUpdate() {
    Initialize();
    UpdateTooltip();
}

void CCtlTab::Initialize() {
    if (std::exchange(m_bInitialized, true)) return;

    const CQelUIMgr& ui = CQelUIMgr::Get();
    for (int i = 0; i < kMaxPages; ++i) {
        auto* button = dynamic_cast<CCtlButton*>(ui.FindControlF("%sCheck%d", GetName(), i));
        // Numbers may have gaps: with Check0 and Check2 alone, slot 1 stays empty and SelectTab(1)
        // gives false.
        if (!button) continue;
        const std::string pageName = Format("%sWindow%d", GetName(), i);
        CCtlBase* window = ui.FindControl(pageName);
        if (!window) ThrowError("Ctl2D::CCtlTab::Initialize", "Can't find control: Name=%s", pageName);

        m_pages[static_cast<size_t>(i)] = {button, window};
        button->OnClick.Add(m_lifetime, [this, i](int, CCtlBase*, int) { SelectTab(i); });
    }
    // Hiding comes first because SelectTab(0) changes nothing if there is no button 0; no page
    // shows then.
    HideAllPages();
    SelectTab(0);
}

bool CCtlTab::SelectTab(int index) {
    if (index < 0 || index >= kMaxPages) return false;
    const Page& chosen = m_pages[static_cast<size_t>(index)];
    if (!chosen.button) return false;

    for (const Page& page : m_pages) {
        page.button.SetChecked(&page == &chosen);
        page.window.SetActive(&page == &chosen);
    }
    return true;
}

int CCtlTab::GetCurSel() const {
    // The lowest index wins if several buttons are checked.
    const auto checked = std::ranges::find_if(m_pages, [](const Page& page) { return page.button.IsChecked(); });
    return static_cast<int>(checked - m_pages.begin());
}

// Leaves the pages as they are, so one can still show while GetCurSel finds none.
void CCtlTab::UncheckAll() {
    for (const Page& page : m_pages) page.button.SetChecked(false);
}

void CCtlTab::HideAllPages() {
    for (const Page& page : m_pages) page.window.SetActive(false);
}

}  // namespace Ctl2D
