#pragma once

#include "2DControl/controls/CtlStatic.h"

namespace Ctl2D {

class CCtlLabel;
class CScaleEffect;

/// A number in a fixed count of digit pictures. One with too many digits shows its lower ones.
class CCtlNumLabel final : public CCtlStatic {
public:
    static constexpr int kMinusFrame = 10;
    static constexpr int kBlank = -1;

    /// Frame d of `digitPicture` is the digit d. Fails if the picture is unknown.
    bool Create(const Rect& rect, int value, std::string_view digitPicture, uint16_t digitCount);
    CtlType GetType() const override { return CtlType::NumLabel; }
    void OnUpdate() override;

    /// Both before Create.
    void SetHideZero(bool hide) { m_bHideZero = hide; }
    void SetDigitSpacing(int pixels) { m_nSpacing = pixels; }

    /// Both end a roll. `ShowValue` takes an unsigned count whole and never shows a minus; for `SetNumber` a minus
    /// needs a hidden leading zero to stand in.
    void ShowValue(uint32_t value) { StopAt(value); }
    void SetNumber(int value) { StopAt(value); }
    int64_t GetValue() const { return m_nValue; }

    void EnableRolling(bool enable) { m_bRollingEnabled = enable; }
    /// Counts to `value` within a second. Does nothing unless rolling is enabled.
    void RollTo(int value);
    bool IsRolling() const { return m_roll.has_value(); }

    /// Another picture for one position, until the number is next shown.
    void SetDigitFrames(size_t position, PictureFrames frames);
    /// The frame of each position, from the left; kBlank where it is hidden.
    std::vector<int> GetShownFrames() const;

private:
    struct Digit {
        CCtlLabel* window;
        CScaleEffect* pop;
        int frame;
    };
    struct Roll {
        int64_t target, step;
        uint32_t startTime, stepTime;
    };

    void StopAt(int64_t value);
    void Show(int64_t value);
    void ShowFrame(Digit& digit, int frame);

    bool m_bHideZero = false;
    bool m_bRollingEnabled = false;
    int m_nSpacing = 0;
    int64_t m_nValue = 0;
    std::optional<Roll> m_roll;
    std::vector<Digit> m_digits;
    PictureFrames m_frames;
};

}  // namespace Ctl2D
