#pragma once

#include "2DControl/controls/CtlStatic.h"
#include "system/effect/EffectTypes.h"

class CEffectHandle;

namespace Ctl2D {

class CCtlLabel;

enum class FillDirection { Rightward = 0, Leftward = 1, SlideIn = 2, Upward = 3, Draining = 4 };

/// Shows a position in a range as part of one picture over another, with the percentage or a text on it.
class CCtlProgressBar final : public CCtlStatic {
public:
    CCtlProgressBar();
    ~CCtlProgressBar() override;

    bool Create(std::string_view forePicture, std::string_view backPicture, const Rect& rect);
    CtlType GetType() const override { return CtlType::ProgressBar; }
    bool OnInput(const UIEvent& event) override;
    void OnUpdate() override;

    /// Also fills the bar.
    void SetRange(int min, int max);
    int GetMin() const { return m_nMin; }
    int GetMax() const { return m_nMax; }
    /// Within the range. Ends an animation and brings the percentage back.
    void SetPos(int position);
    int GetPos() const { return m_nPos; }
    void SetDirection(FillDirection direction);
    /// Added to the position every frame.
    void SetStep(int step) { m_nStep = step; }
    /// Moves by the step each frame until the position is `target`. A draining bar moves down to it; any other moves
    /// up to it, and jumps to a lower one.
    void AnimateTo(int target);
    int GetTarget() const { return m_nTarget; }
    bool HasReachedTarget() const { return m_bReached; }

    /// In place of the percentage, until the next SetPos.
    void SetText(std::string_view text);
    /// Shown whatever else is set, unless it is empty.
    void SetStaticText(std::string_view text) { m_strStaticText = text; }
    /// Empty for an empty range.
    std::string GetPercentText() const;
    void SetTextColor(Color color);
    /// After Create.
    CCtlLabel& GetLabel() const { return *m_pLabel; }
    void SetForePicture(std::string_view picture);

    /// Plays a particle effect at the position, or moves the one that is playing there. Rotations are in degrees.
    void PlayIndicator(int kind, EffectClass displayClass, EffectPass pass, const Vec3& rotation, const Vec3& scale);

private:
    int Clamp(int64_t position) const;
    void Advance();
    void LayOut();
    /// How much of `size` the distance is, as a share of the range.
    int Share(int64_t distance, int size) const;

    int m_nMin = 0, m_nMax = 0, m_nPos = 0, m_nStep = 0, m_nTarget = 0;
    std::optional<int> m_laidOutPos;
    FillDirection m_direction = FillDirection::Rightward;
    bool m_bAnimated = false;
    bool m_bReached = false;
    bool m_bTextSet = false;
    std::string m_strStaticText;
    PictureFrames m_frames;  ///< The fill at its full size.
    CCtlStatic* m_pFore = nullptr;
    CCtlLabel* m_pLabel = nullptr;
    std::unique_ptr<CEffectHandle> m_pIndicator;
};

}  // namespace Ctl2D
