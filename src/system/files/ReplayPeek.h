#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "base/Bytes.h"

// The first bytes of a replay file (docs/formats/replays.md): enough to list a replay and to choose the screen that
// plays it, without reading the rest. Any thread.

/// Where the replays are kept.
constexpr const char* kReplayFolder = "record";

struct ReplayPeek {
    static constexpr int kNoMagic = 0;
    static constexpr int kLatestVersion = 13;
    /// Key-sequence games were recorded from this version on.
    static constexpr int kFirstKeySequenceVersion = 5;
    static constexpr uint8_t kNoteCharts = 0, kKeySequence = 1, kKelpoCharts = 2;

    int version = kNoMagic;  ///< 1 to 13; kNoMagic for a file that starts with its header.
    int32_t songId = 0;
    uint8_t roomKind = 0;               ///< The play mode; in key-sequence games, the mode 0 to 9.
    std::array<int32_t, 6> dateTime{};  ///< Year in two digits, month, day, hour, minute, second.
    uint8_t recordKind = kNoteCharts;   ///< Which charts the game was played from.

    /// A key-sequence game whose layout lies between 5 and `lastVersion`.
    bool IsKeySequence(int lastVersion) const {
        return version >= kFirstKeySequenceVersion && version <= lastVersion && recordKind == kKeySequence;
    }
};

/// The version that the file's first twelve bytes name, or kNoMagic.
int ReplayVersionOf(ByteView first);
/// Nothing when the bytes are too few to hold the header's first part.
std::optional<ReplayPeek> PeekReplay(ByteView first);
/// A bare name must not leave the record folder.
bool IsBareReplayName(std::string_view name);
/// The same of a file of the record folder; nothing for a name that is not bare or a file that is missing or too
/// short.
std::optional<ReplayPeek> PeekReplayFile(std::string_view name);
