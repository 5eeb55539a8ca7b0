#pragma once

#include <deque>

#include "2DControl/dialog/UiScope.h"
#include "net/msg/Match.h"

/// What a find shows, in order: the items that the pet brought, then the money bag, five at the most. Nothing for a
/// find of nothing.
std::optional<std::vector<int32_t>> PetFindItems(const PetOutingAck& find);

/// Tells the player how their pet's outing has ended. A find waits until the screen has no dialog open, and finds
/// that come meanwhile are shown one after another.
class CPetOutings final : public CUiComponent {
public:
    explicit CPetOutings(CUiScope& screen);

private:
    void Update() override;
    void OnPetOutingResult(const PetOutingAck& ack);

    std::deque<std::vector<int32_t>> m_pending;
};
