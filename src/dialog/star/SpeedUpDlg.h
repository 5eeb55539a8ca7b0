#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "2DControl/dialog/UiScope.h"

namespace Ctl2D {
class CCtlReportList;
}  // namespace Ctl2D

/// The price in M coins of finishing a countdown with that many seconds left at once.
int32_t FinishNowPrice(uint32_t secondsLeft);

/// The speed-up panel that the agency's dialogs share: a window "SP" in the host's layout that offers to finish a
/// countdown at once, at a price that grows with the time left, or four cheaper fixed options. It sends nothing: the
/// host's listeners hear the chosen row and send their own request.
class CSpeedUpDlg final : public CUiComponent {
public:
    static constexpr int kRows = 5;
    /// Row 0's until the first refresh.
    static constexpr int32_t kUnpricedFinish = INT32_MAX;
    static constexpr std::array<int32_t, kRows> kPrices = {kUnpricedFinish, 100, 600, 3575, 13997};

    /// `ownerWindow` is the host's main window, disabled while the panel is open.
    CSpeedUpDlg(CUiScope& host, std::string_view ownerWindow, std::string_view panel = "SP");

    /// Binds the buttons and fills the list. The host then adds its listener and hides the panel.
    void Init();
    /// The panel's name, a colon and the child's.
    std::string ChildName(std::string_view child) const { return m_strPanel + ":" + std::string(child); }
    void Show();
    void Hide() { HideCtrl(m_strPanel); }
    bool IsShown() const;
    /// Every frame while the panel is shown, with the seconds left of its countdown.
    void Refresh(uint32_t secondsLeft);

    /// Each hears the chosen row, or -1 when none is selected.
    CDelegateList<int> listeners;

private:
    void OnClose();
    void OnSpeedUp();
    CtlHandle<Ctl2D::CCtlReportList> List() const;

    std::string m_strPanel, m_strOwner;
};
