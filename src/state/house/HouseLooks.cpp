#include "state/house/HouseLooks.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "data/item/ItemGradeTable.h"
#include "data/player/Levels.h"
#include "data/player/PlayerInfo.h"

namespace {

constexpr size_t kHandPart = 4, kBackPart = 16;

struct AuraRow {
    enum Source { Hand, Back, Ring } source;
    std::initializer_list<int32_t> codes;
    int aura;
};

// Every aura once, in the single house's order; the first row that matches wins and the level's aura comes last.
const AuraRow kAuras[] = {
    {AuraRow::Hand, {21042, 21044}, 13},   {AuraRow::Back, {12848}, 4},         {AuraRow::Back, {12849}, 5},
    {AuraRow::Back, {16419, 16422}, 6},    {AuraRow::Back, {17279, 17282}, 7},  {AuraRow::Back, {17280, 17283}, 8},
    {AuraRow::Back, {17281, 17284}, 9},    {AuraRow::Back, {21539}, 15},        {AuraRow::Back, {21540}, 14},
    {AuraRow::Back, {23085, 23086}, 17},   {AuraRow::Back, {24742, 24743}, 19}, {AuraRow::Back, {24744, 24895}, 20},
    {AuraRow::Back, {24745, 24746}, 21},   {AuraRow::Back, {25083, 25084}, 23}, {AuraRow::Back, {25085, 25086}, 22},
    {AuraRow::Ring, {101245, 101249}, 18}, {AuraRow::Ring, {101258}, 25},       {AuraRow::Back, {26179, 26180}, 26},
    {AuraRow::Back, {26197, 26198}, 27},   {AuraRow::Back, {26203, 26204}, 28}, {AuraRow::Back, {26205, 26206}, 29},
    {AuraRow::Back, {26395, 26396}, 30},   {AuraRow::Back, {26397, 26398}, 31}, {AuraRow::Back, {26399, 26401}, 32},
};
constexpr size_t kAuraRows = std::size(kAuras);
/// The rows of the two wing backs (21539, 21540) and of the hand.
constexpr size_t kHandRow = 0, kFirstWingRow = 7, kSecondWingRow = 8;
constexpr uint16_t kAuraLevel = 196;
constexpr int kLevelAura = 16;

using AuraOrder = std::array<uint8_t, kAuraRows>;

constexpr AuraOrder InOrder() {
    AuraOrder order{};
    for (size_t row = 0; row < kAuraRows; ++row) order[row] = static_cast<uint8_t>(row);
    return order;
}

/// The love house looks at the two wing backs before the hand.
constexpr AuraOrder LoveAuraOrder() {
    AuraOrder order{};
    size_t next = 0;
    order[next++] = kFirstWingRow;
    order[next++] = kSecondWingRow;
    for (size_t row = 0; row < kAuraRows; ++row) {
        if (row != kFirstWingRow && row != kSecondWingRow) order[next++] = static_cast<uint8_t>(row);
    }
    return order;
}

/// A resident re-dressed by the server's word: the first six backs, then the hand, then the rest in order.
constexpr AuraOrder LoveRedressAuraOrder() {
    AuraOrder order{};
    size_t next = 0;
    for (size_t row = 0; row < kAuraRows; ++row) {
        if (row == kHandRow) continue;
        order[next++] = static_cast<uint8_t>(row);
        if (row == kFirstWingRow - 1) order[next++] = kHandRow;
    }
    return order;
}

constexpr AuraOrder kSingleAuraOrder = InOrder(), kLoveAuraOrder = LoveAuraOrder();
constexpr AuraOrder kLoveRedressAuraOrder = LoveRedressAuraOrder();
static_assert(kLoveAuraOrder[2] == kHandRow && kLoveRedressAuraOrder[6] == kHandRow);

const AuraOrder& AuraOrderOf(HouseOrder order) {
    switch (order) {
    case HouseOrder::Single: return kSingleAuraOrder;
    case HouseOrder::Love: return kLoveAuraOrder;
    case HouseOrder::LoveRedress: return kLoveRedressAuraOrder;
    }
    return kSingleAuraOrder;
}

struct IdleRow {
    size_t mark;  ///< A bit of Features.
    HouseIdle idle;
};

constexpr HouseIdle Once(int list) {
    return {list, false, true};
}
/// Gliding, hovering and the rides that stand in a pose keep it, without blending into it.
constexpr HouseIdle Held(int list) {
    return {list, true, false};
}

// The marks in the single house's order: the wings, the three riding styles, the outfit styles, then gliding and
// hovering. The wheels, the runs and the hand ride choose nothing.
constexpr IdleRow kIdleLists[] = {
    {0, Once(45)},   {9, Once(46)},   {10, Once(102)}, {8, Held(48)},   {11, Once(50)},  {12, Once(108)},
    {13, Once(127)}, {14, Once(130)}, {15, Once(134)}, {16, Once(132)}, {17, Once(138)}, {18, Once(140)},
    {19, Once(110)}, {20, Once(125)}, {21, Once(114)}, {22, Once(116)}, {23, Once(118)}, {24, Once(120)},
    {25, Once(123)}, {26, Once(52)},  {27, Once(54)},  {3, Held(105)},  {2, Held(107)},
};
constexpr size_t kIdleRows = std::size(kIdleLists);
/// The fifth outfit style, and the eighth after which the love house looks at it.
constexpr size_t kFifthStyleRow = 8, kEighthStyleRow = 11;

using IdleOrder = std::array<uint8_t, kIdleRows>;

constexpr IdleOrder LoveIdleOrder() {
    IdleOrder order{};
    size_t next = 0;
    for (size_t row = 0; row < kIdleRows; ++row) {
        if (row == kFifthStyleRow) continue;
        order[next++] = static_cast<uint8_t>(row);
        if (row == kEighthStyleRow) order[next++] = kFifthStyleRow;
    }
    return order;
}

constexpr IdleOrder InIdleOrder() {
    IdleOrder order{};
    for (size_t row = 0; row < kIdleRows; ++row) order[row] = static_cast<uint8_t>(row);
    return order;
}

constexpr IdleOrder kSingleIdleOrder = InIdleOrder(), kLoveIdleOrder = LoveIdleOrder();

/// 180 lies past the rows of its table; the puzzle titles above it are only the graded table's.
constexpr uint8_t kFirstUntabledTitle = 180;
constexpr Color kGradedColor = 0xffff7487, kGradedShadow = 0xff6d001a;

constexpr uint16_t kFirstPictureLevel = 191, kLastPictureLevel = 195;
constexpr int kBadgeStep = 25;

}  // namespace

std::optional<int> HouseAuraOf(const CPlayerInfo& player, HouseOrder order) {
    for (const uint8_t index : AuraOrderOf(order)) {
        const AuraRow& row = kAuras[index];
        int32_t worn = kNoItem;
        switch (row.source) {
        case AuraRow::Hand: worn = player.m_anEquip[kHandPart]; break;
        case AuraRow::Back: worn = player.m_anEquip[kBackPart]; break;
        case AuraRow::Ring: worn = player.m_inEffect[BagPosition::Ring]; break;
        }
        if (std::ranges::find(row.codes, worn) != row.codes.end()) return row.aura;
    }
    if (player.m_wLevel != kUnknownLevel && player.m_wLevel >= kAuraLevel) return kLevelAura;
    return std::nullopt;
}

std::optional<HouseIdle> HouseIdleOf(const Features& marks, HouseOrder order) {
    for (const uint8_t index : order == HouseOrder::Single ? kSingleIdleOrder : kLoveIdleOrder) {
        if (marks[kIdleLists[index].mark]) return kIdleLists[index].idle;
    }
    return std::nullopt;
}

int HouseIdleListOf(const Features& marks, int otherwise, HouseOrder order) {
    const std::optional<HouseIdle> idle = HouseIdleOf(marks, order);
    return idle ? idle->list : otherwise;
}

TitleLook HouseTitleOf(const CPlayerInfo& player, bool changed) {
    const uint8_t title = player.m_byTitle;
    TitleLook look;
    // The player card's bounds are the house's at entry: they leave out each table's first byte.
    if (title < kFirstUntabledTitle) look = changed ? TitleOf(title) : CardTitleOf(title);
    if (const ItemGradeEntry* graded = CItemGradeTable(&player, TitleCode::kPuzzles).FindEntry())
        look = {graded->title, kGradedColor, kGradedShadow};
    return look;
}

std::string HouseLevelText(uint16_t level) {
    return "LV: " + LevelText(level);
}

std::optional<size_t> LevelPictureOf(uint16_t level) {
    if (level < kFirstPictureLevel || level > kLastPictureLevel) return std::nullopt;
    return level - kFirstPictureLevel;
}

size_t BadgeRowLength(std::span<const int32_t> badges, HouseOrder order) {
    const auto last = std::ranges::find_if(badges.rbegin(), badges.rend(), [](int32_t badge) { return badge != -1; });
    const auto kinds = static_cast<size_t>(badges.rend() - last);
    if (order == HouseOrder::Single || kinds == 0) return kinds;
    constexpr size_t kLoveLengths[] = {1, 2, 3, 3, 4, 5};
    return kLoveLengths[std::min(kinds, std::size(kLoveLengths)) - 1];
}

int BadgeRowX(size_t index, size_t count) {
    const int w = static_cast<int>(count / 2), i = static_cast<int>(index) + 1;
    if (count % 2 == 0) return i <= w ? -kBadgeStep * w + kBadgeStep * (i - 1) : kBadgeStep * (i - w - 1);
    if (i == w + 1) return -12;
    return i <= w ? -kBadgeStep * w - 12 + kBadgeStep * (i - 1) : 13 + kBadgeStep * (i - w - 2);
}
