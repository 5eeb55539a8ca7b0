/*
 * Opens the archive's index with its data and patch files, then finds members by name and reads
 * their bytes. StartArc builds a complete Archive on the side and only then puts it in g_archive,
 * which Find, LoadMember and MemberNames read without a lock. Find yields a pointer into the
 * sorted entry table; LoadMember follows such an entry to its file, reads at its offset and
 * deciphers the bytes if they are marked. Shutdown closes the files and ends the life of those
 * pointers.
 */
#include "system/files/ArcFile.h"

#include <algorithm>
#include <map>

#include "base/Cipher.h"
#include "platform/FileSystem.h"
#include "platform/PlatformIni.h"
#include "system/files/DiskFile.h"

namespace {

constexpr const char* kStartArc = "CArcFile::StartArc";

struct Archive {
    ArcKeys keys;
    std::vector<ArcEntry> entries;  ///< Sorted by hash.
    Bytes names;
    // A CDiskFile can be neither copied nor moved, but map nodes stay where they are when the
    // whole Archive is moved.
    std::map<uint32_t, CDiskFile> dataFiles;
    std::map<uint32_t, CDiskFile> patchFiles;

    // Runs up to the next zero byte, which the check in LoadIndex guarantees. The view points into
    // names.
    std::string_view NameOf(const ArcEntry& entry) const {
        return reinterpret_cast<const char*>(names.data()) + entry.nameOffset;
    }
};

Archive g_archive;

ArcKeys ReadKeys() {
    return {.scrambleMultiplier = PlatformIni::Number("content.scramble_multiplier"),
            .archiveKey = PlatformIni::Number("content.archive_key"),
            .memberKey = PlatformIni::Number("content.member_key"),
            .memberHead = PlatformIni::Number("content.member_head"),
            .memberTail = PlatformIni::Number("content.member_tail")};
}

// Works on a copy, since DecryptBuffer changes its buffer in place.
Bytes ReadBlock(CByteReader& index, size_t size, const ArcKeys& keys) {
    const ByteView stored = index.ReadBytes(size);
    Bytes block(stored.begin(), stored.end());
    DecryptBuffer(keys.archiveKey, keys.scrambleMultiplier, block);
    return block;
}

template <class Row>
std::vector<Row> ReadTable(CByteReader& index, uint32_t count, const ArcKeys& keys) {
    // The table is deciphered as one block: 10 entries of 24 bytes are a single run of 240.
    const Bytes block = ReadBlock(index, count * Row::kSize, keys);
    CByteReader reader(block);
    std::vector<Row> rows;
    CFieldIo(reader).Items(rows, count);
    return rows;
}

void LoadIndex(Archive& archive, ByteView bytes) {
    CByteReader index(bytes);
    // The header is not enciphered. The blocks follow one another, so the reads must keep this
    // order: entries, names, patches.
    const auto header = ReadRecord<ArcHeader>(index);
    archive.entries = ReadTable<ArcEntry>(index, header.entryCount, archive.keys);
    archive.names = ReadBlock(index, header.nameBlockSize, archive.keys);
    const auto patches = ReadTable<ArcPatch>(index, header.patchCount, archive.keys);

    // A name must start at or before the last zero, or NameOf would run off the block. In
    // "A\0BC\0" that zero is at 4: offset 2 gives "BC", offset 5 is refused.
    const size_t lastNameEnd = AsText(archive.names).rfind('\0');
    for (const ArcEntry& entry : archive.entries) {
        Require(lastNameEnd != Gbk::npos && entry.nameOffset <= lastNameEnd, "a name lies outside the name block");
    }
    // Find's binary search needs this order. Being stable, the sort keeps members of equal hash as
    // the index had them.
    std::stable_sort(archive.entries.begin(), archive.entries.end(),
                     [](const ArcEntry& a, const ArcEntry& b) { return a.hash < b.hash; });

    for (uint32_t number = 0; number < header.dataFileCount; ++number) {
        const std::string name = Arc::DataFileName(number);
        if (!archive.dataFiles[number].Open(name)) ThrowError(kStartArc, "Can't open arc file [%s]", name);
    }
    // Patch numbers come from the table and may have gaps, unlike the data files, which count up
    // from 0.
    for (const ArcPatch& patch : patches) {
        const std::string name = Arc::PatchFileName(patch.number);
        if (!archive.patchFiles[patch.number].Open(name)) ThrowError(kStartArc, "Can't open patcharc file [%s]", name);
    }
}

const CDiskFile* FileOf(const ArcEntry& entry) {
    const auto& files = entry.patch != 0 ? g_archive.patchFiles : g_archive.dataFiles;
    // Uses find because operator[] would insert a missing number into a map that other threads may
    // be reading.
    const auto found = files.find(entry.patch != 0 ? entry.patch : entry.dataFile);
    return found != files.end() ? &found->second : nullptr;
}

void DecipherIfMarked(Bytes& member, const ArcKeys& keys) {
    constexpr size_t kMarkerSize = sizeof(uint32_t);
    // Both marker words must fit without overlapping, hence at least 8 bytes. Anything that fails
    // one of these three tests stays as stored.
    if (keys.memberKey == 0 || member.size() < 2 * kMarkerSize) return;
    if (CByteReader(member).U32() != keys.memberHead) return;
    if (CByteReader(ByteView(member).last(kMarkerSize)).U32() != keys.memberTail) return;
    // The markers are not part of the enciphered bytes and must go first: a stored member of 20
    // bytes leaves 12 to decipher.
    member.resize(member.size() - kMarkerSize);
    member.erase(member.begin(), member.begin() + kMarkerSize);
    DecryptBuffer(keys.memberKey, keys.scrambleMultiplier, member);
}

}  // namespace

void CArcFile::StartArc(std::string_view name) {
    const std::string indexName = std::string(name) + ".sai";
    const auto index = FileSystem::Read(indexName);
    if (!index) ThrowError(kStartArc, "Can't open arc index file [%s]", indexName);

    Archive archive{.keys = ReadKeys()};
    try {
        LoadIndex(archive, *index);
    } catch (const CBadInput& error) {
        ThrowError(kStartArc, "Damaged arc index file [%s]: %s", indexName, error.what());
    }
    g_archive = std::move(archive);
}

void CArcFile::Shutdown() {
    g_archive = {};
}

std::vector<std::string> CArcFile::MemberNames() {
    std::vector<std::string> names;
    for (const ArcEntry& entry : g_archive.entries) names.emplace_back(g_archive.NameOf(entry));
    return names;
}

const ArcEntry* CArcFile::Find(std::string_view name) {
    const std::string normal = Arc::NormaliseName(name);
    const uint32_t hash = Arc::HashName(normal);
    const auto& entries = g_archive.entries;
    // Lands on the first entry whose hash is not below the wanted one. The hash is taken from the
    // normalised name, so "datas/ui/login.xml" is sought as "UI\LOGIN.XML".
    auto entry = std::partition_point(entries.begin(), entries.end(), [&](const ArcEntry& e) { return e.hash < hash; });
    // Different names can share a hash, so the name decides: "A" gives 33, and so does "!!" with 1
    // + (1 << 5).
    for (; entry != entries.end() && entry->hash == hash; ++entry) {
        if (g_archive.NameOf(*entry) == normal) return &*entry;
    }
    return nullptr;
}

std::optional<Bytes> CArcFile::LoadMember(const ArcEntry& entry) {
    const CDiskFile* file = FileOf(entry);
    // Widened before adding, so that with a 64-bit size_t a large offset cannot wrap round.
    // Checking first also avoids allocating a buffer for a size the file cannot supply.
    if (!file || size_t{entry.offset} + entry.storedSize > file->GetSize()) return std::nullopt;
    Bytes member(entry.storedSize);
    // ReadAt leaves the shared file's position alone, so loaders on several threads do not disturb
    // each other.
    if (file->ReadAt(entry.offset, member.data(), member.size()) != member.size()) return std::nullopt;
    DecipherIfMarked(member, g_archive.keys);
    return member;
}
