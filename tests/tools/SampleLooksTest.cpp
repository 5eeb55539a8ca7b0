#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "base/Format.h"
#include "sample/Installation.h"
#include "sample/theme/LayoutDresser.h"
#include "sample/theme/Looks.h"
#include "support/TestPaths.h"

namespace {

/// The share of the picture's pixels that hide at least half of what lies under them.
double CoveredShare(const CCanvas& canvas) {
    cairo_surface_t* surface = cairo_get_target(canvas.Cairo());
    cairo_surface_flush(surface);
    const uint8_t* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const auto [width, height] = canvas.GetSize();
    int covered = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) covered += data[y * stride + x * 4 + 3] >= 128;
    }
    return static_cast<double>(covered) / (width * height);
}

// A flat check box lies over the slot or the row that it picks, so its light must leave what is under it readable:
// the bag's 装备 badge on a chosen slot, the name on a chosen recipe. Only its frame hides anything.
TEST(SampleLooks, AFlatControlsLightLeavesWhatLiesUnderItToBeSeen) {
    for (const char* style : {"flat:cyan", "flat:gold", "flat"}) {
        for (const ButtonState state : {ButtonState::Hover, ButtonState::Pushed}) {
            const auto frames = Paint({.style = style, .size = {88, 88}, .state = state});
            EXPECT_LT(CoveredShare(frames.front()), 0.15) << style << " " << static_cast<int>(state);
        }
    }
}

std::map<std::string, std::string> DressedPictures(const char* element) {
    PictureFolders folders;
    const std::string dressed =
        DressLayout(Format("<Screen>%s</Screen>", element), "Test\\", folders, SourceDir() / "sample" / "fragments");
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(dressed.c_str()));
    std::map<std::string, std::string> pictures;
    for (const pugi::xml_attribute attribute : document.document_element().first_child().attributes())
        pictures[attribute.name()] = attribute.value();
    return pictures;
}

// A disabled check box shows its gray picture whether it is checked or not; one that the game keeps checked while
// disabled asks for that picture drawn pushed, and keeps its other three.
TEST(SampleLooks, ACheckBoxKeptCheckedWhileDisabledHasAPushedGrayPicture) {
    const auto plain = DressedPictures(R"(<CheckBox name="t" w="100" h="28" look="tab:pink" caption="x"/>)");
    const auto held =
        DressedPictures(R"(<CheckBox name="t" w="100" h="28" look="tab:pink" gray="pushed" caption="x"/>)");
    EXPECT_FALSE(held.contains("gray"));
    for (const char* state : {"bgnormal", "bghover", "bgpushed"}) EXPECT_EQ(held.at(state), plain.at(state)) << state;
    EXPECT_NE(held.at("bggray"), plain.at("bggray"));
    EXPECT_NE(held.at("bggray"), plain.at("bgpushed")) << "pushed, but in gray";
}

// A friend picker's names come in a dark red, so every drop-down of friends is drawn light.
TEST(SampleLooks, EveryFriendPickerIsLight) {
    const std::pair<const char*, const char*> pickers[] = {
        {"MailDlg/MailDlg.xml", "FriendList"},
        {"CohabitDlg/CohabitCollectDlg/SearchRoommate.xml", "FriendList"},
        {"MerryDlg/MerryDlg.xml", "Friend_List"},
        {"IntimateFriend/IntimateFriend.xml", "Friend_List"},
        {"ShopDlg/ShopGiftDlg.xml", "Friend_List"}};
    const std::filesystem::path sample = SourceDir() / "sample";
    for (const auto& [layout, list] : pickers) {
        PictureFolders folders;
        const std::string dressed = DressLayout(ReadSourceFile(sample / "packs" / "Datas" / "UI.bin" / layout),
                                                "Test\\", folders, sample / "fragments");
        pugi::xml_document document;
        ASSERT_TRUE(document.load_string(dressed.c_str())) << layout;
        const pugi::xml_node found = document.find_node(
            [list](const pugi::xml_node& node) { return std::string_view(node.attribute("name").value()) == list; });
        EXPECT_TRUE(std::string_view(found.attribute("background").value()).starts_with("bubble_")) << layout;
    }
}

}  // namespace
