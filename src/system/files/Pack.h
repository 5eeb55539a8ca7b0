#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A resource pack is a virtual folder: with "Datas\\UI.bin" selected, "Login.xml" means Datas\UI\Login.xml, in the
// archive first and on disk second. Each thread has its own pack, and a new thread has none, so nothing opens for it.
// Any thread may call everything here.

void SelectPack(std::string_view path);
/// Names then mean loose files under the installation folder.
void SelectDefaultPack();

/// Selects a pack and, at the end of the scope, goes back to the one that the thread had.
class CPackScope {
public:
    explicit CPackScope(std::string_view path);
    /// The loose files, as SelectDefaultPack gives them.
    CPackScope();
    ~CPackScope();
    CPackScope(const CPackScope&) = delete;
    CPackScope& operator=(const CPackScope&) = delete;

private:
    std::optional<std::string> m_previousFolder;
};

/// The path under which this thread would look `name` up; empty if it has no pack. Caches use it as their key.
std::string ResolvePackPath(std::string_view name);

/// `path` up to and including its last '/' or '\\'; empty if it has neither.
std::string ExtractDirectory(std::string_view path);

/// Whether `name` would open. Use it for files that may rightly be absent: a failed read reports missing content.
bool PackFileExists(std::string_view name);

enum class PackSource { Archive, Disk };

/// The whole file, or nothing if it is absent or cannot be read. `source`, if given, learns where it was found.
std::optional<std::vector<uint8_t>> ReadPackFile(std::string_view name, PackSource* source = nullptr);

/// The lines of a text file, as CMemReader::ReadLine gives them.
std::optional<std::vector<std::string>> ReadPackLines(std::string_view name);
