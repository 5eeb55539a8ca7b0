#pragma once

#include "base/Singleton.h"
#include "net/MessageTable.h"
#include "net/msg/Baby.h"

/// The own player's babies and what has been bought for them. Main thread.
class CBabyMgr final : public CSingleton<CBabyMgr> {
public:
    static constexpr size_t kBabyCount = 2;

    CBabyMgr();

    /// The baby list and the baby items; other messages are ignored.
    void OnNetMessage(const CMsg& msg) { m_messages.Dispatch(msg); }

    /// A baby that the player does not have has no code.
    const std::array<CBabyInfo, kBabyCount>& GetBabies() const { return m_babies; }
    /// kBabyCount until the list has arrived.
    size_t GetCurrentIndex() const { return m_nCurrent; }

    const std::vector<CBagItem>& GetClothes() const { return m_clothes; }
    const std::vector<CBagItem>& GetItems() const { return m_items; }
    /// How many breeding items there are for each parent.
    uint16_t GetFatherItemCount() const { return m_wFatherItems; }
    uint16_t GetMotherItemCount() const { return m_wMotherItems; }
    /// How many of the records are of babies that have been born.
    int CountBorn() const;

    /// When the carried baby's status was last asked for; every baby dialog of the run shares it.
    uint32_t m_dwStatusStamp = 0;

private:
    void OnBabyList(const BabyListAck& ack);
    void OnBabyItems(const BabyItemsAck& ack);

    CMessageTable m_messages;
    std::array<CBabyInfo, kBabyCount> m_babies;
    size_t m_nCurrent = kBabyCount;
    std::vector<CBagItem> m_clothes, m_items;
    uint16_t m_wFatherItems = 0, m_wMotherItems = 0;
};
