#pragma once

#include <functional>
#include <future>
#include <mutex>
#include <vector>

#include "base/Singleton.h"

union SDL_Event;
struct SDL_Window;

/// The process's first thread. It alone talks to the desktop, and it does nothing slow, so that an event is seen the
/// moment it arrives however long a frame takes.
class CEventLoop : public CSingleton<CEventLoop> {
public:
    /// Throws if there is no display.
    CEventLoop();
    ~CEventLoop();

    /// Serves events and calls until `game`, on a thread of its own, has ended.
    int Run(const std::function<int()>& game);
    /// Has the loop's thread do the work, waits for it and throws what it threw. For any other thread.
    void Call(const std::function<void()>& work);
    /// Who hears the events. For the loop's thread.
    void SetListener(std::function<void(const SDL_Event&)> listener) { m_listener = std::move(listener); }
    /// Wakes the loop as soon as the window's display has something to say; null for no window. For the loop's thread.
    void WatchWindow(SDL_Window* window);

private:
    void ServeCalls();
    /// At most the poll period.
    void WaitForDisplay() const;

    std::function<void(const SDL_Event&)> m_listener;
    std::mutex m_mutex;
    std::vector<std::packaged_task<void()>> m_vecCalls;
    int m_nDisplayFd = -1;  ///< The X11 connection's socket, if the window is on one.
};
