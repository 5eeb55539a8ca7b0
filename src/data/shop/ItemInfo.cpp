/*
 * Turns the server's offers into catalogue rows and prints their prices. MakeItemInfo classifies
 * the code, derives the gender from the kind, cuts the tags off the name and then lets the style
 * or the pet kinds override what was found, so its steps depend on their order. The number cut off
 * before '#' travels through OwnOption into the option lists, where FormatOriginalPriceText prints
 * it as the price before the sale.
 */
#include "data/shop/ItemInfo.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Gbk.h"
#include "data/player/DressInfo.h"

using namespace ItemKind;

namespace {

constexpr size_t kMaxNameBytes = 49;
constexpr size_t kMaxNumberBytes = 9;
constexpr int32_t kFirstEvolvingPart = 1051000;
constexpr float kFullPrice = 10;

struct KindRange {
    int32_t first, last, kind;
};

// Both ends belong to a range. No two ranges overlap, so their order does not matter.
constexpr KindRange kKindRanges[] = {
    {1000000, 1009999, kPet},      {1030000, 1039999, kPetHeadwear}, {1040000, 1049999, kPetClothes},
    {1090000, 1099999, kPetGoods}, {100000, 199999, kTool},          {1120000, 1129999, kTool},
    {200000, 299999, kFurnishing}, {300000, 539999, kMaleSuit},      {540000, 549999, kSharedSuit},
    {550000, 589999, kFemaleSuit}, {590000, 599999, kSharedSuit},    {600000, 999999, kBundle},
    {8365, 8366, kSpecialPair},
};

// Kinds 0 to 99 are male and 100 to 200 female. The male suit, 201, lies just past that and needs
// its own test; the shared suit, 203, and negative kinds end up as Both.
ItemGender GenderOfKind(int32_t kind) {
    if ((kind >= 0 && kind < 100) || kind == kMaleSuit) return ItemGender::Male;
    return kind >= 100 && kind <= kFemaleSuit ? ItemGender::Female : ItemGender::Both;
}

/// Cuts the first `tag` and all before it off the name, and gives what stood before it.
std::optional<std::string_view> TakeTag(std::string_view& name, char tag) {
    const size_t at = Gbk::Find(name, tag);
    if (at == Gbk::npos) return std::nullopt;
    // The old view is handed back while `name` moves on: "12#Hat" gives "12" and leaves "Hat".
    // Without the tag the name is untouched, and nullopt keeps that case apart from an empty
    // prefix.
    return std::exchange(name, name.substr(at + 1)).substr(0, at);
}

// The calls follow the order of the tags, because each cut drops all that stands before its sign;
// taking '@' first would swallow the rest. "12#最新%款@Hat" becomes the number 12, isNew, the style 款
// and the name Hat.
void TakeTags(CItemInfo& row, std::string_view name, const BrandWords& brands) {
    const auto number = TakeTag(name, '#');
    row.numbered = number.has_value();
    row.numberText = Gbk::Cut(number.value_or(""), kMaxNumberBytes);

    // An empty tag is cut off but not compared, so it cannot match a brand word that is empty.
    if (const auto brand = TakeTag(name, '^'); brand && !brand->empty()) {
        row.brandA = brand == brands[0];
        row.brandB = brand == brands[1];
    }
    row.festive = TakeTag(name, '&') == "喜庆";
    // A name that begins with '%' at this point has no mark, and the sign is not cut off here.
    if (!name.starts_with('%')) {
        const auto mark = TakeTag(name, '%');
        row.hot = mark == "热销";
        row.oneYuan = mark == "一元";
        row.isNew = mark == "最新";
        row.upgrade = mark == "升级";
    }
    // The sign alone counts; the text before it is dropped.
    row.dollar = TakeTag(name, '$').has_value();
    row.style = Gbk::Cut(TakeTag(name, '@').value_or(""), kMaxNameBytes);
    row.name = Gbk::Cut(name, kMaxNameBytes);
}

std::string_view PetClass(int32_t code) {
    if (code < 1000120) return "可爱型";
    if (code <= 1000123) return "进化型";
    if (code <= 1000127) return "流氓家族";
    // The gap from 1000128 to 1000132 gets the same class as the codes past 1000136.
    return code >= 1000133 && code <= 1000136 ? "国际巨星" : "全部";
}

/// Kinds that last until they are used up, so their offers never say they last for ever.
bool IsSpentKind(int32_t kind) {
    return kind == kTool || kind == kPill || kind == kRoomTool;
}

// Each part ends in two spaces so that the price can follow directly: 3 pieces for 7 days give
// "3个装  7天  ".
void AppendPiecesAndDays(std::string& text, int16_t pieces, int16_t days, bool showForEver) {
    if (pieces != -1) text += Format("%d个装  ", pieces);
    if (days != -1) text += Format("%d天  ", days);
    else if (showForEver) text += "永久  ";
}

/// Computed as the server's price lists are, in single precision.
int32_t DiscountedPrice(int32_t price, float discount) {
    // The cast cuts the fraction off: 99 at 8 tenths is 79.2 and becomes 79.
    return static_cast<int32_t>(discount * static_cast<float>(price) * 0.1f);
}

}  // namespace

std::string CItemInfo::FormatOriginalPriceText(int option) const {
    std::string text;
    const auto lastsForEver = [](int32_t kind) { return !IsSpentKind(kind) && kind != kPetGoods; };
    if (option < 0) {
        AppendPiecesAndDays(text, pieces, days, lastsForEver(kind));
        return text + Format("%d点", price);
    }
    const auto& options = currency == Currency::MCoins ? mOptions : gOptions;
    if (static_cast<size_t>(option) >= options.size()) return text;
    const CItemPriceOption& offer = options[static_cast<size_t>(option)];
    AppendPiecesAndDays(text, offer.pieces, offer.days, lastsForEver(offer.kind));
    return text + Format("%d", offer.number) + (currency == Currency::MCoins ? "M" : "G");
}

std::string CItemInfo::FormatPriceText(int option, float discount) const {
    std::string text;
    if (option < 0) {
        // A row sold for gold leaves, the catalogue's sale of kind 6, never says how long its own price lasts.
        AppendPiecesAndDays(text, pieces, days,
                            !IsSpentKind(kind) && kind != kPetGoods && currency != Currency::GoldLeaves);
        text += Format("%d", DiscountedPrice(price, discount));
        if (currency == Currency::Points) text += "点";
        if (currency == Currency::GoldLeaves) text += "金叶";
        return text;
    }
    const bool inM = currency == Currency::MCoins;
    const auto& options = inM ? mOptions : gOptions;
    if (static_cast<size_t>(option) >= options.size()) return text;
    const CItemPriceOption& offer = options[option];
    AppendPiecesAndDays(text, offer.pieces, offer.days, !IsSpentKind(offer.kind) && kind != kPetGoods);
    int32_t cost = DiscountedPrice(offer.price, discount);
    // The cut can turn a small price into nothing: 1 at 5 tenths is 0.5, becomes 0 and is raised
    // to 1. The row's own price above has no such floor.
    if (cost == 0 && discount != 0) cost = 1;
    return text + Format("%d", cost) + (inM ? "M" : "G");
}

CItemPriceOption CItemInfo::OwnOption() const {
    return {rowId, days, pieces, LeadingInt(numberText), price, kind, currency};
}

// The list is picked by the currency of `other`, not of this row. Inserting at the lower bound
// keeps it sorted: 20 put into 10, 20, 30 lands at index 1. OwnOption makes a copy first, so
// `other` may be this very row.
void CItemInfo::AddPriceOption(const CItemInfo& other) {
    if (other.currency != Currency::GCoins && other.currency != Currency::MCoins) return;
    auto& options = other.currency == Currency::GCoins ? gOptions : mOptions;
    options.insert(std::ranges::lower_bound(options, other.price, {}, &CItemPriceOption::price), other.OwnOption());
}

int32_t ClassifyItemCode(int32_t code) {
    for (const KindRange& range : kKindRanges) {
        if (code >= range.first && code <= range.last) return range.kind;
    }
    // The tables may be absent. Codes 1051000 to 1053999 then count as headwear and the remaining
    // ones as unknown, and MakeItemInfo stores that answer in the row.
    const IDressInfo* dress = IDressInfo::TryGet();
    if (code >= kFirstEvolvingPart && code <= 1053999)
        return dress && dress->GetPetPart(code).kind != 0 ? kPetClothes : kPetHeadwear;
    return dress ? dress->GetPartKind(code) : IDressInfo::kUnknownKind;
}

CItemInfo MakeItemInfo(const ItemOffer& offer, const BrandWords& brands) {
    CItemInfo row{.rowId = offer.rowId,
                  .code = offer.code,
                  .kind = ClassifyItemCode(offer.code),
                  .currency = offer.currency,
                  .price = offer.price,
                  .level = offer.level,
                  .days = offer.days,
                  .pieces = offer.pieces,
                  .rate = offer.rate,
                  .listed = offer.listed};
    // Taken before a pill replaces the kind, so a pill keeps the gender that its code's kind gave.
    row.gender = GenderOfKind(row.kind);
    TakeTags(row, offer.taggedName, brands);

    // Has to follow TakeTags, which writes the style. The style alone makes a pill, whatever the
    // code; for a pet or its clothes the style from the name is replaced by the class.
    if (row.style == "药丸") row.kind = kPill;
    else if (row.kind == kPet) row.style = PetClass(row.code);
    else if (row.kind == kPetHeadwear || row.kind == kPetClothes)
        row.style = row.code < kFirstEvolvingPart ? "可爱型" : "进化型";
    return row;
}
