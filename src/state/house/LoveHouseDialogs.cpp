/*
 * Ties the love house's toolbar to handlers that open dialogs, open the place menus or ask to
 * leave. The wardrobe, the item bag and the pet information open only while the player's own
 * figure is not seated. Work that depends on a dialog's outcome hangs on Then: the television may
 * go on to StartReplay, and the house information to the question about disbanding or restoring.
 * The activity box reaches the same handlers through a repeating step.
 */
#include "state/house/StateCohabitHouse.h"

#include "data/house/CohabitHouseData.h"
#include "dialog/angel/AngelNavigation.h"
#include "dialog/event/EventEnquiry.h"
#include "dialog/house/AvtDepartDlg.h"
#include "dialog/house/CohabitHouseInfoDlg.h"
#include "dialog/house/CohabitHouseSetDlg.h"
#include "dialog/house/HouseCabinetDlg.h"
#include "dialog/house/HousePlayerDlg.h"
#include "dialog/house/HouseTvDlg.h"
#include "dialog/item/ItemDlg.h"
#include "dialog/lobby/RiskResultDlg.h"
#include "dialog/mail/MailDlg.h"
#include "dialog/pet/PetInfoDlg.h"
#include "dialog/task/ExchangeAwardDlg.h"
#include "dialog/wedding/CertificateDlg.h"
#include "state/common/ActivityBox.h"
#include "system/InstanceMgr.h"

// The dialogs that the love house's toolbar opens, and what follows when they close.

template <class Dialog>
void CStateCohabitHouse::OpenOnce() {
    // The lookup goes by type, so a mail dialog that a player's card opened also keeps the toolbar
    // from opening another.
    if (!Dialogs().Find<Dialog>()) Open<Dialog>();
}

void CStateCohabitHouse::BindToolbar() {
    // RequestLeave only asks the server; the screen changes once OnLeaveReply receives a consent.
    OnClick("houseexit", [this] { RequestLeave(HouseWay::Hall); }).SetTipText("返回");
    OnClick("housefamily", [] { OpenActivityBox(); }).SetTipText("消息盒子");
    // The box is served by polling: each run offers the table of actions anew, and its entries
    // call the same methods as the buttons, so the seated check holds for both routes.
    Every(0, [this] {
        using enum ActivityRequest;
        const ActivityAction actions[] = {
            {Locker, [this] { OpenWardrobe(); }, true},
            {ItemBag, [this] { OpenItemBag(); }},
            {PartnerInfo, [this] { OpenPetInfo(); }},
            {Community, [this] { RequestLeave(HouseWay::Hall); }},
            {Shopping, [this] { RequestLeave(HouseWay::Shop); }},
        };
        ServeActivityBox(Dialogs(), actions);
    });
    OnClick("houseangel", [this] { OpenMenu(PlaceMenu::Info); }).SetTipText("信息咨询").SetVisible(true);
    // Bound like the others but hidden, so it takes no clicks unless something shows it.
    OnClick("houserank", [this] { OpenEventEnquiry(Dialogs()); }).SetTipText("赛事查询").SetVisible(false);
    OnClick("housewedding", [this] { OpenMenu(PlaceMenu::Venue); }).SetTipText("娱乐场所");

    OnClick("mail", [this] { OpenOnce<CMailDlg>(); });
    OnClick("yigui", [this] { OpenWardrobe(); });
    OnClick("daoju", [this] { OpenItemBag(); });
    OnClick("chongwu", [this] { OpenPetInfo(); });
    OnClick("changpianji", [this] { OpenOnce<CHousePlayerDlg>(); });
    OnClick("dianshi", [this] { OpenTelevision(); });
    OnClick("Visit", [this] { OpenHouseInfo(); });
    OnClick("xiaowu", [this] { OpenOnce<CCohabitHouseSetDlg>(); });
    // The booth's invitation; its answers are the invitations' part.
    OnClick("Btn_photo", [this] { m_invitations.InviteToPhoto(); });
}

bool CStateCohabitHouse::IsOwnFigureSeated() const {
    // On the bed, the sofa or in a motion's pose.
    return m_invitations.IsSeated(CCohabitHouseData::Get().m_byOwnIndex);
}

void CStateCohabitHouse::OpenWardrobe() {
    if (!IsOwnFigureSeated()) OpenHouseWardrobe(*this);
}

void CStateCohabitHouse::OpenItemBag() {
    // A click is dropped without a message, both for a seated figure and for a bag that is already
    // open.
    if (IsOwnFigureSeated() || Dialogs().Find<CItemDlg>()) return;
    // The bag may ask for the couple's certificate.
    Open<CItemDlg>().Then([this] { OpenNextDialog(*this, ClosedDlg::Other); });
}

void CStateCohabitHouse::OpenPetInfo() {
    if (!IsOwnFigureSeated()) OpenOnce<CPetInfoDlg>();
}

void CStateCohabitHouse::OpenTelevision() {
    if (Dialogs().Find<CHouseTvDlg>()) return;
    Open<CHouseTvDlg>().Then([this](const CHouseTvDlg& television) {
        // Closing the television without asking for a replay leaves the player in the house.
        if (television.IsPlayRequested()) StartReplay();
    });
}

void CStateCohabitHouse::OpenHouseInfo() {
    if (Dialogs().Find<CCohabitHouseInfoDlg>()) return;
    Open<CCohabitHouseInfoDlg>().Then([this](const CCohabitHouseInfoDlg& information) {
        // The dialog offers one or the other, as the house is or is not being disbanded.
        if (information.IsDissolveChosen()) ConfirmDissolve();
        if (information.IsRestoreChosen()) ConfirmRestore();
    });
}

// The check names its dialogs by type, so a new dialog counts as busy only once it is added to
// this list.
bool CStateCohabitHouse::IsBusyForFinds() {
    return Dialogs()
        .IsOpen<CHouseCabinetDlg, CHousePlayerDlg, CPetInfoDlg, CRiskResultDlg, CMailDlg, CHouseTvDlg, CItemDlg,
                CExchangeAwardDlg, CCohabitHouseInfoDlg, CCohabitHouseSetDlg, CCertificateDlg>();
}
