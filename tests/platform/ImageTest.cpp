#include "platform/Image.h"

#include <gtest/gtest.h>

#include "base/Bytes.h"
#include "base/Geometry.h"

namespace {

/// One row of pixels of 16 bits, four for each of alpha, red, green and blue.
Bytes PlainDds(uint32_t width, std::initializer_list<uint16_t> pixels) {
    CByteWriter file;
    file.WriteBytes(AsBytes("DDS ")).U32(124).U32(0).U32(1).U32(width).WriteZeros(56);
    file.U32(32).U32(0x41).U32(0).U32(16).U32(0x0F00).U32(0x00F0).U32(0x000F).U32(0xF000).WriteZeros(20);
    for (const uint16_t pixel : pixels) file.U16(pixel);
    return file.Take();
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

TEST(Image, ADamagedFileFailsWithItsName) {
    Bytes cutPng = EncodeImage(Image::Filled(8, 8, kWhite), ImageType::Png);
    cutPng.resize(45);
    for (const Bytes& file :
         {Bytes{}, Bytes(64, 7), cutPng, PlainDds(2, {1}), PlainDds(0, {}), PlainDds(0x80000000, {})}) {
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
