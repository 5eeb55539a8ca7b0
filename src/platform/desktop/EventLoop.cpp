#include "platform/desktop/EventLoop.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>

#include <cstdlib>

#include "base/Error.h"

namespace {

/// The loop polls. SDL's waiting wakes itself by messages to the window over a second connection, and one that arrives
/// after the window has gone is fatal under X11. So between polls it only watches the display's socket, which reads
/// nothing from it, and a key is pumped the moment it arrives rather than at the next poll.
constexpr std::chrono::microseconds kPollPeriod{500};

bool HasRealDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy";
}

std::string DisplayVariable(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? Format("\"%s\"", value) : std::string("not set");
}

}  // namespace

CEventLoop::CEventLoop() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The input queue decides what counts without the focus.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || !HasRealDisplay()) {
        SDL_Quit();
        ThrowError("RunOnDesktop",
                   "There is no display to open a window on (DISPLAY is %s, WAYLAND_DISPLAY %s): one of them must name "
                   "a display that is running",
                   DisplayVariable("DISPLAY"), DisplayVariable("WAYLAND_DISPLAY"));
    }
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) LogError("RunOnDesktop", "找不到跳舞毯");
}

CEventLoop::~CEventLoop() {
    SDL_Quit();
}

int CEventLoop::Run(const std::function<int()>& game) {
    std::future<int> result = std::async(std::launch::async, [&game] {
        const int exitCode = game();
        SDL_TLSCleanup();
        return exitCode;
    });
    // Only now, or the game would inherit it. The system may refuse, which matters only on a busy machine.
    SDL_SetThreadPriority(SDL_THREAD_PRIORITY_HIGH);
    for (;;) {
        WaitForDisplay();
        const auto wait = m_nDisplayFd < 0 ? kPollPeriod : std::chrono::microseconds{0};
        if (result.wait_for(wait) == std::future_status::ready) break;
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (m_listener) m_listener(event);
        }
        ServeCalls();
    }
    return result.get();
}

void CEventLoop::WatchWindow(SDL_Window* window) {
    m_nDisplayFd = -1;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11)
        m_nDisplayFd = ConnectionNumber(info.info.x11.display);
}

void CEventLoop::WaitForDisplay() const {
    if (m_nDisplayFd < 0) return;
    pollfd display{.fd = m_nDisplayFd, .events = POLLIN};
    const timespec period{.tv_sec = 0, .tv_nsec = std::chrono::nanoseconds(kPollPeriod).count()};
    ppoll(&display, 1, &period, nullptr);
}

void CEventLoop::Call(const std::function<void()>& work) {
    std::future<void> done;
    {
        const std::lock_guard lock(m_mutex);
        done = m_vecCalls.emplace_back(work).get_future();
    }
    done.get();
}

void CEventLoop::ServeCalls() {
    std::vector<std::packaged_task<void()>> calls;
    {
        const std::lock_guard lock(m_mutex);
        calls.swap(m_vecCalls);
    }
    for (auto& call : calls) call();
}
