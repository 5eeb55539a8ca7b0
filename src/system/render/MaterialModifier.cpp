/*
 * Advances scrolling and frame animation, and writes the current offset, frame or tint into the
 * material when a draw begins.
 */
#include "system/render/MaterialModifier.h"

#include <algorithm>

#include "system/InstanceMgr.h"

namespace {

/// Keeps an offset small enough to stay precise. The texture repeats, so the jump does not show.
float WrapOffset(float offset) {
    constexpr float kLimit = 16;
    // The remainder keeps its sign and fraction: 16.25 becomes 0.25, and -16.25 becomes -0.25.
    return std::abs(offset) > kLimit ? std::fmod(offset, kLimit) : offset;
}

}  // namespace

void CUVScrollModifier::Update() {
    const Vec2 moved = m_offset + m_speed * (static_cast<float>(LocalTime().GetDelta()) * 0.001f);
    m_offset = {WrapOffset(moved.x), WrapOffset(moved.y)};
}

void CUVScrollModifier::Begin() {
    m_material.flags |= MaterialFlag::kUvOffset;
    m_material.uvOffset = m_offset;
}

void CFrameAnimModifier::Begin() {
    const size_t last = m_pTrack->frames.size() - 1;
    // The frame is limited because Set can bring in a shorter track without resetting the count.
    m_saved = std::exchange(m_material.texture, m_pTrack->frames[std::min(m_nFrame, last)]);

    // The first Begin only starts the clock. The frame was chosen above, so a step taken here
    // shows from the next Begin on.
    if (!m_lastStep) {
        m_lastStep = LocalTime().Now();
    } else if (LocalTime().CheckElapsed(*m_lastStep, m_pTrack->frameDuration, true) && ++m_nFrame > last) {
        m_nFrame = m_pTrack->loop ? 0 : last;
    }
}

void CTintModifier::Begin() {
    m_material.flags |= MaterialFlag::kTint;
    m_material.tint = m_color;
}
