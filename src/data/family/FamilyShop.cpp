#include "data/family/FamilyShop.h"

#include <algorithm>

#include "base/Format.h"

namespace {

constexpr int32_t kCodesPerSection = 100;
/// The first section has the codes of two.
constexpr int32_t kLastCheckInCode = 200;

constexpr std::array<std::string_view, kFamilyShopSectionCount> kPictures = {
    "FamilyShop\\SignIn_small\\check%d.png",    "FamilyShop\\Message_small\\message%d.png",
    "FamilyShop\\Affiche_small\\affiche%d.png", "FamilyShop\\Clock_small\\clock%d.png",
    "FamilyShop\\CashBox_small\\bank%d.png",    "FamilyShop\\Prop_small\\prop%d.png",
};

}  // namespace

bool ParseFamilyShop(ByteView bytes, FamilyShopCatalogue& catalogue) try {
    catalogue = {};
    CByteReader reader(bytes);
    if (reader.I32() != kFamilyShopVersion) return false;
    int32_t sectionId = 0;
    for (std::vector<FamilyShopItem>& section : catalogue) {
        if (reader.I32() != ++sectionId) return false;
        for (int32_t left = reader.I32(); left > 0; --left) {
            section.push_back(ReadRecord<FamilyShopItem>(reader));
            section.back().number = static_cast<int32_t>(section.size());
        }
    }
    return true;
} catch (const CBadInput&) {
    return false;
}

FamilyArticle FamilyArticleOfCode(int32_t code) {
    if (code <= kLastCheckInCode) return {FamilyShopSection::CheckInBoards, code};
    const int32_t sectionId = std::min<int32_t>((code - 1) / kCodesPerSection, kFamilyShopSectionCount);
    return {static_cast<FamilyShopSection>(sectionId - 1), code - sectionId * kCodesPerSection};
}

std::string FamilyArticlePicture(FamilyArticle article) {
    return Format(kPictures.at(static_cast<size_t>(article.section)), article.number);
}
