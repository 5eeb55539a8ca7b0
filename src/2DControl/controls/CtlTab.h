#pragma once

#include <array>

#include "2DControl/controls/CtlStatic.h"

namespace Ctl2D {

class CCtlButton;

/// Ties the check boxes "<name>Check0"... to the pages "<name>Window0"... of its layout, so that one page shows.
class CCtlTab final : public CCtlStatic {
public:
    static constexpr int kMaxPages = 20;

    bool OnInput(const UIEvent& event) override;
    void OnUpdate() override;

    /// Finds the buttons and pages and shows page 0; the first update does it if nobody has. A button without its
    /// page is fatal.
    void Initialize();
    /// False if there is no such button.
    bool SelectTab(int index);
    /// kMaxPages if no button is checked.
    int GetCurSel() const;
    void UncheckAll();
    void HideAllPages();

private:
    struct Page {
        CtlHandle<CCtlButton> button;
        CtlHandle<> window;
    };

    std::array<Page, kMaxPages> m_pages;
    bool m_bInitialized = false;
    CLifetime m_lifetime;
};

}  // namespace Ctl2D
