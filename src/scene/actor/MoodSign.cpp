/*
 * Chooses mood pictures for pets and babies and plays them over a companion's head. Update drives
 * one showing through the lead-in, the icon and a hold, and Reset then takes both billboards out
 * of the scene. The two animations share one frame list, counter and time stamp, which Begin sets
 * afresh for each. Update must be called repeatedly for a showing to advance.
 */
#include "scene/actor/MoodSign.h"

#include "2DControl/UiLayer.h"
#include "base/Format.h"
#include "base/Random.h"
#include "sound/PlaySE.h"
#include "system/InstanceMgr.h"
#include "system/files/Pack.h"
#include "system/render/SceneMgr.h"
#include "system/render/UIPicMgr.h"

namespace {
constexpr Vec2 kSize{30, 30};
constexpr Vec3 kInFront{0, 0, -0.01f};
constexpr uint32_t kLeadInFrameMs = 500, kIconFrameMs = 100, kHoldMs = 1000;

/// Pets and babies alike: icons 3 and 4 are heard as well as seen.
MoodIcon IconOf(const char* pictures, int number) {
    constexpr int kFirstVoicedIcon = 3, kFirstVoice = 140;
    const bool voiced = number == kFirstVoicedIcon || number == kFirstVoicedIcon + 1;
    // Icon 3 gets sound 140 and icon 4 sound 141.
    return {Format(pictures, number), voiced ? std::optional(kFirstVoice + number - kFirstVoicedIcon) : std::nullopt};
}

}  // namespace

// Yields none, one or two icons, since each mood adds at most one. moodA 95 with moodB 20 gives
// icons 2 and 3; a negative mood adds nothing.
std::vector<MoodIcon> PetMoodIcons(int32_t moodA, int32_t moodB) {
    std::vector<MoodIcon> icons;
    const auto add = [&](int number) { icons.push_back(IconOf("PetExpr\\expr1%d.an", number)); };
    if (moodB >= 0 && moodB < 40) add(2);
    if (moodB > 90) add(1);
    if (moodA >= 0 && moodA < 30) add(4);
    if (moodA > 90) add(3);
    return icons;
}

// Always yields two icons, which may be the same: moodA 60 and moodB 50 both give 3. A negative
// mood counts as low here, unlike a pet's.
std::vector<MoodIcon> BabyMoodIcons(int32_t moodA, int32_t moodB) {
    const auto icon = [](int number) { return IconOf("PetExpr\\Babyexpr%d.an", number); };
    return {icon(moodA < 40 ? 0 : moodA <= 90 ? 3 : 1), icon(moodB < 30 ? 2 : moodB <= 70 ? 3 : 4)};
}

CMoodSign::CMoodSign() {
    for (CBillboardSet* board : {&m_leadIn, &m_icon}) {
        board->CreateBillboard({}, kSize);
        board->m_eQueue = RenderQueue::FarthestFirst;
        board->m_blend = kBlendAlpha;
    }
}

bool CMoodSign::Update(const std::vector<MoodIcon>& icons) {
    if (m_step == Step::Rest) {
        if (icons.empty()) return false;
        // The choice is copied, because the showing lasts over many calls and each brings its own
        // list. The check for an empty list must come first, or the remainder would divide by
        // zero.
        m_chosen = icons[static_cast<size_t>(Rand()) % icons.size()];
        for (CBillboardSet* board : {&m_leadIn, &m_icon}) CSceneMgr::Get().GetRoot().AddChild(*board);
        Begin(Step::LeadIn, Format("PetExpr\\expr%d.an", 0));
    }
    // The steps are separate ifs rather than a switch, so a finished step hands over to the next
    // within the same call. The lead-in's last frame stays up behind the icon until Reset.
    if (m_step == Step::LeadIn && Animate(m_leadIn, kLeadInFrameMs)) {
        if (m_chosen.sound) PlaySE(*m_chosen.sound);
        Begin(Step::Icon, m_chosen.picture);
    }
    if (m_step == Step::Icon && Animate(m_icon, kIconFrameMs)) m_step = Step::Hold;
    if (m_step != Step::Hold || !LocalTime().CheckElapsed(m_nStamp, kHoldMs, false)) return false;
    Reset();
    return true;
}

void CMoodSign::Begin(Step step, std::string_view picture) {
    const CPackScope pack(kUiPack);
    m_frames.clear();
    CUIPicMgr::Get().GetPic(picture, &m_frames);
    m_step = step;
    m_nFrame = 0;
    // The stamp starts now, so the first frame also waits for its frame time.
    m_nStamp = LocalTime().Now();
}

bool CMoodSign::Animate(CBillboardSet& board, uint32_t frameMs) {
    if (m_nFrame < m_frames.size() && LocalTime().CheckElapsed(m_nStamp, frameMs, true))
        board.SetPicture(m_frames[m_nFrame++]);
    // Also true for an empty frame list, so a picture without frames passes straight on to the
    // next step instead of holding up the showing.
    return m_nFrame >= m_frames.size();
}

// May be called at rest too: a board without a parent is not removed again.
void CMoodSign::Reset() {
    m_step = Step::Rest;
    for (CBillboardSet* board : {&m_leadIn, &m_icon}) {
        board->SetPicture({});
        if (CSceneNode* parent = board->GetParent()) parent->RemoveChild(*board);
    }
}

void CMoodSign::SetPosition(const Vec3& position) {
    m_leadIn.SetPosition(position + kInFront);
    // Nearer still, or the order in which the two are drawn would be left to chance.
    m_icon.SetPosition(position + kInFront * 10);
}
