#pragma once

#include <map>
#include <span>

#include "data/player/Features.h"
#include "net/msg/HouseSeats.h"
#include "net/msg/Item.h"
#include "net/msg/PlayerData.h"

/// The codes of the tools that the client counts by name.
namespace ItemCode {
constexpr int32_t kSmallHorn = 100000;
constexpr int32_t kBigHorn = 100140;
constexpr std::array<int32_t, 4> kPens = {100070, 100072, 100071, 100891};
constexpr int32_t kPlayCharge = 100876;      ///< Used up during play.
constexpr int32_t kExpressionCard = 100985;  ///< The expressions of a licensed character.
/// What players give each other after a game in a festival: red bags, and roses from men and chocolate from women.
constexpr int32_t kRedBag = 100965;
constexpr int32_t kBigRedBag = 100966;
constexpr int32_t kRose = 202102;
constexpr int32_t kChocolate = 202103;
}  // namespace ItemCode

struct PetStatusAck;

enum class HornSize { Small, Big };

/// One player as the client knows them: what the server has sent (PlayerData) and what follows from it. A plain value;
/// a copy has pets and a baby of its own.
class CPlayerInfo : public PlayerData {
public:
    static constexpr size_t kHandSlot = 4;
    /// Where wings, and the clouds that are ridden, are worn.
    static constexpr size_t kWingSlot = 8;
    static constexpr size_t kInteractionCount = 17;
    static constexpr size_t kMonkeySetCount = 4;

    CPlayerInfo() = default;
    explicit CPlayerInfo(const PlayerData& data) : PlayerData(data) {}
    explicit CPlayerInfo(std::string_view name) { m_szName = name; }

    /// Back to a record that knows nothing.
    void Reset() { *this = {}; }

    /// Takes the own record; pets and ranks that it does not name stay.
    void ApplyOwnRecord(const PlayerSheet& sheet);
    /// Takes what `layout`, one of the occupant layouts, carries. The own player knows more about their pets than a
    /// room is told, so they stay.
    void ApplyOccupant(const PlayerSheet& sheet, PlayerSheet::Layout layout, bool isOwn);

    /// Takes everything off and puts `codes` on, in order, marking their features by `rule`.
    void SetWornItems(std::span<const int32_t> codes, FeatureRule rule = FeaturesOfItem);
    /// Marks the item's features and puts it into its slot.
    void AddWornItem(int32_t code, FeatureRule rule = FeaturesOfItem);
    /// Only puts it into its slot; an item that has none is passed over.
    void PlaceWornItem(int32_t code);
    /// Gives the six body slots their default parts where they have none.
    void FillDefaultAvatar();

    void UpdateLevel();
    void UpdatePointLevel();
    void UpdateGrade();
    /// Replaces all ranks.
    void SetRanks(std::span<const RankEntry> ranks);

    bool HasMotionStyle() const { return m_byMotionStyle < 0x80; }
    bool HasNoOutfitStyle() const { return (m_abyFeature >> Feature::kFirstOutfitStyle).none(); }

    /// The pet that goes with the player, or null.
    CPetInfo* GetCurPet();
    const CPetInfo* GetCurPet() const;
    void SetCurPet(std::optional<size_t> slot) { m_curPetSlot = slot; }
    /// Makes `pet`, as a room is told of it, the current one: in its own slot if the record has it, else in the first.
    /// A pet without a code leaves the player with none.
    void CarryPet(const CPetInfo& pet);
    /// Gives the current pet, if there is one, the status that the server reports to its owner.
    void ApplyPetStatus(const PetStatusAck& status);

    /// How many of a tool the own player has, by the last bag list.
    int32_t GetItemCount(int32_t code) const;
    void AddItemCount(int32_t code, int32_t amount);
    /// The flowers that the player may give: roses from a man, chocolate from a woman.
    int32_t FlowerGiftCode() const { return IsMale() ? ItemCode::kRose : ItemCode::kChocolate; }
    /// Counts down the horn, if one of that size is in effect, and the pen; the last of each leaves its position empty.
    void UseHornItem(HornSize size);
    /// The balance that is counted in `currency`.
    int32_t& Balance(Currency currency);
    /// Adds an amount that the server reports to a balance; one beyond what it can hold leaves it at its bound.
    void Credit(Currency currency, int32_t amount);
    /// Takes a cost that the server reports from a balance; one beyond what it can hold leaves it at its bound.
    void Pay(Currency currency, int32_t cost);
    /// The card that allows a chat interaction, or kNoItem.
    int32_t GetInteractionItem(size_t interaction) const;
    bool HasMonkeySet(size_t set) const;

    std::string m_szUserId;  ///< The account number; only in the own record.
    uint16_t m_wFameLevel = 0;
    uint16_t m_wGrade = 0;
    uint8_t m_byRingCopy = 0;  ///< m_byRing as the last own record had it.

    bool m_bFriend = false;
    bool m_bBlacklisted = false;
    bool m_bOnline = false;
    /// The love-house furniture that the player rests on, or kStandingPlace. No record of the server's carries it: the
    /// love-house data keeps it from the rests that it is told of, so that a figure built again sits where it sat.
    uint8_t m_byHousePlace = kStandingPlace;

    // Filled by the player card.
    int32_t m_nGames = 0, m_nDraws = 0;
    int32_t m_nWins3 = 0, m_nLosses3 = 0;  ///< In teams.
    int32_t m_nCharm = 0, m_nMvpPoints = 0;

    Outfit m_anEquip = Filled<kAvatarSlotCount>(kNoItem);
    Features m_abyFeature;

    std::array<std::optional<CPetInfo>, kPetSlotCount> m_apPet;
    uint8_t m_byPetCount = 0;
    uint8_t m_byMaxPetLevel = 0;
    /// What the storages of the kinds 1100, 1200, 1300 and 1000 hold, as their last expansion said.
    std::array<int32_t, 4> m_anStorageCapacity{};
    std::optional<CBabyInfo> m_pBaby;  ///< May outlast m_nBabyCode, which says whether it is carried.

    bool m_bHasRanks = false;
    std::array<int32_t, kRankKindCount> m_anRank = Filled<kRankKindCount>(int32_t{-1});

    int32_t m_nHuntBall = kNoItem;

    // Only in the own record.
    uint32_t m_nLaneSeed = 0;  ///< From which the room's option cards shuffle the lanes.
    std::map<int32_t, int32_t> m_mapItemCount;
    int32_t m_nItem100876Count = 0;
    int32_t m_nCountedAmount = 0;  ///< Of the item at BagPosition::Counted.
    bool m_bExpressionCard = false;
    int32_t m_nRedBagInEffect = kNoItem;  ///< The red bag in use, ItemCode::kRedBag or kBigRedBag.
    uint32_t m_nOptionCards = 0;          ///< The ring flags of the option cards that the player holds.
    int32_t m_nDiscountCard = kNoItem;    ///< The discount card that the player has equipped.
    uint8_t m_byLevelDiscount = 0;        ///< Per cent of the price that a new level gives off the next purchase.
    bool m_bItemPackShown = false;        ///< The house shows the item pack over the head.
    int32_t m_nItemPack = kNoItem;
    /// The special badge reached last, 1 to 5; 0 for none. No record of the server's carries it yet.
    uint8_t m_bySpecialBadge = 0;

private:
    void MergeRanks(std::span<const RankEntry> ranks);
    void UseUp(BagPosition position);

    std::optional<size_t> m_curPetSlot;
};
