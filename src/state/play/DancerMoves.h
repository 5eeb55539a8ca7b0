#pragma once

#include <array>
#include <optional>

#include "base/Math.h"
#include "net/msg/RoomTypes.h"
#include "state/play/Glide.h"

class CPlayCast;

/// Dancers gliding to the places that a recording sends them to. The replay screens step it each frame.
class CDancerMoves {
public:
    /// A seat that is no seat is passed over. A later move of the same dancer replaces the earlier.
    void Start(size_t slot, const Vec3& target);
    /// Returns the seats whose dancers arrived in this frame.
    std::array<bool, kSeatCount> Step(CPlayCast* cast);

private:
    std::array<std::optional<StageGlide>, kSeatCount> m_moves;
};
