/*
 * Checks the functions that turn a player's record into what the houses show: title, aura, idle
 * motion, level and badge row. The tests fill records by hand and need no client or scene. Aura,
 * idle list and badge row also take an order argument, so the same items can give different
 * results in the single house and in the love house. Many cases pair two competing items, and the
 * winner shows which rule comes first.
 */
#include "state/house/HouseLooks.h"

#include <gtest/gtest.h>

#include "data/player/PlayerInfo.h"

namespace {

std::string TitleText(uint8_t title, bool changed) {
    CPlayerInfo player("tester");
    player.m_byTitle = title;
    return std::string(HouseTitleOf(player, changed).text);
}

TEST(HouseTitles, EachTableLeavesItsFirstByteEmptyUntilTheTitleChanges) {
    struct Case {
        uint8_t title;
        const char* atEntry;
        const char* changed;
    };
    const Case cases[] = {
        {0, "", ""},
        {255, "", ""},
        {1, "新新人类", "新新人类"},
        {20, "", "不显示"},
        {25, "爱宠达人", "爱宠达人"},
        {40, "", "不显示"},
        {100, "", "不显示"},
        {101, "入门舞者", "入门舞者"},
        {120, "", "不显示"},
        {121, "默默无闻", "默默无闻"},
        // The two event tables begin on a shared byte, which belongs to the later one either way.
        {140, "不显示", "不显示"},
        {161, "人见人爱 ", "人见人爱 "},
        // Past the end of a table, and past the last table; the graded titles have rows of their own.
        {19, "", ""},
        {80, "", ""},
        {180, "不显示", "不显示"},
        {185, "", ""},
    };
    for (const Case& each : cases) {
        // Each title is read twice: 20, for example, is empty at entry and 不显示 after a change,
        // while 25 reads the same both times.
        EXPECT_EQ(TitleText(each.title, false), each.atEntry) << int{each.title};
        EXPECT_EQ(TitleText(each.title, true), each.changed) << int{each.title};
    }
}

TEST(HouseTitles, TheRangesHaveTheirColours) {
    CPlayerInfo player("tester");
    player.m_byTitle = 105;
    EXPECT_EQ(HouseTitleOf(player, false).color, 0xff98baffu);
    EXPECT_EQ(HouseTitleOf(player, false).shadow, 0xff001e8cu);
    player.m_byTitle = 3;
    EXPECT_EQ(HouseTitleOf(player, true).color, 0xff9cf558u);
    EXPECT_EQ(HouseTitleOf(player, true).shadow, 0xff000000u);
}

TEST(HouseAuras, TheHandComesFirstThenTheBackThenTheRingAndTheLevelLast) {
    struct Case {
        int32_t hand, back, ring;
        uint16_t level;
        std::optional<int> aura;
    };
    // With hand 21042 and back 21539 the hand wins with 13; without the hand the same back gives
    // 15. The level decides in the rows without an item: 196 gives 16, 195 still gives none.
    const Case cases[] = {
        {21042, 21539, kNoItem, 1, 13},  // the love house would show 15 here
        {kNoItem, 21539, kNoItem, 1, 15},
        {kNoItem, 21540, kNoItem, 1, 14},
        {kNoItem, 24895, kNoItem, 1, 20},
        {kNoItem, 26401, kNoItem, 1, 32},
        {kNoItem, 26179, 101258, 1, 25},
        {kNoItem, kNoItem, 101249, 1, 18},
        {kNoItem, kNoItem, kNoItem, 196, 16},
        {kNoItem, kNoItem, kNoItem, 195, std::nullopt},
        {kNoItem, kNoItem, kNoItem, kUnknownLevel, std::nullopt},
    };
    for (const Case& each : cases) {
        CPlayerInfo player("tester");
        // Slot 4 is the hand and slot 16 the back, while the ring is read from the items in
        // effect. A new player for each case keeps slots from carrying over.
        player.m_anEquip[4] = each.hand;
        player.m_anEquip[16] = each.back;
        player.m_inEffect[BagPosition::Ring] = each.ring;
        player.m_wLevel = each.level;
        EXPECT_EQ(HouseAuraOf(player), each.aura) << each.hand << " " << each.back << " " << each.ring;
    }
}

TEST(HouseAuras, TheLoveHouseLooksAtTheTwoWingBacksBeforeTheHand) {
    CPlayerInfo player("tester");
    player.m_anEquip[4] = 21042;
    player.m_anEquip[16] = 21539;
    EXPECT_EQ(HouseAuraOf(player, HouseOrder::Love), 15);
    player.m_anEquip[16] = 21540;
    EXPECT_EQ(HouseAuraOf(player, HouseOrder::Love), 14);
    player.m_anEquip[16] = 12848;
    EXPECT_EQ(HouseAuraOf(player, HouseOrder::Love), 13) << "the hand still comes before the other backs";
    player.m_anEquip[4] = kNoItem;
    player.m_wLevel = kUnknownLevel;
    player.m_anEquip[16] = kNoItem;
    EXPECT_EQ(HouseAuraOf(player, HouseOrder::Love), std::nullopt);
}

TEST(HouseAuras, AResidentReDressedByTheServerShowsTheFirstSixBacksThenTheHandThenTheWings) {
    CPlayerInfo player("tester");
    player.m_anEquip[4] = 21042;
    struct Case {
        int32_t back;
        int aura, single;
    };
    // Back 12848 beats hand 21042 here and gives 4, whereas back 21539 loses to it and the result
    // is 13. In the single house's order the hand wins in all five rows.
    const Case cases[] = {{12848, 4, 13}, {17284, 9, 13}, {21539, 13, 13}, {21540, 13, 13}, {26179, 13, 13}};
    for (const Case& each : cases) {
        player.m_anEquip[16] = each.back;
        EXPECT_EQ(HouseAuraOf(player, HouseOrder::LoveRedress), each.aura) << each.back;
        EXPECT_EQ(HouseAuraOf(player), each.single) << each.back;
    }
    player.m_anEquip[4] = kNoItem;
    player.m_anEquip[16] = 21540;
    EXPECT_EQ(HouseAuraOf(player, HouseOrder::LoveRedress), 14);
}

TEST(HouseIdle, TheFirstMarkInTheHousesOrderChoosesTheList) {
    // The codes are merged into one set of marks, so their order in the list has no influence and
    // the result shows the function's own ranking.
    const auto marks = [](std::initializer_list<int32_t> codes) {
        Features features;
        for (const int32_t code : codes) features |= FeaturesOfItem(code);
        return features;
    };
    // The second argument is the list to fall back on when no mark decides.
    EXPECT_EQ(HouseIdleListOf(marks({}), 21), 21);
    EXPECT_EQ(HouseIdleListOf(marks({8448}), 0), 45);
    // A base mark 9 item stands before every extended mark here.
    EXPECT_EQ(HouseIdleListOf(marks({22434, 17592}), 0), 48);
    EXPECT_EQ(HouseIdleListOf(marks({27737, 28345}), 0), 134);
    EXPECT_EQ(HouseIdleListOf(marks({23314}), 0), 54);
    EXPECT_EQ(HouseIdleListOf(marks({21274, 20752}), 0), 105);
    // The marks of wheels, runs and the hand ride choose nothing.
    EXPECT_EQ(HouseIdleListOf(marks({11106, 18058, 11114, 16569}), 7), 7);

    // The love house looks at the fifth outfit style after the eighth; gliding, hovering and the standing rides hold
    // their pose after a change of dress.
    EXPECT_EQ(HouseIdleListOf(marks({27737, 28345}), 0, HouseOrder::Love), 132);
    // Item 27737 gives way to 28477 but not to 23982, so list 134 ranks between theirs in the love
    // house's order.
    EXPECT_EQ(HouseIdleListOf(marks({27737, 28477}), 0, HouseOrder::Love), 140);
    EXPECT_EQ(HouseIdleListOf(marks({27737, 23982}), 0, HouseOrder::Love), 134);
    // This form takes no fallback: without a deciding mark it returns nothing, and the caller must
    // be ready for that.
    const std::optional<HouseIdle> held = HouseIdleOf(marks({17592}), HouseOrder::Love);
    ASSERT_TRUE(held.has_value());
    EXPECT_EQ(held->list, 48);
    EXPECT_TRUE(held->loop);
    EXPECT_FALSE(held->blend);
    EXPECT_FALSE(HouseIdleOf(marks({}), HouseOrder::Love).has_value());
}

TEST(HouseCardLevels, TheEmblemLevelsShowPicturesAndTheMastersAnS) {
    EXPECT_EQ(HouseLevelText(12), "LV: 12");
    // From 196 on the number shown is the level minus 195, so 200 reads S5.
    EXPECT_EQ(HouseLevelText(196), "LV: S1");
    EXPECT_EQ(HouseLevelText(200), "LV: S5");
    EXPECT_EQ(HouseLevelText(kUnknownLevel), "LV: ???");
    EXPECT_EQ(LevelPictureOf(190), std::nullopt);
    // The picture index is the level minus 191, which gives 0 to 4; the neighbours 190 and 196
    // have none.
    EXPECT_EQ(LevelPictureOf(191), 0u);
    EXPECT_EQ(LevelPictureOf(195), 4u);
    EXPECT_EQ(LevelPictureOf(196), std::nullopt);
}

TEST(HouseBadges, TheRowRunsToTheLastBadgeAndIsCentred) {
    EXPECT_EQ(BadgeRowLength(std::vector<int32_t>(6, -1)), 0u);
    // The length is the last badge's index plus one: a lone badge at index 1 gives 2, and the
    // empty place before it counts.
    EXPECT_EQ(BadgeRowLength(std::vector<int32_t>{-1, 5, -1, -1, -1, -1}), 2u);
    EXPECT_EQ(BadgeRowLength(std::vector<int32_t>{1, 2, 3, 4, 5, 6}), 6u);
    // In the love house each kind gives a length of its own, and the fourth the third's.
    const std::pair<std::vector<int32_t>, size_t> love[] = {{{1, -1, -1, 4, -1, -1}, 3},
                                                            {{1, 2, 3, 4, 5, 6}, 5},
                                                            {{-1, -1, -1, -1, 5, -1}, 4},
                                                            {{-1, 2, -1, -1, -1, -1}, 2}};
    // A lone badge at index 4 gives 4 here, where counting places would give 5.
    for (const auto& [badges, length] : love) EXPECT_EQ(BadgeRowLength(badges, HouseOrder::Love), length);
    const std::pair<size_t, std::vector<int>> rows[] = {
        {1, {-12}},
        {2, {-25, 0}},
        {3, {-37, -12, 13}},
        {4, {-50, -25, 0, 25}},
        {5, {-62, -37, -12, 13, 38}},
        {6, {-75, -50, -25, 0, 25, 50}},
    };
    for (const auto& [count, places] : rows) {
        std::vector<int> laid;
        // Places are 25 apart and start at minus half the row's width, cut to a whole number:
        // three badges make 75, half is 37, so they stand at -37, -12 and 13.
        for (size_t badge = 0; badge < count; ++badge) laid.push_back(BadgeRowX(badge, count));
        EXPECT_EQ(laid, places) << count;
    }
}

}  // namespace
