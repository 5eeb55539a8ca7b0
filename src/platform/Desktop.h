#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

/// Runs `game` on a new thread, the game's main thread, and returns its result or throws what it threw. Meanwhile the
/// caller, which must be the process's first thread, only waits for the desktop's events, stamps them and queues them.
/// Throws if there is no display. Whatever runs outside this call is headless.
int RunOnDesktop(const std::function<int()>& game);

// Any thread may call the rest. Texts are GBK.

bool IsHeadless();

/// Shows the desktop's own message box and waits until it is dismissed.
void ShowSystemMessage(const std::string& title, const std::string& text);

/// What became of a link handed to the browser.
enum class LinkOutcome { Pending, Opened, Failed };

/// A link on its way to the browser. Its launcher is waited for on a thread of its own, never on the caller's.
class CLinkOpening {
public:
    /// Failed.
    CLinkOpening();
    explicit CLinkOpening(LinkOutcome outcome);

    /// Pending until the launcher has ended; Opened only if it did its work.
    LinkOutcome Outcome() const { return m_pOutcome->load(); }
    bool Failed() const { return Outcome() == LinkOutcome::Failed; }

private:
    friend CLinkOpening OpenLink(const std::string& url);
    std::shared_ptr<std::atomic<LinkOutcome>> m_pOutcome;
};

/// Opens an http or https address in the player's browser: the launcher is started, with no shell, with the address
/// as its one argument, and the link is opened once it has ended with status 0. Failed at once, and logged, for
/// anything but http or https or when the launcher cannot be started. A headless run only records the link, as opened,
/// unless a launcher was set.
CLinkOpening OpenLink(const std::string& url);
/// The launcher's program and its first arguments; empty for the desktop's own.
void SetLinkLauncher(std::vector<std::string> command);

/// What a headless run would have shown, oldest first.
struct HeadlessRecord {
    std::vector<std::string> messages;
    std::vector<std::string> links;
};
/// Hands the record over and starts a new one.
HeadlessRecord TakeHeadlessRecord();
