/*
 * Unpacks result rows and the grow kind from the message's raw bytes and packs them again, both
 * through VQResultRow::Fields.
 */
#include "net/msg/KeySeq.h"

namespace {

/// The fewest bytes of a row of the results.
constexpr size_t kMinRowBytes = 62;

}  // namespace

VQResultsNotice::Read VQResultsNotice::ReadRows(bool pet) const {
    CByteReader reader(rest);
    Read read{.rows = std::vector<VQResultRow>(reader.CheckCount(count, kMinRowBytes))};
    CFieldIo io(reader);
    // Nothing in the bytes tells whether each row holds the pet's 9 extra bytes (62 becomes 71),
    // so `pet` must match the sender's.
    for (VQResultRow& row : read.rows) row.Fields(io, pet);
    io(read.growKind);
    return read;
}

VQResultsNotice VQResultsNotice::Of(std::vector<VQResultRow> rows, bool pet, uint8_t growKind) {
    CByteWriter writer;
    CFieldIo io(writer);
    for (VQResultRow& row : rows) row.Fields(io, pet);
    io(growKind);
    return {static_cast<uint32_t>(rows.size()), writer.Take()};
}
