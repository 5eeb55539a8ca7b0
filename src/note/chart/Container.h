#pragma once

#include <optional>
#include <string_view>

#include "base/Bytes.h"
#include "base/Log.h"
#include "net/msg/RoomTypes.h"

// Charts and music banks lie in enciphered containers (docs/formats/music.md). Each opens only with the key
// block that the server sent for it, and opening uses the block up. Any thread.

/// The payload of a game container; nothing if there is no such file. A damaged file or a wrong key block is a fatal
/// error of `site`.
std::optional<Bytes> OpenGameContainer(std::string_view path, KeyBlockBytes& block, const LogSite& site);
/// The same, for a chart and for a music bank.
std::optional<Bytes> DecodeKPN(std::string_view path, KeyBlockBytes& block);
std::optional<Bytes> DecodeKPM(std::string_view path, KeyBlockBytes& block);

/// The payload of a container that carries its own key block; nothing if it is missing or damaged, which is logged
/// with the file's name and the damage.
std::optional<Bytes> OpenTutorialContainer(std::string_view path);
