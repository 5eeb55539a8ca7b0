#include "state/LoaderThread.h"

#include "base/Error.h"
#include "platform/Clock.h"

void CLoaderThread::Start(std::function<void()> load) {
    m_result = std::async(std::launch::async, std::move(load));
}

bool CLoaderThread::TryFinish() {
    constexpr std::chrono::milliseconds kLoadingFrame{50};
    if (!Clock::IsStepped() && m_result.wait_for(kLoadingFrame) != std::future_status::ready) return false;
    try {
        m_result.get();
    } catch (const std::exception& error) {
        ThrowErrorText("IState::Update", error.what());
    }
    return true;
}

void CLoaderThread::Abandon() {
    if (IsRunning()) m_result.wait();
    m_result = {};
}
