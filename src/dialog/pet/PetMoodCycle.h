#pragma once

#include "2DControl/dialog/UiScope.h"

struct CPetInfo;

/// What the carried pet says over its head: every 68 seconds a word on its satiety, then one on its mood, each with its
/// face, when they are low or high enough to speak of. Eating sweets gets a happy face of its own.
class CPetMoodCycle final : public CUiComponent {
public:
    static constexpr uint32_t kCycleMs = 68000;

    explicit CPetMoodCycle(CUiScope& owner) : CUiComponent(owner) {}

    /// A new cycle begins `now`.
    void Restart(uint32_t now);
    /// A frame of the cycle for the carried pet; without one the steps pass in silence.
    void Step(const CPetInfo* carried, uint32_t now);
    /// The pet has eaten sweets.
    void StartFeeding(uint32_t now);
    /// The feeding's steps, on every frame whatever pet is shown.
    void StepFeeding(uint32_t now);
    /// Takes the words and the face away, as when another pet comes on show.
    void Hush() const;

private:
    enum Flag { kHungerBubble, kHungerFace, kHungerWords, kMoodBubble, kMoodFace, kMoodWords, kFlagCount };
    enum FeedingFlag { kFeedBubble, kFeedFace, kFeedEnd, kFeedingFlagCount };

    /// Whether the step is still to run in this cycle; it will not again.
    bool Take(Flag flag);
    void ShowFace(std::string_view picture) const;
    void Say(std::string_view words) const;

    uint32_t m_dwCycleStart = 0;
    std::array<bool, kFlagCount> m_pending{};
    std::array<bool, kFeedingFlagCount> m_feeding{};
    uint32_t m_dwFeedingStart = 0;
};
