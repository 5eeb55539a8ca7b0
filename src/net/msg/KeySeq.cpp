#include "net/msg/KeySeq.h"

namespace {

/// The fewest bytes of a row of the results, and of a gift (a code and two empty names).
constexpr size_t kMinRowBytes = 62, kMinGiftBytes = 6;

template <bool Amounts>
std::vector<GiftEntry> ReadGiftList(uint32_t count, const Bytes& rest) {
    CByteReader reader(rest);
    std::vector<GiftEntry> gifts(reader.CheckCount(count, kMinGiftBytes));
    CFieldIo io(reader);
    for (GiftEntry& gift : gifts) {
        io(gift.code, gift.giver, gift.receiver);
        if constexpr (Amounts) io(gift.amount);
    }
    return gifts;
}

}  // namespace

VQResultsNotice::Read VQResultsNotice::ReadRows(bool pet) const {
    CByteReader reader(rest);
    Read read{.rows = std::vector<VQResultRow>(reader.CheckCount(count, kMinRowBytes))};
    CFieldIo io(reader);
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

std::vector<GiftEntry> GiftListNotice::ReadGifts() const {
    return ReadGiftList<false>(count, rest);
}

GiftListNotice GiftListNotice::Of(std::vector<GiftEntry> gifts) {
    CByteWriter writer;
    CFieldIo io(writer);
    for (GiftEntry& gift : gifts) io(gift.code, gift.giver, gift.receiver);
    return {static_cast<uint32_t>(gifts.size()), writer.Take()};
}

std::vector<GiftEntry> GiftAmountListNotice::ReadGifts() const {
    return ReadGiftList<true>(count, rest);
}
