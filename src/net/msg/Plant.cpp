/*
 * Reads and writes the bytes that two plant messages keep raw in `rest`, because their layout
 * depends on the house. Each writer puts the fields down in the order its reader takes them, so
 * the two must change together. The readers check the length first and return nothing when it
 * falls short.
 */
#include "net/msg/Plant.h"

namespace {

constexpr size_t kCommonTailBytes = 5;  // one unused byte, discount, rich tree, one unused byte, style

}  // namespace

std::optional<PlantInfoReply::Tail> PlantInfoReply::ReadTail(PlantHouse house) const {
    const bool single = house == PlantHouse::Single;
    const size_t wetBytes = single && !entries.empty() ? sizeof(int32_t) + 1 : 0;
    const size_t seedBytes = single ? kSeededFlowers * sizeof(int32_t) : 0;
    // A single house with a plant needs 5 + 5 + 16 = 26 bytes, one without 21, the love house 5;
    // further bytes are ignored.
    if (rest.size() < wetBytes + kCommonTailBytes + seedBytes) return std::nullopt;
    CByteReader reader(rest);
    Tail tail;
    if (wetBytes != 0) {
        reader.Skip(sizeof(int32_t));
        tail.wetness = reader.U8();
    }
    reader.Skip(1);
    tail.discountCode = reader.U8();
    tail.richTree = reader.U8();
    reader.Skip(1);
    tail.style = reader.U8();
    if (single) {
        for (int32_t& seeds : tail.seeds) seeds = reader.Read<int32_t>();
    }
    return tail;
}

// Fill `entries` before this call: it decides whether the wetness is written.
void PlantInfoReply::WriteTail(PlantHouse house, const Tail& tail) {
    const bool single = house == PlantHouse::Single;
    CByteWriter writer;
    if (single && !entries.empty()) writer.I32(0).U8(tail.wetness);
    writer.U8(0).U8(tail.discountCode).U8(tail.richTree).U8(0).U8(tail.style);
    if (single) {
        for (int32_t seeds : tail.seeds) writer.I32(seeds);
    }
    rest = writer.Take();
}

std::optional<uint8_t> PlantUpdateNotice::PreviousStage(PlantHouse house) const {
    // Four condition bytes come first in both houses; the single house puts an int32 and a byte before the stage.
    const size_t at = 4 + (house == PlantHouse::Single ? sizeof(int32_t) + 1 : 0);
    // The byte after the stage must be there too: 6 bytes in all for the love house, 11 for the
    // single house.
    if (rest.size() < at + 2) return std::nullopt;
    return rest[at];
}

void PlantUpdateNotice::WritePreviousStage(PlantHouse house, uint8_t previous) {
    CByteWriter writer;
    writer.WriteZeros(4);
    if (house == PlantHouse::Single) writer.I32(0).U8(0);
    writer.U8(previous).U8(0);
    rest = writer.Take();
}
