#pragma once

#include "2DControl/dialog/UiScope.h"
#include "net/msg/PetOuting.h"

/// The rewards that a pet's outing shows: at most five, the money as a bag of its size among them.
std::vector<int32_t> PetOutingRewards(const PetOutingNotice& notice);

/// Tells the player what their pet met or found on an outing. What it found waits until no dialog of the screen is
/// open. Every answer asks for the own record again, since the outing changes it.
class CPetOuting final : public CUiComponent {
public:
    explicit CPetOuting(CUiScope& screen);

private:
    void Update() override;
    void OnPetOutingResult(const PetOutingNotice& notice);

    std::optional<std::vector<int32_t>> m_pending;
};
