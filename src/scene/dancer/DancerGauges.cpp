/*
 * Keeps a dancer's life, level gauge, power, combo and misses within their limits. The adding
 * methods go through AddWithin, and the room's kind, the play mode and the result stage decide
 * whether and how a change counts.
 */
#include "scene/dancer/DancerGauges.h"

#include <algorithm>

#include "data/room/RoomData.h"

namespace {
/// For the deltas -1 and -2, by how many thresholds the gauge is above.
constexpr int32_t kPenalties[2][3] = {{-10, -15, -20}, {-30, -40, -50}};
constexpr int32_t kExpressionMisses[] = {10, 20, 50, 100};

// Adds in 64 bits, so that the sum can't overflow before it is limited. The floor is applied last
// and wins over a lower top.
int32_t AddWithin(int32_t value, int32_t delta, int32_t floor, int32_t top) {
    return static_cast<int32_t>(std::max<int64_t>(std::min<int64_t>(int64_t{value} + delta, top), floor));
}
}  // namespace

void DancerGauges::AddLife(int32_t delta) {
    if (CRoomData::Get().m_roomKind == RoomMode::Battle) return;
    m_nLife = AddWithin(m_nLife, m_nResultStage == kInSong ? delta : 0, kLifeFloor, m_nLifeMax);
}

void DancerGauges::AddLevelGauge(int32_t delta) {
    if ((delta == -1 || delta == -2) && CRoomData::Get().m_playMode != PlayMode::MoveUp) {
        const int band = m_nLevelGauge <= m_nLevelThreshold[0] ? 0 : m_nLevelGauge <= m_nLevelThreshold[1] ? 1 : 2;
        // With -2 and a gauge above the second threshold this is kPenalties[1][2], which is -50.
        delta = kPenalties[-delta - 1][band];
    }
    m_nLevelGauge = AddWithin(m_nLevelGauge, delta, 0, m_nLevelThreshold[2]);
}

// With thresholds 100, 200 and 300, a gauge of 299 is level 2 and 300 is level 3.
uint8_t DancerGauges::GetLevel() const {
    if (m_nLevelGauge == m_nLevelThreshold[2]) return 3;
    if (m_nLevelGauge >= m_nLevelThreshold[1]) return 2;
    return m_nLevelGauge >= m_nLevelThreshold[0] ? 1 : 0;
}

void DancerGauges::AddPowerGauge(int32_t delta) {
    m_nPowerGauge = AddWithin(m_nPowerGauge, delta, 0, m_nPowerMax);
}

void DancerGauges::UpdateMaxCombo() {
    if (static_cast<uint32_t>(m_nCombo) > static_cast<uint32_t>(m_nMaxCombo)) m_nMaxCombo = m_nCombo;
}

uint16_t DancerGauges::AddMisses(int32_t count) {
    m_nMisses = AddWithin(m_nMisses, count, 0, INT32_MAX);
    // Only an exact hit counts: going from 9 to 10 gives expression 0, from 9 to 11 none.
    const auto* found = std::ranges::find(kExpressionMisses, m_nMisses);
    if (m_nLife <= kLifeFloor || found == std::end(kExpressionMisses)) return kNoExpression;
    return static_cast<uint16_t>(found - kExpressionMisses);
}
