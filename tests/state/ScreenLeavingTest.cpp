// What a screen, or a view of the hall, leaves behind on the next: nothing that is drawn or takes a click.

#include <algorithm>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "drive/Controls.h"
#include "support/ClientTest.h"

namespace {

/// The square's own controls, which the rooms are drawn over: its task buttons, the family's props and its bar.
std::vector<std::string> SquareControls() {
    std::vector<std::string> names = {"BnBubble", "hallwin0"};
    for (int i = 0; i < 15; ++i) names.push_back(Format("task%d", i));
    for (int i = 0; i < 8; ++i) names.push_back(Format("guangyun%d", i));
    return names;
}

/// The square's mouse catcher for its 3D scene and its place tips, which lie under the rooms as well; the tips are
/// faded out there.
std::vector<std::string> SquareUnderRooms() {
    std::vector<std::string> names = {"shortcut"};
    for (int i = 0; i < 7; ++i) names.push_back(Format("hoverpanel%d", i));
    return names;
}

struct Step {
    const char* place;
    /// Scenario lines that go there from the step before.
    const char* lines;
    /// Controls of the step before that this place shows too.
    std::vector<std::string> shared = {};
    /// Controls that must not be on screen here, whoever showed them.
    std::vector<std::string> foreign = {};
};

struct Walk {
    const char* name;
    std::vector<Step> steps;
};

// The square's answers may come while the player flies to the rooms: a task's new state, the family's props.
const char* const kToDancePlace =
    "click-at 440 300\n"
    "wait 500\n"
    "push 12103 u8:0\n"
    "push 7590 i32:0 i32:1 i32:601\n"
    "expect-text roomname0 \"一起来跳舞\"\n"
    "click ComeBack\n"
    "wait 1500\n";

std::vector<Walk> Walks() {
    return {
        {"HallLoveHouseEscapeDancePlace",
         {{"the square", "include to-hall.txt\nexpect-shown task0\n"},
          {"the love house",
           "click hallrank\nclick Apply_Pop2\nwait 8000\nclick Intohouse\nwait-state 26\nwait 1000\n"},
          {"the square again", "click helpColse\nkey Escape\nwait-state 16\nwait 8000\nexpect-shown task0\n"},
          {"the dance place", kToDancePlace, SquareUnderRooms(), SquareControls()}}},
        // The love house's menu flies through the hall straight to the rooms, while the hall's answers come in.
        {"LoveHouseMenuToDancePlace",
         {{"the love house", "include to-love-house.txt\nclick helpColse\n"},
          {"the dance place",
           "click housewedding\nclick Apply_Pop0\nwait-state 16\nexpect-text roomname0 \"一起来跳舞\"\n"
           "click ComeBack\nwait 1500\n",
           {},
           SquareControls()}}},
        // Back from a room the hall opens at the rooms and asks for the day's tasks again.
        {"RoomBackToDancePlace",
         {{"the dance place", "include to-hall-rooms.txt\n"},
          {"a room", "click createroom\nwait 500\nclick Dialog-OK\nwait-state 6\nwait 1000\n"},
          {"the dance place again",
           "click leaveroom\nwait-state 16\nexpect-text roomname0 \"一起来跳舞\"\nclick ComeBack\nwait 1500\n",
           {},
           SquareControls()}}},
        // The tasks' states answer late, while the rooms are open; the way back to the square shows the tasks again.
        {"TaskStatesAtTheDancePlace",
         {{"the dance place", "include to-hall-rooms.txt\npush 12103 u8:0\nwait 500\n", {}, SquareControls()},
          {"the square", "click returnlubbysel\nwait 8000\nexpect-shown task0\n", SquareUnderRooms()}}},
        {"DancePlaceToLobby",
         {{"the dance place", "include to-hall-rooms.txt\n"},
          {"the lobby", "click dancelobby\nwait-state 3\nwait 1500\n", {}, SquareControls()}}},
        {"HallFamilyCentreEscape",
         {{"the square", "include to-hall.txt\nexpect-shown task0\n"},
          {"the family centre", "click hallhouse\nclick Formal_Pop0\nwait-state 23\nwait 1500\n"},
          {"the square again", "key Escape\nwait-state 16\nwait 8000\n"}}},
        {"MallEscape",
         {{"the mall", "include to-mall.txt\nwait 1500\n"}, {"the square", "key Escape\nwait-state 16\nwait 8000\n"}}},
        // A song's figures have their name tags in the overlay, and its notes in the second one.
        {"RoomSongResultsRoom",
         {{"a room", "include to-room.txt\nwait 1000\n"},
          {"the song", "click start\nwait-state 10\nwait 5000\n"},
          {"the room again", "wait 70000\nclick st_ok\nwait-state 6\nwait 1000\n"}}},
        {"OwnHouseEscape",
         {{"the own house", "include to-house.txt\n"},
          {"the square", "key Escape\nwait-state 16\nwait 8000\nexpect-shown task0\n"}}},
        {"LoveHouseDroppedLink",
         {{"the love house", "include to-love-house.txt\n"},
          {"the login", "drop-link\nexpect-box \"与服务器连接中断!\"\nclick Dialog-Close\nwait-state 1\nwait 1000\n"}}},
    };
}

bool IsWithinShared(const CSpriteWindow& window, const std::vector<std::string>& shared) {
    for (const CSpriteWindow* w = &window; w; w = w->GetParent()) {
        const auto* control = dynamic_cast<const Ctl2D::CCtlBase*>(w);
        if (control && std::ranges::find(shared, control->GetName()) != shared.end()) return true;
    }
    return false;
}

/// Its name, or where it lies for one without.
std::string Describe(const Ctl2D::CCtlBase& control) {
    if (!control.GetName().empty()) return std::string(control.GetName());
    const Rect rect = ScreenRect(control);
    return Format("(unnamed at %d,%d %dx%d)", rect.left, rect.top, rect.Width(), rect.Height());
}

class ScreenLeavingTest : public CClientTest, public testing::WithParamInterface<Walk> {};

TEST_P(ScreenLeavingTest, NoControlOfTheLeftPlaceIsDrawnOrHitOnTheNext) {
    const std::vector<Step>& steps = GetParam().steps;
    std::vector<CtlHandle<>> left;
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        Play(step.lines);

        // A control that is hidden is neither drawn nor offered input, so being on screen stands for both.
        std::vector<std::string> stayed;
        for (const CtlHandle<>& handle : left) {
            const Ctl2D::CCtlBase* control = handle.Get();
            if (control && IsOnScreen(*control) && !IsWithinShared(*control, step.shared))
                stayed.push_back(Describe(*control));
        }
        if (i > 0) {
            EXPECT_EQ(stayed, std::vector<std::string>{}) << "from " << steps[i - 1].place << " to " << step.place;
        }
        left = ControlsOnScreen();

        std::vector<std::string> foreign;
        for (const std::string& name : step.foreign) {
            if (Client().IsShown(name)) foreign.push_back(name);
        }
        EXPECT_EQ(foreign, std::vector<std::string>{}) << "at " << step.place;
    }
    Shot(Format("leaving-%s", GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(Walks, ScreenLeavingTest, testing::ValuesIn(Walks()),
                         [](const testing::TestParamInfo<Walk>& info) { return std::string(info.param.name); });

}  // namespace
