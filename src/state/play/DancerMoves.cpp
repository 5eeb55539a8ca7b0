#include "state/play/DancerMoves.h"

#include "state/play/PlayCast.h"

void CDancerMoves::Start(size_t slot, const Vec3& target) {
    if (slot < m_moves.size()) m_moves[slot] = StageGlide::To(target);
}

std::array<bool, kSeatCount> CDancerMoves::Step(CPlayCast* cast) {
    std::array<bool, kSeatCount> arrived{};
    for (size_t slot = 0; slot < m_moves.size(); ++slot) {
        std::optional<StageGlide>& move = m_moves[slot];
        if (!move) continue;
        CStageDancer* dancer = cast ? cast->DancerOfSlot(slot) : nullptr;
        const bool done = move->HasArrived();
        if (dancer) dancer->m_vBasePos = move->PositionAfter(dancer->m_vBasePos, done);
        if (done) {
            arrived[slot] = dancer != nullptr;
            move.reset();
        }
    }
    return arrived;
}
