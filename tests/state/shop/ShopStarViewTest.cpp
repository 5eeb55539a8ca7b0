#include "2DControl/controls/CtlButton.h"
#include "state/StateMgr.h"
#include "state/shop/StateShop.h"
#include "support/ClientTest.h"

namespace {

class ShopStarViewTest : public CClientTest {
protected:
    /// The mall of a player with two stars, on its star view.
    CStateShop& EnterStarView() {
        Play(R"(
            include to-mall-stars.txt
            click Shop_9
            expect-shown WinStar
        )");
        return dynamic_cast<CStateShop&>(*CStateMgr::Get().GetCurrentState());
    }

    bool IsChecked(std::string_view tab) { return dynamic_cast<Ctl2D::CCtlButton&>(Client().Control(tab)).IsChecked(); }
};

TEST_F(ShopStarViewTest, TheStarTabIsTheOnlyTopTabSelectedAndThePartTabsAreOneGroup) {
    CStateShop& mall = EnterStarView();
    EXPECT_EQ(mall.Context().topTab, CShopStarView::kTopTab);
    EXPECT_EQ(mall.StarView().StarCount(), 2);
    EXPECT_TRUE(IsChecked("Shop_9"));
    // Of the other top tabs, 7 and 8 are hidden.
    for (int tab = 0; tab < 7; ++tab) EXPECT_FALSE(IsChecked(Format("Shop_%d", tab))) << tab;
    EXPECT_TRUE(IsChecked("Star_upper"));

    Play("click Star_hair");
    EXPECT_TRUE(IsChecked("Star_hair"));
    for (const char* other : {"Star_upper", "Star_under", "Star_shoe", "Star_hand", "Star_expr", "Star_wing"}) {
        EXPECT_FALSE(IsChecked(other)) << other;
    }
    // The tabs only mark a part: the page of the star's costumes stays as it was.
    Play(R"(
        click Star_shoe
        expect-text StarNamenormal_1 "明星斜刘海"
        expect-shown StarAvtnormal_8
    )");
}

}  // namespace
