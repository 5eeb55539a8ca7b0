#include <gtest/gtest.h>

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlComboButton.h"
#include "2DControl/effects/AnimationEffect.h"
#include "avatar/view/CtlAvtShow.h"
#include "data/chat/WordFilter.h"
#include "data/item/BondRings.h"
#include "data/player/DressInfo.h"
#include "data/player/FriendBadges.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/wedding/BondTexts.h"
#include "dialog/wedding/CertificateDlg.h"
#include "dialog/wedding/IntimateFriendDlg.h"
#include "dialog/wedding/MerryDlg.h"
#include "drive/Harness.h"
#include "net/msg/Couple.h"
#include "net/msg/Item.h"
#include "net/msg/Player.h"
#include "sound/SoundTables.h"
#include "sound/SysMusic.h"
#include "standin/Players.h"
#include "standin/StandIn.h"
#include "state/State.h"
#include "state/StateMgr.h"
#include "support/ClientTest.h"
#include "support/Peer.h"
#include "system/InstanceMgr.h"
#include "system/render/UIPicMgr.h"

namespace {

// The two lists are not aligned: the same name is ring 6 for a couple and 7 for intimate friends,
// so a ring number means nothing without its relation. Rings 0 and 12 lie just outside the eleven
// and, like a kind that does not exist, give an empty name.
TEST(BondRings, EachRelationNamesItsOwnElevenRings) {
    struct Case {
        BondKind kind;
        uint8_t ring;
        std::string_view name;
    };
    const Case cases[] = {{BondKind::Couple, 1, "草戒"},
                          {BondKind::Couple, 6, "永恒 海洋之心"},
                          {BondKind::Couple, 11, "蓝星密语戒指"},
                          {BondKind::IntimateFriends, 7, "永恒 海洋之心"},
                          {BondKind::IntimateFriends, 11, "恶魔之泪"},
                          {BondKind::Couple, 0, ""},
                          {BondKind::Couple, 12, ""},
                          {static_cast<BondKind>(2), 1, ""}};
    // The ring is widened to int for the failure text, because a uint8_t would be printed as a
    // character.
    for (const Case& test : cases) EXPECT_EQ(BondRingName(test.kind, test.ring), test.name) << int{test.ring};
    EXPECT_EQ(FindBondRing(BondKind::IntimateFriends, 9)->prefixedName, "密友蓝星蜜语");
}

// Codes 1421 and 1432 are both ring 1 of a couple, but 1421 is no ring at all for intimate
// friends. A code is therefore looked up within one relation only.
TEST(BondRings, EitherCodeOfAPairIsTheRingAndPrefixedNamesMatchByteForByte) {
    const std::tuple<BondKind, int32_t, std::optional<uint8_t>> items[] = {
        {BondKind::Couple, 1421, 1},
        {BondKind::Couple, 1432, 1},
        {BondKind::Couple, 16422, 10},
        {BondKind::Couple, 26304, std::nullopt},
        {BondKind::IntimateFriends, 26284, 11},
        {BondKind::IntimateFriends, 1421, std::nullopt}};
    for (const auto& [kind, code, ring] : items) EXPECT_EQ(BondRingOfItem(kind, code), ring) << code;
    // The prefix is part of the key. Without it, or with one blank after the name, nothing
    // matches, so a name has to be passed on exactly as it came.
    EXPECT_EQ(IntimateRingOfPrefixedName("密友925纯银戒"), 2);
    EXPECT_EQ(IntimateRingOfPrefixedName("密友蓝星蜜语"), 9);
    EXPECT_EQ(IntimateRingOfPrefixedName("925纯银戒"), std::nullopt);
    EXPECT_EQ(IntimateRingOfPrefixedName("密友925纯银戒 "), std::nullopt);
}

TEST(BondTexts, ApplicationsAndPartingsAreToldByRelation) {
    // Result -4 complains of a missing ring to lovers and of a missing card to intimate friends,
    // so the table must be picked by relation before the code is looked up.
    EXPECT_EQ(ApplyResults(BondKind::Couple)->TextFor(-4), "您的还没有情侣戒指");
    EXPECT_EQ(ApplyResults(BondKind::IntimateFriends)->TextFor(-4), "一方没有女女结婚卡");
    EXPECT_EQ(ApplyResults(BondKind::IntimateFriends)->TextFor(-19), "双方性别不一致 或非女女");
    // Lovers have no text for -19, nor anyone for -9 to -12: a lover's is unknown, an intimate friend's nothing.
    for (const int32_t result : {-9, -12}) EXPECT_EQ(ApplyResults(BondKind::IntimateFriends)->TextFor(result), "");
    for (const int32_t result : {-9, -19}) EXPECT_EQ(ApplyResults(BondKind::Couple)->TextFor(result), "未知错误。");
    EXPECT_EQ(BreakUpResults(BondKind::IntimateFriends)->TextFor(-1), "没有忘情水");
    EXPECT_EQ(BreakUpResults(BondKind::Couple)->TextFor(1), "");
    // A relation that does not exist has no table, so a caller with a kind from a message must
    // test the pointer before asking for a text.
    EXPECT_EQ(ApplyResults(static_cast<BondKind>(2)), nullptr);
    EXPECT_EQ(BreakUpResults(static_cast<BondKind>(2)), nullptr);
}

// The cases fit these steps: a kind from 100 up loses 100, so 165 is read as 65. Kinds 58 to 65
// then land 47 lower, 58 on slot 11 and 65 on 18, except the ring 63, which would be 16 and stays
// off. 50 goes to 2 and 151 to 1, so the lower fifties follow no single offset.
TEST(PartnerFigures, ItemsGoToTheirSlotsByPartKindButRingsAndUnknownKindsStayOff) {
    const std::pair<int32_t, std::optional<size_t>> cases[] = {{2, 2},
                                                               {102, 2},
                                                               {19, 19},
                                                               {50, 2},
                                                               {151, 1},
                                                               {57, 7},
                                                               {58, 11},
                                                               {62, 15},
                                                               {64, 17},
                                                               {165, 18},
                                                               {63, std::nullopt},
                                                               {163, std::nullopt},
                                                               {20, std::nullopt},
                                                               {49, std::nullopt},
                                                               {66, std::nullopt},
                                                               {-1, std::nullopt}};
    for (const auto& [kind, slot] : cases) EXPECT_EQ(PartnerSlotOfKind(kind), slot) << kind;
}

// 100163 to 100167 are the badges, and the codes on either side give "error", not an empty name.
// INT32_MIN is there because subtracting the first code from it would overflow an int; the bounds
// have to be compared before any such step.
TEST(FriendBadges, TheFiveBadgesAreNamedByTheirTitles) {
    EXPECT_EQ(FriendBadgeName(100163), "亲密无间");
    EXPECT_EQ(FriendBadgeName(100167), "相濡以沫");
    for (const int32_t outside : {100162, 100168, 0, INT32_MIN}) EXPECT_EQ(FriendBadgeName(outside), "error");
}

// Indexes 1 to 11 give the first code of each ring and 12 to 22 the second, so index 12 is ring 12
// - 11 = 1 with code 1432. Indexes 9 and 20 are the same ring and give the same code. 0 and 23 are
// just outside and give kNoItem.
TEST(CertificateRings, TheTwentyTwoIndexesNameBothCodesOfEachPair) {
    const std::pair<uint8_t, int32_t> cases[] = {{1, 1421},   {12, 1432},  {9, 13765},   {20, 13765},
                                                 {10, 16422}, {22, 21539}, {0, kNoItem}, {23, kNoItem}};
    for (const auto& [index, code] : cases) EXPECT_EQ(CertificateRingCode(index), code) << int{index};
}

// Only the intimate friends' request carries a ring name after the number, and the reader has to
// recover the relation from that. Leaving the name out of such a request would make it read as a
// couple's.
TEST(WeddingRecords, TheRingChangeIsToldApartByItsEnd) {
    const CMsg couple = RingChangeReq{BondKind::Couple, 3};
    const CMsg intimate = RingChangeReq{BondKind::IntimateFriends, 4, "密友卡迪奥 红宝石戒"};
    EXPECT_EQ(couple.As<RingChangeReq>().kind, BondKind::Couple);
    const auto read = intimate.As<RingChangeReq>();
    EXPECT_EQ(read.kind, BondKind::IntimateFriends);
    EXPECT_EQ(read.ringName, "密友卡迪奥 红宝石戒");
    EXPECT_EQ(read.ring, 4);
}

TEST(WeddingRecords, ACertificateOrFriendPageCutShortIsRefused) {
    CByteWriter certificate;
    // Ends one byte after the first person's name, so that person's looks and the whole second
    // person are lacking. Reading must throw and not hand on a half-filled certificate.
    certificate.I32(0).I32(7).I32(101297).U8(3).WriteText("名").WriteText("文").WriteText("小月").U8(0);
    EXPECT_THROW(CMsg(CertificateAck::kId, certificate.Take()).As<CertificateAck>(), CBadInput);
    CByteWriter page;
    page.I32(0).I32(10).U8(0).U8(1).I32(0).U8(3).WriteText("t").WriteText("u").U8(0).U8(0).U8(0);
    EXPECT_THROW(CMsg(IntimateInfoAck::kId, page.Take()).As<IntimateInfoAck>(), CBadInput);
    // A refusal carries nothing more.
    EXPECT_EQ(CMsg(CertificateAck::kId, CByteWriter().I32(2).Take()).As<CertificateAck>().result, 2);
}

/// The friends' page as the server would send it, at `level` and with `title`.
IntimateInfoAck FriendPage(uint8_t level, uint8_t title) {
    // Of the two items, 999999 is the one that the dress table does not know.
    return {.value = 77,
            .title = title,
            .level = level,
            .text = "好姐妹",
            .partner = {.name = "小月", .body = {10001, 10002, 10003, 10005}, .items = {31202, 999999}}};
}

// The list keeps all its buttons and hides those not yet earned, so visibility is counted and not
// the number of buttons. Without the list the answer is -1, which matches no expected count and so
// fails the test.
int ShownTitleRows() {
    auto* list = dynamic_cast<Ctl2D::CCtlComboButton*>(CQelUIMgr::Get().FindControl("Ring_List1"));
    if (!list) return -1;
    int shown = 0;
    for (int row = 0; row < list->GetButtonCount(); ++row) shown += list->GetButton(row)->IsVisible() ? 1 : 0;
    return shown;
}

// Starts each test on the friends' page, with Ann already tied to a partner. The pushed pages then
// replace what the server sent.
class IntimateFriendPage : public CClientTest {
protected:
    void OpenPage() {
        // The hall has the dialog's pictures.
        Play("include to-hall.txt");
        // Must come before FetchOwnRecord, which brings this name over to the client; the dialog
        // is opened only after that.
        Client().Server().State<CPlayerDirectory>().Find("Ann")->sheet.m_szLoverName = "小月";
        FetchOwnRecord();
        CStateMgr::Get().GetCurrentState()->Open<CIntimateFriendDlg>();
        // The button both asks for the page and shows it. Waiting for the figure makes sure that
        // later pushes find the page open.
        Play("click button5\nexpect-sent 6514\nexpect-shown GGAvt1");
    }
};

// Titles open one row for each five levels, from one to all five, whatever level the server says.
TEST_F(IntimateFriendPage, TheTitleRowsFollowTheLevelWithinOneAndFive) {
    OpenPage();
    // Rows are the level divided by five and rounded up, kept between 1 and 5. Level 6 gives 2 and
    // level 21 gives 5, level 0 is raised to 1, and 255, the highest the byte can hold, would give
    // 51 and is held at 5.
    const std::pair<uint8_t, int> cases[] = {{0, 1}, {1, 1}, {5, 1}, {6, 2}, {10, 2}, {21, 5}, {255, 5}};
    for (const auto& [level, rows] : cases) {
        Client().Push(FriendPage(level, 1));
        Client().Wait(50);
        EXPECT_EQ(ShownTitleRows(), rows) << int{level};
    }
}

// The stars go up one for each four levels, to six.
TEST_F(IntimateFriendPage, TheStarsFollowTheLevel) {
    OpenPage();
    // The number is the level divided by four and rounded down: 11 gives 2, 23 gives 5 and 24
    // gives 6. Below 4 the picture is the empty one, and 255 would give 63 but stops at 6.
    const std::pair<uint8_t, std::string_view> cases[] = {{0, "empty"},       {3, "empty"},       {4, "PatchStar1"},
                                                          {11, "PatchStar2"}, {12, "PatchStar3"}, {19, "PatchStar4"},
                                                          {23, "PatchStar5"}, {24, "PatchStar6"}, {255, "PatchStar6"}};
    for (const auto& [level, stars] : cases) {
        Client().Push(FriendPage(level, 1));
        Client().Wait(50);
        const Ctl2D::CCtlBase* shown = CQelUIMgr::Get().FindControl("GGPoint");
        // Stops the test before front() is called on a control without frames.
        ASSERT_TRUE(shown && shown->GetBackground() && !shown->GetBackground()->GetFrames().empty());
        EXPECT_EQ(shown->GetBackground()->GetFrames().front(),
                  CUIPicMgr::Get().GetPic(Format("IntimateFriend\\%s.an", stars)))
            << int{level};
    }
}

// A title that there is not, in the page or in the answer to a choice, leaves the one shown.
TEST_F(IntimateFriendPage, ATitleOutsideOneToFiveChangesNothing) {
    OpenPage();
    // A valid title comes first, so that a wrong one changing the text, or blanking it, would be
    // seen.
    Client().Push(FriendPage(8, 3));
    Client().ExpectText("RingNameChange", "情有独钟");
    for (const uint8_t title : {0, 6, 255}) {
        Client().Push(FriendPage(8, title));
        Client().Push(IntimateTitleAck{0, title});
        Client().Wait(50);
        EXPECT_EQ(Client().TextOf("RingNameChange"), "情有独钟") << int{title};
        EXPECT_EQ(Client().TextOf("RingNameChange1"), "情有独钟") << int{title};
    }
    // Here 3 is the result and not a title: a refusal shows its text in a box.
    Client().Push(IntimateTitleAck{3});
    Client().ExpectBox("数据库错误");
}

// The friend's items go on by the dress table; an item it does not know is left off.
TEST_F(IntimateFriendPage, TheFriendIsDressedFromThePageAndNamed) {
    OpenPage();
    Client().Push(FriendPage(30, 1));
    Client().ExpectText("GGName1", "小月");
    Client().ExpectText("GGName0", "Ann");
    auto& friendView = dynamic_cast<Ctl2D::CCtlAvtShow&>(Client().Control("GGAvt1"));
    ASSERT_NE(friendView.GetModel(), nullptr);
    // The ring is shown only with one.
    auto& ringView = dynamic_cast<Ctl2D::CCtlAvtShow&>(Client().Control("RingAvt"));
    EXPECT_EQ(ringView.GetModel(), nullptr);
}

// One pushed reply and the box it should raise. The closer is the button that takes the box away,
// and it matters for questions, which lack the usual close button and send an answer when clicked.
struct ReplyCase {
    CMsg reply;
    std::string_view text;  ///< Empty for none.
    const char* closer = "Dialog-Close";
};

/// Each reply on its own, with no box before it.
void ExpectReplies(CHarness& client, std::span<const ReplyCase> cases) {
    // Every box is closed and given time to go before the next push, since a box left standing
    // would be read as the answer to the following reply.
    for (const ReplyCase& test : cases) {
        client.Push(test.reply);
        client.Wait(50);
        const std::optional<std::string> box = client.BoxText();
        if (test.text.empty()) EXPECT_FALSE(box) << test.reply.Id() << ": " << box.value_or("");
        else EXPECT_EQ(box.value_or(""), test.text) << test.reply.Id();
        if (box) client.Click(test.closer);
        client.Wait(300);
    }
}

// The two dialogs tell an application's result by different tables, as they do a ring change's.
TEST_F(CClientTest, EachWeddingDialogTellsTheRepliesByItsOwnTable) {
    Play("include to-hall.txt");
    CStateMgr::Get().GetCurrentState()->Open<CMerryDlg>();
    Play("expect-shown merry0");
    // Lovers' and intimate friends' replies both reach this dialog, and it words them by the kind
    // they carry. The made-up kind 2 must raise no box, and neither does a break-up result without
    // a text.
    const ReplyCase merry[] = {
        {LoverApplyNotice{BondKind::Couple, -4}, "您的还没有情侣戒指"},
        {LoverApplyNotice{BondKind::Couple, -9}, "未知错误。"},
        {LoverApplyNotice{BondKind::Couple, 0}, "您的情侣申请已发送,请耐心等待回复"},
        {LoverApplyNotice{BondKind::IntimateFriends, -19}, "双方性别不一致 或非女女"},
        {LoverApplyNotice{BondKind::IntimateFriends, -2}, "未知错误。"},
        {LoverApplyNotice{static_cast<BondKind>(2), -4}, ""},
        {BreakUpAck{BondKind::Couple, -1}, "解除情侣必须拥有忘情水,请去商城购买"},
        {BreakUpAck{BondKind::IntimateFriends, 0}, "您的解除密友申请已递交，解除情侣成功"},
        {BreakUpAck{BondKind::Couple, 5}, ""},
        {RingChangeNotice{-5}, "对方没有您所指定的情侣戒指，不能更换"},
        {RingChangeNotice{7}, "未知错误。"},
        {CoupleEventNotice{.kind = 4}, "未知错误。"},
        {CoupleEventNotice{.kind = 1, .first = "小月", .second = "阿峰"}, ""},
    };
    ExpectReplies(Client(), merry);
    // Raising the right boxes is not enough: in the course of these replies the dialog must also
    // ask for the item list.
    EXPECT_TRUE(Client().WasSent(ItemListReq::kId));

    // Both dialogs have a control called merry0. Without the pause the next expect-shown could be
    // met by the dialog that is still closing.
    Play("click quit1\nwait 1000");
    CStateMgr::Get().GetCurrentState()->Open<CIntimateFriendDlg>();
    Play("expect-shown merry0");
    // The same replies now read differently: -2 to intimate friends was an unknown error in the
    // other dialog and names the cause here, and ring change -5 speaks of a friend's ring. A
    // successful change with a ring number is a question, so it is closed with No.
    const ReplyCase intimate[] = {
        {LoverApplyNotice{BondKind::IntimateFriends, -2}, "同性别不能成为密友"},
        {LoverApplyNotice{BondKind::IntimateFriends, -9}, ""},
        {LoverApplyNotice{BondKind::Couple, -10}, "未知错误。"},
        {RingChangeNotice{-5}, "对方没有您所指定的密友戒指，不能更换。"},
        {RingChangeNotice{kBondSuccess, BondKind::IntimateFriends, 3}, "您的另一半希望把戒指换为K-GOLD纯金戒",
         "Dialog-No"},
    };
    ExpectReplies(Client(), intimate);
    // The bytes are the refusal, ring 3 and the relation, 1 for intimate friends. A couple's
    // answer ends in 0.
    Play("expect-sent 6510 u8:0 u8:3 u8:1");
    // The stand-in asked nothing, so it takes the answer for the mailbox's and finds it short.
    Client().ExpectError("message 6510 dropped");
}

// A vow goes to the other player masked where the word filter says; the name goes as typed, to find that player.
TEST_F(CClientTest, AnApplicationsVowIsMaskedByTheWordFilter) {
    // The word list is shared by the whole program, so it is emptied again as soon as the request
    // is caught; otherwise later tests would have their texts masked.
    Play("include to-hall.txt");
    CWordFilter::SetWordList({"坏蛋"});
    CStateMgr::Get().GetCurrentState()->Open<CIntimateFriendDlg>();
    Play(R"(click button3
            click EditMailAddress
            type 小月坏蛋
            click EditMailText
            type 你这个坏蛋
            click send
            click Dialog-OK)");
    const auto request = Client().ExpectSent<LoverApplyReq>();
    CWordFilter::SetWordList({});
    EXPECT_EQ(request.name, "小月坏蛋");
    EXPECT_EQ(request.vow.find("坏蛋"), std::string::npos) << request.vow;
    // Three characters fill six bytes only at two bytes each, as in GBK. The check shows that the
    // text before the masked word is left alone.
    EXPECT_EQ(request.vow.substr(0, 6), "你这个");
}

// Opening shows the name of the tune that plays; a new tune shows its own once.
TEST_F(CClientTest, TheWeddingHallNamesTheTuneThatPlays) {
    Play("include to-hall.txt");
    NowPlaying& playing = CSysMusic::Get().GetNowPlaying();
    // Set before the dialog opens, because opening reads the current tune. No announcement is made
    // for this one, so its name can come only from the opening.
    playing.tune = 1;
    CStateMgr::Get().GetCurrentState()->Open<CMerryDlg>();
    Play("expect-shown merry0");
    // The hall has a label of that name too.
    const auto shownName = [] {
        const CMerryDlg* dialog = CStateMgr::Get().GetCurrentState()->Dialogs().Find<CMerryDlg>();
        // Gives a readable failure if the dialog has closed, where a null pointer would end the
        // run.
        return dialog ? dialog->Find<Ctl2D::CCtlLabel>("MusicName").GetText() : std::string("no dialog");
    };
    Client().Wait(300);
    EXPECT_EQ(shownName(), TuneName(1));
    // Lets the first name's time run out, so that the second can appear only through the
    // announcement below.
    Client().Wait(NowPlaying::kShownMs + 500);
    playing.tune = 2;
    playing.Announce(LocalTime().Now());
    Client().Wait(100);
    EXPECT_EQ(shownName(), TuneName(2));
}

// Gives the rectangle in screen coordinates, so that controls with different parents can be
// compared. A missing control gives an empty rectangle, which overlaps nothing; that is why the
// caption is asserted to be non-empty before the overlap is tested.
Rect ScreenRectOf(const CWeddingDlg& dialog, std::string_view name) {
    const Ctl2D::CCtlBase* control = dialog.Find(name).Get();
    if (!control) return {};
    return control->LocalRectToScreen({0, 0, control->GetWidth(), control->GetHeight()});
}

// Once the tune's name has slid in, it covers no part of the pages, whose headings are at their top.
TEST_F(CClientTest, TheTunesNameLeavesTheWeddingPagesClear) {
    Play("include to-hall.txt");
    const auto expectClear = [this](const CWeddingDlg& dialog) {
        Client().Wait(1500);
        const Rect caption = ScreenRectOf(dialog, "MusicName");
        ASSERT_FALSE(caption.IsEmpty());
        EXPECT_TRUE(caption.Intersect(ScreenRectOf(dialog, "merry0")).IsEmpty());
    };
    // Open returns a handle. operator-> takes the plain pointer out of it, so that one lambda can
    // serve both dialogs through their common base.
    expectClear(*CStateMgr::Get().GetCurrentState()->Open<CMerryDlg>().operator->());
    Play("click quit1\nwait 1000");
    expectClear(*CStateMgr::Get().GetCurrentState()->Open<CIntimateFriendDlg>().operator->());
}

// The server puts a person's application to that person's screen, and the answer back to the applicant.
TEST_F(CClientTest, APersonAnswersAnApplicationOnTheScreenAndARingOfferInTheDialog) {
    Play("include to-hall.txt");
    CPeer bea(Client().Server(), "girlbea");
    // Takes turns between the two players for 30 steps of 10 ms, about 300 ms in all. The peer
    // reads its messages only when pumped, so without this an answer passing through the server
    // would not reach the other side.
    const auto exchange = [&] {
        for (int step = 0; step < 30; ++step) {
            bea.Pump();
            Client().Wait(10);
        }
    };
    // The last two values are ring 1 and the relation, 0 for a couple. The applicant first hears
    // that the application has gone out, and only later how it was answered.
    bea.Send(LoverApplyReq{"Ann", "嫁给我吧", 1, 0});
    EXPECT_EQ(bea.Expect<LoverApplyNotice>().result, 0);
    exchange();
    Client().ExpectBox("玩家girlbea向你申请情侣:\n嫁给我吧\n你愿意吗？");
    // The answer repeats the applicant's name, ring, relation and vow after the accepting byte, so
    // all of them must be kept while the question is on the screen.
    Play("click Dialog-Yes\nexpect-sent 6504 u8:1 str:\"girlbea\" u8:1 u8:0 str:\"嫁给我吧\"");
    exchange();
    const auto outcome = bea.Expect<LoverApplyResult>();
    EXPECT_TRUE(outcome.accepted);
    EXPECT_EQ(outcome.name, "Ann");
    StandInPlayer* ann = Client().Server().State<CPlayerDirectory>().Find("Ann");
    EXPECT_EQ(ann->sheet.m_szPartnerName, "girlbea");
    EXPECT_EQ(ann->sheet.m_byRing, 1);

    // She offers another ring; he refuses it.
    bea.Send(RingChangeReq{BondKind::Couple, 2});
    EXPECT_EQ(bea.Expect<RingChangeNotice>().result, 0);
    exchange();
    Client().ExpectBox("您的另一半希望把戒指换为925纯银戒");
    Play("click Dialog-No\nexpect-sent 6510 u8:0 u8:2 u8:0");
    exchange();
    EXPECT_FALSE(bea.Expect<RingChangeResult>().accepted);
    // Ring 2 was only offered. The server's record must keep ring 1 until the partner agrees.
    EXPECT_EQ(ann->sheet.m_byRing, 1);
}

// What the card will remember: the own certificate, which a girl may rewrite.
TEST_F(CClientTest, TheOwnCertificateIsShownAndItsTextsRewritten) {
    StartOnBlankScreen(StateId::CommunityHall, "girlAnn");
    CPlayerDirectory& players = Client().Server().State<CPlayerDirectory>();
    StandInPlayer* ann = players.Find("girlAnn");
    ann->sheet.m_szPartnerName = "阿峰";
    ann->sheet.m_byRing = 9;
    ann->certificate = 101297;
    FetchOwnRecord();
    // The dialog takes the name it asks for from here, not from the player's own record, so it
    // must be set before opening.
    CPlayerInfoMgr::Get().SetVisitName("girlAnn");
    CPlayerInfoMgr::Get().m_nVisitSex = 0;
    CStateMgr::Get().GetCurrentState()->Open<CCertificateDlg>();
    // The number shown is the account id plus 520000, so account 7 would read 520007.
    Client().ExpectText("CateNumber", std::to_string(520000 + ann->accountId));
    // The text fields are locked until CateModifyBtn is clicked and locked again once the server
    // has accepted the change. The last push is a result without a text: it raises no box and must
    // not close the dialog.
    Play(R"(expect-sent 6518 str:"girlAnn"
            expect-text CateNickNameBoy girlAnn
            expect-text CateNickNameGirl 阿峰
            expect-enabled CateModifyBtn
            expect-hidden CateAcceptBtn
            expect-disabled CateEdtContent
            click CateModifyBtn
            expect-enabled CateEdtContent
            click CateEdtLoversName
            type 月光
            click CateAcceptBtn
            expect-sent 6520
            expect-box 修改成功
            expect-shown CateQuitBtn
            expect-disabled CateEdtLoversName
            click Dialog-Close
            push 6521 i32:9
            wait 50
            expect-no-box
            expect-shown CateQuitBtn)");
}

// The card will remember whose certificate to show; until it lands, the test remembers the own one. The own gender
// byte is a boy's, so the texts stay as they are.
TEST_F(CClientTest, TheBagsCertificateQuestionOpensTheRememberedCertificate) {
    Play("include to-room.txt");
    StandInPlayer* ann = Client().Server().State<CPlayerDirectory>().Find("Ann");
    ann->sheet.m_szPartnerName = "小月";
    ann->sheet.m_byRing = 2;
    // Name and sex are read when the question is accepted, so both have to be in place before the
    // item is used.
    CPlayerInfoMgr::Get().SetVisitName("Ann");
    CPlayerInfoMgr::Get().m_nVisitSex = 1;
    // Three page turns lead from page 1 to page 4, where the item lies, and its double click only
    // raises the question. The request for the certificate goes out after OK, with the remembered
    // name.
    Play(R"(click tools
            expect-enabled ItemPageDown
            wait 600
            click ItemPageDown
            click ItemPageDown
            click ItemPageDown
            expect-text ItemCurrentPage 4
            click CabinetButton6 double
            expect-box "会替换当前情侣登记证，是否替换"
            click Dialog-OK
            expect-sent 6518 str:"Ann"
            expect-text CateNickNameBoy Ann
            expect-text CateNickNameGirl 小月
            expect-text CateEdtLoversName 永远在一起
            expect-disabled CateModifyBtn
            wait 1000)");
    Shot("wedding-certificate");
}

// Bad input: a ring index past the table shows no ring, and the error results close the dialog after their text.
TEST_F(CClientTest, ACertificateWithoutARingOrWithAnErrorIsHandledSoundly) {
    StartOnBlankScreen(StateId::CommunityHall, "girlAnn");
    // A gender remembered without a name asks for nobody's certificate.
    CPlayerInfoMgr::Get().m_nVisitSex = 0;
    CStateMgr::Get().GetCurrentState()->Open<CCertificateDlg>();
    Play("wait 100\nexpect-not-sent 6518");
    // Ring 23 is one past the last index, so no ring item is found and the ring's view must stay
    // without a model while the names are still shown.
    CertificateAck ack{.number = 3, .item = 555, .ring = 23, .name = "名", .content = "文"};
    ack.first = {.name = "girlAnn", .body = {10001, 10002, 10003, 10005}};
    ack.second = {.name = "阿峰", .sex = 1, .body = {10001, 10002, 10003, 10005}};
    Client().Push(ack);
    Client().ExpectText("CateNickNameGirl", "阿峰");
    EXPECT_EQ(dynamic_cast<Ctl2D::CCtlAvtShow&>(Client().Control("CateRingAvt")).GetModel(), nullptr);
    // Another player's certificate is never the player's to edit.
    Play("expect-disabled CateModifyBtn");
    // A refusal without a row shows nothing and leaves the dialog open.
    Client().Push(CertificateAck{.result = 9});
    Play("wait 100\nexpect-no-box\nexpect-shown CateQuitBtn");
    // Result 3 has a text, so unlike 9 it raises a box, and the dialog goes away after it.
    Client().Push(CertificateAck{.result = 3});
    Client().ExpectBox("该玩家情侣登记证未装备");
    Play("wait 500\nexpect-hidden CateQuitBtn");
}

}  // namespace
