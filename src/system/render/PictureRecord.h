#pragma once

#include <vector>

#include "base/Geometry.h"
#include "system/render/Handle.h"

/// A part of a texture, as sprites, billboards and controls pass it around. It does not keep the texture alive.
struct PictureRecord {
    TextureHandle texture;
    Rect rect;             ///< In pixels of the texture's source image.
    bool hasRect = false;  ///< False: the whole texture is meant. Every picture that a manager found has a rectangle.

    bool operator==(const PictureRecord&) const = default;
};

using PictureFrames = std::vector<PictureRecord>;
