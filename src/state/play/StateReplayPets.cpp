// The replay screen's part in the pets: it gives a pet dance's players their pets and tables and steps them with their
// players, and seats a pet room's players round the room's pet. What the pets do is in ReplayPets.h.

#include "state/play/StateReplay.h"

#include "data/player/PlayerInfo.h"
#include "state/play/PlaySongs.h"
#include "system/files/Pack.h"

namespace {

/// The room's sub-kind of a pet room, whose own pet dances on the stage.
constexpr uint8_t kPetRoom = 2;

}  // namespace

void CStateReplay::BuildPetDance() {
    const ReplayGame& game = *m_load.game;
    for (size_t slot = 0; slot < kSeatCount; ++slot) {
        CPlayerInfo* player = game.players[slot].get();
        CStageDancer* dancer = m_pCast->DancerOfSlot(slot);
        if (!player || !dancer) continue;
        GiveCompanion(*dancer, *player);
        // A table that is missing stays empty, and its pet stands by.
        CMotionTable& table = m_petTables[slot];
        if (const CPetInfo* pet = player->GetCurPet()) {
            const auto form = static_cast<uint8_t>(dancer->m_nCompanionLevel);
            if (PetDancesSongTable(form)) {
                if (const CSongInfo* song =
                        FindSongByCodeAndVariant(game.header.description.songId, game.header.description.songVariant))
                    table = LoadDanceTable(*song);
            } else if (const auto file = PetDanceFileOf(form, pet->m_nKind, game.petDanceIndex)) {
                {
                    const CPackScope pack(kPetDancePack);
                    table.LoadFromFile(*file);
                }
                table.ResolvePetMotions();
            }
        } else if (player->m_pBaby) {
            if (const auto file = BabyDanceFileOf(player->m_pBaby->m_nKind)) {
                {
                    const CPackScope pack(kBabyDancePack);
                    table.LoadFromFile(*file);
                }
                table.ResolveBabyMotions();
            }
        }
    }
    SelectDefaultPack();
}

void CStateReplay::BuildRoomPet() {
    const ReplayGame& game = *m_load.game;
    if (game.header.description.roomSubKind != kPetRoom || game.roomPetCode == kNoPet) return;
    for (size_t slot = 0; slot < kSeatCount; ++slot) {
        CStageDancer* dancer = m_pCast->DancerOfSlot(slot);
        if (!dancer) continue;
        const PetShowPlace place = PetShowPlaceOf(slot);
        dancer->m_vBasePos = place.position;
        dancer->SetFacing(place.facing);
    }
    m_pRoomPet = std::make_unique<CReplayRoomPet>(game.roomPetCode, game.roomPetForm);
}

bool CStateReplay::StepRoomPetIntro() {
    if (!m_pRoomPet || !m_pCast) return true;
    m_pRoomPet->StartIntro(*m_pCast, m_load.game->header.description.playerCount);
    return m_pRoomPet->StepIntro(*m_pCast);
}

void CStateReplay::StepPet(size_t slot, CStageDancer& dancer, uint32_t group, float value, bool firstStep) {
    if (!dancer.m_pCompanion) return;
    const CMotionTable& table = m_petTables[slot];
    const std::optional<size_t> petGroup = PetGroupOf(group, table.GetGroupCount(), firstStep);
    if (!petGroup) return;
    m_anPetGroup[slot] = static_cast<int32_t>(*petGroup);
    dancer.StartPetDancePattern(table.GetGroup(*petGroup), value);
}
