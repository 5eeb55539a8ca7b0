#include "dialog/refine/RefineDlg.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlProgressBar.h"
#include "2DControl/controls/CtlScrollBar.h"
#include "net/msg/Shop.h"
#include "state/State.h"
#include "state/StateMgr.h"
#include "support/ClientTest.h"

namespace {

// Recipes are numbered from 0 and the list follows its bar, so row 6 shows recipe top + 5. A test
// that scrolls to 43 and clicks check6 therefore works on recipe 48, the number that also ends
// message 2136.
class RefineDlgTest : public CClientTest {
protected:
    /// Where the player card's alchemy request will lead: the dialog on the screen that is running.
    void OpenOnCurrentScreen() { CStateMgr::Get().GetCurrentState()->Open<CRefineDlg>(); }

    /// On a screen of its own, with the stock that the test gives it.
    void OpenWithStock(std::vector<RefineStockPair> stock) {
        // The mutes must come before the dialog opens, because opening sends the stock request at
        // once and the test's own push is meant to be its only answer. The request is awaited
        // before the push for the same reason.
        StartOnBlankScreen();
        FetchOwnRecord();
        Play("mute 2139\nmute 2136");
        OpenOnCurrentScreen();
        Client().ExpectSent(RefineDataReq::kId);
        Client().Push(RefineDataAck{0, std::move(stock)});
        Play("expect-shown win_refine");
    }

    /// As a player drags the bar.
    void Scroll(std::string_view bar, int top) {
        // The cast gives null for a missing control as well as for one of another type. The
        // assertion then leaves just this helper; the test goes on with its failure recorded.
        auto* control = dynamic_cast<Ctl2D::CCtlScrollBar*>(CQelUIMgr::Get().FindControl(bar));
        ASSERT_NE(control, nullptr);
        control->SetPos(top);
        // Gives the dialog time to notice the new position and lay out its rows before anything is
        // checked.
        Play("wait 100");
    }
    void ScrollRecipes(int top) { Scroll("ScrollL", top); }

    static const Ctl2D::CCtlLabel& Label(std::string_view name) {
        // Casting to a reference throws std::bad_cast if the control is of another type, so a
        // wrong name cannot yield a meaningless colour.
        return dynamic_cast<const Ctl2D::CCtlLabel&>(*CQelUIMgr::Get().FindControl(name));
    }
    static int Progress() {
        return dynamic_cast<const Ctl2D::CCtlProgressBar&>(*CQelUIMgr::Get().FindControl("progress")).GetPos();
    }
};

TEST_F(RefineDlgTest, AnEmptyStockShowsEveryRecipeUnknownAndASecondStockReplacesIt) {
    OpenWithStock({});
    Play(
        "expect-disabled dohecheng\n"
        "expect-shown wenhao1\n"
        "expect-shown emptyBoard1\n"
        "expect-hidden upBoard1\n"
        "expect-hidden picshow1\n"
        "expect-hidden showpic\n"
        "expect-text text1 \"X0\"");
    EXPECT_EQ(Label("text1").GetTextColor(), 0xFF929292);
    Play("click help\nexpect-shown WinRefineHelp\nclick ButtonOK\nexpect-hidden WinRefineHelp");
    // Row 6 is now recipe 48. It can be selected although no badge is owned, but the button stays
    // disabled at 0/6.
    ScrollRecipes(43);
    Play(
        "expect-text daojuname1 \"炼金上衣\"\n"
        "expect-text daojuname6 \"蘑菇滴滴\"\n"
        "click check6\n"
        "expect-shown showpicwenhao\n"
        "expect-disabled dohecheng\n"
        "expect-text cailiao_0 \"好友徽章0/6\"");

    // The list starts again at the top, with the new counts and nothing selected.
    Client().Push(RefineDataAck{3, {{25, 6}, {0, 7}, {RefineStockPair::kSkipped, 9}, {200, 1}}});
    // Pair 25 is the badge and pair 0 the wheat. The skipped entry and number 200 stand between
    // and behind them to show that neither disturbs the counts around it.
    Play(
        "expect-text daojuname1 \"暗香发型\"\n"
        "expect-disabled dohecheng\n"
        "click cailiao3\n"
        "expect-text text7 \"好友徽章    X6\"\n"
        "click cailiao1\n"
        "expect-text text3 \"小麦    X7\"");
    EXPECT_EQ(Label("text3").GetTextColor(), 0xFF7A902D);
    // The bar moves two steps for each point of the reply: 3 points read as 6.
    EXPECT_EQ(Progress(), 6);
    // The new stock put the list back at the top, so it must be scrolled again before row 6 is
    // recipe 48.
    ScrollRecipes(43);
    Play(
        "expect-shown picshow6\n"
        "expect-shown emptyBoard6\n"
        "click check6\n"
        "expect-enabled dohecheng\n"
        "expect-text cailiao_0 \"好友徽章6/6\"");
    // Six of six is enough, and the material's line takes the colour for a sufficient amount.
    EXPECT_EQ(Label("cailiao_0").GetTextColor(), 0xFFFFFEC9);

    // A stock that comes while an attempt is being prepared takes its row away, and the window with it.
    Play("click dohecheng\nclick Dialog-Close\nexpect-shown win_refineWay");
    Client().Push(RefineDataAck{3, {{25, 6}}});
    // The main window must be usable again: had only the attempt's window been hidden, the player
    // would be left with a disabled dialog.
    Play(
        "expect-hidden win_refineWay\n"
        "expect-enabled win_refine\n"
        "expect-text daojuname1 \"暗香发型\"");
}

TEST_F(RefineDlgTest, SlotsTakeOnlyTheStonesThatAreLeftAndAFailureKeepsWhatItsStoneProtects) {
    // Numbers 20 to 24 are the stones: low, middle, high, 完璧石 and 保留石. There is one low stone and
    // no middle or high one, so a second slot has nothing to take.
    OpenWithStock({{0, 20}, {5, 5}, {9, 10}, {10, 15}, {20, 1}, {23, 1}, {24, 1}});
    // Row 6 becomes recipe 29, whose base chance is 40%.
    ScrollRecipes(24);
    // The low stone adds a fifth of the base chance, 40 to 48, and taking it out of slot 1 frees
    // it for use again. Slot 6 steps from empty to 完璧石 to 保留石 and leaves the chance alone. Three
    // times the materials gives 48 * 1.4 = 67.2, shown as 67, but needs 60 wheat where 20 are
    // owned, so the attempt is refused until the multiplier is switched off.
    Play(
        "click check6\n"
        "click dohecheng\n"
        "click Dialog-Close\n"
        "expect-text numper 40\n"
        "click rgou1\n"
        "expect-text numper 48\n"
        "click rgou2\n"
        "expect-box \"您的低级炼金石不够，请到炼金手册购买\"\n"
        "click Dialog-Close\n"
        "click rgou3\n"
        "expect-box \"您的中级炼金石不够，请到炼金手册购买\"\n"
        "click Dialog-Close\n"
        "click lgou5\n"
        "expect-box \"您的高级炼金石不够，请到炼金手册购买\"\n"
        "click Dialog-Close\n"
        "click lgou1\n"
        "expect-text numper 40\n"
        "click rgou1\n"
        "expect-text numper 48\n"

        "expect-shown wanbishiguan\n"
        "click rgou6\n"
        "expect-box \"装备完璧石后，您的所有炼金石在炼金失败后都将被保留\"\n"
        "click Dialog-Close\n"
        "expect-shown wanbishi\n"
        "expect-hidden wanbishiguan\n"
        "click rgou6\n"
        "expect-box \"装备保留石后，合成失败将不扣除相关素材\"\n"
        "click Dialog-Close\n"
        "expect-shown wanbishitou2\n"
        "expect-hidden wanbishi\n"

        "click time3\n"
        "expect-box \"您将使用3倍素材来提高合成成功率\"\n"
        "click Dialog-Close\n"
        "expect-text ditem1 \"小麦 X60\"\n"
        "expect-text numper 67\n"
        "click hhecheng\n"
        "expect-box \"对不起您现有的素材量不够您所选的倍数，请继续收集\"\n"
        "click Dialog-Close\n"
        "click time3\n"
        "expect-text numper 48\n"
        "click hhecheng\n"
        "click Dialog-Yes\n"
        "wait 1000");
    // A stock that comes during the effects does not lose the attempt.
    Client().Push(RefineDataAck{0, {{0, 20}, {5, 5}, {9, 10}, {10, 15}, {20, 1}, {23, 1}, {24, 1}}});
    // With the 1000 before the push, the waits add up to 5100, just past the effects. In the
    // message the 1 is the low stone, the 2 the keep stone from slot 6 and 29 the recipe.
    Play(
        "wait 4100\n"
        "expect-sent 2136 u32:17593 u8:1 u8:0 u8:0 u8:2 u8:0 u8:29");
    // No stock is pushed after this reply, so the dialog has to work out the new counts itself.
    // The wheat stays at 20, while the low stone and the keep stone are both used up.
    Client().Push(RefineAck{RefineAck::kFailed, 29, 0, RefineAck::kProgressUnchanged});
    Play(
        "expect-box \"很抱歉您合成失败，但您装备了保留石故不扣除您的素材\"\n"
        "click Dialog-Close\n"
        "expect-no-box\n"
        "expect-hidden win_refineWay\n"
        "expect-text cailiao_0 \"小麦20/20\"\n"
        "expect-enabled dohecheng\n"
        "click cailiao4\n"
        "expect-text stonemany1 0");
    // Three of the five stones are visible at a time, so position 2 is the bottom and rows 2 and 3
    // show 完璧石 and 保留石.
    Scroll("ScrollR", 2);
    Play(
        "expect-text stonename2 \"完璧石\"\n"
        "expect-text stonemany2 1\n"
        "expect-text stonename3 \"保留石\"\n"
        "expect-text stonemany3 0");
}

// The handbook's rows follow its bar: the last row at the bottom buys the keep stone, and a stone bought while its row
// is out of sight shows its new count when the bar brings it back.
TEST_F(RefineDlgTest, TheHandbookBuysTheStoneOfTheRowAsTheBarPlacesIt) {
    OpenWithStock({{20, 3}, {24, 1}});
    Play("mute 5002\nclick cailiao4\nexpect-text stonename1 \"初级炼金石\"\nexpect-text stonemany1 3");
    Scroll("ScrollR", 2);
    // With the bar at 2, the third button must buy the fifth stone. Were the row number used
    // without the bar's position, the high stone would be ordered.
    Play(
        "expect-text stonename1 \"高级炼金石\"\n"
        "expect-text stonename3 \"保留石\"\n"
        "expect-text stonemany3 1\n"
        "expect-text stoneprice3 600M\n"
        "click buy3\n"
        "expect-box \"您确定要购买保留石吗？\"\n"
        "click Dialog-Yes\n"
        "expect-sent 5002 u32:101199 u8:0 u8:0");
    // The reply names the low stone, not the keep stone that was ordered. The count must follow
    // the reply: the visible keep stone stays at 1, and the low stone goes from 3 to 4 out of
    // sight.
    Client().Push(BuyAck{0, 0, 101183});
    Play(
        "expect-box \"购买 初级炼金石成功\"\n"
        "click Dialog-Close\n"
        "expect-text stonename1 \"高级炼金石\"\n"
        "expect-text stonemany3 1");
    Scroll("ScrollR", 0);
    Play("expect-text stonename1 \"初级炼金石\"\nexpect-text stonemany1 4");
}

// The server refuses an attempt whose row a new stock has taken from the list meanwhile: the window goes with the row.
TEST_F(RefineDlgTest, ARefusalAfterANewStockLeavesNoWindowWithoutItsRecipe) {
    OpenWithStock({{25, 6}});
    ScrollRecipes(43);
    // The wait ends within the effects, so the attempt has been confirmed but not yet sent when
    // the next stock arrives.
    Play("click check6\nclick dohecheng\nclick Dialog-Close\nclick hhecheng\nclick Dialog-Yes\nwait 1000");
    // The same counts again, yet the list still starts over and loses its selection. The attempt
    // must keep its own recipe number, because message 2136 is still expected to end in 48.
    Client().Push(RefineDataAck{0, {{25, 6}}});
    Play("wait 4100\nexpect-sent 2136 u32:1000203 u8:0 u8:0 u8:0 u8:0 u8:0 u8:48");
    // A refusal would normally leave the window open for another try, but its recipe is no longer
    // selected, so closing the message must also close the window and enable the one behind it.
    Client().Push(RefineAck{RefineAck::kShortOfMaterials, 48, 0, RefineAck::kProgressUnchanged});
    Play(
        "expect-box \"材料不够\"\n"
        "click Dialog-Close\n"
        "expect-hidden win_refineWay\n"
        "expect-enabled win_refine");
    // Any other result shows nothing.
    Client().Push(RefineAck{9, 48, 0, RefineAck::kProgressUnchanged});
    // The short wait gives a wrongly opened box time to appear before its absence is checked.
    Play("wait 50\nexpect-no-box\nexpect-enabled win_refine");
}

// Counts are single bytes: what a reply adds or takes stops at their ends.
TEST_F(RefineDlgTest, RepliesNeitherWrapTheCountsNorActOnWhatTheyCannotMean) {
    OpenWithStock({{20, 255}, {25, 6}});
    // One more stone would wrap a single byte from 255 to 0; the count has to stay at 255 although
    // the purchase is reported as successful.
    Client().Push(BuyAck{0, 0, 101183});
    Play(
        "expect-box \"购买 初级炼金石成功\"\n"
        "expect-sent 2086\n"
        "click Dialog-Close\n"
        "click cailiao4\n"
        "expect-text stonemany1 255");
    // Item 555 is not one of the stones, so even a successful result shows no message.
    Client().Push(BuyAck{0, 0, 555});
    Play("wait 100\nexpect-no-box");
    // Three results have their own text, and -99 shows the general one. None of them may change a
    // count, which is checked after the loop.
    for (const auto& [result, text] : std::initializer_list<std::pair<int32_t, std::string_view>>{
             {-4, "空间不足 请检查"},
             {-18, "您所购买的炼金石数量已达到上限,不能继续购买"},
             {-3, "G币/M币/积分不足 请检查"},
             {-99, "未知错误"}}) {
        Client().Push(BuyAck{result});
        Client().ExpectBox(text);
        Play("click Dialog-Close\nexpect-no-box");
    }
    Play("expect-text stonemany1 255");

    // Recipe 48 takes six badges. The first reply uses up the six in stock, and the second finds
    // none and must stop at 0 instead of wrapping. The progress values are 10 and then 11.
    for (int i = 0; i < 2; ++i) {
        Client().Push(RefineAck{RefineAck::kMade, 48, 1, static_cast<uint8_t>(10 + i)});
        Play(
            "expect-shown bt_lianjin\n"
            "expect-sent 2086\n"
            "click bt_lianjin\n"
            "expect-no-box");
    }
    // The last value counts, 11 points at two steps each.
    EXPECT_EQ(Progress(), 22);
    Play(
        "click cailiao3\n"
        "expect-text text7 \"好友徽章    X0\"");
    // The marker for unchanged progress must not be taken for a number of points, so the bar stays
    // at 22.
    Client().Push(RefineAck{RefineAck::kMade, 48, 0, RefineAck::kProgressUnchanged});
    Play("click bt_lianjin\nexpect-no-box");
    EXPECT_EQ(Progress(), 22);

    // There is no recipe 60, so the whole reply is dropped: no result is shown, and its 30 points
    // do not reach the bar.
    Client().Push(RefineAck{RefineAck::kMade, 60, 0, 30});
    Play("wait 100\nexpect-no-box");
    EXPECT_EQ(Progress(), 22);
    Client().Push(RefineAck{RefineAck::kShortOfStones, 48, 0, 30});
    Play("expect-box \"所选石头不够\"\nclick Dialog-Close");

    // The message announces five pairs but carries one. It has to be rejected as a whole: had the
    // pair been applied before the error, the badge would read X9.
    Play(
        "push 2140 u8:0 u8:5 u8:25 u8:9\n"
        "expect-error 2140\n"
        "expect-text text7 \"好友徽章    X0\"");
}

// The newcomer has the materials for two rice balls (recipe 31) and one of each stone. The stand-in makes an
// attempt with a stone and fails one without.
TEST_F(RefineDlgTest, MakesARiceBallFailsTheNextAndBuysAStone) {
    Play("include to-hall.txt");
    OpenOnCurrentScreen();
    Client().ExpectSent(RefineDataReq::kId);
    Play(
        "expect-shown win_refine\n"
        "expect-hidden win_refineWay\n"
        "expect-disabled dohecheng\n"
        "expect-text text1 \"菊花蜜    X20\"");
    // Puts recipe 31, the rice ball, in row 6.
    ScrollRecipes(26);
    // The chance is built on the base of 50: the low stone adds 10, the middle one 25, which gives
    // 85, and without the middle stone it is 60 again. Double materials then multiply the result,
    // 60 * 1.2 = 72. The 40 wheat owned just cover the doubled amount.
    Play(
        "expect-text daojuname6 \"帅气饭团\"\n"
        "click check6\n"
        "expect-enabled dohecheng\n"
        "expect-text cailiao_0 \"小麦40/20\"\n"
        "expect-text cailiao_2 \"幻影粉末40/20\"\n"
        "click dohecheng\n"
        "expect-box \"目前帅气饭团合成成功率为50%,使用界面下方炼金石可提高合成成功率\"\n"
        "click Dialog-Close\n"
        "expect-text numper 50\n"
        "expect-text ditem1 \"小麦 X20\"\n"
        // The one low stone goes into slot 1; slot 2 then skips to the middle stone, and back to empty.
        "click rgou1\n"
        "expect-text numper 60\n"
        "click rgou2\n"
        "expect-text numper 85\n"
        "click lgou2\n"
        "expect-text numper 60\n"
        "click time2\n"
        "expect-box \"您将使用2倍素材来提高合成成功率\"\n"
        "click Dialog-Close\n"
        "expect-text ditem1 \"小麦 X40\"\n"
        "expect-text numper 72\n"
        "wait 300");
    Shot("refine-slots");
    // A second click on the multiplier switches it off, so the attempt costs 20 wheat and leaves
    // enough for another.
    Play(
        "click time2\n"
        "expect-text numper 60\n"
        "click hhecheng");
    // Checked here and not in a script, because the text has line breaks and a script takes one
    // command per line.
    Client().ExpectBox("该道具您拥有5个的成功率为60%,\n该道具您拥有10个的成功率为12%,\n您确定合成吗？");
    // Nothing may be sent after 2900, while the effects still run; after 2200 more they are over
    // and the attempt is out. The window is disabled meanwhile, so the slots cannot change under
    // it.
    Play(
        "click Dialog-Yes\n"
        "expect-shown xuanwo\n"
        "expect-disabled win_refineWay\n"
        "wait 2900\n"
        "expect-not-sent 2136\n"
        "wait 2200\n"
        "expect-sent 2136 u32:101149 u8:1 u8:0 u8:0 u8:0 u8:0 u8:31\n"
        "expect-shown bt_lianjin\n"
        "expect-sent 2086\n"
        "wait 300");
    Shot("refine-synthesis");
    Play(
        "click bt_lianjin\n"
        "expect-no-box\n"
        "expect-hidden win_refineWay\n"
        "expect-text cailiao_0 \"小麦20/20\"\n"
        "expect-enabled dohecheng\n"
        "click dohecheng\n"
        "click Dialog-Close\n"
        "expect-text numper 50\n"
        "click hhecheng\n"
        "click Dialog-Yes\n"
        "wait 5100\n"
        "expect-sent 2136 u32:101149 u8:0 u8:0 u8:0 u8:0 u8:0 u8:31\n"
        "expect-box \"很抱歉炼金失败了，请您继续努力哦\"\n"
        "wait 300");
    Shot("refine-failure");
    // At 0/20 the recipe cannot be tried again. The handbook shows the low stone at 0, and the
    // count rises to 1 on the purchase reply, before its message is closed.
    Play(
        "click Dialog-Close\n"
        "expect-no-box\n"
        "expect-hidden win_refineWay\n"
        "expect-text cailiao_0 \"小麦0/20\"\n"
        "expect-disabled dohecheng\n"
        "click cailiao4\n"
        "expect-shown stonename1\n"
        "expect-hidden text1\n"
        "expect-text stonename1 \"初级炼金石\"\n"
        "expect-text stonemany1 0\n"
        "expect-text stonedes1 \"可提高基础合成率20%\"\n"
        "expect-text stoneprice1 100M\n"
        "click buy1\n"
        "expect-box \"您确定要购买初级炼金石吗？\"\n"
        "click Dialog-Yes\n"
        "expect-sent 5002 u32:101183 u8:0 u8:0\n"
        "expect-box \"购买 初级炼金石成功\"\n"
        "expect-sent 2086\n"
        "expect-text stonemany1 1\n"
        "wait 300");
    Shot("refine-handbook");
    Play(
        "click Dialog-Close\n"
        "expect-no-box\n"
        "key Escape\n"
        "expect-hidden win_refine");
}

// With the account's security password switched on, each purchase waits for it and goes out once it is right.
TEST_F(RefineDlgTest, AStoneIsBoughtOnlyWithTheSecurityPassword) {
    Play("include to-hall-secure.txt");
    OpenOnCurrentScreen();
    // Confirming the purchase opens the password window and holds message 5002 back until 2155 has
    // been sent and answered. The second purchase asks again, so one right password does not cover
    // later ones. Escape drops that purchase for good: nothing is sent afterwards, and the count
    // stays at 2, the newcomer's one stone plus the one bought.
    Play(
        "click cailiao4\n"
        "click buy2\n"
        "expect-box \"您确定要购买中级炼金石吗？\"\n"
        "click Dialog-Yes\n"
        "expect-shown SecPassword\n"
        "expect-not-sent 5002\n"
        "wait 300\n"
        "type abc\n"
        "key Enter\n"
        "expect-sent 2155\n"
        "expect-sent 5002 u32:101184 u8:0 u8:0\n"
        "expect-box \"购买 中级炼金石成功\"\n"
        "expect-text stonemany2 2\n"
        "click Dialog-Close\n"
        "expect-no-box\n"
        "click buy2\n"
        "click Dialog-Yes\n"
        "expect-shown SecPassword\n"
        "key Escape\n"
        "expect-hidden SecPassword\n"
        "wait 500\n"
        "expect-not-sent 5002\n"
        "expect-text stonemany2 2");
}

}  // namespace
