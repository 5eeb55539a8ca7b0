// The tables and rules that the player card's pages read: achievements, honours, diamond ranks, price texts, promoter
// refusals, titles and levels.
#include <gtest/gtest.h>

#include "base/Log.h"
#include "data/item/ItemGradeTable.h"
#include "data/partner/DiamondRanks.h"
#include "data/player/EffortTable.h"
#include "data/player/Honours.h"
#include "data/player/Levels.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PromoterTexts.h"
#include "data/shop/ItemInfo.h"
#include "data/shop/ShopList.h"
#include "platform/FileSystem.h"
#include "support/LogCapture.h"
#include "support/SampleContent.h"
#include "support/TestPaths.h"

namespace {

/// An installation of its own, whose table pack is the folder Datas.
class CardTables : public testing::Test {
protected:
    // The root must point at the temporary folder before a test saves or loads, because the tables
    // are found by names relative to it.
    CardTables() {
        FileSystem::SetRoot(m_installation.Path());
        m_logger.AddTarget(std::make_unique<CLogCapture>(m_logged));
    }
    // An ASSERT in a helper ends only the helper, so a failed save is reported here while the
    // calling test runs on. The name is given without its folder, and line ends are spelled out in
    // the text.
    void Put(std::string_view name, std::string_view text) {
        ASSERT_TRUE(FileSystem::Save("Datas\\" + std::string(name), AsBytes(text)));
    }

    // Members are destroyed in reverse order, so the logger and the capture inside it go before
    // the vector that the capture was built on. Keep m_logged above m_logger.
    CTempDir m_installation;
    std::vector<std::string> m_logged;
    CLogger m_logger;
};

// Parses lines straight from memory, so tests built on it need neither a file nor an installation.
CEffortTable TableOf(std::vector<std::string> lines) {
    CEffortTable table;
    table.Parse(lines);
    return table;
}

/// Entries with keys 0, 1, ... whose index is their place and whose item is 500 plus it.
CEffortTable Ordered(int count) {
    // A line starts with the index, then the key, then the item: Ordered(3) parses "0 0 500", "1 1
    // 501" and "2 2 502". Index and key are equal here, so a test that must tell them apart needs
    // lines of its own.
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i)
        lines.push_back(std::to_string(i) + " " + std::to_string(i) + " " + std::to_string(500 + i));
    return TableOf(lines);
}

TEST_F(CardTables, EffortLinesKeepDefaultsForWhatTheyLackAndALaterKeyReplaces) {
    Put("Effort.txt", "3 102 301107 9 0\r\n4 120\r\n  \r\nx 5 6\r\n7\r\n8 120 301109 1 1 99\r\n");
    CEffortTable table;
    ASSERT_TRUE(table.Load());
    ASSERT_EQ(table.Entries().size(), 2u);
    const EffortEntry& cherry = table.Entries().at(102);
    EXPECT_EQ(cherry.index, 3);
    EXPECT_EQ(cherry.itemCode, 301107);
    EXPECT_EQ(cherry.spare, 9);
    EXPECT_EQ(cherry.lockedLook, 0);
    EXPECT_FALSE(cherry.owned);
    EXPECT_EQ(cherry.slot, 0);
    EXPECT_EQ(table.Entries().at(120).index, 8);
    EXPECT_EQ(table.Entries().at(120).itemCode, 301109);
    // Line numbers count from one and include the blank line, which is reported like the broken
    // ones. A bad line does not make Load fail.
    EXPECT_EQ(m_logged, (std::vector<std::string>{"Effort.txt: line 3 has no index and key",
                                                  "Effort.txt: line 4 has no index and key",
                                                  "Effort.txt: line 5 has no index and key"}));

    // An empty file is a valid table: Load succeeds and drops the two earlier entries. A missing
    // file makes Load return false, and the table is empty then too.
    Put("Effort.txt", "");
    ASSERT_TRUE(table.Load());
    EXPECT_TRUE(table.Entries().empty());
    FileSystem::Remove("Datas\\Effort.txt");
    EXPECT_FALSE(table.Load());
    EXPECT_TRUE(table.Entries().empty());
    EXPECT_EQ(m_logged.back(), "missing file DATAS\\Effort.txt");
}

TEST(EffortTable, ALineIsReadAsFarAsItsNumbersGo) {
    struct Case {
        std::string_view line;
        int32_t key, index, itemCode, spare, lockedLook;
    };
    // Reading stops at the first thing that is not a number, and the fields after it keep their
    // defaults: -1 for item and spare, 1 for lockedLook. In "301107x" the digits before the x
    // still count, while the comma after 120 ends the line before any item. A sign can start the
    // next number without a space, so "160+301111-2" gives three. A number too large for 32 bits
    // is not stored and ends the line as well.
    const Case cases[] = {
        {"3 102 301107x 9 0", 102, 3, 301107, -1, 1},     {"4 120,301109 1 0", 120, 4, -1, -1, 1},
        {"5\t140\t301110\t-1\t0", 140, 5, 301110, -1, 0}, {"+6 160+301111-2", 160, 6, 301111, -2, 1},
        {"7 180 99999999999 1 0", 180, 7, -1, -1, 1},
    };
    for (const Case& each : cases) {
        // The table needs a name of its own: key and entry below are references into it, and a
        // temporary would be gone before they are read.
        const CEffortTable table = TableOf({std::string(each.line)});
        ASSERT_EQ(table.Entries().size(), 1u) << each.line;
        const auto& [key, entry] = *table.Entries().begin();
        EXPECT_EQ(key, each.key) << each.line;
        EXPECT_EQ(entry.index, each.index) << each.line;
        EXPECT_EQ(entry.itemCode, each.itemCode) << each.line;
        EXPECT_EQ(entry.spare, each.spare) << each.line;
        EXPECT_EQ(entry.lockedLook, each.lockedLook) << each.line;
    }
    // The first line yields index 12 but stops at the letters before it has a key; the second has
    // no number at its start. Neither makes an entry.
    for (const char* line : {"12abc 5 6", "+-4 5"}) EXPECT_TRUE(TableOf({line}).Entries().empty()) << line;
}

TEST(EffortTable, TheSampleFillsMoreThanOneGrid) {
    const CSampleContent sample;
    CEffortTable table;
    ASSERT_TRUE(table.Load());
    EXPECT_GT(table.Entries().size(), kEffortCells);
    EXPECT_GT(table.ScrollMax(), 0);
    // A key is category times 20 plus position, so 102 is category 5, position 2. A tip that
    // begins with a line break has an empty name, so this checks that no sample entry falls in a
    // nameless place.
    for (const auto& [key, entry] : table.Entries())
        EXPECT_NE(BuildEffortTip(key / 20, key % 20, "").find('\n'), 0u) << key;
}

TEST(EffortTable, ScrollingReachesTheEntriesPastTheFirstGrid) {
    // The maximum is the number of entries beyond twelve and never below zero: 13 entries give 1
    // and 20 give 8.
    for (const auto& [count, most] : {std::pair{0, 0}, {12, 0}, {13, 1}, {20, 8}}) {
        EXPECT_EQ(Ordered(count).ScrollMax(), most) << count;
    }
}

TEST(EffortTable, TheFreeSlotIsTheLowestThatNoneHolds) {
    CEffortTable table = Ordered(8);
    EXPECT_EQ(table.FreeSlot(), 1);
    // Slots 1, 2 and 4 are taken here, so the search must return the gap at 3 and not the number
    // after the highest.
    for (const auto& [key, slot] : {std::pair{0, 1}, {1, 2}, {5, 4}}) table.SetSlot(key, slot);
    EXPECT_EQ(table.FreeSlot(), 3);
    table.SetOwned(6, "", 3);
    table.SetOwned(7, "", 5);
    table.SetSlot(2, 6);
    // Slots 1 to 6 are all held now, by keys 0, 1, 6, 5, 7 and 2, and there is no seventh. Slot 0
    // means that an entry is in no slot, so setting it below gives slot 4 back.
    EXPECT_EQ(table.FreeSlot(), std::nullopt);
    EXPECT_EQ(table.KeyInSlot(4), 5);
    table.SetSlot(5, 0);
    EXPECT_EQ(table.FreeSlot(), 4);
}

TEST(EffortTable, TheServerMarksOnlyListedEntriesAndCutsLongTerms) {
    CEffortTable table = Ordered(3);
    // Keys 99 and 98 are not in the table. Marking them must not create entries, since those would
    // have no index or item to draw.
    table.SetOwned(99, "x", 2);
    table.SetSlot(98, 1);
    EXPECT_EQ(table.Entries().size(), 3u);
    // Owning an entry and showing it in a slot are separate: slot 0 still leaves it owned. The
    // term of 70 bytes is cut to the limit instead of being refused.
    table.SetOwned(1, std::string(70, 'a'), 0);
    EXPECT_TRUE(table.Entries().at(1).owned);
    EXPECT_EQ(table.Entries().at(1).term.size(), EffortEntry::kMaxTermBytes);
    EXPECT_EQ(table.Entries().at(1).slot, 0);
    table.SetOwned(2, "2025", 4);
    EXPECT_EQ(table.Entries().at(2).slot, 4);
}

TEST(EffortTable, ThePageDrawsCellsByIndexAndSlotsOfOwnedOrLaterEntries) {
    CEffortTable table = Ordered(20);
    table.SetOwned(5, "a", 0);
    table.SetOwned(6, "b", 2);
    table.SetSlot(7, 3);        // not owned, in the grid: its slot is left alone
    table.SetSlot(16, 4);       // not owned, past the grid: drawn in its slot all the same
    table.SetOwned(1, "c", 1);  // scrolled past: not drawn at all
    table.SetSlot(8, 0);
    // With an offset of 3, an entry's cell is its index less 3: key 5 lands in cell 2, and key 3,
    // which is not owned, shows the locked picture in cell 0.
    const EffortPageView page = table.LayoutPage(3);
    ASSERT_EQ(page.cells.size(), kEffortCells);
    EXPECT_EQ(page.cells[2].cell, 2u);
    EXPECT_EQ(page.cells[2].key, 5);
    EXPECT_EQ(page.cells[2].pictureItem, 505);
    EXPECT_TRUE(page.cells[2].enabled);
    EXPECT_EQ(page.cells[0].pictureItem, kLockedEffortItem);
    EXPECT_FALSE(page.cells[0].enabled);
    // Only keys 6 and 16 qualify. Key 7 is in the grid but not owned, key 1 lies before the
    // offset, and keys 5 and 8 have slot 0.
    ASSERT_EQ(page.slots.size(), 2u);
    EXPECT_EQ(page.slots[0].slot, 2);
    EXPECT_EQ(page.slots[0].pictureItem, 506);
    EXPECT_EQ(page.slots[0].tip, BuildEffortTip(0, 6, "b"));
    EXPECT_EQ(page.slots[1].slot, 4);
    EXPECT_EQ(page.slots[1].pictureItem, 516);
}

TEST(EffortTable, ALockedLookOfZeroAndCellsOutsideTheGridAreEmpty) {
    // Index -1 and index 14 lie outside the twelve cells at offset 0, so only keys 10 and 13 get
    // one. Key 10 has a lockedLook of 0: its cell is still listed, but without a picture.
    CEffortTable table = TableOf({"0 10 7 -1 0", "-1 11 8", "14 12 9", "1 13 9 -1 1"});
    const EffortPageView page = table.LayoutPage(0);
    ASSERT_EQ(page.cells.size(), 2u);
    EXPECT_EQ(page.cells[0].cell, 0u);
    EXPECT_EQ(page.cells[0].pictureItem, std::nullopt);
    EXPECT_EQ(page.cells[1].cell, 1u);
    EXPECT_EQ(page.cells[1].pictureItem, kLockedEffortItem);
    // The offset 9 is larger than the four entries of the table, and the page has no cells,
    // although index 14 less 9 would be cell 5.
    EXPECT_TRUE(table.LayoutPage(9).cells.empty());

    // Two entries for one cell: the later key is what the cell shows, and what a choice of it acts on.
    table = TableOf({"0 20 7", "0 21 8"});
    // Only the covered key is owned, so enabled being false below proves that the cell took its
    // state from key 21 as well as its key.
    table.SetOwned(20, "", 0);
    const EffortPageView shared = table.LayoutPage(0);
    ASSERT_EQ(shared.cells.size(), 1u);
    EXPECT_EQ(shared.cells[0].key, 21);
    EXPECT_FALSE(shared.cells[0].enabled);
}

TEST(EffortTips, NameCategoryConditionAndTerm) {
    struct Case {
        int32_t category, position;
        std::string_view tip;
    };
    // The lines are name, category, a blank one, condition and term. A position without a text in
    // a known category, such as 10 and 1, leaves its name and condition lines empty. Category 17
    // gives the term alone, whereas a negative category keeps all four line breaks, so the two
    // ends of the range behave differently.
    const Case cases[] = {
        {5, 2, "樱桃\n种植类\n\n种植神秘果树并收获后随机获得\n期限:2025-01-01"},
        {0, 0, "百日心\n时长类\n\n结为情侣关系达到100天\n期限:2025-01-01"},
        {13, 1, "暗天使的信徒\n天使许愿类\n\n光天使虔诚度达到过1500点\n期限:2025-01-01"},
        {8, 4, "Baby成就LV.5\n宝宝类\n\n宝宝等级达到45级时获得\n期限:2025-01-01"},
        {12, 9, "守护天使3\n活动类\n\n通过活动获得\n期限:2025-01-01"},
        {16, 2, "疯抢狂人\n商品类\n\n累计成功抢购60次\n期限:2025-01-01"},
        {10, 1, "\n玩乐类\n\n\n期限:2025-01-01"},
        {17, 0, "期限:2025-01-01"},
        {-1, -5, "\n\n\n\n期限:2025-01-01"},
    };
    for (const Case& each : cases) EXPECT_EQ(BuildEffortTip(each.category, each.position, "2025-01-01"), each.tip);
}

TEST_F(CardTables, HonourTextsAreLeftOutByTheRangesOfTheScreenThatReads) {
    // The columns are id, series, name and text. The last line has only an id and takes the rest
    // from the last line that had one: 100162 gets the name and text of 100163, not those of the
    // bad line between them.
    Put("HonourInfo.txt",
        "100100\t0\t甲\t一\r\n100111\t0\t乙\t二\r\n100127\t3\t丙\t三\r\n100157\t0\t丁\t四\r\n"
        "100163\t0\t戊\t五\r\n坏\t0\t己\t六\r\n100162\r\n");
    struct Case {
        int32_t id;
        std::string_view hall, card;
    };
    const Case cases[] = {
        {100100, "一", "一"}, {100111, "", ""},     {100127, "三", ""},
        {100157, "四", ""},   {100163, "五", "五"}, {100162, "五", ""},
    };
    // Both tables read the same file and differ only in the ranges passed in, which blank the text
    // of an honour but keep its entry. 100127 has a text in the hall and none on the card.
    CHonourTable hall, card;
    hall.LoadHonourTable(kHallBlankHonours);
    card.LoadHonourTable(kCardBlankHonours);
    for (const Case& each : cases) {
        ASSERT_TRUE(hall.GetHonourTexts(each.id) && card.GetHonourTexts(each.id)) << each.id;
        EXPECT_EQ(hall.GetHonourTexts(each.id)->text, each.hall) << each.id;
        EXPECT_EQ(card.GetHonourTexts(each.id)->text, each.card) << each.id;
    }
    EXPECT_EQ(card.GetHonourTexts(100162)->name, "戊");
    // A number can also be a series: 3 finds the honour of series 3. Series 0 stands for having
    // none, so it finds nothing although five honours carry it.
    EXPECT_EQ(card.GetHonourTexts(3)->name, "丙");
    EXPECT_EQ(card.GetHonourTexts(0), nullptr) << "series 0 is none";
    // There is one element for each honour, so a series shared by several is repeated.
    EXPECT_EQ(card.Series(), (std::vector<int32_t>{0, 0, 3, 0, 0, 0}));
    // The result is tested before it is read because 0 is a valid series and must not be mistaken
    // for not found.
    ASSERT_TRUE(card.FindSeries(100111));
    EXPECT_EQ(*card.FindSeries(100111), 0);
    // The message appears twice because the hall and the card each read the file and log to the
    // same list.
    EXPECT_EQ(m_logged, (std::vector<std::string>{"HonourInfo.txt: line 6 has no honour id",
                                                  "HonourInfo.txt: line 6 has no honour id"}));

    // The two failures leave different states. A missing file keeps the honours loaded before,
    // unlike the effort table, which is emptied; a file without a single honour replaces them with
    // nothing.
    FileSystem::Remove("Datas\\HonourInfo.txt");
    EXPECT_FALSE(card.LoadHonourTable(kCardBlankHonours)) << "a missing table";
    EXPECT_EQ(card.GetHonourTexts(100100)->name, "甲");
    Put("HonourInfo.txt", "\x01\x02 garbage\r\n-\r\n");
    EXPECT_FALSE(card.LoadHonourTable(kCardBlankHonours)) << "a table without one honour";
    EXPECT_EQ(card.GetHonourTexts(100100), nullptr);
}

TEST(DiamondRanks, ByPartnerCardTheTeamLevelOfTheFirstGreenIsEmpty) {
    // The thirteen ranks are the codes 100986 to 100998 without a gap, so the codes just outside,
    // 100985 and 100999, must give a null pointer.
    ASSERT_EQ(DiamondRanks().size(), 13u);
    const DiamondRank* angel = FindDiamondRank(100986);
    ASSERT_TRUE(angel);
    EXPECT_EQ(angel->name, "天使");
    EXPECT_EQ(angel->secondCount, "X200");
    const DiamondRank* green = FindDiamondRank(100987);
    EXPECT_EQ(green->teamLevel, "");
    EXPECT_EQ(green->needsFirst, "");
    const DiamondRank* gold = FindDiamondRank(100998);
    EXPECT_EQ(gold->name, "超金钻");
    EXPECT_EQ(gold->teamLevel, "650");
    EXPECT_EQ(gold->needsFirst, "双金钻");
    EXPECT_EQ(FindDiamondRank(100994)->firstCount, "X60");
    EXPECT_FALSE(FindDiamondRank(100985));
    EXPECT_FALSE(FindDiamondRank(100999));
}

// The angel has an effect of its own; the diamonds' follow their codes.
TEST(DiamondRanks, EachCardShowsOffWithItsOwnEffect) {
    // A diamond's effect is its code less 100895: 100987 gives 92 and 100998 gives 103. The angel
    // would get 91 by that rule but has 104.
    EXPECT_EQ(DiamondRankEffect(100986), 104);
    EXPECT_EQ(DiamondRankEffect(100987), 92);
    EXPECT_EQ(DiamondRankEffect(100992), 97);
    EXPECT_EQ(DiamondRankEffect(100998), 103);
}

// The arguments go pieces first and then days, the order in which the text prints them, while the
// initializer follows the order of the struct's fields. In both, -1 means no limit.
CItemPriceOption Option(int16_t pieces, int16_t days, int32_t price, int32_t kind = 0) {
    return {.days = days, .pieces = pieces, .price = price, .kind = kind};
}

TEST(PriceText, OwnPriceAndOptionsSayPiecesDaysAndTheDiscountedPrice) {
    // FormatPriceText takes the option's place, or -1 for the item's own price, and a discount in
    // tenths, so 10 is the full price and 9 makes 50 into 45. An option's price is rounded and 5
    // at one tenth prints 1M; the own price drops the fraction and prints 0. A place past the last
    // option gives an empty text.
    CItemInfo item{.kind = 3, .currency = Currency::MCoins, .price = 5, .days = 30, .pieces = 1};
    item.mOptions = {Option(1, 30, 100), Option(-1, -1, 5), Option(-1, -1, 50, ItemKind::kPill)};
    item.gOptions = {Option(-1, 7, 80)};
    EXPECT_EQ(item.FormatPriceText(0, 10), "1个装  30天  100M");
    EXPECT_EQ(item.FormatPriceText(1, 1), "永久  1M");
    EXPECT_EQ(item.FormatPriceText(1, 0), "永久  0M");
    // The option has neither a piece nor a day limit, yet the words for ever are missing, because
    // its own kind is a pill even though the item's is not.
    EXPECT_EQ(item.FormatPriceText(2, 9), "45M");
    EXPECT_EQ(item.FormatPriceText(3, 10), "");
    EXPECT_EQ(item.FormatPriceText(-1, 1), "1个装  30天  0");
    EXPECT_EQ(item.FormatPriceText(-1, 10), "1个装  30天  5");

    // The currency picks the list: M coins read mOptions, G coins read gOptions. At 8.8 tenths, 80
    // becomes 70.4 and prints as 70.
    item.currency = Currency::GCoins;
    EXPECT_EQ(item.FormatPriceText(0, 8.8f), "7天  70G");
    item.currency = Currency::Points;
    item.days = -1;
    item.pieces = -1;
    EXPECT_EQ(item.FormatPriceText(-1, 10), "永久  5点");
    // An item priced in points still reads gOptions and prints them with a G; only its own price
    // carries the sign for points.
    EXPECT_EQ(item.FormatPriceText(0, 10), "7天  80G");
    item.currency = Currency::GoldLeaves;
    EXPECT_EQ(item.FormatPriceText(-1, 10), "5金叶");
}

// What is sold for gold leaves never says that it lasts for ever on its own price; its offers in coins still do.
TEST(PriceText, AGoldLeafRowsOwnPriceNeverSaysForEver) {
    CItemInfo row{.kind = 3, .currency = Currency::GoldLeaves, .price = 20};
    row.gOptions = {Option(-1, -1, 20)};
    EXPECT_EQ(row.FormatPriceText(-1, 10), "20金叶");
    EXPECT_EQ(row.FormatPriceText(0, 10), "永久  20G");
    row.currency = Currency::GCoins;
    // With days and pieces left at their defaults, the same row does say for ever in G coins, so
    // it is the currency that silences it above.
    EXPECT_EQ(row.FormatPriceText(-1, 10), "永久  20");
}

TEST(PriceText, PetGoodsAndSpentKindsNeverLastForEver) {
    // For the own price the item's kind decides, and all four kinds leave the words out. For an
    // offer the option's kind decides, here 0, so three of them say for ever again; pet goods stay
    // silent in either case.
    for (const int32_t kind : {ItemKind::kTool, ItemKind::kPill, ItemKind::kRoomTool, ItemKind::kPetGoods}) {
        CItemInfo item{.kind = kind, .currency = Currency::GCoins, .price = 10};
        item.gOptions = {Option(-1, -1, 10)};
        EXPECT_EQ(item.FormatPriceText(-1, 10), "10") << kind;
        EXPECT_EQ(item.FormatPriceText(0, 10), kind == ItemKind::kPetGoods ? "10G" : "永久  10G") << kind;
    }
    CItemInfo pill{.kind = ItemKind::kPetGoods, .currency = Currency::MCoins};
    pill.mOptions = {Option(-1, -1, 10, ItemKind::kTool)};
    EXPECT_EQ(pill.FormatPriceText(0, 10), "10M");
}

TEST(ShopList, RowsOfItemsSoldInCoinsWithTheirOptionsAtTheFullPrice) {
    CItemInfo coat{.currency = Currency::MCoins, .name = "coat"}, shoes{.currency = Currency::GCoins, .name = "shoes"};
    coat.mOptions = {Option(-1, 7, 50), Option(-1, 30, 150)};
    coat.mOptions[1].rowId = 12;
    coat.gOptions = {Option(-1, 7, 1)};
    shoes.gOptions = {Option(-1, -1, 900)};
    CItemInfo points{.currency = Currency::Points}, none{.currency = Currency::MCoins};
    points.gOptions = {Option(-1, 1, 1)};
    // Three of the five give no row: the item priced in points although it has an option, the null
    // pointer, and the M coin item without options. Coat's row takes only its M options, not the G
    // one.
    const CItemInfo* items[] = {&points, &coat, nullptr, &none, &shoes};
    const std::vector<ShopListEntry> rows = MakeShopListEntries(items);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "coat");
    ASSERT_EQ(rows[0].options.size(), 2u);
    EXPECT_EQ(rows[0].options[1].productCode, 12);
    EXPECT_EQ(rows[0].options[1].text, "30天  150M");
    EXPECT_EQ(rows[1].options[0].text, "永久  900G");
    EXPECT_TRUE(rows[1].selected);
    EXPECT_EQ(rows[1].currency, Currency::GCoins);
}

TEST(ShopList, TheDiscountCoversBothCoinsOnceTheMCoinsReachItsThresholdAndNotBeforeItIsKnown) {
    // The product code equals the price, so the lists of codes further down show which row each
    // one came from.
    const auto row = [](Currency currency, int32_t price, bool selected = true) {
        return ShopListEntry{
            .options = {{.productCode = price, .price = price}}, .selected = selected, .currency = currency};
    };
    std::vector<ShopListEntry> rows = {row(Currency::MCoins, 5), row(Currency::MCoins, 5), row(Currency::GCoins, 10),
                                       row(Currency::GCoins, 1000, false)};
    // The discount is the percentage, then the M coin threshold; the balances are G coins, then M
    // coins. Each row is discounted and cut to a whole number before adding: 5 at 90 per cent is
    // 4, and twice that is 8, where the sum of 10 would give 9. The unticked row of 1000 counts
    // nowhere.
    ShopListTotals totals = TotalShopList(rows, ShopListDiscount{90, 10}, 100, 200);
    EXPECT_EQ(totals.m, 10);
    EXPECT_EQ(totals.g, 10);
    EXPECT_EQ(totals.discountedM, 8);
    EXPECT_EQ(totals.discountedG, 9);
    EXPECT_EQ(totals.leftM, 192);
    EXPECT_EQ(totals.leftG, 91);

    totals = TotalShopList(rows, ShopListDiscount{90, 11}, 100, 200);
    EXPECT_EQ(totals.discountedM, std::nullopt);
    EXPECT_EQ(totals.discountedG, std::nullopt);
    EXPECT_EQ(totals.leftM, 190);
    totals = TotalShopList(rows, std::nullopt, 100, 200);
    EXPECT_EQ(totals.discountedM, std::nullopt);
    EXPECT_EQ(totals.leftG, 90);

    // Row 0 now uses its second option. Row 1 has a single option, so its choice of 4 is out of
    // range and falls back to that one, giving 70 + 5 = 75.
    rows[0].options.push_back({.productCode = 77, .price = 70});
    rows[0].chosen = 1;
    rows[1].chosen = 4;
    EXPECT_EQ(ChosenProductCodes(rows), (std::vector<int32_t>{77, 5, 10}));
    EXPECT_EQ(TotalShopList(rows, std::nullopt, 0, 0).m, 75);
    for (ShopListEntry& each : rows) each.selected = false;
    EXPECT_TRUE(ChosenProductCodes(rows).empty());
}

TEST(ShopList, OnlyAShareOfOneToAHundredPerCentAtTheThresholdIsAnOffer) {
    const auto entry = [](Currency currency, int32_t price) {
        return ShopListEntry{.options = {{.productCode = 1, .price = price}}, .currency = currency};
    };
    std::vector<ShopListEntry> cart = {entry(Currency::MCoins, 999), entry(Currency::GCoins, 100)};
    // The threshold is 1000, and 999 just misses it. At 100 per cent there is still an offer, with
    // an unchanged price, whereas 0 and anything above 100 count as none and the full price is
    // taken from the balance.
    const struct {
        uint8_t percent;
        int32_t mPrice;
        std::optional<int32_t> discountedM;
        int32_t leftM;
    } cases[] = {
        {90, 999, std::nullopt, 1}, {90, 1000, 900, 100},         {100, 1000, 1000, 0},         {1, 1000, 10, 990},
        {0, 1000, std::nullopt, 0}, {101, 1000, std::nullopt, 0}, {250, 1000, std::nullopt, 0},
    };
    for (const auto& each : cases) {
        cart[0].options[0].price = each.mPrice;
        const ShopListTotals totals = TotalShopList(cart, ShopListDiscount{each.percent, 1000}, 500, 1000);
        // A uint8_t would be streamed as a character, so it is converted to print as a number.
        EXPECT_EQ(totals.discountedM, each.discountedM) << int{each.percent} << " " << each.mPrice;
        EXPECT_EQ(totals.leftM, each.leftM) << int{each.percent} << " " << each.mPrice;
        EXPECT_EQ(totals.m, each.mPrice);
    }
    // Prices past what a total can hold are shown at its end, and leave nothing to spend.
    cart = {entry(Currency::MCoins, INT32_MAX), entry(Currency::MCoins, INT32_MAX), entry(Currency::GCoins, 100)};
    // The sum has to be kept in a wider type until the end. Subtracting the capped total from 1000
    // would give -2147482647, not the INT32_MIN expected for what is left.
    const ShopListTotals huge = TotalShopList(cart, ShopListDiscount{90, 1000}, 500, 1000);
    EXPECT_EQ(huge.m, INT32_MAX);
    EXPECT_EQ(huge.leftM, INT32_MIN);
    EXPECT_EQ(huge.discountedG, 90);
    EXPECT_FALSE(AllSelectedInMCoins(cart));
    cart[2].selected = false;
    EXPECT_TRUE(AllSelectedInMCoins(cart));
    cart[0].selected = cart[1].selected = false;
    EXPECT_TRUE(AllSelectedInMCoins(cart)) << "nothing ticked needs nobody's coins";
}

TEST(PromoterTexts, OnlyTheCardKnowsARecruitedStudent) {
    // The check for an empty text comes first, since two missing texts would otherwise compare as
    // equal. Code 7 is where the tables part: the card has its own text, the other reports an
    // unknown error.
    for (int32_t code = 1; code <= 6; ++code) {
        EXPECT_FALSE(kPromoterErrors.TextFor(code).empty()) << code;
        EXPECT_EQ(kCardPromoterErrors.TextFor(code), kPromoterErrors.TextFor(code)) << code;
    }
    EXPECT_EQ(kPromoterErrors.TextFor(2), "该玩家不是Tarvio推广员");
    EXPECT_EQ(kPromoterErrors.TextFor(7), "未知错误");
    EXPECT_EQ(kCardPromoterErrors.TextFor(7), "您已经招募过此学员");
    EXPECT_EQ(kCardPromoterErrors.TextFor(8), "未知错误");
    // Code 0 gives an empty text, not the one for unknown codes.
    EXPECT_EQ(kCardPromoterErrors.TextFor(0), "");
}

TEST(CardTitles, TheCardsBoundsLeaveTheFirstRowsOfTheRoomsTablesOut) {
    struct Case {
        uint8_t title;
        std::string_view card;
        Color color;
    };
    // Where the card's text differs from the room's, the room's follows the case.
    const Case cases[] = {
        {0, "", kWhite},
        {1, "新新人类", 0xFF9CF558},
        {11, "真*鬼舞圣人", 0xFF9CF558},
        {12, "", 0xFF9CF558},
        {20, "", kWhite},
        {21, "宠物主人", 0xFFFFC871},
        {40, "", kWhite},
        {53, "天神宙斯", 0xFF83F3E9},
        {60, "", kWhite},
        {73, "情圣", 0xFFFF88F5},
        {80, "", kWhite},
        {90, "", kWhite},
        {100, "", kWhite},
        {111, "国际巨星", 0xFF98BAFF},
        {120, "", kWhite},
        {134, "Tarvio国王", 0xFFFF7487},
        {140, "不显示", 0xFFFF7487},
        {143, "财神降临", 0xFFFF7487},
        {160, "不显示", 0xFFFF7487},
        {161, "人见人爱 ", 0xFFFF7487},
        {180, "", 0xFFFF7487},
        {181, "", kWhite},
        {255, "", kWhite},
    };
    for (const Case& each : cases) {
        const TitleLook card = CardTitleOf(each.title);
        EXPECT_EQ(card.text, each.card) << int{each.title};
        EXPECT_EQ(card.color, each.color) << int{each.title};
        const std::string_view room = TitleOf(each.title).text;
        // At these titles the room has a text for showing no title while the card stays blank.
        // Titles 140 and 160 are not among them, as both say it there. 180 is still compared
        // below; from 181 up the room's text is not checked.
        const bool roomSaysNoTitle = each.title == 20 || each.title == 40 || each.title == 60 || each.title == 100 ||
                                     each.title == 120 || each.title >= 180;
        if (!roomSaysNoTitle) {
            EXPECT_EQ(room, each.card) << int{each.title};
        } else if (each.title <= 180) {
            EXPECT_EQ(room, "不显示") << int{each.title};
        }
    }
}

TEST(CardTitles, APlayersGradedTitleStandsInTheColoursOfThePuzzles) {
    CPlayerInfo player;
    // The overload that takes a player can use this count, which a bare title number cannot
    // supply. It gives 180 a text, while the overload for the number alone leaves 180 blank.
    player.m_nPuzzlesExchanged = 500;
    for (const auto& [title, text] : {std::pair<uint8_t, std::string_view>{184, "拼图达人"},
                                      {180, "不显示"},
                                      {186, ""},
                                      {200, ""},
                                      {141, "牛年吉祥"},
                                      {0, ""}}) {
        player.m_byTitle = title;
        const TitleLook look = CardTitleOf(player);
        EXPECT_EQ(look.text, text) << int{title};
        if (title >= 180 && !text.empty()) {
            EXPECT_EQ(look.shadow, 0xFF6D001Au) << int{title};
        }
    }
}

TEST(LevelText, NumbersThenMasterLevelsFromS1) {
    // Master levels count from 195, so 196 is S1 and 198 is S3. 65535 marks an unknown level and
    // must not pass as a master level, though it is larger than 195.
    for (const auto& [level, text] : {std::pair<uint16_t, std::string_view>{0, "0"},
                                      {190, "190"},
                                      {195, "195"},
                                      {196, "S1"},
                                      {198, "S3"},
                                      {65535, "???"}}) {
        EXPECT_EQ(LevelText(level), text) << level;
        EXPECT_EQ(IsMasterLevel(level), level > 195 && level != 65535) << level;
    }
}

}  // namespace
