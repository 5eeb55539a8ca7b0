#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "2DControl/dialog/DlgBase.h"
#include "data/player/PlayerInfo.h"
#include "net/msg/HouseInfo.h"

struct PlayerCardReply;

/// The rules of what the love house's information shows, as functions of their values.
namespace HouseFacts {

constexpr size_t kPlantRows = 14;
constexpr size_t kHarvestBadges = 12;

/// The row of the plant tables that a kind shows: kinds 1 to 12 and the two trees 17 and 18. None for other kinds.
std::optional<size_t> PlantRowOf(uint8_t kind);
/// Growth a plant of the row needs to be ripe, in a house of that growth scale (its style): 0 and 255 leave it whole,
/// 1 takes 75 % and 2 takes 50 %; other scales are unknown and leave it whole too.
int32_t GrowthTotalOf(size_t row, uint8_t scale);
/// How many of the twelve harvest badges the number of plants harvested has earned.
size_t BadgesEarned(int32_t harvested);
/// Empty for a level other than 1 to 3 and an address other than 1 to 4.
std::string_view LevelName(uint8_t level);
std::string_view LevelBonus(uint8_t level);
std::string_view AddressName(uint8_t address);
/// The next pot from `from` in the direction of `step` (1 or -1), round the garden, that holds a plant; `from` itself
/// when no other does, none when not even that one does.
std::optional<size_t> NextPlant(const std::array<PlantSlot, kPotCount>& garden, size_t from, int step);
/// The first pot that holds a plant. A plant of a kind that the tables do not know is shown with empty texts.
std::optional<size_t> FirstPlant(const std::array<PlantSlot, kPotCount>& garden);

}  // namespace HouseFacts

/// The facts of a player's love house: both residents, the level, the address and the date, and the garden. In the
/// own love house it also offers to disband the house or to take a disbanding back; the screen asks and sends.
class CCohabitHouseInfoDlg final : public CDlgBase {
public:
    /// The own house, from inside it.
    CCohabitHouseInfoDlg();
    /// The house of the named player.
    explicit CCohabitHouseInfoDlg(std::string owner);

    bool IsDissolveChosen() const { return m_bDissolveChosen; }
    bool IsRestoreChosen() const { return m_bRestoreChosen; }

    // What a test may look at.
    const std::string& Owner() const { return m_strOwner; }
    const std::array<PlantSlot, kPotCount>& Garden() const { return m_garden; }
    std::optional<size_t> ShownPot() const { return m_shownPot; }

private:
    void Load() override;
    void OnShow() override;
    void OnHide() override;

    void OnHouseInfo(const HouseFactsAck& ack);
    /// The pots of the reply; the love house's own garden learns them only when the house is the player's own.
    void ReadGarden(const HouseFactsAck& ack);
    void ShowHouseFacts();
    void OnResidentCard(const PlayerCardReply& reply);
    void ShowResidents();

    void ShowPage(bool plants);
    void StepPlant(int step);
    /// The texts, the view and the growth bar of the shown pot.
    void ShowPlant();
    void BuildPlantView(size_t pot);
    void OnRestoreClick();

    std::string m_strOwner;
    int32_t m_nHouse = -1;
    HouseInformation m_facts;
    std::array<PlantSlot, kPotCount> m_garden{};
    std::array<int32_t, HouseFacts::kPlantRows> m_anGrowthTotal{};
    std::optional<size_t> m_shownPot;
    /// Which resident's card the dialog waits for: the owner's first, then the partner's.
    enum class Cards : uint8_t { None, OwnerAsked, PartnerAsked };
    Cards m_cards = Cards::None;
    CPlayerInfo m_owner, m_partner;
    bool m_bDissolveChosen = false;
    bool m_bRestoreChosen = false;
};
