#pragma once

#include "2DControl/dialog/UiScope.h"
#include "net/msg/HouseResidents.h"

class CHouseResident;
class CLoveHouseResidents;
struct ActionAck;
struct BabyStatusAck;
struct PetStatusAck;
struct ResidentBabyMoodNotice;
struct ResidentElfNotice;
struct ResidentPetMoodNotice;
struct ResidentPetWordNotice;

/// The residents' companions in the love house: pets and babies as they come and go and how they feel, the elves, the
/// pets' words, and the residents' emotes and actions.
class CHousePets final : public CUiComponent {
public:
    CHousePets(CUiScope& owner, CLoveHouseResidents& residents);

    /// Once the figures stand: whether the own one came with its pet.
    void NoteBuilt();

private:
    void OnPetStatus(const PetStatusAck& ack);
    void OnPetChanged(const ResidentPetNotice& notice);
    void OnPetMood(const ResidentPetMoodNotice& notice);
    void OnPetWord(CHouseResident* resident, uint8_t word);
    void OnBabyChanged(const ResidentBabyNotice& notice);
    void OnBabyMood(const ResidentBabyMoodNotice& notice);
    void OnBabyStatus(const BabyStatusAck& ack);
    void OnElf(const ResidentElfNotice& notice);
    void PlayEmote(CHouseResident* resident, uint8_t emote);
    void PlayAction(CHouseResident* resident, uint8_t action);
    void Update() override;

    CLoveHouseResidents& m_residents;
    /// Whether the own figure was last seen with its pet out.
    bool m_bOwnPetOut = false;
};
