#include "platform/PlatformIni.h"

#include <ini.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <map>
#include <mutex>
#include <set>

#include "base/Gbk.h"
#include "base/Log.h"
#include "platform/FileSystem.h"

namespace {

constexpr const char* kSite = "PlatformIni";

struct Setting {
    std::string value;
    int line = 0;  ///< Where the file gave it; 0 for a setting made by Set.
};

std::map<std::string, Setting, std::less<>> g_settings;

// The settings whose value could not be read, each told once however often it is asked for.
std::mutex g_toldMutex;
std::set<std::string, std::less<>> g_told;

/// The file as the parser takes it, a line at a time, so that each setting knows its line.
struct Reading {
    std::string_view rest;
    int line = 0;           ///< The line that the parser has in hand.
    bool indented = false;  ///< It begins with a blank: the parser hands it on as more of the setting before it.
    std::string lastName;   ///< The setting of the line before, which an indented line goes on with.
    bool malformed = false;
};

char* ReadLine(char* buffer, int size, void* stream) {
    Reading& reading = *static_cast<Reading*>(stream);
    if (reading.rest.empty() || size < 2) return nullptr;
    // The buffer is larger than the whole file, so a line always comes whole.
    const size_t end = std::min(reading.rest.find('\n'), reading.rest.size() - 1) + 1;
    const size_t length = std::min(end, static_cast<size_t>(size - 1));
    std::memcpy(buffer, reading.rest.data(), length);
    buffer[length] = '\0';
    reading.indented = buffer[0] == ' ' || buffer[0] == '\t';
    reading.rest.remove_prefix(length);
    ++reading.line;
    return buffer;
}

int OnSetting(void* user, const char* section, const char* key, const char* value) {
    Reading& reading = *static_cast<Reading*>(user);
    std::string name = Format("%s.%s", section, key);
    if (!value) {
        // Its text is not logged: it may be a piece of a key that has lost its indent.
        LogWarning(kSite, "platform.ini: line %d is no setting (it has no \"=\") and is skipped", reading.line);
        reading.malformed = true;
        return 1;
    }
    const std::string text = Gbk::FromUtf8(value);
    if (reading.indented && name == reading.lastName) {
        g_settings[name].value += text;
        return 1;
    }
    const auto [found, added] = g_settings.try_emplace(name, Setting{text, reading.line});
    if (!added) {
        LogWarning(kSite, "platform.ini: line %d gives %s again; it holds over line %d", reading.line, name,
                   found->second.line);
        found->second = {text, reading.line};
    }
    reading.lastName = std::move(name);
    return 1;
}

/// Logs, once for each setting, that its value is not what it should be and what is used instead. The value itself is
/// not logged: some settings are keys.
void TellUnread(std::string_view name, const Setting& setting, std::string_view wanted, std::string_view instead) {
    {
        const std::lock_guard lock(g_toldMutex);
        if (!g_told.emplace(name).second) return;
    }
    const std::string where = setting.line ? Format("platform.ini: line %d: ", setting.line) : std::string();
    LogWarning(kSite, "%sthe value of %s is not %s; %s is used", where, name, wanted, instead);
}

const Setting* Find(std::string_view name) {
    const auto found = g_settings.find(name);
    return found == g_settings.end() ? nullptr : &found->second;
}

}  // namespace

namespace PlatformIni {

bool Load() {
    g_settings.clear();
    {
        const std::lock_guard lock(g_toldMutex);
        g_told.clear();
    }
    const auto bytes = FileSystem::Read("platform.ini");
    if (!bytes) return false;
    Reading reading{.rest = AsText(*bytes)};
    // Lines of any length: the parser's line buffer is made larger than the whole file. A comment may follow a value
    // after a blank, begun with either mark.
    ini_use_stack = false;
    ini_allow_realloc = false;
    ini_initial_alloc = ini_max_line = static_cast<int>(std::min<size_t>(bytes->size() + 3, INT_MAX));
    static char inlineComments[] = ";#";
    ini_inline_comment_prefixes = inlineComments;
    ini_allow_no_value = true;
    const int result = ini_parse_stream(ReadLine, &reading, OnSetting, &reading);
    if (result > 0) LogWarning(kSite, "platform.ini: line %d cannot be read", result);
    if (result < 0) LogError(kSite, "platform.ini cannot be read: no memory for a line of %d bytes", ini_max_line);
    return result == 0 && !reading.malformed;
}

void Set(std::string_view name, std::string_view value) {
    g_settings[std::string(name)] = {std::string(value), 0};
}

std::string Text(std::string_view name, std::string_view fallback) {
    const Setting* setting = Find(name);
    return setting ? setting->value : std::string(fallback);
}

uint32_t Number(std::string_view name, uint32_t fallback) {
    const Setting* setting = Find(name);
    if (!setting) return fallback;
    const std::string_view text = setting->value;
    const auto value = text.starts_with("0x") ? ParseInt(text.substr(2), 16) : ParseInt(text);
    if (value && *value >= 0 && *value <= UINT32_MAX) return static_cast<uint32_t>(*value);
    TellUnread(name, *setting, "a number from 0 to 4294967295", Format("%u", fallback));
    return fallback;
}

Bytes HexBytes(std::string_view name) {
    const Setting* setting = Find(name);
    if (!setting) return {};
    const std::string digits = Gbk::Replace(setting->value, " ", "");
    Bytes bytes;
    for (size_t pos = 0; pos < digits.size(); pos += 2) {
        const auto byte = ParseInt(digits.substr(pos, 2), 16);
        if (!byte || *byte < 0 || pos + 1 == digits.size()) {
            TellUnread(name, *setting, "pairs of hexadecimal digits", "nothing");
            return {};
        }
        bytes.push_back(static_cast<uint8_t>(*byte));
    }
    return bytes;
}

}  // namespace PlatformIni
