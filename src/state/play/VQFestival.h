#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "2DControl/CtlHandle.h"
#include "2DControl/controls/CtlStatic.h"

namespace Ctl2D {
class CCtlEffect;
class CCtlLabel;
class CCtlNumLabel;
}  // namespace Ctl2D
#include "base/Delegate.h"
#include "note/keyseq/VQRules.h"
#include "state/play/PlayCast.h"

/// The gift windows of a festival over the dancers of a key-sequence game: big and small red bags, or chocolate and
/// flowers. Around each seated dancer's head hang the gifts and counts that the others see, the rows of what the player
/// was given, the bursts and the rise of a bag that opens, and, from the festival's seat layout, the gifts coming in
/// and the crow of a player who got nothing. All of it starts hidden. Main thread.
class CVQFestival {
public:
    CVQFestival(VQFestivalKind festival, CPlayCast& cast);
    ~CVQFestival();
    CVQFestival(const CVQFestival&) = delete;
    CVQFestival& operator=(const CVQFestival&) = delete;

    /// While the closing show runs, a crow that has flown off goes, and the seats' windows follow their dancers.
    void SetClosingShow(bool on) { m_bClosingShow = on; }
    /// Once a frame: during the closing show each seat's window stands where its dancer is on the screen, so that the
    /// rows below it stay in the frame.
    void FollowDancers(CPlayCast& cast);
    /// Before the seat's dancer goes.
    void Remove(size_t slot);
    /// The seat's window, or null for a seat without a dancer.
    Ctl2D::CCtlStatic* Container(size_t slot) const { return slot < kSeatCount ? m_containers[slot].get() : nullptr; }

    /// The closing show, on seats with a window (others do nothing). What the seat gives: the gift of its kind
    /// coming in, with how many.
    void ShowGiven(size_t slot, GiftKind kind, int count);
    /// The seat gives: its bag rises and the given gift flies off.
    void StartGiving(size_t slot, GiftKind kind);
    /// What another player received, counted by kind, each kind over its glow.
    void ShowReceived(size_t slot, int kindA, int kindB);
    /// One row of what the own player received: the gift over its glow, the giver and, unless the festival hides it,
    /// the amount.
    void ShowOwnGift(size_t slot, size_t row, GiftKind kind, std::string_view giver, std::optional<int> amount);
    /// A player who got nothing gets the crow.
    void ShowNoGift(size_t slot);
    static constexpr size_t kOwnRows = 5;

    /// The closing show's opening pair of the screen's layout, either of them null if it lacks it.
    std::array<Ctl2D::CCtlEffect*, 2> OpeningEffects() const;

    /// What a seat's window shows, or null for a seat without one.
    const Ctl2D::CCtlLabel* OwnGiver(size_t slot, size_t row) const;
    const Ctl2D::CCtlNumLabel* OwnAmount(size_t slot, size_t row, GiftKind kind) const;
    const Ctl2D::CCtlNumLabel* ReceivedCount(size_t slot, GiftKind kind) const;
    /// The seat's rising bag, the glow of an own row, and the glow of a kind it received.
    const Ctl2D::CCtlLabel* Rise(size_t slot) const;
    const Ctl2D::CCtlLabel* OwnBurst(size_t slot, size_t row) const;
    const Ctl2D::CCtlLabel* ReceivedBurst(size_t slot, GiftKind kind) const;

private:
    /// The seat's window goes into the overlay window of the seat's name.
    void BuildSeat(size_t slot, CSpriteWindow& window);
    void FindSeat(size_t slot);

    /// The pictures and counts of one kind, big (kind B) first.
    struct GiftPair {
        std::array<Ctl2D::CCtlLabel*, 2> pictures{};
        std::array<Ctl2D::CCtlNumLabel*, 2> counts{};
    };
    struct OwnRow {
        Ctl2D::CCtlLabel* giver = nullptr;
        GiftPair gifts;
    };
    struct Seat {
        GiftPair received;
        std::array<OwnRow, kOwnRows> own;
        /// The glow behind each own row's gift, and behind each kind the seat received (big first).
        std::array<Ctl2D::CCtlLabel*, kOwnRows> ownBursts{};
        std::array<Ctl2D::CCtlLabel*, 2> receivedBursts{};
        /// The bag rising from a seat that gives.
        Ctl2D::CCtlLabel* rise = nullptr;
    };
    Ctl2D::CCtlStatic* Shown(size_t slot) const;

    VQFestivalKind m_festival;
    std::array<std::unique_ptr<Ctl2D::CCtlStatic>, kSeatCount> m_containers;
    std::array<Seat, kSeatCount> m_seats;
    bool m_bClosingShow = false;
    CLifetime m_lifetime;
};
