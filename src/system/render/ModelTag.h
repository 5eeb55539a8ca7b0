#pragma once

#include <cstddef>

/// Mesh, skeleton, motion and camera files begin with a tag of this many bytes (docs/formats/models.md).
constexpr size_t kModelTagSize = 12;
