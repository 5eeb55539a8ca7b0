/*
 * Turns game names into paths below one root folder and reads, lists, saves, renames and removes
 * what lies there. A name is split and checked by Components, then Child matches it to the disk
 * one component at a time. Saving goes on by path: SavePath clears dead leftovers, writes and
 * syncs a temporary file, then renames it over the target. The root and the write fault are
 * globals without a lock.
 */
#include "platform/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <fstream>

#include "base/Gbk.h"

namespace fs = std::filesystem;

namespace {

fs::path g_root = ".";
std::optional<FileSystem::WriteFault> g_fault;

// Works out `.` and `..` while splitting: `a\..\b` gives `b`, while `..\b` is refused. The views
// point into `name`, which must outlive them.
std::optional<std::vector<std::string_view>> Components(std::string_view name) {
    const bool absolute = name.starts_with('\\') || name.starts_with('/') || Gbk::Find(name, ':') != Gbk::npos;
    if (absolute || name.find('\0') != Gbk::npos) return std::nullopt;

    std::vector<std::string_view> components;
    // A plain split could cut a Chinese character in two, as the second byte of a GBK pair may be
    // 0x5C, the backslash.
    for (const std::string_view component : Gbk::Tokens(name, "\\/")) {
        if (component == "..") {
            if (components.empty()) return std::nullopt;
            components.pop_back();
        } else if (component != ".") {
            components.push_back(component);
        }
    }
    return components;
}

std::string GameName(const fs::directory_entry& entry) {
    return Gbk::FromUtf8(entry.path().filename().native());
}

// An exact match wins over one in another case. With no match the name comes back as given, so
// that a save can create it.
fs::path Child(const fs::path& folder, std::string_view name) {
    std::error_code error;
    fs::path exact = folder / Gbk::ToUtf8(name);
    if (fs::exists(exact, error)) return exact;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (Gbk::EqualNoCase(GameName(entry), name)) return entry.path();
    }
    return exact;
}

bool WriteAll(int file, ByteView bytes) {
    // With room for 10 bytes, a save of 25 writes 10 and fails; one of exactly 10 is not cut.
    const bool cut = g_fault && g_fault->room < bytes.size();
    if (cut) bytes = bytes.first(g_fault->room);
    // `write` may take only part of the bytes, so the rest is offered again.
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written <= 0) return false;
        bytes = bytes.subspan(static_cast<size_t>(written));
    }
    if (cut && g_fault->killed) {
        fsync(file);
        std::raise(SIGKILL);
    }
    if (cut) errno = ENOSPC;
    return !cut && fsync(file) == 0;
}

/// A file that SavePath left beside `path` when its process died part-way: "<name>.<pid>-<n>.tmp" of a process that
/// is gone. Another running client's file may be a save in progress, so it stays.
bool IsStaleTemporary(const fs::path& entry, const fs::path& path) {
    const std::string name = entry.filename().native(), prefix = path.filename().native() + ".";
    if (!name.starts_with(prefix) || !name.ends_with(".tmp")) return false;
    // The 4 is the length of ".tmp". For `a.dat`, `a.dat.812-3.tmp` leaves "812-3". In `a.dat.tmp`
    // both ends share a dot, so the count wraps to npos and leaves "tmp", which has no dash.
    const std::string_view middle = std::string_view(name).substr(prefix.size(), name.size() - prefix.size() - 4);
    const size_t dash = middle.find('-');
    const auto digits = [](std::string_view text) {
        // At most nine digits, so that the number fits `stol` and pid_t.
        return !text.empty() && text.size() < 10 &&
               std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
    };
    if (dash == std::string_view::npos || !digits(middle.substr(0, dash)) || !digits(middle.substr(dash + 1)))
        return false;
    const pid_t owner = static_cast<pid_t>(std::stol(std::string(middle.substr(0, dash))));
    // Signal 0 only asks whether the process exists. EPERM means that it does, under another user,
    // so only ESRCH counts as gone.
    return owner != getpid() && kill(owner, 0) != 0 && errno == ESRCH;
}

void RemoveStaleTemporaries(const fs::path& path) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(path.parent_path(), error)) {
        if (IsStaleTemporary(entry.path(), path) && entry.is_regular_file(error)) fs::remove(entry.path(), error);
    }
}

/// Makes a rename in the folder last. Some file systems cannot sync a folder; the rename stands there all the same.
void SyncFolder(const fs::path& folder) {
    const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    fsync(handle);
    close(handle);
}

}  // namespace

namespace FileSystem {

void SetRoot(const fs::path& installation) {
    // Made absolute so that a later change of the working directory does not move the root.
    g_root = fs::absolute(installation);
}
const fs::path& Root() {
    return g_root;
}

std::optional<fs::path> Resolve(std::string_view name) {
    const auto components = Components(name);
    if (!components) return std::nullopt;
    fs::path path = g_root;
    for (const std::string_view component : *components) path = Child(path, component);
    return path;
}

bool IsFile(std::string_view name) {
    std::error_code error;
    const auto path = Resolve(name);
    return path && fs::is_regular_file(*path, error);
}

bool IsFolder(std::string_view name) {
    std::error_code error;
    const auto path = Resolve(name);
    return path && fs::is_directory(*path, error);
}

std::optional<Bytes> Read(std::string_view name) {
    const auto path = Resolve(name);
    return path ? ReadPath(*path) : std::nullopt;
}

bool Save(std::string_view name, ByteView bytes) {
    const auto path = Resolve(name);
    // `.` resolves to the root itself, which must not be replaced by a file.
    return path && *path != g_root && SavePath(*path, bytes);
}

bool CreateFolder(std::string_view name) {
    std::error_code error;
    if (const auto path = Resolve(name)) fs::create_directories(*path, error);
    // Asked of the disk because create_directories also returns false for a folder that was
    // already there.
    return IsFolder(name);
}

bool Remove(std::string_view name) {
    std::error_code error;
    return IsFile(name) && fs::remove(*Resolve(name), error);
}

bool Rename(std::string_view from, std::string_view to) {
    const auto target = Resolve(to);
    // An existing target file is replaced. Once IsFile holds, Resolve has a path to dereference.
    return target && IsFile(from) && std::rename(Resolve(from)->c_str(), target->c_str()) == 0;
}

std::vector<std::string> List(std::string_view folder, std::string_view suffix) {
    std::vector<std::string> names;
    const auto path = Resolve(folder);
    if (!path) return names;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(*path, error)) {
        std::string name = GameName(entry);
        if (entry.is_regular_file(error) && Gbk::EndsWithNoCase(name, suffix)) names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<Bytes> ReadPath(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    Bytes bytes(size);
    std::ifstream file(path, std::ios::binary);
    // An empty file gives empty bytes, not nullopt. One that shrank since its size was taken fails
    // here.
    if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

bool SavePath(const fs::path& path, ByteView bytes) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    RemoveStaleTemporaries(path);

    // Two clients, or two threads, may save one file at once.
    static std::atomic<int> s_saves = 0;
    // IsStaleTemporary parses this pattern, so the two must change together. The file lies in the
    // target's own folder because a rename cannot cross file systems.
    const std::string temporary = Format("%s.%d-%d.tmp", path.native(), getpid(), s_saves++);
    const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0) return false;
    const bool written = WriteAll(file, bytes);
    // `close` comes first so that the handle is released even after a failed write.
    if (close(file) == 0 && written && std::rename(temporary.c_str(), path.c_str()) == 0) {
        SyncFolder(path.parent_path());
        return true;
    }
    unlink(temporary.c_str());
    return false;
}

void InjectWriteFault(std::optional<WriteFault> fault) {
    g_fault = fault;
}

}  // namespace FileSystem
