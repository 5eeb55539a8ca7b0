#pragma once

#include "2DControl/dialog/DlgBase.h"
#include "dialog/item/BagPages.h"
#include "dialog/item/BagUpkeep.h"
#include "dialog/item/BagUse.h"
#include "dialog/item/BannerWindow.h"
#include "dialog/item/ClothesConversion.h"
#include "dialog/item/EquippedPanel.h"
#include "dialog/item/InvitationWindow.h"
#include "dialog/item/PrizeWindows.h"
#include "dialog/item/RadarWindow.h"
#include "dialog/item/TitleWindow.h"

/// The item bag: what the player owns besides clothes, by category and page, what is in effect, and what can be done
/// with either. It keeps nothing between openings; every list comes from the server when it has opened. A closing bag
/// may leave `CAngelDlgMgr::m_nNextDlg` for its owner to open (`OpenNextDialog`).
class CItemDlg final : public CDlgBase {
public:
    CItemDlg();

private:
    void Load() override;
    void OnShow() override;
    void OnHide() override;
    void ShowMoney();
    void HideSubWindows();

    BagSession m_session;
    CEquippedPanel m_panel{*this, m_session};
    CBagPages m_pages{*this, m_session, m_panel};
    CBagUse m_use{*this, m_session, m_pages, m_panel};
    CBagUpkeep m_upkeep{*this, m_session, m_pages};
    CRadarWindow m_radar{*this};
    CInvitationWindow m_invitations{*this, m_session};
    CClothesConversion m_conversion{*this};
    CBannerWindow m_banner{*this};
    CLuckyBagWindow m_luckyBag{*this};
    CFruitLottery m_lottery{*this, m_session};
    CTitleWindow m_titles{*this};
};
