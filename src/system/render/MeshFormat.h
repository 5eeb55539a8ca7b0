#pragma once

#include <array>
#include <cstdint>

#include "base/Math.h"

// The records of a ".msh" file, for its reader and for the tools that write it.

namespace MaterialFlag {
constexpr uint32_t kAlphaBlend = 1 << 0;
constexpr uint32_t kAlphaTest = 1 << 1;
constexpr uint32_t kDepthBias = 1 << 2;
constexpr uint32_t kAdditive = 1 << 3;
constexpr uint32_t kTwoSided = 1 << 4;
constexpr uint32_t kDrawLast = 1 << 5;
/// Any of the above: the subset is drawn apart from its model, with states of its own.
constexpr uint32_t kSpecial = 0x3F;
constexpr uint32_t kModulate = 1 << 12;
constexpr uint32_t kUvOffset = 1 << 16;
constexpr uint32_t kAlphaFactor = 1 << 17;
constexpr uint32_t kCopyFrame = 1 << 18;  ///< The texture shows what has been drawn so far.
constexpr uint32_t kTint = 1 << 19;
}  // namespace MaterialFlag

enum class SubMeshKind : int32_t { Skinned, Rigid, Culled };

struct OctreeNode {
    Vec3 corner, opposite;
    std::array<uint32_t, 8> children{};  ///< 0: none.
    uint32_t firstEntry = 0;             ///< In the list of leaf faces.
    uint32_t entryCount = 0;             ///< Not 0: a leaf.
};
static_assert(sizeof(OctreeNode) == 64);

namespace Msh {
constexpr int32_t kIndex16 = 101;
constexpr int32_t kIndex32 = 102;
constexpr size_t kMaterialSize = 408;
constexpr size_t kMaterialNameSize = 336;
constexpr size_t kRangeHeaderSize = 24;
constexpr int32_t kNoBone = -1;
}  // namespace Msh
