/*
 * Checks the path of input from queued device events to the two listeners, the user interface and
 * the game. Frame queues events and processes them together; the interface hook collects what the
 * screens would get, and CKeyMapper holds what the game would get, with keys turned into lanes by
 * the current binding. The mapper is reached through one global object, so a binding or device
 * filter set in a test acts on every later frame of it.
 */
#include <gtest/gtest.h>

#include "platform/FileSystem.h"
#include "support/TestPaths.h"
#include "system/config/ClientConfig.h"
#include "system/input/InputMgrDInput.h"
#include "system/input/KeyMapper.h"

namespace {

using Codes = std::vector<uint32_t>;

class CInputTest : public testing::Test {
protected:
    // The hooks capture this and are called during ProcessInput. The play mode is asked for
    // through a hook, so a test changes it by setting m_nPlayMode.
    CInputTest() {
        FileSystem::SetRoot(m_dir.Path());
        m_input.Initialize();
        m_input.SetHooks({.onEvent = [this](const UIEvent& event) { m_uiEvents.push_back(event); },
                          .playMode = [this] { return m_nPlayMode; }});
    }

    // The list is cleared first, so it holds one frame's events only. An empty list still counts
    // as a frame and lets key states move on.
    void Frame(const std::vector<InputEvent>& events) {
        m_uiEvents.clear();
        for (const InputEvent& event : events) m_input.Queue(event);
        m_input.ProcessInput();
    }
    /// 0 if the game hears nothing of the event.
    uint32_t LaneOf(const InputEvent& event) {
        Frame({event});
        const auto& events = CKeyMapper::Get().GetEvents();
        return events.empty() ? 0 : events.front().Code();
    }
    // Each key gets a frame of its own, so an unbound key leaves a 0 in its place and the result
    // lines up with the keys.
    Codes LanesOf(const std::vector<ScanCode>& keys) {
        Codes lanes;
        for (const ScanCode key : keys) lanes.push_back(LaneOf({.key = key}));
        return lanes;
    }
    Codes MatLanes(int playMode) {
        m_nPlayMode = playMode;
        Codes lanes;
        for (uint8_t i = 0; i < 11; ++i) lanes.push_back(LaneOf({.kind = InputKind::MatDown, .matButton = i}));
        return lanes;
    }

    CTempDir m_dir;
    CInputMgrDInput m_input;
    std::vector<UIEvent> m_uiEvents;
    int m_nPlayMode = 0;
};

TEST_F(CInputTest, KeysKeepTheirTimesAndArePressedForOneFrame) {
    CKeyMapper::Get().Map(kKeyA, 31);
    Frame({{.time = 5, .key = kKeyLeftCtrl},
           {.time = 7, .key = kKeyA},
           {.kind = InputKind::KeyRepeat, .time = 8, .key = kKeyA},
           {.kind = InputKind::KeyUp, .time = 9, .key = kKeyA}});
    // The interface gets raw codes, 30 for A, while the game gets the lane 31. The repeat at time
    // 8 reaches neither, and Ctrl, which has no lane, reaches only the interface.
    EXPECT_EQ(m_uiEvents, (std::vector{UIEvent::ForKey(true, 29, 0, 5), UIEvent::ForKey(true, 30, 0, 7),
                                       UIEvent::ForKey(false, 30, 0, 9)}));
    EXPECT_EQ(CKeyMapper::Get().GetEvents(),
              (std::vector{UIEvent::ForKey(true, 31, 0, 7), UIEvent::ForKey(false, 31, 0, 9)}));
    // A went down and up within the frame, so it counts as down neither now nor before.
    EXPECT_FALSE(m_input.IsKeyDown(kKeyA) || m_input.WasKeyDown(kKeyA));
    EXPECT_TRUE(m_input.IsKeyDown(kKeyLeftCtrl));

    Frame({});
    // No key-up has come for Ctrl, yet it is down only in the frame of its press.
    EXPECT_FALSE(m_input.IsKeyDown(kKeyLeftCtrl));
    EXPECT_TRUE(m_input.WasKeyDown(kKeyLeftCtrl));
    EXPECT_TRUE(CKeyMapper::Get().GetEvents().empty());
}

TEST_F(CInputTest, KeysCarryTheFlagsAsTheLastFrameLeftThemAndTheMouseThoseOfItsOwn) {
    const auto flagsOf = [this] {
        Codes flags;
        for (const UIEvent& event : m_uiEvents) flags.push_back(event.Flags());
        return flags;
    };
    using enum InputKind;
    // The click comes first, but the flags are worked out after the frame's keys.
    Frame({{.kind = MouseDown, .x = 10, .y = 20}, {.key = kKeyLeftCtrl}, {.key = kKeyC}});
    // The click carries this frame's Ctrl (8), but not the button's own bit (1), which is set only
    // afterwards. The keys carry the previous frame's flags, which were 0.
    EXPECT_EQ(flagsOf(), (Codes{8, 0, 0})) << "a key pressed with Ctrl in one frame does not carry it";
    EXPECT_EQ(m_input.GetFlags(), 8u | 1u);

    Frame({{.kind = KeyUp, .key = kKeyLeftCtrl}, {.key = kKeyV}, {.kind = MouseMove, .x = 11, .y = 20}});
    EXPECT_EQ(flagsOf(), (Codes{8 | 1, 8 | 1, 1})) << "nor does one pressed after Ctrl is let go lose it";
    Frame({{.kind = MouseUp, .x = 11, .y = 20}, {.key = kKeyRightShift}, {.key = kKeyRightAlt}});
    // Three inputs give four events, since letting a button go also sends a move; both carry the
    // new Shift and Alt flags, 48 together. The keys still carry the left button of the frame
    // before.
    EXPECT_EQ(flagsOf(), (Codes{48, 48, 1, 1}));
    Frame({{.key = kKeyX}, {.kind = Wheel, .wheel = 120}});
    // Unlike IsKeyDown, the flags last until the key-up: nothing was pressed again, yet Shift and
    // Alt still count.
    EXPECT_EQ(flagsOf(), (Codes{48, 48}));
    EXPECT_EQ(m_input.GetFlags(), 48u);
}

TEST_F(CInputTest, MouseEventsComeInOrderAndStayInTheFrame) {
    Frame({{.kind = InputKind::MouseDown, .x = 10, .y = 20},
           {.kind = InputKind::MouseUp, .x = 10, .y = 20},
           {.kind = InputKind::MouseDown, .doubleClick = true, .x = 10, .y = 20},
           {.kind = InputKind::MouseMove, .x = 11, .y = 20},
           {.kind = InputKind::MouseMove, .x = 900, .y = -5},
           {.kind = InputKind::Wheel, .wheel = -120}});
    Codes kinds;
    for (const UIEvent& event : m_uiEvents) kinds.push_back(static_cast<uint32_t>(event.kind));
    // The release is followed by a move (4, 7), and the double click by its own event after the
    // press (1, 8). The two moves at the end merge into the last one.
    ASSERT_EQ(kinds, (Codes{1, 4, 7, 1, 8, 7, 11}));
    // The position is packed with y in the upper 16 bits and x in the lower.
    EXPECT_EQ(m_uiEvents[0].b, 20u << 16 | 10);
    // The point (900, -5) is held to the screen's edge, which gives (800, 0).
    EXPECT_EQ(m_uiEvents[5], (UIEvent{EventKind::MouseMove, InputFlag::kLeftButton, 800, 0}));
    EXPECT_EQ(m_uiEvents[6].WheelDelta(), -120);
    EXPECT_EQ(CKeyMapper::Get().GetEvents().size(), 4u);
}

TEST_F(CInputTest, MatButtonsBecomeLanesByPlayMode) {
    EXPECT_EQ(MatLanes(0), Codes(11, 0)) << "the keyboard is the device at first";
    CKeyMapper::Get().SetDeviceFilter(InputDevice::DanceMat);
    for (const int mode : {0, 2}) EXPECT_EQ(MatLanes(mode), (Codes{31, 32, 33, 57, 0, 0, 0, 0, 0, 0, 0}));
    // The same button means another lane here: button 0 gives 32 instead of 31, and button 4 takes
    // over 31.
    for (const int mode : {5, 6}) EXPECT_EQ(MatLanes(mode), (Codes{32, 0, 0, 36, 31, 37, 33, 57, 0, 0, 0}));
    EXPECT_EQ(MatLanes(3), Codes(11, 0));

    CKeyMapper::Get().Map(kKeyS, 31);
    // With the mat as the device, even a bound key stays unheard by the game.
    EXPECT_EQ(LanesOf({kKeyS}), Codes{0});
    m_nPlayMode = 0;
    Frame({{.kind = InputKind::MatDown, .matButton = 8}});
    // Button 8 has no lane in the tables above, but the interface hears it as Escape.
    EXPECT_EQ(m_uiEvents.at(0).Code(), kKeyEscape);
}

TEST_F(CInputTest, EachBindingReplacesTheOneBefore) {
    CClientConfig config;
    config.ApplyFourKeyBinding();
    // kKeyNone is tried too, because an empty binding must not tie a lane to it.
    EXPECT_EQ(LanesOf({kKeyA, kKeyNone}), (Codes{0, 0})) << "nothing is bound before the options have come";

    config.ResetDefaults();
    const std::vector keys = {kKeyA,    kKeyS,  kKeyD,          kKeyJ,    kKeyL,   kKeySpace,
                              kKeyLeft, kKeyUp, kKeyRightShift, kKeyPad7, kKeyPad0};
    // The lanes stand in the order of the keys above. The zeros matter as much as the lanes: A
    // gives 31 in the first case and 0 in the second, so each binding must clear the one before.
    const std::pair<void (CClientConfig::*)() const, Codes> cases[] = {
        {&CClientConfig::ApplyFourKeyBinding, {31, 32, 57, 0, 0, 0, 31, 33, 0, 0, 0}},
        {&CClientConfig::ApplySixKeyBinding, {0, 31, 32, 57, 37, 0, 0, 0, 0, 0, 0}},
        {&CClientConfig::ApplySevenKeyBinding, {0, 31, 32, 36, 38, 57, 0, 0, 0, 0, 0}},
        {&CClientConfig::ApplyFixedSevenKeyBinding, {0, 31, 32, 57, 37, 38, 0, 0, 0, 0, 0}},
        {&CClientConfig::ApplyDrumBinding, {0, 0, 0, 0, 0, 0, 42, 0, 54, 0, 0}},
        {&CClientConfig::ApplyNumpadBinding, {0, 0, 0, 0, 0, 0, 0, 0, 0, 71, 0}},
        {&CClientConfig::ApplyArrowBinding, {30, 31, 32, 0, 0, 57, 75, 72, 0, 71, 210}},
    };
    for (const auto& [apply, lanes] : cases) {
        (config.*apply)();
        EXPECT_EQ(LanesOf(keys), lanes);
    }

    config.ApplyFourKeyBinding();
    // The new keys count at once, without another Apply. The first four go to 31, 32, 33 and 57,
    // so S now gives 31, V gives 57, and A has lost its lane.
    config.SetFourKeyBinding({kKeyS, kKeyX, kKeyC, kKeyV, kKeyLeft, kKeyDown, kKeyUp, kKeyRight});
    EXPECT_EQ(LanesOf({kKeyA, kKeyS, kKeyV}), (Codes{0, 31, 57}));
}

}  // namespace
