/*
 * Opens title rows by comparing a player's measure with the thresholds of a card, and turns a
 * title byte into its text and colours. One static array ties together each card's code, measure,
 * thresholds, rows and byte ranges, and the lookups scan it from the start. On the choosing side a
 * record gives a measure, the measure gives a count of open rows, and a chosen row gives a byte.
 * On the showing side the byte finds its card again, and its distance from the card's first byte
 * is the row.
 */
#include "data/item/TitleCards.h"

#include <algorithm>

#include "data/player/Levels.h"
#include "data/player/PlayerInfo.h"

namespace {

// Each table pairs a title with the condition that opens it. Row 0 wears no title; the ranked tables open row 1 for
// everyone, the two event tables have no such row.

constexpr TitleRow kLevelTitles[] = {
    {"不显示", "无"},
    {"新新人类", "默认"},
    {"小试牛刀", "人物等级达到10级"},
    {"初露锋芒", "人物等级达到20级"},
    {"出人头地", "人物等级达到40级"},
    {"光芒四射", "人物等级达到60级"},
    {"威风八面", "人物等级达到80级"},
    {"登峰造极", "人物等级达到100级"},
    {"超越极限", "人物等级达到120级"},
    {"绝世舞神", "人物等级达到140级"},
    {"鬼舞圣人", "人物等级达到160级"},
    {"真*鬼舞圣人", "人物等级达到180级"},
};
// Level 45 reaches 10, 20 and 40, so with the two rows open from the start five are open, the last
// being row 4, which asks for level 40. A new row needs its step here, in the same position.
constexpr int32_t kLevelSteps[] = {10, 20, 40, 60, 80, 100, 120, 140, 160, 180};

constexpr TitleRow kPetTitles[] = {
    {"不显示", "无"},
    {"宠物主人", "默认"},
    {"宠物伙伴", "伙伴等级达到10级"},
    {"宠物朋友", "伙伴等级达到20级"},
    {"宠物知音", "伙伴等级达到30级"},
    {"爱宠达人", "伙伴等级达到40级"},
    {"宠爱一生", "伙伴等级达到50级"},
};
// From 50 on every row is open: a higher level must not leave the count of an earlier card.
constexpr int32_t kPetLevelSteps[] = {10, 20, 30, 40, 50};

constexpr TitleRow kMvpTitles[] = {
    {"不显示", "无"},
    {"小神降生", "默认"},
    {"精灵使者", "拥有MVP1颗钻石"},
    {"小天使", "拥有MVP2颗钻石"},
    {"大天使", "拥有MVP3颗钻石"},
    {"暗天使", "拥有MVP4颗钻石"},
    {"六翼天使", "拥有MVP5颗钻石"},
    {"大地之神", "拥有MVP6颗钻石"},
    {"天空之神", "拥有MVP7颗钻石"},
    {"火焰之神", "拥有MVP8颗钻石"},
    {"海洋之神", "拥有MVP9颗钻石"},
    {"月亮之神", "拥有MVP10颗钻石"},
    {"太阳之神", "拥有MVP11颗钻石"},
    {"天神宙斯", "拥有MVP12颗钻石"},
};
// The MVP and charm tables share these steps, and their conditions count one diamond or heart for
// two points of the measure. A measure of 7 reaches 2, 4 and 6, so 2 + 3 = 5 rows are open and the
// last asks for three.
constexpr int32_t kEveryTwo[] = {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24};

constexpr TitleRow kCharmTitles[] = {
    {"不显示", "无"},
    {"寻找知己", "默认"},
    {"有一点动心", "拥有魅力值1颗爱心"},
    {"心心相映", "拥有魅力值2颗爱心"},
    {"一吻定情", "拥有魅力值3颗爱心"},
    {"情比金坚", "拥有魅力值4颗爱心"},
    {"恋爱达人", "拥有魅力值5颗爱心"},
    {"爱你一万年", "拥有魅力值6颗爱心"},
    {"无敌魅影", "拥有魅力值7颗爱心"},
    {"亡命鸳鸯", "拥有魅力值8颗爱心"},
    {"月亮代表我的心", "拥有魅力值9颗爱心"},
    {"情场杀手", "拥有魅力值10颗爱心"},
    {"死了都要爱", "拥有魅力值11颗爱心"},
    {"情圣", "拥有魅力值12颗爱心"},
};

constexpr TitleRow kDanTitles[] = {
    {"不显示", "无"},
    {"入门舞者", "默认"},
    {"初段舞者", "段位达到5级"},
    {"中段舞者", "段位达到10级"},
    {"专业舞者", "段位达到20级"},
    {"区级舞员", "段位达到30级"},
    {"市级舞员", "段位达到40级"},
    {"公开赛冠军", "段位达到50级"},
    {"全运会冠军", "段位达到60级"},
    {"亚运会冠军", "段位达到70级"},
    {"奥运会冠军", "段位达到80级"},
    {"国际巨星", "段位达到90级"},
};
// Ten steps and two open rows make the twelve rows of the table.
constexpr int32_t kDanSteps[] = {5, 10, 20, 30, 40, 50, 60, 70, 80, 90};

constexpr TitleRow kFameTitles[] = {
    {"不显示", "无"},
    {"默默无闻", "默认"},
    {"崭露头角", "知名度达到5级"},
    {"购物狂人", "知名度达到10级"},
    {"潮流先锋", "知名度达到15级"},
    {"大名鼎鼎", "知名度达到20级"},
    {"名扬四海", "知名度达到25级"},
    {"Tarvio巨星", "知名度达到30级"},
    {"挥金似土", "知名度达到35级"},
    {"腰缠万贯", "知名度达到40级"},
    {"至尊富豪", "知名度达到45级"},
    {"非诚勿扰", "知名度达到50级"},
    {"天皇巨星", "知名度达到60级"},
    {"齐天大圣", "知名度达到70级"},
    {"Tarvio国王", "知名度达到80级"},
};
// The steps grow from 5 to 10 after 50, so a row cannot be worked out by division.
constexpr int32_t kFameSteps[] = {5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 60, 70, 80};

constexpr TitleRow kRedPacketTitles[] = {
    {"不显示", "无"},
    {"牛年吉祥", "赠送200个红包即可开启"},
    {"红包大使", "赠送1000个红包即可开启"},
    {"财神降临", "赠送3000个红包即可开启"},
};
// Only row 0 is open without a step, so 200 packets open the first real title and 3000 open all
// four rows.
constexpr int32_t kRedPacketSteps[] = {200, 1000, 3000};

constexpr TitleRow kValentineTitles[] = {
    {"不显示", "无"},
    {"人见人爱 ", "获得99个巧克力/玫瑰即可开启"},
    {"车见车载", "获得520个巧克力/玫瑰即可开启"},
    {"MVP情人", "获得1314个巧克力/玫瑰即可开启"},
};
constexpr int32_t kValentineSteps[] = {99, 520, 1314};

constexpr TitleRow kPuzzleTitles[] = {
    {"不显示", "无"},
    {"碎片收集者", "成功兑换5个拼图"},
    {"拼拼更健康", "成功兑换30个拼图"},
    {"爱拼才会赢", "成功兑换100个拼图"},
    {"拼图达人", "成功兑换300个拼图"},
};
// The leading 0 takes the place of an open row, as this card has `openRows` 0. With no puzzles
// exchanged one row is open, with 5 there are two.
constexpr int32_t kPuzzleSteps[] = {0, 5, 30, 100, 300};

constexpr Color kRed = 0xFFFF7487, kDarkRed = 0xFF6D001A;

// Some neighbouring tables share a bound byte; the later table owns it.
constexpr TitleCard kCards[] = {
    {100935, TitleMeasure::Level, 2, kLevelSteps, kLevelTitles, 0, 19, 1, 19, 0xFF9CF558, kBlack},
    {100936, TitleMeasure::PartnerLevel, 2, kPetLevelSteps, kPetTitles, 20, 39, 21, 39, 0xFFFFC871, kBlack},
    {100937, TitleMeasure::MvpDiamonds, 2, kEveryTwo, kMvpTitles, 40, 59, 41, 59, 0xFF83F3E9, kBlack},
    {100938, TitleMeasure::CharmHearts, 2, kEveryTwo, kCharmTitles, 60, 80, 61, 79, 0xFFFF88F5, kBlack},
    {100942, TitleMeasure::Grade, 2, kDanSteps, kDanTitles, 100, 120, 101, 119, 0xFF98BAFF, 0xFF001E8C},
    {100943, TitleMeasure::FameLevel, 2, kFameSteps, kFameTitles, 120, 140, 121, 139, kRed, kDarkRed},
    {100959, TitleMeasure::RedPacketsGiven, 1, kRedPacketSteps, kRedPacketTitles, 140, 160, 140, 160, kRed, kDarkRed},
    {100958, TitleMeasure::FlowersReceived, 1, kValentineSteps, kValentineTitles, 160, 180, 160, 180, kRed, kDarkRed},
    {TitleCode::kPuzzles, TitleMeasure::PuzzlesExchanged, 0, kPuzzleSteps, kPuzzleTitles, 180, 199, 1, 0, kRed,
     kDarkRed},
};

/// The last card whose bounds, as the two members give them, hold `title`.
const TitleCard* LastCardHolding(uint8_t title, uint8_t TitleCard::*first, uint8_t TitleCard::*last) {
    // Stays null for a byte that no range holds, such as 90 or 255.
    const TitleCard* found = nullptr;
    for (const TitleCard& card : kCards) {
        // The loop goes on after a match so that the later card wins. Byte 120 fits the grade card
        // first and then the fame card, which is returned. Stopping at the first match, or
        // reordering the cards, would change who owns the shared bytes. A range whose last is
        // below its first never matches.
        if (title >= card.*first && title <= card.*last) found = &card;
    }
    return found;
}

}  // namespace

std::span<const TitleCard> TitleCards() {
    return kCards;
}

const TitleCard* FindTitleCard(int32_t code) {
    // Compares the code member of each card; the pointer returned is into the static array, so it
    // stays valid and must not be freed.
    const auto* card = std::ranges::find(kCards, code, &TitleCard::code);
    return card == std::end(kCards) ? nullptr : card;
}

const TitleCard* FindTitleCardOf(uint8_t title) {
    return LastCardHolding(title, &TitleCard::firstTitle, &TitleCard::lastTitle);
}

namespace {

/// What the client works out of a record rather than reads from it.
struct WorkedOutLevels {
    // Both callers fill these by position, and all four have the same type, so a changed order
    // would compile and silently mix up the measures.
    int32_t level, partnerLevel, grade, fameLevel;
};

// The four worked out levels come from the caller, the other five measures straight from the
// record, which is what lets both kinds of record share this switch.
int32_t MeasureOf(const PlayerData& record, const WorkedOutLevels& worked, TitleMeasure measure) {
    switch (measure) {
    case TitleMeasure::Level: return worked.level;
    case TitleMeasure::PartnerLevel: return worked.partnerLevel;
    case TitleMeasure::MvpDiamonds: return record.m_byMvpLevel;
    case TitleMeasure::CharmHearts: return record.m_byCharmLevel;
    case TitleMeasure::Grade: return worked.grade;
    case TitleMeasure::FameLevel: return worked.fameLevel;
    case TitleMeasure::FlowersReceived: return record.m_nFlowersReceived;
    case TitleMeasure::RedPacketsGiven: return record.m_nRedPacketsGiven;
    case TitleMeasure::PuzzlesExchanged: return record.m_nPuzzlesExchanged;
    }
    // Reached only by a value outside the enumeration. A new measure needs its own case above, or
    // it would count as 0.
    return 0;
}

}  // namespace

int32_t TitleMeasureOf(const CPlayerInfo& player, TitleMeasure measure) {
    // This record already holds its levels, so nothing is calculated here.
    return MeasureOf(player, {player.m_wLevel, player.m_byMaxPetLevel, player.m_wGrade, player.m_wFameLevel}, measure);
}

int32_t TitleMeasureOf(const PlayerSheet& sheet, TitleMeasure measure) {
    uint8_t partnerLevel = 0;
    // The highest level among the pets counts, not their sum; without pets it stays 0, which
    // leaves just the card's open rows.
    for (const CPetInfo& pet : sheet.pets) partnerLevel = std::max(partnerLevel, pet.m_byLevel);
    // The sheet carries experience and points, so these are converted to levels first; comparing
    // raw points with the steps would open far too many rows.
    return MeasureOf(sheet,
                     {LevelOfExp(sheet.m_nExp), partnerLevel, GradeOfPoints(sheet.m_nGradePoints),
                      FameLevelOfPoints(sheet.m_nFamePoints)},
                     measure);
}

size_t UnlockedTitleRows(const TitleCard& card, int32_t measure) {
    // Counts the steps reached, whatever their order. They must still ascend as the rows do,
    // because the result is a count from row 0 and cannot express a gap.
    const auto reached = std::ranges::count_if(card.thresholds, [measure](int32_t step) { return measure >= step; });
    // The cap keeps the count within the table even if a card had more steps than rows, so each
    // index below the result is a valid row.
    return std::min(card.openRows + static_cast<size_t>(reached), card.rows.size());
}

size_t UnlockedTitleRows(const TitleCard& card, const CPlayerInfo& player) {
    return UnlockedTitleRows(card, TitleMeasureOf(player, card.measure));
}

size_t UnlockedTitleRows(const TitleCard& card, const PlayerSheet& sheet) {
    return UnlockedTitleRows(card, TitleMeasureOf(sheet, card.measure));
}

uint8_t TitleByteOf(const TitleCard& card, size_t row) {
    // The row is not checked here. It must be below the card's row count, since a larger one could
    // run into the bytes of the next card. Row 3 of the partner card gives 20 + 3 = 23.
    return static_cast<uint8_t>(card.firstTitle + row);
}

TitleLook TitleOf(uint8_t title) {
    const TitleCard* card = FindTitleCardOf(title);
    if (!card) return {};
    // Cannot go below zero, because the card was found by `title` being at least its first byte.
    const size_t row = title - card->firstTitle;
    // Byte 0 does belong to the level card, as its row 0, so it is excluded by name; otherwise the
    // row's placeholder text would be shown. Byte 45 is row 5 of the MVP card, while byte 35 would
    // be row 15 of the partner card, which has seven, and gives an empty text in the card's
    // colours.
    const bool shown = title != 0 && row < card->rows.size();
    return {shown ? card->rows[row].name : std::string_view{}, card->color, card->shadow};
}

TitleLook CardTitleOf(uint8_t title) {
    const TitleCard* card = LastCardHolding(title, &TitleCard::cardFirst, &TitleCard::cardLast);
    if (!card) return {};
    // Counted from `firstTitle`, not `cardFirst`: byte 21 is the first that the player card
    // accepts for partners, yet it is row 1.
    const size_t row = title - card->firstTitle;
    return {row < card->rows.size() ? card->rows[row].name : std::string_view{}, card->color, card->shadow};
}
