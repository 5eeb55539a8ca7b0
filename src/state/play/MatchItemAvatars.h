#pragma once

#include <array>
#include <cstdint>

#include "2DControl/dialog/UiScope.h"
#include "avatar/view/CtlAvtShow.h"
#include "net/msg/RoomTypes.h"

class CPlayScreen;

/// The item battle's portrait of whoever an item has just acted on: the own player using an item on oneself, or the
/// player whom the own attack has hit. Each seat has a view of its own, with a figure of the player made for it; the
/// figure pulls the item's face and plays the item's reaction, and the portrait goes when the reaction has played.
class CMatchItemAvatars final : public CUiComponent {
public:
    explicit CMatchItemAvatars(CPlayScreen& screen);

    /// Once the stage has been set up: a figure for every seated player, out of sight.
    void Seat();
    /// The player of `slot` reacts to item `kind`; the other views go.
    void Show(uint8_t slot, uint8_t kind);

private:
    void Update() override;

    CPlayScreen& m_screen;
    std::array<CtlHandle<Ctl2D::CCtlAvtShow>, kSeatCount> m_views;
    CtlHandle<> m_frame;
    bool m_bOver = false;
};
