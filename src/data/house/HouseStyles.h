#pragma once

#include "base/FieldIo.h"
#include "base/Singleton.h"

/// A decoration that is on sale for the love house.
struct HouseStyle {
    int32_t id = 0;
    bool inGCoins = false;  ///< Otherwise in M coins.
    int32_t price = 0;
    std::string name;

    void Fields(CFieldIo& io) { io(id, inGCoins, price).FixedText(name, 32); }
};

/// The three sections of CohabitHouseSet.dat. Filled at start-up; after that any thread may read it.
struct CHouseStyles final : CSingleton<CHouseStyles> {
    static constexpr int32_t kFileVersion = 100;
    static constexpr size_t kWallpapers = 1, kHouseEffects = 2;

    std::array<std::vector<HouseStyle>, 3> sections;
};

/// The sections before a damaged one are kept.
void LoadCohabitHouseSet();
