#pragma once

#include <cstdint>

/// The fade of the whole screen to black and back. Main thread.
class CScreenFade {
public:
    /// The screen stays black afterwards, until FadeBack or StopFade.
    void FadeOut(uint32_t durationMs);
    void FadeIn(uint32_t durationMs);
    /// From black, as fast as the fade that is on; false, and no change, if none is.
    bool FadeBack();
    void StopFade();

    bool IsFading() const { return m_bFading; }
    /// A fade to black has completed.
    bool IsFadeDone() const { return m_bDone; }
    /// Of the black that covers the screen in this frame.
    uint8_t GetFadeAlpha() const { return m_bFading ? m_nAlpha : 0; }

protected:
    /// Once a frame, after the black of GetFadeAlpha has been drawn: the fade moves on, and its new alpha is drawn
    /// from the next frame on. True when a fade to black is complete, so that the screen is to be drawn wholly black
    /// now as well.
    bool StepFade();

private:
    void Begin(bool toBlack, uint32_t durationMs);

    bool m_bFading = false;
    bool m_bDone = false;
    bool m_bToBlack = true;
    uint32_t m_nDuration = 0;
    uint32_t m_nStart = 0;
    uint8_t m_nAlpha = 0;
};
