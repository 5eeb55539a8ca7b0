#pragma once

#include "2DControl/effects/CtlEffect.h"
#include "system/render/PictureRecord.h"

#include <vector>

namespace Ctl2D {

/// Shows the frames of a picture on its target, one for each step. It needs no Start: it plays unless it is paused.
class CAnimationEffect final : public CCtlEffect {
public:
    struct Params {
        std::string picture = {};  ///< In the current UI folder; empty for no frames.
        uint32_t stepPeriod = 50;
        uint32_t startDelay = 0;
        int32_t repeatTimes = -1;
    };

    CAnimationEffect(CSprite2D& target, const Params& params);

    const char* GetTypeName() const override { return "Animation"; }
    void Update() override;
    void Start() override;
    /// Back to the first frame.
    void Reset() override;

    /// New frames show from the next update on. With none the target draws no picture.
    void SetFrame(const PictureRecord& frame) { SetFrames({frame}); }
    void SetFrames(std::vector<PictureRecord> frames);
    const std::vector<PictureRecord>& GetFrames() const { return m_frames; }
    /// Whether the last frame is the one on show.
    bool ShowsLastFrame() const { return !m_frames.empty() && m_stamp && m_nFrame == 0; }
    /// The frames of a picture in the current UI folder.
    void SetPicture(std::string_view name);
    /// The same, but also loads an ".an" file that is not registered yet.
    void LoadPicture(std::string_view name);

private:
    void ShowNextFrame();

    std::vector<PictureRecord> m_frames;
    size_t m_nFrame = 0;
};

}  // namespace Ctl2D
