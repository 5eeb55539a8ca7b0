#pragma once

#include <chrono>
#include <functional>
#include <future>

#include "base/Log.h"

/// Runs one piece of loading on a thread of its own. Its owner's thread calls everything.
class CLoaderThread {
public:
    /// Not while it is running.
    void Start(std::function<void()> load);
    /// From Start until TryFinish or Abandon has seen the end.
    bool IsRunning() const { return m_result.valid(); }

    /// Waits for up to `pause` and says whether the loading has ended. If it threw, that is raised here as a fatal
    /// error of `site`. On a stepped clock it waits for the end, so that loading takes the same game time on any
    /// machine.
    bool TryFinish(const LogSite& site, std::chrono::milliseconds pause);
    /// Waits for the end and ignores any error.
    void Abandon();

private:
    std::future<void> m_result;
};
