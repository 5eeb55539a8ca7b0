#pragma once

#include <array>
#include <cstdint>

#include "2DControl/CtlHandle.h"
#include "2DControl/controls/CtlNumLabel.h"
#include "base/Delegate.h"
#include "state/play/PlayCast.h"

/// The judge banners over the heads of the players of a key-sequence game, from the mode's seat layouts
/// ("WinPlayer%d.xml"), one for each seated dancer. A banner comes in, throws its star and goes, each effect's end
/// starting the next; the next grade of the seat cuts it short. Main thread.
class CVQSlotBanners {
public:
    CVQSlotBanners(int variant, CPlayCast& cast);
    CVQSlotBanners(const CVQSlotBanners&) = delete;
    CVQSlotBanners& operator=(const CVQSlotBanners&) = delete;

    /// Grades 0 to 4, Perfect to Miss; a Perfect in a run shows the combo beside it.
    void Show(size_t slot, int grade, uint8_t combo);
    /// Whether the seat has its banners.
    bool HasSeat(size_t slot) const { return slot < kSeatCount && m_seats[slot].loaded; }

private:
    static constexpr size_t kGradeCount = 5;
    struct Banner {
        CtlHandle<> window, star;
        EffectRef<> scaleIn, scaleOut, alphaOut, starIn, starOut;
    };
    struct Seat {
        bool loaded = false;
        std::array<Banner, kGradeCount> banners;
        CtlHandle<> combo;
        std::array<CtlHandle<Ctl2D::CCtlNumLabel>, 3> digits;
    };

    void FindSeat(Seat& seat, int slot);
    void ChainBanner(const Banner& banner);

    std::array<Seat, kSeatCount> m_seats;
    CLifetime m_lifetime;
};
