/*
 * Reads a replay's version and a few header fields from its first bytes. PeekReplayFile checks the
 * name, loads just enough of the file and hands it to PeekReplay, which asks ReplayVersionOf
 * whether the header starts at once or after the magic.
 */
#include "system/files/ReplayPeek.h"

#include <fstream>

#include "base/Bytes.h"
#include "base/Format.h"
#include "platform/FileSystem.h"

namespace {

constexpr std::string_view kMagicStem = "REPLAY0000";
// The ten characters of the stem and two digits of version.
constexpr size_t kMagicSize = 12;
/// The part of the header that holds every field read here.
constexpr size_t kPeekSize = 188;
// Counted from the start of the header, not of the file.
constexpr size_t kSongOffset = 24, kRoomKindOffset = 42, kDateOffset = 112, kRecordKindOffset = 144;

}  // namespace

int ReplayVersionOf(ByteView first) {
    if (first.size() < kMagicSize) return ReplayPeek::kNoMagic;
    const std::string_view text(reinterpret_cast<const char*>(first.data()), kMagicSize);
    if (!text.starts_with(kMagicStem)) return ReplayPeek::kNoMagic;
    const char tens = text[10], ones = text[11];
    if (tens < '0' || tens > '9' || ones < '0' || ones > '9') return ReplayPeek::kNoMagic;
    // "REPLAY000013" gives 13; endings 00 and 14 lie outside the range and count as no magic.
    const int version = (tens - '0') * 10 + (ones - '0');
    return version >= 1 && version <= ReplayPeek::kLatestVersion ? version : ReplayPeek::kNoMagic;
}

std::optional<ReplayPeek> PeekReplay(ByteView first) {
    ReplayPeek peek;
    peek.version = ReplayVersionOf(first);
    const size_t start = peek.version == ReplayPeek::kNoMagic ? 0 : kMagicSize;
    // A file with magic needs 12 + 188 = 200 bytes, one without needs 188.
    if (first.size() < start + kPeekSize) return std::nullopt;
    // Cutting the magic off lets the same offsets serve both forms.
    CByteReader in(first.subspan(start, kPeekSize));
    in.Seek(kSongOffset);
    peek.songId = in.I32();
    in.Seek(kRoomKindOffset);
    peek.roomKind = in.U8();
    in.Seek(kDateOffset);
    for (int32_t& part : peek.dateTime) part = in.I32();
    in.Seek(kRecordKindOffset);
    peek.recordKind = in.U8();
    return peek;
}

bool IsBareReplayName(std::string_view name) {
    // Separators and the colon are refused, as are the two names that stand for folders.
    return !name.empty() && name.find_first_of("\\/:") == std::string_view::npos && name != "." && name != "..";
}

std::optional<ReplayPeek> PeekReplayFile(std::string_view name) {
    if (!IsBareReplayName(name)) return std::nullopt;
    const auto path = FileSystem::Resolve(Format("%s\\%s", kReplayFolder, name));
    if (!path) return std::nullopt;
    // Only the beginning: the television peeks at every file of the folder.
    std::ifstream file(*path, std::ios::binary);
    // Enough for either form.
    Bytes first(kMagicSize + kPeekSize);
    file.read(reinterpret_cast<char*>(first.data()), static_cast<std::streamsize>(first.size()));
    // Cuts the buffer to what was read, so that its zero filling is not taken for content. If the
    // file did not open, the count is 0 and PeekReplay returns nothing.
    first.resize(static_cast<size_t>(std::max<std::streamsize>(file.gcount(), 0)));
    return PeekReplay(first);
}
