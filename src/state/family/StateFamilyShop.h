#pragma once

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlScrollBar.h"
#include "2DControl/dialog/AwaitedReply.h"
#include "2DControl/dialog/RadioGroup.h"
#include "dialog/family/VariantSet.h"
#include "net/msg/Mail.h"
#include "state/family/FamilyScreen.h"
#include "system/render/TextureMgr.h"

/// The family shop: the own family's furniture and props, four to a page in six tabs, what the family owns already,
/// a look at the room with the chosen pieces, and the pay window, from the player's purse or, for the head and the
/// vice head, from the family's treasury. The family mail is a prop that is used as it is bought.
///
/// It always sells to the player's own family, whatever room the player came from. Each request locks the screen until
/// its reply.
class CStateFamilyShop final : public CFamilyScreen {
public:
    /// Tabs from 1: the furniture kind + 1, and the props.
    enum Tab { kCheckInTab = 1, kMessageBoardTab, kNoticeBoardTab, kClockTab, kCashBoxTab, kPropTab };
    static constexpr int kTabs = 6, kFurnitureTabs = 5, kSlots = kFamilyShopPageSize;

    CStateFamilyShop();

    int GetTab() const { return m_nTab; }
    int GetPage() const;
    const FamilyShopCatalogue& Catalogue() const { return m_catalogue; }
    FamilyPayer GetPayer() const { return m_payer; }

private:
    void PreLoad() override;
    void Load2DInterface() override;
    void Initialize() override;
    void MainStep() override;
    void Leave() override;
    void OnEscape() override { OnLeaveClick(); }
    EffectRef<> StartClosing() override;

    // Browsing (StateFamilyShop.cpp).
    void BindSlots();
    void BindPreview();
    void OnLeaveClick();
    void OnFamilyCenterClick();
    void OnMyFamilyClick();
    void OnEventInquiryClick();
    void OnTabClick(int tab);
    void OnPageScroll(int page);
    void OnSlotClick(int slot);
    void OnPreviewClick();
    void OnPreviewCloseClick();
    void OnPreviewKindClick(int kind);
    void ClearSlots();
    void FillSlot(int slot, size_t index, bool withMarker);
    void RefreshSlots();
    /// The pay and mail windows take the screen's input while they are open.
    void EnableMainWindows(bool enabled);
    /// Shows the article's name among the preview's and remembers it for its kind.
    void ChooseForPreview(int slot);
    /// Asks for what the family owns and for its summary; each reply gives the screen back.
    void RequestFamily();
    void OnFamilyDetail(const FamilyDetailAck& ack);
    void OnFurnitureListAck(const FamilyFurnitureAck& ack);
    void OnOwnedPropsAck(const FamilyItemsAck& ack);
    void MarkOwned(int32_t code, FamilyOwnership owned);

    // Buying and the family mail (FamilyShopPay.cpp).
    void BindPayWindow();
    void BindMailWindow();
    void OnBuyClick(int slot);
    void ShowPayDetails(int slot);
    void OnPaymentChoose(int row);
    void OnPaymentBoxClick();
    void OnConfirmPayClick();
    void OnCancelPayClick();
    void OnSendFamilyMailClick();
    void OnCancelMailClick();
    void OnBuyAck(const FamilyBuyAck& ack);
    void OnFamilyMailAck(const FamilyMailAck& ack);
    void ApplyBuyLocks();
    void ShowPayerLabels(FamilyPayer payer);
    void SetOwnMCoins(int32_t coins);
    /// The article of the current tab at page × 4 + slot, if there is one.
    FamilyShopItem* ItemOnPage(int slot);
    std::vector<FamilyShopItem>& TabItems() { return m_catalogue[static_cast<size_t>(m_nTab - 1)]; }
    FamilyShopSection TabSection() const { return static_cast<FamilyShopSection>(m_nTab - 1); }

    FamilyShopCatalogue m_catalogue;
    int m_nTab = kCheckInTab;
    std::array<int, kFurnitureTabs> m_remembered{-1, -1, -1, -1, -1};
    int m_nChosen = 0;
    int m_nPaySlot = -1;
    FamilyPayer m_payer = FamilyPayer::Treasury;
    int32_t m_nOwnMCoins = 0;

    /// The family's furniture, items and detail, which lock the screen until the first of them comes.
    CAwaitedReply m_familyAsked{*this, {.gaveUp = [] { CQelUIMgr::Get().EnableScreenLayer(true); }}};
    CRadioGroup m_tabs{*this};
    CRadioGroup m_slotBoxes{*this};
    CRadioGroup m_previewBoxes{*this};
    CtlHandle<Ctl2D::CCtlScrollBar> m_scroll;
    std::array<CVariantSet, kFurnitureTabs> m_preview;
    std::array<CTextureRef, kSlots> m_pictures;
    CTextureRef m_payPicture;
};
