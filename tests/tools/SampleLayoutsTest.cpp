#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "base/Format.h"
#include "sample/Installation.h"
#include "sample/theme/LayoutDresser.h"
#include "support/TestPaths.h"

namespace {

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
TEST(SampleLayouts, ACheckBoxKeptCheckedWhileDisabledHasAPushedGrayPicture) {
    const auto plain = DressedPictures(R"(<CheckBox name="t" w="100" h="28" look="tab:pink" caption="x"/>)");
    const auto held =
        DressedPictures(R"(<CheckBox name="t" w="100" h="28" look="tab:pink" gray="pushed" caption="x"/>)");
    EXPECT_FALSE(held.contains("gray"));
    for (const char* state : {"bgnormal", "bghover", "bgpushed"}) EXPECT_EQ(held.at(state), plain.at(state)) << state;
    EXPECT_NE(held.at("bggray"), plain.at("bggray"));
    EXPECT_NE(held.at("bggray"), plain.at("bgpushed")) << "pushed, but in gray";
}

// A friend picker's names come in a dark red, so every drop-down of friends is drawn light.
TEST(SampleLayouts, EveryFriendPickerIsLight) {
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

// The mail list lies on a dark inset, so every column that shows its text is drawn light. A colour with no alpha
// hides the mail id that the icon column carries.
TEST(SampleLayouts, TheMailListsColumnsAreLightOnItsDarkInset) {
    pugi::xml_document document;
    const std::filesystem::path layout =
        SourceDir() / "sample" / "packs" / "Datas" / "UI.bin" / "MailDlg" / "MailDlg.xml";
    ASSERT_TRUE(document.load_string(ReadSourceFile(layout).c_str()));
    const pugi::xml_node list = document.find_node(
        [](const pugi::xml_node& node) { return std::string_view(node.attribute("name").value()) == "MailShowList"; });
    ASSERT_EQ(std::string_view(list.parent().attribute("look").value()), "inset");
    int column = 0, shown = 0;
    for (const pugi::xml_node found : list.child("Columns").children("Column")) {
        const auto color =
            static_cast<uint32_t>(std::stoul(found.attribute("color").as_string("ffffffff"), nullptr, 16));
        if (color >> 24 >= 0x80) {
            const double luma = 0.299 * ((color >> 16) & 0xFF) + 0.587 * ((color >> 8) & 0xFF) + 0.114 * (color & 0xFF);
            EXPECT_GT(luma, 128) << "column " << column;
            ++shown;
        }
        ++column;
    }
    EXPECT_EQ(shown, 3);
}

}  // namespace
