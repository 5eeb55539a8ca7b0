/*
 * Wraps a std::async task whose future doubles as the running flag.
 */
#include "state/LoaderThread.h"

#include "base/Error.h"
#include "platform/Clock.h"

void CLoaderThread::Start(std::function<void()> load) {
    m_result = std::async(std::launch::async, std::move(load));
}

bool CLoaderThread::TryFinish(const LogSite& site, std::chrono::milliseconds pause) {
    if (!Clock::IsStepped() && m_result.wait_for(pause) != std::future_status::ready) return false;
    try {
        // On a stepped clock this is the wait itself. It empties the future even when it throws,
        // so IsRunning turns false.
        m_result.get();
    } catch (const std::exception& error) {
        ThrowErrorText(site, error.what());
    }
    return true;
}

void CLoaderThread::Abandon() {
    if (IsRunning()) m_result.wait();
    m_result = {};
}
