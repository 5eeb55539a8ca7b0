#pragma once

#include "net/msg/PlayerData.h"

// The own record, the players of the channel and their honours.

using OwnRecordReq = EmptyMsg<2000>;

struct OwnRecordAck {
    static constexpr MsgId kId = 2001;
    int32_t result = 0;
    int32_t accountId = 0;
    PlayerSheet player;

    void Fields(CFieldIo& io) {
        io(result);
        if (result != 0) return;
        io(accountId);
        player.OwnFields(io);
    }
};

using PlayerListReq = EmptyMsg<2010>;

/// One part of the list of the players in the channel.
struct PlayerListAck {
    static constexpr MsgId kId = 2011;
    bool more = false;
    std::vector<PlayerData> players;

    void Fields(CFieldIo& io) { ListOf<int32_t>(io, players, &PlayerData::ListedFields, more); }
};

using BalancesReq = EmptyMsg<2086>;

struct BalancesAck {
    static constexpr MsgId kId = 2087;
    int32_t discountCard = kNoItem;
    int32_t mCoins = 0, gCoins = 0, points = 0, goldLeaves = 0;

    void Fields(CFieldIo& io) { io(discountCard, mCoins, gCoins, points, goldLeaves); }
};

struct HonourRow {
    int32_t id = 0;
    int32_t progress = 0;
    uint8_t equipped = 0;
    int32_t target = 0;

    void Fields(CFieldIo& io) { io(id, progress, equipped, target); }
};

using PlayerInfoReq = NameMsg<14000>;

struct PlayerInfoAck {
    static constexpr MsgId kId = 14001;
    static constexpr int32_t kUnknownPlayer = -1;
    int32_t result = 0;
    std::string name;
    uint8_t honourSlots = 0;
    std::vector<HonourRow> honours;

    void Fields(CFieldIo& io) {
        io(result);
        if (result != 0) return;
        io.Text(name, kMaxNicknameBytes)(honourSlots);
        ListOf<int32_t>(io, honours);
    }
};

struct HonourEquipNotice {
    static constexpr MsgId kId = 14004;
    std::string name;
    std::vector<HonourRow> honours;

    void Fields(CFieldIo& io) {
        io.Text(name, kMaxNicknameBytes).Skip(1);
        ListOf<int32_t>(io, honours);
    }
};

/// The item pack that a house resident shows over the head in turn with the card, or its end.
struct ItemPackNotice {
    static constexpr MsgId kId = 14006;
    uint8_t seat = 0;
    bool shown = false;
    int32_t code = kNoItem;

    void Fields(CFieldIo& io) { io(seat, shown, code); }
};

struct CallGuardianAck {
    static constexpr MsgId kId = 56016;
    int32_t result = 0;
    uint8_t guardian = 0;

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) io(guardian);
    }
};

using CertificateReq = NameMsg<6518>;

struct CertificateTextReq {
    static constexpr MsgId kId = 6520;
    std::string title;
    std::string content;

    void Fields(CFieldIo& io) { io(title, content); }
};

/// Puts on an honour badge, or takes it off.
struct HonourWearReq {
    static constexpr MsgId kId = 14002;
    int32_t honour = 0;
    bool wear = true;

    void Fields(CFieldIo& io) { io(honour, wear); }
};

struct HonourWearAck {
    static constexpr MsgId kId = 14003;
    static constexpr int32_t kOtherWorn = -6;
    int32_t result = 0;
    int32_t honour = 0;  ///< After 0 the badge asked for; after kOtherWorn the one worn now.
    bool worn = false;   ///< After 0 only.

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) io(honour, worn);
        else if (result == kOtherWorn) io(honour);
    }
};
