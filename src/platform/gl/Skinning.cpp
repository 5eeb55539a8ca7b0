#include "platform/gl/Skinning.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/gl/Program.h"

namespace {

/// The weights as the vertex shader reads them: at most three, and those that the vertex lacks are 0.
constexpr int kReadWeights = 3;

/// The slot that the vertex follows wholly, or nothing. The weights are taken as the vertex shader takes them: the
/// last one is what the others leave of 1.
std::optional<uint8_t> SoleBone(const uint8_t* vertex, const VertexLayout& layout, int matrices) {
    std::array<float, kReadWeights> stored{};
    if (layout.weights != VertexLayout::kAbsent)
        std::memcpy(stored.data(), vertex + layout.weights, sizeof(float) * std::min(layout.weightCount, kReadWeights));
    // A vertex that names no matrices takes the first four.
    std::array<uint8_t, 4> slots{0, 1, 2, 3};
    if (layout.indices != VertexLayout::kAbsent) {
        const uint8_t* bytes = vertex + layout.indices;
        // A colour lies blue, green, red, alpha in memory, and its red names the first matrix.
        if (layout.indicesAsColor) slots = {bytes[2], bytes[1], bytes[0], bytes[3]};
        else std::memcpy(slots.data(), bytes, slots.size());
    }
    std::optional<uint8_t> sole;
    float rest = 1;
    for (int i = 0; i < matrices; ++i) {
        const float weight = i == matrices - 1 ? rest : stored[i];
        rest -= weight;
        if (weight == 0) continue;
        if (weight != 1 || sole) return std::nullopt;
        sole = slots[i];
    }
    return sole;
}

}  // namespace

std::optional<uint8_t> SoleBoneOf(const VertexList& vertices, const IndexList& indices, int matrices) {
    matrices = std::min(matrices, kMaxSkinMatrices);
    if (matrices <= 0 || vertices.layout.pretransformed) return std::nullopt;
    std::optional<uint8_t> sole;
    for (size_t i = 0; i < indices.count; ++i) {
        const auto slot = SoleBone(vertices.data + indices[i] * vertices.stride, vertices.layout, matrices);
        if (!slot || (sole && slot != sole)) return std::nullopt;
        sole = slot;
    }
    return sole;
}
