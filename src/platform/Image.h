#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "base/Geometry.h"

// Any thread may use what is here.

/// No side of a picture or texture is longer.
constexpr int kMaxImageSide = 8192;

/// A picture in memory: ARGB pixels (not premultiplied), top row first, no padding.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    static Image Filled(int width, int height, uint32_t color);

    uint32_t& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

enum class ImageType : uint8_t { Bmp, Jpg, Png };

/// The type that an extension without its dot stands for ("bmp", "jpg", "png", in any case).
std::optional<ImageType> ImageTypeOf(std::string_view extension);

/// Reads a png, bmp, tga, jpg or uncompressed dds file, whichever the bytes are. Throws, with `name` and the reason,
/// if they are none: a gif, say. Only a texture can take a compressed dds file (CTexture::FromFile).
Image DecodeImage(std::span<const uint8_t> file, std::string_view name);

/// The size that DecodeImage would give. Throws CBadInput with the reason, and logs nothing, if DecodeImage would fail;
/// a png file is judged by its header and its chunks' checksums, not by unpacking its pixels, so that one whose chunks
/// are sound but whose packed pixels are not (no writer makes such a file) fails only when it is decoded.
Size CheckImage(std::span<const uint8_t> file);

/// The bytes of a picture file. Only png keeps alpha.
std::vector<uint8_t> EncodeImage(const Image& image, ImageType type);
