/*
 * Works out from a vertex format's bits where each part of a vertex lies and how large the vertex
 * is. The parts are taken in their fixed order in memory, so moving one step shifts every offset
 * after it.
 */
#include "platform/VertexFormat.h"

namespace {

constexpr uint32_t kPositionMask = 0x00E;
constexpr int kValueSize = 4;

/// The floats in one set of texture coordinates.
int UvSetLength(uint32_t format, int set) {
    constexpr int kLengths[] = {2, 3, 4, 1};
    // Two bits a set, from bit 16 up; code 0 means two floats and code 3 means one.
    return kLengths[(format >> (16 + 2 * set)) & 3];
}

}  // namespace

std::optional<VertexLayout> VertexLayout::Of(uint32_t format) {
    constexpr int kMaxUvSets = 8;
    const uint32_t position = format & kPositionMask;
    const int uvSets = static_cast<int>(format >> 8) & 0xF;
    if (position == 0 || uvSets > kMaxUvSets) return std::nullopt;

    VertexLayout layout;
    // Grows the vertex and returns the offset where the new part begins.
    const auto take = [&layout](int values) {
        layout.size += values * kValueSize;
        return layout.size - values * kValueSize;
    };
    layout.pretransformed = position == Fvf::kXyzRhw;
    take(layout.pretransformed ? 4 : 3);
    if (position >= Fvf::kXyzB1) {
        const bool indexed = format & (Fvf::kLastBetaUByte4 | Fvf::kLastBetaColor);
        // The indices take the place of the last weight: position bits 0xA give (10 - 4) / 2 = 3,
        // or 2 when indexed.
        layout.weightCount = static_cast<int>(position - Fvf::kXyzRhw) / 2 - (indexed ? 1 : 0);
        if (layout.weightCount > 0) layout.weights = take(layout.weightCount);
        if (indexed) layout.indices = take(1);
        layout.indicesAsColor = format & Fvf::kLastBetaColor;
    }
    if (format & Fvf::kNormal) layout.normal = take(3);
    // No offset is kept, but the space must be counted for the parts behind it.
    if (format & Fvf::kPointSize) take(1);
    if (format & Fvf::kDiffuse) layout.diffuse = take(1);
    if (format & Fvf::kSpecular) layout.specular = take(1);
    for (int set = 0; set < uvSets; ++set) {
        const int offset = take(UvSetLength(format, set));
        if (set == 0 && UvSetLength(format, set) >= 2) layout.uv = offset;
    }
    return layout;
}
