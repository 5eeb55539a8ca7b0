#pragma once

#include <deque>

#include "2DControl/dialog/UiScope.h"
#include "net/msg/Pet.h"

/// The rewards that a pet's outing shows: at most five, the money as a bag of its size among them.
std::vector<int32_t> PetOutingRewards(const PetOutingNotice& notice);

/// How a screen tells of its pets' outings.
struct PetOutingStyle {
    bool queueFinds = false;  ///< Every find waits its turn; otherwise the latest replaces one that waits.
    bool addsMoney = false;   ///< The money found counts into the own coins at once.
    /// While this holds when the pet comes home, what it found waits; by default while any dialog of the screen is
    /// open. Whatever this says, it waits while a dialog waits for the answer to its request.
    std::function<bool()> busy = {};
    /// While this holds, what waits goes on waiting; by default `busy`. A screen may let a find out past dialogs that
    /// would have held it back on its arrival.
    std::function<bool()> stillBusy = {};
};

/// Tells the player what their pet met or found on an outing. What it found waits until the screen is free for it.
/// Every answer asks for the own record again, since the outing changes it.
class CPetOuting final : public CUiComponent {
public:
    explicit CPetOuting(CUiScope& screen, PetOutingStyle style = {});

private:
    void Update() override;
    void OnPetOutingResult(const PetOutingNotice& notice);
    bool IsBusy(const std::function<bool()>& busy);
    void OpenNext();

    PetOutingStyle m_style;
    std::deque<std::vector<int32_t>> m_pending;
};
