/*
 * Plays a list of picture frames on one billboard set, which hangs in the scene tree under the
 * root or under another sprite's set. Create fetches the frames and links the set; Update then
 * moves the frame index on by local time, with separate rules for leaving the first frame. Hiding
 * takes the set out of the tree but keeps it, so the animation later goes on from the same frame.
 */
#include "scene/NodeSprite.h"

#include "base/Random.h"
#include "system/InstanceMgr.h"
#include "system/render/SceneMgr.h"
#include "system/render/UIPicMgr.h"

namespace {
constexpr int kPauseChoices = 8;
constexpr Vec3 kInFrontOfParent{0, 0, -1};
}  // namespace

void CNodeSprite::Create(std::string_view animation, Vec2 size, const Vec3& position, float scale,
                         CNodeSprite* parent) {
    m_pBillboardSet.reset();
    m_frames.clear();
    CUIPicMgr::Get().GetPic(animation, &m_frames);
    if (m_frames.empty()) return;

    m_nFrameIndex = 0;
    m_bVisible = true;
    m_bHasParent = parent != nullptr;
    m_pBillboardSet = CBillboardSet::Create();
    CBillboardSet& set = *m_pBillboardSet;
    // With a parent, the position goes into the billboard and the set itself gets only the small
    // offset. GetPosition and SetPosition then deal with that offset.
    set.CreateBillboard(parent ? position : Vec3{}, size);
    set.SetPosition(parent ? kInFrontOfParent : position);
    if (parent) {
        m_pParentNode = parent->m_pBillboardSet;
        set.SetFacing(BillboardFacing::CameraAxes);
    }
    set.SetPicture(m_frames.front());
    set.m_eQueue = RenderQueue::FarthestFirst;
    set.m_blend = kBlendAlpha;
    set.SetScale(scale, scale, scale);
    Link();
}

void CNodeSprite::Link() {
    // The flag tells a sprite without a parent from one whose parent has gone; the latter is
    // linked nowhere rather than to the root.
    if (!m_bHasParent) CSceneMgr::Get().GetRoot().AddChild(*m_pBillboardSet);
    else if (const auto parent = m_pParentNode.lock()) parent->AddChild(*m_pBillboardSet);
}

void CNodeSprite::Update(uint32_t periodMs, bool skipPause, bool hold) {
    if (!m_bVisible || !m_pBillboardSet) return;
    const bool advance = m_nFrameIndex == 0 ? LeavesFirstFrame(skipPause, hold)
                                            : LocalTime().CheckElapsed(m_nFrameStamp, periodMs, true);
    if (!advance) return;

    // With 4 frames, index 3 is followed by 0 when looping, else by 4, where it stays while the
    // last picture remains shown.
    if (++m_nFrameIndex >= m_frames.size()) m_nFrameIndex = m_bLoop ? 0 : m_frames.size();
    if (m_nFrameIndex < m_frames.size()) m_pBillboardSet->SetPicture(m_frames[m_nFrameIndex]);
}

bool CNodeSprite::LeavesFirstFrame(bool skipPause, bool hold) {
    // A zero stamp means that nothing has played yet, so the first cycle starts without a rest.
    if (m_nFrameStamp == 0) {
        m_nFrameStamp = LocalTime().Now();
        return true;
    }
    if (skipPause) return true;
    if (!LocalTime().CheckElapsed(m_nFrameStamp, m_nPauseSeconds * 1000, true)) return false;
    // Once the rest is over, a held sprite waits with a pause of zero, ready to leave when the
    // hold ends.
    m_nPauseSeconds = 0;
    if (hold && !m_bRandomPause) return false;
    // Chosen on leaving, for the next return to the first frame: a 5 means 5000 ms there.
    m_nPauseSeconds = static_cast<uint32_t>(Rand() % kPauseChoices);
    return true;
}

void CNodeSprite::SetVisible(bool visible) {
    if (!m_pBillboardSet || visible == m_bVisible) return;
    m_bVisible = visible;
    if (visible) Link();
    else if (CSceneNode* parent = m_pBillboardSet->GetParent()) parent->RemoveChild(*m_pBillboardSet);
}

void CNodeSprite::SetLoop(bool loop) {
    m_bLoop = loop;
    if (loop) m_nFrameIndex = 0;
}

void CNodeSprite::SetPosition(const Vec3& position) {
    if (m_pBillboardSet) m_pBillboardSet->SetPosition(position);
}

void CNodeSprite::SetSingleFrame(const PictureRecord& frame) {
    m_frames = {frame};
    if (m_pBillboardSet) m_pBillboardSet->SetPicture(frame);
}
