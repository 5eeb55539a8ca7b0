#include <gtest/gtest.h>

#include "drive/SteppedLink.h"
#include "net/msg/FlashSale.h"
#include "platform/Clock.h"
#include "support/ClientTest.h"
#include "system/Screens.h"

namespace {

// The stand-in's sale waits 30 s from the first question of the session, runs 60 s and is then over. The panel changes
// only when an answer says so, and asks again once its countdown has passed zero: the countdown that the stand-in gives
// has to reach zero by the change, or the panel shows 00:00:00 over a running sale for a second and more after its end.
TEST_F(CClientTest, TheFlashSalePanelFollowsEachChangeOfTheRoundWithinASecond) {
    constexpr uint32_t kFrameMs = 10, kRunningFromMs = 30'000, kOverFromMs = 90'000, kLateMs = 1'000;
    // The hall's activity summary asks too; here the round starts with a question of the test's own, at a time that it
    // knows, and the mall opens a while later, so that its regular questions fall between the round's changes.
    Play("mute 59004\nmute 59002\ninclude to-hall.txt\nunmute 59004\nunmute 59002");
    Client().Link().Send(SaleStateReq{});
    // It reaches the stand-in in the next frame.
    const uint32_t start = Clock::Now() + kFrameMs;
    Play("wait 7300");
    Client().RequestState(StateId::Shop);
    Client().WaitState(StateId::Shop);
    Play("click SpecialPanelTab\nexpect-shown SpecialWaitingWin");

    const auto whenShown = [&](std::string_view window, bool shown) {
        Client().Expect(
            window, [&] { return Client().IsShown(window) == shown; }, kOverFromMs);
        return Clock::Now() - start;
    };
    const uint32_t running = whenShown("SpecialBuyingWin", true);
    EXPECT_GE(running, kRunningFromMs);
    EXPECT_LE(running, kRunningFromMs + kLateMs);
    const uint32_t over = whenShown("SpecialBuyingWin", false);
    EXPECT_GE(over, kOverFromMs);
    EXPECT_LE(over, kOverFromMs + kLateMs);
}

}  // namespace
