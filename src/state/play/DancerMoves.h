#pragma once

#include <array>
#include <optional>

#include "base/Math.h"
#include "net/msg/RoomTypes.h"

class CPlayCast;

/// Dancers on their way to the places that a recording sends them to: each goes a tenth of the remaining way a frame
/// and stands on its place once a second has passed. The replay screens step it each frame.
class CDancerMoves {
public:
    /// A seat that is no seat is passed over. A later move of the same dancer replaces the earlier.
    void Start(size_t slot, const Vec3& target);
    /// Returns the seats whose dancers arrived in this frame.
    std::array<bool, kSeatCount> Step(CPlayCast* cast);

private:
    struct Move {
        Vec3 target;
        uint32_t stamp = 0;
    };
    std::array<std::optional<Move>, kSeatCount> m_moves;
};
