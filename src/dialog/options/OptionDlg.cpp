#include "dialog/options/OptionDlg.h"

#include "2DControl/controls/Ctl3StateButton.h"
#include "2DControl/controls/CtlScrollBar.h"
#include "data/security/SecurityPassword.h"
#include "system/WindowWnd.h"
#include "system/config/ClientConfig.h"

using Ctl2D::CCtl3StateButton;
using Ctl2D::CCtlSlider;

namespace {

constexpr const char* kTabWindows[] = {"OptionKeyWindow", "OptionVolumeWindow", "OptionGameWindow",
                                       "OptionSPSwitchWindow"};
constexpr const char* kKeyWindows[] = {"Win4key", "Win6key", "Windrumkey"};
constexpr int kVolumeTab = 1;
constexpr int kSecurityTab = 3;
constexpr int kTransparenceStep = 10;

struct Volume {
    const char* slider;
    uint8_t (CClientConfig::*get)() const;
    void (CClientConfig::*set)(uint8_t);
};

constexpr Volume kVolumes[] = {
    {"BGVolume", &CClientConfig::GetBGVolume, &CClientConfig::SetBGVolume},
    {"SEVolume", &CClientConfig::GetSEVolume, &CClientConfig::SetSEVolume},
    {"GameMusicVolume", &CClientConfig::GetGameMusicVolume, &CClientConfig::SetGameMusicVolume},
};

uint8_t ToByte(int position) {
    return static_cast<uint8_t>(std::clamp(position, 0, 255));
}
bool IsOn(const CRadioGroup& pair) {
    return pair.GetSelection() == 1;
}

}  // namespace

COptionDlg::COptionDlg() : CDlgBase({.layout = "OptionDlg\\OptionDlg.xml"}) {}

void COptionDlg::Load() {
    CClientConfig& config = CClientConfig::Get();
    BindTabs();
    BindVolumes();
    BindSecurity();
    for (CKeyPage* page : {&m_fourKeyPage, &m_sixKeyPage, &m_drumPage}) page->Bind();

    m_fullScreen.Bind({"window", "fullscreen"});
    m_screenLight.Bind({"screenlight_close", "screenlight_open"});
    m_notesPadLeft.Bind({"notespadpos_centert", "notespadpos_left"});
    m_viewDefault.Bind({"view_fixation", "view_default"});
    m_callClose.Bind({"call_open", "call_close"});
    OnClick("effect_player", [&] { config.SetPlayerEffect(Find<CCtl3StateButton>("effect_player").IsChecked()); });
    OnClick("effect_sence", [&] { config.SetSceneEffect(Find<CCtl3StateButton>("effect_sence").IsChecked()); });

    OnClick("save", [this] { OnSave(); });
    OnClick("defaultoption", [&] {
        config.ResetDefaults();
        ShowSettings();
    });
    OnClick("exit", [this] { OnClose(); });
    SetCloseControl(OnClick("close", [this] { OnClose(); }));

    m_fullScreen.Select(config.IsFullScreen());
    m_callClose.Select(config.GetCallClose());
    ShowSettings();
    RememberVolumes();
}

void COptionDlg::BindTabs() {
    m_tabs.Bind({"OptionKeyCheck", "OptionVolumeCheck", "OptionGameCheck", "OptionSPSwitch"}, [this](int tab) {
        const bool refused = tab == kSecurityTab && !CSecurityPassword::Get().HasPassword();
        if (refused) CSecurityPassword::Get().ShowCreateHint();
        ShowTab(refused ? m_nTab : tab);
    });
    m_keyTabs.Bind({"FourKeyCheck", "SixKeyCheck", "DrumCheck"}, [this](int page) { ShowKeyPage(page); });
    ShowTab(kVolumeTab);
    ShowKeyPage(0);
}

void COptionDlg::BindVolumes() {
    for (const Volume& volume : kVolumes) {
        Listen(Find<CCtlSlider>(volume.slider), &CCtlSlider::OnPosChanged,
               [this, &volume](Ctl2D::CCtlBase*, int position) {
                   if (!IsClosing()) (CClientConfig::Get().*volume.set)(ToByte(position));
               });
    }
    Find<CCtlSlider>("Transparence").Call(&CCtlSlider::SetLineStep, kTransparenceStep);
}

void COptionDlg::BindSecurity() {
    CSecurityPassword& security = CSecurityPassword::Get();
    m_security.Bind({"SPoff", "SPon"}, [&](int on) {
        if (on) {
            security.SwitchOn();
            security.SendState();
        } else {
            security.OpenForSwitchOff();
        }
        ShowSecurityState();
    });
    OnMessage<SecurityPasswordAck>([&](const SecurityPasswordAck& ack) {
        security.OnStateAck(ack);
        security.SendState();
        ShowSecurityState();
    });
    ShowSecurityState();
}

void COptionDlg::ShowTab(int tab) {
    m_tabs.Select(m_nTab = tab);
    for (int i = 0; i < std::ssize(kTabWindows); ++i) Find(kTabWindows[i]).SetActive(i == tab);
}

void COptionDlg::ShowKeyPage(int page) {
    m_keyTabs.Select(page);
    for (int i = 0; i < std::ssize(kKeyWindows); ++i) Find(kKeyWindows[i]).SetActive(i == page);
}

void COptionDlg::ShowSettings() {
    const CClientConfig& config = CClientConfig::Get();
    m_fourKeys = config.GetFourKeyBinding();
    m_sixKeys = config.GetSixKeyBinding();
    m_drumKeys = config.GetDrumKeys();
    for (CKeyPage* page : {&m_fourKeyPage, &m_sixKeyPage, &m_drumPage}) page->ShowKeys();

    for (const Volume& volume : kVolumes)
        Find<CCtlSlider>(volume.slider).Call(&CCtlSlider::SetPos, (config.*volume.get)());
    Find<CCtlSlider>("Transparence").Call(&CCtlSlider::SetPos, config.GetTransparence());
    m_screenLight.Select(config.GetScreenLight());
    m_notesPadLeft.Select(config.GetNotesPadLeft());
    m_viewDefault.Select(config.GetViewDefault());
    Find<CCtl3StateButton>("effect_player").SetChecked(config.GetPlayerEffect());
    Find<CCtl3StateButton>("effect_sence").SetChecked(config.GetSceneEffect());
}

void COptionDlg::ShowSecurityState() {
    m_security.Select(CSecurityPassword::Get().IsEnabled());
}

void COptionDlg::RememberVolumes() {
    for (size_t i = 0; i < m_restoreVolumes.size(); ++i)
        m_restoreVolumes[i] = (CClientConfig::Get().*kVolumes[i].get)();
}

void COptionDlg::OnSave() {
    CClientConfig& config = CClientConfig::Get();
    config.SetFourKeyBinding(m_fourKeys);
    config.SetSixKeyBinding(m_sixKeys);
    config.SetDrumKeys(m_drumKeys);
    RememberVolumes();
    config.SetScreenLight(IsOn(m_screenLight));
    config.SetNotesPadLeft(IsOn(m_notesPadLeft));
    config.SetViewDefault(IsOn(m_viewDefault));
    config.SetCallClose(IsOn(m_callClose));
    Find<CCtlSlider>("Transparence").With([&](CCtlSlider& slider) { config.SetTransparence(ToByte(slider.GetPos())); });
    if (IsOn(m_fullScreen) != config.IsFullScreen()) {
        CWindowWnd::Get().SetFullScreen(IsOn(m_fullScreen));
        m_bDisplayChanged = true;
    }
    config.SendOptions();
}

void COptionDlg::OnClose() {
    for (size_t i = 0; i < m_restoreVolumes.size(); ++i) (CClientConfig::Get().*kVolumes[i].set)(m_restoreVolumes[i]);
    Close();
}
