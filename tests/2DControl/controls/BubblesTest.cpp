/*
 * Drives a stack of chat bubbles through a simulated screen: lines are said or typed, time is
 * advanced, and the bubbles' number, place and text are read back. Some cases treat the bubbles as
 * things to look at and drag, with their size, order and lifetime; others follow the stack's own
 * text input as keys open, fill and send it. Who holds the keyboard decides much of this, so the
 * helper settles the focus before it creates the stack.
 */
#include "2DControl/controls/ChatBubble.h"
#include "2DControl/controls/CtlEdit.h"
#include "ControlFixture.h"

using namespace Ctl2D;

namespace {

class BubblesTest : public CControlTest {
protected:
    // The edit box gets the keyboard first, so that a stack nobody may type into can be seen to
    // leave it there. For an editable one the focus goes on to the sink, and no edit box of the
    // screen is in the way when a key is to open the stack's input.
    CChatBubble& Make(bool editable) {
        LoadScreen(R"(<EditBox name="chat" x="0" y="0" w="99" h="20" limittext="9"/>)");
        Click("chat");
        if (editable) Ui().MoveFocusToSink();
        auto& stack = Ui().GetLayer(UiLayer::Screen)->AddChild(std::make_unique<CChatBubble>());
        stack.SetPicFolder("Bubble2\\");
        stack.SetMaxBubbles(4);
        stack.SetInteractive(true);
        stack.GetInput().SetTextLimit(50);
        EXPECT_TRUE(stack.Create(Rect::FromSize(200, 300, 171, 100), editable));
        return stack;
    }
};

TEST_F(BubblesTest, TheSizeFitsTheText) {
    const CChatBubble& stack = Make(false);
    const std::pair<std::string, int> cases[] = {
        {"hi", 0}, {"你好你好", 1}, {"/GO/GO", 1}, {"一二三四五六七八九十", 8}, {std::string(300, 'x'), 10}};
    for (const auto& [text, size] : cases) EXPECT_EQ(stack.ChooseSize(text), size) << text.size();
}

TEST_F(BubblesTest, AnotherPlayersBubbleLeavesTheKeyboardAlone) {
    Make(false).Say("hi");
    Type("abc");
    EXPECT_EQ(Control<CCtlEdit>("chat").GetText(), "abc");
}

TEST_F(BubblesTest, BubblesStackRiseAndLeave) {
    CChatBubble& stack = Make(false);
    for (const char* text : {"1", "2", "3", "4", "5"}) stack.Say(text);
    const auto& bubbles = stack.GetBubbles();
    ASSERT_EQ(bubbles.size(), 4u);
    // The newest bubble is at the front. Of five lines the oldest, 1, went at the limit of four,
    // which leaves 2 at the back and 5 at index 0.
    EXPECT_EQ(bubbles.back()->GetTextLabel().GetText(), "2");

    Wait(4000);
    EXPECT_NEAR(bubbles[0]->GetPosition().y, -47, 5);
    EXPECT_NEAR(bubbles[1]->GetPosition().y - bubbles[0]->GetPosition().y, -35, 3);

    // Dragging one restarts the ten seconds, and it floats back.
    Drag({280, 310}, {380, 310});
    EXPECT_GT(bubbles[0]->GetPosition().x, 60);
    // The drag holds back the whole stack: 13.9 seconds after the lines were said all four are
    // still there. When the ten seconds since the drag are over, just one bubble goes.
    Wait(9900);
    EXPECT_NEAR(bubbles[0]->GetPosition().x, 0, 20);
    EXPECT_EQ(bubbles.size(), 4u);
    Wait(200);
    EXPECT_EQ(bubbles.size(), 3u);
    stack.Clear();
    EXPECT_TRUE(bubbles.empty());
}

TEST_F(BubblesTest, ReturnOpensTheInputAndSendsIt) {
    CChatBubble& stack = Make(true);
    stack.SetEcho(true);
    stack.OnTextEntered.Add([this](CCtlBase*, const std::string& text) { m_log += text; });
    for (const ScanCode key : {kKeyUp, kKeyEscape}) Key(key);
    EXPECT_FALSE(stack.IsEditing());
    Key(kKeyEnter);
    EXPECT_TRUE(stack.IsEditing());
    // Return on an empty input only closes it. The one bubble counted below comes from 你好, so the
    // empty line added none.
    Key(kKeyEnter);
    EXPECT_FALSE(stack.IsEditing());

    Key(kKeyEnter);
    Type("你好");
    Key(kKeyEnter);
    EXPECT_EQ(TakeLog(), "你好");
    EXPECT_EQ(stack.GetBubbles().size(), 1u);
    EXPECT_EQ(stack.GetInput().GetText(), "");
}

TEST_F(BubblesTest, TheKeyThatOpensTheInputIsItsFirstCharacter) {
    CChatBubble& stack = Make(true);
    // As a window delivers a key: the press, then what it types, within one frame.
    const auto press = [this](ScanCode key, std::string_view typed) {
        FeedTogether({{.kind = InputKind::KeyDown, .key = key}, {.kind = InputKind::Text, .text = std::string(typed)}});
        Feed({.kind = InputKind::KeyUp, .key = key});
    };
    const std::pair<ScanCode, std::string_view> keys[] = {{kKeyH, "h"}, {kKeyI, "i"}, {kKeySpace, " "},
                                                          {kKeyA, "a"}, {kKeyL, "l"}, {kKeyL, "l"}};
    for (const auto& [key, typed] : keys) press(key, typed);
    EXPECT_TRUE(stack.IsEditing());
    EXPECT_EQ(stack.GetInput().GetText(), "hi all");

    // A click beside the open input takes the keys away; the next key gives them back to it, and is typed there too.
    Click({20, 500});
    EXPECT_FALSE(stack.GetInput().HasFocus());
    press(kKeyPeriod, ".");
    EXPECT_EQ(stack.GetInput().GetText(), "hi all.");
}

TEST_F(BubblesTest, ASeatsStackHoldsFourBubblesAndALineOfFifty) {
    LoadScreen(R"(<Window name="overhead" x="0" y="0" w="800" h="600"/>)");
    CSpriteWindow& overhead = Control<CCtlStatic>("overhead");
    std::unique_ptr<CChatBubble> made = CChatBubble::ForSeat(overhead);
    ASSERT_NE(made, nullptr);
    CChatBubble& stack = overhead.AddChild(std::move(made));
    EXPECT_GT(stack.GetDepth(), overhead.GetDepth());
    for (const char* text : {"1", "2", "3", "4", "5"}) stack.Say(text);
    EXPECT_EQ(stack.GetBubbles().size(), 4u);

    // Any seat's bubbles can be dragged, as a figure carries its stack about.
    stack.SetPosition({200, 300});
    Drag({280, 355}, {380, 355});
    EXPECT_GT(stack.GetBubbles().front()->GetPosition().x, 60);

    // Only the own figure's stack can be typed into.
    Key(kKeyEnter);
    EXPECT_FALSE(stack.IsEditing());
    Ui().MoveFocusToSink();
    stack.SetEditable(true);
    Key(kKeyEnter);
    ASSERT_TRUE(stack.IsEditing());
    // The test sets no limit itself: of sixty letters the first fifty stay and the rest are
    // dropped.
    Type(std::string(60, 'x'));
    EXPECT_EQ(stack.GetInput().GetText(), std::string(50, 'x'));
}

}  // namespace
