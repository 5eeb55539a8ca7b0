#pragma once

#include <string>
#include <vector>

#include "system/render/BillboardSet.h"

/// A picture that a companion may show of how it feels.
struct MoodIcon {
    std::string picture;
    std::optional<int> sound;
};

// One icon is drawn from those that apply. Any thread.

/// None for a pet that is content.
std::vector<MoodIcon> PetMoodIcons(int32_t moodA, int32_t moodB);
std::vector<MoodIcon> BabyMoodIcons(int32_t moodA, int32_t moodB);

/// A thought bubble that grows over a companion's head, shows an icon and goes. Main thread.
class CMoodSign {
public:
    CMoodSign();

    /// Begins if it is at rest, with one of `icons`, unless there are none. True when the showing has just ended.
    bool Update(const std::vector<MoodIcon>& icons);
    void Reset();
    void SetPosition(const Vec3& position);
    bool IsShowing() const { return m_step != Step::Rest; }

private:
    enum class Step { Rest, LeadIn, Icon, Hold };

    void Begin(Step step, std::string_view picture);
    /// True once the last frame is up.
    bool Animate(CBillboardSet& board, uint32_t frameMs);

    CBillboardSet m_leadIn, m_icon;
    Step m_step = Step::Rest;
    MoodIcon m_chosen;
    PictureFrames m_frames;
    size_t m_nFrame = 0;
    uint32_t m_nStamp = 0;
};
