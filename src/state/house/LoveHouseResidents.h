#pragma once

#include <array>

#include "2DControl/dialog/UiScope.h"
#include "state/house/HousePets.h"
#include "state/house/HouseResident.h"

class CSceneActor;
class CStageScene;
struct LoveHousePartnerEnter;
struct LoveHousePartnerLeave;
struct PlayerSettingsNotice;
struct ResidentBadgesNotice;
struct ResidentDressNotice;

/// The two residents of the love house, by resident number: each one's figure with its pet, baby and elf, and the card
/// over its head. They follow the love-house data as the housemate comes, goes, re-dresses and changes badges.
class CLoveHouseResidents final : public CUiComponent {
public:
    explicit CLoveHouseResidents(CUiScope& screen);
    ~CLoveHouseResidents() override;

    /// Once the scene stands; without a scene no figure is built.
    void Build(CStageScene& scene);
    /// The figure of a resident number; null for one that is not in the house.
    CSceneActor* Actor(uint8_t resident) const;
    /// The resident of a number; null above 1.
    CHouseResident* Resident(uint8_t resident);
    const CHouseResident* Resident(uint8_t resident) const;
    /// The resident whose figure bears the nickname.
    CHouseResident* ResidentNamed(std::string_view name);
    /// The player's own resident; null while the player has no place in the house.
    CHouseResident* Own();

    /// A resident has been clicked for their menu: the resident number.
    CDelegateList<uint8_t> onResidentClick;
    /// Whether the residents' item packs are still asked for each frame.
    bool IsAskingForPacks() const { return m_bAskPacks; }

private:
    void OnPartnerEntered(const LoveHousePartnerEnter& notice);
    void OnPartnerLeft(const LoveHousePartnerLeave& notice);
    void OnDress(const ResidentDressNotice& notice);
    void OnBadges(const ResidentBadgesNotice& notice);
    void OnSettings(const PlayerSettingsNotice& notice);
    void Update() override;

    std::array<CHouseResident, 2> m_residents;
    CHousePets m_pets{*this, *this};
    CStageScene* m_pScene = nullptr;
    /// Until the first pack comes, every frame asks for them.
    bool m_bAskPacks = true;
};
