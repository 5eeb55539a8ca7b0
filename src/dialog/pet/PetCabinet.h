#pragma once

#include <vector>

#include "2DControl/dialog/AwaitedReply.h"
#include "2DControl/dialog/UiScope.h"
#include "data/chat/WordFilter.h"
#include "dialog/security/PendingSpend.h"
#include "net/msg/Hall.h"
#include "net/msg/PetItems.h"
#include "system/effect/EffectHandle.h"

class IPetWindow;
struct CItemInfo;
struct CPetInfo;

/// The lower half of the pet window: the six equipment views, the cabinet of eight slots with its motion, clothes and
/// item pages, what a double click on a slot does, the renewal window for expired clothes, renaming and evolution.
/// It hears its own replies.
class CPetCabinet final : public CUiComponent {
public:
    static constexpr int kSlots = 8;
    static constexpr int kEquipViews = 6;

    enum class Tab { Motion, Cloth, Item };

    CPetCabinet(CUiScope& owner, IPetWindow& window);
    ~CPetCabinet() override;

    /// Finds the controls and binds them; the window's Load calls it once its layout is there.
    void Bind();
    /// The empty look of the eight slots and, without pets, of the equipment views.
    void ResetSlots(bool hasPets);
    /// Another pet is on show, or its record has changed: the models and the checked page follow it.
    void OnPetChanged();
    /// The window is closing: the effects over it stop.
    void StopEffects();

private:
    // The cabinet's pages (PetCabinet.cpp).
    void OnCabinetTab(Tab tab);
    void OnCabinetScroll(int position);
    void OnPetItemListAck(const PetItemListAck& ack);
    /// The page of the checked tab, drawn into the cleared cabinet.
    void ShowCheckedPage();
    void ClearCabinetRows();
    void CheckSlotAlone(int slot);
    void UncheckSlots();
    void OnCabinetClick(int slot);
    void OnCabinetDoubleClick(int slot);
    int& PageStart(Tab tab);
    bool HasPets() const;

    // What the pages and the equipment views show (PetCabinetPages.cpp).
    void ShowMotionPage();
    int ShowClothesPage();
    int ShowItemsPage();
    void ShowPetModels();

    // Motions and evolution (PetCabinetGrowth.cpp).
    void BindGrowth();
    void AskToLearn(int slot);
    void OnLearnMotionConfirm(const PetMotionLearnReq& request);
    void OnLearnMotionAck(const PetMotionLearnAck& ack);
    void OnEvolveClick();
    void OnEvolveConfirm();
    void OnEvolveCancel();
    void OnEvolveAck(const PetUpdateAck& ack);

    // Items, renaming, renewal and selling (PetCabinetItems.cpp).
    void BindItems();
    void UseItem(int slot);
    void OnUseItemConfirm(const PetItemUseReq& request);
    void WearClothes(int slot);
    void OnRenameOpen(const CPetInfo& pet);
    void OnRenameOk();
    void OnRenameCancel();
    void OnUseItemAck(const PetItemUseAck& ack);
    void OpenRenewWindow(const CItemInfo& item);
    void SetPriceListColour(Color colour);
    void OnPriceButton();
    void OnPriceChosen(int row);
    void OnRenewItemClick();
    void OnNotRenewClick();
    void OnRenewItemAck(const PetClothesRenewAck& ack);
    void OnItemQuoteAck(const SellPriceNotice& ack);
    void OnRenewQuoteConfirm(Answer answer, int32_t code);
    void OnSellConfirm(Answer answer, int32_t code);
    void OnSellItemAck(const PetItemSellAck& ack);

    IPetWindow& m_window;
    CWordFilter m_filter;

    std::vector<CBagItem> m_allItems, m_clothes, m_items;
    Tab m_tab = Tab::Cloth;
    int m_nMotionStart = 0, m_nClothesStart = 0, m_nItemsStart = 0;
    bool m_bMovingBar = false;  ///< The bar's next move is the tab's own.

    int m_nUsedSlot = -1;    ///< The items page's slot of the last double click.
    int m_nMotionSlot = -1;  ///< The motion page's slot that the learning question is about.
    /// The renewal quote, from the double click on an expired piece.
    CAwaitedAnswer m_renewQuote;
    int m_nRenewEntry = -1;          ///< In the clothes list, as the double click found it.
    int32_t m_nRenewCode = kNoItem;  ///< The expired piece itself, whatever the list has become since.
    const CItemInfo* m_pRenewGoods = nullptr;
    int32_t m_nRenewOption = -1;  ///< The offer chosen in the price list.
    int32_t m_nQuotedPrice = 0, m_nQuotedSalePrice = 0;
    uint8_t m_byQuotedCurrency = 0;
    int32_t m_nSellCode = kNoItem;  ///< The checked entry of the shown page when its quote came.

    CEffectHandle m_evolutionEffect;
    CPendingSpend m_evolution{*this}, m_renewal{*this};
};

/// What a piece of clothing's slot says of it in its tooltip.
std::string PetClothesTip(const CBagItem& entry);
/// The balance that a renewal at `price` would leave: 88 per cent of the price, cut to whole coins.
int32_t BalanceAfterRenewal(int32_t balance, int32_t price);
