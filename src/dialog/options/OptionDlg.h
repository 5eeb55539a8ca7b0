#pragma once

#include "2DControl/dialog/DlgBase.h"
#include "dialog/options/KeyPage.h"
#include "net/msg/Options.h"

/// Key bindings, volumes, display and play options, and the security password's switch. Volumes and the two effect
/// switches act at once; the rest waits for "save".
class COptionDlg final : public CDlgBase {
public:
    COptionDlg();

    /// Saving has switched between window and full screen.
    bool HasDisplayChanged() const { return m_bDisplayChanged; }

private:
    void Load() override;
    void BindTabs();
    void BindVolumes();
    void BindSecurity();
    void ShowTab(int tab);
    void ShowKeyPage(int page);
    /// Everything that "defaultoption" resets.
    void ShowSettings();
    void ShowSecurityState();
    void RememberVolumes();
    void OnSave();
    void OnClose();

    FourKeys m_fourKeys{};
    SixKeys m_sixKeys{};
    DrumKeys m_drumKeys{};
    std::array<uint8_t, 3> m_restoreVolumes{};
    int m_nTab = 0;
    bool m_bDisplayChanged = false;

    CRadioGroup m_tabs{*this}, m_keyTabs{*this}, m_security{*this};
    /// Each is a pair: off, on.
    CRadioGroup m_fullScreen{*this}, m_screenLight{*this}, m_notesPadLeft{*this}, m_viewDefault{*this},
        m_callClose{*this};
    CKeyPage m_fourKeyPage{
        *this, {{"k4-", "Label4-", "PressLabel4-"}, {"k42-", "Label42-", "PressLabel42-"}}, m_fourKeys};
    CKeyPage m_sixKeyPage{*this, {{"k6-", "Label6-", "PressLabel6-"}}, m_sixKeys};
    CKeyPage m_drumPage{*this, {{"Drumk-", "Labeldrum4-", nullptr}}, std::span(m_drumKeys).first(2)};
};
