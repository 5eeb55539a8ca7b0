#include "2DControl/QelUIMgr.h"
#include "drive/Controls.h"
#include "support/ClientTest.h"

namespace {

// A sign-in board tells the popularity it asks of the family over its buy button; the other tabs' articles ask for
// none, so their buy buttons show no bubble at all, not an empty one.
TEST_F(CClientTest, OnlyTheSignInBoardsTellTheirPopularityOverTheBuyButton) {
    Play(R"(
        include to-hall.txt
        mute 7587
        mute 7589
        request-state 25
        wait-state 25
        wait 1000
        push 7588 i32:0 i32:0
        push 7590 i32:0 i32:0
        expect-text namenormal_3 "签到板"
    )");
    const Ctl2D::CCtlBase* buy = CQelUIMgr::Get().FindControl("buynormal_3");
    ASSERT_TRUE(buy && buy->GetTipWindow());
    const Ctl2D::CCtlBase& tip = *buy->GetTipWindow();
    EXPECT_TRUE(tip.IsVisible());
    EXPECT_TRUE(VisibleText(tip).starts_with("人气：")) << VisibleText(tip);

    Play("click CBMessageBoard_InFS\nexpect-text namenormal_3 \"留言板\"");
    EXPECT_FALSE(tip.IsVisible());
    Play("click CBSignIn_InFS\nexpect-text namenormal_3 \"签到板\"");
    EXPECT_TRUE(tip.IsVisible());
}

}  // namespace
