#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/ChatBubble.h"
#include "2DControl/controls/CtlEdit.h"
#include "drive/Harness.h"
#include "platform/InputEvent.h"
#include "platform/Window.h"
#include "support/ClientTest.h"

namespace {

/// Where a line typed from the screen's own keys should end up.
enum class Into { OwnBubble, ChatEdit };

struct Screen {
    std::string_view name, way;
    /// Pressed before the line; none where the line's first key opens the input itself.
    std::vector<ScanCode> opening;
    Into into;
};

const Screen kScreens[] = {
    {"the game room", "include to-room.txt\nwait 500", {}, Into::OwnBubble},
    {"the game room's chat", "include to-room.txt\nwait 500\nclick ChatEdit", {}, Into::ChatEdit},
    {"a match room", "include to-match-lobby.txt\nwait 20000\nwait-state 7\nwait 1500", {}, Into::OwnBubble},
    {"the love house", "include to-love-house.txt\nclick helpOk", {}, Into::OwnBubble},
    {"the love house, Enter twice", "include to-love-house.txt\nclick helpOk", {kKeyEnter, kKeyEnter}, Into::OwnBubble},
    {"the dance place", "include to-hall-rooms.txt", {kKeyEnter}, Into::ChatEdit},
    {"the dance place's lobby", "include to-lobby.txt", {kKeyEnter}, Into::ChatEdit},
    {"the match lobby", "include to-match-lobby.txt", {kKeyEnter}, Into::ChatEdit},
    {"the family room", "include to-family-room.txt", {kKeyEnter}, Into::ChatEdit},
    {"a note-chart song", "include to-room.txt\nclick start\nwait-state 10\nwait 3000", {kKeyEnter}, Into::ChatEdit},
    // The key-sequence screen gives its chat line the keys from the start, and Enter there would take them away.
    {"a key-sequence song",
     "include to-room.txt\nwait 500\nclick songselect\nwait 500\nclick-row modelist 10\nclick Dialog-OK\n"
     "click start\nwait-state 13\nwait 3000",
     {},
     Into::ChatEdit},
};

/// The keys of "hi all" and what each types.
const std::pair<ScanCode, std::string_view> kLine[] = {{kKeyH, "h"}, {kKeyI, "i"}, {kKeySpace, " "},
                                                       {kKeyA, "a"}, {kKeyL, "l"}, {kKeyL, "l"}};

class Typing : public CClientTest, public testing::WithParamInterface<Screen> {
protected:
    /// As a desktop window delivers a key: the press and then what it types, read in one round of events.
    void Press(ScanCode key, std::string_view typed = {}) {
        CWindow::Get().Inject({.kind = InputKind::KeyDown, .key = key});
        if (!typed.empty()) CWindow::Get().Inject({.kind = InputKind::Text, .text = std::string(typed)});
        Client().Step();
        CWindow::Get().Inject({.kind = InputKind::KeyUp, .key = key});
        Client().Step();
    }

    /// The own seat's bubble whose input is open, if one is.
    static const Ctl2D::CChatBubble* OpenBubble() {
        for (int index = 0; index < CQelUIMgr::kSubWindowCount; ++index) {
            const CSpriteWindow* overhead = CQelUIMgr::Get().GetSubWindow(index);
            for (const CSpriteWindow* child = overhead ? overhead->GetFirstChild() : nullptr; child;
                 child = child->GetNextSibling()) {
                const auto* bubble = dynamic_cast<const Ctl2D::CChatBubble*>(child);
                if (bubble && bubble->IsEditing()) return bubble;
            }
        }
        return nullptr;
    }
};

TEST_P(Typing, ALineTypedWhereAKeyOpensAnInputArrivesWhole) {
    const Screen& screen = GetParam();
    Play(screen.way);
    for (const ScanCode key : screen.opening) Press(key);
    for (const auto& [key, typed] : kLine) Press(key, typed);

    const Ctl2D::CCtlEdit* input = nullptr;
    if (screen.into == Into::ChatEdit) {
        input = dynamic_cast<const Ctl2D::CCtlEdit*>(&Client().Control("ChatEdit"));
        EXPECT_EQ(OpenBubble(), nullptr);
    } else if (const Ctl2D::CChatBubble* bubble = OpenBubble()) {
        input = &bubble->GetInput();
    }
    ASSERT_NE(input, nullptr) << "no input is open";
    EXPECT_TRUE(input->GetRichText().HasFocus());
    EXPECT_EQ(input->GetText(), "hi all");
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, Typing, testing::ValuesIn(kScreens), [](const auto& info) {
    std::string name;
    for (const char ch : info.param.name) {
        if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
    }
    return name;
});

}  // namespace
