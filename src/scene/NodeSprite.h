#pragma once

#include <memory>
#include <string_view>

#include "system/render/BillboardSet.h"

/// A picture animation of the interface, shown in the 3D scene and facing the camera. Until Create has found its
/// picture it does nothing. A loader thread may create one; afterwards it is the main thread's.
class CNodeSprite {
public:
    /// With a parent, `position` is along the camera's axes, from the parent. Replaces what was shown before.
    void Create(std::string_view animation, Vec2 size, const Vec3& position, float scale,
                CNodeSprite* parent = nullptr);
    /// Shows a frame every `periodMs`, and rests on the first for up to 7 seconds between cycles. `hold` keeps it
    /// there, unless the pause is random; `skipPause` overrides both.
    void Update(uint32_t periodMs, bool skipPause, bool hold);

    void SetVisible(bool visible);
    /// True also rewinds.
    void SetLoop(bool loop);
    void SetRandomPause(bool random) { m_bRandomPause = random; }
    Vec3 GetPosition() const { return m_pBillboardSet ? m_pBillboardSet->GetPosition() : Vec3{}; }
    void SetPosition(const Vec3& position);
    void SetSingleFrame(const PictureRecord& frame);
    /// One picture, as SetSingleFrame leaves it.
    bool IsSingleFrame() const { return m_frames.size() == 1; }
    /// A sprite that does not loop has ended once it rests on its last frame.
    bool IsAnimating() const { return m_nFrameIndex < m_frames.size(); }
    bool IsVisible() const { return m_bVisible && m_pBillboardSet; }

private:
    bool LeavesFirstFrame(bool skipPause, bool hold);
    void Link();

    PictureFrames m_frames;
    std::shared_ptr<CBillboardSet> m_pBillboardSet;  ///< Shared only so that children can see it go.
    std::weak_ptr<CSceneNode> m_pParentNode;
    bool m_bHasParent = false;
    size_t m_nFrameIndex = 0;  ///< The frame count once an animation that does not loop has ended.
    uint32_t m_nFrameStamp = 0;
    uint32_t m_nPauseSeconds = 0;
    bool m_bVisible = true;
    bool m_bLoop = true;
    bool m_bRandomPause = false;
};
