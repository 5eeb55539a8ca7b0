#pragma once

#include <cstdint>
#include <optional>

/// Bits of a vertex format code, as mesh files store it. A vertex holds its elements in this order.
namespace Fvf {
constexpr uint32_t kXyz = 0x002;
constexpr uint32_t kXyzRhw = 0x004;  ///< pixels of the target, depth and 1 / w; no matrix applies
constexpr uint32_t kXyzB1 = 0x006;   ///< a position and one to five 4-byte blend values
constexpr uint32_t kXyzB2 = 0x008;
constexpr uint32_t kXyzB3 = 0x00A;
constexpr uint32_t kXyzB4 = 0x00C;
constexpr uint32_t kXyzB5 = 0x00E;
constexpr uint32_t kNormal = 0x010;
constexpr uint32_t kPointSize = 0x020;
constexpr uint32_t kDiffuse = 0x040;          ///< ARGB; opaque white when absent
constexpr uint32_t kSpecular = 0x080;         ///< ARGB; black when absent
constexpr uint32_t kTex1 = 0x100;             ///< bits 8-11 count the texture coordinate sets; only the first is drawn
constexpr uint32_t kLastBetaUByte4 = 0x1000;  ///< the last blend value is four palette indices, a byte each
constexpr uint32_t kLastBetaColor = 0x8000;   ///< the same, packed as a colour (red first)
}  // namespace Fvf

/// Byte offsets of a vertex's elements. The position is at 0.
struct VertexLayout {
    static constexpr int kAbsent = -1;

    bool pretransformed = false;
    int weightCount = 0;
    int weights = kAbsent;
    int indices = kAbsent;
    bool indicesAsColor = false;
    int normal = kAbsent;
    int diffuse = kAbsent;
    int specular = kAbsent;
    int uv = kAbsent;
    int size = 0;  ///< the least stride

    /// Nothing for a code without a position.
    static std::optional<VertexLayout> Of(uint32_t format);
};

struct VertexPC {
    static constexpr uint32_t kFormat = Fvf::kXyz | Fvf::kDiffuse;
    float x, y, z;
    uint32_t color;
};

struct VertexPCT {
    static constexpr uint32_t kFormat = Fvf::kXyz | Fvf::kDiffuse | Fvf::kTex1;
    float x, y, z;
    uint32_t color;
    float u, v;
};

struct VertexPCST {
    static constexpr uint32_t kFormat = Fvf::kXyz | Fvf::kDiffuse | Fvf::kSpecular | Fvf::kTex1;
    float x, y, z;
    uint32_t color;
    uint32_t specular;
    float u, v;
};

struct VertexScreen {
    static constexpr uint32_t kFormat = Fvf::kXyzRhw | Fvf::kDiffuse | Fvf::kTex1;
    float x, y, z, rhw;
    uint32_t color;
    float u, v;
};
