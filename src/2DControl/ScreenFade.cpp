/*
 * Covers the screen with black by degrees: Begin notes direction, length and start time, and
 * StepFade turns the time elapsed since then into m_nAlpha.
 */
#include "2DControl/ScreenFade.h"

#include "system/InstanceMgr.h"

namespace {
constexpr uint8_t kOpaque = 255;
}

void CScreenFade::Begin(bool toBlack, uint32_t durationMs) {
    m_bFading = true;
    m_bDone = false;
    m_bToBlack = toBlack;
    m_nDuration = durationMs;
    m_nAlpha = toBlack ? 0 : kOpaque;
    m_nStart = LocalTime().Now();
}

void CScreenFade::FadeOut(uint32_t durationMs) {
    Begin(true, durationMs);
}

void CScreenFade::FadeIn(uint32_t durationMs) {
    Begin(false, durationMs);
}

bool CScreenFade::FadeBack() {
    if (m_bFading) Begin(false, m_nDuration);
    return m_bFading;
}

void CScreenFade::StopFade() {
    m_bFading = false;
    m_bDone = true;
}

bool CScreenFade::StepFade() {
    if (!m_bFading) return false;
    const uint32_t elapsed = LocalTime().Now() - m_nStart;
    if (elapsed < m_nDuration) {
        const uint64_t covered = m_bToBlack ? elapsed : m_nDuration - elapsed;
        // After 250 of 1000 ms a fade to black gives 63, a fade back 191. A length of 0 never gets
        // here, so nothing is divided by it.
        m_nAlpha = static_cast<uint8_t>(covered * kOpaque / m_nDuration);
        return false;
    }
    if (!m_bToBlack) {
        m_bFading = false;
        return false;
    }
    m_bDone = true;
    return true;
}
