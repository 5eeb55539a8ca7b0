/*
 * Orders one coat on a friend's bill and answers it with a different result code on each round,
 * checking the box that follows. The screen, coat and context are made once; the dialog is opened
 * anew each time, because an answer closes it.
 */
#include "dialog/shop/ShopDlg.h"

#include "data/player/PlayerInfo.h"
#include "net/msg/Shop.h"
#include "state/State.h"
#include "support/ClientTest.h"
#include "system/render/UIPicMgr.h"

namespace {

/// The buy dialog of a coat in M coins, which a friend is billed for: each answer to the bill is told, and closes it.
class ShopBillsTest : public CClientTest {};

TEST_F(ShopBillsTest, ASingleBillTellsWhatTheServerSaidAndEndsTheDialog) {
    IState& screen = StartOnBlankScreen(StateId::Shop);
    CUIPicMgr::Get().LoadPics("shopdlg\\");
    FetchOwnRecord().m_nMCoin = 1000;
    CShopContext mall;
    CItemInfo coat{.rowId = 11, .code = 30203, .kind = 2, .currency = Currency::MCoins, .name = "Coat"};
    // The bill names this option's row id, the 11 expected at the end of message 5016.
    coat.mOptions = {{.rowId = 11, .days = 30, .price = 60, .currency = Currency::MCoins}};
    // Codes 1 and -2 share a text, and -9 gets the one for unknown errors.
    const std::pair<int32_t, std::string_view> cases[] = {
        {0, "帐单已经成功寄出，请耐心等待对方回复"},
        {1, "昵称错误"},
        {-2, "昵称错误"},
        {-4, "发送失败，对方信箱已满"},
        {-6, "G币物品不能赠送"},
        {-7, "帐单邮寄失败，对方拒绝支付任何帐单"},
        {-9, "未知错误"},
    };
    for (const auto& [result, text] : cases) {
        screen.Open<CShopDlg>(mall, coat, CShopDlg::Order{});
        Play(R"(
            mute 5016
            expect-shown payment
            click payment
            click-at 520 341
            expect-text curpayment 好友支付
            click PlayerName
            type 小月
            click ok
            expect-sent 5016 str:小月 i32:11
        )");
        // Pushed once the bill is seen to be sent, so that the dialog is waiting for it.
        Client().Push(BillAck{result});
        Client().ExpectBox(text);
        // The box must be gone before the next round opens the dialog again.
        Play("click Dialog-Close\nexpect-hidden ok\nwait 500");
    }
}

}  // namespace
