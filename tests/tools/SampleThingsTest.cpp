#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "base/Gbk.h"
#include "sample/theme/Looks.h"
#include "sample/theme/PictureList.h"
#include "sample/theme/Things.h"
#include "support/TestPaths.h"

namespace {

struct Coverage {
    double inside = 0;  ///< Of the pixels, those that are at least half opaque.
    bool edgeClear = true;
};

/// Of the rows from `top` on.
Coverage Measure(const CCanvas& canvas, int top = 0) {
    cairo_surface_t* surface = cairo_get_target(canvas.Cairo());
    cairo_surface_flush(surface);
    const uint8_t* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const auto [width, height] = canvas.GetSize();
    Coverage coverage;
    int opaque = 0;
    for (int y = top; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint8_t alpha = data[y * stride + x * 4 + 3];
            opaque += alpha >= 128;
            if (alpha > 0 && (x == 0 || y == 0 || x == width - 1 || y == height - 1)) coverage.edgeClear = false;
        }
    }
    coverage.inside = static_cast<double>(opaque) / (width * (height - top));
    return coverage;
}

// The sheet is for a person to judge; the test sees that every kind draws a thing of a fair size that stays within
// its picture, and that tints and marks change it.
TEST(SampleThings, EveryKindDrawsWithinItsPictureAndLeavesAContactSheet) {
    constexpr int kSide = 64, kColumns = 10;
    std::vector<std::string_view> kinds;
    for (const auto things : {ItemThings(), FurnitureThings()})
        for (const ThingKind& kind : things) kinds.push_back(kind.name);

    const int rows = static_cast<int>(kinds.size() + kColumns - 1) / kColumns;
    CCanvas sheet({kColumns * kSide, rows * kSide});
    sheet.RoundRect(sheet.Bounds(), 0).Fill(0xFF2A1D5E);
    for (size_t i = 0; i < kinds.size(); ++i) {
        const std::string style(kinds[i]);
        const std::vector<CCanvas> frames = Paint({.style = style + ":pink", .size = {kSide, kSide}});
        const CCanvas& pink = frames.front();
        const Coverage coverage = Measure(pink);
        EXPECT_GT(coverage.inside, 0.12) << style;
        EXPECT_TRUE(coverage.edgeClear) << style;
        const std::vector<CCanvas> cyan = Paint({.style = style + ":cyan", .size = {kSide, kSide}});
        EXPECT_NE(pink.Encode("a.png"), cyan.front().Encode("a.png")) << style;
        sheet.Draw(pink, {static_cast<int>(i % kColumns) * kSide, static_cast<int>(i / kColumns) * kSide});
    }
    const Bytes png = sheet.Encode("things.png");
    std::ofstream(ShotDir() / "sample-things.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));

    const auto marked = [](const std::string& mark) {
        const std::vector<CCanvas> frames = Paint({.style = "card:gold", .size = {kSide, kSide}, .caption = mark});
        return frames.front().Encode("a.png");
    };
    EXPECT_NE(marked(Gbk::ToUtf8("★")), marked(Gbk::ToUtf8("♥")));
}

// A thing that carries no mark shows a caption as its nameplate, below it and so in a taller picture's lower part.
TEST(SampleThings, ACaptionIsANameplateUnlessTheThingCarriesIt) {
    const Look plain{.style = "clock:cyan", .size = {80, 100}};
    Look named = plain;
    named.caption = Gbk::ToUtf8("时钟");
    const auto lowerPart = [](const Look& look) {
        const std::vector<CCanvas> frames = Paint(look);
        return Measure(frames.front(), 84).inside;
    };
    EXPECT_LT(lowerPart(plain), 0.05);
    EXPECT_GT(lowerPart(named), 0.5);
}

// Bars separate the texts that a list of names takes in turn; an empty text, even the last, is one of them.
TEST(SampleThings, APictureListsEmptyCaptionsKeepTheirTurn) {
    const auto pictures = ReadPictureList("Bag_{1,2,3,4}.an 64x64 card:pink|clock:cyan \"A|||\"\n");
    ASSERT_EQ(pictures.size(), 4u);
    const std::string expected[][2] = {{"card:pink", "A"}, {"clock:cyan", ""}, {"card:pink", ""}, {"clock:cyan", ""}};
    for (size_t i = 0; i < pictures.size(); ++i) {
        EXPECT_EQ(pictures[i].look.style, expected[i][0]) << i;
        EXPECT_EQ(pictures[i].look.caption, expected[i][1]) << i;
    }
}

// With an inner size, a badge fills only that box in the middle of its picture, from a list as from code.
TEST(SampleThings, AnInnerSizeKeepsTheLookInTheMiddleOfItsPicture) {
    const auto pictures = ReadPictureList("Tag.an 128x25 badge:blue \"Lv1\" inner=40x20\n");
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].look.inner, (Size{40, 20}));
    const std::vector<CCanvas> whole = Paint({.style = "badge:blue", .size = {128, 25}, .caption = "Lv1"});
    const std::vector<CCanvas> inner = Paint(pictures[0].look);
    EXPECT_TRUE(Measure(inner.front()).edgeClear);
    EXPECT_LT(Measure(inner.front()).inside, 0.3);
    EXPECT_GT(Measure(whole.front()).inside, 0.6);
}

/// How many rows of the picture hold the caption's ink: near-white and nearly opaque.
int InkRows(const CCanvas& canvas) {
    cairo_surface_t* surface = cairo_get_target(canvas.Cairo());
    cairo_surface_flush(surface);
    const uint8_t* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const auto [width, height] = canvas.GetSize();
    int rows = 0;
    for (int y = 0; y < height; ++y) {
        bool ink = false;
        for (int x = 0; x < width && !ink; ++x) {
            const uint8_t* pixel = data + y * stride + x * 4;
            ink = pixel[3] >= 200 && pixel[0] >= 200 && pixel[1] >= 200 && pixel[2] >= 200;
        }
        rows += ink;
    }
    return rows;
}

// A cover's caption grows with the cover and never shrinks below the size of a label's text: on a low cover, as over
// one of the star agency's locked shelves, a quarter of its height would leave the words a few pixels high.
TEST(SampleThings, ACoversCaptionStaysReadableOnALowCover) {
    const std::string locked = Gbk::ToUtf8("未开启");
    EXPECT_GE(InkRows(Paint({.style = "cover:night", .size = {130, 25}, .caption = locked}).front()), 10);
    EXPECT_GE(InkRows(Paint({.style = "cover", .size = {196, 130}, .caption = locked}).front()), 26);
}

// A flat check box lies over the slot or the row that it picks, so its light must leave what is under it readable:
// the bag's 装备 badge on a chosen slot, the name on a chosen recipe. Only its frame hides anything.
TEST(SampleThings, AFlatControlsLightLeavesWhatLiesUnderItToBeSeen) {
    for (const char* style : {"flat:cyan", "flat:gold", "flat"}) {
        for (const ButtonState state : {ButtonState::Hover, ButtonState::Pushed}) {
            const auto frames = Paint({.style = style, .size = {88, 88}, .state = state});
            EXPECT_LT(Measure(frames.front()).inside, 0.15) << style << " " << static_cast<int>(state);
        }
    }
}

// A picture of an item is drawn as the thing, never as its item code: a prize that reads "1000100" tells the player
// nothing. Every list of the sample is held to it.
TEST(SampleThings, NoPictureOfAnItemReadsItsItemCode) {
    const std::regex code("[0-9]{6,}");
    int items = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceDir() / "sample")) {
        if (entry.path().filename() != "pictures.txt") continue;
        std::ostringstream text;
        text << std::ifstream(entry.path()).rdbuf();
        for (const ListedPicture& picture : ReadPictureList(text.str())) {
            std::smatch found;
            if (!std::regex_search(picture.name, found, code)) continue;
            ++items;
            EXPECT_EQ(picture.look.caption.find(found.str()), std::string::npos)
                << entry.path() << ": " << picture.name << " reads \"" << picture.look.caption << '"';
        }
    }
    EXPECT_GT(items, 40);
}

}  // namespace
