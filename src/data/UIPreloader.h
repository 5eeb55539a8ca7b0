#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "base/Singleton.h"
#include "system/Screens.h"

enum class PreloadStatus { Idle, Requested, Dropped, Preloaded };

/// Loads the pictures of the screen that is likely to come next, on a thread of its own, while the player is still busy
/// with the current one. It gives way as soon as a switch is asked for, and ends after its first whole preload.
/// Main thread, except where noted.
class CUIPreloader final : public CSingleton<CUIPreloader> {
public:
    ~CUIPreloader() { Reset(); }

    void Start();
    /// Stops the worker at its next picture.
    void Reset();

    void Request(StateId id);
    PreloadStatus GetStatus(StateId id) const;
    /// Returns once no request is waiting for the worker.
    void WaitUntilIdle() const;

    // For the state manager and the screens' base.

    /// Any thread.
    void OnStateRequested() { m_bAbort = true; }
    void SetCurrentState(StateId id);
    /// Whether the current screen's pictures are still being preloaded, so that it cannot begin to load yet.
    bool MustWait();
    void OnScreenReady();

private:
    using Entries = std::array<PreloadStatus, static_cast<size_t>(StateId::SuperStar) + 1>;

    void Run();
    bool PreloadState(StateId id);
    bool HasRequest() const;

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    Entries m_entries{};
    bool m_bWorking = false;  ///< The worker has been started and has not ended.
    std::atomic<bool> m_bStop = false;
    std::atomic<bool> m_bAbort = false;
    std::atomic<StateId> m_currentId = StateId::Login;
    std::thread m_worker;
};
