#include "standin/families/MallRows.h"

namespace {

/// The boutique's four suits for both: two of women's garments and two of men's.
constexpr int32_t kFirstBoutiqueSuit = 590001;
constexpr int32_t kPackage = 600001;
constexpr int32_t kSmallHorn = 100000, kPill = 100002, kMotionTool = 100892, kPetFood = 1090001;

struct BoutiqueSuit {
    int32_t code;
    std::array<int32_t, kSuitPartCount> parts;
    const char* name;
};
constexpr BoutiqueSuit kBoutiqueSuits[] = {
    {kFirstBoutiqueSuit, {29024, 31102, 31301, 31502, -1, -1}, "最新%Rose Gala"},
    {kFirstBoutiqueSuit + 1, {29043, 31103, 31303, 31501, -1, -1}, "Moonlight Waltz"},
    {kFirstBoutiqueSuit + 2, {29020, 30102, 30302, 30502, -1, -1}, "最新%Star Captain"},
    {kFirstBoutiqueSuit + 3, {29040, 30103, 30301, 30501, -1, -1}, "Velvet Night"},
};

}  // namespace

void AddBrowsingRows(OfferList& offers) {
    int32_t rowId = MallRows::kBrowsing;
    const auto offer = [&](int32_t code, Currency currency, int32_t price, std::string name, int16_t days,
                           int16_t pieces = -1) {
        offers.push_back({rowId++, true, code, currency, price, std::move(name), pieces, days});
    };
    // M garments for 7 days, 30 days and for ever, with the marks of the lists that gather them.
    struct Garment {
        int32_t code;
        const char* name;
    };
    constexpr Garment kGarments[] = {{17285, "热销%Frost Wings"}, {7006, "升级%Fox Tail"},  {17287, "热销%Angel Wings"},
                                     {7007, "最新%Fox Tail"},     {29024, "Rose Gown Top"}, {29043, "Moonlight Top"},
                                     {29020, "Star Jacket"},      {29040, "Velvet Blazer"}};
    for (const Garment& garment : kGarments) {
        offer(garment.code, Currency::MCoins, 20, garment.name, 7);
        offer(garment.code, Currency::MCoins, 60, garment.name, 30);
        offer(garment.code, Currency::MCoins, 300, garment.name, -1);
    }
    // On sale: a numbered offer, whose number is its former price.
    offer(31701, Currency::MCoins, 40, "限量100#Rose Shades", 30);
    offers.back().level = 3;

    offer(kSmallHorn, Currency::MCoins, 10, "小喇叭", -1, 1);
    offer(kSmallHorn, Currency::MCoins, 45, "小喇叭", -1, 5);
    offer(kMotionTool, Currency::MCoins, 80, "热销%舞动卡", 7);
    offer(kPill, Currency::GCoins, 500, "药丸@经验药丸", -1, 1);
    offer(kPetFood, Currency::GCoins, 300, "宠物粮", -1, 10);
    offer(kPackage, Currency::MCoins, 99, "最新%新手礼包", -1);

    offer(30201, Currency::Points, 800, "Track Jacket", 30);
    offer(31201, Currency::Points, 800, "Sailor Blouse", 30);
    offer(30401, Currency::GoldLeaves, 50, "Black Gloves", 30);
    offer(31401, Currency::GoldLeaves, 50, "White Gloves", 30);
    offer(kSmallHorn, Currency::GoldLeaves, 5, "小喇叭", -1, 1);

    for (const BoutiqueSuit& suit : kBoutiqueSuits) offer(suit.code, Currency::MCoins, 888, suit.name, -1);
}

void AddBrowsingSuits(std::vector<SuitOffer>& suits) {
    for (const BoutiqueSuit& boutique : kBoutiqueSuits) {
        SuitOffer& suit = suits.emplace_back(SuitOffer{boutique.code});
        for (size_t part = 0; part < kSuitPartCount; ++part) suit.parts[part] = {boutique.parts[part], -1, -1};
    }
    SuitOffer& package = suits.emplace_back(SuitOffer{kPackage});
    package.parts[0] = {kSmallHorn, 5, -1};
    package.parts[1] = {kPill, 3, -1};
    package.parts[2] = {kPetFood, 10, -1};
}
