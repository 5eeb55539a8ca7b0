/*
 * Reads the family shop's catalogue and translates between its articles, item codes, pictures and
 * pages. An article is a section and a number from 1, and its code combines both: FamilyItemCode
 * builds it and FamilyArticleOfCode takes it apart, so the two must agree on where sections start.
 * Lookups and buy locks rest on this numbering.
 */
#include "data/family/FamilyShop.h"

#include <algorithm>
#include <utility>

#include "base/Format.h"

namespace {

constexpr int32_t kCodesPerSection = 100;
/// The first section has the codes of two.
constexpr int32_t kLastCheckInCode = 200;

/// The code of the first article of each section.
constexpr std::array<int32_t, kFamilyShopSectionCount> kFirstCodes = {1, 201, 301, 401, 501, 601};

/// The family level locks sign-in boards only in a catalogue of exactly this many, the props only in one of this many.
constexpr size_t kLockedCheckInBoards = 4, kLockedProps = 11;

/// A prop that makes the smaller ones before it useless.
struct PropLock {
    int32_t owned;
    std::array<int32_t, 2> locked;  ///< 0 for none.
};
// Rules do not chain: owning 610 alone locks 604 and 609, but 608 is locked only if 609 is owned
// too.
constexpr PropLock kPropLocks[] = {
    {606, {602, 0}}, {607, {603, 0}}, {608, {604, 0}}, {609, {603, 608}}, {610, {604, 609}},
};

constexpr std::array<std::string_view, kFamilyShopSectionCount> kPictures = {
    "FamilyShop\\SignIn_small\\check%d.png",    "FamilyShop\\Message_small\\message%d.png",
    "FamilyShop\\Affiche_small\\affiche%d.png", "FamilyShop\\Clock_small\\clock%d.png",
    "FamilyShop\\CashBox_small\\bank%d.png",    "FamilyShop\\Prop_small\\prop%d.png",
};

}  // namespace

bool ParseFamilyShop(ByteView bytes, FamilyShopCatalogue& catalogue) try {
    // Emptied before the version is checked, so a file of another version leaves no articles
    // behind.
    catalogue = {};
    CByteReader reader(bytes);
    if (reader.I32() != kFamilyShopVersion) return false;
    int32_t sectionId = 0;
    for (std::vector<FamilyShopItem>& section : catalogue) {
        // Sections must stand in the file in order, with ids 1 to 6.
        if (reader.I32() != ++sectionId) return false;
        // A count of zero or less gives an empty section.
        for (int32_t left = reader.I32(); left > 0; --left) {
            section.push_back(ReadRecord<FamilyShopItem>(reader));
            // The number is not in the file; it is the size after adding, so the first article
            // gets 1.
            section.back().number = static_cast<int32_t>(section.size());
        }
    }
    return true;
} catch (const CBadInput&) {
    return false;
}

FamilyArticle FamilyArticleOfCode(int32_t code) {
    if (code <= kLastCheckInCode) return {FamilyShopSection::CheckInBoards, code};
    // Subtracting 1 keeps a round code in its own section: 300 gives 299 / 100 = 2, message board
    // 100, while 301 gives 3, notice board 1. Codes past the last section count as props, so 750
    // is prop 150.
    const int32_t sectionId = std::min<int32_t>((code - 1) / kCodesPerSection, kFamilyShopSectionCount);
    return {static_cast<FamilyShopSection>(sectionId - 1), code - sectionId * kCodesPerSection};
}

std::string FamilyArticlePicture(FamilyArticle article) {
    return Format(kPictures.at(static_cast<size_t>(article.section)), article.number);
}

int32_t FamilyItemCode(FamilyShopSection section, size_t index) {
    return kFirstCodes.at(static_cast<size_t>(section)) + static_cast<int32_t>(index);
}

const FamilyShopItem* FindFamilyShopItem(const FamilyShopCatalogue& catalogue, int32_t code) {
    // FamilyArticleOfCode has no lower limit and would take these for sign-in boards.
    if (code < 1) return nullptr;
    const FamilyArticle article = FamilyArticleOfCode(code);
    const auto& section = catalogue.at(static_cast<size_t>(article.section));
    // A code can name an article that the catalogue lacks: 205 is message board 5 even if only
    // four were read.
    if (article.number < 1 || article.number > std::ssize(section)) return nullptr;
    return &section[static_cast<size_t>(article.number - 1)];
}

FamilyShopItem* FindFamilyShopItem(FamilyShopCatalogue& catalogue, int32_t code) {
    // as_const selects the other overload; without it this one would call itself. Casting const
    // away is allowed because the catalogue passed in is not const.
    return const_cast<FamilyShopItem*>(FindFamilyShopItem(std::as_const(catalogue), code));
}

int FamilyShopLastPage(size_t articles) {
    // Also covers an empty section, for which the formula below would give -1. Nine articles give
    // (9 + 3) / 4 - 1 = 2.
    if (articles <= kFamilyShopPageSize) return 0;
    return static_cast<int>((articles + kFamilyShopPageSize - 1) / kFamilyShopPageSize) - 1;
}

std::array<bool, kFamilyShopPageSize> FamilyShopBuyLocks(const FamilyShopCatalogue& catalogue,
                                                         FamilyShopSection section, int page,
                                                         const FamilyShopBuyer& buyer) {
    std::array<bool, kFamilyShopPageSize> locked{};
    if (!buyer.inFamily) {
        locked.fill(true);
        return locked;
    }
    const size_t articles = catalogue.at(static_cast<size_t>(section)).size();
    const auto lock = [&](int32_t code) {
        // Turns a code into a button of this page: prop 608 on page 1 is 608 - 601 - 4 = 3, the
        // last one. On page 0 it would be 7 and is ignored.
        const int slot = code - FamilyItemCode(section, 0) - page * kFamilyShopPageSize;
        if (slot >= 0 && slot < kFamilyShopPageSize) locked[static_cast<size_t>(slot)] = true;
    };
    if (section == FamilyShopSection::CheckInBoards && articles == kLockedCheckInBoards) {
        // A family of level n may put up the boards from the n-th on.
        for (int32_t board = 1; board < buyer.familyLevel && board <= kFamilyShopPageSize; ++board) lock(board);
    }
    if (section == FamilyShopSection::Props && articles == kLockedProps) {
        for (const PropLock& rule : kPropLocks) {
            if (std::ranges::find(buyer.ownedProps, rule.owned) == buyer.ownedProps.end()) continue;
            for (const int32_t code : rule.locked) {
                if (code != 0) lock(code);
            }
        }
    }
    return locked;
}
