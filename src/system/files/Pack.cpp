/*
 * Turns names into paths under the calling thread's selected folder and reads them from the
 * archive or, failing that, from disk. The selection is thread-local, and CPackScope saves and
 * restores it. Existence checks and reads both go through ResolvePackPath, so they agree on the
 * path.
 */
#include "system/files/Pack.h"

#include "base/Gbk.h"
#include "platform/FileSystem.h"
#include "system/files/ArcFile.h"
#include "system/files/MemReader.h"
#include "system/files/MissingContent.h"

namespace {

/// No member's name begins like this, so the default pack never finds one.
constexpr std::string_view kLooseFolder = ".\\";

/// In upper case, with its separator.
thread_local std::optional<std::string> t_packFolder;

}  // namespace

void SelectPack(std::string_view path) {
    const size_t dot = Gbk::FindLast(path, '.');
    // "Datas\UI.bin" becomes "DATAS\UI\". A path without a dot selects an empty folder, under
    // which names are used as given.
    t_packFolder = dot == Gbk::npos ? std::string() : Gbk::ToUpper(path.substr(0, dot)) + '\\';
}

void SelectDefaultPack() {
    t_packFolder = kLooseFolder;
}

// The old folder is saved before SelectPack overwrites it. Having no pack is saved and restored
// too.
CPackScope::CPackScope(std::string_view path) : m_previousFolder(t_packFolder) {
    SelectPack(path);
}

CPackScope::CPackScope() : m_previousFolder(t_packFolder) {
    SelectDefaultPack();
}

CPackScope::~CPackScope() {
    t_packFolder = std::move(m_previousFolder);
}

std::string ResolvePackPath(std::string_view name) {
    if (!t_packFolder) return {};
    // A name that already contains the folder is not prefixed again. With "DATAS\UI\" selected,
    // "Login.xml" becomes "DATAS\UI\Login.xml", while "Datas\UI\Login.xml" stays as it is.
    if (Gbk::Contains(Gbk::ToUpper(ExtractDirectory(name)), *t_packFolder)) return std::string(name);
    return *t_packFolder + std::string(name);
}

std::string ExtractDirectory(std::string_view path) {
    // One past npos is 0.
    return std::string(path.substr(0, std::max(Gbk::FindLast(path, '/') + 1, Gbk::FindLast(path, '\\') + 1)));
}

bool PackFileExists(std::string_view name) {
    const std::string path = ResolvePackPath(name);
    return !path.empty() && (CArcFile::Find(path) || FileSystem::IsFile(path));
}

std::optional<Bytes> ReadPackFile(std::string_view name, PackSource* source) {
    const std::string path = ResolvePackPath(name);
    if (path.empty()) {
        ReportMissing(Content::File, Format("%s (no pack is selected)", name));
        return std::nullopt;
    }
    // Once the archive lists the name, the disk is not tried, even if the member cannot be read.
    if (const ArcEntry* entry = CArcFile::Find(path)) {
        if (source) *source = PackSource::Archive;
        auto member = CArcFile::LoadMember(*entry);
        if (!member) LogError("ReadPackFile", "Can't read arc member [%s]", path);
        return member;
    }
    if (source) *source = PackSource::Disk;
    auto file = FileSystem::Read(path);
    if (!file) ReportMissing(Content::File, path);
    return file;
}

std::optional<std::vector<std::string>> ReadPackLines(std::string_view name) {
    const auto bytes = ReadPackFile(name);
    if (!bytes) return std::nullopt;
    std::vector<std::string> lines;
    // The reader only borrows the bytes, which must outlive it. An empty file gives an empty list,
    // not nullopt.
    CMemReader reader(*bytes);
    for (std::string line; reader.ReadLine(line);) lines.push_back(line);
    return lines;
}
