#include <gtest/gtest.h>

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlReportList.h"
#include "avatar/AvatarSlots.h"
#include "avatar/view/CtlAvtShow.h"
#include "data/chat/WordFilter.h"
#include "data/mail/MailList.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/security/SecurityPassword.h"
#include "dialog/mail/MailDlg.h"
#include "dialog/mail/MailRules.h"
#include "net/msg/Friend.h"
#include "net/msg/Mail.h"
#include "state/State.h"
#include "support/ClientTest.h"
#include "support/SpendGate.h"
#include "system/render/UIPicMgr.h"

namespace {

TEST(MailRules, LetterPapersAreNumberedByTheirItemAndSentTwoHigher) {
    const std::pair<int32_t, uint8_t> cases[] = {{100729, 1},  {100733, 5},  {100759, 6},  {100773, 13}, {100886, 14},
                                                 {100885, 15}, {100974, 16}, {kNoItem, 0}, {100734, 0}};
    for (const auto& [code, index] : cases) EXPECT_EQ(LetterPaperIndex(code), index) << code;
    EXPECT_EQ(LetterPaperStyle(0), 0);
    EXPECT_EQ(LetterPaperStyle(1), 3);
    EXPECT_EQ(LetterPaperStyle(16), 18);
}

TEST(MailRules, TheKindSaysWhatAcceptAndRefuseAnswer) {
    const std::pair<uint8_t, MailRequest> cases[] = {
        {0, MailRequest::None},           {18, MailRequest::None},          {98, MailRequest::None},
        {99, MailRequest::BreakUp},       {100, MailRequest::Couple},       {119, MailRequest::Couple},
        {120, MailRequest::RingChange},   {199, MailRequest::RingChange},   {200, MailRequest::Bill},
        {201, MailRequest::AnsweredBill}, {202, MailRequest::AnsweredBill}, {203, MailRequest::RingChange},
        {255, MailRequest::RingChange}};
    for (const auto& [kind, request] : cases) EXPECT_EQ(RequestOfKind(kind), request) << int{kind};
}

TEST(MailRules, TheRequesterIsTheTitleBeforeItsSuffix) {
    EXPECT_EQ(RequesterOf("小月的情侣的宣言", MailRequest::Couple), "小月");
    // Without the suffix the whole title is the name.
    EXPECT_EQ(RequesterOf("小月", MailRequest::Couple), "小月");
    EXPECT_EQ(RequesterOf("阿峰的解除情侣请求", MailRequest::BreakUp), "阿峰");
    // A break-up title of 13 bytes or fewer is taken whole.
    EXPECT_EQ(RequesterOf("阿峰的请求", MailRequest::BreakUp), "阿峰的请求");
    EXPECT_EQ(RequesterOf("小月的情侣的宣言", MailRequest::RingChange), "小月的情侣的宣言");
}

TEST(MailRules, PetNamesAreFourToTwelveBytesWithoutSigns) {
    const std::pair<std::string_view, std::string_view> cases[] = {{"abcd", ""},
                                                                   {"abcdefghijkl", ""},
                                                                   {"abc", "伙伴名过短 "},
                                                                   {"abcdefghijklm", "伙伴名过长 "},
                                                                   {"", "伙伴名不能为空! "},
                                                                   {"*abcd", "伙伴名含有非法字符 "},
                                                                   {"ab~cd", "伙伴名含有非法字符 "},
                                                                   {"小狐狸", ""}};
    for (const auto& [name, refusal] : cases) EXPECT_EQ(PetNameRefusal(name, name), refusal) << name;
    // The signs are looked for in the filtered name; the length is the typed one's.
    EXPECT_EQ(PetNameRefusal("abcd", "a*cd"), "伙伴名含有非法字符 ");
}

// A loss of fame leaves the notice without a text.
TEST(MailRules, APaidBillTellsOfTheFameOnlyWhenThereIsSome) {
    const std::pair<int32_t, std::string_view> cases[] = {
        {0, "帐单支付成功"}, {5, "帐单支付成功\n(本次购买使您获得5知名度)"}, {-3, ""}};
    for (const auto& [fame, text] : cases) EXPECT_EQ(BillPaidText(fame), text) << fame;
}

TEST(MailRecords, ShortListsAndReadRepliesAreRefused) {
    CByteWriter list;
    list.I32(2).U8(0).I32(1).WriteText("小月").WriteText("t").WriteText("l").I32(kNoItem).U8(0);
    EXPECT_THROW(CMsg(MailListAck::kId, list.Take()).As<MailListAck>(), CBadInput);
    CByteWriter read;
    read.I32(1).I32(0).WriteText("text").I32(kNoItem);
    EXPECT_THROW(CMsg(MailReadAck::kId, read.Take()).As<MailReadAck>(), CBadInput);
    // A refusal carries nothing more.
    const auto refused = CMsg(MailReadAck::kId, CByteWriter().I32(1).I32(-1).Take()).As<MailReadAck>();
    EXPECT_FALSE(refused.details);
}

Ctl2D::CCtlReportList& MailList() {
    auto* list = dynamic_cast<Ctl2D::CCtlReportList*>(CQelUIMgr::Get().FindControl("MailShowList"));
    if (!list) throw std::runtime_error("no mail list");
    return *list;
}

bool ShowsRead(int row) {
    const Ctl2D::ListRow* shown = MailList().GetRow(row);
    return shown && shown->cells[0].picture == CUIPicMgr::Get().GetPic("MailDlg\\MailDlg26.an");
}

constexpr const char* kOpenMailbox = R"(include to-hall-rooms.txt
                                        click NotesButton
                                        expect-text MailShowList "欢迎来到Tarvio"
                                        wait 300)";

// A list that is not shown anew moves the mail to the end of CMailList, but not in the dialog's rows.
TEST_F(CClientTest, TheReadMarkGoesOnTheRowOfTheMailThatWasRead) {
    Play(kOpenMailbox);
    Play(R"(push 6001 i32:1 u8:1 i32:1 str:"小月" str:"欢迎来到Tarvio" str:"欢迎你" i32:2147483647 u8:0
            wait 100
            click-row MailShowList 0
            expect-sent 6002 i32:1
            expect-text MailTextLabel "欢迎你")");
    EXPECT_TRUE(ShowsRead(0));
    for (int row = 1; row < MailList().GetRowCount(); ++row) EXPECT_FALSE(ShowsRead(row)) << row;
    EXPECT_EQ(CMailList::Get().GetMails().back().id, 1);
}

// A refusal that no row describes passes in silence, but still takes the waiting box away.
TEST_F(CClientTest, ASaveRefusedWithoutATextTakesTheWaitingBoxAway) {
    Play(kOpenMailbox);
    Play(R"(mute 6012
            click-row MailShowList 2
            expect-enabled SaveAttachment
            click SaveAttachment
            expect-sent 6012 i32:3
            expect-box "请稍候……"
            push 6013 i32:3 i32:-4
            expect-no-box
            expect-enabled SaveAttachment
            click SaveAttachment
            expect-box "请稍候……"
            push 6013 i32:3 i32:-8
            expect-box "伙伴重名")");
}

// The bill's own id is kept: another mail may be open when the answer comes.
TEST_F(CClientTest, APaidBillIsMarkedPaidWhicheverMailIsOpenWhenTheAnswerComes) {
    Play(kOpenMailbox);
    Play(R"(mute 5018
            click-row MailShowList 5
            expect-shown Accept
            click Accept
            expect-sent 5018 i32:6 u8:1
            expect-no-box
            click-row MailShowList 0
            expect-text MailTitleLabel "欢迎来到Tarvio"
            push 5019 i32:0 i32:-3
            expect-box ""
            expect-sent 2000)");
    EXPECT_EQ(Client().BoxText(), "");
    EXPECT_EQ(CMailList::Get().Find(6)->Kind(), MailKind::kPaidBill);
    Play(R"(click Dialog-Close
            expect-no-box
            expect-hidden Accept
            expect-enabled ReplyMail
            click-row MailShowList 5
            expect-disabled Accept
            expect-disabled Refuse
            push 5019 i32:0 i32:0
            wait 100
            expect-no-box)");
}

// Every confirmed answer holds the mailbox: a bill's until its result, any other until the mailbox is opened again.
TEST_F(CClientTest, AConfirmedAnswerHoldsTheMailbox) {
    Play(kOpenMailbox);
    Play(R"(mute 5018
            click-row MailShowList 6
            click Refuse
            click Dialog-OK
            expect-sent 5018 i32:7 u8:0
            expect-no-box
            wait 300
            expect-disabled WinMailList
            push 5019 i32:0 i32:0
            expect-box "已拒绝该帐单"
            click Dialog-Close
            expect-enabled WinMailList
            mute 6504
            click-row MailShowList 7
            click Accept
            click Dialog-Cancel
            expect-enabled WinMailList
            click Accept
            click Dialog-OK
            expect-sent 6504
            wait 300
            expect-disabled WinMailList
            key Escape
            expect-hidden MailShowList
            click NotesButtonFlash
            expect-shown MailShowList
            wait 300
            expect-enabled WinMailList)");
}

// Paying spends M coins: with the second password on, the answer waits for it and then goes once.
TEST_F(CClientTest, ABillIsPaidOnceTheSecurityPasswordIsRight) {
    Play(kOpenMailbox);
    CSecurityPassword::Get().OnLoggedIn(true);
    CSecurityPassword::Get().SwitchOn();
    Play(R"(click-row MailShowList 5
            click Accept
            expect-shown SecPassword
            expect-not-sent 5018
            wait 300
            type "abc"
            key Enter
            expect-sent 5018 i32:6 u8:1
            expect-box "帐单支付成功"
            wait 300
            expect-not-sent 5018)");
}

// A second click before the answer pays no more; a cancelled password leaves the bill to be paid; the answer to the
// payment, come again, tells of no second payment.
TEST_F(CClientTest, ABillIsPaidOnceForTwoClicksAndStaysToPayAfterACancelledPassword) {
    Play(kOpenMailbox);
    Play(R"(mute 5018
            click-row MailShowList 5
            click Accept
            expect-sent 5018 i32:6 u8:1
            click Accept
            wait 300
            expect-not-sent 5018
            push 5019 i32:1
            click Dialog-Close)");
    SwitchSecurityPasswordOn();
    Play(GatedSpend("click Accept", "click Accept", BillAnswerReq::kId));
    Play(R"(expect-box 密码正确
            click Dialog-Close
            expect-no-box
            push 5019 i32:0 i32:0
            expect-box "帐单支付成功"
            click Dialog-Close
            expect-no-box
            forget-sent
            push 5019 i32:0 i32:0
            wait 300
            expect-no-box
            expect-disabled Accept)");
}

TEST_F(CClientTest, AMailIsSentOnlyToSomeoneAndUnderACleanTitle) {
    Play(kOpenMailbox);
    CWordFilter::SetWordList({"坏蛋"});
    Play(R"(click NewMail
            expect-shown WinSendMail
            click SendMail
            expect-box "收件人不能为空"
            click Dialog-Close
            expect-no-box
            click EditMailAddress
            type "阿峰"
            click EditMailTitle
            type "大坏蛋"
            click SendMail
            expect-box "邮件主题包含非法字符，请重新输入"
            click Dialog-Close
            expect-no-box
            expect-not-sent 6004)");
    Play(R"(click CloseSend
            click NewMail
            click EditMailAddress
            type "阿峰"
            click EditMailTitle
            type "你好"
            click EditMailText
            type "坏蛋来了"
            click SendMail
            expect-box "邮件已发送")");
    // A send result without a text shows nothing and leaves the letter open.
    Play("click Dialog-Close\npush 6005 i32:9\nwait 50\nexpect-no-box");
    CWordFilter::SetWordList({});
}

TEST_F(CClientTest, BrokenMailMessagesChangeNothing) {
    Play(kOpenMailbox);
    Play(R"(push 6003 i32:2 i32:0 str:"cut"
            expect-error 6003
            push 6001 i32:5 u8:0 i32:1 str:"a"
            expect-error 6001
            push 6003 i32:99 i32:0 str:"x" i32:0 u16:0 str:"" u8:0 str:"" u16:0 u8:0
            push 6007 i32:99 i32:0
            wait 100
            expect-no-box)");
    EXPECT_FALSE(CMailList::Get().Find(2)->details);
    EXPECT_EQ(MailList().GetRowCount(), 10);
}

// Clothes are shown alone on a bare figure of their sex: hair without a face under it.
TEST_F(CClientTest, ClothesByMailAreShownByThemselves) {
    Play(kOpenMailbox);
    Play(R"(mute 6002
            push 6009 i32:0
            push 6001 i32:1 u8:0 i32:50 str:"小月" str:"一顶假发" str:"x" i32:30101 u8:0
            click-row MailShowList 0
            expect-sent 6002 i32:50
            push 6003 i32:50 i32:0 str:"送你" i32:30101 u16:0 str:"" u8:0 str:"火焰刺头" u16:1 u8:0
            expect-text AttachRcvName "火焰刺头")");
    const auto* view = dynamic_cast<Ctl2D::CCtlAvtShow*>(CQelUIMgr::Get().FindControl("AttachRcv"));
    ASSERT_TRUE(view && view->GetModel());
    EXPECT_TRUE(view->GetModel()->GetPart(PartSlot::kHair));
    EXPECT_FALSE(view->GetModel()->GetPart(PartSlot::kFace));
}

// The cost is taken from the coins at once; one beyond what they can hold leaves them at their bound.
TEST_F(CClientTest, BoughtSpaceTakesItsCostFromTheCoinsWithinTheirRange) {
    Play(kOpenMailbox);
    OwnPlayer()->m_nGCoin = 100;
    Play(R"(push 7009 i32:400 i32:0 i32:60 i32:80
            expect-box "道具空间增加到80格")");
    EXPECT_EQ(OwnPlayer()->m_nGCoin, 40);
    EXPECT_EQ(OwnPlayer()->m_wItemSpace, 80);
    Play(R"(push 7009 i32:200 i32:0 i32:-2147483648 i32:70000
            expect-box "衣柜容量已扩充至65535格")");
    EXPECT_EQ(OwnPlayer()->m_nGCoin, INT32_MAX);
}

// From the room's information and from the player menu the mailbox opens on a mail to that player, on no paper yet.
TEST_F(CClientTest, OthersOpenTheMailboxToWriteToAPlayer) {
    Play(R"(include to-hall-rooms.txt
            click roomchk1 right
            expect-text RoomPlayerList "夜风"
            click-row RoomPlayerList 0
            wait 100
            click Pop_Button3
            expect-shown WinSendMail
            expect-text EditMailAddress "夜风"
            expect-hidden NewMailBG0
            expect-disabled WinMailList
            key Escape
            expect-hidden WinSendMail
            expect-enabled WinMailList
            key Escape
            expect-hidden MailShowList
            click ListShow
            expect-text AllUserList "小月"
            click-row AllUserList 1 right
            click PopBtn_SendMail
            expect-shown WinSendMail
            expect-text EditMailAddress "小月")");
}

// The blank screen has no friend list of its own, whose name the picker's shares.
TEST_F(CClientTest, TheFriendPickerFollowsTheFriendList) {
    IState& screen = StartOnBlankScreen();
    FetchOwnRecord();
    screen.Open<CMailDlg>();
    Play("expect-shown MailShowList\nwait 300\nclick NewMail\nclick Friend\nexpect-shown FriendList");
    Client().Push(FriendListAck{0, {{"阿峰"}, {"小月"}, {"糖糖"}}});
    Client().Push(FriendListAck{0, {{"阿峰"}, {"小月"}, {"糖糖"}}});
    Play(R"(expect-text FriendList "糖糖"
            click-row FriendList 2
            expect-text EditMailAddress "糖糖"
            expect-hidden FriendList
            expect-hidden WinMap1)");
    const auto* friends = dynamic_cast<Ctl2D::CCtlReportList*>(CQelUIMgr::Get().FindControl("FriendList"));
    ASSERT_TRUE(friends);
    EXPECT_EQ(friends->GetRowCount(), 3);
}

// The sender and the short text are drawn in their columns' colours, as the layout gives them.
TEST_F(CClientTest, TheMailListsCellsTakeTheirColumnsColours) {
    Play(kOpenMailbox);
    ASSERT_GT(MailList().GetRowCount(), 0);
    for (int row = 0; row < MailList().GetRowCount(); ++row) {
        const Ctl2D::ListRow& shown = *MailList().GetRow(row);
        EXPECT_EQ(shown.cells[1].color, 0xFFFF8FA3u) << row;
        EXPECT_EQ(shown.cells[2].color, 0xFFB4B4C8u) << row;
    }
}

// The wheel moves the list of mails once a press in the list's area has turned it on.
TEST_F(CClientTest, TheWheelScrollsTheMailListAfterAPressInIt) {
    Play(kOpenMailbox);
    std::string list = "push 6001 i32:14 u8:0";
    for (int id = 1; id <= 14; ++id) list += Format(" i32:%d str:\"小月\" str:\"t\" str:\"l\" i32:2147483647 u8:1", id);
    Play(list + "\nwait 100");
    ASSERT_EQ(MailList().GetRowCount(), 14);
    Play(R"(wheel -1
            wait 100)");
    EXPECT_EQ(MailList().GetTopIndex(), 0) << "the wheel is off until the list's area is pressed";
    Play(R"(click-row MailShowList 1
            wheel -2
            wait 100)");
    EXPECT_EQ(MailList().GetTopIndex(), 2);
}

}  // namespace
