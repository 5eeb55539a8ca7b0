#include "platform/Desktop.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>

#include "base/Gbk.h"
#include "base/Log.h"
#include "platform/desktop/EventLoop.h"

namespace {

// The desktop's own way to open an address in the browser that the player chose.
constexpr const char* kDesktopLauncher = "xdg-open";

std::mutex g_recordMutex;
HeadlessRecord g_record;
std::vector<std::string> g_launcher;

// Control characters are refused anywhere in the address, and the scheme is compared without
// regard to case. The cast matters: the bytes of GBK characters are negative where char is signed
// and would count as controls.
bool IsWebAddress(std::string_view url) {
    const bool hasControls = std::any_of(url.begin(), url.end(), [](char c) { return static_cast<uint8_t>(c) < ' '; });
    return !hasControls && (Gbk::StartsWithNoCase(url, "http://") || Gbk::StartsWithNoCase(url, "https://"));
}

}  // namespace

int RunOnDesktop(const std::function<int()>& game) {
    return CEventLoop().Run(game);
}

bool IsHeadless() {
    return CEventLoop::TryGet() == nullptr;
}

void ShowSystemMessage(const std::string& title, const std::string& text) {
    if (IsHeadless()) {
        const std::lock_guard lock(g_recordMutex);
        g_record.messages.push_back(text);
        return;
    }
    CEventLoop::Get().Call([&] {
        if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, Gbk::ToUtf8(title).c_str(), Gbk::ToUtf8(text).c_str(),
                                     nullptr) != 0)
            LogError("ShowSystemMessage", "Cannot show \"%s\": %s", text, SDL_GetError());
    });
}

CLinkOpening::CLinkOpening() : CLinkOpening(LinkOutcome::Failed) {}

// The outcome lives on the heap, shared by every copy of the object and by the waiting thread, so
// a copy taken while it was pending still sees the result.
CLinkOpening::CLinkOpening(LinkOutcome outcome) : m_pOutcome(std::make_shared<std::atomic<LinkOutcome>>(outcome)) {}

void SetLinkLauncher(std::vector<std::string> command) {
    const std::lock_guard lock(g_recordMutex);
    g_launcher = std::move(command);
}

CLinkOpening OpenLink(const std::string& url) {
    // The address is not logged: it may carry a token.
    if (!IsWebAddress(url)) {
        LogError("OpenLink", "Refused a link that is not http or https");
        return {};
    }
    std::vector<std::string> command;
    {
        // The lock covers only the choice of command. The launcher is copied out, so a later
        // SetLinkLauncher cannot change it while the process is being started without the lock.
        const std::lock_guard lock(g_recordMutex);
        if (IsHeadless() && g_launcher.empty()) {
            g_record.links.push_back(url);
            return CLinkOpening(LinkOutcome::Opened);
        }
        command = g_launcher.empty() ? std::vector<std::string>{kDesktopLauncher} : g_launcher;
    }
    command.push_back(Gbk::ToUtf8(url));
    // These pointers lead into the strings of `command`, which must therefore not change until the
    // spawn has returned. The null ends the list.
    std::vector<char*> argv;
    for (std::string& argument : command) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawnp returns the error number itself, so the message is made from that and not from
    // errno.
    if (const int error = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ); error != 0) {
        LogError("OpenLink", "Cannot start the browser's launcher %s: %s", command[0], std::strerror(error));
        return {};
    }
    CLinkOpening opening(LinkOutcome::Pending);
    // The waiting thread touches nothing but the outcome, which it shares, so it may outlive everything else.
    std::thread([pid, outcome = opening.m_pOutcome] {
        int status = 0;
        pid_t ended = -1;
        // A signal may interrupt the wait before the launcher has ended; only then is it tried
        // again.
        while ((ended = waitpid(pid, &status, 0)) < 0 && errno == EINTR) {
        }
        // The status means something only if the wait delivered this process. A launcher killed by
        // a signal counts as failed, as does any exit status but 0.
        const bool opened = ended == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        outcome->store(opened ? LinkOutcome::Opened : LinkOutcome::Failed);
    }).detach();
    return opening;
}

HeadlessRecord TakeHeadlessRecord() {
    const std::lock_guard lock(g_recordMutex);
    // The old record moves out and an empty one takes its place under one lock, so a message added
    // meanwhile lands in exactly one of them.
    return std::exchange(g_record, {});
}
