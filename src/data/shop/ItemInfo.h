#pragma once

#include "net/msg/Catalogue.h"

/// The kinds that are not those of avatar parts.
namespace ItemKind {

constexpr int32_t kFemaleSuit = 200;
constexpr int32_t kMaleSuit = 201;
constexpr int32_t kSharedSuit = 203;
constexpr int32_t kSpecialPair = 206;
constexpr int32_t kBundle = 14000;
constexpr int32_t kTool = 21000;
constexpr int32_t kPill = 22000;
constexpr int32_t kRoomTool = 23000;
constexpr int32_t kFurnishing = 24000;
constexpr int32_t kMotionCard = 25000;  ///< Only as a category: a tool that has a preview motion.
constexpr int32_t kPet = 41000;
constexpr int32_t kPetHeadwear = 42000;
constexpr int32_t kPetClothes = 43000;
constexpr int32_t kPetGoods = 44000;

constexpr bool IsSuit(int32_t kind) {
    return kind == kFemaleSuit || kind == kMaleSuit || kind == kSharedSuit || kind == kBundle;
}

}  // namespace ItemKind

/// One way to buy an item.
struct CItemPriceOption {
    int32_t rowId = -1;
    int16_t days = 0;
    int16_t pieces = -1;
    int32_t number = -1;
    int32_t price = -1;
    int32_t kind = 0;
    Currency currency = Currency::MCoins;
};

struct SuitPart : SuitPartOffer {
    std::string name;
};

using SuitParts = std::array<SuitPart, kSuitPartCount>;

/// One row of the catalogue: an offer of an item or a suit.
struct CItemInfo {
    int32_t rowId = -1;
    int32_t code = -1;
    int32_t kind = 0;
    Currency currency = Currency::GCoins;
    int32_t price = 0;
    std::string name;
    std::string style;  ///< What the keyword lists search; a pet's class.
    uint16_t level = 0;
    int16_t days = -1;    ///< -1 is for ever.
    int16_t pieces = -1;  ///< -1 is not counted.
    bool hot = false, numbered = false, isNew = false, upgrade = false, oneYuan = false, festive = false;
    bool brandA = false, brandB = false, dollar = false;
    ItemGender gender = ItemGender::Both;
    std::string numberText;
    uint8_t rate = 100;  ///< Per cent.
    bool listed = true;  ///< Otherwise it is found only by its code.
    SuitParts parts;     ///< Of a suit.

    /// The offers of this item that have been gathered on this row, cheapest first.
    std::vector<CItemPriceOption> gOptions, mOptions;

    bool IsSuit() const { return ItemKind::IsSuit(kind); }
    /// What a purchase gives, for how long and at what price: of the row's own offer for an option below 0, else of
    /// that option of the list in the row's currency (M coins, or G for any other); empty for an option past its end.
    /// `discount` is in tenths of the price: 10 is the whole of it.
    std::string FormatPriceText(int option, float discount) const;
    /// The same at the price before the sale: a numbered row's number, or its option's.
    std::string FormatOriginalPriceText(int option) const;
    CItemPriceOption OwnOption() const;
    void AddOwnPriceOption() { AddPriceOption(*this); }
    /// Goes before those of the same price. Only offers in G or M coins are kept.
    void AddPriceOption(const CItemInfo& other);

private:
    std::string FormatOption(int option, float discount, bool original) const;
};

/// Asks the dress tables for the kinds of parts.
int32_t ClassifyItemCode(int32_t code);

/// The words that mark an item as one of the two partner brands'.
using BrandWords = std::array<std::string, 2>;

/// Classifies the offer, and turns the tags in front of its name into marks.
CItemInfo MakeItemInfo(const ItemOffer& offer, const BrandWords& brands);
