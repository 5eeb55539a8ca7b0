/*
 * Feeds mouse, wheel and key input to buttons and the controls built on them, and compares what
 * they report with an expected log. Handlers append words to one shared string, and taking the log
 * empties it, so each comparison covers just the input since the last one and also proves that
 * nothing else fired. Pictures are plain colours, which lets a single pixel tell the state of a
 * button. Several cases end by checking that no control still holds the mouse.
 */
#include "2DControl/controls/Ctl3StateButton.h"
#include "2DControl/controls/CtlComboButton.h"
#include "2DControl/controls/CtlDragView.h"
#include "2DControl/controls/CtlPopMenu.h"
#include "2DControl/controls/CtlTab.h"
#include "ControlFixture.h"
#include "system/files/Pack.h"

using namespace Ctl2D;

namespace {

class ButtonsTest : public CControlTest {
protected:
    // The picture is 40 by 20, so the button covers x 10 to 49 and y 10 to 29. Each call loads a
    // new screen and hooks the log to the new button; a reference from an earlier call must not be
    // used after it.
    CCtlButton& LoadButton(std::string_view attributes = "") {
        LoadScreen(Format(R"(<Button name="b" x="10" y="10" bgnormal="red.an" %s/>)", attributes));
        auto& button = Control<CCtlButton>("b");
        Log(button.OnClick, "click");
        return button;
    }
};

TEST_F(ButtonsTest, AClickNeedsPressAndReleaseInside) {
    CCtlButton& button = LoadButton();
    Log(button.OnPress, "press");
    Log(button.OnRelease, "release");
    Log(button.OnDoubleClick, "double");
    Log(button.OnRightDown, "right");
    LogValue(button.OnHover, "hover");

    Click("b");
    // OnHover carries 0 when the pointer comes in and 1 when it leaves. OnClick fires before
    // OnRelease.
    EXPECT_EQ(TakeLog(), "hover0 press click release");
    Click({20, 20}, MouseButton::Right);
    EXPECT_EQ(TakeLog(), "right");
    DoubleClick({20, 20});
    EXPECT_EQ(TakeLog(), "press click release press double click release");
    Drag({20, 20}, {200, 200});
    // Let go outside, the button reports neither click nor release. Pressed outside and let go
    // inside, it reports a release but no click.
    EXPECT_EQ(TakeLog(), "press hover1");
    Drag({200, 200}, {20, 20});
    EXPECT_EQ(TakeLog(), "hover0 release");
    EXPECT_FALSE(CSpriteWindow::IsFocusLocked());
}

TEST_F(ButtonsTest, ShowsThePictureOfItsState) {
    CCtlButton& button = LoadButton(R"(bghover="green.an" bgpushed="blue.an" bggray="bar.an")");
    const auto shown = [&] {
        Frame();
        Draw();
        return PixelAt(20, 20);
    };
    EXPECT_EQ(shown(), kRed);
    MoveTo({20, 20});
    EXPECT_EQ(shown(), kGreen);
    Press();
    EXPECT_EQ(shown(), kBlue);
    button.SetEnabled(false);
    EXPECT_EQ(shown(), kYellow);
    button.SetEnabled(true);
    // Normal again, though the pointer is still over it and the mouse button was never let go:
    // disabling ended both states.
    EXPECT_EQ(shown(), kRed);
    button.SetFocused(true);
    EXPECT_EQ(shown(), kGreen);
}

TEST_F(ButtonsTest, EnterAndHoldingClickOnTheirOwnTime) {
    CCtlButton& button = LoadButton(R"(defaultbutton="true")");
    Key(kKeyEnter);
    Wait(300);
    EXPECT_EQ(TakeLog(), "") << "only code can make a default button";

    button.SetDefaultButton(true);
    Key(kKeyEnter);
    // Return clicks after a delay: nothing by 190 ms, exactly one click by 690 ms.
    Wait(190);
    EXPECT_EQ(TakeLog(), "");
    Wait(500);
    EXPECT_EQ(TakeLog(), "click");

    button.SetAutoRepeat(true);
    MoveTo({20, 20});
    Press();
    Wait(340);
    EXPECT_EQ(TakeLog(), "click click click");
}

TEST_F(ButtonsTest, AMaskLimitsTheHitArea) {
    // One word: the first 32 pixels of the top row, of which the first 8 are clear.
    AddFile("Test\\b.msk", AsText(CByteWriter().I32(800).I32(1).I32(0).U32(0xFFFFFF00).Data()));
    AddFile("Test\\short.msk", AsText(CByteWriter().I32(800).I32(1 << 30).I32(0).Data()));
    LoadButton(R"(bgabnormal="b.msk")");
    // The lowest bit is the leftmost pixel: 0xFFFFFF00 has its low eight bits clear, so x 10 to 17
    // refuses the click and 18 is the first to take it. The point at y 25 lies beyond the one word
    // and counts as clear too.
    for (const Point clear : {Point{17, 10}, Point{20, 25}}) Click(clear);
    EXPECT_EQ(TakeLog(), "");
    Click({18, 10});
    EXPECT_EQ(TakeLog(), "click");

    // No word follows the three numbers of this file. The button then takes a click at the very
    // point that the first mask refused.
    LoadButton(R"(bgabnormal="short.msk")");
    Click({20, 25});
    EXPECT_EQ(TakeLog(), "click");
}

TEST_F(ButtonsTest, TheUpperOfTwoButtonsTakesTheClickAndMayDeleteBoth) {
    LoadScreen(R"(<Window name="w" x="0" y="0" w="99" h="99">
        <Button name="upper" x="10" y="10" bgnormal="red.an"/><Button name="lower" x="10" y="10" bgnormal="blue.an"/>
        </Window>)");
    Log(Control("lower").OnClick, "lower");
    Log(Control("upper").OnClick, "upper");
    // Runs inside the upper button's own click and destroys it together with its neighbour, so
    // whatever fires the event must not touch the button afterwards, and the mouse must still be
    // given up.
    Control("upper").OnClick.Add([](int, CCtlBase*, int) { Control("w").DestroyChild(); });
    Click("upper");
    EXPECT_EQ(TakeLog(), "upper");
    EXPECT_FALSE(CSpriteWindow::IsFocusLocked());
}

TEST_F(ButtonsTest, AModalLayoutGetsTheMouseFromAHeldButton) {
    LoadButton();
    MoveTo({20, 20});
    Press();
    AddFile("Test\\Top.xml", R"(<Screen><Button name="top" x="99" y="99" bgnormal="red.an"/></Screen>)");
    Ui().LoadLayout(UiLayer::Top, "Test\\Top.xml");
    Log(Control("top").OnClick, "top");
    // The button held since before the modal layer came must not turn this release into a click;
    // the log below would show it.
    Release();
    Click("top");
    EXPECT_EQ(TakeLog(), "top");
}

TEST_F(ButtonsTest, ACheckBoxTogglesOnThePress) {
    LoadScreen(R"(<CheckBox name="c" x="10" y="10" bgnormal="red.an" bgpushed="blue.an"/>)");
    auto& box = Control<CCtl3StateButton>("c");
    MoveTo({20, 20});
    Press();
    EXPECT_TRUE(box.IsChecked());
    Release();
    MoveTo({200, 200});
    Draw();
    EXPECT_EQ(PixelAt(20, 20), kBlue);
    Click("c");
    EXPECT_FALSE(box.IsChecked());

    box.SetVisible(false);
    box.SetVisible(true);
    Press();
    EXPECT_FALSE(box.IsChecked()) << "the first event after it is shown is swallowed";
}

TEST_F(ButtonsTest, AComboButtonReportsTheIndex) {
    LoadScreen(R"(<ComboButton name="Opt" x="10" y="10" combonum="3" interval="5" bgnormal="red.an" bold="1"/>)");
    auto& combo = Control<CCtlComboButton>("Opt");
    LogValue(combo.OnItemClick, "item");
    LogValue(combo.OnItemRightDown, "right");
    EXPECT_EQ(combo.GetButton(2)->GetName(), "Opt_2");
    EXPECT_EQ(combo.GetButton(2)->GetFontSpec().weight, 700);

    // Buttons 20 high with 5 between them start at y 10, 35 and 60. So 32 falls into a gap and
    // reports nothing, 35 is the first row of item 1 and 79 the last of item 2.
    for (const int y : {10, 32, 35, 79}) Click({20, y});
    Click({20, 40}, MouseButton::Right);
    EXPECT_EQ(TakeLog(), "item0 item1 item2 right1");
    combo.SetCount(2);
    Click({20, 70});
    EXPECT_EQ(TakeLog(), "");
}

TEST_F(ButtonsTest, ATabShowsOnePage) {
    LoadScreen(R"(<Tab name="T" x="0" y="0" w="200" h="200">
        <CheckBox name="TCheck0" x="0" y="0" bgnormal="red.an"/><Window name="TWindow0" x="0" y="50" w="9" h="9"/>
        <CheckBox name="TCheck2" x="50" y="0" bgnormal="red.an"/><Window name="TWindow2" x="0" y="50" w="9" h="9"/>
        </Tab>)");
    auto& tab = Control<CCtlTab>("T");
    // Before a tab is clicked the answer is 20, although page 0 is the one shown. It is no page to
    // go to: SelectTab refuses it below, like the missing number 1.
    EXPECT_EQ(tab.GetCurSel(), 20);
    Frame();
    EXPECT_TRUE(IsShown("TWindow0") && !IsShown("TWindow2"));
    // The second pass clicks the tab that is already selected. A check box by itself would be
    // unticked by that, but the page has to stay.
    for (int again = 0; again < 2; ++again) {
        Click("TCheck2");
        EXPECT_EQ(tab.GetCurSel(), 2);
        EXPECT_TRUE(!IsShown("TWindow0") && IsShown("TWindow2"));
    }
    for (const int absent : {-1, 1, 3, 20}) EXPECT_FALSE(tab.SelectTab(absent));

    LoadScreen(
        R"(<Tab name="U" x="0" y="0" w="9" h="9"><CheckBox name="UCheck0" x="0" y="0" bgnormal="red.an"/></Tab>)");
    EXPECT_THROW(Control<CCtlTab>("U").Initialize(), CQelException);
}

TEST_F(ButtonsTest, APopMenuOpensAtItsFixedPlaceOrAtThePointerAndClosesOnAChoiceOrAPressOutside) {
    LoadScreen(
        R"(<PopMenu name="m" x="0" y="0" w="100" h="50"><Button name="b" x="0" y="0" bgnormal="red.an"/></PopMenu>)"
        R"(<Button name="opener" x="0" y="0" w="40" h="22" bgnormal="red.an"/>)");
    const CtlHandle<CCtlPopMenu> menu = &Control<CCtlPopMenu>("m");
    // At the pointer, turned back from the right and the bottom edges so that it stays on the screen.
    for (const auto& [pointer, expected] : {std::pair{Point{790, 10}, Vec2{690, 10}},
                                            {{100, 590}, {100, 540}},
                                            {{699, 549}, {699, 549}},
                                            {{700, 550}, {600, 500}}}) {
        MoveTo(pointer);
        // On a screen of 800 by 600 the menu, 100 by 50, turns back as soon as its far edge would
        // reach the border: 699 + 100 = 799 stays, while 700 + 100 = 800 turns to 700 - 100 = 600.
        menu.Get()->MoveToMouse();
        EXPECT_EQ(menu.Get()->GetPosition(), expected) << pointer.x << ", " << pointer.y;
    }
    // A menu with no place of its own stands beside its button, to its left where there is room, kept on the screen.
    CCtlBase& opener = Control<CCtlBase>("opener");
    for (const auto& [at, expected] :
         {std::pair{Vec2{300, 200}, Vec2{200, 200}}, {{50, 200}, {90, 200}}, {{300, 570}, {200, 550}}}) {
        opener.SetPosition(at);
        // To the left of 300 the menu starts at 300 - 100 = 200. From 50 that would be -50, so it
        // goes to the right, 50 + 40 = 90. At the bottom 570 + 50 = 620 is too low, and it moves
        // up to 550.
        menu.Get()->MoveBeside(opener);
        EXPECT_EQ(menu.Get()->GetPosition(), expected);
    }
    // Its fixed place depends on neither.
    menu.Get()->ResetPosition();
    EXPECT_EQ(menu.Get()->GetPosition(), (Vec2{665, 30}));
    menu.Get()->KeepOpenOnce();
    Click("b");
    EXPECT_TRUE(menu.IsVisible());
    Click("b");
    EXPECT_FALSE(menu.IsVisible());
    menu.SetActive(true);
    Click({5, 5});
    EXPECT_FALSE(menu.IsVisible() || menu.IsEnabled());
}

// The menu layer hears the pointer before the screen does: a press outside an open menu closes it and goes no
// further, so the button that opened the menu closes it again, and only the next click there opens it anew.
TEST_F(ButtonsTest, APressOutsideAnOpenMenuOnlyClosesIt) {
    LoadScreen(R"(<Button name="opener" x="0" y="0" w="40" h="22" bgnormal="red.an"/>)"
               R"(<Button name="other" x="0" y="100" w="40" h="22" bgnormal="red.an"/>)");
    AddFile("Test\\Menu.xml", R"(<Screen><PopMenu name="m" x="100" y="0" w="100" h="50">)"
                              R"(<Button name="entry" x="0" y="0" bgnormal="red.an"/></PopMenu></Screen>)");
    Log(Control("other").OnClick, "other");
    Control("opener").OnClick.Add([this](int, CCtlBase*, int) {
        m_log += "open ";
        SelectPack(kUiPack);
        Ui().CreatePopMenu("Test\\Menu.xml");
    });
    const auto open = [] { return IsShown("m") && !Control("m").IsDisabled(); };

    Click("opener");
    EXPECT_EQ(TakeLog(), "open");
    ASSERT_TRUE(open());
    Click("opener");
    EXPECT_EQ(TakeLog(), "");
    EXPECT_FALSE(open());
    Click("opener");
    EXPECT_EQ(TakeLog(), "open");
    EXPECT_TRUE(open());
    // Elsewhere the same: the press closes the menu and nothing else, and the next click is the button's.
    Click("other");
    EXPECT_FALSE(open());
    Click("other");
    EXPECT_EQ(TakeLog(), "other");
    EXPECT_FALSE(CSpriteWindow::IsFocusLocked());
}

TEST_F(ButtonsTest, WindowsHearTheWheelAndDragViewsFollowThePointer) {
    LoadScreen(R"(<Window name="w" x="0" y="0" w="200" h="200"/>)");
    CCtlBase& window = Control("w");
    LogValue(window.OnWheel, "wheel");
    Log(window.OnMouseDown, "down");
    // The event carries the delta divided by 120 with the fraction cut off, so 60 arrives as 0.
    for (const int delta : {120, -240, 60}) Feed({.kind = InputKind::Wheel, .wheel = delta});
    for (const int x : {150, 250}) Click({x, 150});
    EXPECT_EQ(TakeLog(), "wheel1 wheel-2 wheel0 down");

    auto* view = CreateChild<CCtlDragView>(*Ui().GetLayer(UiLayer::Screen), "", Rect{300, 10, 350, 60});
    // The low sixteen bits of the last argument are x on the screen, not in the view: the drag is
    // followed to 500, far beyond the view's right edge at 350. A held move gives 32 and the
    // release 33, or 34 and 35 for the right button; the press alone gives nothing.
    view->OnClick.Add([&](int code, CCtlBase*, int point) { m_log += Format("%d@%d ", code, point & 0xFFFF); });
    Drag({320, 20}, {500, 20});
    MoveTo({320, 20});
    Press(MouseButton::Right);
    MoveTo({330, 20});
    Release(MouseButton::Right);
    EXPECT_EQ(TakeLog(), "32@500 33@500 34@330 35@330");
    EXPECT_FALSE(CSpriteWindow::IsFocusLocked());
}

}  // namespace
