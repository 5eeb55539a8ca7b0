#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "avatar/motion/MotionTable.h"
#include "base/Delegate.h"
#include "net/msg/RoomTypes.h"
#include "scene/Walking.h"
#include "scene/dancer/StageDancer.h"

class CPlayCast;
class CPlayerInfo;

// The pets of a replay: the pets and babies who dance beside their players in a pet dance, and the room's own pet,
// which dances in the middle of the stage while the players stand round it.

/// The dance table of a player's pet in a pet dance, from the pet-dance pack, by the pet's form (0 to 3): the first
/// form by the room's pet-dance index, the second and third by the pet. Nothing for a form that has none here; the
/// fourth dances the song's own table (PetDancesSongTable).
std::optional<std::string> PetDanceFileOf(uint8_t form, int32_t petCode, uint8_t petDanceIndex);
/// The pets of the fourth form dance what their players dance.
constexpr bool PetDancesSongTable(uint8_t form) {
    return form == 3;
}
/// A baby's dance table, from the baby pack, by the baby's kind.
std::optional<std::string> BabyDanceFileOf(int32_t babyKind);
/// The room pet's table, from the pet-dance pack.
std::string RoomPetDanceFileOf(int32_t petCode);

/// The group of its own table that a pet dances while its player dances `group`: past the last two groups it wraps,
/// and after the first step of a section it leaves out the first three. A table of `petGroups` groups never gives a
/// group outside it; an empty one gives none.
std::optional<size_t> PetGroupOf(uint32_t group, size_t petGroups, bool firstStep);

/// The room pet dances groups 0 to 50 of its table, then 5 to 50 over and over: the pattern after `index`.
uint32_t NextRoomPetPattern(uint32_t index);

/// Where a seat's dancer stands round the room pet, and which way it looks.
struct PetShowPlace {
    Vec3 position;
    WalkDirection facing = WalkDirection::Up;
};
PetShowPlace PetShowPlaceOf(size_t slot);

/// Gives a pet dance's dancer its player's pet, or else its baby, standing beside it in an idle. The pet's form is the
/// dancer's companion level. Nothing for a player with neither.
void GiveCompanion(CStageDancer& dancer, CPlayerInfo& player);

/// The room's own pet in a replay of a pet room: its intro, in which the cameras show the players and then bring the
/// pet on stage in a cloud of smoke, its dance on its own table, its tricks and its flashing. Main thread.
class CReplayRoomPet {
public:
    /// The pet's two models, at its place in the middle of the stage, and its table. It is not on stage yet.
    CReplayRoomPet(int32_t petCode, uint8_t form);

    /// Starts the intro: the intro cameras, and the players of the even seats in a pose.
    void StartIntro(CPlayCast& cast, int players);
    /// Each frame of the intro; true once it has ended, when the stage's cameras have taken over.
    bool StepIntro(CPlayCast& cast);
    /// The count of intro cameras that have ended.
    int IntroCamerasEnded() const { return m_nIntroEnds; }

    /// When the players begin: a move of its table, before it dances the table from its start.
    void BeginDance();
    /// Each frame once playing: the next group of its table when its motion has ended, and its flashing.
    void Dance();
    /// The recorded tricks: flash and trick (kinds 37 and 38) and stop (39).
    void ApplyEvent(int32_t kind);
    /// The players' motion lists after which the pet does a trick of its own, and flashes.
    void OnPlayerAction(uint8_t action);
    /// Each frame: its placement and effects.
    void Update();

    bool IsOnStage() const { return m_bOnStage; }
    bool IsStopped() const { return m_bStopped; }
    bool IsFlashing() const { return m_bFlashing; }
    bool IsTinted() const { return m_bTinted; }
    /// The group of its table that it is dancing, or none yet.
    std::optional<uint32_t> DancingGroup() const { return m_dancingGroup; }
    const CStageDancer& Dancer() const { return *m_pDancer; }
    const CMotionTable& Table() const { return m_table; }

private:
    void OnIntroCameraEnd(CPlayCast& cast);
    /// Into the scene in a cloud of smoke.
    void Appear();
    void PlayTrick(int action);
    void StartFlashing();
    void SetTint(bool red);

    int32_t m_nCode;
    uint8_t m_byForm;
    std::unique_ptr<CStageDancer> m_pDancer;
    CMotionTable m_table;
    uint32_t m_nPattern = 0;
    std::optional<uint32_t> m_dancingGroup;
    bool m_bFlashing = false, m_bTinted = false, m_bStopped = false;
    uint32_t m_nFlashStamp = 0;
    bool m_bOnStage = false;

    int m_nPlayers = 0;
    int m_nIntroEnds = 0;
    bool m_bIntroStarted = false, m_bIntroEnded = false, m_bStageCameras = false;
    CLifetime m_lifetime;
};
