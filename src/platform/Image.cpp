#include "platform/Image.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <climits>
#include <memory>

#include "base/Cipher.h"
#include "base/Gbk.h"
#include "platform/Dds.h"
#include "platform/RleBitmap.h"

namespace {

constexpr int kJpgQuality = 92;

/// Between ARGB values and bytes in the order R, G, B, A, either way.
uint32_t SwapRedAndBlue(uint32_t pixel) {
    return (pixel & 0xFF00FF00) | (pixel >> 16 & 0xFF) | (pixel & 0xFF) << 16;
}

Image DecodeDds(ByteView file) {
    DdsPicture picture = ReadDds(file);
    Require(picture.format == BlockFormat::None, "the picture is compressed");
    return std::move(picture.image);
}

using DecodedPixels = std::unique_ptr<stbi_uc, void (*)(void*)>;

/// What the picture library reads beyond the kinds that the game's pictures come in, by the bytes they begin with.
constexpr std::pair<std::string_view, std::string_view> kUnlistedKinds[] = {
    {"GIF8", "gif"}, {"8BPS", "psd"}, {"#?RADIANCE", "hdr"}, {"#?RGBE", "hdr"}, {"\x53\x80\xF6\x34", "pic"},
    {"P5", "pnm"},   {"P6", "pnm"}};

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";

bool IsPng(ByteView file) {
    return AsText(file).starts_with(kPngSignature);
}

uint32_t BigEndianU32(ByteView bytes) {
    return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 | bytes[3];
}

/// Every chunk of a png file whole, with the checksum it carries, from its header to its end: what a cut or damaged
/// file fails, at a small part of the cost of unpacking its pixels.
void CheckPngChunks(ByteView file) {
    size_t at = kPngSignature.size();
    bool first = true, pixels = false;
    for (;;) {
        Require(file.size() - at >= 12, "the picture is cut short");
        const uint32_t length = BigEndianU32(file.subspan(at));
        Require(length <= INT32_MAX && length <= file.size() - at - 12, "the picture is cut short");
        const ByteView typeAndData = file.subspan(at + 4, 4 + size_t{length});
        Require(Crc32Buffer(typeAndData) == BigEndianU32(file.subspan(at + 8 + length)),
                "a part of the picture is damaged");
        const std::string_view type = AsText(typeAndData.first(4));
        Require(!first || (type == "IHDR" && length == 13), "the picture has no header");
        if (type == "IDAT") pixels = true;
        if (type == "IEND") break;
        first = false;
        at += 12 + size_t{length};
    }
    Require(pixels, "the picture has no pixels");
}

/// The size that the picture library finds in the file's header, if it is one that the game reads.
Size SizeOf(ByteView file) {
    Require(!file.empty() && file.size() <= INT_MAX, "senseless file size");
    for (const auto& [start, kind] : kUnlistedKinds) {
        if (AsText(file).starts_with(start)) throw CBadInput(Format("a %s picture, which is not read", kind));
    }
    if (IsPng(file)) CheckPngChunks(file);
    Size size;
    int channels = 0;
    Require(stbi_info_from_memory(file.data(), static_cast<int>(file.size()), &size.width, &size.height, &channels),
            "not a picture");
    // A bitmap that is stored top row first reports a negative height here.
    const auto isSide = [](int side) { return side != 0 && side >= -kMaxImageSide && side <= kMaxImageSide; };
    Require(isSide(size.width) && isSide(size.height), "senseless size");
    return size;
}

/// The bytes R, G, B, A of each pixel, and the size.
DecodedPixels DecodeRgba(ByteView file, Size& size) {
    size = SizeOf(file);
    int channels = 0;
    DecodedPixels rgba(stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &size.width, &size.height,
                                             &channels, STBI_rgb_alpha),
                       stbi_image_free);
    Require(rgba != nullptr, "damaged picture");
    return rgba;
}

Image DecodeOther(ByteView file) {
    Size size;
    const DecodedPixels rgba = DecodeRgba(file, size);
    Image image{size.width, size.height, {}};
    image.pixels.resize(static_cast<size_t>(size.width) * size.height);
    std::memcpy(image.pixels.data(), rgba.get(), image.pixels.size() * sizeof(uint32_t));
    for (uint32_t& pixel : image.pixels) pixel = SwapRedAndBlue(pixel);
    return image;
}

Bytes ChannelBytes(const Image& image, int channels) {
    Bytes bytes(image.pixels.size() * channels);
    uint8_t* out = bytes.data();
    for (const uint32_t pixel : image.pixels) {
        const uint32_t rgba = SwapRedAndBlue(pixel);
        std::memcpy(out, &rgba, channels);
        out += channels;
    }
    return bytes;
}

void AppendTo(void* file, void* data, int size) {
    static_cast<CByteWriter*>(file)->WriteBytes({static_cast<const uint8_t*>(data), static_cast<size_t>(size)});
}

}  // namespace

Image Image::Filled(int width, int height, uint32_t color) {
    return {width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height, color)};
}

std::optional<ImageType> ImageTypeOf(std::string_view extension) {
    if (Gbk::EqualNoCase(extension, "bmp")) return ImageType::Bmp;
    if (Gbk::EqualNoCase(extension, "jpg")) return ImageType::Jpg;
    if (Gbk::EqualNoCase(extension, "png")) return ImageType::Png;
    return std::nullopt;
}

Image DecodeImage(ByteView file, std::string_view name) {
    try {
        if (IsDds(file)) return DecodeDds(file);
        return IsRleBitmap(file) ? ReadRleBitmap(file) : DecodeOther(file);
    } catch (const CBadInput& error) {
        ThrowError("DecodeImage", "%s: %s", name, error.what());
    }
}

Size CheckImage(ByteView file) {
    if (IsDds(file) || IsRleBitmap(file)) {
        const Image image = IsDds(file) ? DecodeDds(file) : ReadRleBitmap(file);
        return {image.width, image.height};
    }
    // A png file is checked by its chunks' checksums; unpacking its pixels here would be done again when it is drawn.
    if (IsPng(file)) return SizeOf(file);
    Size size;
    DecodeRgba(file, size);
    return size;
}

Bytes EncodeImage(const Image& image, ImageType type) {
    const int channels = type == ImageType::Png ? STBI_rgb_alpha : STBI_rgb;
    const Bytes pixels = ChannelBytes(image, channels);
    const int width = image.width, height = image.height;
    CByteWriter file;
    bool written = false;
    switch (type) {
    case ImageType::Bmp:
        written = stbi_write_bmp_to_func(AppendTo, &file, width, height, channels, pixels.data());
        break;
    case ImageType::Jpg:
        written = stbi_write_jpg_to_func(AppendTo, &file, width, height, channels, pixels.data(), kJpgQuality);
        break;
    case ImageType::Png:
        written = stbi_write_png_to_func(AppendTo, &file, width, height, channels, pixels.data(), 0);
        break;
    }
    if (!written) ThrowError("EncodeImage", "cannot encode a picture of %d x %d", width, height);
    return file.Take();
}
