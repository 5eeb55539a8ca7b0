#pragma once

#include "base/Singleton.h"
#include "net/msg/HouseBlock.h"

/// A friend's visit to the own plant.
struct GrowLogEntry {
    std::string firstText;
    std::string_view flowerName;
    bool stole = false;  ///< One fruit; otherwise the visitor watered the plant.
    std::string visitor;
};

struct GrowFriendEntry {
    std::string nickname;
    int32_t growth = 0;
    bool canWater = false;
    bool canHarvest = false;
};

/// A list that the house screen shows a page at a time.
template <class Entry>
struct GrowList {
    std::vector<Entry> entries;
    uint8_t page = 0;
    uint8_t lastPage = 0;

    const Entry* At(size_t index) const { return index < entries.size() ? &entries[index] : nullptr; }
};

/// The plant of the own house, who has visited it, and the friends' gardens. The house screens and the plant dialog
/// read and write the members directly. Main thread, or a screen's loader.
struct CGrowLog final : CSingleton<CGrowLog> {
    void AddLogEntry(std::string firstText, uint8_t flowerKind, uint8_t action, std::string visitor);
    void AddFriendEntry(std::string_view nickname, int32_t growth, uint8_t canWater, uint8_t canHarvest);
    /// Null past the end.
    const GrowLogEntry* GetLogEntry(size_t index) const { return m_log.At(index); }
    const GrowFriendEntry* GetFriendEntry(size_t index) const { return m_friends.At(index); }

    PlantSlot m_plant;
    uint8_t m_byGardenStyle = 0;  ///< 0 to 2.
    GrowList<GrowLogEntry> m_log;
    GrowList<GrowFriendEntry> m_friends;

    int32_t m_nFruitCode = 0;  ///< Of the fruit whose lottery the item bag has opened.

    // The plant dialog's.
    bool m_bOwnHouse = false;   ///< It works on this plant rather than the love house's.
    bool m_bJointCare = false;  ///< Set before a care with the pet; the requests that follow clear it.
    bool m_bRequesting = false;
    std::array<uint8_t, 2> m_abyAction{};
    int32_t m_nChosenItem = 0;

    // From the plant information.
    std::array<int32_t, 4> m_anSeedCount{};
    uint8_t m_byWetness = 0;
    int32_t m_nOwnHouseValue = 0;
};
