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
    {kFirstBoutiqueSuit, {29024, 31102, 31301, 31502, -1, -1}, "最新%玫瑰晚会"},
    {kFirstBoutiqueSuit + 1, {29040, 31103, 31303, 31501, -1, -1}, "月光华尔兹"},
    {kFirstBoutiqueSuit + 2, {29020, 30102, 30302, 30502, -1, -1}, "最新%星际船长"},
    {kFirstBoutiqueSuit + 3, {29043, 30103, 30301, 30501, -1, -1}, "丝绒之夜"},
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
    constexpr Garment kGarments[] = {{17285, "热销%冰霜之翼"}, {7006, "升级%狐狸尾巴"}, {17287, "热销%天使之翼"},
                                     {7007, "最新%狐狸尾巴"},  {29024, "玫瑰礼服"},     {29040, "月光上衣"},
                                     {29020, "星光夹克"},      {29043, "丝绒西装"}};
    for (const Garment& garment : kGarments) {
        offer(garment.code, Currency::MCoins, 20, garment.name, 7);
        offer(garment.code, Currency::MCoins, 60, garment.name, 30);
        offer(garment.code, Currency::MCoins, 300, garment.name, -1);
    }
    // On sale: a numbered offer, whose number is its former price.
    offer(31701, Currency::MCoins, 40, "100#玫瑰墨镜", 30);
    offers.back().level = 3;

    offer(kSmallHorn, Currency::MCoins, 10, "小喇叭", -1, 1);
    offer(kSmallHorn, Currency::MCoins, 45, "小喇叭", -1, 5);
    offer(kMotionTool, Currency::MCoins, 80, "热销%舞动卡", 7);
    offer(kPill, Currency::GCoins, 500, "药丸@经验药丸", -1, 1);
    offer(kPetFood, Currency::GCoins, 300, "宠物粮", -1, 10);
    offer(kPackage, Currency::MCoins, 99, "最新%新手礼包", -1);

    offer(30201, Currency::Points, 800, "运动夹克", 30);
    offer(31201, Currency::Points, 800, "水手服", 30);
    offer(30401, Currency::GoldLeaves, 50, "黑手套", 30);
    offer(31401, Currency::GoldLeaves, 50, "白手套", 30);
    offer(kSmallHorn, Currency::GoldLeaves, 5, "小喇叭", -1, 1);

    for (const BoutiqueSuit& suit : kBoutiqueSuits) offer(suit.code, Currency::MCoins, 888, suit.name, -1);

    // One-piece dresses (the coats' list) and full heads (the face list's), one of each for either gender; a dress
    // also for gold leaves, among the gold-leaf garments.
    for (const Garment& piece :
         {Garment{29101, "舞台连身服"}, {29102, "缎带连衣裙"}, {29201, "摇滚头套"}, {29202, "偶像头套"}}) {
        offer(piece.code, Currency::MCoins, 90, piece.name, 30);
        offer(piece.code, Currency::MCoins, 450, piece.name, -1);
    }
    offer(29101, Currency::GoldLeaves, 80, "舞台连身服", 30);
    offer(29102, Currency::GoldLeaves, 80, "缎带连衣裙", 30);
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
