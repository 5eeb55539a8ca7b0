#pragma once

#include <cstdint>
#include <vector>

#include "2DControl/dialog/UiScope.h"
#include "avatar/view/CtlAvtShow.h"
#include "base/Math.h"

class CPlayerInfo;
struct CPetInfo;

/// How the own pet stands in the key-sequence screen's pet view: the view's offset and zoom, the model's scale.
struct PetShowFrame {
    Vec3 offset{};
    float zoom = 2.0f;
    float scale = 2.5f;
};
PetShowFrame PetShowFrameOf(int32_t petCode, int growthStage);
/// Places the pet's model in the view by PetShowFrameOf; nothing without either.
void FitPetShow(Ctl2D::CCtlAvtShow* view, const CPetInfo* pet);

/// A motion that the pet view plays.
struct PetShowMotion {
    bool baby = false;
    int action = 0;
    bool blend = true;  ///< Into the motion before; a sad motion cuts in.
    int stage = 0;      ///< Of a grown pet; 0 for the first kind of pets.
    bool operator==(const PetShowMotion&) const = default;
};
/// What the own pet or baby does for an own bar: a run of perfects cheers it, a miss saddens it. `petStage` is
/// empty without a pet.
std::vector<PetShowMotion> PetReactionsOf(int grade, uint8_t combo, std::optional<int> petStage, bool baby);

/// The view of the own pet, or of the own baby when there is one, on the key-sequence screen. It is hidden but while
/// the companion is off the stage, outside the pet modes from the start of the song to the award; the companion
/// reacts there to the own bars, and the view plays its motion again whenever it ends. Main thread.
class CVQPetShow final : public CUiComponent {
public:
    CVQPetShow(CUiScope& owner, CPlayerInfo* own);

    void React(int grade, uint8_t combo);
    /// What it played last, for the tests.
    const std::vector<PetShowMotion>& LastReactions() const { return m_lastReactions; }

private:
    void Play(const PetShowMotion& motion);

    CtlHandle<Ctl2D::CCtlAvtShow> m_view;
    int32_t m_nPetCode = 0, m_nBabyCode = 0;
    std::optional<int> m_petStage;
    std::vector<PetShowMotion> m_lastReactions;
};
