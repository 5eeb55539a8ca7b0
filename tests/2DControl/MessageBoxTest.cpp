#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlLabel.h"
#include "2DControl/dialog/NoticeDlg.h"
#include "2DControl/dialog/Notices.h"
#include "2DControl/dialog/ResultTexts.h"
#include "net/msg/BagSpace.h"
#include "support/UiFixture.h"

namespace {

class MessageBoxTest : public CUiFixture {
protected:
    static constexpr uint32_t kEffectMs = 200;

    CNoticeDlg& Show(MessageKind kind, std::string_view text = "") {
        CNoticeDlg& box = Ui().ShowMessageBox(kind);
        box.SetText(text);
        m_answers.clear();
        box.OnAnswer.Add([this](Answer answer) { m_answers.push_back(static_cast<int>(answer)); });
        Wait(kEffectMs);
        return box;
    }

    static std::string TextOf(std::string_view label) { return Control<Ctl2D::CCtlLabel>(label).GetText(); }

    std::vector<int> m_answers;
};

TEST_F(MessageBoxTest, EachKindHasItsButtonsAndAnswers) {
    using Buttons = std::map<std::string, int>;
    const Buttons kinds[] = {
        {},
        {{"Dialog-Close", 0}},
        {{"Dialog-OK", 1}},
        {{"Dialog-OK", 1}, {"Dialog-Cancel", 2}},
        {{"Dialog-Open", 3}, {"Dialog-Close1", 4}},
        {{"Dialog-Create", 3}, {"Dialog-Cancel", 2}},
        {{"Dialog-Yes", 3}, {"Dialog-No", 4}},
        {{"Dialog-Accept", 5}, {"Dialog-Refuse", 6}},
        {{"Gaming-Close", 0}},
        {{"closebaoxiang", 0}},
        {{"closegetbaoxiang", 0}},
        {{"closebadgeexchange", 0}},
        {{"closefubi", 0}},
        {{"Dialog-No", 4}},
        {{"closedegree", 0}},
        {{"Bnt_OK_Upgrate", 0}},
        {{"Bnt_OK_Rebate", 0}},
        {{"BtnClose", 0}},
        {{"BtnClose", 0}},
        {{"bt_lianjin", 0}},
    };
    Buttons all;
    for (const Buttons& buttons : kinds) all.insert(buttons.begin(), buttons.end());

    for (size_t kind = 0; kind < std::size(kinds); ++kind) {
        SCOPED_TRACE(kind);
        Show(static_cast<MessageKind>(kind));
        for (const auto& button : all)
            EXPECT_EQ(IsShown(button.first), kinds[kind].contains(button.first)) << button.first;
        for (const auto& button : kinds[kind]) {
            Show(static_cast<MessageKind>(kind));
            const Point centre = CentreOf(button.first);
            Click(centre);
            Click(centre);
            Wait(kEffectMs);
            EXPECT_EQ(m_answers, std::vector{button.second}) << button.first;
            EXPECT_FALSE(Ui().GetMessageBox());
        }
    }
}

TEST_F(MessageBoxTest, EscapeAnswersOnlyInTheNegative) {
    LoadScreen("<Window x='0' y='0' w='9' h='9'/>");
    const std::pair<MessageKind, std::vector<int>> cases[] = {
        {MessageKind::Close, {0}},          {MessageKind::OkCancel, {2}},    {MessageKind::YesNo, {4}},
        {MessageKind::CreateCancel, {2}},   {MessageKind::No, {4}},          {MessageKind::Ok, {}},
        {MessageKind::OpenClose, {}},       {MessageKind::AcceptRefuse, {}}, {MessageKind::Wait, {}},
        {static_cast<MessageKind>(21), {}},
    };
    for (const auto& test : cases) {
        Show(test.first);
        Key(kKeyEscape);
        EXPECT_EQ(m_answers, test.second) << static_cast<int>(test.first);
    }
    EXPECT_EQ(m_screens.escapes, 0);
    Ui().CloseMessageBox();
    Key(kKeyEscape);
    EXPECT_EQ(m_screens.escapes, 1);
}

// A waiting box never blocks the screen for good: one that the program has not closed in 30 s makes way for a notice
// that the server did not answer, and tells whoever waited. One closed in time tells nobody.
TEST_F(MessageBoxTest, AWaitingBoxGivesUpAfterThirtySecondsAndSaysSo) {
    int gaveUp = 0;
    ShowWaiting("与服务器连接中……").OnGaveUp.Add([&] { ++gaveUp; });
    Wait(kWaitingBoxMs - 100);
    ASSERT_TRUE(Ui().GetMessageBox());
    EXPECT_EQ(Ui().GetMessageBox()->GetKind(), MessageKind::Wait);
    Wait(100 + kEffectMs);
    ASSERT_TRUE(Ui().GetMessageBox());
    EXPECT_EQ(Ui().GetMessageBox()->GetKind(), MessageKind::Close);
    EXPECT_EQ(TextOf("State-Label"), "服务器没有响应，请稍后再试。");
    EXPECT_EQ(gaveUp, 1);
    Click("Dialog-Close");
    Wait(kEffectMs);
    EXPECT_FALSE(Ui().GetMessageBox());

    ShowWaiting().OnGaveUp.Add([&] { ++gaveUp; });
    Wait(1000);
    Ui().CloseMessageBox();
    // A box without buttons that counts down and closes itself is not a waiting box.
    Ui().ShowMessageBox(MessageKind::Wait);
    Wait(kWaitingBoxMs);
    EXPECT_EQ(gaveUp, 1);
    ASSERT_TRUE(Ui().GetMessageBox());
    EXPECT_EQ(Ui().GetMessageBox()->GetKind(), MessageKind::Wait);
}

TEST_F(MessageBoxTest, AListenerMayOpenTheNextBox) {
    CNoticeDlg& first = Show(MessageKind::YesNo, "装修中!");
    bool lastHeard = false;
    first.OnAnswer.Add([](Answer) { Notice("100%s 完成"); });
    first.OnAnswer.Add([&](Answer) { lastHeard = true; });
    Draw("ui-question");
    Click("Dialog-Yes");
    Wait(kEffectMs);

    EXPECT_TRUE(lastHeard);
    EXPECT_EQ(m_screens.HandOver().hallDestination, 15);
    EXPECT_EQ(TextOf("State-Label"), "100%s 完成");
    Click("Dialog-Close");
    EXPECT_EQ(m_answers, std::vector{3});
}

// What the server asks or tells meanwhile takes no question's place, nor does its question take the place of a notice
// that the player has not closed: each waits, with what it was given, and comes once the box before it has gone. A
// newer notice of the server replaces an older one, and what the program shows of itself replaces any box.
TEST_F(MessageBoxTest, TheServersBoxesWaitBehindWhatAwaitsThePlayer) {
    const auto fromServer = [this](MessageKind kind, std::string_view text) -> CNoticeDlg& {
        const CQelUIMgr::ServerMessageScope scope;
        CNoticeDlg& box = Ui().ShowMessageBox(kind);
        box.SetText(text);
        box.OnAnswer.Add([this](Answer answer) { m_answers.push_back(10 + static_cast<int>(answer)); });
        return box;
    };
    Show(MessageKind::YesNo, "您确定要收获该植物吗？");
    fromServer(MessageKind::YesNo, "愿意一起培育吗？");
    fromServer(MessageKind::TreasureBox, "").SetRewardText(1, "星星", false, 500);
    Wait(2 * kEffectMs);
    EXPECT_EQ(TextOf("State-Label"), "您确定要收获该植物吗？");
    EXPECT_EQ(Ui().CountWaitingBoxes(), 2u);

    Click("Dialog-Yes");
    Wait(2 * kEffectMs);
    EXPECT_EQ(TextOf("State-Label"), "愿意一起培育吗？");
    Click("Dialog-No");
    Wait(2 * kEffectMs);
    EXPECT_EQ(TextOf("AwardText"), "您已获得星星以及G币500");
    Click("closebaoxiang");
    Wait(2 * kEffectMs);
    EXPECT_EQ(m_answers, (std::vector{3, 14, 10}));
    EXPECT_FALSE(Ui().GetMessageBox());

    // A notice that tells a result keeps a question of the server waiting, not a newer notice.
    Show(MessageKind::Close, "您收获了小桃树，获得了100经验值");
    fromServer(MessageKind::YesNo, "愿意一起培育吗？");
    Wait(2 * kEffectMs);
    EXPECT_EQ(TextOf("State-Label"), "您收获了小桃树，获得了100经验值");
    fromServer(MessageKind::Close, "培育失败");
    Wait(2 * kEffectMs);
    EXPECT_EQ(TextOf("State-Label"), "培育失败");
    EXPECT_EQ(Ui().CountWaitingBoxes(), 1u);
    // The program's own box takes the place of the question; the one that waits comes after it.
    Ui().ShowMessageBox(MessageKind::Close).SetText("浇水成功。");
    Wait(2 * kEffectMs);
    EXPECT_EQ(TextOf("State-Label"), "浇水成功。");
    Ui().CloseMessageBox();
    Wait(2 * kEffectMs);
    EXPECT_EQ(TextOf("State-Label"), "愿意一起培育吗？");
    EXPECT_EQ(Ui().CountWaitingBoxes(), 0u);
}

// A box that waits is worded and closed by the one who asked for it, as the one on show would be; the question in
// front of it keeps its text.
TEST_F(MessageBoxTest, AWaitingBoxIsWordedAndClosedAsItsOwnerSays) {
    Show(MessageKind::YesNo, "您确定要收获该植物吗？");
    CNoticeDlg* dropped = nullptr;
    {
        const CQelUIMgr::ServerMessageScope scope;
        dropped = &Ui().ShowMessageBox(MessageKind::OkCancel);
        Ui().SetMessageText("您的邀请已发出，请等待,\n单击“取消”取消邀请");
        Ui().ShowMessageBox(MessageKind::Close);
        Ui().SetMessageTextF("%s", "培育失败");
    }
    Wait(2 * kEffectMs);
    EXPECT_EQ(TextOf("State-Label"), "您确定要收获该植物吗？");
    EXPECT_EQ(Ui().CountWaitingBoxes(), 2u);
    Ui().CloseMessageBox(*dropped);
    EXPECT_EQ(Ui().CountWaitingBoxes(), 1u);
    Ui().CloseMessageBox(*dropped);
    EXPECT_EQ(TextOf("State-Label"), "您确定要收获该植物吗？");

    Click("Dialog-Yes");
    Wait(2 * kEffectMs);
    EXPECT_EQ(TextOf("State-Label"), "培育失败");
    Ui().CloseMessageBox(*Ui().GetMessageBox());
    Wait(2 * kEffectMs);
    EXPECT_FALSE(Ui().GetMessageBox());
    EXPECT_EQ(m_answers, std::vector{3});
}

// A question that waited while the screen that asked it went would take an answer that nobody hears; a notice that
// waited still tells what it tells.
TEST_F(MessageBoxTest, AWaitingQuestionGoesWithTheScreenThatAskedIt) {
    Show(MessageKind::YesNo, "您确定要收获该植物吗？");
    {
        const CLifetime screen;
        const CQelUIMgr::ServerMessageScope scope;
        CNoticeDlg& hug = Ui().ShowMessageBox(MessageKind::YesNo);
        hug.SetText("美嘉邀请您播放激情拥抱交互动作,您是否愿意？");
        hug.AnswerTo(screen);
        CNoticeDlg& told = Ui().ShowMessageBox(MessageKind::Close);
        told.SetText("培育失败");
        told.AnswerTo(screen);
    }
    Click("Dialog-Yes");
    Wait(2 * kEffectMs);
    EXPECT_EQ(TextOf("State-Label"), "培育失败");
    EXPECT_EQ(Ui().CountWaitingBoxes(), 0u);
}

TEST_F(MessageBoxTest, PanelsWordTheirRewards) {
    const std::pair<int, const char*> discounts[] = {{2, "4.0"},  {10, "4.0"},  {11, "9.5"},  {70, "9.0"},
                                                     {71, "8.9"}, {190, "7.8"}, {191, "7.8"}, {1, "7.8"}};
    CNoticeDlg& rebate = Show(MessageKind::Rebate);
    for (const auto& discount : discounts) {
        rebate.SetDiscount(discount.first);
        EXPECT_EQ(TextOf("LB_Content_Rebate"),
                  Format("为答谢你的努力，Tarvio商城为您提供一次%s折购物优惠。\r\n机不可失，请赶快挑选吧！",
                         discount.second));
    }

    const std::tuple<int, int, const char*> prizes[] = {
        {1, 46, "10个"}, {2, 31, "5个"}, {1, 7, "30天"}, {0, 34, "7天"}};
    CNoticeDlg& alchemy = Show(MessageKind::Alchemy);
    for (const auto& [kind, type, amount] : prizes) {
        alchemy.SetPrizeText(1, "星星", kind, type);
        EXPECT_EQ(TextOf("text1"), Format("恭喜您获得星星%s请到邮箱查收", amount));
    }

    Show(MessageKind::TreasureBox).SetRewardText(1, "星星", false, 500);
    EXPECT_EQ(TextOf("AwardText"), "您已获得星星以及G币500");
    Draw("ui-reward");
    Ui().ShowMessageBoxEx(MessageKind::Badge, 0);
    EXPECT_EQ(TextOf("ExchangeResult"), "成功获得第1种徽章");
}

TEST_F(MessageBoxTest, ExpandingTheBagAsksTheServerAndGivesNoAnswer) {
    Show(MessageKind::WardrobeFull);
    Click("BtnClothExpend");
    Show(MessageKind::ItemBagFull);
    Click("BtnItemExpend");
    Wait(kEffectMs);

    ASSERT_EQ(Sent().size(), 3u);
    EXPECT_EQ(Sent()[0].Reader().Read<int32_t>(), 200);
    EXPECT_EQ(Sent()[1].Id(), 7008);
    EXPECT_EQ(Sent()[1].Reader().Read<int32_t>(), 400);
    EXPECT_EQ(Sent()[2].Id(), 2000);
    EXPECT_TRUE(m_answers.empty());
    EXPECT_FALSE(Ui().GetMessageBox());
}

TEST_F(MessageBoxTest, ResultCodesShowTheirTextOrNothing) {
    const CResultTexts texts({{0, ""}, {-1, "数据库错误"}}, "未知错误。");
    EXPECT_FALSE(texts.Show(0));
    EXPECT_FALSE(Ui().GetMessageBox());
    EXPECT_TRUE(texts.Show(-1));
    EXPECT_EQ(Ui().GetMessageBox()->GetText(), "数据库错误");
    EXPECT_EQ(texts.TextFor(9), "未知错误。");
}

// A table that names no fallback still tells every refusal that it does not list; success alone says nothing.
TEST_F(MessageBoxTest, AResultThatNoTableListsIsToldAsUnknown) {
    const CResultTexts texts({{1, "续费失败!"}, {2, ""}});
    const struct {
        int32_t code;
        std::string_view shown;
    } cases[] = {{1, "续费失败!"}, {7, "未知错误"}, {-3, "未知错误"}, {2, ""}, {0, ""}};
    for (const auto& [code, shown] : cases) {
        Ui().CloseMessageBox();
        EXPECT_EQ(texts.Show(code), !shown.empty()) << code;
        if (shown.empty()) EXPECT_FALSE(Ui().GetMessageBox()) << code;
        else EXPECT_EQ(Ui().GetMessageBox()->GetText(), shown) << code;
    }
    const CResultTexts withShared({}, std::span<const CResultTexts::Row>{});
    EXPECT_EQ(withShared.TextFor(5), "未知错误");
}

}  // namespace
