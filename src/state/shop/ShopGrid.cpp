/*
 * Fills the mall's item, recommended and suit grids, switches between their windows and the
 * boutique's, and animates the previews. A list is shown in rounds: FillGrid loads the models of
 * one more record, repaints the page and moves the browser's load index on, while a slot whose
 * code is not yet in m_loadedCodes shows little more than its frame. m_loadedCodes and
 * m_gridResources belong together and last until ReleaseGridResources. The slots have to be
 * cleared before a shorter page is filled, because filling leaves those past the end of the list
 * untouched. Hovering sets a slot's zoom going, and Update steps it.
 */
#include "state/shop/ShopGrid.h"

#include <algorithm>

#include "avatar/AvatarBuilder.h"
#include "avatar/AvatarPacks.h"
#include "avatar/CodeList.h"
#include "avatar/dress/DressTables.h"
#include "data/player/DressInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/shop/ItemInfoMgr.h"
#include "sound/PlaySE.h"
#include "sound/SoundEffectMgr.h"
#include "state/shop/StateShop.h"
#include "system/InstanceMgr.h"
#include "system/files/Pack.h"

namespace {

// Compared with priceKind of the shop context. Points take precedence over the category:
// ClearGrid, IsSuitList and IsPackageList then treat the list as one of plain items.
constexpr int32_t kPoints = 1020, kGoldLeaves = 1530, kGCoins = 0, kMCoins = 255;
constexpr int32_t kSuitCategories[] = {10000, 31000};
constexpr int32_t kPackageCategory = 14000, kBoutiqueCategory = 61000;
constexpr int32_t kPropertyTab = 3, kPetTab = 5;

constexpr CodeRun kToolCodes{100000, 999999};
constexpr CodeRun kPetModelCodes{1000000, 1089999};
/// The bells play their own sounds while they turn.
constexpr CodeRun kBells{2102, 2107};
constexpr int kBellSoundOffset = 2017;
constexpr int kPetVoice = 1;
constexpr uint32_t kTurnPeriodMs = 10;
constexpr uint32_t kZoomPeriodMs = 15;
/// Takes the face off the suit's default body.
constexpr int32_t kBareHead = 3090;
constexpr float kSuitViewHeight = 10;
constexpr float kSuitViewScale = 1.9f;
constexpr int kStandAction = 3;

// Tells Preload which pack to load from: 2102 lies in neither run and comes from the players'
// pack, 100500 from the props and 1000500 from the pets.
std::string_view PackOfCode(int32_t code) {
    if (kToolCodes.Has(code)) return AvatarPack::kProps;
    if (kPetModelCodes.Has(code)) return AvatarPack::kPets;
    return AvatarPack::kPlayers;
}

bool IsSuitCategory(int32_t category) {
    return std::ranges::find(kSuitCategories, category) != std::end(kSuitCategories);
}

bool IsMeshName(std::string_view name) {
    return name.ends_with(".msh");
}

bool IsMale(const CShopContext& context) {
    return context.gender != 0;
}

bool ShowsOwnGender(const CShopContext& context) {
    const CPlayerInfo* own = OwnPlayer();
    return own && own->IsMale() == IsMale(context);
}

}  // namespace

// INT32_MAX or -1 ends the list of parts, so whatever follows is ignored. Two parts for the same
// slot both stay in the result; ShowSuit writes them in order, so the later one is worn.
std::vector<std::pair<size_t, int32_t>> SuitPartSlots(const CItemInfo& suit) {
    std::vector<std::pair<size_t, int32_t>> slots;
    for (const SuitPart& part : suit.parts) {
        if (part.code == INT32_MAX || part.code == -1) break;
        // A part of a kind that fills no slot would index past the twenty.
        if (const std::optional<size_t> slot = AvatarSlotOfItem(part.code)) slots.emplace_back(*slot, part.code);
    }
    return slots;
}

void CShopGrid::Bind() {
    m_normal.Bind(*this, ShopGridKind::Normal);
    m_recommended.Bind(*this, ShopGridKind::Recommended);
    m_suits.Bind(*this, ShopGridKind::Suit);
    for (CShopSlotSet* grid : {&m_normal, &m_recommended, &m_suits}) {
        for (int i = 0; i < std::ssize(grid->slots); ++i) {
            CShopSlot& slot = grid->slots[static_cast<size_t>(i)];
            OnHover(slot.tryOn, [this, grid, i](bool enter) { HoverSlot(*grid, i, !enter); });
            // The handlers keep the addresses of the grid and the slot, so the slots must stay
            // where they are in memory once bound.
            OnClick(slot.tryOn, [this, grid, &slot] {
                if (grid->kind == ShopGridKind::Suit) return m_shop.TryOn().OnSuitTryOn(slot.record);
                m_shop.TryOn().OnSlotTryOn(slot.record, grid->kind == ShopGridKind::Normal);
            });
            // Taking an item out of the cart is done in the cart.
            slot.cartCancel.Disable();
        }
    }
    m_boutique.Bind(*this, [this](int slot) {
        const CShopBoutique::Offer offer = m_boutique.FindBoutiqueItem();
        m_shop.TryOn().OnBoutiqueTryOn(slot, offer.suit ? offer.suit : offer.item);
    });
    for (CShopSlot& slot : m_recommended.slots) slot.frame.Hide();
}

void CShopGrid::Update() {
    AnimateSlots();
}

CShopSlotSet& CShopGrid::Slots(ShopGridKind grid) {
    switch (grid) {
    case ShopGridKind::Recommended: return m_recommended;
    case ShopGridKind::Suit: return m_suits;
    default: return m_normal;
    }
}

void CShopGrid::ClearSlot(CShopSlot& slot) const {
    slot.record = nullptr;
    slot.frame.Hide();
    slot.preview.With([](Ctl2D::CCtlAvtShow& preview) {
        preview.SetOverlayPicture("");
        preview.SetHighlightPart(Ctl2D::CCtlAvtShow::kNoHighlight);
        preview.SetLayoutMode(ShowLayout::Single);
        preview.Clear();
        preview.StopAutoRotate();
    });
    slot.preview.Hide();
    slot.buy.Hide();
    slot.gift.Hide();
    slot.tryOn.Disable();
    for (const auto& mark : {slot.newMark, slot.upMark, slot.hotMark, slot.saleMark, slot.evolveMark}) mark.Hide();
    for (const auto& text : {slot.name, slot.price, slot.oldPrice, slot.level}) text.SetText("");
}

void CShopGrid::ClearGrid() {
    for (CShopSlot& slot : m_normal.slots) ClearSlot(slot);
    for (CShopSlot& slot : m_suits.slots) ClearSlot(slot);
    // The index of a turning slot has no meaning once the slots are empty. The recommended grid is
    // left to ClearRecommended.
    m_normal.turning = m_suits.turning = -1;

    m_boutique.Disable();
    ShowCtrl("normalwin");
    HideCtrl("suitwin");
    HideCtrl("Elaboratewin");

    const CShopContext& context = m_shop.Context();
    // The normal window, shown above, stays for a points list whatever the category is.
    if (context.priceKind == kPoints) return;
    if (IsSuitCategory(context.category)) {
        HideCtrl("normalwin");
        ShowCtrl("suitwin");
    } else if (context.category == kBoutiqueCategory) {
        HideCtrl("normalwin");
        HideCtrl("suitwin");
        m_shop.Browser().ScrollBar().Hide();
        ShowCtrl("Elaboratewin");
    }
}

void CShopGrid::ClearRecommended() {
    for (CShopSlot& slot : m_recommended.slots) ClearSlot(slot);
    m_recommended.turning = -1;
}

bool CShopGrid::IsSuitList() const {
    const CShopContext& context = m_shop.Context();
    return context.priceKind != kPoints && IsSuitCategory(context.category);
}

// A search inside the package category is excluded, so its results go through ShowItem, with the
// prices of ordinary items.
bool CShopGrid::IsPackageList() const {
    const CShopContext& context = m_shop.Context();
    return context.priceKind != kPoints && context.category == kPackageCategory && !m_shop.Browser().IsSearchMode();
}

// One call makes one round. With 20 records and position 16, four calls load records 16 to 19 and
// repaint the page after each; the fifth finds next = 20, past the end, and returns without moving
// the load index.
void CShopGrid::FillGrid(int position) {
    CShopBrowser& browser = m_shop.Browser();
    if (!browser.IsNormalGrid()) return;
    const CShopContext& context = m_shop.Context();
    // Search results, the pet list and points lists go to the normal grid even when the category
    // is a suit or package one.
    if (!browser.IsSearchMode() && !browser.IsPetListShown() && context.priceKind != kPoints) {
        if (IsSuitCategory(context.category) || context.category == kPackageCategory)
            return FillSuitOrPackGrid(position);
        if (context.category == kBoutiqueCategory) return;
    }
    const ItemList& list = browser.CurrentList();
    const int next = position + browser.LoadIndex();
    if (list.empty() || position < 0 || next >= std::ssize(list)) return;
    Preload(*list[static_cast<size_t>(next)]);
    FillSlots(m_normal, list, position);
    browser.SetLoadIndex(browser.LoadIndex() + 1);
}

void CShopGrid::FillSuitOrPackGrid(int position) {
    CShopBrowser& browser = m_shop.Browser();
    const ItemList& list = browser.CurrentList();
    const int next = position + browser.LoadIndex();
    if (list.empty() || position < 0 || next >= std::ssize(list)) return;
    Preload(*list[static_cast<size_t>(next)]);
    FillSlots(IsSuitList() ? m_suits : m_normal, list, position);
    browser.SetLoadIndex(browser.LoadIndex() + 1);
}

void CShopGrid::FillSlots(CShopSlotSet& grid, const ItemList& list, int position) {
    const CPackScope pack(AvatarPack::kPlayers);
    for (size_t i = 0; i < grid.slots.size(); ++i) {
        // A negative position counts as 0. With 10 records and position 8, slots 0 and 1 are
        // filled and index 10 ends the loop; the remaining slots keep what they had.
        const size_t index = static_cast<size_t>(std::max(position, 0)) + i;
        if (index >= list.size()) break;
        CShopSlot& slot = grid.slots[i];
        const CItemInfo& record = *list[index];
        // The package test below asks for m_normal as well, since IsPackageList does not know the
        // grid and would hold for the recommended one too.
        if (grid.kind == ShopGridKind::Suit) ShowSuit(slot, record);
        else if (&grid == &m_normal && IsPackageList()) ShowPackage(slot, record);
        else ShowItem(slot, record);
    }
    const int32_t topTab = m_shop.Context().topTab;
    if (grid.kind != ShopGridKind::Suit && topTab != kPropertyTab && topTab != kPetTab) EnableCartButtons(grid);
}

void CShopGrid::EnableCartButtons(const CShopSlotSet& grid) const {
    const CShopContext& context = m_shop.Context();
    const bool ownGender = ShowsOwnGender(context);
    for (const CShopSlot& slot : grid.slots) {
        if (!slot.record) continue;
        // The order counts: buttons are enabled for the player's own gender first, and that of a
        // record already in the cart is then disabled. The cart is searched by record pointer, not
        // by code.
        if (ownGender) slot.cart.Enable();
        if (std::ranges::find(context.cart, slot.record) != context.cart.end()) slot.cart.Disable();
    }
}

void CShopGrid::Preload(const CItemInfo& record) {
    if (IsLoaded(record.code)) return;
    // The code is noted before loading and whatever comes of it. A code without a dress record or
    // mesh thus counts as loaded, so ShowItem fills in the rest of the slot instead of waiting,
    // and no round tries it again before ReleaseGridResources.
    m_loadedCodes.push_back(record.code);
    if (record.IsSuit()) {
        // A suit and its parts are all dressed from the players' pack.
        LoadModel(record.code, AvatarPack::kPlayers);
        for (const SuitPart& part : record.parts) {
            if (part.code == INT32_MAX || part.code == -1) break;
            // Rings are passed over without being noted, and a part shared with an earlier suit is
            // not loaded twice.
            if (IsRingCode(part.code) || IsLoaded(part.code)) continue;
            m_loadedCodes.push_back(part.code);
            LoadModel(part.code, AvatarPack::kPlayers);
        }
    } else if (!IsUnloadedPreview(record.code)) {
        LoadModel(record.code, PackOfCode(record.code));
    }
}

bool CShopGrid::IsLoaded(int32_t code) const {
    return std::ranges::find(m_loadedCodes, code) != m_loadedCodes.end();
}

void CShopGrid::LoadModel(int32_t code, std::string_view packName) {
    const DressRecord* dress = GetDressTable().Find(code);
    if (!dress) return;
    const CPackScope pack(packName);
    // The grid shows clothes by their preview meshes; a picture is not loaded ahead.
    for (const std::string& name : {dress->preview, dress->model}) {
        if (!IsMeshName(name)) continue;
        // Nothing reads these pointers; they are held so that the meshes stay alive until
        // ReleaseGridResources.
        if (auto mesh = LoadPartMesh(name)) m_gridResources.push_back(std::move(mesh));
    }
}

void CShopGrid::ReleaseGridResources() {
    // Both lists go together: codes kept without their meshes would make Preload skip a load that
    // is needed again.
    m_gridResources.clear();
    m_loadedCodes.clear();
}

void CShopGrid::ShowItem(CShopSlot& slot, const CItemInfo& record) {
    const CShopContext& context = m_shop.Context();
    slot.record = &record;
    slot.frame.Show();
    slot.tryOn.Enable();
    slot.cartCancel.Disable();
    slot.preview.Show();
    slot.gift.SetEnabled(!IsItemSetB(record.code));
    // Until its models are loaded, the slot has its record, frame and try-on button but no
    // picture, price or buy button. A later round calls this again and finishes it.
    if (!IsLoaded(record.code)) return;

    slot.preview.With([&](Ctl2D::CCtlAvtShow& preview) { preview.ShowItem(record.code, IsMale(context)); });
    slot.buy.Show();
    slot.gift.SetVisible(context.priceKind != kGCoins);
    ShowTexts(slot, record);
    slot.upMark.SetVisible(record.upgrade);
    slot.evolveMark.SetVisible(IsEvolvingPet(record.code));
    const SlotPrices prices = SlotPricesOf(record, context.priceKind);
    slot.price.SetText(prices.price).SetTextColor(kWhite);
    slot.oldPrice.SetText(prices.oldPrice);
}

// Differs from ShowItem in the price text and in leaving the evolve mark and the old price alone;
// those stay as ClearSlot set them.
void CShopGrid::ShowPackage(CShopSlot& slot, const CItemInfo& record) {
    const CShopContext& context = m_shop.Context();
    slot.record = &record;
    slot.frame.Show();
    slot.tryOn.Enable();
    slot.cartCancel.Disable();
    slot.preview.Show();
    slot.gift.SetEnabled(!IsItemSetB(record.code));
    if (!IsLoaded(record.code)) return;

    slot.preview.With([&](Ctl2D::CCtlAvtShow& preview) { preview.ShowItem(record.code, IsMale(context)); });
    slot.buy.Show();
    slot.gift.SetVisible(context.priceKind != kGCoins);
    ShowTexts(slot, record);
    slot.upMark.SetVisible(record.upgrade);
    slot.price.SetText(PackagePriceOf(record)).SetTextColor(kWhite);
}

void CShopGrid::ShowSuit(CShopSlot& slot, const CItemInfo& suit) {
    const CShopContext& context = m_shop.Context();
    slot.record = &suit;
    slot.frame.Show();
    slot.preview.Show();
    if (!IsLoaded(suit.code)) return;

    CPlayerInfo body;
    body.m_bySex = IsMale(context) ? kMale : kFemale;
    bool bareHead = false;
    for (const auto& [part, code] : SuitPartSlots(suit)) {
        // kBareHead is a sign and not a garment. It is kept out of the equipment and takes effect
        // once the avatar is built, when the face part is removed; that must happen before the
        // avatar is moved into the preview.
        if (code == kBareHead) bareHead = true;
        else body.m_anEquip[part] = code;
    }
    body.FillDefaultAvatar();
    slot.preview.With([&](Ctl2D::CCtlAvtShow& preview) {
        preview.Clear();
        std::unique_ptr<CAvatar> avatar = CreateAvatar(body);
        if (avatar && bareHead) avatar->SetPart(PartSlot::kFace, nullptr);
        preview.SetViewOffset(0, kSuitViewHeight, 0);
        preview.SetViewScale(kSuitViewScale);
        preview.AttachModel(std::move(avatar), IsMale(context));
        preview.PlayAction(kStandAction, true);
    });
    slot.buy.Show();
    slot.gift.SetVisible(context.priceKind != kGCoins);
    slot.tryOn.Enable();
    ShowTexts(slot, suit);
    const SlotPrices prices = SlotPricesOf(suit, context.priceKind);
    slot.price.SetText(prices.price).SetTextColor(kWhite);
}

void CShopGrid::ShowTexts(CShopSlot& slot, const CItemInfo& record) const {
    const std::string_view description = CItemInfoMgr::Get().GetDescription(record.code);
    slot.tryOn.Enable().SetTipText(description);
    slot.name.SetText(record.name);
    slot.saleMark.SetVisible(record.numbered);
    slot.hotMark.SetVisible(record.hot);
    slot.newMark.SetVisible(record.isNew);
    slot.level.SetTextF("等级限制：LV%d", record.level);
}

void CShopGrid::ShowKindPrice(const CItemInfo& record, int list, CShopSlot& slot) const {
    const SlotPrices prices = SlotPricesOf(record, list == 0 ? kGCoins : kMCoins);
    slot.price.SetText(prices.price).SetTextColor(kWhite);
    slot.oldPrice.SetText(prices.oldPrice);
}

// Needs the value of grid.turning from before the change: all slots stop, but only that one has
// its yaw set back to 0. HoverSlot therefore calls this before it writes the new index.
void CShopGrid::StopTurning(CShopSlotSet& grid) const {
    for (int i = 0; i < std::ssize(grid.slots); ++i) {
        grid.slots[static_cast<size_t>(i)].preview.With([&](Ctl2D::CCtlAvtShow& preview) {
            preview.StopAutoRotate();
            if (i == grid.turning) preview.SetOrbit({.pitch = preview.GetOrbit().pitch, .yaw = 0});
        });
    }
}

void CShopGrid::HoverSlot(CShopSlotSet& grid, int index, bool leave) {
    const CShopContext& context = m_shop.Context();
    if (grid.kind == ShopGridKind::Normal && !m_shop.Browser().IsNormalGrid()) return;
    StopTurning(grid);
    if (index < 0 || index >= std::ssize(grid.slots)) return;
    CShopSlot& slot = grid.slots[static_cast<size_t>(index)];
    if (!slot.record) return;
    const CItemInfo& record = *slot.record;

    if (grid.kind == ShopGridKind::Suit) {
        if (leave) {
            grid.turning = -1;
            slot.zoom.Shrink();
        } else {
            slot.preview.Call(&Ctl2D::CCtlAvtShow::StartAutoRotate, kTurnPeriodMs);
            grid.turning = index;
            slot.zoom.Grow();
        }
        return;
    }

    const bool packages = context.category == kPackageCategory;
    // Relies on the order of ItemKind: kinds from kTool on stand still, apart from pet headwear
    // and pet clothes.
    const bool stillKind =
        record.kind >= ItemKind::kTool && record.kind != ItemKind::kPetHeadwear && record.kind != ItemKind::kPetClothes;
    if (leave) {
        slot.zoom.Shrink();
        if (grid.kind == ShopGridKind::Normal && packages && context.priceKind != kPoints) return;
        if (!stillKind) grid.turning = -1;
        return;
    }
    slot.zoom.Grow();
    // Packages zoom but neither turn nor sound, except in lists priced in points or gold leaves,
    // which go on to the tests below.
    if (packages && context.priceKind != kPoints && context.priceKind != kGoldLeaves) return;
    if (record.kind == ItemKind::kPet) CSoundEffectMgr::Get().PlayPetSE(record.code, kPetVoice);
    if (!TurnsOnHover(record, grid.kind)) return;
    slot.preview.Call(&Ctl2D::CCtlAvtShow::StartAutoRotate, kTurnPeriodMs);
    grid.turning = index;
    // Code 2102 plays sound 85 and code 2107 plays sound 90.
    if (kBells.Has(record.code)) PlaySE(record.code - kBellSoundOffset);
}

void CShopGrid::AnimateSlots() {
    // At most one step in 15 ms, so the speed of the zoom does not rise with the frame rate.
    if (!LocalTime().CheckElapsed(m_zoomStamp, kZoomPeriodMs, true)) return;
    if (Find("normalwin").IsVisible()) {
        StepSlotZoom(m_normal);
        StepSlotZoom(m_recommended);
    } else {
        StepSlotZoom(m_suits);
    }
}

void CShopGrid::StepSlotZoom(CShopSlotSet& grid) const {
    for (CShopSlot& slot : grid.slots) {
        if (slot.zoom.counter <= 0) continue;
        Ctl2D::CCtlAvtShow* preview = slot.preview.Get();
        if (!preview) {
            slot.zoom.counter = 0;
            continue;
        }
        const Vec2 size{static_cast<float>(preview->GetWidth()), static_cast<float>(preview->GetHeight())};
        // The step starts from the scale and position the control has now, so both results must be
        // written back, or the next step would start from the old frame.
        const ZoomFrame frame =
            StepZoom(slot.zoom, {preview->GetScale(), preview->GetPosition()}, size, slot.savedPosition);
        preview->SetScale(frame.scale);
        preview->SetPosition(frame.position);
    }
}
