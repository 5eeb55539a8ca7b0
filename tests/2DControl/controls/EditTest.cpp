/*
 * Types, pastes, composes and moves about in edit boxes and checks the text, the caret and the
 * focus that result. Text is counted in bytes, with two for a Chinese character, and that count
 * underlies the limits, caret positions, scroll offsets and line lengths expected here. The helper
 * loads one box and clicks it, because typed text goes to whichever box has the focus. Other cases
 * load several boxes to follow the focus from one to the next, or to the sink when none can take
 * it.
 */
#include "2DControl/controls/CtlEdit.h"
#include "ControlFixture.h"
#include "platform/Window.h"
#include "system/render/FontMgr.h"

using namespace Ctl2D;

namespace {

class EditTest : public CControlTest {
protected:
    /// With the keyboard focus.
    CCtlEdit& LoadEdit(std::string_view attributes, int width = 200) {
        LoadScreen(Format(R"(<EditBox name="e" x="0" y="0" w="%d" h="40" %s/>)", width, attributes));
        Click("e");
        return Control<CCtlEdit>("e");
    }
    static CWindow& Window() { return CWindow::Get(); }
};

TEST_F(EditTest, TypingKeepsTheBoxesRules) {
    const struct {
        const char *attributes, *typed, *expected;
    } cases[] = {
        {R"(limittext="9")", "Ab1中%s", "Ab1中%s"},
        {"", "abc", ""},
        {R"(limittext="4")", "a中文", "a中"},
        {R"(limittext="9" uppercase="1")", "a丟b", "A丟B"},  // The second byte of 丟 is a letter.
        {R"(limittext="9" lowercase="1")", "A丟B", "a丟b"},
        {R"(limittext="9" digitcase="1")", "1a中2", "12"},
        {R"(limittext="9" noneime="1")", "a中b", "ab"},
    };
    for (const auto& test : cases) {
        // A limit of 4 admits a中, 1 + 2 = 3 bytes, but not 文, which would make 5. Without
        // limittext the box takes nothing at all. The %s must come through as typed, never as a
        // format.
        const CCtlEdit& edit = LoadEdit(test.attributes);
        Type(test.typed);
        EXPECT_EQ(edit.GetText(), test.expected) << test.attributes;
    }
}

TEST_F(EditTest, TheCaretIsNeverInsideACharacter) {
    CCtlEdit& edit = LoadEdit(R"(limittext="8")");
    Log(edit.OnTextChanged, "changed");
    Log(edit.OnEnter, "enter");
    Type("中a丟文");
    // The text is 2 + 1 + 2 + 2 = 7 bytes long and the caret starts at its end, so each step left
    // skips a whole character: 5, 3, 2, 0. At the start it stays.
    for (const size_t caret : {5, 3, 2, 0, 0}) {
        Key(kKeyLeft);
        EXPECT_EQ(edit.GetRichText().GetBuffer().GetCaret(), caret);
    }
    Key(kKeyDelete);
    Key(kKeyRight);
    Key(kKeyRight);
    Key(kKeyBackspace);
    EXPECT_EQ(edit.GetText(), "a文");
    Key(kKeyEnter);
    // One change for the whole typed string, one for Delete and one for Backspace; moving the
    // caret reports nothing.
    EXPECT_EQ(TakeLog(), "changed changed changed enter");

    edit.SetText("1234567中");
    EXPECT_EQ(edit.GetText(), "1234567");
    Key(kKeyHome);
    Type("中");
    EXPECT_EQ(edit.GetText(), "1234567") << "what does not fit is refused, not made room for";
    // With one digit selected the sum is 7 - 1 + 2 = 8, just the limit, so the same character now
    // replaces it.
    Key(kKeyRight, kKeyLeftShift);
    Type("中");
    EXPECT_EQ(edit.GetText(), "中234567");
}

TEST_F(EditTest, ACompositionShowsAtTheCaretUntilItIsCommitted) {
    CCtlEdit& edit = LoadEdit(R"(limittext="20")");
    Type("[]");
    Key(kKeyLeft);
    Compose("nihao");
    Key(kKeyBackspace);
    // The composition counts as part of the text, between the brackets where the caret stood.
    // Backspace leaves it alone, since that key is the input method's while composing.
    EXPECT_EQ(edit.GetText(), "[nihao]");
    // Brings the clock to a whole second, so that the picture does not depend on when the test
    // began.
    Wait(1000 - LocalTime().Now() % 1000);
    Draw();
    EXPECT_GT(CountPixels(0xFF9CBADE, {11, 2, 41, 14}), 100);

    Type("你好");
    Compose("");
    EXPECT_EQ(edit.GetText(), "[你好]");
    Compose("x");
    Click({500, 500});
    EXPECT_EQ(edit.GetText(), "[你好]") << "losing the focus drops it";
}

TEST_F(EditTest, TheCandidatesStandBelowTheCaretOrWhereTheCompositionBegan) {
    CCtlEdit& edit = LoadEdit(R"(limittext="60")", 100);
    const auto candidatesAt = [&] {
        Draw();
        Frame();
        return Window().GetTextInputCaret();
    };
    const Rect empty = candidatesAt();
    EXPECT_EQ(empty.Height(), CFontMgr::Get().MeasureText(edit.GetRichText().GetFont(), "1").height);
    EXPECT_LT(empty.Width(), 2);

    Type("ab");
    const Rect typed = candidatesAt();
    EXPECT_GT(typed.left, empty.left);
    Compose("zhong");
    EXPECT_EQ(candidatesAt(), typed) << "they stay where the composition began";
    Compose("zhong wen");
    EXPECT_EQ(candidatesAt(), typed);
    Type("中文");
    EXPECT_GT(candidatesAt().left, typed.left);

    edit.SetSingleLine(false);
    edit.SetText("一二三");
    const Rect multi = candidatesAt();
    Compose("zhong wen zhong wen zhong wen");
    ASSERT_GT(edit.GetRichText().BreakLines(edit.GetText(), {0, 0, 100, 40}).size(), 1u);
    EXPECT_EQ(candidatesAt(), multi) << "where the composition began, not on the line where it ends";
    edit.SetText("一二三四五六七八九十");
    EXPECT_EQ(candidatesAt().top, empty.top + empty.Height()) << "on the caret's line, the second";
}

TEST_F(EditTest, TheClipboardIsCutToFitAndClosedToPasswords) {
    CCtlEdit* edit = &LoadEdit(R"(limittext="6")");
    Window().SetClipboardText("a\r\n中文字");
    Key(kKeyV, kKeyLeftCtrl);
    // The line break is left out, and a中文 takes 5 of the 6 bytes; 字 would need 7 and is dropped
    // whole, not halved.
    EXPECT_EQ(edit->GetText(), "a中文");
    Key(kKeyLeft, kKeyLeftShift);
    Key(kKeyX, kKeyLeftCtrl);
    EXPECT_EQ(edit->GetText(), "a中");
    EXPECT_EQ(Window().ClipboardText(), "文");

    edit = &LoadEdit(R"(limittext="9" ispassword="true")");
    Type("secret");
    Key(kKeyHome, kKeyLeftShift);
    for (const ScanCode key : {kKeyC, kKeyX, kKeyV}) Key(key, kKeyLeftCtrl);
    EXPECT_EQ(edit->GetText(), "secret");
    EXPECT_EQ(Window().ClipboardText(), "文");

    const Image secret = Draw();
    // Both texts are fully selected when drawn, so the pictures could differ only through the
    // letters themselves.
    edit->GetRichText().SetTextSelected("WWWWWW");
    EXPECT_TRUE(Draw().pixels == secret.pixels) << "both are six stars";
}

TEST_F(EditTest, TheFocusMovesByClickAndTabAndDiesWithItsBox) {
    const char* box = R"(<EditBox name="%s" x="0" y="%d" w="99" h="20" limittext="9"/>)";
    LoadScreen(Format(box, "a", 0) + Format(box, "hidden", 30) + Format(box, "b", 60));
    auto &a = Control<CCtlEdit>("a"), &b = Control<CCtlEdit>("b");
    Control("hidden").SetVisible(false);
    Type("0");
    EXPECT_FALSE(Window().IsTextInputActive());

    Click("a");
    EXPECT_TRUE(Window().IsTextInputActive());
    for (const char* text : {"1", "2", "3"}) {
        Type(text);
        Key(kKeyTab);
    }
    // The third Tab left the focus on b, past the hidden box. Disabling b while it has the
    // keyboard must cost it the 4 typed next.
    b.SetEnabled(false);
    Type("4");
    Click("a");
    Click({500, 500});
    Type("5");
    EXPECT_EQ(a.GetText() + "," + b.GetText(), "13,2");
    EXPECT_FALSE(Window().IsTextInputActive());

    Click("a");
    LoadScreen("");
    Type("6");
    EXPECT_EQ(CRichText::GetFocused(), &Ui().GetFocusSink()->GetRichText());
}

TEST_F(EditTest, TabTakesTheKeyboardBackAndPassesBoxesThatCannotBeUsed) {
    const char* box = R"(<Window name="%s" x="0" y="%d" w="99" h="20">
                         <EditBox name="in-%s" x="0" y="0" w="99" h="20" limittext="9"/></Window>)";
    LoadScreen(Format(box, "hidden", 0, "hidden") + Format(box, "locked", 30, "locked") +
               Format(box, "open", 60, "open"));
    Click("in-locked");
    Control("hidden").SetVisible(false);
    Control("locked").SetEnabled(false);
    // Both reach every box, whatever lies between.
    Ui().ShowScreenLayer(true);
    Ui().EnableScreenLayer(true);
    Type("1");

    // Alt with Tab must not move the focus, so the 2 is lost in the sink. Tab alone then finds the
    // one box whose window is both shown and enabled; a box's own state is not enough to go by.
    Ui().MoveFocusToSink();
    Key(kKeyTab, kKeyLeftAlt);
    Type("2");
    Key(kKeyTab);
    Type("3");
    EXPECT_EQ(Control<CCtlEdit>("in-locked").GetText(), "");
    EXPECT_EQ(Control<CCtlEdit>("in-open").GetText(), "3");
}

TEST_F(EditTest, ALongLineScrollsInsideItsBox) {
    CCtlEdit& edit = LoadEdit(R"(limittext="99")", 60);
    Type("一二三四五六七八九十");
    // Of 20 bytes the first 12 are scrolled out, which leaves the last four characters in view
    // with the caret after them.
    EXPECT_EQ(edit.GetRichText().GetBuffer().GetScrollStart(), 12u);
    for (const ScanCode key : {kKeyEnd, kKeyHome}) {
        Key(key);
        Draw();
        EXPECT_GT(BoundsOfAllBut(kBackdrop).right, 40);
        EXPECT_LE(BoundsOfAllBut(kBackdrop).right, 60);
    }
}

TEST_F(EditTest, SeveralLinesBreakAndTheCaretMovesBetweenThem) {
    CCtlEdit& edit = LoadEdit(R"(limittext="99")", 31);  // Four Latin letters to a line.
    edit.SetSingleLine(false);
    const std::pair<const char*, std::vector<size_t>> cases[] = {
        {"", {0}}, {"ab cd", {3, 2}}, {"abcdef", {4, 2}}, {"a中文", {3, 2}}, {"a\r\nb\n", {3, 2, 0}},
    };
    // A line's length includes the space or line break that ends it, so the lengths add up to the
    // whole text. A final line break opens one more line, of length 0.
    for (const auto& [text, lengths] : cases) EXPECT_EQ(edit.GetRichText().BreakLines(text, {0, 0, 31, 40}), lengths);

    edit.SetText("a\r\n中文\r\nxyz");
    const std::pair<ScanCode, size_t> moves[] = {{kKeyDown, 12}, {kKeyUp, 5},   {kKeyUp, 1},  {kKeyUp, 1},
                                                 {kKeyRight, 3}, {kKeyLeft, 1}, {kKeyDown, 3}};
    // The lines start at 0, 3 and 9, and the caret at 12, the end. Up from there aims three
    // letters into the second line, at 6, which is inside 文, so it stops at 5; the next stops at
    // 1, the end of the short first line. Right and Left cross the two-byte line break in one
    // step. Down from 1 aims at 4, inside 中, and lands on 3.
    for (const auto& [key, caret] : moves) {
        Key(key);
        EXPECT_EQ(edit.GetRichText().GetBuffer().GetCaret(), caret);
    }
    edit.SetText("1\n2\n3\n4\n5\n6\n7");
    Draw();
    EXPECT_LE(BoundsOfAllBut(kBackdrop).bottom, 40);
}

}  // namespace
