#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "base/Math.h"
#include "data/player/Features.h"

class CSceneActor;
struct InterMotionStart;

// The two-person motions of the love house: which motion an interaction card stands for, where the two figures stand
// for it and what each of them plays.

/// The motion of a card and its sub-index, 0 to 19; none for a card that is no interaction card, or past the last.
std::optional<int> InterMotionKindOf(int32_t code, uint8_t subIndex);
/// "贴面舞步" and the others; empty outside 0 to 19.
std::string_view InterMotionName(int kind);

/// The marks that sitting, lying and a pose hide (the wings, the cloud, the brooms and the rides), kept in this order.
using HoldMarks = std::array<bool, 10>;
/// Saves them and clears them.
HoldMarks TakeHoldMarks(Features& marks);
void RestoreHoldMarks(Features& marks, const HoldMarks& saved);

/// Which motion of the database a figure plays: the list, the entry and the gender side.
struct PairMotionChoice {
    int list;
    size_t entry;
    bool male;
    bool blend;

    bool operator==(const PairMotionChoice&) const = default;
};
/// For the initiator (`initiator` true) or the partner, by both figures' genders; none for a kind that plays nothing.
std::optional<PairMotionChoice> PairMotionOf(int kind, bool initiator, bool initiatorMale, bool partnerMale);

/// The heading in degrees that a card turns both figures to; none for a card that leaves it.
std::optional<float> PairHeadingOf(int32_t code, bool male);
/// Where the initiator goes so that the partner has room beside it, from `at`.
Vec3 MakeRoom(const CSceneActor& initiator, Vec3 at, int kind);
/// Where the partner stands beside an initiator at `initiator`.
Vec3 PartnerPlaceOf(Vec3 initiator, int kind, bool partnerMale);

/// A figure by its resident number, and its player's gender.
struct PairFigure {
    CSceneActor* actor = nullptr;
    bool male = false;
};

/// The motion that two residents play together, from its start until both poses have ended.
class CHousePairMotion {
public:
    /// Both figures are posed and play the card's motion. Nothing changes without both figures or for an unknown card.
    bool Start(const std::array<PairFigure, 2>& figures, const InterMotionStart& start);
    /// Each frame: a pose whose motion has ended stands up; once both have, the figures moved for it go back.
    void Update(const std::array<CSceneActor*, 2>& actors);
    /// The figure's pairing ends, and its partner's: it is walking or has been moved.
    void CancelPairing(uint8_t seat);

    bool IsRunning() const { return m_bRunning; }
    bool IsPosed(uint8_t seat) const { return seat < m_seats.size() && m_seats[seat].posed; }
    bool IsPaired(uint8_t seat) const { return seat < m_seats.size() && m_seats[seat].pairedWith.has_value(); }
    bool WasMoved(uint8_t seat) const { return seat < m_seats.size() && m_seats[seat].moved; }
    int GetKind() const { return m_nKind; }
    /// The next stand-up leaves the figure where the motion left it; asking clears it.
    bool TakeKeepSpot() { return std::exchange(m_bKeepSpot, false); }
    /// A figure that was moved for the motion goes back to where it stood.
    void PutBack(uint8_t seat, CSceneActor& actor);

private:
    struct Seat {
        bool posed = false;
        bool moved = false;
        std::optional<uint8_t> pairedWith;
        float heading = 0;
        Vec3 position{};
        HoldMarks hold{};
        bool playing = false;  ///< Its motion was found and started.
    };

    void Pose(uint8_t seat, CSceneActor& actor, bool male, uint8_t other, int32_t code);
    void Play(uint8_t seat, CSceneActor& actor, bool initiator, bool initiatorMale, bool partnerMale);
    void EndPose(uint8_t seat, CSceneActor& actor);

    std::array<Seat, 2> m_seats;
    int32_t m_nCode = 0;
    int m_nKind = -1;
    bool m_bRunning = false;
    bool m_bKeepSpot = false;
};
