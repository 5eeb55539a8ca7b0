#pragma once

#include <cstddef>

#include "platform/Device.h"

/// Counts the bytes that the device's thread hands the driver for its buffers and textures, for the frame's counts.
namespace Uploads {

enum class Kind { Buffer, Stream, Texture };

void Count(Kind kind, size_t bytes);
/// Adds what was counted since the last call to the stats.
void TakeInto(DeviceStats& stats);

}  // namespace Uploads
