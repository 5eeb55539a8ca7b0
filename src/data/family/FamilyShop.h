#pragma once

#include <span>

#include "base/FieldIo.h"

enum class FamilyShopSection { CheckInBoards, MessageBoards, NoticeBoards, Clocks, CashBoxes, Props };
constexpr size_t kFamilyShopSectionCount = 6;
constexpr int32_t kFamilyShopVersion = 100;

enum class FamilyOwnership : uint8_t { Owned = 0, Placed = 1, None = 255 };

struct FamilyShopItem {
    std::string name;
    int32_t popularity = 0;
    int32_t price = 0;  ///< In M coins.
    std::string description;
    FamilyOwnership owned = FamilyOwnership::None;  ///< Set by the screens, in their own copies.
    int32_t number = 0;                             ///< Within its section, from 1.

    void Fields(CFieldIo& io) { io.FixedText(name, 32)(popularity, price).FixedText(description, 128); }
};

using FamilyShopCatalogue = std::array<std::vector<FamilyShopItem>, kFamilyShopSectionCount>;

/// Replaces the catalogue. At the first fault it stops, keeps the whole articles that it has read and gives false.
bool ParseFamilyShop(ByteView bytes, FamilyShopCatalogue& catalogue);

struct FamilyArticle {
    FamilyShopSection section = FamilyShopSection::CheckInBoards;
    int32_t number = 0;  ///< From 1; the catalogue need not have that many.
};

/// The article that an item code of the family shop stands for.
FamilyArticle FamilyArticleOfCode(int32_t code);
/// The name of its small picture.
std::string FamilyArticlePicture(FamilyArticle article);

/// The item code of the article at `index` (from 0) of a section: 1 for the first sign-in board, 601 for the first
/// prop.
int32_t FamilyItemCode(FamilyShopSection section, size_t index);
/// The article of an item code, if the catalogue has it.
const FamilyShopItem* FindFamilyShopItem(const FamilyShopCatalogue& catalogue, int32_t code);
FamilyShopItem* FindFamilyShopItem(FamilyShopCatalogue& catalogue, int32_t code);

/// The shop shows its articles four at a time.
constexpr int kFamilyShopPageSize = 4;
/// From 0; a section of four or fewer has one page.
int FamilyShopLastPage(size_t articles);

/// What the shop needs to know to lock its buy buttons.
struct FamilyShopBuyer {
    bool inFamily = false;  ///< A formal member.
    uint8_t familyLevel = 0;
    std::span<const int32_t> ownedProps;
};

/// The buy buttons of a page that the family may not use, beyond those of what it owns: a sign-in board above its
/// level, the smaller prop of one that it has, everything for a player without a family.
std::array<bool, kFamilyShopPageSize> FamilyShopBuyLocks(const FamilyShopCatalogue& catalogue,
                                                         FamilyShopSection section, int page,
                                                         const FamilyShopBuyer& buyer);
