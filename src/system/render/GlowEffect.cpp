/*
 * Creates two square blur targets and a symmetric row of sample offsets, one texel apart.
 */
#include "system/render/GlowEffect.h"

#include <algorithm>

namespace {

constexpr int kMaxTaps = 7;

}  // namespace

CGlowEffect::CGlowEffect(int textureSize, int tapCount)
    : m_blurA(CTextureMgr::Get().CreateTexture("GuassianA", textureSize, textureSize)),
      m_blurB(CTextureMgr::Get().CreateTexture("GuassianB", textureSize, textureSize)) {
    // The integer halving keeps the row centred: 4 taps give a reach of 2, and so 5 offsets from
    // -2 to 2.
    const int reach = std::min(tapCount, kMaxTaps) / 2;
    for (int tap = -reach; tap <= reach; ++tap)
        m_tapOffsets.push_back(static_cast<float>(tap) / static_cast<float>(textureSize));
}
