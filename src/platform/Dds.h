#pragma once

#include <vector>

#include "base/Bytes.h"
#include "platform/Image.h"

enum class BlockFormat : uint8_t { None, Dxt1, Dxt3, Dxt5 };

/// The picture of a dds file: either pixels or, largest first, levels of compressed blocks.
struct DdsPicture {
    Image image;  ///< Only the size is set if the picture is compressed.
    BlockFormat format = BlockFormat::None;
    std::vector<Bytes> levels;
};

bool IsDds(ByteView file);
/// Throws CBadInput if the file is damaged or its pixel format unknown.
DdsPicture ReadDds(ByteView file);
