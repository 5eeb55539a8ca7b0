/*
 * Binds the house's named controls to their actions once, in BindToolbar; the handlers run later,
 * on a click or when the activity box asks. Both routes call the same methods for the wardrobe,
 * the item bag and the pet's dialog, so their checks against a second copy hold whichever way the
 * player comes. The item bag and the television also chain a follow-up to their closing.
 */
#include "state/house/StateMyHouse.h"

#include <array>

#include "dialog/angel/AngelNavigation.h"
#include "dialog/event/EventEnquiry.h"
#include "dialog/house/AvtDepartDlg.h"
#include "dialog/house/HouseCabinetDlg.h"
#include "dialog/house/HousePlayerDlg.h"
#include "dialog/house/HouseTvDlg.h"
#include "dialog/item/ItemDlg.h"
#include "dialog/lobby/RiskResultDlg.h"
#include "dialog/mail/MailDlg.h"
#include "dialog/pet/PetInfoDlg.h"
#include "dialog/task/ExchangeAwardDlg.h"
#include "dialog/wedding/CertificateDlg.h"
#include "dialog/wing/ChibangDlg.h"
#include "state/common/ActivityBox.h"

// The dialogs that the house's toolbar and menus open, and what follows when they close.

namespace {

/// The buttons that "OnOpen" brings out and "OnClose" puts away.
constexpr std::array kDialogButtons = {"wing", "plant", "mail", "yigui", "daoju", "changpianji", "dianshi", "chongwu"};

}  // namespace

// Returns nothing, so a caller that has to chain a follow-up to the dialog makes the same check
// itself and calls Open directly.
template <class Dialog>
void CStateMyHouse::OpenOnce() {
    if (!Dialogs().Find<Dialog>()) Open<Dialog>();
}

// Leaves the toolbar folded: "OnOpen" on show, "OnClose" and the dialog buttons hidden. The two
// handlers swap these together, so a button added to kDialogButtons folds with the rest but still
// needs its own OnClick below.
void CStateMyHouse::BindToolbar() {
    OnClick("OnOpen", [this] {
        HideCtrl("OnOpen");
        ShowCtrl("OnClose");
        for (const char* button : kDialogButtons) ShowCtrl(button);
    });
    OnClick("OnClose", [this] {
        ShowCtrl("OnOpen");
        HideCtrl("OnClose");
        for (const char* button : kDialogButtons) HideCtrl(button);
    }).SetVisible(false);
    for (const char* button : kDialogButtons) HideCtrl(button);

    // The wings' dialog starts afresh on every click.
    OnClick("wing", [this] { Open<CChibangDlg>(); });
    OnClick("plant", [this] { m_growPanel.OpenPlantMenu(); });
    OnClick("mail", [this] { OpenOnce<CMailDlg>(); });
    OnClick("yigui", [this] { OpenWardrobe(); });
    OnClick("daoju", [this] { OpenItemBag(); });
    OnClick("changpianji", [this] { OpenOnce<CHousePlayerDlg>(); });
    OnClick("dianshi", [this] { OpenTelevision(); });
    OnClick("chongwu", [this] { OpenPetInfo(); });
    OnClick("Visit", [this] { Notice("拜访功能尚未开放"); });

    OnClick("houseexit", [this] { LeaveBy(HouseWay::Hall); }).SetTipText("返回");
    OnClick("housefamily", [] { OpenActivityBox(); }).SetTipText("消息盒子");
    Every(0, [this] {
        using enum ActivityRequest;
        // The table is local to one run of the callback and serves only the call below it.
        const ActivityAction actions[] = {
            {Locker, [this] { OpenWardrobe(); }, true},      {ItemBag, [this] { OpenItemBag(); }},
            {PartnerInfo, [this] { OpenPetInfo(); }},        {Community, [this] { LeaveBy(HouseWay::Hall); }},
            {Shopping, [this] { LeaveBy(HouseWay::Shop); }}, {Planting, [this] { m_growPanel.OpenPlantMenu(); }},
        };
        ServeActivityBox(Dialogs(), actions);
    });
    OnClick("houseangel", [this] { OpenMenu(PlaceMenu::Info); }).SetTipText("信息咨询").SetVisible(true);
    OnClick("houserank", [this] { OpenEventEnquiry(Dialogs()); }).SetTipText("赛事查询").SetVisible(false);
    OnClick("housewedding", [this] { OpenMenu(PlaceMenu::Venue); }).SetTipText("娱乐场所");
}

void CStateMyHouse::OpenWardrobe() {
    OpenHouseWardrobe(*this);
}

void CStateMyHouse::OpenItemBag() {
    // Returning here also keeps a second click from chaining the follow-up again.
    if (Dialogs().Find<CItemDlg>()) return;
    // The bag may ask for the couple's certificate.
    Open<CItemDlg>().Then([this] { OpenNextDialog(*this, ClosedDlg::Other); });
}

void CStateMyHouse::OpenPetInfo() {
    OpenOnce<CPetInfoDlg>();
}

void CStateMyHouse::OpenTelevision() {
    if (Dialogs().Find<CHouseTvDlg>()) return;
    Open<CHouseTvDlg>().Then([this](const CHouseTvDlg& television) {
        // A television closed without a request to play starts nothing.
        if (television.IsPlayRequested()) StartReplay();
    });
}

// Counts only the dialogs listed: the wings' dialog, for one, does not make the player busy. A new
// dialog that should count has to be added here.
bool CStateMyHouse::IsBusyForFinds() {
    return Dialogs()
        .IsOpen<CHouseCabinetDlg, CHousePlayerDlg, CPetInfoDlg, CRiskResultDlg, CMailDlg, CHouseTvDlg, CItemDlg,
                CExchangeAwardDlg, CCertificateDlg>();
}
