/*
 * Sorts the items of a bag list into the lists that the bag shows and counts two kinds of card.
 * Fill rebuilds everything from the message and the own record, then has RebuildPageList pick the
 * items of the chosen category out of whole. Whoever changes category must call RebuildPageList,
 * or page still holds the old choice.
 */
#include "dialog/item/BagLists.h"

#include <algorithm>

#include "data/player/PlayerInfo.h"
#include "data/shop/ItemInfoMgr.h"
#include "data/shop/ShopTables.h"

namespace {

struct CodeSpan {
    int32_t first, last;
    bool Has(int32_t code) const { return code >= first && code <= last; }
};

// Both ends count. Codes 600001 to 699998 and 1000000 to 1119999 fall between the spans and stay
// hidden.
constexpr CodeSpan kShownInBag[] = {{100000, 600000}, {699999, 999999}, {1120000, 1129999}};
constexpr CodeSpan kBadges{100986, 100998};
constexpr CodeSpan kPictures{200000, 299999};

}  // namespace

// The order of the tests decides. Pills and motion cards come first, whatever their range; badges
// must precede the tools, or 100990 would count as a tool for being below 200000. Of the codes
// left, 250000 is a furnishing and 300000 has no category.
int32_t GetItemCategory(int32_t code) {
    if (code < 100000 || code > 1000000) return 0;
    if (CItemInfoMgr::TryGet() && CItemInfoMgr::Get().IsPillItem(code)) return ItemKind::kPill;
    if (HasPreviewMotion(code)) return ItemKind::kMotionCard;
    if (kBadges.Has(code)) return ItemKind::kFurnishing;
    if (code < 200000) return ItemKind::kTool;
    if (code > 299999) return 0;
    return ItemKind::kFurnishing;
}

bool IsShownInBag(int32_t code) {
    return std::ranges::any_of(kShownInBag, [code](CodeSpan span) { return span.Has(code); });
}

bool IsMarkedInEffect(const CPlayerInfo& own, int32_t code) {
    if (code == kNoItem || code == 0) return false;
    if (code == own.m_nRedBagInEffect) return true;
    // In use, the licensed expression card is in effect wherever the bag keeps it.
    if (code == ItemCode::kExpressionCard && own.m_bExpressionCard) return true;
    // The level-hiding card and the hunting items carry no mark.
    return code != own.m_inEffect[BagPosition::LevelHiding] && own.m_inEffect.Contains(code);
}

// Without an own record nothing counts as held, so motionCards stays empty and pCards takes only
// an equipped expression card.
void BagLists::Fill(const std::vector<CBagItem>& items, CPlayerInfo* own) {
    whole.clear();
    page.clear();
    motionCards.clear();
    pCards.clear();
    weddingCards = birthdayCards = 0;
    const auto heldAt = [own](std::span<const BagPosition> positions, int32_t code) {
        return own && std::ranges::any_of(positions, [&](BagPosition at) { return own->m_inEffect[at] == code; });
    };
    for (const CBagItem& item : items) {
        if (item.code != kNoItem && heldAt(MotionCardPositions(), item.code)) motionCards.push_back(item);
        if (item.code != kNoItem && heldAt(PCardPositions(), item.code)) pCards.push_back(item);
        if (item.code == ItemCode::kExpressionCard) {
            if (own) own->m_bExpressionCard = item.equipped;
            if (item.equipped) pCards.push_back(item);
        }
        if (IsShownInBag(item.code)) whole.push_back(item);
        // A negative count adds nothing: stacks of 3, -1 and 2 make 5.
        if (item.code == kWeddingCard)
            weddingCards = static_cast<uint16_t>(weddingCards + std::max<int16_t>(item.count, 0));
        if (item.code == kBirthdayCard)
            birthdayCards = static_cast<uint16_t>(birthdayCards + std::max<int16_t>(item.count, 0));
    }
    RebuildPageList();
}

// Refills page, so pointers from At must not be kept across this call.
void BagLists::RebuildPageList() {
    page.clear();
    for (const CBagItem& item : whole) {
        if (category == 0 || GetItemCategory(item.code) == category) page.push_back(item);
    }
}

const CBagItem* BagLists::At(int index) const {
    return index >= 0 && index < std::ssize(page) ? &page[static_cast<size_t>(index)] : nullptr;
}

int PageCountOf(uint16_t slots) {
    // Rounds up: 8 slots give 7 / 8 + 1 = 1 page, 9 give 2 and 20 give 3.
    return slots == 0 ? 1 : (slots - 1) / BagLists::kPageSize + 1;
}
