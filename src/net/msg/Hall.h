#pragma once

#include "net/msg/HouseBlock.h"
#include "net/msg/Shapes.h"

// What the community hall asks for on entry, and the small notices that it shows.

using CohabitPostsReq = EmptyMsg<13031>;
using CohabitStateReq = EmptyMsg<13033>;
using DailyTasksReq = EmptyMsg<12100>;
using DailyTaskStatesReq = EmptyMsg<12102>;
using HallEventsReq = EmptyMsg<2117>;
using ActivityListReq = EmptyMsg<2090>;
using RankingPrizeReq = EmptyMsg<2098>;
using ActivityCounterReq = EmptyMsg<2120>;
using PetStatusReq = EmptyMsg<11018>;
using PetGrowthReq = EmptyMsg<11014>;
using WorldBossReq = EmptyMsg<2167>;
using RainbowTasksReq = EmptyMsg<63300>;
using ActivityWindowClosed = EmptyMsg<61006>;
using PetChangedNotice = EmptyMsg<11015>;

struct PlantLogReq {
    static constexpr MsgId kId = 13041;
    uint8_t house = 1;

    void Fields(CFieldIo& io) { io(house); }
};

/// Asks for the own grade, which 57010 brings.
struct GradeReq {
    static constexpr MsgId kId = 57009;
    std::string text;

    void Fields(CFieldIo& io) { io.Text(text, 16); }
};

struct GradeAck {
    static constexpr MsgId kId = 57010;
    int32_t result = 0;
    int32_t value = 0;
    int32_t grade = 0;
    std::string text;

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) io(value, grade).Text(text, 64);
    }
};

/// A level reached or an online time passed, for which a prize has been sent.
template <MsgId Id>
struct RewardNotice {
    static constexpr MsgId kId = Id;
    int32_t value = 0;

    void Fields(CFieldIo& io) { io(value); }
};
using LevelRewardNotice = RewardNotice<2074>;
using OnlineRewardNotice = RewardNotice<2076>;

struct EventTextsNotice {
    static constexpr MsgId kId = 2118;
    std::string first, second;

    void Fields(CFieldIo& io) { io.Skip(1).Text(first, 256).Text(second, 256); }
};

using PlayTimeCleared = EmptyMsg<2165>;

struct PlayTimeValues {
    static constexpr MsgId kId = 2164;
    int32_t a = 0, b = 0;

    void Fields(CFieldIo& io) { io(a, b); }
};

struct PlayTimeSecondValue {
    static constexpr MsgId kId = 2166;
    int32_t b = 0;

    void Fields(CFieldIo& io) { io(b); }
};

struct WorldBossAck {
    static constexpr MsgId kId = 2168;
    int32_t a = 0, b = 0, seconds = 0;

    void Fields(CFieldIo& io) { io(a, b, seconds); }
};

/// How a pet's outing went: an event, or what it brought home.
struct PetOutingResult {
    static constexpr MsgId kId = 11013;
    static constexpr int32_t kEvent = 0, kBooty = 1;
    int32_t result = 0;
    int32_t kind = 0;
    int32_t event = 0;
    std::vector<int32_t> items;
    int32_t extra = 0;

    void Fields(CFieldIo& io) {
        io(result);
        if (result != 0) return;
        io(kind);
        if (kind == kEvent) io(event);
        else if (kind == kBooty) {
            ListOf<int32_t>(io, items);
            io(extra);
        }
    }
};

struct PetStatusAck {
    static constexpr MsgId kId = 11019;
    uint8_t level = 0;
    int32_t exp = 0;
    uint16_t satiety = 0, mood = 0, actionPoints = 0;

    void Fields(CFieldIo& io) { io(level, exp, satiety, mood, actionPoints); }
};

struct PetUpdateAck {
    static constexpr MsgId kId = 11025;
    int32_t result = 0;
    int32_t pet = 0;
    uint8_t state = 0;

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) io(pet, state);
    }
};

/// Today's three daily tasks.
struct DailyTasksAck {
    static constexpr MsgId kId = 12101;
    std::array<int32_t, 3> ids{};
    uint8_t marker = 0;

    void Fields(CFieldIo& io) { io(ids, marker); }
};

struct RainbowTasksAck {
    static constexpr MsgId kId = 63301;
    int32_t result = 0;
    std::array<uint8_t, 4> bytes{};
    std::array<int32_t, 3> values{};

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) io(bytes, values);
    }
};

/// The love house's plants, as the hall hears of them.
struct PlantListAck {
    static constexpr MsgId kId = 13042;
    static constexpr int32_t kBadPlant = -1, kBusy = -2;

    struct Entry {
        uint8_t slot = 0;  ///< From 1.
        PlantSlot plant;

        void Fields(CFieldIo& io) { io(slot, plant.kind, plant.stage, plant.growth, plant.conditions).Skip(4 + 1); }
    };

    int32_t result = 0;
    std::vector<Entry> entries;

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) ListOf<int32_t>(io, entries, &Entry::Fields);
    }
};
