#pragma once

#include <cstddef>

// What the replay file's writer and its reader share: the sizes of its fixed texts and blocks
// (docs/formats/replays.md).

namespace ReplayLayout {
constexpr size_t kRoomNameSize = 64;
constexpr size_t kShortTextSize = 13;
constexpr size_t kLongTextSize = 401;
/// Each of a player's two image blocks.
constexpr size_t kImageSize = 260;
/// Of a player's and a baby's names.
constexpr size_t kNameSize = 17;
}  // namespace ReplayLayout
