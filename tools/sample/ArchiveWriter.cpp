/*
 * Collects members in memory and lays them out as an index plus data and patch files. Add fixes
 * the stored form of a member, enciphered or not; Build then walks the members in name order,
 * appends each to its file and records where it went. Build changes no member, so it can be called
 * again after further additions.
 */
#include "sample/ArchiveWriter.h"

#include <set>

#include "base/Cipher.h"

namespace {

Bytes Scrambled(Bytes bytes, uint32_t key, const ArcKeys& keys) {
    EncryptBuffer(key, keys.scrambleMultiplier, bytes);
    return bytes;
}

}  // namespace

void CArchiveWriter::Add(std::string_view name, ByteView bytes, const MemberOptions& options) {
    Bytes stored(bytes.begin(), bytes.end());
    if (options.enciphered) {
        const Bytes body = Scrambled(std::move(stored), m_keys.memberKey, m_keys);
        // Only the body is enciphered; the head and tail words around it stay plain and add 8
        // bytes to the stored size.
        stored = CByteWriter().U32(m_keys.memberHead).WriteBytes(body).U32(m_keys.memberTail).Take();
    }
    m_members[Arc::NormaliseName(name)] = {std::move(stored), options};
}

std::map<std::string, Bytes> CArchiveWriter::Build() const {
    std::map<std::string, Bytes> files;
    ArcHeader header{.entryCount = static_cast<uint32_t>(m_members.size()), .dataFileCount = 1};
    CByteWriter entries;
    CByteWriter names;
    std::set<uint32_t> patchNumbers;

    for (const auto& [name, member] : m_members) {
        const MemberOptions& place = member.options;
        Bytes& file = files[place.patch ? Arc::PatchFileName(place.patch) : Arc::DataFileName(place.dataFile)];
        // The entry must be written before the name and the bytes are appended, as both offsets
        // are the sizes so far: members of 10 and 6 bytes in one file get offsets 0 and 10.
        WriteRecord(entries, ArcEntry{.hash = Arc::HashName(name),
                                      .storedSize = static_cast<uint32_t>(member.stored.size()),
                                      .offset = static_cast<uint32_t>(file.size()),
                                      .nameOffset = static_cast<uint32_t>(names.Size()),
                                      .dataFile = place.dataFile,
                                      .patch = place.patch});
        names.WriteText(name);
        file.insert(file.end(), member.stored.begin(), member.stored.end());
        header.dataFileCount = std::max(header.dataFileCount, place.dataFile + 1);
        if (place.patch) patchNumbers.insert(place.patch);
    }
    // A sole member in data file 2 makes the count 3, so files 0 and 1 are created empty; existing
    // ones are left alone.
    for (uint32_t number = 0; number < header.dataFileCount; ++number) files.try_emplace(Arc::DataFileName(number));

    CByteWriter patches;
    for (const uint32_t number : patchNumbers) WriteRecord(patches, ArcPatch{number});
    header.nameBlockSize = static_cast<uint32_t>(names.Size());
    header.patchCount = static_cast<uint32_t>(patchNumbers.size());

    CByteWriter index;
    WriteRecord(index, header);
    // The header stays plain, and the three blocks follow in this order, each scrambled on its
    // own.
    for (CByteWriter* block : {&entries, &names, &patches}) {
        index.WriteBytes(Scrambled(block->Take(), m_keys.archiveKey, m_keys));
    }
    files["Datas.sai"] = index.Take();
    return files;
}
