#include "state/play/DancerMoves.h"

#include "state/play/PlayCast.h"
#include "system/InstanceMgr.h"

namespace {

constexpr uint32_t kMoveMs = 1000;
constexpr float kMoveShare = 0.1f;

}  // namespace

void CDancerMoves::Start(size_t slot, const Vec3& target) {
    if (slot < m_moves.size()) m_moves[slot] = Move{target, LocalTime().Now()};
}

std::array<bool, kSeatCount> CDancerMoves::Step(CPlayCast* cast) {
    std::array<bool, kSeatCount> arrived{};
    for (size_t slot = 0; slot < m_moves.size(); ++slot) {
        std::optional<Move>& move = m_moves[slot];
        if (!move) continue;
        CStageDancer* dancer = cast ? cast->DancerOfSlot(slot) : nullptr;
        const bool done = LocalTime().HasElapsed(move->stamp, kMoveMs);
        if (dancer)
            dancer->m_vBasePos =
                done ? move->target : dancer->m_vBasePos * (1 - kMoveShare) + move->target * kMoveShare;
        if (done) {
            arrived[slot] = dancer != nullptr;
            move.reset();
        }
    }
    return arrived;
}
