/*
 * Reads a dds file in one pass: the fixed header first, then either block-compressed levels or
 * plain pixels, as the format flags say. Sides are checked before anything is sized by them.
 * Compressed blocks are kept as they are, one byte array for each level, while plain pixels of 8
 * to 32 bits are converted to ARGB through the header's channel masks.
 */
#include "platform/Dds.h"

#include <algorithm>
#include <bit>

namespace {

constexpr uint32_t kHasMipCount = 0x20000;

constexpr uint32_t kHasAlpha = 0x1;
constexpr uint32_t kAlphaOnly = 0x2;
constexpr uint32_t kHasFourCc = 0x4;
constexpr uint32_t kLuminance = 0x20000;

struct DdsHeader {
    char magic[4];
    uint32_t size, flags, height, width, pitch, depth, mipCount, reserved[11];
    uint32_t formatSize, formatFlags;
    char fourCc[4];
    uint32_t bitCount, redMask, greenMask, blueMask, alphaMask;
    uint32_t caps[5];
};
// The header is read as one raw block, magic included, so any padding or changed field would shift
// all that follows.
static_assert(sizeof(DdsHeader) == 128);

BlockFormat BlockFormatOf(std::string_view fourCc) {
    if (fourCc == "DXT1") return BlockFormat::Dxt1;
    if (fourCc == "DXT2" || fourCc == "DXT3") return BlockFormat::Dxt3;
    Require(fourCc == "DXT4" || fourCc == "DXT5", "unknown compression");
    return BlockFormat::Dxt5;
}

void ReadBlocks(CByteReader& reader, const DdsHeader& header, DdsPicture& picture) {
    picture.format = BlockFormatOf({header.fourCc, sizeof header.fourCc});
    const size_t blockSize = picture.format == BlockFormat::Dxt1 ? 8 : 16;
    // The length of a full chain down to 1 x 1: a longer side of 256 has bit width 9, for the
    // levels 256, 128 and so on to 1. A larger count in the header is cut to this.
    const uint32_t possible = std::bit_width(std::max(header.width, header.height));
    const uint32_t count = header.flags & kHasMipCount ? std::clamp(header.mipCount, 1u, possible) : 1;
    for (uint32_t level = 0; level < count; ++level) {
        // Sides halve with each level but not below 1, and a partly filled block counts whole: a
        // side of 10 is 5 at level 1, which takes 2 blocks.
        const auto blocks = [level](uint32_t side) { return (std::max(side >> level, 1u) + 3) / 4; };
        const size_t size = blockSize * blocks(header.width) * blocks(header.height);
        // A chain that breaks off early keeps the levels it has. The first level is not excused:
        // without it there is no picture.
        if (level > 0 && size > reader.Remaining()) break;
        const ByteView bytes = reader.ReadBytes(size);
        picture.levels.emplace_back(bytes.begin(), bytes.end());
    }
}

/// The bits under the mask, stretched to 0..255.
uint32_t Channel(uint32_t pixel, uint32_t mask, uint32_t absent) {
    if (mask == 0) return absent;
    // Dividing by the mask itself makes a shift needless, and half the mask rounds to nearest:
    // with mask 0xF800, pixel 0x8000 is 16 of 31 and gives 132. The product needs 64 bits when the
    // mask lies in the high bits.
    return static_cast<uint32_t>((uint64_t{pixel & mask} * 255 + mask / 2) / mask);
}

void ReadPixels(CByteReader& reader, DdsHeader header, Image& image) {
    Require(header.bitCount >= 8 && header.bitCount <= 32 && header.bitCount % 8 == 0, "unknown pixel format");
    if (header.formatFlags & kLuminance) header.greenMask = header.blueMask = header.redMask;
    // With its mask cleared, alpha comes out as 255, so a file that does not declare alpha is
    // opaque whatever its mask says.
    if (!(header.formatFlags & (kHasAlpha | kAlphaOnly))) header.alphaMask = 0;

    const size_t pixelSize = header.bitCount / 8;
    const size_t count = size_t{header.width} * header.height;
    const uint8_t* source = reader.ReadBytes(count * pixelSize).data();
    image.pixels.resize(count);
    for (uint32_t& argb : image.pixels) {
        // Zeroed for each pixel, because the copy fills only the low bytes when a pixel is shorter
        // than four.
        uint32_t pixel = 0;
        std::memcpy(&pixel, source, pixelSize);
        source += pixelSize;
        argb = Channel(pixel, header.alphaMask, 255) << 24 | Channel(pixel, header.redMask, 0) << 16 |
               Channel(pixel, header.greenMask, 0) << 8 | Channel(pixel, header.blueMask, 0);
    }
}

}  // namespace

bool IsDds(ByteView file) {
    return AsText(file).starts_with("DDS ");
}

DdsPicture ReadDds(ByteView file) {
    CByteReader reader(file);
    const auto header = reader.Read<DdsHeader>();
    const auto isSide = [](uint32_t side) { return side >= 1 && side <= kMaxImageSide; };
    Require(isSide(header.width) && isSide(header.height), "senseless size");

    DdsPicture picture;
    picture.image.width = static_cast<int>(header.width);
    picture.image.height = static_cast<int>(header.height);
    if (header.formatFlags & kHasFourCc) ReadBlocks(reader, header, picture);
    else ReadPixels(reader, header, picture.image);
    return picture;
}
