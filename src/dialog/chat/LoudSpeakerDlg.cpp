/*
 * Joins the horn page and the banner page under two tabs and one set of buttons. The flag for the
 * banner page, set in ShowPage, decides which page a submit, a pause or a picked expression goes
 * to. The dialog registers with chat at the end of Load, once its controls are bound, and
 * unregisters when destroyed.
 */
#include "dialog/chat/LoudSpeakerDlg.h"

#include "net/msg/Friend.h"
#include "net/msg/Player.h"
#include "system/InstanceMgr.h"

using Ctl2D::CCtlEdit;

CLoudSpeakerDlg::CLoudSpeakerDlg()
    : CDlgBase({.layout = "logindlg\\LoudSpeakerDlg.xml",
                .effects = DlgEffect::All,
                .closeOnEscape = true,
                .layer = UiLayer::Speaker}) {}

CLoudSpeakerDlg::~CLoudSpeakerDlg() {
    // The chat manager may already be gone at this point, so it is looked up without being
    // required.
    if (CChatSysMgr* chat = CChatSysMgr::TryGet()) chat->UnregisterLoudSpeakerDlg(*this);
}

void CLoudSpeakerDlg::Load() {
    m_hornPage.Bind();
    m_bannerPage.Bind();
    m_tabs.Bind({"Speaker", "Banner"},
                [this](int tab) { OnTab(tab == 0 ? SpeakerPage::Speaker : SpeakerPage::Banner); });
    m_tabs.Select(0);
    DisableCtrl("Call");
    ShowPage(SpeakerPage::Speaker);

    for (const char* button : {"submit", "pause"}) {
        // The page is chosen at the click, not at binding, so both buttons follow the current tab.
        OnClick(button, [this] { m_bOnBannerPage ? m_bannerPage.OnSubmit() : m_hornPage.OnSubmit(); });
    }
    for (const char* button : {"cancel", "Close"}) {
        OnClick(button, [this] {
            Close();
            Send(OwnRecordReq{});
        });
    }
    OnClick("expression", [] {
        if (CChatBar* bar = CChatSysMgr::Get().GetBar()) bar->OpenExpressionPicker();
    });
    CChatSysMgr::Get().RegisterLoudSpeakerDlg(*this);
}

// Each tab change asks for that page's prices anew. Opening the banner page also stops the horn
// page and asks for the friends its list offers.
void CLoudSpeakerDlg::OnTab(SpeakerPage page) {
    ShowPage(page);
    Send(SpeakerPricesReq{page});
    if (!m_bOnBannerPage) return;
    m_hornPage.Stop();
    Send(FriendListReq{});
}

void CLoudSpeakerDlg::ShowPage(SpeakerPage page) {
    m_bOnBannerPage = page == SpeakerPage::Banner;
    Find("OptionSpeakerWindow").SetActive(!m_bOnBannerPage);
    Find("OptionBannerWindow").SetActive(m_bOnBannerPage);
}

void CLoudSpeakerDlg::SetContent(std::string_view text) {
    Find<CCtlEdit>("content").SetText(text);
}

void CLoudSpeakerDlg::InsertExpression(std::string_view code) {
    const auto edit = Find<CCtlEdit>(m_bOnBannerPage ? "BannerContent" : "content");
    edit.SetText(edit.GetText().append(code));
}
