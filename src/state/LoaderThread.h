#pragma once

#include <functional>
#include <future>

/// Runs one piece of loading on a thread of its own. Its owner's thread calls everything.
class CLoaderThread {
public:
    /// Not while it is running.
    void Start(std::function<void()> load);
    /// From Start until TryFinish or Abandon has seen the end.
    bool IsRunning() const { return m_result.valid(); }

    /// Waits for a short frame's time and says whether the loading has ended. If it threw, that is raised here as a
    /// fatal error. On a stepped clock it waits for the end, so that loading takes the same game time on any machine.
    bool TryFinish();
    /// Waits for the end and ignores any error.
    void Abandon();

private:
    std::future<void> m_result;
};
