#pragma once

#include "net/msg/PlayerData.h"
#include "net/msg/Shapes.h"

// What the love house hears of its two residents: their dress, badges, settings, pets, babies, elves, emotes and
// actions. A resident number above 1 ends a message early.

constexpr uint8_t kHouseResidents = 2;

/// A resident has changed clothes. Without a record of that resident on the client the rest is not read.
struct ResidentDressNotice {
    static constexpr MsgId kId = 13057;
    uint8_t resident = 0;
    uint8_t skinTone = 0, bodySize = 0;
    std::array<int32_t, 3> unused{};
    int32_t ring = kNoItem;
    std::vector<int32_t> worn;

    void Fields(CFieldIo& io) {
        io(resident);
        if (resident >= kHouseResidents) return;
        if (!io.HasMore()) return;
        io(skinTone, bodySize, unused, ring);
        ListOf<int32_t>(io, worn);
    }
};

struct ResidentBadge {
    int32_t item = kNoItem;
    std::string text;  ///< Read and dropped.
    uint8_t kind = 0;  ///< 1 to 6; others are passed over.

    void Fields(CFieldIo& io) { io(item).Text(text, kMaxBadgeTextBytes)(kind); }

    static constexpr size_t kMaxBadgeTextBytes = 64;
};

/// The badges that a resident shows over the head in place of the title.
struct ResidentBadgesNotice {
    static constexpr MsgId kId = 13081;
    uint8_t resident = 0;
    std::vector<ResidentBadge> badges;

    void Fields(CFieldIo& io) {
        io(resident);
        if (resident < kHouseResidents) ListOf<int32_t>(io, badges);
    }
};

/// A player's settings have changed; the first, unless 0, hides their level on the house cards.
struct PlayerSettingsNotice {
    static constexpr MsgId kId = 2141;
    std::string name;
    std::array<int32_t, 3> values{};

    void Fields(CFieldIo& io) { io.Text(name, kMaxNicknameBytes)(values); }
};

/// A resident's carried pet or baby has changed: none, or the companion as a player block carries it.
template <MsgId Id, class Record, int32_t None>
struct ResidentCompanionNotice {
    static constexpr MsgId kId = Id;
    uint8_t resident = 0;
    int32_t id = None;
    Record record;

    void Fields(CFieldIo& io) {
        io(resident);
        if (resident >= kHouseResidents) return;
        io(id);
        if (id == None) return;
        record.m_nCode = id;
        record.BlockFields(io);
    }
};

/// The pet's state byte says whether it is out.
using ResidentPetNotice = ResidentCompanionNotice<13058, CPetInfo, kNoPet>;
using ResidentBabyNotice = ResidentCompanionNotice<13088, CBabyInfo, kNoBaby>;

/// How a resident's pet feels.
struct ResidentPetMoodNotice {
    static constexpr MsgId kId = 13059;
    uint8_t resident = 0;
    int16_t first = 0, second = 0;

    void Fields(CFieldIo& io) { io(resident, first, second); }
};

/// A resident's pet says a word of its kind's set.
struct ResidentPetWordNotice {
    static constexpr MsgId kId = 13068;
    std::string name;
    int32_t unused = 0;
    uint8_t word = 0;

    void Fields(CFieldIo& io) { io.Text(name, kMaxNicknameBytes)(unused, word); }
};

/// The emote that stands for emote 0 on the line.
constexpr uint8_t kEmoteZeroOnLine = 100;

constexpr uint8_t EmoteOffLine(uint8_t emote) {
    return emote == kEmoteZeroOnLine ? 0 : emote;
}

/// The own emote, as the server lets it be played.
using OwnEmoteAck = ResultValueMsg<3041, uint8_t>;

/// A resident's emote.
struct ResidentEmoteNotice {
    static constexpr MsgId kId = 13069;
    uint8_t resident = 0;
    uint8_t emote = 0;

    void Fields(CFieldIo& io) { io(resident, emote); }
};

/// A resident's action.
struct ResidentActionNotice {
    static constexpr MsgId kId = 13072;
    uint8_t resident = 0;
    uint8_t action = 0;

    void Fields(CFieldIo& io) { io(resident, action); }
};

/// How a resident's baby feels.
struct ResidentBabyMoodNotice {
    static constexpr MsgId kId = 13087;
    uint8_t resident = 0;
    uint8_t value = 0, second = 0;

    void Fields(CFieldIo& io) { io(resident, value, second); }
};

/// A resident has called an elf; 12 and 13 have a model of their own.
struct ResidentElfNotice {
    static constexpr MsgId kId = 56017;
    uint8_t resident = 0;
    uint8_t kind = 255;

    void Fields(CFieldIo& io) { io(resident, kind); }
};

/// Asks for the residents' item packs; answered by ItemPackNotice, one for each resident.
using ItemPacksReq = EmptyMsg<14007>;
