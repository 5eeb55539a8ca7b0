/*
 * Implements a loose file on a POSIX descriptor, where -1 stands for closed. Both ways of opening
 * close the old file first and go through OpenWith; reads and writes go through Transfer, which
 * joins partial transfers into one count. Read, Write and Seek share the descriptor's position,
 * while ReadAt carries its own offset.
 */
#include "system/files/DiskFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/FileSystem.h"

namespace {

/// Repeats `step(done)` until `count` bytes have moved or it moves no more.
template <class Step>
size_t Transfer(size_t count, Step step) {
    // If 100 bytes are wanted and the first step moves 60, the next is called with 60 and asks for
    // 40. An interrupted call is repeated; end of file or another error ends the loop with the
    // count so far.
    size_t done = 0;
    while (done < count) {
        const ssize_t moved = step(done);
        if (moved > 0) done += static_cast<size_t>(moved);
        else if (moved == 0 || errno != EINTR) break;
    }
    return done;
}

}  // namespace

bool CDiskFile::Open(std::string_view name) {
    Close();
    // The check is needed because open with O_RDONLY also succeeds on a directory.
    return FileSystem::IsFile(name) && OpenWith(name, O_RDONLY);
}

bool CDiskFile::OpenForWrite(std::string_view name, WriteMode mode) {
    Close();
    // Keep neither cuts the file nor moves the position: writing 4 bytes to a 10-byte file leaves
    // the last 6 as they were.
    if (!OpenWith(name, O_WRONLY | O_CREAT | (mode == WriteMode::Truncate ? O_TRUNC : 0))) return false;
    // Moves once, without O_APPEND, so a later Seek can still lead to overwriting.
    if (mode == WriteMode::Append) SeekToEnd();
    return true;
}

bool CDiskFile::OpenWith(std::string_view name, int flags) {
    // Needs a closed object: if the name does not resolve, the descriptor stays as it was.
    // O_CLOEXEC keeps it from programs started by exec.
    if (const auto path = FileSystem::Resolve(name)) m_nDescriptor = open(path->c_str(), flags | O_CLOEXEC, 0666);
    return IsOpen();
}

void CDiskFile::Close() {
    if (m_nDescriptor >= 0) close(m_nDescriptor);
    m_nDescriptor = -1;
}

size_t CDiskFile::GetSize() const {
    struct stat status {};
    return fstat(m_nDescriptor, &status) == 0 ? static_cast<size_t>(status.st_size) : 0;
}

size_t CDiskFile::Read(void* buffer, size_t count) {
    return Transfer(count,
                    [&](size_t done) { return read(m_nDescriptor, static_cast<char*>(buffer) + done, count - done); });
}

size_t CDiskFile::ReadAt(size_t offset, void* buffer, size_t count) const {
    return Transfer(count, [&](size_t done) {
        return pread(m_nDescriptor, static_cast<char*>(buffer) + done, count - done, static_cast<off_t>(offset + done));
    });
}

size_t CDiskFile::Write(const void* buffer, size_t count) {
    return Transfer(count, [&](size_t done) {
        return write(m_nDescriptor, static_cast<const char*>(buffer) + done, count - done);
    });
}

size_t CDiskFile::Tell() const {
    const off_t position = lseek(m_nDescriptor, 0, SEEK_CUR);
    return position < 0 ? 0 : static_cast<size_t>(position);
}

size_t CDiskFile::Seek(int64_t offset, SeekOrigin origin) {
    // Must follow the order of SeekOrigin, whose value is the index.
    constexpr int kWhence[] = {SEEK_SET, SEEK_CUR, SEEK_END};
    // A failed lseek leaves the position unchanged, and Tell then reports it.
    lseek(m_nDescriptor, offset, kWhence[static_cast<size_t>(origin)]);
    return Tell();
}
