#include "platform/PlatformIni.h"

#include <ini.h>

#include <map>

#include "base/Gbk.h"
#include "platform/FileSystem.h"

namespace {

std::map<std::string, std::string, std::less<>> g_settings;

// A value that goes on over indented lines arrives once for each line.
int OnSetting(void* /*user*/, const char* section, const char* key, const char* value) {
    g_settings[Format("%s.%s", section, key)] += Gbk::FromUtf8(value ? value : "");
    return 1;
}

}  // namespace

namespace PlatformIni {

bool Load() {
    g_settings.clear();
    const auto bytes = FileSystem::Read("platform.ini");
    return bytes && ini_parse_string(std::string(AsText(*bytes)).c_str(), OnSetting, nullptr) == 0;
}

void Set(std::string_view name, std::string_view value) {
    g_settings[std::string(name)] = value;
}

std::string Text(std::string_view name, std::string_view fallback) {
    const auto found = g_settings.find(name);
    return found == g_settings.end() ? std::string(fallback) : found->second;
}

uint32_t Number(std::string_view name, uint32_t fallback) {
    const std::string text = Text(name);
    const auto value = text.starts_with("0x") ? ParseInt(text.substr(2), 16) : ParseInt(text);
    return static_cast<uint32_t>(value.value_or(fallback));
}

Bytes HexBytes(std::string_view name) {
    const std::string digits = Gbk::Replace(Text(name), " ", "");
    Bytes bytes;
    for (size_t pos = 0; pos < digits.size(); pos += 2) {
        const auto byte = ParseInt(digits.substr(pos, 2), 16);
        if (!byte || *byte < 0 || pos + 1 == digits.size()) return {};
        bytes.push_back(static_cast<uint8_t>(*byte));
    }
    return bytes;
}

}  // namespace PlatformIni
