#pragma once

#include <vector>

#include "net/msg/Item.h"

class CPlayerInfo;

/// The category that the bag's tabs filter by: 0 (none, shown only under "all"), 21000 tools, 22000 pills, 24000
/// effects and pictures, 25000 motion cards.
int32_t GetItemCategory(int32_t code);
/// The bag leaves clothes and pets to the wardrobe and the pet screens.
bool IsShownInBag(int32_t code);
/// Whether the own record holds the code as one of the items in effect that the bag marks.
bool IsMarkedInEffect(const CPlayerInfo& own, int32_t code);

/// The bag's lists, as the last bag list and the chosen category make them. Items per page: kPageSize.
struct BagLists {
    static constexpr int kPageSize = 8;
    static constexpr int32_t kWeddingCard = 100052, kBirthdayCard = 100725;

    std::vector<CBagItem> whole;                ///< In the message's order, without what the bag does not show.
    std::vector<CBagItem> page;                 ///< Those of the category.
    std::vector<CBagItem> motionCards, pCards;  ///< In effect, as the own record says.
    uint16_t weddingCards = 0, birthdayCards = 0;
    int32_t category = 0;  ///< 0 is all.

    /// From a bag list. The licensed expression card's state goes into the own record.
    void Fill(const std::vector<CBagItem>& items, CPlayerInfo* own);
    void RebuildPageList();
    /// Of `page`; null past its end.
    const CBagItem* At(int index) const;
};

/// Pages of eight for so many slots; never fewer than one.
int PageCountOf(uint16_t slots);
