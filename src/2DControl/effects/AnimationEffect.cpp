/*
 * Plays picture frames on a sprite by counting whole step periods on the target's clock.
 * SetPicture and LoadPicture both hand over to SetFrames, which rewinds, and Update then shows the
 * due frames through ShowNextFrame, whose wrap to frame 0 counts a repetition.
 */
#include "2DControl/effects/AnimationEffect.h"

#include "system/render/UIPicMgr.h"

namespace Ctl2D {

CAnimationEffect::CAnimationEffect(CSprite2D& target, const Params& params)
    : CCtlEffect(
          target,
          {.stepPeriod = params.stepPeriod, .startDelay = params.startDelay, .repeatTimes = params.repeatTimes}) {
    SetPicture(params.picture);
}

void CAnimationEffect::Start() {
    CCtlEffect::Start();
    m_nFrame = 0;
}

void CAnimationEffect::Reset() {
    CCtlEffect::Reset();
    m_nFrame = 0;
}

void CAnimationEffect::SetFrames(std::vector<PictureRecord> frames) {
    // Only a list that had frames clears the texture, so making an effect without a picture leaves
    // the target's own texture alone.
    if (frames.empty() && !m_frames.empty()) m_target.SetTexture({});
    m_frames = std::move(frames);
    m_nFrame = 0;
    // Without a stamp the next update shows a frame at once instead of waiting a period.
    m_stamp.reset();
}

void CAnimationEffect::SetPicture(std::string_view name) {
    PictureFrames frames;
    if (!name.empty()) CUIPicMgr::Get().GetPic(CurrentUIFolder().append(name), &frames);
    SetFrames(std::move(frames));
}

void CAnimationEffect::LoadPicture(std::string_view name) {
    PictureFrames frames;
    CUIPicMgr::Get().GetPicOrLoad(CurrentUIFolder().append(name), &frames);
    SetFrames(std::move(frames));
}

void CAnimationEffect::Update() {
    if (m_frames.empty() || FinishIfDone() || IsDelayed()) return;

    const bool first = !m_stamp;
    // With 3 endless frames, 7 due steps shrink to 1 and 6 to 3, never to 0.
    size_t steps = first ? 1 : StepsUntil(TargetClock());
    if (steps == 0) return;
    // After a long pause an endless animation need not go round and round to find its place.
    if (m_timing.repeatTimes < 0) steps = (steps - 1) % m_frames.size() + 1;

    m_stamp = TargetClock();
    if (first) OnStart.Invoke(this);
    // A cycle listener may take the frames away, so each turn checks again.
    for (; steps > 0 && !m_frames.empty() && !FinishIfDone(); --steps) ShowNextFrame();
}

void CAnimationEffect::ShowNextFrame() {
    m_target.SetTexture(m_frames[m_nFrame]);
    m_nFrame = (m_nFrame + 1) % m_frames.size();
    if (m_nFrame == 0) CompleteRepetition();
}

}  // namespace Ctl2D
