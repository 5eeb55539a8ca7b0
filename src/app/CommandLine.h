#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "system/config/ClientConfig.h"

/// `HOST PORT FLAG [AREA [SWITCH...]]`, without the program's name; nothing if there are fewer than three tokens.
/// Switches, such as the launcher's "-IGA", are accepted and have no effect.
std::optional<LaunchArguments> ParseCommandLine(std::span<const std::string_view> tokens);
