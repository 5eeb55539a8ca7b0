#pragma once

#include <array>

#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/HitMask.h"
#include "sound/PlaySE.h"

namespace Ctl2D {

/// The code of OnClick for a click.
constexpr int kClickCode = 1;

enum class ButtonState { Hover, Pushed, Gray, Focus, Normal };

/// A state without a picture uses the normal one, except that focus uses that of hover.
struct ButtonPictures {
    std::string normal = {}, hover = {}, pushed = {}, gray = {}, focus = {};
    std::string mask = {};  ///< A hit-mask file in the current UI folder.
};

/// A label that clicks when the left button is pressed and released over it.
class CCtlButton : public CCtlLabel {
public:
    CCtlButton();

    bool Create(const ButtonPictures& pictures, const Rect& rect, int32_t repeatTimes = kEndless);
    CtlType GetType() const override { return CtlType::Button; }
    bool OnInput(const UIEvent& event) override;
    void OnUpdate() override;

    void SetStatePictures(std::string_view picture, ButtonState state);
    void SetStatePictures(PictureFrames frames, ButtonState state);
    /// Replaces the hit mask with a file of the current UI folder; one that cannot be read leaves the whole rectangle.
    void LoadHitMask(std::string_view file);
    /// Which picture shows.
    ButtonState GetState() const;

    /// A checked button keeps its pushed picture. No event fires.
    void SetChecked(bool checked) { m_bChecked = checked; }
    bool IsChecked() const { return m_bChecked; }
    /// Shows the focus picture, whatever else the state is.
    void SetFocused(bool focused) { m_bFocused = focused; }
    /// Enter presses the button, and it clicks a moment later.
    void SetDefaultButton(bool isDefault) { m_bDefault = isDefault; }
    /// Clicks ten times a second while it is held.
    void SetAutoRepeat(bool repeat) { m_bAutoRepeat = repeat; }

    void EnableClickSound(bool enable) { m_bClickSound = enable; }
    void SetClickSound(int effect) { m_nClickSound = effect; }
    void EnableHoverSound(bool enable) { m_bHoverSound = enable; }
    void SetHoverSound(int effect) { m_nHoverSound = effect; }
    /// With the hover sound on, leaving the button stops every sound effect.
    void SetStopSoundOnLeave(bool stop) { m_bStopOnLeave = stop; }

protected:
    /// Hears the button's own OnClick before anyone else.
    virtual void OnClickSink(int code);
    /// Follow a left press inside the button, and the release that ends one.
    virtual void OnLeftDown(const UIEvent& event);
    virtual void OnLeftUp(const UIEvent& event, bool wasPressed, bool inside);

    /// The mouse half of OnInput.
    bool TrackPointer(const UIEvent& event);
    bool IsPressed() const { return m_bPressed; }

private:
    static constexpr size_t kStateCount = 5;

    void OnHoverSink(int state) const;
    bool IsHit(const UIEvent& event) const;
    void OnPointerEvent(const UIEvent& event, bool inside);
    void Leave();
    void FinishEnterPress();
    void ShowState(ButtonState state);
    CAnimationEffect* GetStateAnimation(ButtonState state) const;

    std::array<CAnimationEffect*, kStateCount - 1> m_stateAnimations{};  ///< The normal one is the background.
    ButtonState m_shownState = ButtonState::Normal;
    std::optional<CHitMask> m_mask;

    bool m_bPressed = false;
    bool m_bHovered = false;
    bool m_bChecked = false;
    bool m_bFocused = false;
    bool m_bDefault = false;
    bool m_bAutoRepeat = false;
    uint32_t m_nRepeatTime = 0;
    std::optional<uint32_t> m_enterTime;

    int m_nClickSound = 0;
    int m_nHoverSound = Se::kButtonHover;
    bool m_bClickSound = true;
    bool m_bHoverSound = false;
    bool m_bStopOnLeave = false;
};

}  // namespace Ctl2D
