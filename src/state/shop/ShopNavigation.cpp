/*
 * Turns the mall's buttons into purchases, gifts, cart entries and trips to other places. Bind
 * ties a grid slot's buttons to the slot, and a click passes on the record that the slot shows at
 * that moment. The item grid's handlers ask ShowsPackages first and hand a package to the suit
 * handlers. The cart's two lists, items and suits, sit in the screen's shared context beside the
 * tab, category and price kind that the handlers consult. Trips through the hall write its
 * destination and redirect before the screen is told to leave.
 */
#include "state/shop/ShopNavigation.h"

#include <algorithm>

#include "data/item/ItemBagMgr.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/shop/ItemInfo.h"
#include "dialog/event/EventEnquiry.h"
#include "dialog/task/ExchangeAwardDlg.h"
#include "net/msg/Item.h"
#include "state/hall/HallShared.h"
#include "state/shop/StateShop.h"
#include "state/web/WebPages.h"
#include "system/HallCodes.h"
#include "system/InstanceMgr.h"
#include "system/config/ClientConfig.h"

namespace {

constexpr int32_t kGoldLeaves = 1530;
constexpr int32_t kPropertyTab = 3, kPetTab = 5;

// The venue menu's dance and shop entries and the information menu's options are not for the mall.
const std::set<PlaceEntry> kVenueGrey = {{PlaceMenu::Venue, 1}, {PlaceMenu::Venue, 3}};
// OnInfoMenuItem has no case for entry 4, so it would do nothing even if it were not grey.
const std::set<PlaceEntry> kInfoGrey = {{PlaceMenu::Info, 4}};

}  // namespace

// Ownership is compared by item code, while the cart holds pointers, so the records must outlive
// it. An item that is already in the cart is not refused here.
bool AddToCart(std::vector<const CItemInfo*>& cart, const CItemInfo& item, std::span<const int32_t> permanentCodes) {
    if (std::ranges::count(permanentCodes, item.code) != 0) return false;
    cart.push_back(&item);
    // With 100 items in the cart the push makes 101, and erasing the front brings it back to 100.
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

    // The grids' slots, which know the records they show; the boutique's buttons act on its selected slot.
    for (const ShopGridKind kind : {ShopGridKind::Normal, ShopGridKind::Recommended}) {
        const bool recommended = kind == ShopGridKind::Recommended;
        for (const CShopSlot& slot : m_shop.Grid().Slots(kind).slots) {
            // The handlers keep the slot's address and read its record when clicked, so paging the
            // grid needs no new binding. The slots must stay where they are in memory for as long
            // as the handlers live.
            const CShopSlot* bound = &slot;
            OnClick(slot.buy, [this, recommended, bound] { OnSlotBuy(bound->record, recommended); });
            OnClick(slot.gift, [this, bound] { OnSlotGift(bound->record); });
            OnClick(slot.cart, [this, bound] { OnSlotAddToCart(bound->record); });
        }
    }
    for (const CShopSlot& slot : m_shop.Grid().Slots(ShopGridKind::Suit).slots) {
        const CShopSlot* bound = &slot;
        OnClick(slot.buy, [this, bound] { OnSuitBuy(bound->record); });
        OnClick(slot.gift, [this, bound] { OnSuitGift(bound->record); });
        OnClick(slot.cart, [this, bound] { OnSuitAddToCart(bound->record); });
    }
    OnClick("buyElaborate", [this] { OnBoutiqueBuy(); });
    OnClick("presentElaborate", [this] { OnBoutiqueGift(); });
}

void CShopNavigation::Start() {
    m_tuneName.Bind();
}

bool CShopNavigation::ShowsPackages() const {
    // Points and gold leaves list their own items under any category, the packages' too.
    const CShopBrowser& browser = m_shop.Browser();
    return m_shop.Context().category == ItemKind::kBundle && browser.ListsByCategory() && !browser.IsSearchMode();
}

void CShopNavigation::OnSlotBuy(const CItemInfo* record, bool recommended) {
    if (!record) return;
    // Packages are sorted out before the numbered check, so a package goes to the pack dialog
    // whatever its record says there.
    if (ShowsPackages()) return OnSuitBuy(record);
    if (record->numbered) return m_shop.Purchases().OpenOnsale(*record, recommended);
    m_shop.Purchases().OpenBuy(*record, recommended);
}

void CShopNavigation::OnSlotGift(const CItemInfo* record) {
    // Nothing priced in gold leaves can be given away; the click is dropped without a notice.
    if (!record || m_shop.Context().priceKind == kGoldLeaves) return;
    if (ShowsPackages()) return OnSuitGift(record);
    if (m_shop.Context().category == ItemKind::kPet) m_shop.Purchases().OpenPetGift(*record);
    else m_shop.Purchases().OpenGift(*record);
}

bool CShopNavigation::TakesCart() const {
    return m_shop.ShowsPlayerGender() && m_shop.Browser().ListsByCategory();
}

void CShopNavigation::OnSlotAddToCart(const CItemInfo* record) {
    if (!record || !TakesCart()) return;
    if (ShowsPackages()) return OnSuitAddToCart(record);
    CShopContext& context = m_shop.Context();
    // On the property and pet tabs the && stops before AddToCart, so nothing is put in the cart
    // and no notice appears. On the other tabs a false result means that the player owns the item
    // for ever.
    if (context.topTab != kPropertyTab && context.topTab != kPetTab &&
        !AddToCart(context.cart, *record, CItemBagMgr::Get().GetPermanentCodes())) {
        return Notice("您已永久的拥有该物品");
    }
    DisableCartButtons();
}

void CShopNavigation::OnSuitBuy(const CItemInfo* suit) {
    if (suit) m_shop.Purchases().OpenPack(*suit, m_shop.Context().topTab);
}

void CShopNavigation::OnSuitGift(const CItemInfo* suit) {
    if (suit) m_shop.Purchases().OpenPackGift(*suit);
}

void CShopNavigation::OnSuitAddToCart(const CItemInfo* suit) {
    if (!suit || !TakesCart()) return;
    // The cart lists each suit once.
    std::vector<const CItemInfo*>& suits = m_shop.Context().cartSuits;
    // Suits are compared by record address. Unlike the items, they have no limit here and push no
    // older one out.
    if (std::ranges::count(suits, suit) == 0) suits.push_back(suit);
}

// Matches records by address and passes over empty slots. It only disables buttons and never
// enables one again.
void CShopNavigation::DisableCartButtons() {
    const std::vector<const CItemInfo*>& cart = m_shop.Context().cart;
    for (const ShopGridKind kind : {ShopGridKind::Normal, ShopGridKind::Recommended}) {
        for (const CShopSlot& slot : m_shop.Grid().Slots(kind).slots) {
            if (slot.record && std::ranges::count(cart, slot.record) != 0) slot.cart.Disable();
        }
    }
}

void CShopNavigation::OnBoutiqueBuy() {
    const CShopBoutique::Offer offer = m_shop.Grid().Boutique().FindBoutiqueItem();
    // A suit takes precedence over a single item; with neither on offer the click does nothing.
    if (offer.suit) m_shop.Purchases().OpenPack(*offer.suit, 0);
    else if (offer.item) m_shop.Purchases().OpenBuy(*offer.item, false);
}

void CShopNavigation::OnBoutiqueGift() {
    const CShopBoutique::Offer offer = m_shop.Grid().Boutique().FindBoutiqueItem();
    if (offer.suit) m_shop.Purchases().OpenPackGift(*offer.suit);
    else if (offer.item) m_shop.Purchases().OpenGift(*offer.item);
}

void CShopNavigation::OnCartButton() {
    // The suits and packages in the cart are listed with its items.
    m_shop.Purchases().OpenCart();
}

void CShopNavigation::OnBuyAll() {
    // The whole outfit is the tried items; a tried suit alone has cleared them and buys nothing here.
    const auto& tried = m_shop.TryOn().TryOnItems();
    // The tried items hold null where nothing is tried on, so the list's size alone does not tell
    // whether there is anything to buy.
    const bool anyTried = std::ranges::any_of(tried, [](const CItemInfo* item) { return item != nullptr; });
    if (m_shop.ShowsPlayerGender() && anyTried) m_shop.Purchases().OpenBuyAll(nullptr, tried);
}

void CShopNavigation::LeaveThroughHall(StateId next, int32_t code) {
    // Checked before anything is written, so that a second click cannot redirect a trip that has
    // already begun.
    if (m_shop.IsLeaving()) return;
    HallDestination() = code;
    // The hall passes the player on once the trip has ended.
    HallHandOver().hallRedirect = true;
    m_shop.LeaveTo(next);
}

void CShopNavigation::OnTopUp() {
    // The page kind is all that sets this trip's web page apart from the rankings. It goes
    // straight to the web state, so the hall's destination and redirect stay untouched.
    CClientConfig::Get().Session().webPageKind = WebPage::kPayment;
    m_shop.LeaveTo(StateId::Web);
}

void CShopNavigation::OnVenueMenuEntry(int entry) {
    if (entry == 0) {
        if (m_shop.IsLeaving()) return;
        // The community hall is itself the end of this trip, so the redirect is not set as
        // LeaveThroughHall would.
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
    // LeaveThroughHall makes the same check, but only after the request below would have gone out.
    if (m_shop.IsLeaving()) return;
    Send(ItemListReq{});
    LeaveThroughHall(StateId::CommunityHall, HallCode::kShopToWedding);
}

void CShopNavigation::GoToWebPage() {
    // Written before the trip starts, because the player reaches the web state by way of the hall.
    CClientConfig::Get().Session().webPageKind = WebPage::kRankings;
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
    OpenEventEnquiry(Dialogs());
}
