#pragma once

#include <list>
#include <map>

#include "data/shop/ShopTables.h"

struct CPetInfo;

using ItemList = std::vector<const CItemInfo*>;

/// Puts `record` at the front of a list of what was tried recently, newest first and at most 20 long; an entry of the
/// same code moves rather than repeats.
void PushRecentItem(ItemList& list, const CItemInfo& record);

/// The lists that the mall browses. They point into the catalogue's rows.
class CShopLists {
public:
    /// Also gathers the offers of each item on its first row.
    void BuildCategories(std::list<CItemInfo>& rows);

    /// New items first, then by falling code. Null for a key that has no list.
    const ItemList* FindItemList(int32_t key, int32_t subList = 0) const;
    const ItemList* FindSuitList(int32_t key) const;
    /// The row on which the item's offers in that currency are gathered.
    const CItemInfo* FindByCode(int32_t code, Currency currency, bool listed = true) const;
    const ItemList& SelectGoldLeafList(bool female, bool first) const { return m_goldLeaf[female][first]; }

    // What the player has tried on in the mall, kept until the next login: the item lists 32000 to 34001 and the
    // suit lists 31000 and 31001, each plus a price kind of 0 or 255. Other keys are left alone.

    void PushRecentItem(int32_t key, const CItemInfo& record);
    void PushRecentSuit(int32_t key, const CItemInfo& suit);

    /// Among the listed items in G or M coins. Tools, pets and the like are found whatever the gender.
    ItemList SearchByName(std::string_view text, ItemGender gender, Currency currency) const;
    /// The listed headwear or clothes (`kind`) that fit a pet of that species.
    ItemList CollectPetItems(int32_t kind, int32_t species, Currency currency, const CPetInfo& pet) const;

private:
    using CodeKey = std::tuple<bool, Currency, int32_t>;  ///< Listed, currency, code.

    void AddItem(CItemInfo& row);
    void AddToMarkLists(const CItemInfo& row, bool isFirstOffer);
    void AddToKindList(const CItemInfo& row);
    void AddToKeywordLists(const CItemInfo& row, int32_t key);
    void AddSuit(CItemInfo& row);
    /// To the women's list at `key`, the men's at `key` + 1, or both.
    void AppendByGender(const CItemInfo& row, int32_t key);
    void Append(const CItemInfo& row, int32_t key, int32_t subList = 0);
    CItemInfo* FirstOffer(const CItemInfo& row);
    /// Makes the row the first offer of its item, or adds it to the first.
    void Gather(CItemInfo& row);

    std::map<int32_t, ItemList> m_itemLists, m_suitLists;
    std::map<CodeKey, CItemInfo*> m_byCode;
    ItemList m_goldLeaf[2][2];
};
