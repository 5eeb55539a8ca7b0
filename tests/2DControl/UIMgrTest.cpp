#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlPopMenu.h"
#include "2DControl/dialog/FangChenMiDlg.h"
#include "2DControl/dialog/QiutDlg.h"
#include "support/UiFixture.h"

using namespace Ctl2D;

namespace {

class UIMgrTest : public CUiFixture {
protected:
    UIMgrTest() {
        AddPictures({{"b.an", 60, 20}});
        AddFile("Tips\\Small.xml", "<Tip x='0' y='0' w='100' h='30'/>");
        LoadScreen(R"(<Button name="go" x="20" y="100" bgnormal="b.an" tip_xml="Small.xml"/>
                      <Button name="corner" x="740" y="0" bgnormal="b.an" tip_xml="Small.xml"/>)");
        Control("go").OnClick.Add([this](int, CCtlBase*, int) { ++m_nClicks; });
        Control("go").SetTipText("前往");
        Control("corner").SetTipText("角落");
    }

    static bool IsTipShown() { return Ui().HasContent(UiLayer::Tooltip); }

    int m_nClicks = 0;
};

TEST_F(UIMgrTest, ATooltipShowsWhileThePointerRests) {
    MoveTo({30, 110});
    Frame(500);
    EXPECT_FALSE(IsTipShown());
    Frame(1);
    EXPECT_TRUE(IsTipShown());
    EXPECT_EQ(Control("go").GetTipWindow()->GetPosition(), (Vec2{30, 80}));
    MoveTo({31, 110});
    EXPECT_FALSE(IsTipShown());

    MoveTo({750, 10});
    Frame(501);
    EXPECT_EQ(Control("corner").GetTipWindow()->GetPosition(), (Vec2{650, 10}));
}

// A row cleared of its item empties its tip, and a layout may give a control a tip that nothing fills: neither shows
// an empty bubble over the screen.
TEST_F(UIMgrTest, ATooltipWithoutTextStaysHidden) {
    const std::function<void(CCtlBase&)> emptyings[] = {
        [](CCtlBase& control) { control.SetTipText(""); },
        [this](CCtlBase&) { LoadScreen(R"(<Button name="go" x="20" y="100" bgnormal="b.an" tip_xml="Small.xml"/>)"); },
    };
    for (size_t i = 0; i < std::size(emptyings); ++i) {
        emptyings[i](Control("go"));
        MoveTo({30, 110});
        Frame(501);
        EXPECT_FALSE(IsTipShown()) << i;
        Control("go").SetTipText("前往");
        MoveTo({31, 110});
        Frame(501);
        EXPECT_TRUE(IsTipShown()) << i << ": a text given later shows";
        MoveTo({300, 300});
        Frame();
    }
}

// A tooltip layout may carry its own words beside the label that screens fill: such a tip has something to show.
TEST_F(UIMgrTest, ATooltipWithWordsOfItsOwnShowsWithoutAText) {
    AddFile("Tips\\Worded.xml",
            "<Tip x='0' y='0' w='100' h='30'><Label x='4' y='4' w='90' h='20' labeltext='提示'/></Tip>");
    LoadScreen(R"(<Button name="go" x="20" y="100" bgnormal="b.an" tip_xml="Worded.xml"/>)");
    MoveTo({30, 110});
    Frame(501);
    EXPECT_TRUE(IsTipShown());
}

TEST_F(UIMgrTest, ATooltipGoesWithItsControl) {
    const std::function<void()> endings[] = {
        [] { Control("corner").SetEnabled(false); },
        [] { Control("go").SetVisible(false); },
        [] { Ui().CloseScreenLayout(); },
    };
    const Point places[] = {{750, 10}, {30, 110}, {750, 10}};
    for (size_t i = 0; i < std::size(endings); ++i) {
        Control("corner").SetEnabled(true);
        MoveTo(places[i]);
        Frame(501);
        ASSERT_TRUE(IsTipShown()) << i;
        endings[i]();
        Frame();
        EXPECT_FALSE(IsTipShown()) << i;
    }
}

TEST_F(UIMgrTest, ATipStaysHiddenWhileWhatOpensOverItsControlHasThePointer) {
    // What a click on the button opens, over the button and the pointer on it, with the pointer then on its entries.
    AddFile("Test\\Menu.xml", "<Screen><PopMenu name='menu' x='0' y='40' w='200' h='100'/></Screen>");
    AddFile("Test\\Over.xml", "<Screen><Window x='0' y='40' w='200' h='100'/></Screen>");
    const std::function<void()> openers[] = {
        [] { Ui().CreatePopMenu("Test\\Menu.xml"); },
        [] { Ui().LoadLayout(UiLayer::Dialog, "Test\\Over.xml"); },
        [] { Ui().LoadLayout(UiLayer::Layer13, "Test\\Over.xml"); },
    };
    size_t i = 0;
    Control("go").OnClick.Add([&](int, CCtlBase*, int) { openers[i](); });
    for (; i < std::size(openers); ++i) {
        MoveTo({30, 110});
        Click({30, 110});
        for (const Point entry : {Point{30, 130}, Point{60, 60}}) {
            MoveTo(entry);
            Frame(501);
            EXPECT_FALSE(IsTipShown()) << i;
        }
        Ui().CreatePopMenu({});
        Ui().CloseDialogLayout();
        Ui().CloseLayout(UiLayer::Layer13);
        // With the pointer back on it, the button shows its tip again.
        MoveTo({31, 110});
        MoveTo({30, 110});
        Frame(501);
        EXPECT_TRUE(IsTipShown()) << i;
        MoveTo({300, 300});
    }
}

TEST_F(UIMgrTest, AControlShowsNoTipOverTheMenuThatItsClickOpened) {
    // The menu opens beside the button, and the pointer stays on the button after the click.
    AddFile("Test\\Menu.xml", R"(<Screen><PopMenu name='menu' x='100' y='125' w='200' h='100'>
                                  <Button name='entry' x='10' y='10' bgnormal='b.an' tip_xml='Small.xml'/>
                                  </PopMenu></Screen>)");
    const auto menu = [] { return CtlHandle<CCtlPopMenu>(&Control<CCtlPopMenu>("menu")); };
    // A new menu, and one that was loaded before and closed.
    const std::function<void()> openers[] = {
        [] { Ui().CreatePopMenu("Test\\Menu.xml"); },
        [&menu] { menu().SetActive(true); },
    };
    size_t i = 0;
    Control("go").OnClick.Add([&](int, CCtlBase*, int) { openers[i](); });
    for (; i < std::size(openers); ++i) {
        Ui().CreatePopMenu("Test\\Menu.xml");
        menu().Call(&CCtlPopMenu::Close);
        Click({30, 110});
        ASSERT_TRUE(menu().Get()->IsOpen()) << i;
        Control("entry").SetTipText("条目");
        // A move over a shown tip would hide it, and the next would start the wait again.
        for (const Point onButton : {Point{30, 110}, Point{31, 110}, Point{30, 110}}) {
            MoveTo(onButton);
            Frame(501);
            EXPECT_FALSE(IsTipShown()) << i;
        }
        // The menu's entries and the rest of the screen keep their tips.
        for (const Point other : {Point{120, 145}, Point{750, 10}}) {
            MoveTo(other);
            Frame(501);
            EXPECT_TRUE(IsTipShown()) << i << " at " << other.x;
        }
        menu().Call(&CCtlPopMenu::Close);
        MoveTo({30, 110});
        Frame(501);
        EXPECT_TRUE(IsTipShown()) << i;
        MoveTo({300, 300});
    }

    // A menu that no click opened leaves the tip of the control under the pointer alone.
    MoveTo({30, 110});
    Ui().CreatePopMenu("Test\\Menu.xml");
    Frame(501);
    EXPECT_TRUE(IsTipShown());
}

TEST_F(UIMgrTest, AHandlerMayReplaceTheLayoutThatCalledIt) {
    const CtlHandle<CCtlLabel> old = &Control<CCtlLabel>("go");
    Control("go").OnClick.Add([&](int, CCtlBase*, int) {
        LoadScreen("<Button name='new' x='20' y='100' bgnormal='b.an'/>");
        EXPECT_FALSE(old);
        EXPECT_FALSE(Ui().FindControl("go"));
    });
    Click("go");
    EXPECT_EQ(old.SetText("nothing happens").GetText(), "");

    Control("new").OnClick.Add([this](int, CCtlBase*, int) { ++m_nClicks; });
    Click("new");
    EXPECT_EQ(m_nClicks, 2);
}

TEST_F(UIMgrTest, TheQuitDialogIsModal) {
    m_dialogs.Open<CQiutDlg>();
    Frame();
    Draw("ui-quit");
    Click("go");
    Key(kKeyEscape);
    EXPECT_EQ(m_nClicks + m_screens.escapes, 0);

    Click("Dialog-OK");
    EXPECT_TRUE(m_screens.quit);
    Click("Dialog-Cancel");
    EXPECT_TRUE(m_dialogs.IsEmpty());
    Click("go");
    EXPECT_EQ(m_nClicks, 1);
}

TEST_F(UIMgrTest, TheLayersAboveTheDialogsHearAClickOnce) {
    // They are asked first of all, so that a loading screen cannot keep them from it, and then not again in their turn.
    AddFile("Test\\Over.xml", "<Screen><Button name='over' x='300' y='300' bgnormal='b.an'/></Screen>");
    for (const UiLayer layer : {UiLayer::Layer13, UiLayer::SuperCall}) {
        Ui().LoadLayout(layer, "Test\\Over.xml");
        int clicks = 0;
        Control("over").OnClick.Add([&clicks](int, CCtlBase*, int) { ++clicks; });
        Click("over");
        EXPECT_EQ(clicks, 1) << static_cast<int>(layer);
        m_screens.loading = true;
        Click("over");
        m_screens.loading = false;
        EXPECT_EQ(clicks, 2) << static_cast<int>(layer);
        Ui().CloseLayout(layer);
    }
}

TEST_F(UIMgrTest, ALoadingScreenIsLeftAlone) {
    Ui().ShowPlayTimeNotice("first");
    m_screens.loading = true;
    Click("go");
    Key(kKeyEscape);
    EXPECT_EQ(m_nClicks + m_screens.escapes, 0);
    EXPECT_FALSE(Ui().HasContent(UiLayer::Notice));
    EXPECT_EQ(Draw().At(30, 110), 0xFF808080);

    m_screens.loading = false;
    Frame();
    EXPECT_EQ(Draw().At(30, 110), kWhite);
}

TEST_F(UIMgrTest, ThePlayTimeNoticeIsReplacedAndDoesNotBlockTheScreen) {
    Ui().ShowPlayTimeNotice("first");
    Frame();
    Ui().ShowPlayTimeNotice("second");
    Click("go");
    EXPECT_EQ(m_nClicks, 1);
    EXPECT_EQ(Control<CCtlLabel>("FangChenMi-Label").GetText(), "second");
    Click("FangChenMi-OK");
    EXPECT_FALSE(Ui().GetOwnedDialog(OwnedDialog::PlayTimeNotice));
    EXPECT_FALSE(Ui().HasContent(UiLayer::Notice));
}

TEST_F(UIMgrTest, AFadeDrawsTheAlphaOfTheFrameBeforeAndStaysBlackUntilItIsTakenBack) {
    EXPECT_FALSE(Ui().FadeBack());
    // Each step waits so long, then draws twice: the black of a frame is the one worked out when the last was drawn.
    struct Step {
        uint32_t waitMs;
        int firstRed, secondRed;
        bool done;
    };
    const auto run = [this](std::initializer_list<Step> steps) {
        for (const Step& step : steps) {
            Frame(step.waitMs);
            EXPECT_NEAR(RedOf(Draw().At(30, 110)), step.firstRed, 1) << step.waitMs;
            EXPECT_NEAR(RedOf(Draw().At(30, 110)), step.secondRed, 1) << step.waitMs;
            EXPECT_EQ(Ui().IsFadeDone(), step.done) << step.waitMs;
        }
    };
    Ui().FadeOut(1000);
    run({{0, 255, 255, false}, {500, 255, 128, false}, {250, 128, 64, false}, {5000, 0, 0, true}, {10, 0, 0, true}});
    const Image black = Draw();
    EXPECT_EQ(black.At(0, 0), kBlack);
    EXPECT_EQ(black.At(799, 599), kBlack);

    EXPECT_TRUE(Ui().FadeBack());
    run({{0, 0, 0, false}, {750, 0, 191, false}, {250, 191, 255, false}});
    EXPECT_FALSE(Ui().IsFading());
}

TEST_F(UIMgrTest, SubWindowsAreDrawnInTheGivenOrder) {
    AddPictures({{"red.an", 9, 9, {0xFFFF0000}}, {"blue.an", 9, 9, {0xFF0000FF}}}, "Over\\");
    AddFile("Over\\Red.xml", "<Window><Window x='0' y='0' background='red.an'/></Window>");
    AddFile("Over\\Blue.xml", "<Window><Window x='0' y='0' background='blue.an'/></Window>");
    Ui().CreateWindowFromXml(*Ui().GetSubWindow(0), "Over\\Red.xml");
    Ui().CreateWindowFromXml(*Ui().GetSubWindow(15), "Over\\Blue.xml");
    EXPECT_EQ(Draw().At(4, 4), 0xFFFF0000);

    std::array<int, CQelUIMgr::kSubWindowCount> order{};
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    Ui().SetSubWindowOrder(order);
    EXPECT_EQ(Draw().At(4, 4), 0xFF0000FF);
}

}  // namespace
