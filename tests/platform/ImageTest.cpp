#include "platform/Image.h"

#include <gtest/gtest.h>

#include "base/Bytes.h"
#include "base/Cipher.h"
#include "base/Error.h"
#include "base/Geometry.h"

using namespace std::literals;

namespace {

/// One row of pixels of 16 bits, four for each of alpha, red, green and blue.
Bytes PlainDds(uint32_t width, std::initializer_list<uint16_t> pixels) {
    CByteWriter file;
    file.WriteBytes(AsBytes("DDS ")).U32(124).U32(0).U32(1).U32(width).WriteZeros(56);
    file.U32(32).U32(0x41).U32(0).U32(16).U32(0x0F00).U32(0x00F0).U32(0x000F).U32(0xF000).WriteZeros(20);
    for (const uint16_t pixel : pixels) file.U16(pixel);
    return file.Take();
}

/// A bmp file of run-length encoded pixels, 8 or 4 bits each.
Bytes RleBitmap(int32_t width, int32_t height, uint16_t bits, std::initializer_list<uint32_t> palette,
                std::initializer_list<uint8_t> runs) {
    CByteWriter file;
    const auto pixelsAt = static_cast<uint32_t>(54 + 4 * palette.size());
    file.WriteBytes(AsBytes("BM")).U32(pixelsAt + static_cast<uint32_t>(runs.size())).U32(0).U32(pixelsAt).U32(40);
    file.I32(width).I32(height).U16(1).U16(bits).U32(bits == 8 ? 1 : 2).WriteZeros(12);
    file.U32(static_cast<uint32_t>(palette.size())).U32(0);
    for (const uint32_t color : palette) file.U32(color);
    for (const uint8_t byte : runs) file.U8(byte);
    return file.Take();
}

constexpr Color kP0 = 0xFF102030, kP1 = 0xFF405060, kP2 = 0xFF708090, kP3 = 0xFFA0B0C0;

TEST(Image, ReadsRunLengthEncodedBitmaps) {
    // Bottom row first: a run that overruns its row is cut; pixels as they stand, padded to a word; a move, whose
    // skipped pixels keep the first colour; the end.
    const Bytes rle8 = RleBitmap(3, 3, 8, {0x102030, 0x405060, 0x708090},
                                 {5, 1, 0, 0, 0, 3, 2, 1, 2, 0, 0, 0, 0, 2, 1, 0, 1, 2, 0, 1});
    EXPECT_EQ(DecodeImage(rle8, "a").pixels, (std::vector<Color>{kP0, kP2, kP0, kP2, kP1, kP2, kP1, kP1, kP1}));
    // Two pixels a byte, the high half first, in runs and as they stand; a file that ends without its end mark.
    const Bytes rle4 =
        RleBitmap(5, 2, 4, {0x102030, 0x405060, 0x708090, 0xA0B0C0}, {5, 0x12, 0, 0, 0, 3, 0x31, 0x20, 2, 0x03});
    EXPECT_EQ(DecodeImage(rle4, "a").pixels, (std::vector<Color>{kP3, kP1, kP2, kP0, kP3, kP1, kP2, kP1, kP2, kP1}));
    for (const Bytes& file : {rle8, rle4}) {
        const Image decoded = DecodeImage(file, "a");
        EXPECT_EQ(CheckImage(file), (Size{decoded.width, decoded.height}));
    }
}

TEST(Image, SurvivesBeingWrittenAndRead) {
    const Image image{1, 2, {0x80FF2010, 0xFF0040C0}};
    EXPECT_EQ(DecodeImage(EncodeImage(image, *ImageTypeOf("png")), "a").pixels, image.pixels);
    EXPECT_EQ(DecodeImage(EncodeImage(image, *ImageTypeOf("BMP")), "a").pixels,
              (std::vector<Color>{0xFFFF2010, 0xFF0040C0}));
    const Color lossy = DecodeImage(EncodeImage(Image::Filled(8, 8, 0xFFC04010), *ImageTypeOf("jpg")), "a").At(4, 4);
    EXPECT_NEAR(RedOf(lossy), 0xC0, 4);
    EXPECT_NEAR(BlueOf(lossy), 0x10, 4);
    EXPECT_FALSE(ImageTypeOf("gif"));
}

TEST(Image, ReadsTgaAndPlainDds) {
    CByteWriter tga;
    tga.U16(0).U8(2).WriteZeros(9).U16(1).U16(2).U8(32).U8(8).U32(0x40112233).U32(0xFF445566);  // bottom row first
    EXPECT_EQ(DecodeImage(tga.Data(), "a").pixels, (std::vector<Color>{0xFF445566, 0x40112233}));
    EXPECT_EQ(DecodeImage(PlainDds(2, {0x8F10, 0xF00A}), "a").pixels, (std::vector<Color>{0x88FF1100, 0xFF0000AA}));
}

TEST(Image, ACheckGivesTheSizeThatDecodingGives) {
    CByteWriter topRowFirst;
    topRowFirst.WriteBytes(AsBytes("BM")).U32(62).U32(0).U32(54).U32(40).I32(2).I32(-1).U16(1).U16(32).U32(0);
    topRowFirst.WriteZeros(20).U32(0x11223344).U32(0x55667788);
    const Bytes files[] = {EncodeImage(Image::Filled(3, 5, kWhite), ImageType::Png),
                           EncodeImage(Image::Filled(7, 2, kWhite), ImageType::Jpg), topRowFirst.Take(),
                           PlainDds(2, {0x8F10, 0xF00A})};
    for (const Bytes& file : files) {
        const Image decoded = DecodeImage(file, "a");
        EXPECT_EQ(CheckImage(file), (Size{decoded.width, decoded.height}));
    }
}

/// The byte at `at` of a png file changed, and the checksum of the chunk that holds it made good again if `reseal`.
Bytes PngWithByteChanged(size_t at, bool reseal) {
    Bytes file = EncodeImage(Image::Filled(16, 16, 0xFF8040C0), ImageType::Png);
    file[at] ^= 0x5A;
    if (reseal) {
        for (size_t chunk = 8;;) {
            const uint32_t length =
                uint32_t{file[chunk]} << 24 | file[chunk + 1] << 16 | file[chunk + 2] << 8 | file[chunk + 3];
            const size_t crcAt = chunk + 8 + length;
            if (at < crcAt) {
                const uint32_t crc = Crc32Buffer(ByteView(file).subspan(chunk + 4, 4 + length));
                for (int i = 0; i < 4; ++i) file[crcAt + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
                break;
            }
            chunk = crcAt + 4;
        }
    }
    return file;
}

TEST(Image, APngIsCheckedByItsChunksWithoutUnpackingItsPixels) {
    const Bytes sound = EncodeImage(Image::Filled(16, 16, 0xFF8040C0), ImageType::Png);
    // The header's chunk ends at 33; the pixels' chunk begins there, its data at 41.
    ASSERT_EQ(AsText(ByteView(sound).subspan(37, 4)), "IDAT");
    const struct {
        Bytes file;
        std::string_view reason;
    } damaged[] = {
        {PngWithByteChanged(44, false), "a part of the picture is damaged"},
        {PngWithByteChanged(20, false), "a part of the picture is damaged"},
        {Bytes(sound.begin(), sound.end() - 6), "the picture is cut short"},
        {Bytes(sound.begin(), sound.begin() + 33), "the picture is cut short"},
    };
    for (const auto& [file, reason] : damaged) {
        try {
            (void)CheckImage(file);
            ADD_FAILURE() << "passed: " << reason;
        } catch (const CBadInput& error) {
            EXPECT_EQ(std::string_view(error.what()), reason);
        }
        EXPECT_THROW(DecodeImage(file, "a.png"), CQelException) << reason;
    }
    // Sound chunks around pixels that do not unpack: the check passes, and only decoding finds the fault.
    const Bytes resealed = PngWithByteChanged(41, true);
    EXPECT_EQ(CheckImage(resealed), (Size{16, 16}));
    EXPECT_THROW(DecodeImage(resealed, "a.png"), CQelException);
}

TEST(Image, ADamagedFileFailsWithItsName) {
    Bytes cutPng = EncodeImage(Image::Filled(8, 8, kWhite), ImageType::Png);
    cutPng.resize(45);
    // Runs of a bitmap stored top row first, of the wrong depth, or after the end of the file.
    Bytes runsOutside = RleBitmap(2, 2, 8, {0}, {2, 0, 0, 1});
    runsOutside[10] = 0xFF;
    Bytes wrongDepth = RleBitmap(2, 2, 8, {0}, {2, 0, 0, 1});
    wrongDepth[28] = 4;
    // The picture library reads gif too, but the game's pictures come in no such kind.
    constexpr std::string_view kGif =
        "GIF89a\x01\x00\x01\x00\x80\x00\x00\xFF\xFF\xFF\x00\x00\x00!\xF9\x04\x01\x00\x00\x00\x00,"
        "\x00\x00\x00\x00\x01\x00\x01"
        "\x00\x00\x02\x02"
        "D\x01\x00;"sv;
    const Bytes gif(kGif.begin(), kGif.end());
    try {
        DecodeImage(gif, "a.gif");
        ADD_FAILURE() << "a gif was read";
    } catch (const CQelException& error) {
        EXPECT_STREQ(error.what(), "a.gif: a gif picture, which is not read");
    }
    for (const Bytes& file : {Bytes{}, Bytes(64, 7), cutPng, gif, PlainDds(2, {1}), PlainDds(0, {}),
                              PlainDds(0x80000000, {}), RleBitmap(2, -2, 8, {0}, {0, 1}), wrongDepth, runsOutside}) {
        try {
            DecodeImage(file, "bad.png");
            ADD_FAILURE() << "a file of " << file.size() << " bytes was accepted";
        } catch (const CQelException& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with("bad.png: "));
        }
        EXPECT_THROW(CheckImage(file), CBadInput) << "a file of " << file.size() << " bytes";
    }
}

}  // namespace
