#pragma once

#include <cstdint>

#include "system/InstanceMgr.h"

/// A button that may be used at most once a period. A refused click clears the stamp, so that the next one passes
/// whenever it comes. Main thread.
class CClickThrottle {
public:
    static constexpr const char* kTooFastText = "您的点击速度太快，请休息一下";

    explicit CClickThrottle(uint32_t periodMs = 5000) : m_nPeriodMs(periodMs) {}

    /// Whether the click is let through; an accepted one starts the period anew.
    bool Accept() {
        if (m_bStamped && !LocalTime().CheckElapsed(m_nStamp, m_nPeriodMs, true)) {
            m_bStamped = false;
            return false;
        }
        m_nStamp = LocalTime().Now();
        m_bStamped = true;
        return true;
    }

private:
    uint32_t m_nPeriodMs;
    uint32_t m_nStamp = 0;
    bool m_bStamped = false;  ///< Nothing yet, or the last click was refused.
};
