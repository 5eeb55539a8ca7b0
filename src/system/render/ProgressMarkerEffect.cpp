/*
 * Moves an effect along a progress bar whose time range is split into segments, each with its own
 * effect. MoveTo sets a target position for every segment, and Update glides towards it, switches
 * effects, works out the displayed time and places the effect. In each segment the position runs
 * from m_fStart to 0, and only the current segment's position is shown.
 */
#include "system/render/ProgressMarkerEffect.h"

#include <algorithm>

#include "system/InstanceMgr.h"

namespace {

constexpr float kEyeDistance = 1000;
constexpr float kNearPlane = 800;
constexpr float kFarPlane = 1200;
/// The bar's rectangle just fills the view at the near plane; at the marker's distance, half the view is this much of
/// it.
constexpr float kHalfView = kEyeDistance / kNearPlane / 2;
constexpr float kOutOfView = -10000;
/// Keeps rounding from taking a whole time down to the one before.
constexpr double kRoundingSlack = 0.1;

EffectCamera CameraFor(const Rect& bar, bool vertical) {
    EffectCamera camera{
        Matrix::LookAt({0, 0, -kEyeDistance}, {0, 0, 0}, {0, 1, 0}),
        Matrix::Perspective(static_cast<float>(bar.Width()), static_cast<float>(bar.Height()), kNearPlane, kFarPlane)};
    if (!vertical) camera.projection.m[1][1] *= -1;
    return camera;
}

}  // namespace

CProgressMarkerEffect::CProgressMarkerEffect(const std::array<int, kSegments>& effectKinds, const Rect& bar,
                                             int startTime, const std::array<int, kSegments>& keyTimes, float scale,
                                             bool vertical)
    : m_effectKinds(effectKinds),
      m_keyTimes{startTime, keyTimes[0], keyTimes[1], keyTimes[2]},
      m_bar(bar),
      m_fScale(scale),
      m_bVertical(vertical),
      m_fStart(-kHalfView * static_cast<float>(vertical ? bar.Height() : bar.Width())),
      m_camera(CameraFor(bar, vertical)),
      m_nDisplayedTime(startTime) {
    m_current.fill(m_fStart);
    m_target.fill(m_fStart);
    // The first effect starts at once but stays out of view until an Update places it.
    Play(0);
    Place(kOutOfView);
}

void CProgressMarkerEffect::MoveTo(int time, uint32_t glideMs) {
    // A time outside the key times is ignored, and a glide under way goes on.
    if (time < m_keyTimes.front() || time > m_keyTimes.back()) return;
    // Starting from the present positions lets a new target interrupt a glide without a jump.
    m_from = m_current;
    m_nGlideStart = LocalTime().Now();
    m_nGlideMs = glideMs;
    for (size_t i = 0; i < kSegments; ++i) {
        const double crossed = (static_cast<double>(time) - m_keyTimes[i]) / SegmentLength(i);
        // With a start of -125 and key times 0, 10 and 30, time 20 puts the first segment at 125,
        // past its end, and the second at -62.5, halfway. Positions outside the range show that a
        // segment is not the current one.
        m_target[i] = static_cast<float>(m_fStart - m_fStart * crossed);
    }
}

void CProgressMarkerEffect::Update() {
    const uint32_t elapsed = LocalTime().Now() - m_nGlideStart;
    // A glide of 0 milliseconds ends here, so the division below never meets a zero.
    if (elapsed >= m_nGlideMs) {
        m_current = m_target;
    } else {
        const float share = static_cast<float>(elapsed) / static_cast<float>(m_nGlideMs);
        for (size_t i = 0; i < kSegments; ++i) m_current[i] = Lerp(m_from[i], m_target[i], share);
        FollowSegment();
    }
    // The first segment's position is never clamped, so it gives the time in the others too.
    const double run = (m_current[0] + kRoundingSlack - m_fStart) * SegmentLength(0) / -m_fStart;
    m_nDisplayedTime = TruncToInt(static_cast<double>(m_keyTimes.front()) + TruncToInt(run));
    Place(m_bShown ? m_current[m_nSegment] : kOutOfView);
}

double CProgressMarkerEffect::SegmentLength(size_t segment) const {
    // At least 1, so that equal key times do not divide by zero. The subtraction is done in
    // double, where int could overflow.
    return std::max(static_cast<double>(m_keyTimes[segment + 1]) - m_keyTimes[segment], 1.0);
}

void CProgressMarkerEffect::FollowSegment() {
    // While the current segment is still in its range its effect plays on without a restart.
    if (m_current[m_nSegment] >= m_fStart && m_current[m_nSegment] <= 0) return;
    m_effect.Stop();
    for (size_t i = 0; i < kSegments; ++i)
        if (m_current[i] > m_fStart && m_current[i] <= 0) return Play(i);
}

void CProgressMarkerEffect::Play(size_t segment) {
    m_nSegment = segment;
    // The effect gets the camera's address, so the camera is a member and not a local.
    m_effect.Play(m_effectKinds[segment], EffectClass::Always, EffectPass::Overlay, &m_camera);
    m_effect.SetViewportRect(m_bar);
}

void CProgressMarkerEffect::Place(float position) {
    const Vec3 scale{m_fScale, m_fScale, m_fScale};
    if (m_bVertical) m_effect.SetTransform({0, position, 0}, {-90, 90, 0}, scale);
    else m_effect.SetTransform({position, 0, 0}, {0, 90, 0}, scale);
}
