#pragma once

#include <array>
#include <cstdint>

#include "base/Geometry.h"
#include "system/effect/EffectHandle.h"

/// Shows how far a timed run has come by gliding a 3D effect along a bar. The run has three segments; in each the
/// marker crosses the bar once, with an effect of its own. It starts hidden. Main thread.
class CProgressMarkerEffect {
public:
    static constexpr size_t kSegments = 3;
    static constexpr uint32_t kGlideMs = 500;

    /// `keyTimes` are the ends of the segments, in any unit, rising from `startTime`. One that has no length counts
    /// as one unit long.
    CProgressMarkerEffect(const std::array<int, kSegments>& effectKinds, const Rect& bar, int startTime,
                          const std::array<int, kSegments>& keyTimes, float scale, bool vertical);
    ~CProgressMarkerEffect() { m_effect.Stop(); }

    /// Starts a glide from where the marker stands. A time outside the run is ignored.
    void MoveTo(int time, uint32_t glideMs = kGlideMs);
    /// Once a frame. The segment changes only during a glide.
    void Update();

    /// A hidden marker runs on, out of view.
    void SetShown(bool shown) { m_bShown = shown; }
    bool IsShown() const { return m_bShown; }
    /// The time that the marker's place stands for.
    int GetDisplayedTime() const { return m_nDisplayedTime; }
    const CEffectHandle& GetEffect() const { return m_effect; }

private:
    /// Where each segment would put the marker if it alone filled the bar, which runs from m_fStart up to 0.
    using Positions = std::array<float, kSegments>;

    double SegmentLength(size_t segment) const;
    void FollowSegment();
    void Play(size_t segment);
    void Place(float position);

    CEffectHandle m_effect;
    std::array<int, kSegments> m_effectKinds;
    std::array<int, kSegments + 1> m_keyTimes;
    Rect m_bar;
    float m_fScale;
    bool m_bVertical;
    bool m_bShown = false;
    float m_fStart;
    EffectCamera m_camera;

    int m_nDisplayedTime;
    size_t m_nSegment = 0;
    Positions m_from{}, m_current{}, m_target{};
    uint32_t m_nGlideStart = 0;
    uint32_t m_nGlideMs = 0;
};
