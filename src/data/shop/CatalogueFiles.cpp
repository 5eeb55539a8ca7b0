/*
 * Keeps the shop's items and suits in two local cache files. Saving writes a plain header and
 * fixed-size records, scrambles the records and appends a checksum; loading undoes this in reverse
 * and gives nothing if a check fails. One field function per record type serves both directions,
 * so reading and writing cannot drift apart.
 */
#include "data/shop/CatalogueFiles.h"

#include "platform/FileSystem.h"

namespace {

constexpr std::string_view kItemFile = "iteminfo.dat";
constexpr std::string_view kSuitFile = "setinfo.dat";
constexpr int32_t kItemFormat = 2;
// The item header is three 32-bit words: format, version and count. The suit header is the count
// alone. The record sizes must equal what ItemFields and SuitFields write, or LoadCache refuses
// the file.
constexpr size_t kItemHeaderSize = 12, kItemRecordSize = 156;
constexpr size_t kSuitHeaderSize = 4, kSuitRecordSize = 364;

// The order and widths here are the file's layout; a change to them calls for a new kItemFormat,
// so that older files are refused.
void ItemFields(CFieldIo io, CItemInfo& row) {
    io(row.rowId, row.code, row.kind, row.currency).Skip(3)(row.price).FixedText(row.name, 50).FixedText(row.style, 50);
    io.As<uint32_t>(row.level).As<int32_t>(row.days).As<int32_t>(row.pieces);
    io(row.hot, row.upgrade, row.numbered, row.isNew, row.oneYuan, row.festive, row.brandA, row.brandB, row.gender);
    io.FixedText(row.numberText, 10)(row.listed, row.dollar).Skip(3);
}

void SuitFields(CFieldIo io, CItemSetInfo& suit) {
    io(suit.code);
    for (SuitPart& part : suit.parts) io(part.code).As<int32_t>(part.pieces).FixedText(part.name, 52);
}

/// Its own reverse.
void ScrambleRecords(Bytes& file, size_t headerSize) {
    // Wraps modulo 256: 0x10 becomes 0x97, and 0x97 becomes 0x10 again. The header stays plain, so
    // the count can be read first.
    constexpr uint8_t kConstant = 0xA7;
    for (size_t i = headerSize; i < file.size(); ++i) file[i] = static_cast<uint8_t>(kConstant - file[i]);
}

void SaveCache(std::string_view name, Bytes file, size_t headerSize) {
    ScrambleRecords(file, headerSize);
    // Covers the header and the scrambled records, so LoadCache must compare it before
    // unscrambling.
    file.push_back(CacheChecksum(file));
    if (!FileSystem::Save(name, file)) LogError("SaveCache", "cannot write %s", name);
}

/// Unscrambled and without its checksum, if that is right and the header's last word counts the records that follow.
std::optional<Bytes> LoadCache(std::string_view name, size_t headerSize, size_t recordSize) {
    auto file = FileSystem::Read(name);
    // Leaves at least the header and the checksum byte to read.
    if (!file || file->size() <= headerSize) return std::nullopt;
    const uint8_t checksum = file->back();
    file->pop_back();
    const size_t count = CByteReader(ByteView(*file).subspan(headerSize - sizeof(uint32_t))).U32();
    // Two items need 12 + 2 * 156 = 324 bytes here. The loaders size their lists by the count this
    // confirms.
    if (checksum != CacheChecksum(*file) || file->size() != headerSize + count * recordSize) return std::nullopt;
    ScrambleRecords(*file, headerSize);
    return file;
}

}  // namespace

// An 8-bit CRC, highest bit first, starting from 0xFF: no bytes give 0xFF, a single 0xFF gives 0.
uint8_t CacheChecksum(ByteView bytes) {
    constexpr unsigned kPolynomial = 0x77;
    uint8_t crc = 0xFF;
    for (const uint8_t byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = static_cast<uint8_t>((crc << 1) ^ (crc & 0x80 ? kPolynomial : 0));
    }
    return crc;
}

std::optional<CachedItems> LoadItemInfo() {
    const auto file = LoadCache(kItemFile, kItemHeaderSize, kItemRecordSize);
    if (!file) return std::nullopt;
    CByteReader reader(*file);
    if (reader.I32() != kItemFormat) return std::nullopt;
    CachedItems items{.version = reader.I32()};
    items.rows.resize(reader.U32());
    for (CItemInfo& row : items.rows) ItemFields(CFieldIo(reader), row);
    return items;
}

void SaveItemInfo(const CachedItems& items) {
    CByteWriter file;
    file.I32(kItemFormat).I32(items.version).U32(static_cast<uint32_t>(items.rows.size()));
    // Two passes put the suits after all other items, so the order may differ from that of
    // items.rows.
    for (const bool suits : {false, true}) {
        for (CItemInfo row : items.rows) {
            if (row.IsSuit() == suits) ItemFields(CFieldIo(file), row);
        }
    }
    SaveCache(kItemFile, file.Take(), kItemHeaderSize);
}

std::optional<std::vector<CItemSetInfo>> LoadSetInfo() {
    const auto file = LoadCache(kSuitFile, kSuitHeaderSize, kSuitRecordSize);
    if (!file) return std::nullopt;
    CByteReader reader(*file);
    std::vector<CItemSetInfo> suits(reader.U32());
    for (CItemSetInfo& suit : suits) SuitFields(CFieldIo(reader), suit);
    return suits;
}

// An empty list makes a five-byte file, which loads as an empty list and not as a failure.
void SaveSetInfo(const std::vector<CItemSetInfo>& suits) {
    CByteWriter file;
    file.U32(static_cast<uint32_t>(suits.size()));
    // Copied because SuitFields takes a suit it may also fill.
    for (CItemSetInfo suit : suits) SuitFields(CFieldIo(file), suit);
    SaveCache(kSuitFile, file.Take(), kSuitHeaderSize);
}
