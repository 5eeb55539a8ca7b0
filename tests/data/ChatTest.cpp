#include <set>

#include "2DControl/QelUIMgr.h"
#include "data/chat/ActionWords.h"
#include "data/chat/ChatSysMgr.h"
#include "data/notice/Tickers.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/msg/Player.h"
#include "platform/Desktop.h"
#include "state/State.h"
#include "support/ClientTest.h"
#include "system/InstanceMgr.h"
#include "system/files/Pack.h"

namespace {

TEST(ChatInput, FindsWhoALineIsFor) {
    using enum ChatTargetKind;
    const std::tuple<const char*, ChatTargetKind, const char*, const char*> cases[] = {
        {"[Bob] hi", Whisper, "Bob", "hi"},
        {"[a] b] c", Whisper, "a] b", "c"},
        {"[1234567890123456] x", Whisper, "1234567890123456", "x"},
        {"[12345678901234567] x", Normal, "", "[12345678901234567] x"},
        {"[Bob]hi", Normal, "", "[Bob]hi"},
        {"[] x", Normal, "", "[] x"},
        {"/家族 hi", Family, "", "hi"},
    };
    for (const auto& [text, kind, target, line] : cases) {
        const AddressedLine parsed = ParseTarget(text);
        EXPECT_TRUE(parsed.kind == kind && parsed.target == target && parsed.line == line) << text;
    }
}

TEST(ChatInput, HoldsBackFastAndRepeatedLines) {
    CFloodCheck flood(1000, 3000);
    EXPECT_EQ(flood.Check("a", 10'000), FloodVerdict::Allowed);
    EXPECT_EQ(flood.Check("b", 10'999), FloodVerdict::TooFast);
    EXPECT_EQ(flood.Check("a", 12'999), FloodVerdict::Repeated);
    EXPECT_EQ(flood.Check("a", 13'000), FloodVerdict::Allowed);
}

TEST(WordFilter, MasksByCharacterAndEndsOnAWordOfMaskCharacters) {
    CWordFilter::SetWordList({"bad", "badly", "笨蛋", "|", "end", "fine"});
    CWordFilter filter;
    EXPECT_EQ(filter.Filter("badly 笨蛋 fine"), "#@%ly @% fine");
    EXPECT_EQ(filter.Filter("亅||||"), "亅%*|~");
}

TEST(ActionWords, NeedTheirItem) {
    const auto action = [](const char* line, size_t slot, int32_t item, bool male, bool inHouse = false) {
        Outfit worn = Filled<kAvatarSlotCount>(kNoItem);
        worn[slot] = item;
        const auto request = FindItemAction(line, {worn, male, 4, 5, inHouse});
        return request ? int{request->action} : -1;
    };
    EXPECT_EQ(action("打PP", 4, 11104, true), 100);
    EXPECT_EQ(action("打", 4, 11104, false), -1);
    EXPECT_EQ(action("糖果", 4, 28489, true), 34);
    EXPECT_EQ(action("哈哈", 1, 20643, false), 26);
    EXPECT_EQ(action("打", 4, 20239, true), 22);
    EXPECT_EQ(action("打", 4, 20239, true, true), -1);
    EXPECT_EQ(action("照妖", 4, 18060, true, true), -1);
    EXPECT_EQ(FindMotionWord("THANKS", false), 11);
    EXPECT_EQ(FindPetWord("otl"), kNoPetWord);
}

TEST(ActionWords, AMirrorPicksOneOfThreeKindsOfTargets) {
    Outfit worn = Filled<kAvatarSlotCount>(kNoItem);
    worn[4] = 18060;
    std::set<int32_t> seen;
    for (int i = 0; i < 300; ++i) seen.insert(FindItemAction("照妖", {worn, true, 4, 1 | 4 | 32}).value().places);
    // Itself, one of the seated players, or all the others.
    EXPECT_EQ(seen, (std::set<int32_t>{1, 4, 32, 1 | 32}));
    // A spectator alone in the room draws no seat for ever.
    EXPECT_EQ(FindItemAction("照妖", {worn, true, 0, 0}).value().places, 0);
    EXPECT_EQ(FindItemAction("照妖", {worn, true, 4, 4}).value().places, 4);
}

TEST_F(CClientTest, ARoomsExpressionPickerOffersOnlyTheSetsThatAreOwned) {
    IState& screen = StartOnBlankScreen(StateId::Room);
    Send(OwnRecordReq{});
    Client().Expect("the own record", [] { return OwnPlayer() != nullptr; });
    OwnPlayer()->m_inEffect = {};
    OwnPlayer()->m_bExpressionCard = false;
    // Those of the second and the fourth set.
    for (const int16_t position : {53, 52}) OwnPlayer()->m_inEffect[BagPosition{position}] = 1;
    SelectPack(kUiPack);
    CQelUIMgr::Get().CreatePopMenu("StateCommunityHall\\LobbyPopMenu.xml");
    CExpressionPanel picker(screen);
    std::string chosen;
    picker.OnChosen.Add([&](const ExpressionChoice& choice) { chosen = choice.Code(); });
    picker.ShowAtCursor();
    Play(R"(
        expect-hidden PomelleExp
        click MonkeyExp
        expect-shown MonkeyExpBg1
        click preexp
        expect-shown MonkeyExpBg3
        click BtMonkeyExpSel_1
    )");
    EXPECT_EQ(chosen, "/yo20");
}

class ChatTest : public CClientTest {
protected:
    void SetUp() override {
        m_pBar = std::make_unique<CChatBar>(StartOnBlankScreen());
        Send(OwnRecordReq{});
        Client().Expect("the own record", [] { return OwnPlayer() != nullptr; });
        Attach();
    }
    void TearDown() override {
        m_pBar.reset();
        CClientTest::TearDown();
    }

    void Attach() {
        SelectPack(kUiPack);
        CQelUIMgr::Get().LoadScreenLayout("Gallery\\Chat.xml");
        m_pBar->Attach({.loudSpeakerButton = "LoudSpeaker"});
    }

    std::unique_ptr<CChatBar> m_pBar;
};

TEST_F(ChatTest, LinesAreFilteredSentShownAndKeptForTheNextScreen) {
    Play(R"(
        key Enter
        type "you idiot /go"
        key Enter
        expect-sent 2012 str:"you #@%*| /go"
        expect-text AllChatList ":you #@%*|"
        key Up
        key Enter
        expect-text AllChatList "禁止刷屏"

        push 2019 str:"Bo" str:"psst"
        expect-text AllChatList "Bo对你说:psst"
        key Home
        type "/r "
        expect-text ChatEdit "[Bo] "
        wait 1000
        type "hi"
        key Enter
        expect-sent 2017 str:"Bo" str:"hi" u8:0
        expect-text AllChatList "Bo不在当前频道"

        click chatmode
        click chatmode_friend
        expect-shown FriendChatList
        click friendchatmode
        click chatmode_cur
        click-at 366 574
        click nextexp
        expect-hidden MonkeyExp
        shot chat.png
        click BtExpSel_23
        expect-text ChatEdit "[Bo] /我吐"
    )");
    Attach();
    Client().ExpectText("AllChatList", "Bo对你说:psst");
    EXPECT_EQ(Client().TextOf("AllChatList").find("禁止刷屏"), std::string::npos);
}

TEST_F(ChatTest, EachModeHasItsOwnAudience) {
    OwnPlayer()->m_szFamilyName.clear();
    Play(R"(
        click chatmode
        click chatmode_friend
        click ChatEdit
        type "one"
        key Enter
        expect-text FriendChatList "你说:one"
        wait 1000
        click friendchatmode
        click chatmode_family
        click ChatEdit
        type "two"
        key Enter
        expect-text FamilyChatList "你没有家族"
    )");
    OwnPlayer()->m_szFamilyName = "Crew";
    OwnPlayer()->m_bFamilyMember = true;
    Play(R"(
        wait 3000
        key Enter
        expect-sent 7529 str:"Crew" str:"two"
        push 7530 str:"Crew" str:"Bo" str:"three"
        expect-text FamilyChatList "<家族>Bo:three"
    )");
}

TEST_F(ChatTest, TheLoudspeakerAsksBeforeItSpendsAndStopsWhenItsCountIsUp) {
    OwnPlayer()->m_inEffect.Clear(BagPosition::Horn);
    Play(R"(
        click ChatSendButton
        expect-box "您没有装备喇叭道具"
        click Dialog-Close
        expect-no-box
        click LoudSpeaker
        expect-text littleowntimes "3"
        wait 300
        click content
        type "hello"
        click submittimes
        type "5"
        click intervaltimes
        type "1"
        shot loudspeaker.png
        click submit
        expect-box "总计花费20 M币"
        click Dialog-Yes
        wait 6000
        expect-text submittimes "0"
        expect-text AllChatList "[小喇叭]"
    )");
    for (int line = 0; line < 5; ++line) Client().ExpectSent<SmallHornReq>();
    Play(R"(
        expect-not-sent 2045
        click Banner
        click BannerDrawDown
        click-row BannerList 0
        click BannerContent
        type "for you"
        click PlayerName
        type "Bo"
        click submit
        expect-sent 2054 i32:100050 str:"Bo" str:"for you" u8:1
        click Dialog-Close
        push 2016 u8:0 str:"The server restarts at midnight."
        push 2134 i32:0 str:"Al" str:"Bo" u8:1 u8:2 str:"Dance with me! /GO"
        wait 6000
        shot notices.png
        frame 100
        wait 30000
        expect-sent 2056
    )");
}

TEST_F(ChatTest, TheBlacklistedAreNotHeardButHornsAre) {
    Play(R"(
        push 2062 i32:0 str:"Troll"
        push 2013 str:"Troll" str:"one"
        push 2019 str:"Troll" str:"two"
        push 2053 i32:0 str:"Troll" i32:100070 str:"three" u8:0
        push 56005 i32:0 u8:12 i32:1 i32:2 i32:3
        push 58001 str:"Bo" i32:8
    )");
    const std::string shown = Client().TextOf("AllChatList");
    for (const char* line : {"one", "two", "Bo"}) EXPECT_EQ(shown.find(line), std::string::npos) << line;
    Client().ExpectText("AllChatList", "[大喇叭]Troll:three");
    Client().ExpectText("AllChatList", "您在天使等级认证收集到了1个星座精灵");
}

TEST_F(ChatTest, ACallCardGoesByItselfOrAtAClick) {
    Play(R"(
        push 2125 i32:0 str:"Al" str:"Bo" u8:0 u8:1 str:"first"
        expect-shown CallBack2
        push 2134 i32:0 str:"Al" str:"Bo" u8:1 u8:2 str:"second"
        expect-shown SuperCallBack6
        expect-hidden CallBack2
        wait 1000
        click CloseBlue
        expect-hidden SuperCallDlg

        push 2125 i32:0 str:"Al" str:"Bo" u8:0 u8:0 str:"third"
        wait 15000
        expect-text MessageListRed "third"
        expect-hidden SuperCallDlg
    )");
}

TEST_F(ChatTest, OnlyWebAddressesInTheTickerOpenAndLongNoticesEnd) {
    Play("push 2016 u8:1 str:\"see www.example.org now\"\nwait 8000\nclick-at 410 45\nclick-at 470 45");
    EXPECT_EQ(TakeHeadlessRecord().links, std::vector<std::string>{"http://www.example.org"});

    Client().Push(TickerNotice{false, std::string(1000, 'x')});
    Play("frame 1000\nwait 160000");
    EXPECT_FALSE(CNoticeTicker::Get().IsActive());
}

}  // namespace
