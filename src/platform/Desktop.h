#pragma once

#include <functional>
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

/// Opens an http or https address in the player's browser. False, and logged, for anything else or if that fails.
bool OpenLink(const std::string& url);

/// What a headless run would have shown, oldest first.
struct HeadlessRecord {
    std::vector<std::string> messages;
    std::vector<std::string> links;
};
/// Hands the record over and starts a new one.
HeadlessRecord TakeHeadlessRecord();
