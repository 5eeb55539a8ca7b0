/*
 * Opens the rights panel over the card and passes it the server's status; the card window is
 * disabled meanwhile, so closing has to go through OnRightsCloseClick, which enables it again.
 */
#include "dialog/card/CardRightsPage.h"

#include "dialog/card/PlayerInformationDlg.h"

namespace {

constexpr std::string_view kPage = "winRightGames";
constexpr std::string_view kCard = "WinPlayerInfo";
constexpr int32_t kOffline = 1;

}  // namespace

CCardRightsPage::CCardRightsPage(CPlayerInformationDlg& card) : CCardPanel(card) {}

void CCardRightsPage::Bind() {
    // The card's Load has hidden the page.
    m_panel.Bind([this] { OnRightsCloseClick(); });
    OnClick("RightsGameBtn", [this] { OnOpenClick(); });
    OnMessage(this, &CCardRightsPage::OnRightsStatus);
}

void CCardRightsPage::OnOpenClick() {
    ShowCtrl(kPage);
    DisableCtrl(kCard);
}

void CCardRightsPage::OnRightsCloseClick() {
    HideCtrl(kPage);
    EnableCtrl(kCard);
}

void CCardRightsPage::OnRightsStatus(const RightsStatusNotice& status) {
    if (status.result == 0) return m_panel.ShowStatus(status);
    // An offline player closes the panel with a notice; other failures leave it as it is.
    if (status.result != kOffline) return;
    Notice("该玩家已离线");
    OnRightsCloseClick();
}
