#pragma once

#include <optional>

#include "net/msg/HouseBlock.h"
#include "net/msg/Shapes.h"

// The plants of both houses: sowing, care, the care games, harvest and its draw, and the single house's grow log.
// Where the two houses read one reply differently, the record keeps what follows the common part and the house
// reads it in its own form.

/// Which house a request is about; the single house has one pot, the love house six.
enum class PlantHouse : uint8_t { Love = 0, Single = 1 };

/// How a new plant is paid for.
namespace PlantPayment {
constexpr uint8_t kGCoins = 0, kMCoins = 1, kGoldLeaves = 6, kSeed = 255;
}

/// The cares, as the server numbers them; 5 is a friend's watering reported back.
namespace PlantCareCode {
constexpr uint8_t kKillInsects = 1, kCheerUp = 2, kFertilise = 3, kWater = 4, kFriendWater = 5;
}

/// A pot and its plant as the plant replies carry them.
struct PotEntry {
    uint8_t pot = 0;  ///< From 1.
    PlantSlot plant;

    void Fields(CFieldIo& io) { io(pot, plant); }
};

/// Kind 255 lets the server choose.
struct PlantSeed {
    static constexpr MsgId kId = 13039;
    static constexpr uint8_t kAnyKind = 255;
    uint8_t kind = 0;
    uint8_t pot = 1;
    uint8_t payment = PlantPayment::kGCoins;
    PlantHouse house = PlantHouse::Single;

    void Fields(CFieldIo& io) { io(kind, pot, payment).As<uint8_t>(house); }
};

struct PlantSowReply {
    static constexpr MsgId kId = 13040;
    int32_t result = 0;
    PotEntry entry;
    int32_t price = 0;
    uint8_t payment = PlantPayment::kGCoins;

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) io(entry, price, payment).Skip(1);
    }
};

struct PlantInfoRequest {
    static constexpr MsgId kId = 13041;
    PlantHouse house = PlantHouse::Single;

    void Fields(CFieldIo& io) { io.As<uint8_t>(house); }
};

/// The pots of a house. What follows them differs between the houses: see Tail.
struct PlantInfoReply {
    static constexpr MsgId kId = 13042;
    static constexpr int32_t kBadPlant = -1, kBusy = -2;
    static constexpr size_t kSeededFlowers = 4;

    /// What follows the pots.
    struct Tail {
        uint8_t wetness = 0;       ///< The single house's, when it has a plant.
        uint8_t discountCode = 0;  ///< 0 to 3: 100, 90, 80 or 70 % of the price.
        uint8_t richTree = 0;
        uint8_t style = 0;
        std::array<int32_t, kSeededFlowers> seeds{};  ///< The single house's seeds of the four flowers.
    };

    int32_t result = 0;
    std::vector<PotEntry> entries;
    Bytes rest;

    /// The tail as the house that asked reads it; nothing if it is cut short.
    std::optional<Tail> ReadTail(PlantHouse house) const;
    /// The stand-in's side.
    void WriteTail(PlantHouse house, const Tail& tail);

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) {
            ListOf<int32_t>(io, entries);
            io.Rest(rest);
        }
    }
};

/// The care dialog's lone care writes the two machines as int32 zeros; every other sender as bytes.
struct PlantCare {
    static constexpr MsgId kId = 13043;
    uint8_t pot = 1;
    uint8_t care = PlantCareCode::kWater;
    PlantHouse house = PlantHouse::Single;
    uint8_t joint = 0;
    std::string carer;
    bool wideMachines = false;
    uint8_t wateringMachine = 0;
    uint8_t fertilisingMachine = 0;

    void Fields(CFieldIo& io) {
        io(pot, care).As<uint8_t>(house)(joint, carer);
        if (io.IsReading()) wideMachines = io.HasAtLeast(2 * sizeof(int32_t));
        if (wideMachines) io.As<int32_t>(wateringMachine).As<int32_t>(fertilisingMachine);
        else io(wateringMachine, fertilisingMachine);
    }
};

struct PlantCareReply {
    static constexpr MsgId kId = 13044;
    int32_t result = 0;
    uint8_t pot = 0;
    uint8_t care = 0;
    int32_t gained = 0;
    int32_t growth = 0;  ///< After the care.
    uint8_t doubled = 0;
    /// The single house's alone.
    std::optional<uint8_t> wetness;
    std::optional<std::string> carer;

    void Fields(CFieldIo& io) {
        io(result);
        if (result != 0) return;
        io(pot, care, gained, growth).Skip(1)(doubled).Skip(2);
        if (io.IsReading()) wetness.reset(), carer.reset();
        io.Trailing(wetness).Trailing(carer);
    }
};

using PlantCoCareInviteReply = ResultMsg<13045>;

/// Asks the housemate to care together.
struct PlantJointCare {
    static constexpr MsgId kId = 13046;
    uint8_t pot = 1;
    uint8_t care = 0;

    void Fields(CFieldIo& io) { io(pot, care); }
};

struct PlantCoCareStart {
    static constexpr MsgId kId = 13047;
    static constexpr uint8_t kWormGame = 1, kFlowerGame = 2;
    int32_t result = 0;
    uint8_t pot = 0;
    uint8_t game = 0;

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) io(pot, game);
    }
};

/// The end of a care game.
struct PlantGameResult {
    static constexpr MsgId kId = 13048;
    uint8_t pot = 1;
    uint8_t care = PlantCareCode::kCheerUp;
    uint8_t joint = 0;
    uint8_t won = 0;
    uint8_t difficulty = 1;  ///< 1 to 3.
    PlantHouse house = PlantHouse::Single;
    uint8_t logJoint = 0;

    void Fields(CFieldIo& io) { io(pot, care, joint, won, difficulty).As<uint8_t>(house)(logJoint); }
};

struct PlantCareFinished {
    static constexpr MsgId kId = 13049;
    int32_t result = 0;
    uint8_t pot = 0;
    uint8_t care = 0;
    uint8_t twoPerson = 0;
    int32_t gained = 0;
    int32_t growth = 0;
    uint8_t doubled = 0;

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) io(pot, care, twoPerson).Skip(1)(gained, growth, doubled).Skip(2);
    }
};

/// The four senders of a harvest write it each in its own way.
enum class HarvestForm {
    LoveHouse,   ///< nickname, pot, kind, int32 house
    OwnHarvest,  ///< nickname, pot, kind, byte house, nickname
    FriendPick,  ///< the friend's nickname, pot, kind, int32 house, two zero bytes
    Machine,     ///< nickname, pot, kind, int32 house, nickname
};

struct PlantHarvest {
    static constexpr MsgId kId = 13050;
    HarvestForm form = HarvestForm::OwnHarvest;
    std::string nickname;
    uint8_t pot = 1;
    uint8_t kind = 0;
    PlantHouse house = PlantHouse::Single;

    /// The server tells the forms apart by their length. Read in the own harvest's form, `nickname` is the first
    /// name whatever the form: the friend's for a friend's plant.
    void Fields(CFieldIo& io) {
        io(nickname, pot, kind);
        std::string again = nickname;  // The forms that name the player twice; read, it is passed over.
        if (form == HarvestForm::OwnHarvest) io.As<uint8_t>(house)(again);
        else io.As<int32_t>(house);
        if (form == HarvestForm::FriendPick) io.Skip(2);
        if (form == HarvestForm::Machine) io(again);
    }
};

struct PlantHarvestReply {
    static constexpr MsgId kId = 13051;
    static constexpr uint8_t kNormal = 0, kFruitBadge = 1;
    int32_t result = 0;
    uint8_t pot = 0;
    uint8_t kind = 0;
    uint8_t mode = kNormal;

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) io(pot, kind, mode).Skip(1);
    }
};

/// A plant has changed. The previous stage sits in a different place in each house: see PreviousStage.
struct PlantUpdateNotice {
    static constexpr MsgId kId = 13062;
    uint8_t pot = 0;
    uint8_t kind = 0;
    uint8_t stage = 0;
    int32_t growth = 0;
    Bytes rest;

    /// Nothing if the message is cut short.
    std::optional<uint8_t> PreviousStage(PlantHouse house) const;
    /// The stand-in's side.
    void WritePreviousStage(PlantHouse house, uint8_t previous);

    void Fields(CFieldIo& io) { io(pot, kind, stage, growth).Rest(rest); }
};

struct PlantRemoveReply {
    static constexpr MsgId kId = 13063;
    static constexpr int32_t kNoPlant = -1, kRipe = -2;
    int32_t result = 0;
    uint8_t pot = 0;

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) io(pot).Skip(1);
    }
};

struct PlantCoCareAnswer {
    static constexpr MsgId kId = 13064;
    uint8_t accepted = 0;
    uint8_t pot = 0;
    uint8_t care = 0;

    void Fields(CFieldIo& io) { io(accepted, pot, care); }
};

struct PlantCoCareInvite {
    static constexpr MsgId kId = 13065;
    uint8_t pot = 0;
    uint8_t care = 0;

    void Fields(CFieldIo& io) { io(pot, care); }
};

using PlantCoCareCancel = EmptyMsg<13071>;

struct PlantDestroy {
    static constexpr MsgId kId = 13074;
    uint8_t pot = 1;
    PlantHouse house = PlantHouse::Single;

    void Fields(CFieldIo& io) { io(pot).As<uint8_t>(house); }
};

struct PlantHarvestClaim {
    static constexpr MsgId kId = 13082;
    uint8_t kind = 0;
    uint8_t mode = PlantHarvestReply::kNormal;

    void Fields(CFieldIo& io) { io(kind, mode); }
};

using PlantClaimOffer = ResultValueMsg<13083, int32_t>;

struct PlantDrawClaim {
    static constexpr MsgId kId = 13084;
    uint8_t claim = 1;  ///< 0 refuses.
    PlantHouse house = PlantHouse::Single;

    void Fields(CFieldIo& io) { io(claim).As<uint8_t>(house); }
};

/// The love house's garden style, by the item that set it.
struct HouseStyleChanged {
    static constexpr MsgId kId = 13086;
    int32_t styleItem = 0;

    void Fields(CFieldIo& io) { io(styleItem); }
};

struct PlantStages {
    static constexpr MsgId kId = 13089;

    struct Entry {
        uint8_t pot = 0;
        uint8_t stage = 0;

        void Fields(CFieldIo& io) { io(pot, stage); }
    };

    std::vector<Entry> entries;

    void Fields(CFieldIo& io) { ListOf<uint8_t>(io, entries); }
};

using GrowLogRequest = EmptyMsg<13092>;

/// Who has come to the own plant.
struct GrowLogReply {
    static constexpr MsgId kId = 13093;

    struct Entry {
        std::string first;  ///< Not shown.
        uint8_t kind = 0;
        uint8_t picked = 0;  ///< A fruit was taken; otherwise the visitor watered.
        std::string visitor;

        void Fields(CFieldIo& io) { io(first, kind, picked, visitor); }
    };

    std::vector<Entry> entries;

    void Fields(CFieldIo& io) { ListOf<int32_t>(io, entries); }
};

using GrowFriendsRequest = EmptyMsg<13094>;

/// The friends' plants, and what the player may do to them.
struct GrowFriendsReply {
    static constexpr MsgId kId = 13095;

    struct Entry {
        std::string nickname;
        uint8_t mayWater = 0;
        uint8_t mayPick = 0;
        int32_t growth = 0;

        void Fields(CFieldIo& io) { io(nickname, mayWater, mayPick, growth); }
    };

    std::vector<Entry> entries;

    void Fields(CFieldIo& io) { ListOf<int32_t>(io, entries); }
};
