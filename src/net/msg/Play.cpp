/*
 * Packs grades at two bits each, and turns the raw entries of the results into records and back.
 * Both directions run through the same field code; the message does not carry its ResultLayout, so
 * reading needs the one used for writing.
 */
#include "net/msg/Play.h"

namespace {

constexpr size_t kGradesPerByte = 4;
constexpr int kBitsPerGrade = 2;
constexpr uint8_t kGradeMask = 3;

/// The fewest bytes that an entry of the results can take.
constexpr size_t kMinEntryBytes = 47;

}  // namespace

void PackedGrades(CFieldIo& io, std::vector<uint8_t>& grades) {
    auto count = static_cast<uint32_t>(grades.size());
    io(count);
    // Rounds up, so 5 grades take 2 bytes; in 64 bits a count near the uint32 limit cannot wrap to
    // a small size.
    const int64_t byteCount = (int64_t{count} + kGradesPerByte - 1) / kGradesPerByte;
    std::vector<uint8_t> packed(io.IsReading() ? 0 : static_cast<size_t>(byteCount));
    // Grades 1, 2, 3, 0 become 1 + 8 + 48 = 57.
    for (size_t i = 0; !io.IsReading() && i < grades.size(); ++i)
        packed[i / kGradesPerByte] |= (grades[i] & kGradeMask) << (kBitsPerGrade * (i % kGradesPerByte));
    // A count that the message cannot hold fails here, before anything is made for it.
    io.Items(packed, byteCount);
    if (!io.IsReading()) return;
    grades.assign(count, 0);
    for (size_t i = 0; i < count; ++i)
        grades[i] = (packed[i / kGradesPerByte] >> (kBitsPerGrade * (i % kGradesPerByte))) & kGradeMask;
}

std::vector<GameResultEntry> GameResultsNotice::ReadEntries(ResultLayout layout) const {
    CByteReader reader(entries);
    std::vector<GameResultEntry> read(reader.CheckCount(count, kMinEntryBytes));
    CFieldIo io(reader);
    for (GameResultEntry& entry : read) entry.Fields(io, layout);
    return read;
}

// The list is a copy because Fields, which also reads, needs entries it may change.
GameResultsNotice GameResultsNotice::Of(std::vector<GameResultEntry> list, ResultLayout layout) {
    CByteWriter writer;
    CFieldIo io(writer);
    for (GameResultEntry& entry : list) entry.Fields(io, layout);
    return {static_cast<int32_t>(list.size()), writer.Take()};
}
