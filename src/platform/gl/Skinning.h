#pragma once

#include <optional>

#include "platform/gl/Batch.h"

/// The palette slot that every vertex named by the indices follows wholly, if there is one. A vertex follows a slot
/// wholly when, of the `matrices` weights that the shaders blend it with, that slot's is 1 and every other is 0, so
/// that one world matrix places it exactly where blending would. All indices must lie within the vertices.
std::optional<uint8_t> SoleBoneOf(const VertexList& vertices, const IndexList& indices, int matrices);
