/*
 * Keeps the babies and baby items that the server last listed. The constructor registers one
 * handler per message, and each handler replaces its own part of the state entirely, so nothing
 * from an earlier message survives.
 */
#include "data/item/BabyMgr.h"

#include <algorithm>

namespace {

constexpr int32_t kFirstClothesCode = 1110000;
constexpr int32_t kFirstItemCode = 1120000;
constexpr int32_t kFatherItem = 1120001;
constexpr int32_t kMotherItem = 1120002;
constexpr uint8_t kBorn = 2;

}  // namespace

CBabyMgr::CBabyMgr() {
    m_messages.On(this, &CBabyMgr::OnBabyList);
    m_messages.On(this, &CBabyMgr::OnBabyItems);
}

void CBabyMgr::OnBabyList(const BabyListAck& ack) {
    m_babies = {};
    // Once a list has arrived the index is valid even if no baby is carried: it then names the
    // first record.
    m_nCurrent = 0;
    for (size_t i = 0; i < std::min(ack.babies.size(), kBabyCount); ++i) {
        m_babies[i] = ack.babies[i];
        if (m_babies[i].m_byCarried == 1) m_nCurrent = i;
    }
}

void CBabyMgr::OnBabyItems(const BabyItemsAck& ack) {
    m_wFatherItems = m_wMotherItems = 0;
    m_clothes.clear();
    m_items.clear();
    for (const CBagItem& item : ack.items) {
        // Both breeding codes also lie above kFirstItemCode, so they must be tested before the
        // range checks. Codes below kFirstClothesCode are dropped.
        if (item.code == kFatherItem) m_wFatherItems = static_cast<uint16_t>(item.count);
        else if (item.code == kMotherItem) m_wMotherItems = static_cast<uint16_t>(item.count);
        else if (item.code >= kFirstItemCode) m_items.push_back(item);
        else if (item.code >= kFirstClothesCode) m_clothes.push_back(item);
    }
}

int CBabyMgr::CountBorn() const {
    return static_cast<int>(std::ranges::count(m_babies, kBorn, &CBabyInfo::m_byState));
}
