#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/Bytes.h"
#include "base/Log.h"

// Charts and music banks lie in enciphered containers (docs/formats/music.md). Any thread.

/// The key block that the server sent for one container. Opening the container uses it up.
using KeyBlockView = std::span<uint8_t, 84>;

/// The payload of a game container; nothing if there is no such file. A damaged file or a wrong key block is a fatal
/// error of `site`.
std::optional<Bytes> OpenGameContainer(std::string_view path, KeyBlockView block, const LogSite& site);
/// The same, for a chart and for a music bank.
std::optional<Bytes> DecodeKPN(std::string_view path, KeyBlockView block);
std::optional<Bytes> DecodeKPM(std::string_view path, KeyBlockView block);

/// The payload of a container that carries its own key block; nothing if it is missing or damaged.
std::optional<Bytes> OpenTutorialContainer(std::string_view path);
