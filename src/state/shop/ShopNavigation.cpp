#include "state/shop/ShopNavigation.h"

#include <algorithm>

#include "data/item/ItemBagMgr.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/shop/ItemInfo.h"
#include "dialog/task/ExchangeAwardDlg.h"
#include "net/msg/Item.h"
#include "state/hall/HallShared.h"
#include "state/shop/StateShop.h"
#include "system/HallCodes.h"
#include "system/InstanceMgr.h"
#include "system/config/ClientConfig.h"

namespace {

constexpr int32_t kPoints = 1020, kGoldLeaves = 1530;
constexpr int32_t kPropertyTab = 3, kPetTab = 5;
constexpr uint8_t kTopUpPage = 9;
constexpr int kNormalSlots = 8, kRecommendedSlots = 3, kSuitSlots = 2;

// The venue menu's dance and shop entries and the information menu's options are not for the mall.
const std::set<PlaceEntry> kVenueGrey = {{PlaceMenu::Venue, 1}, {PlaceMenu::Venue, 3}};
const std::set<PlaceEntry> kInfoGrey = {{PlaceMenu::Info, 4}};

}  // namespace

bool AddToCart(std::vector<const CItemInfo*>& cart, const CItemInfo& item, std::span<const int32_t> permanentCodes) {
    if (std::ranges::count(permanentCodes, item.code) != 0) return false;
    cart.push_back(&item);
    if (cart.size() > CShopNavigation::kCartSize) cart.erase(cart.begin());
    return true;
}

void CShopNavigation::Bind() {
    OnClick("shopexit", [this] { m_shop.GoBack(); }).SetTipText("返回");
    OnClick("shopfamily", [this] { GoToFamilyCentre(); }).SetTipText("消息盒子").SetEnabled(false);
    OnClick("shophouse", [this] { OpenVenueMenu(); }).SetTipText("娱乐场所");
    OnClick("shoprank", [this] { OnMatchQuery(); }).SetTipText("赛事查询").SetVisible(false);
    OnClick("shopwedding", [this] { OpenInfoMenu(); }).SetTipText("信息咨询");
    OnClick("m_fill", [this] { OnTopUp(); });
    OnClick("gouwuche", [this] { OnCartButton(); });
    OnClick("BuyAll", [this] { OnBuyAll(); });

    // The slots are the grid's; their buttons are bound wherever its layout has them, numbered from 1.
    const auto eachSlot = [this](std::string_view format, int count, auto action) {
        for (int slot = 0; slot < count; ++slot) {
            OnClick(FindOptional(Format(format, slot + 1)), [action, slot] { action(slot); });
        }
    };
    for (const bool recommended : {false, true}) {
        const int count = recommended ? kRecommendedSlots : kNormalSlots;
        eachSlot(recommended ? "rmd_buy_%d" : "buynormal_%d", count,
                 [this, recommended](int slot) { OnSlotBuy(slot, recommended); });
        eachSlot(recommended ? "rmd_present_%d" : "presentnormal_%d", count,
                 [this, recommended](int slot) { OnSlotGift(slot, recommended); });
        const char* cart = recommended ? "rmd_shoppingbag_%d" : "shoppingbag_%d";
        eachSlot(cart, count, [this, recommended](int slot) { OnSlotAddToCart(slot, recommended); });
        for (int slot = 0; slot < count; ++slot) {
            m_cartButtons.push_back({FindOptional(Format(cart, slot + 1)), slot, recommended});
        }
    }
    eachSlot("buysuit_%d", kSuitSlots, [this](int slot) { OnSuitBuy(slot); });
    eachSlot("presentsuit_%d", kSuitSlots, [this](int slot) { OnSuitGift(slot); });
    eachSlot("shoppingsuitbag_%d", kSuitSlots, [this](int slot) { OnSuitAddToCart(slot); });
    OnClick(FindOptional("buyElaborate"), [this] { OnBoutiqueBuy(); });
    OnClick(FindOptional("presentElaborate"), [this] { OnBoutiqueGift(); });
}

void CShopNavigation::Start() {
    m_tuneName.Bind();
}

bool CShopNavigation::ShowsOwnGender() const {
    const CPlayerInfo* own = OwnPlayer();
    return own && (own->IsMale() ? 1 : 0) == m_shop.Context().gender;
}

bool CShopNavigation::ShowsPackages() const {
    const CShopContext& context = m_shop.Context();
    return context.category == ItemKind::kBundle && context.priceKind != kPoints && !m_shop.Browser().IsSearching();
}

void CShopNavigation::OnSlotBuy(int slot, bool recommended) {
    if (ShowsPackages()) {
        if (const CItemInfo* pack = m_shop.Browser().SuitSlotRecord(slot)) {
            m_shop.Purchases().OpenPack(*pack, m_shop.Context().topTab);
        }
        return;
    }
    const CItemInfo* item = m_shop.Browser().SlotRecord(slot, recommended);
    if (!item) return;
    if (item->numbered) m_shop.Purchases().OpenOnsale(*item, recommended);
    else m_shop.Purchases().OpenBuy(*item, recommended);
}

void CShopNavigation::OnSlotGift(int slot, bool recommended) {
    if (m_shop.Context().priceKind == kGoldLeaves) return;
    if (ShowsPackages()) {
        if (const CItemInfo* pack = m_shop.Browser().SuitSlotRecord(slot)) m_shop.Purchases().OpenPackGift(*pack);
        return;
    }
    const CItemInfo* item = m_shop.Browser().SlotRecord(slot, recommended);
    if (!item) return;
    if (m_shop.Context().category == ItemKind::kPet) m_shop.Purchases().OpenPetGift(*item);
    else m_shop.Purchases().OpenGift(*item);
}

void CShopNavigation::OnSlotAddToCart(int slot, bool recommended) {
    CShopContext& context = m_shop.Context();
    if (!ShowsOwnGender() || context.priceKind == kPoints || context.priceKind == kGoldLeaves) return;
    if (ShowsPackages()) {
        if (const CItemInfo* pack = m_shop.Browser().SuitSlotRecord(slot)) context.cartSuits.push_back(pack);
        return;
    }
    if (context.topTab != kPropertyTab && context.topTab != kPetTab) {
        const CItemInfo* item = m_shop.Browser().SlotRecord(slot, recommended);
        if (!item) return;
        if (!AddToCart(context.cart, *item, CItemBagMgr::Get().GetPermanentCodes())) {
            return Notice("您已永久的拥有该物品");
        }
    }
    DisableCartButtons();
}

void CShopNavigation::DisableCartButtons() {
    const std::vector<const CItemInfo*>& cart = m_shop.Context().cart;
    for (const CartButton& entry : m_cartButtons) {
        const CItemInfo* item = m_shop.Browser().SlotRecord(entry.slot, entry.recommended);
        if (item && std::ranges::count(cart, item) != 0) entry.button.SetEnabled(false);
    }
}

void CShopNavigation::OnSuitBuy(int slot) {
    if (const CItemInfo* suit = m_shop.Browser().SuitSlotRecord(slot)) {
        m_shop.Purchases().OpenPack(*suit, m_shop.Context().topTab);
    }
}

void CShopNavigation::OnSuitGift(int slot) {
    if (const CItemInfo* suit = m_shop.Browser().SuitSlotRecord(slot)) m_shop.Purchases().OpenPackGift(*suit);
}

void CShopNavigation::OnSuitAddToCart(int slot) {
    CShopContext& context = m_shop.Context();
    if (!ShowsOwnGender() || context.priceKind == kPoints || context.priceKind == kGoldLeaves) return;
    if (const CItemInfo* suit = m_shop.Browser().SuitSlotRecord(slot)) context.cartSuits.push_back(suit);
}

void CShopNavigation::OnBoutiqueBuy() {
    const CItemInfo* item = nullptr;
    const CItemInfo* suit = nullptr;
    m_shop.Grid().FindBoutiqueItem(item, suit);
    if (suit) m_shop.Purchases().OpenPack(*suit, 0);
    else if (item) m_shop.Purchases().OpenBuy(*item, false);
}

void CShopNavigation::OnBoutiqueGift() {
    const CItemInfo* item = nullptr;
    const CItemInfo* suit = nullptr;
    m_shop.Grid().FindBoutiqueItem(item, suit);
    if (suit) m_shop.Purchases().OpenPackGift(*suit);
    else if (item) m_shop.Purchases().OpenGift(*item);
}

void CShopNavigation::OnCartButton() {
    // The suits and packages in the cart are listed with its items.
    m_shop.Purchases().OpenCart();
}

void CShopNavigation::OnBuyAll() {
    // The whole outfit is the tried items; a tried suit alone has cleared them and buys nothing here.
    const auto& tried = m_shop.TryOn().TriedItems();
    const bool anyTried = std::ranges::any_of(tried, [](const CItemInfo* item) { return item != nullptr; });
    if (ShowsOwnGender() && anyTried) m_shop.Purchases().OpenBuyAll(nullptr, tried);
}

void CShopNavigation::LeaveThroughHall(StateId next, int32_t code) {
    if (m_shop.IsLeaving()) return;
    HallDestination() = code;
    // The hall passes the player on once the trip has ended; to a place that has no screen yet it leads them itself,
    // and tells them so.
    HallHandOver().hallRedirect = true;
    m_shop.LeaveTo(IScreens::Get().HasScreen(next) ? next : StateId::CommunityHall);
}

void CShopNavigation::OnTopUp() {
    CClientConfig::Get().Session().webPageKind = kTopUpPage;
    m_shop.LeaveTo(StateId::Web);
}

void CShopNavigation::OnVenueMenuEntry(int entry) {
    if (entry == 0) {
        if (m_shop.IsLeaving()) return;
        HallDestination() = HallCode::kShopToDance;
        m_shop.LeaveTo(StateId::CommunityHall);
    } else if (entry == 2) {
        GoToHouse();
    }
}

void CShopNavigation::GoToHouse() {
    LeaveThroughHall(StateId::MyHouse, HallCode::kShopToHouse);
}

void CShopNavigation::GoToFamilyCentre() {
    LeaveThroughHall(StateId::FamilyCenter, HallCode::kShopToFamily);
}

void CShopNavigation::GoToHallWithBag() {
    if (m_shop.IsLeaving()) return;
    Send(ItemListReq{});
    LeaveThroughHall(StateId::CommunityHall, HallCode::kShopToWedding);
}

void CShopNavigation::GoToWebPage() {
    CClientConfig::Get().Session().webPageKind = HallWebPage::kRankings;
    LeaveThroughHall(StateId::Web, HallCode::kShopToRanking);
}

void CShopNavigation::OpenVenueMenu() {
    m_menus.Open(PlaceMenu::Venue, kVenueGrey, [this](PlaceEntry entry) { OnVenueMenuEntry(entry.index); });
}

void CShopNavigation::OpenInfoMenu() {
    m_menus.Open(PlaceMenu::Info, kInfoGrey, [this](PlaceEntry entry) { OnInfoMenuItem(entry.index); });
}

void CShopNavigation::OnInfoMenuItem(int entry) {
    switch (entry) {
    case 0: return GoToFamilyCentre();
    case 1: return OpenExchangeAward();
    case 2: return GoToHallWithBag();
    case 3: return GoToWebPage();
    default: return;
    }
}

void CShopNavigation::OpenExchangeAward() {
    Open<CExchangeAwardDlg>();
}

void CShopNavigation::OnMatchQuery() {
    NotBuiltYet("event enquiry");
}
