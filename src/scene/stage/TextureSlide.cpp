/*
 * Turns time into a texture offset. Step lets the row's kind advance the position, multiplies the
 * result by the gain and puts it on U or V; an empty result means that the last offset stands.
 */
#include "scene/stage/TextureSlide.h"

#include <algorithm>
#include <utility>

std::optional<Vec2> CTextureSlide::Step(uint32_t now) {
    const std::optional<float> value = Advance(now);
    if (!value) return std::nullopt;
    const float offset = *value * m_row.gain;
    return m_row.axis == SlideAxis::U ? Vec2{offset, 0} : Vec2{0, offset};
}

bool CTextureSlide::IsDue(uint32_t now, uint32_t period) {
    // Unsigned subtraction survives the clock's wrap. The stamp becomes `now`, so a late frame is
    // not made up for.
    if (now - m_nStamp < period) return false;
    m_nStamp = now;
    return true;
}

std::optional<float> CTextureSlide::Advance(uint32_t now) {
    switch (m_row.kind) {
    case SlideKind::Steady:
    case SlideKind::Endless: return StepSteady(now);
    case SlideKind::Sway: return StepSway();
    case SlideKind::Halves: return StepHalves(now);
    case SlideKind::Quarters: return StepQuarters(now);
    case SlideKind::Bounce: return StepBounce(now);
    case SlideKind::None: break;
    }
    return std::nullopt;
}

std::optional<float> CTextureSlide::StepSteady(uint32_t now) {
    // Steady starts again from 0 here, while Endless keeps growing.
    if (m_row.kind == SlideKind::Steady && m_fPosition >= 1) m_fPosition = 0;
    if (!IsDue(now, m_row.periodMs)) return std::nullopt;
    return std::exchange(m_fPosition, m_fPosition + m_row.step);
}

// Moves on at each call without asking the clock, so its pace follows the frame rate.
float CTextureSlide::StepSway() {
    if (m_fPosition > 2 * kPi) m_fPosition = 0;
    return std::sin(std::exchange(m_fPosition, m_fPosition + m_row.step));
}

std::optional<float> CTextureSlide::StepHalves(uint32_t now) {
    if (m_fPosition >= 1) m_fPosition = 0;
    // With a step of 0.003, 0.498 stays on show for one period before 0.501 follows; the end of
    // the texture is held likewise.
    const bool resting = m_fPosition == 0 || (m_fPosition > 0.5f && m_fPrevious < 0.5f);
    if (!IsDue(now, resting ? m_row.periodMs : 0)) return std::nullopt;
    m_fPrevious = std::exchange(m_fPosition, m_fPosition + m_row.step);
    return m_fPrevious;
}

float CTextureSlide::StepQuarters(uint32_t now) {
    if (m_bResting) {
        m_bResting = now - m_nStamp <= m_row.periodMs;
        // Steps out of the stop's reach; otherwise the same stop would match again at once.
        if (!m_bResting) m_fPosition -= m_row.step;
        return m_fPosition;
    }
    constexpr float kStops[] = {0.25f, 0.5f, 0.75f, 1};
    m_bResting = std::any_of(std::begin(kStops), std::end(kStops),
                             [this](float stop) { return stop > m_fPosition && stop - m_fPosition <= m_row.step; });
    if (m_bResting) m_nStamp = now;
    else m_fPosition -= m_row.step;
    if (m_fPosition <= 0) m_fPosition = 1;
    return m_fPosition;
}

std::optional<float> CTextureSlide::StepBounce(uint32_t now) {
    constexpr float kTop = 0.45f, kBrakeAt = 0.1f;
    constexpr float kRise = 0.0034615383f, kFall = -0.00875f, kBrakedFall = -0.0033333334f;
    constexpr uint32_t kStepMs = 50, kRestMs = 500;

    // Clamping to the exact ends makes the equality tests below reliable. The rise takes about 130
    // steps of 50 ms, the fall about 40 fast and 30 slow ones.
    m_fPosition = std::clamp(m_fPosition, 0.0f, kTop);
    if (m_fPosition == kTop || m_fPosition == 0) m_bFalling = m_fPosition == kTop;
    if (!IsDue(now, m_fPosition == 0 ? kRestMs : kStepMs)) return std::nullopt;
    const float step = !m_bFalling ? kRise : m_fPosition > kBrakeAt ? kFall : kBrakedFall;
    return std::exchange(m_fPosition, m_fPosition + step);
}
