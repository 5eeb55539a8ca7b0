/*
 * Checks the parting of a wardrobe piece for materials, first as plain rules and then through the
 * running client. The rule test feeds text lines to the table reader and compares rows, shown
 * lines and the gain text without any screen. The client tests share a fixture that opens the
 * wardrobe, picks a piece and clicks through to the parting dialog. From there they take three
 * ways out: parting, closing the window and going back.
 */
#include "dialog/house/AvtDepartDlg.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlReportList.h"
#include "base/Format.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/house/HouseCabinetDlg.h"
#include "state/State.h"
#include "support/ClientTest.h"
#include "system/render/UIPicMgr.h"

namespace {

using Material = AvatarDepartAck::Material;

TEST(DepartYieldRules, TheFileTheRowsAndWhatTheNoticeLists) {
    const std::vector<std::string> lines = {"0,one,,two", "", "2,a,b,c,d,e", "3,,"};
    // An empty cell is dropped, so "0,one,,two" keeps three cells, but an empty line stays as an
    // empty row, so that row numbers still match line numbers.
    const DepartYields::Table table = DepartYields::ReadTable(lines);
    ASSERT_EQ(table.size(), 4u);
    EXPECT_EQ(table[0], (std::vector<std::string>{"0", "one", "two"}));
    EXPECT_TRUE(table[1].empty());
    EXPECT_EQ(DepartYields::ShownLines(table, 0), (std::array<std::string, 4>{"one", "two", "", ""}));
    // The first cell is skipped and four are shown, so "e" is cut off. Row 3 holds nothing but its
    // first cell and row 40 does not exist; both give four empty strings.
    EXPECT_EQ(DepartYields::ShownLines(table, 2), (std::array<std::string, 4>{"a", "b", "c", "d"}));
    EXPECT_EQ(DepartYields::ShownLines(table, 3), (std::array<std::string, 4>{}));
    EXPECT_EQ(DepartYields::ShownLines(table, 40), (std::array<std::string, 4>{}));

    // What the table cannot hold is left out.
    std::string wide = "0";
    for (int i = 0; i < 300; ++i) wide += ",x";
    const DepartYields::Table big = DepartYields::ReadTable(std::vector<std::string>(300, wide));
    EXPECT_EQ(big.size(), DepartYields::kMaxRows);
    EXPECT_EQ(big.back().size(), DepartYields::kMaxColumns);

    // Several kinds share a row: 50, 102 and 150 read row 2, 51 and 57 read row 7, while 12 reads
    // its own.
    for (const auto& [kind, row] : {std::pair{150, 2u}, {50, 2u}, {57, 7u}, {51, 7u}, {12, 12u}, {102, 2u}}) {
        EXPECT_EQ(DepartYields::RowOf(kind), row) << kind;
    }
    // Entries of one material are summed, 1 + 4 = 5 here, and a material without a name, such as
    // 27, adds no line.
    EXPECT_EQ(DepartYields::GainText({Material{3, 2}, {26, 1}, {26, 4}}), "牛奶\tX 2 \n精灵之翼\tX 5 \n");
    EXPECT_EQ(DepartYields::GainText({Material{40, 1}, {0, 3}, {27, 9}}), "小麦\tX 3 \n");
    EXPECT_EQ(DepartYields::MaterialName(25), "好友徽章");
    EXPECT_EQ(DepartYields::MaterialName(27), "");
}

/// The house's wardrobe, and in it the first permanent piece that is not worn split: the parting dialog is open.
class CAvtDepartTest : public CClientTest {
protected:
    // Returns early when a step fails, because a fatal assertion cannot be used in a function that
    // returns a value. A test must therefore check that the parting dialog is there before it
    // relies on m_piece.
    IState& Split() {
        IState& screen = StartOnBlankScreen(StateId::MyHouse);
        FetchOwnRecord();
        CUIPicMgr::Get().LoadPics("MyHouseDlg\\");
        OpenHouseWardrobe(screen);
        Play("expect-sent 7000 i32:0\nwait 100");
        const auto* wardrobe = screen.Dialogs().Find<CHouseCabinetDlg>();
        EXPECT_NE(wardrobe, nullptr);
        if (!wardrobe) return screen;
        const auto& shown = wardrobe->ShownClothes();
        const auto kept =
            std::ranges::find_if(shown, [](const CBagItem& e) { return e.expiry == "永久" && !e.equipped; });
        EXPECT_NE(kept, shown.end());
        // The piece has to lie within the visible cells, as it is picked by a click on its button.
        // The buttons count from 1, so index 0 is CabinetButton1.
        EXPECT_LT(kept - shown.begin(), Wardrobe::kCells);
        if (kept == shown.end()) return screen;
        // Copied before the click, since the wardrobe that listed the piece is gone afterwards.
        m_piece = *kept;
        Play(
            Format("click CabinetButton%d\nclick DeleteCostume\nwait 500", static_cast<int>(kept - shown.begin()) + 1));
        EXPECT_EQ(screen.Dialogs().Find<CHouseCabinetDlg>(), nullptr);
        EXPECT_NE(screen.Dialogs().Find<CAvtDepartDlg>(), nullptr);
        return screen;
    }

    CBagItem m_piece;
};

TEST_F(CAvtDepartTest, ASplitPieceDepartsForItsMaterialsAndANewWardrobeOpens) {
    IState& screen = Split();
    ASSERT_NE(screen.Dialogs().Find<CAvtDepartDlg>(), nullptr);
    const CBagItem& piece = m_piece;

    Play(Format("expect-text AvtName \"%s\"\nexpect-text TimeLimit 永久", piece.name));
    const auto* list = dynamic_cast<Ctl2D::CCtlReportList*>(CQelUIMgr::Get().FindControl("AvtItemList"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetRowCount(), 4);
    Shot("avatar-depart");
    // Split has already caused a 7000, so the record of sent messages is emptied first; the 7000
    // expected below then belongs to the new wardrobe.
    Play(Format("forget-sent\nclick Depart\nexpect-sent 2143 i32:%d", piece.code));
    Play("expect-box 恭喜获得\nexpect-box 精灵之翼\nwait 500\nexpect-sent 7000 i32:0");
    EXPECT_NE(screen.Dialogs().Find<CHouseCabinetDlg>(), nullptr);
    const CPlayerInfo* own = OwnPlayer();
    ASSERT_NE(own, nullptr);
}

TEST_F(CAvtDepartTest, TheQuestionWhetherToQuitIsNotCoveredByANewWardrobe) {
    IState& screen = Split();
    ASSERT_NE(screen.Dialogs().Find<CAvtDepartDlg>(), nullptr);
    // The question takes the dialog layer, and with it the parting dialog's place.
    Client().CloseWindow();
    // As long as the other tests allow for the new wardrobe to appear, so its absence here means
    // something.
    Play("wait 500");
    EXPECT_EQ(screen.Dialogs().Find<CAvtDepartDlg>(), nullptr);
    EXPECT_EQ(screen.Dialogs().Find<CHouseCabinetDlg>(), nullptr);
    EXPECT_TRUE(Client().IsShown("Dialog-OK") || Client().IsShown("ExitGame"));
}

TEST_F(CAvtDepartTest, APieceKeptByTheBackButtonOpensANewWardrobe) {
    IState& screen = Split();
    Play("forget-sent\nclick Back\nwait 500\nexpect-sent 7000 i32:0\nexpect-not-sent 2143");
    EXPECT_NE(screen.Dialogs().Find<CHouseCabinetDlg>(), nullptr);
}

}  // namespace
