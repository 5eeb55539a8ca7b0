#include "platform/Desktop.h"

#include <SDL.h>

#include <algorithm>
#include <mutex>

#include "base/Gbk.h"
#include "base/Log.h"
#include "platform/desktop/EventLoop.h"

namespace {

std::mutex g_recordMutex;
HeadlessRecord g_record;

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

bool OpenLink(const std::string& url) {
    // The address is not logged: it may carry a token.
    if (!IsWebAddress(url)) {
        LogError("OpenLink", "Refused a link that is not http or https");
        return false;
    }
    if (IsHeadless()) {
        const std::lock_guard lock(g_recordMutex);
        g_record.links.push_back(url);
        return true;
    }
    if (SDL_OpenURL(Gbk::ToUtf8(url).c_str()) == 0) return true;
    LogError("OpenLink", "Cannot open a link: %s", SDL_GetError());
    return false;
}

HeadlessRecord TakeHeadlessRecord() {
    const std::lock_guard lock(g_recordMutex);
    return std::exchange(g_record, {});
}
