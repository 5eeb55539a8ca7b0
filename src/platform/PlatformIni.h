#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Bytes.h"

/// "platform.ini" of the installation folder: the trusted certificate, content keys, web addresses and the like.
/// A setting is named "section.key". Any thread may read once it is loaded.
namespace PlatformIni {

/// Replaces all settings with the file's. False if it is missing or malformed.
bool Load();
/// Overrides one setting for this run.
void Set(std::string_view name, std::string_view value);

std::string Text(std::string_view name, std::string_view fallback = "");
/// Decimal, or hexadecimal after "0x".
uint32_t Number(std::string_view name, uint32_t fallback = 0);
/// Pairs of hexadecimal digits, with any blanks between them; empty if the value is anything else.
Bytes HexBytes(std::string_view name);

}  // namespace PlatformIni
