/*
 * Checks the title cards, item kind names, grade table and materials against literal values. A
 * measure such as a level or a flower count opens rows of a title card, while a title byte leads
 * back from a player to a text and a colour; both directions are covered, with many cases on a
 * threshold or one step beside it. The grade table reads the player through its pointer at the
 * time of the call, so its test changes the player between calls instead of building new objects.
 */
#include <gtest/gtest.h>

#include "data/item/ItemGradeTable.h"
#include "data/item/ItemKindNames.h"
#include "data/item/Materials.h"
#include "data/item/TitleCards.h"
#include "data/player/PlayerInfo.h"
#include "net/msg/Shapes.h"

namespace {

// Thresholds are inclusive: card 100935 has 2 open rows at 9 and 3 at 10. The count includes the
// no-title row, which is why 100958 at 98 still gives 1, and it stops at the table's size, so 180
// and 999 both give 12. Card 100054 opens nothing at -1.
TEST(TitleCards, EachCardOpensItsRowsByItsOwnMeasure) {
    struct Case {
        int32_t card;
        int32_t measure;
        size_t unlocked;
    };
    const Case cases[] = {
        {100935, 9, 2},    {100935, 10, 3},   {100935, 39, 4}, {100935, 180, 12}, {100935, 999, 12}, {100936, 9, 2},
        {100936, 49, 6},   {100936, 50, 7},   {100936, 51, 7}, {100937, 1, 2},    {100937, 2, 3},    {100937, 23, 13},
        {100937, 24, 14},  {100938, 200, 14}, {100942, 4, 2},  {100942, 5, 3},    {100942, 10, 4},   {100942, 90, 12},
        {100943, 79, 14},  {100943, 80, 15},  {100958, 98, 1}, {100958, 99, 2},   {100958, 1314, 4}, {100959, 999, 2},
        {100959, 3000, 4}, {100054, -1, 0},   {100054, 0, 1},  {100054, 4, 1},    {100054, 5, 2},    {100054, 300, 5},
    };
    for (const Case& test : cases) {
        const TitleCard* card = FindTitleCard(test.card);
        // Stops the test on a missing card, because the next line dereferences the pointer.
        ASSERT_NE(card, nullptr) << test.card;
        EXPECT_EQ(UnlockedTitleRows(*card, test.measure), test.unlocked) << test.card << " at " << test.measure;
    }
    EXPECT_EQ(FindTitleCard(100939), nullptr);
}

TEST(TitleCards, RowsKeepTheirNamesConditionsAndTitleBytes) {
    const TitleCard& dance = *FindTitleCard(100935);
    EXPECT_EQ(dance.rows[1].condition, "默认");
    // Row 0 is the no-title row and row 1 the default, so the first row with a level condition is
    // row 2. Its level 10 is the measure that opens the third row in the test above.
    EXPECT_EQ(dance.rows[2].condition, "人物等级达到10级");
    const TitleCard& charm = *FindTitleCard(100958);
    // The trailing space belongs to the stored name.
    EXPECT_EQ(charm.rows[1].name, "人见人爱 ");
    EXPECT_EQ(charm.rows[0].condition, "无");
    EXPECT_EQ(TitleByteOf(charm, 2), 162);
    EXPECT_EQ(TitleByteOf(*FindTitleCard(TitleCode::kPuzzles), 3), 183);

    CPlayerInfo player;
    player.m_wLevel = 45;
    player.m_nFlowersReceived = 600;
    // The card decides which field of the player is its measure: the level here, the flowers
    // received for the next card.
    EXPECT_EQ(UnlockedTitleRows(dance, player), 5u);
    EXPECT_EQ(UnlockedTitleRows(charm, player), 3u);
}

TEST(TitleCards, EveryTableWearsNoTitleFirstAndOnlyTheRankedOnesHaveADefault) {
    struct Case {
        int32_t card;
        size_t rows;
        std::string_view first, last;
    };
    const Case cases[] = {
        {100935, 12, "新新人类", "真*鬼舞圣人"}, {100936, 7, "宠物主人", "宠爱一生"},
        {100937, 14, "小神降生", "天神宙斯"},    {100938, 14, "寻找知己", "情圣"},
        {100942, 12, "入门舞者", "国际巨星"},    {100943, 15, "默默无闻", "Tarvio国王"},
        {100958, 4, "人见人爱 ", "MVP情人"},     {100959, 4, "牛年吉祥", "财神降临"},
    };
    for (const Case& test : cases) {
        const TitleCard& card = *FindTitleCard(test.card);
        // The size is asserted first, since the checks below index row 1 and take the last row.
        ASSERT_EQ(card.rows.size(), test.rows) << test.card;
        EXPECT_EQ(card.rows[0].name, "不显示");
        EXPECT_EQ(card.rows[0].condition, "无");
        EXPECT_EQ(card.rows[1].name, test.first) << test.card;
        EXPECT_EQ(card.rows.back().name, test.last) << test.card;
        const bool ranked = test.card != 100958 && test.card != 100959;
        EXPECT_EQ(card.rows[1].condition == "默认", ranked) << test.card;
    }
    EXPECT_EQ(ItemKindNames.size(), 38u);
    EXPECT_EQ(ItemKindNames[0], "喇叭");
    EXPECT_EQ(ItemKindNames[18], "称号卡");
    EXPECT_EQ(ItemKindNames[24], "同居房间改名卡");
    EXPECT_EQ(ItemKindNames[37], "背景卡");
}

TEST(TitleCards, OverheadsShowTheRowOfTheTitleByte) {
    struct Case {
        uint8_t title;
        std::string_view text;
        Color color;
    };
    // Bytes 1 and 12 belong together: 1 is row 1 of card 100935, whose rows end at 11, so 12 has
    // no text but keeps that card's colour. Byte 185 does the same after 184, while 90, 200 and
    // 255 get white.
    const Case cases[] = {
        {0, "", 0xFF9CF558},   {255, "", kWhite},           {1, "新新人类", 0xFF9CF558},
        {12, "", 0xFF9CF558},  {120, "不显示", 0xFFFF7487}, {163, "MVP情人", 0xFFFF7487},
        {90, "", kWhite},      {180, "不显示", 0xFFFF7487}, {184, "拼图达人", 0xFFFF7487},
        {185, "", 0xFFFF7487}, {200, "", kWhite},           {141, "牛年吉祥", 0xFFFF7487},
    };
    for (const Case& test : cases) {
        const TitleLook look = TitleOf(test.title);
        // Widened to int, because a uint8_t would be streamed as a character.
        EXPECT_EQ(look.text, test.text) << int{test.title};
        EXPECT_EQ(look.color, test.color) << int{test.title};
    }
}

TEST(ItemGradeTable, CountsExchangedPuzzlesAndFindsTheShownTitle) {
    CPlayerInfo player;
    const CItemGradeTable card(&player, TitleCode::kPuzzles);
    ASSERT_EQ(card.FindTable().size(), 6u);
    // The sixth entry only marks the end, so the highest level is 5 however large the count grows.
    EXPECT_EQ(card.FindTable().back().threshold, ItemGradeEntry::kEndOfTable);
    for (const auto& [count, level] : {std::pair{-3, 0}, {0, 1}, {4, 1}, {5, 2}, {299, 4}, {300, 5}, {1000000, 5}}) {
        player.m_nPuzzlesExchanged = count;
        EXPECT_EQ(card.GetLevel(), level) << count;
    }

    // Without an item there is no table and no level, but FindEntry still works, as it goes by the
    // player's title byte.
    const CItemGradeTable none(&player, kNoItem);
    EXPECT_TRUE(none.FindTable().empty());
    EXPECT_EQ(none.GetLevel(), 0);
    for (const auto& [title, text] : {std::pair<uint8_t, const char*>{180, "不显示"}, {184, "拼图达人"}, {185, ""}}) {
        player.m_byTitle = title;
        ASSERT_NE(none.FindEntry(), nullptr) << int{title};
        EXPECT_EQ(none.FindEntry()->title, text);
        // Compares pointers: both objects must lead to the same shared entry, not to equal copies.
        EXPECT_EQ(card.FindEntry(), none.FindEntry());
    }
    // 179 and 186 lie directly outside the range 180 to 185 found above.
    for (const uint8_t title : {0, 1, 179, 186, 200, 255}) {
        player.m_byTitle = title;
        EXPECT_EQ(none.FindEntry(), nullptr) << int{title};
    }
    // 181 is a byte that has an entry, so the null result below can only come from the missing
    // player.
    player.m_byTitle = 181;
    EXPECT_EQ(CItemGradeTable(nullptr, kNoItem).FindEntry(), nullptr);
    EXPECT_EQ(CItemGradeTable(&player, 100935).FindEntry()->title, "碎片收集者");
}

TEST(Materials, KindsAndTheirItems) {
    EXPECT_EQ(MaterialKinds()[3].name, "牛奶");
    EXPECT_EQ(MaterialKinds()[26].name, "精灵之翼");
    EXPECT_FALSE(MaterialKinds()[21].rarity.has_value());
    EXPECT_EQ(MaterialKinds()[25].tab, MaterialTab::Special);
    EXPECT_EQ(FindMaterialKind(27), nullptr);
    EXPECT_EQ(FindMaterialByCode(101133), 13u);
    EXPECT_EQ(FindMaterialByCode(101186), 23u);
    EXPECT_EQ(FindMaterialByCode(101199), std::nullopt);
    EXPECT_EQ(MaterialNameOrWing(101142), "幻影粉末");
    // An unknown code falls back to the name of kind 26, the last one.
    EXPECT_EQ(MaterialNameOrWing(101199), "精灵之翼");
    EXPECT_EQ(MaterialNameOrWing(0), "精灵之翼");
}

}  // namespace
