/*
 * Draws ranking entries into a real report list and reads the cells back as text, colour and
 * picture. The fixture prepares one row that each test draws over repeatedly, so a draw must also
 * replace what the previous one left there. RankKind decides which columns an entry fills and
 * whether a value is turned into a level. The last test needs no list: it checks the byte sizes of
 * the ranking messages and how their names and entries are limited when read.
 */
#include "2DControl/controls/CtlReportList.h"
#include "dialog/common/RankKinds.h"
#include "support/ClientTest.h"
#include "system/render/UIPicMgr.h"

namespace {

using Ctl2D::CCtlReportList;

// Differs from the colours expected of drawn cells, so a cell that reads back this value was left
// in its column's colour.
constexpr Color kColumnColor = 0xFF123456;

/// A list with the kind's columns and one row, drawn by the page.
class RankRowsTest : public CClientTest {
protected:
    void SetUp() override {
        StartOnBlankScreen();
        CUIPicMgr::Get().LoadPics("StateWeb\\");
        // Eleven columns are enough for the overall ranking, the widest one drawn here, whose last
        // cell is column 10.
        m_list.DefineColumns(std::vector<Ctl2D::ListColumn>(11, {.color = kColumnColor, .width = 40}));
        m_list.InsertItem("");
    }
    void TearDown() override {
        // Pairs with LoadPics in SetUp and runs before the base class takes its own part down.
        CUIPicMgr::Get().UnloadPics("StateWeb\\");
        CClientTest::TearDown();
    }

    // A cell without a text reads as "?", so it cannot pass for one that was deliberately drawn
    // blank.
    std::string Text(int column) const { return m_list.GetCellText(0, column).value_or("?"); }
    // The caller must name an existing column; the index is not checked.
    Color ColorOf(int column) const { return m_list.GetRow(0)->cells[static_cast<size_t>(column)].color; }
    bool HasPicture(int column) const {
        return m_list.GetRow(0)->cells[static_cast<size_t>(column)].picture.has_value();
    }

    CCtlReportList m_list;
};

// The blanks around the name are there to be trimmed. The seven standings go to columns 4 to 10 in
// order, and their 0 and 1000 values serve the own row's check.
IntegrateRankEntry Overall(int32_t rank, int32_t lastRank) {
    return {.nickname = "  Ann ",
            .gender = 1,
            .entryFlag = 1,
            .standings = {0, 3, 0, 4, 5, 1000, 1000},
            .rank = rank,
            .lastRank = lastRank};
}

TEST_F(RankRowsTest, TheOverallRankingShowsMedalsTrendsAndTheOwnRowsMissingPlaces) {
    struct Case {
        int32_t rank, lastRank;
        std::string place, trend;
        Color trendColor;
    };
    // The trend is the last rank minus the present one: 9 to 5 is up 4, 2 to 5 is down 3, and no
    // change is a dash in the column's colour. Rank 3 has no number because its picture stands for
    // the place.
    const Case cases[] = {{5, 9, "5", "↑4", 0xFFDD0000},
                          {5, 2, "5", "↓3", 0xFF00981B},
                          {5, 5, "5", "-", kColumnColor},
                          {3, 3, "", "-", kColumnColor}};
    for (const Case& c : cases) {
        DrawRankEntry(m_list, 0, RankKind::Integrate, Overall(c.rank, c.lastRank));
        EXPECT_EQ(Text(1), c.place) << c.rank;
        EXPECT_EQ(Text(2), c.trend) << c.lastRank;
        EXPECT_EQ(ColorOf(2), c.trendColor) << c.lastRank;
        EXPECT_TRUE(HasPicture(0) && HasPicture(1));
    }
    EXPECT_EQ(Text(3), "Ann");
    EXPECT_EQ(Text(4) + Text(5) + Text(9) + Text(10), "0310001000");

    // The last argument marks the player's own row. There a standing of 0 or 1000 reads as not
    // ranked, while 3, 4 and 5 stay numbers; the same values in an ordinary row were printed as
    // they are.
    DrawRankEntry(m_list, 0, RankKind::Integrate, Overall(5, 5), true);
    EXPECT_EQ(Text(4), "未上榜");
    EXPECT_EQ(Text(6), "未上榜");
    EXPECT_EQ(Text(5) + Text(7) + Text(8), "345");
    EXPECT_EQ(Text(9), "未上榜");
    EXPECT_EQ(Text(10), "未上榜");
}

TEST_F(RankRowsTest, TheLevelCellShowsNumbersEmblemsAndMasterLevels) {
    struct Case {
        int32_t experience;
        std::string level, progress;
        Color nameColor;
    };
    // Experience 100 is half of level 1, so that level spans 200. An emblem level leaves the text
    // empty and relies on the picture, and the S levels also recolour the name in column 2. The
    // highest case shows 100.00%.
    const Case cases[] = {{0, "1", "0.00%", kColumnColor},
                          {100, "1", "50.00%", kColumnColor},
                          {41590600, "", "0.00%", kColumnColor},  // Level 191, the key.
                          {59650600, "S3", "100.00%", 0xFFFF7600},
                          {53890600, "S2", "0.00%", 0xFFFF7600}};
    for (const Case& c : cases) {
        DrawRankEntry(m_list, 0, RankKind::Level,
                      LevelRankEntry{.rank = 4, .nickname = "Bo", .experience = c.experience, .entryFlag = 1});
        EXPECT_EQ(Text(4), c.level) << c.experience;
        EXPECT_EQ(Text(6), c.progress) << c.experience;
        EXPECT_EQ(ColorOf(2), c.nameColor) << c.experience;
        EXPECT_TRUE(HasPicture(4));
    }
}

TEST_F(RankRowsTest, ValuesBecomeLevelsWhereTheirLadderSaysSoAndEmptyPlacesAreBlank) {
    // One entry serves two kinds: Charm puts level 1 in column 3 and the raw 15 beside it, while
    // Online has no ladder and shows 15 directly.
    const OneValueRankEntry charm{.rank = 12, .nickname = "Cy", .entryFlag = 1, .value = 15};
    DrawRankEntry(m_list, 0, RankKind::Charm, charm);
    EXPECT_EQ(Text(2) + "|" + Text(3) + "|" + Text(4), "Cy|1|15");
    DrawRankEntry(m_list, 0, RankKind::Online, charm);
    EXPECT_EQ(Text(3), "15");
    DrawRankEntry(m_list, 0, RankKind::Intimate,
                  IntimateRankEntry{.rank = 2, .nickname1 = "Di", .nickname2 = "Ed", .entryFlag = 1, .intimacy = 7540});
    EXPECT_EQ(Text(2) + "|" + Text(3) + "|" + Text(4) + "|" + Text(5), "Di|Ed|24|7540");

    // Drawn over the row of Di and Ed, so the blank place has to clear their texts, not merely
    // skip its cells.
    DrawRankEntry(m_list, 0, RankKind::Intimate, BlankRankPlace(RankKind::Intimate));
    EXPECT_EQ(Text(1) + Text(2) + Text(3) + Text(4) + Text(5), "");
    DrawNotRanked(m_list, 0, RankKind::Integrate, 0, "Fay");
    EXPECT_EQ(Text(3), "Fay");
}

TEST(RankRecords, EntriesTakeTheirFixedSizesAndNamesStopAtTheirField) {
    const auto payload = [](const auto& record) { return CMsg(record).Payload().size(); };
    // An answer without entries takes 4 bytes, as the intimate one below shows, which leaves 57 of
    // these 61 for the single entry.
    EXPECT_EQ(payload(IntegrateRankAck{{IntegrateRankEntry{}}}), 61u);
    EXPECT_EQ(payload(LevelRankAck{{LevelRankEntry{}}}), 33u);
    EXPECT_EQ(payload(AngelRankAck{{TwoValueRankEntry{}}}), 37u);
    EXPECT_EQ(payload(AdmireRankAck{{OneValueRankEntry{}}}), 33u);
    EXPECT_EQ(payload(IntimateRankAck{}), 4u);
    EXPECT_EQ(payload(RankTotalReq{}), 0u);
    EXPECT_EQ(payload(OwnRankAck{1, {}}), 4u);

    Bytes full(32, 'x');
    // Only the four bytes of the flag are cleared; the name's field stays full of x without a
    // terminator. Reading must therefore stop at the field's 17 bytes.
    std::fill_n(full.begin() + 24, 4, 0);
    full[24] = 1;  // entryFlag
    const OneValueRankEntry read = std::get<OneValueRankEntry>(ReadOwnRankEntry(RankKind::Charm, full));
    EXPECT_EQ(read.nickname, std::string(17, 'x'));
    EXPECT_EQ(read.entryFlag, 1);
    // A record that is too short is refused with an exception, not filled up with zeros.
    EXPECT_THROW(ReadOwnRankEntry(RankKind::Level, Bytes(31, 0)), CBadInput);

    // A page has ten places; more are read and dropped.
    IntimateRankAck crowded;
    crowded.entries.resize(12, IntimateRankEntry{.nickname1 = std::string(20, 'y')});
    // The round trip through the message trims twice: twelve entries come back as ten, and the
    // name of 20 bytes as 16.
    const auto back = CMsg(crowded).As<IntimateRankAck>();
    ASSERT_EQ(back.entries.size(), 10u);
    EXPECT_EQ(back.entries[0].nickname1.size(), 16u);
}

}  // namespace
