/*
 * Files the catalogue's rows into the lists that the mall browses and answers lookups by code,
 * name and pet. BuildCategories hands each row to AddSuit or AddItem, which list an item in coins
 * by its first row and let Gather collect the offers of the later ones there. m_byCode records
 * which items were met during the build and serves the searches afterwards. The lists and the
 * index hold pointers to the rows, so the rows must outlive them.
 */
#include "data/shop/ShopLists.h"

#include <algorithm>

#include "base/Gbk.h"
#include "data/player/DressInfo.h"
#include "net/msg/PlayerData.h"

using namespace ItemKind;

namespace {

constexpr int32_t kOneYuanList = 11000, kHotList = 12000, kNumberedList = 13000, kFestiveList = 15000,
                  kBrandList = 16000;
constexpr int32_t kDollarList = 62000;

bool IsCoins(Currency currency) {
    return currency == Currency::GCoins || currency == Currency::MCoins;
}
bool IsForWomen(const CItemInfo& row) {
    return row.gender != ItemGender::Male;
}
bool IsForMen(const CItemInfo& row) {
    return row.gender != ItemGender::Female;
}

// A key without rows yields one shared empty list, so null from the Find methods means that the
// key itself is unknown.
const ItemList* ListOrEmpty(const std::map<int32_t, ItemList>& lists, int32_t key) {
    static const ItemList s_empty;
    const auto found = lists.find(key);
    return found == lists.end() ? &s_empty : &found->second;
}

void Sort(std::map<int32_t, ItemList>& lists) {
    for (auto& [key, list] : lists) {
        // Comparing the pairs by `greater` puts new rows first and higher codes before lower ones;
        // codes compare as unsigned.
        std::ranges::sort(list, std::greater{},
                          [](const CItemInfo* row) { return std::pair(row->isNew, static_cast<uint32_t>(row->code)); });
    }
}

// G-coin parts only need the code range and the species. In other currencies, pets of a kind below
// 1000120 take the codes below 1051000. The evolving kinds take 1000 more codes with each stage,
// so stage 2 allows 1051000 to 1052999, and there a part for every pet does not count.
bool FitsPet(int32_t code, int32_t species, Currency currency, const CPetInfo& pet) {
    constexpr int32_t kEveryPet = 100, kFirstPart = 1020000, kFirstEvolvingPart = 1051000;
    const IDressInfo* dress = IDressInfo::TryGet();
    const int32_t wearer = dress ? dress->GetPetPart(code).species : 0;
    const bool fitsAnyOrThis = wearer == species || wearer == kEveryPet;
    if (currency == Currency::GCoins) return code >= kFirstPart && code <= 1099999 && fitsAnyOrThis;
    if (pet.m_nKind < 1000120) return code >= kFirstPart && code < kFirstEvolvingPart && fitsAnyOrThis;
    const bool evolves = (pet.m_nKind == 1000122 || pet.m_nKind == 1000123) && pet.m_byStage <= 3;
    return evolves && code >= kFirstEvolvingPart && code < kFirstEvolvingPart + 1000 * pet.m_byStage &&
           wearer == species;
}

bool IsRecentKey(int32_t key, int32_t first, int32_t last) {
    for (const int32_t priceKind : {0, 255}) {
        if (key >= first + priceKind && key <= last + priceKind) return true;
    }
    return false;
}

}  // namespace

void PushRecentItem(ItemList& list, const CItemInfo& record) {
    constexpr size_t kRecentCount = 20;
    // Matched by code rather than by pointer, so another row of the same item also replaces the
    // old entry.
    const auto same = std::ranges::find_if(list, [&](const CItemInfo* entry) { return entry->code == record.code; });
    if (same != list.end()) list.erase(same);
    list.insert(list.begin(), &record);
    // One row goes in at a time, so at most the oldest entry falls off the end.
    if (list.size() > kRecentCount) list.resize(kRecentCount);
}

void CShopLists::PushRecentItem(int32_t key, const CItemInfo& record) {
    if (!IsRecentKey(key, 32000, 34001)) return;
    // The range also spans numbers that are no list's key, such as 32500; these have no owner and
    // are dropped. The :: reaches the free function, which the member of the same name hides.
    if (const auto owner = ItemListOwner(key)) ::PushRecentItem(m_itemLists[*owner], record);
}

void CShopLists::PushRecentSuit(int32_t key, const CItemInfo& suit) {
    if (IsRecentKey(key, 31000, 31001)) ::PushRecentItem(m_suitLists[key], suit);
}

// Starts from an empty object, so the recently tried items go too: their pointers are into the
// rows of the former build.
void CShopLists::BuildCategories(std::list<CItemInfo>& rows) {
    *this = {};
    // Offers gathered by an earlier build would otherwise stay on the rows and be joined by the
    // new ones.
    for (CItemInfo& row : rows) row.gOptions = row.mOptions = {};
    for (CItemInfo& row : rows) {
        if (row.IsSuit()) AddSuit(row);
        else AddItem(row);
    }
    // Sorting waits for the last row because Gather may still mark an item's first row as new
    // after it was listed. The gold-leaf lists keep the catalogue's order.
    Sort(m_itemLists);
    Sort(m_suitLists);
}

const ItemList* CShopLists::FindItemList(int32_t key, int32_t subList) const {
    const auto owner = ItemListOwner(key);
    // Sub-lists share the map with their main list, 11111 apart: sub-list 2 of owner key 1 is kept
    // under 22223. The bounds check keeps a wrong sub-list from landing on another list's key.
    return owner && subList >= 0 && subList < kSubListCount
               ? ListOrEmpty(m_itemLists, *owner + subList * kKeyPerSubList)
               : nullptr;
}

const ItemList* CShopLists::FindSuitList(int32_t key) const {
    return IsSuitListKey(key) ? ListOrEmpty(m_suitLists, key) : nullptr;
}

const CItemInfo* CShopLists::FindByCode(int32_t code, Currency currency, bool listed) const {
    const auto found = m_byCode.find({listed, currency, code});
    return found == m_byCode.end() ? nullptr : found->second;
}

ItemList CShopLists::SearchByName(std::string_view text, ItemGender gender, Currency currency) const {
    ItemList found;
    // The map holds one row per item and is ordered by code within a currency, so each item is
    // found once and the results come in rising code.
    for (const auto& [key, row] : m_byCode) {
        if (!row->listed || row->currency != currency || row->IsSuit()) continue;
        // Only the round thousands in these ranges pass whatever the gender; other kinds need
        // exactly the gender asked for.
        const bool forAnyone = row->kind % 1000 == 0 && ((row->kind >= kTool && row->kind <= kFurnishing) ||
                                                         (row->kind >= kPet && row->kind <= 45000));
        if ((row->gender == gender || forAnyone) && Gbk::Contains(row->name, text)) found.push_back(row);
    }
    return found;
}

ItemList CShopLists::CollectPetItems(int32_t kind, int32_t species, Currency currency, const CPetInfo& pet) const {
    ItemList found;
    for (const auto& [key, row] : m_byCode) {
        if (row->listed && row->currency == currency && row->kind == kind && FitsPet(row->code, species, currency, pet))
            found.push_back(row);
    }
    return found;
}

void CShopLists::AddItem(CItemInfo& row) {
    // An unlisted row enters no browsing list, but in coins it can still be found by FindByCode
    // with `listed` false.
    if (!row.listed) return Gather(row);
    if (row.currency == Currency::Points) return AppendByGender(row, CategoryKey(0, Currency::Points));
    if (row.currency == Currency::GoldLeaves) {
        // The second index is true for kind 4, or 104 for women, and for tools; the remaining
        // kinds go to the other list. A row for both genders enters both halves.
        if (IsForMen(row)) m_goldLeaf[false][row.kind == 4 || row.kind == kTool].push_back(&row);
        if (IsForWomen(row)) m_goldLeaf[true][row.kind == 104 || row.kind == kTool].push_back(&row);
        return;
    }

    // Asked before Gather runs, since Gather would make this row its own first offer.
    const bool isFirstOffer = FirstOffer(row) == nullptr;
    AddToMarkLists(row, isFirstOffer);
    if (row.dollar && isFirstOffer) {
        // Such a row leaves without being gathered, so the next row of the same code still counts
        // as the first offer.
        if (row.currency == Currency::GCoins) return;
        if (IsForWomen(row)) Append(row, CategoryKey(kDollarList, row.currency));
    }
    // A one-yuan offer stands alone in its own list.
    if (row.oneYuan) return row.AddOwnPriceOption();
    if (isFirstOffer) AddToKindList(row);
    Gather(row);
}

// A row with several marks enters several lists. Most marks count on the first offer alone, so an
// item with three price rows shows once among the hot ones; one-yuan rows are listed each for
// itself.
void CShopLists::AddToMarkLists(const CItemInfo& row, bool isFirstOffer) {
    const std::pair<bool, int32_t> marks[] = {{row.numbered && isFirstOffer, kNumberedList},
                                              {row.hot && isFirstOffer, kHotList},
                                              {row.oneYuan, kOneYuanList},
                                              {row.festive && isFirstOffer, kFestiveList},
                                              {row.brandA && isFirstOffer, kBrandList}};
    for (const auto& [marked, base] : marks) {
        if (marked) AppendByGender(row, CategoryKey(base, row.currency));
    }
}

void CShopLists::AddToKindList(const CItemInfo& row) {
    if (IsRingCode(row.code) || !IsCoins(row.currency) || row.kind < 0 || row.kind > kDollarList + 1001) return;
    // A tool that has a preview motion is filed among the motion cards instead of the tools.
    const int32_t key =
        CategoryKey(row.kind == kTool && HasPreviewMotion(row.code) ? kMotionCard : row.kind, row.currency);
    Append(row, key);
    AddToKeywordLists(row, key);
}

void CShopLists::AddToKeywordLists(const CItemInfo& row, int32_t key) {
    const auto words = KeywordsOf(row.kind);
    // Word 0 stands for the whole list, which the caller has filled already. A style that contains
    // two of the words puts the row in two sub-lists.
    for (size_t word = 1; word < words.size(); ++word) {
        if (Gbk::Contains(row.style, words[word])) Append(row, key, static_cast<int32_t>(word));
    }
}

void CShopLists::AddSuit(CItemInfo& row) {
    if (!FirstOffer(row)) {
        // Codes 640001 to 649999 come in pairs, odd for men: 640003 goes only to `key` + 1 and
        // 640004 only to `key`. Others from 600000 to 699999, such as 610000, go to both, and
        // codes outside that range to `key` alone.
        const bool paired = row.code > 640000 && row.code < 650000;
        const bool shared = !paired && row.code >= 600000 && row.code < 700000;
        const bool menOnly = paired && row.code % 2 == 1;
        const int32_t key = CategoryKey(row.kind, row.currency);
        if (!menOnly && IsSuitListKey(key)) m_suitLists[key].push_back(&row);
        if ((menOnly || shared) && IsSuitListKey(key + 1)) m_suitLists[key + 1].push_back(&row);
    }
    Gather(row);
}

void CShopLists::AppendByGender(const CItemInfo& row, int32_t key) {
    if (IsForWomen(row)) Append(row, key);
    if (IsForMen(row)) Append(row, key + 1);
}

void CShopLists::Append(const CItemInfo& row, int32_t key, int32_t subList) {
    // Filed under the owner's key, so kinds that share a list meet in it; a key without an owner
    // is passed over silently.
    if (const auto owner = ItemListOwner(key)) m_itemLists[*owner + subList * kKeyPerSubList].push_back(&row);
}

// The key includes currency and listing, so an item sold in both G and M coins has a first offer
// in each.
CItemInfo* CShopLists::FirstOffer(const CItemInfo& row) {
    const auto found = m_byCode.find({row.listed, row.currency, row.code});
    return found == m_byCode.end() ? nullptr : found->second;
}

void CShopLists::Gather(CItemInfo& row) {
    if (!IsCoins(row.currency)) return;
    // try_emplace leaves an existing entry alone, so `first` is the earlier row, or this very row
    // when the item is new. Either way the row's price is added there.
    CItemInfo& first = *m_byCode.try_emplace({row.listed, row.currency, row.code}, &row).first->second;
    first.isNew |= row.listed && row.isNew;
    first.AddPriceOption(row);
}
