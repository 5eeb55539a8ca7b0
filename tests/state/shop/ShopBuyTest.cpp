#include "data/security/SecurityPassword.h"
#include "data/shop/ItemInfoMgr.h"
#include "net/msg/Shop.h"
#include "state/StateMgr.h"
#include "state/shop/StateShop.h"
#include "support/ClientTest.h"

namespace {

/// The Track Jacket: 30 days for 60 M coins, or for ever for 30000.
constexpr int32_t kJacket = 30201;

class ShopBuyTest : public CClientTest {
protected:
    /// From the hall's shop panel, as a player goes.
    CStateShop& EnterMall() {
        Play(R"(
            include to-hall.txt
            click hallrank
            click Apply_Pop1
            wait 3000
            click shop1
            wait-state 14
        )");
        return dynamic_cast<CStateShop&>(*CStateMgr::Get().GetCurrentState());
    }

    /// As the mall's buy buttons open it.
    void OpenBuy(CStateShop& mall, int32_t code) {
        const CItemInfo* item = CItemInfoMgr::Get().FindItemByCode(code);
        ASSERT_NE(item, nullptr);
        mall.Purchases().OpenBuy(*item, false);
        Play("expect-shown ok");
    }
};

TEST_F(ShopBuyTest, AnMGarmentForThirtyDaysIsBoughtAndWorn) {
    CStateShop& mall = EnterMall();
    OpenBuy(mall, kJacket);
    Play(R"(
        expect-text ItemName "Track Jacket"
        expect-text CurPrice "30天  60M"
        wait 500
        shot shop-buy.png
        click ok
        expect-sent 5002
        expect-box "购买成功，是否要立即穿戴？"
    )");
}

}  // namespace
