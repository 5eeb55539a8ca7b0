#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Bytes.h"

/// Files of the installation folder, by the game's own names: GBK, `\` between folders, any letter case.
/// A name that would leave the folder is refused, as if there were no such file. Any thread.
namespace FileSystem {

/// Set once, before any thread uses a name.
void SetRoot(const std::filesystem::path& installation);
const std::filesystem::path& Root();

/// Where the name lies on disk. Components that exist keep their case on disk; the others keep the name's.
std::optional<std::filesystem::path> Resolve(std::string_view name);

bool IsFile(std::string_view name);
bool IsFolder(std::string_view name);
std::optional<Bytes> Read(std::string_view name);
/// Replaces the file whole or not at all, creating its folders if need be: the bytes go to a new file beside it,
/// reach the disk, and only then take its place. On failure the old file stays as it was and false is returned.
/// What a save of the same file left beside it when its process was killed part-way is removed first.
bool Save(std::string_view name, ByteView bytes);
bool CreateFolder(std::string_view name);
bool Remove(std::string_view name);
bool Rename(std::string_view from, std::string_view to);
/// The sorted names of the files in a folder that end in `suffix`, in any case.
std::vector<std::string> List(std::string_view folder, std::string_view suffix = "");

/// For paths that the user or the system gave, which may lie anywhere.
std::optional<Bytes> ReadPath(const std::filesystem::path& path);
bool SavePath(const std::filesystem::path& path, ByteView bytes);

/// For tests: from now on every save gets only `room` bytes of its file onto the disk. Then the disk is full, or,
/// if `killed`, the process dies there as if killed. nullopt lifts it. Set it while no other thread saves.
struct WriteFault {
    size_t room = 0;
    bool killed = false;
};
void InjectWriteFault(std::optional<WriteFault> fault);

}  // namespace FileSystem
