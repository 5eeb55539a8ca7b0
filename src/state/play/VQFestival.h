#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "2DControl/CtlHandle.h"
#include "2DControl/controls/CtlStatic.h"
#include "base/Delegate.h"
#include "state/play/PlayCast.h"

/// The festivals whose gifts a key-sequence game shows over the dancers.
enum class VQFestivalKind { None = 0, RedBags = 1, Lovers = 2 };
VQFestivalKind VQFestivalOf(int32_t eventKind);

/// The gift windows of a festival over the dancers of a key-sequence game: big and small red bags, or chocolate and
/// flowers. Below each seated dancer's head hang the gifts and counts that the others see, the rows of what the player
/// was given, the bursts and the rise of a bag that opens, and, from the festival's seat layout, the gifts coming in
/// and the crow of a player who got nothing. All of it starts hidden. Main thread.
class CVQFestival {
public:
    CVQFestival(VQFestivalKind festival, CPlayCast& cast);
    ~CVQFestival();
    CVQFestival(const CVQFestival&) = delete;
    CVQFestival& operator=(const CVQFestival&) = delete;

    /// While the closing show runs, a crow that has flown off goes.
    void SetClosingShow(bool on) { m_bClosingShow = on; }
    /// Before the seat's dancer goes.
    void Remove(size_t slot) {
        if (slot < kSeatCount) m_containers[slot].reset();
    }
    /// The seat's window, or null for a seat without a dancer.
    Ctl2D::CCtlStatic* Container(size_t slot) const { return slot < kSeatCount ? m_containers[slot].get() : nullptr; }

private:
    void BuildSeat(size_t slot, Ctl2D::CCtlBase& overhead);
    void FindSeat(size_t slot);

    VQFestivalKind m_festival;
    std::array<std::unique_ptr<Ctl2D::CCtlStatic>, kSeatCount> m_containers;
    bool m_bClosingShow = false;
    CLifetime m_lifetime;
};
