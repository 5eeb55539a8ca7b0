/*
 * Drives scroll bars, sliders, lists and combo boxes with simulated mouse input and checks
 * positions, selection, events and pixels. The loaders of ListsTest build a screen and return its
 * control, and the coordinates in the tests follow from the sizes given there. Handlers append to
 * a log that TakeLog hands over and empties, so an expected string also fixes the order of events.
 */
#include "2DControl/controls/CtlComboBox.h"
#include "2DControl/controls/CtlDragView.h"
#include "2DControl/controls/CtlTextList.h"
#include "ControlFixture.h"

using namespace Ctl2D;

namespace {

constexpr const char* kBarParts =
    R"(<ButtonUL bgnormal="part.an"/><ButtonDR bgnormal="part.an"/><Handle background="part.an"/>)";

class ListsTest : public CControlTest {
protected:
    /// Five rows show, from y 2 on.
    CCtlReportList& LoadReport(int rows, std::string_view attributes = "") {
        // Rows are 20 pixels high from y 2, so clicks at y 5, 25, 45 and 90 fall on places 0, 1, 2
        // and 4.
        LoadScreen(Format(R"(<Window name="w" x="0" y="0" w="300" h="300" needscrollwhell="1">
            <ReportList name="r" x="0" y="0" w="120" h="104" %s><ScrollBar need2bt="0"><Handle background="part.an"/></ScrollBar>
            <Columns count="2"><Column width="60" color="ffff0000"/><Column width="40" color="ff00ff00"/></Columns>
            </ReportList></Window>)",
                          attributes));
        auto& list = Control<CCtlReportList>("r");
        for (int i = 0; i < rows; ++i) list.InsertItem(Format("row%d", i));
        return list;
    }
    CCtlTextList& LoadText(int columnWidth) {
        LoadScreen(Format(R"(<TextList name="t" x="0" y="0" w="120" h="40" height="16">
            <Columns count="1"><Column width="%d"/></Columns></TextList>)",
                          columnWidth));
        auto& list = Control<CCtlTextList>("t");
        list.EnableExpressions(true);
        return list;
    }
    /// Its list drops from y 100 to 200, a row every 20 pixels from 102.
    CCtlComboBox& LoadCombo() {
        LoadScreen(R"(<ComboBox name="c" x="0" y="200" w="100" h="20"><ListBox w="100" h="100"/></ComboBox>
                      <Button name="under" x="0" y="140" bgnormal="red.an"/>)");
        Log(Control("under").OnClick, "under");
        auto& combo = Control<CCtlComboBox>("c");
        combo.OnSelChange.Add([this](CCtlBase*, int index, int) { m_log += Format("chose%d ", index); });
        return combo;
    }
};

TEST_F(ListsTest, ScrollBarsMoveByArrowsTrackThumbAndWheel) {
    for (const bool vertical : {false, true}) {
        // The thumb travels from 111 to 211.
        LoadScreen(Format(R"(<%s name="s" x="100" y="100" %s maxrange="100" pagesize="10">%s</%s>)",
                          vertical ? "ScrollBarV" : "ScrollBarH", vertical ? R"(w="10" h="132")" : R"(w="132" h="10")",
                          kBarParts, vertical ? "ScrollBarV" : "ScrollBarH"));
        const auto at = [&](int along) { return vertical ? Point{105, along} : Point{along, 105}; };
        auto& bar = Control<CCtlScrollBar>("s");
        LogValue(bar.OnPosChanged, "");

        // 236 and 95 lie beyond the bar's 100 to 232, on the arrows, and step by 1. On the track,
        // 200 pages from 1 to 11, and 102 goes back to 1 and then stops at 0, not -9.
        for (const int along : {236, 236, 95, 200, 102, 102}) Click(at(along));
        EXPECT_EQ(TakeLog(), "1 2 1 11 1 0");
        Drag(at(115), at(165));
        EXPECT_EQ(bar.GetPos(), 50);
        Drag(at(165), at(500));
        EXPECT_EQ(bar.GetPos(), 100);
        TakeLog();
        // Ignored, as the wheel is not enabled yet. The next two notches take 100 to 98, and the
        // smaller range then pulls the position to 10 without an event.
        Wheel(1);
        bar.EnableMouseWheel(true);
        Wheel(2);
        bar.SetRange(0, 10);
        Frame();
        EXPECT_EQ(TakeLog(), "98");
        EXPECT_EQ(bar.GetPos(), 10);
    }
}

TEST_F(ListsTest, ASliderSnapsToItsGrid) {
    LoadScreen(R"(<Slider name="s" x="0" y="0" w="110" h="10" maxrange="10"><Any background="part.an"/></Slider>)");
    auto& slider = Control<CCtlSlider>("s");
    // Each case is step, position, result. A tie goes up, 5 on a step of 2 giving 6, and the
    // maximum of 10 stays reachable though it is no multiple of 3.
    const std::array<int, 3> cases[] = {{3, 5, 6}, {3, 4, 3}, {2, 5, 6}, {3, 10, 10}, {3, 0, 0}};
    for (const auto& [step, position, snapped] : cases) {
        slider.SetPageSize(step);
        slider.SetPos(position);
        Frame();
        EXPECT_EQ(slider.GetPos(), snapped) << step << " " << position;
    }
    // The thumb has 100 pixels for ten positions. 55 means 5, which snaps to 6 and x 60; dragging
    // by -34 from there gives 26, which snaps to 3.
    Click({55, 5});
    EXPECT_EQ(slider.GetThumb().GetPosition().x, 60);
    Drag({65, 5}, {31, 5});
    EXPECT_EQ(slider.GetPos(), 3);
}

TEST_F(ListsTest, AReportListReportsPressesOnEnabledRows) {
    CCtlReportList& list = LoadReport(3);
    LogValue(list.OnSelect, "select");
    LogValue(list.OnRightClick, "right");
    LogValue(list.OnDblClick, "double");
    list.SetItemEnabled(2, false);

    Click({10, 25}, MouseButton::Right);
    DoubleClick({10, 5});
    Click({10, 45});
    Click({10, 90});
    EXPECT_EQ(TakeLog(), "right1 select1 select0 select0 double0");
    EXPECT_EQ(list.GetSelectedItem(), 0);

    list.SetMultiSelect(true);
    Click({10, 25});
    EXPECT_EQ(list.GetSelectedCount(), 2);
    // A right press is reported before it selects, so this handler empties the list in the middle
    // of the press, and the vanished row must not become selected.
    list.OnRightClick.Add([&](CCtlBase*, int) { list.DeleteAllItems(); });
    Click({10, 25}, MouseButton::Right);
    EXPECT_EQ(list.GetSelectedItem(), -1);
}

TEST_F(ListsTest, AReportListScrolls) {
    CCtlReportList& list = LoadReport(12);
    EXPECT_EQ(list.GetScrollBar()->GetMax(), 7);
    // A selected row goes to the top as far as the maximum allows: 12 rows less 5 shown make 7,
    // where row 10 stops.
    for (const auto& [row, top] : {std::pair{10, 7}, {3, 3}, {-1, 0}}) {
        list.SelectItem(row);
        EXPECT_EQ(list.GetTopIndex(), top);
    }
    Control<CCtlStatic>("w").EnableWheelScroll(true);
    Wheel(-2);
    Click({10, 5});
    EXPECT_EQ(list.GetSelectedItem(), 2);
    Drag({111, 33}, {111, 200});
    EXPECT_EQ(list.GetTopIndex(), 7);
}

TEST_F(ListsTest, RowsAndCellsThatDoNotExistAreRefused) {
    CCtlReportList& list = LoadReport(2, R"(height="0")");
    EXPECT_EQ(list.InsertItemAt(5, "row0"), 2);
    EXPECT_EQ(list.FindItem("row0"), 0);
    EXPECT_EQ(list.FindItem("ROW0"), -1);
    list.SetItemText(1, 1, "cell");
    EXPECT_EQ(list.GetCellText(1, 1), "cell");
    EXPECT_EQ(list.GetRow(1)->cells[1].color, kGreen);
    for (const auto& [row, column] : {std::pair{3, 0}, {-1, 0}, {0, 2}, {0, -1}}) {
        EXPECT_FALSE(list.SetCellText(row, column, "x"));
        EXPECT_FALSE(list.GetCellText(row, column));
    }
    Click({10, 3});
    EXPECT_EQ(list.GetSelectedItem(), 1) << "a row height of 0 counts as 1";

    CCtlReportList bare;
    // With no columns there is no cell to fill, so inserting gives -1. SetItemText throws for a
    // missing cell where SetCellText returns false.
    EXPECT_EQ(bare.InsertItem("x"), -1);
    EXPECT_THROW(bare.SetItemText(0, 0, "x"), CQelException);
}

TEST_F(ListsTest, APinnedRowStaysOnTopUntilItIsDeleted) {
    CCtlReportList& list = LoadReport(8);
    const int pinned = list.InsertItem("", true);
    list.SetCellPicture(pinned, 0, m_pictures.GetPic("Test\\blue.an"));
    list.SetCellAnimation(3, 1, "green.an");
    // Row 2 now comes first below the pinned row, at y 22, and row 3 at 42. Deleting the pinned
    // row moves both up by 20, so the green seen at 50 is then found at 30.
    list.SelectItem(2);
    Frame();
    Draw();
    EXPECT_EQ(PixelAt(5, 10), kBlue);
    EXPECT_EQ(PixelAt(95, 30), 0xFF0000C8);
    EXPECT_EQ(PixelAt(70, 50), kGreen);

    list.DeleteItem(pinned);
    Draw();
    EXPECT_EQ(CountPixels(kBlue), 0);
    EXPECT_EQ(PixelAt(70, 30), kGreen);
}

TEST_F(ListsTest, ATextListWrapsWordsCharactersAndExpressions) {
    // A character takes 6 pixels and a picture 24. The 30 x start a new row and break after 16, as
    // 96 pixels fit into 100. The line break in the text is dropped, so 三 and 四 share a row. At
    // width 0 a row still takes one character, or wrapping could not advance.
    const struct {
        int width;
        std::string text;
        std::vector<std::string> rows;
    } cases[] = {
        {100, "abcd " + std::string(30, 'x'), {"abcd ", std::string(16, 'x'), std::string(14, 'x')}},
        {30, "一二三\r\n四五", {"一二", "三四", "五"}},
        {40, "abc/GOde", {"abc", "/GOde"}},
        {0, "中a/GO", {"中", "a", "/GO"}},
        {100, "", {""}},
    };
    for (const auto& test : cases) {
        CCtlTextList& list = LoadText(test.width);
        EXPECT_EQ(list.AddText(test.text), 0);
        std::vector<std::string> rows;
        for (int row = 0; row < list.GetRowCount(); ++row) rows.push_back(list.GetCellText(row, 0).value());
        EXPECT_EQ(rows, test.rows);
    }
}

TEST_F(ListsTest, ATextListFollowsTheNewestLine) {
    CCtlTextList& list = LoadText(100);
    LogValue(list.OnSelect, "select");
    for (const char* line : {"one", "two", "", "  /GO"}) list.AddText(line);
    Frame();
    // The top counts in pixels here: three rows of 16 and one of 24 make 72, less the 40 in view.
    // The last row thus starts at 48 - 32 = 16, between the two clicks below.
    EXPECT_EQ(list.GetTopIndex(), 32);
    Draw();
    EXPECT_EQ(BoundsOfAllBut(kBackdrop), (Rect{12, 16, 36, 40}));
    for (const int y : {15, 16}) Click({50, y});
    EXPECT_EQ(TakeLog(), "select2 select3");

    MoveTo({50, 20});
    Press(MouseButton::Right);
    // The button comes up outside the list, which must still free the mouse.
    MoveTo({400, 400});
    Release(MouseButton::Right);
    EXPECT_FALSE(CSpriteWindow::IsFocusLocked());

    list.DeleteAllItems();
    list.AddText("again");
    EXPECT_EQ(list.GetTopIndex(), 0);
    EXPECT_EQ(FlashColorAt(3 * 1530), kRed);
    EXPECT_EQ(FlashColorAt(510), kGreen);
}

TEST_F(ListsTest, AComboBoxTakesAPickAfterAMoment) {
    CCtlComboBox& combo = LoadCombo();
    EXPECT_EQ(combo.GetList().FindItem("Test_9"), 9);
    for (const char* expected : {"chose2", ""}) {
        Click("c");
        Wait(300);
        // Reopened, the list starts at the chosen row.
        Click({20, combo.GetCurSel() == 0 ? 150 : 110});
        // A click at y 150 picks row (150 - 102) / 20 = 2. The list stays open for a moment, then
        // closes within 110 ms. Picking the same row again closes it with no event.
        EXPECT_TRUE(combo.IsOpen());
        Wait(110);
        EXPECT_EQ(combo.GetText(), "Test_2");
        EXPECT_FALSE(combo.GetList().IsVisible());
        EXPECT_EQ(TakeLog(), expected);
    }
    Click("under");
    EXPECT_EQ(TakeLog(), "under");
}

TEST_F(ListsTest, AComboBoxLetsGoOfTheMouseWhenItIsDismissedOrCovered) {
    CCtlComboBox& combo = LoadCombo();
    Click("c");
    MoveTo({20, 150});
    Click({400, 400});
    Wait(400);
    EXPECT_FALSE(combo.GetList().IsVisible());
    EXPECT_EQ(combo.GetCurSel(), 0);

    Click("c");
    // The layer goes away while the list is open; the next frame must close the list and free the
    // mouse.
    Ui().EnableScreenLayer(false);
    Frame();
    EXPECT_FALSE(combo.IsOpen() || CSpriteWindow::IsFocusLocked());
    EXPECT_EQ(TakeLog(), "");
}

}  // namespace
