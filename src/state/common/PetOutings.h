#pragma once

#include <deque>

#include "2DControl/dialog/UiScope.h"
#include "net/msg/PetOuting.h"

/// What a find shows, in order: the items that the pet brought, then the money bag, five at the most. Nothing for a
/// find of nothing.
std::optional<std::vector<int32_t>> PetFindItems(const PetOutingNotice& find);

/// Tells the player how their pet's outing has ended. A find waits until the screen has no dialog open, and finds
/// that come meanwhile are shown one after another. Every answer asks for the own record again, since the outing
/// changes it.
class CPetOutings final : public CUiComponent {
public:
    /// The rooms also count the money that a pet found into the own G coins; the match lobby waits for the record.
    explicit CPetOutings(CUiScope& screen, bool moneyToOwnCoins = false);

private:
    void Update() override;
    void OnPetOutingResult(const PetOutingNotice& notice);

    bool m_bMoneyToOwnCoins;
    std::deque<std::vector<int32_t>> m_pending;
};
