#pragma once

#include "base/Math.h"
#include "net/msg/PlayerData.h"

// What room and house messages say about a love house.

constexpr size_t kPotCount = 6;

struct PlantSlot {
    uint8_t kind = 0;  ///< 0 is an empty pot.
    uint8_t stage = 0;
    int32_t growth = 0;
    /// Insects, unhappy, needs fertiliser, needs water: 1 yes, 0 no, 255 unknown.
    std::array<uint8_t, 4> conditions{255, 255, 255, 255};

    bool IsHealthy() const { return conditions == std::array<uint8_t, 4>{}; }
    void Fields(CFieldIo& io) { io(kind, stage, growth, conditions); }
};

/// A garden's pots. Those that a message does not name are empty; numbers that no pot has are passed over.
struct PotList {
    std::array<PlantSlot, kPotCount> pots;

    void Fields(CFieldIo& io) {
        using Entry = std::pair<uint8_t, PlantSlot>;
        std::vector<Entry> entries;
        for (uint8_t i = 0; i < kPotCount; ++i) {
            if (pots[i].kind != 0) entries.emplace_back(i + 1, pots[i]);
        }
        ListOf<int32_t>(io, entries, [](Entry& entry, CFieldIo& to) { to(entry.first, entry.second); });
        if (io.IsReading()) pots = {};
        for (const auto& [number, plant] : entries) {
            if (number >= 1 && number <= kPotCount) pots[number - 1] = plant;
        }
    }
};

struct HousePhoto {
    static constexpr size_t kSentSlots = 10;

    struct Figure {
        Vec3 position;
        Vec3 turn{0, 0, 1};  ///< Degrees about x and y, and the scale.
        bool mirrored = false;
        int32_t pose = 0;
        Outfit items = Filled<kAvatarSlotCount>(kNoItem);
        uint8_t sex = kFemale, bodySize = 0, skinTone = 0;
    };

    uint8_t present = 0;  ///< 1 if there is a photo.
    Figure host, partner;
    int32_t background = 0;

    void PictureFields(CFieldIo& io) {
        io(host.position, partner.position, host.turn, partner.turn, host.mirrored, partner.mirrored);
        io(host.pose, partner.pose, background);
        for (Figure* figure : {&host, &partner}) {
            for (size_t slot = 0; slot < kSentSlots; ++slot) io(figure->items[slot]);
        }
        for (Figure* figure : {&host, &partner}) io(figure->sex, figure->bodySize, figure->skinTone);
    }
    void Fields(CFieldIo& io) {
        io(present);
        if (present == 1) PictureFields(io);
    }
};

/// The love house in which a room is held, if it is.
struct RoomHouseBlock {
    static constexpr size_t kMaxTextBytes = 49;

    bool present = false;
    uint8_t style = 0;
    int32_t houseId = -1;
    uint8_t district = 0;
    uint8_t type = 0;
    int32_t wallpaper = 0;
    int32_t effectItem = 0;
    std::string text;
    PotList garden;
    HousePhoto photo;

    /// The creator of a room is not told the id of their own house.
    void Fields(CFieldIo& io, bool withId = true) {
        io(present);
        if (!present) return;
        io(style);
        if (withId) io(houseId);
        io(district, type, wallpaper, effectItem).Text(text, kMaxTextBytes)(garden, photo);
    }
};
