#include <set>

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlTextList.h"
#include "base/Format.h"
#include "data/chat/ActionWords.h"
#include "data/chat/ChatSysMgr.h"
#include "data/notice/Tickers.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/msg/Channel.h"
#include "net/msg/Chat.h"
#include "net/msg/Login.h"
#include "net/msg/Player.h"
#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "standin/Players.h"
#include "standin/StandIn.h"
#include "state/State.h"
#include "support/ClientTest.h"
#include "support/SpendGate.h"
#include "system/InstanceMgr.h"
#include "system/files/Pack.h"

namespace {

TEST(ChatInput, FindsWhoALineIsFor) {
    using enum ChatTargetKind;
    // The name runs up to the last `] `, so `[a] b] c` is for `a] b`. It must not be empty, a
    // space must follow the bracket, and 16 digits still make a name while 17 do not. Otherwise
    // the line is ordinary chat, brackets and all.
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
    // Refused lines leave no trace. Had `b` been remembered at 10999, the next `a` would not be a
    // repeat; had the `a` at 12999 restarted the clock, the one at 13000 would be too fast. At
    // 13000 exactly 3000 have passed since the allowed `a`, which is enough.
    EXPECT_EQ(flood.Check("b", 10'999), FloodVerdict::TooFast);
    EXPECT_EQ(flood.Check("a", 12'999), FloodVerdict::Repeated);
    EXPECT_EQ(flood.Check("a", 13'000), FloodVerdict::Allowed);
}

TEST(WordFilter, MasksByCharacterAndEndsOnAWordOfMaskCharacters) {
    CWordFilter::SetWordList({"bad", "badly", "笨蛋", "|", "end", "fine"});
    CWordFilter filter;
    // `bad` is masked and the `ly` of `badly` stays, although both words are listed. 笨蛋 gives two
    // mask characters, one for each character and not for each byte, and `fine`, listed after
    // `end`, is left alone.
    EXPECT_EQ(filter.Filter("badly 笨蛋 fine"), "#@%ly @% fine");
    // In GBK the second byte of 亅 is `|`, a listed word, yet the character stays whole. The mask
    // also puts in a `|` of its own, which must not be filtered again without end.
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
    // Differs from the line before in the house flag alone, which is enough to refuse the action.
    EXPECT_EQ(action("打", 4, 20239, true, true), -1);
    EXPECT_EQ(action("照妖", 4, 18060, true, true), -1);
    EXPECT_EQ(FindMotionWord("THANKS", false), 11);
    EXPECT_EQ(FindPetWord("otl"), kNoPetWord);
}

TEST(ActionWords, AMirrorPicksOneOfThreeKindsOfTargets) {
    Outfit worn = Filled<kAvatarSlotCount>(kNoItem);
    worn[4] = 18060;
    std::set<int32_t> seen;
    // Places are bits: the wearer sits at 4, the others at 1 and 32. The draw is random, so 300
    // rounds are made to be all but sure that each outcome turns up; 1 | 32 is both others at
    // once.
    for (int i = 0; i < 300; ++i) seen.insert(FindItemAction("照妖", {worn, true, 4, 1 | 4 | 32}).value().places);
    // Itself, one of the seated players, or all the others.
    EXPECT_EQ(seen, (std::set<int32_t>{1, 4, 32, 1 | 32}));
    // A spectator alone in the room draws no seat for ever.
    EXPECT_EQ(FindItemAction("照妖", {worn, true, 0, 0}).value().places, 0);
    EXPECT_EQ(FindItemAction("照妖", {worn, true, 4, 4}).value().places, 4);
}

TEST_F(CClientTest, ARoomsExpressionPickerOffersOnlyTheSetsThatAreOwned) {
    IState& screen = StartOnBlankScreen(StateId::Room);
    FetchOwnRecord();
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
    // Counted from 0, the owned sets are 1 and 3. The picker opens on the first owned one, and
    // stepping back from it passes over set 0, which is not owned, and wraps round to 3.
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
        FetchOwnRecord();
        Attach();
    }
    void TearDown() override {
        // The bar was built on the client's screen, so it goes before the base class takes the
        // client down.
        m_pBar.reset();
        CClientTest::TearDown();
    }

    // Loads the layout afresh and binds the bar to its controls. A test that calls it again plays
    // the change to another screen with the same bar.
    void Attach() {
        SelectPack(kUiPack);
        CQelUIMgr::Get().LoadScreenLayout("Gallery\\Chat.xml");
        m_pBar->Attach({.loudSpeakerButton = "LoudSpeaker"});
    }

    std::unique_ptr<CChatBar> m_pBar;
};

TEST_F(ChatTest, LinesAreFilteredSentShownAndKeptForTheNextScreen) {
    // `/go` is sent along with the masked line but is left out of the row's text. The line
    // recalled by Up comes too soon after its first sending and is held back with a notice. After
    // Bo's whisper, `/r ` turns into `[Bo] `, and the wait of 1000 keeps the reply from being held
    // back too.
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
    // The flood notice is not among the lines carried over to the next screen, unlike the whisper.
    EXPECT_EQ(Client().TextOf("AllChatList").find("禁止刷屏"), std::string::npos);
}

// Each line takes at most one old row away, the first, so a line that wraps over a full list leaves it a row above
// the bound.
TEST_F(ChatTest, AFullListLosesItsFirstRowOnceForEachLine) {
    auto* rows = dynamic_cast<Ctl2D::CCtlTextList*>(CQelUIMgr::Get().FindControl("AllChatList"));
    ASSERT_TRUE(rows);
    const std::string wrapping(100, 'w');
    m_pBar->AddChatLine(ChatList::Main, {wrapping});
    ASSERT_EQ(rows->GetRowCount(), 2) << "the long line takes two rows";
    const std::string secondRow = rows->GetRow(1)->cells.at(0).text;
    // The long line's two rows stay on top, followed by 198 lines of one row, `0` to `197`, which
    // fill the list to 200.
    for (int line = 0; rows->GetRowCount() < 200; ++line) m_pBar->AddChatLine(ChatList::Main, {Format("%d", line)});
    // Each case takes one row off the top. `a` removes the long line's first row: 200 - 1 + 1. The
    // wrapping line removes the second and adds two: 201, with `0` on top. `b` removes `0` and
    // stays at 201; the last removes `1` and reaches 202.
    const struct {
        std::string text;
        int rows;
        std::string first;
    } cases[] = {{"a", 200, secondRow}, {wrapping, 201, "0"}, {"b", 201, "1"}, {wrapping, 202, "2"}};
    for (const auto& line : cases) {
        m_pBar->AddChatLine(ChatList::Main, {line.text});
        EXPECT_EQ(rows->GetRowCount(), line.rows) << line.text;
        const Ctl2D::ListRow* first = rows->GetRow(0);
        ASSERT_TRUE(first && !first->cells.empty());
        EXPECT_EQ(first->cells[0].text, line.first) << line.text;
    }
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
    // The refused line is still in the edit box, so once the player has a family, the wait and
    // Enter are enough to send it.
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

/// The loudspeaker opened, and a line that goes five times, a second apart, by small horns of which the player has
/// three.
constexpr const char* kLoudspeakerRun = R"(
    click LoudSpeaker
    expect-text littleowntimes "3"
    wait 300
    click content
    type "hello"
    click submittimes
    type "5"
    click intervaltimes
    type "1"
)";

TEST_F(ChatTest, TheLoudspeakerAsksBeforeItSpendsAndStopsWhenItsCountIsUp) {
    OwnPlayer()->m_inEffect.Clear(BagPosition::Horn);
    Play(R"(
        click ChatSendButton
        expect-box "您没有装备喇叭道具"
        click Dialog-Close
        expect-no-box
    )");
    Play(kLoudspeakerRun);
    // Three of the five lines use the horns at hand, so the price of 20 is for the two that are
    // missing. The run starts only after Yes, and 6000 covers five lines a second apart.
    Play(R"(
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

// A paid run asks for the security password once: its first line waits for it, and the others follow.
TEST_F(ChatTest, APaidLoudspeakerRunAsksForTheSecurityPasswordOnce) {
    OwnPlayer()->m_inEffect.Clear(BagPosition::Horn);
    SwitchSecurityPasswordOn();
    Play(kLoudspeakerRun);
    Play(GatedSpend("click submit\nclick Dialog-Yes", "click submit\nclick Dialog-Yes", SmallHornReq::kId));
    Play("wait 6000\nexpect-text submittimes \"0\"\nexpect-hidden SecPassword");
    // Starts at 1 because GatedSpend has already accounted for the first line.
    for (int line = 1; line < 5; ++line) Client().ExpectSent<SmallHornReq>();
    Play("wait 2000\nexpect-not-sent 2045");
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
    // `one` and `two` are Troll's channel line and whisper. `Bo` stands for message 58001 with the
    // value 8, which shows nothing, whereas 9 gives a row in the test of cut messages below.
    for (const char* line : {"one", "two", "Bo"}) EXPECT_EQ(shown.find(line), std::string::npos) << line;
    Client().ExpectText("AllChatList", "[大喇叭]Troll:three");
    Client().ExpectText("AllChatList", "您在天使等级认证收集到了1个星座精灵");
}

TEST_F(ChatTest, ACallCardGoesByItselfOrAtAClick) {
    // The second card arrives while the first is up and takes its place, and a click closes it.
    // The third is left alone, and its dialog is gone after 15000 without a click.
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
    // Two clicks give one link, so the click that misses the address opens nothing. The address
    // had no scheme, and one is put in front of it.
    EXPECT_EQ(TakeHeadlessRecord().links, std::vector<std::string>{"http://www.example.org"});

    Client().Push(TickerNotice{false, std::string(1000, 'x')});
    Play("frame 1000\nwait 160000");
    EXPECT_FALSE(CNoticeTicker::Get().IsActive());
}

/// Bytes spelt out value by value.
struct Payload {
    CByteWriter writer;

    // The parameter's type sets the width written: B(9) puts out one byte, I(9) four. The comma
    // makes the payload itself the value returned, so that calls chain.
    Payload& B(uint8_t value) { return writer.Write(value), *this; }
    Payload& I(int32_t value) { return writer.Write(value), *this; }
    Payload& S(std::string_view text) { return writer.WriteText(text), *this; }
};

TEST_F(ChatTest, EveryChatMessageCutShortIsDroppedAndTheWholeOneIsShown) {
    OwnPlayer()->m_szFamilyName = "Crew";
    OwnPlayer()->m_bFamilyMember = true;
    const std::tuple<MsgId, Payload, const char*> cases[] = {
        {2013, Payload().S("Bo").S("in the channel"), "in the channel"},
        {3012, Payload().S("Bo").S("in the room"), "in the room"},
        {7584, Payload().S("Bo").S("in the family room"), "in the family room"},
        {13067, Payload().S("Bo").S("in the house"), "in the house"},
        {2019, Payload().S("Bo").S("psst"), "Bo对你说:psst"},
        {2018, Payload().I(0).S("Al").S("hello Al").B(0), "hello Al"},
        {7530, Payload().S("Crew").S("Bo").S("to the family"), "<家族>Bo:to the family"},
        {2046, Payload().I(0).S("Bo").I(100070).S("small horn").B(0), "small horn"},
        {2053, Payload().I(0).S("Bo").I(100070).S("big horn").B(0), "[大喇叭]Bo:big horn"},
        {56005, Payload().I(0).B(12).I(1).I(2).I(3), "收集到了1个星座精灵"},
        {58001, Payload().S("Bo").I(9), "您与好友Bo亲密度增加1点"},
    };
    // The three lists are taken together, so a cut message that strays into another list is
    // noticed too.
    const auto shown = [this] {
        return Client().TextOf("AllChatList") + Client().TextOf("FriendChatList") + Client().TextOf("FamilyChatList");
    };
    for (const auto& [id, payload, text] : cases) {
        const Bytes& whole = payload.writer.Data();
        const std::string before = shown();
        for (size_t size = 0; size < whole.size(); ++size) {
            Client().Push(CMsg(id, Bytes(whole.begin(), whole.begin() + static_cast<ptrdiff_t>(size))));
            EXPECT_EQ(shown(), before) << "message " << id << " cut to " << size;
        }
        // The drops must have been reported under this id, and the reports are taken here as
        // expected ones.
        EXPECT_TRUE(Client().Problems().TakeErrors(Format("message %d dropped", id))) << id;
        Client().Push(CMsg(id, whole));
        Client().Expect(text, [&] { return shown().find(text) != std::string::npos; });
    }
}

/// A second player of the client's stand-in, on a connection of its own, for whom the test speaks.
class COtherPlayer {
public:
    explicit COtherPlayer(CHarness& client) : m_client(client) {
        // Listens before it connects, so that no message can arrive unheard.
        m_pLink->Handlers().Add(m_lifetime, [this](const CMsg& msg) { m_heard.push_back(msg); });
        m_pLink->Connect("127.0.0.1", client.Server().Port(), client.Server().CertificatePem());
        Until("the connection", [this] { return m_pLink->State() != LinkState::Connecting; });
        Send(LoginReq{"leo", "secret"});
        Await(LoginAck::kId);
    }
    ~COtherPlayer() { m_pLink->Disconnect(); }

    void Send(const CMsg& msg) { m_pLink->Send(msg); }
    /// Waits for a message of that id, and forgets it and those before it.
    void Await(MsgId id, const std::function<bool(const CMsg&)>& wanted = {}) {
        Until("a message from the server", [&] {
            const auto heard = std::ranges::find_if(
                m_heard, [&](const CMsg& msg) { return msg.Id() == id && (!wanted || wanted(msg)); });
            if (heard == m_heard.end()) return false;
            // Everything up to the match is lost to later calls, so messages must be awaited in
            // the order in which they arrive.
            m_heard.erase(m_heard.begin(), heard + 1);
            return true;
        });
    }
    /// Runs the client, the server and this connection until `done`.
    void Until(std::string_view what, const std::function<bool()>& done) {
        m_client.Expect(what, [&] {
            m_client.Server().Poll(1);
            m_pLink->Poll();
            return done();
        });
    }
    void UntilShown(std::string_view text) {
        Until(text, [&] { return m_client.TextOf("AllChatList").find(text) != std::string::npos; });
    }

private:
    CHarness& m_client;
    std::unique_ptr<INormalTimer> m_pClock = CreateNormalTimer();
    // Made from the clock above, which is declared first so that it outlives the link.
    std::unique_ptr<INetHandler> m_pLink = CreateNC(*m_pClock);
    std::vector<CMsg> m_heard;
    // Declared last and so destroyed first: the handler tied to it writes into m_heard.
    CLifetime m_lifetime;
};

TEST_F(CClientTest, ChatGoesFromOneClientToAnotherInTheirChannel) {
    Play("include to-lobby.txt");
    COtherPlayer other(Client());
    other.Send(EnterChannelReq{0, 0});
    other.Await(EnterChannelAck::kId);

    other.Send(ChannelChatReq{"hello from the other side"});
    other.UntilShown("hello from the other side");
    other.Send(WhisperReq{"Ann", "just for you"});
    other.UntilShown("对你说:just for you");
    // The dance place's lobby speaks as a room does.
    Play("key Enter\ntype \"and back\"\nkey Enter");
    // Other room notices may come first, so the sender and the text pick out the right one.
    other.Await(RoomChatNotice::kId, [](const CMsg& msg) {
        const auto line = msg.As<RoomChatNotice>();
        return line.sender == "Ann" && line.text == "and back";
    });
}

/// A line typed in each mode reaches the other player masked, and the other's line in that mode is shown to this one
/// masked and with its expression.
TEST_F(CClientTest, EachModeCarriesMaskedLinesWithTheirExpressionsBothWays) {
    Play("include to-lobby.txt");
    COtherPlayer other(Client());
    other.Send(EnterChannelReq{0, 0});
    other.Await(EnterChannelAck::kId);
    const StandInPlayer& leo = Client().Server().State<CPlayerDirectory>().OfAccount("leo");

    struct Mode {
        std::string typed;
        MsgId heard;  ///< By the other, whose text is the line.
        CMsg answer;
        std::string shown;  ///< Begins the answer's row in AllChatList.
    };
    // The typed `/GO` travels as it is, while the word before it is masked. Each answer leaves the
    // test with the word unmasked, so that the line shown to this client is put to the test as
    // well.
    const Mode modes[] = {
        {"idiot /GO", RoomChatNotice::kId, RoomChatReq{"idiot /心"}, leo.Name() + ":"},
        {"[" + leo.Name() + "] idiot /GO", WhisperNotice::kId, WhisperReq{"Ann", "idiot /心"}, leo.Name() + "对你说:"},
        {"/家族 idiot /GO", FamilyChatNotice::kId, FamilyChatReq{leo.sheet.m_szFamilyName, "idiot /心"},
         "<家族>" + leo.Name() + ":"},
    };
    for (const Mode& mode : modes) {
        // Clears what the last mode may have left in the edit box, such as the whisper's `[name]
        // `, which would address the next line.
        CChatSysMgr::Get().GetBar()->SetText("");
        Play(Format("wait 3000\nclick ChatEdit\ntype \"%s\"\nkey Enter", mode.typed));
        std::string heard;
        // The condition is called only for messages of the awaited id and accepts the first one,
        // so it can also copy the text out. A family notice holds its text one level deeper than
        // the other two.
        other.Await(mode.heard, [&](const CMsg& msg) {
            heard = msg.Id() == FamilyChatNotice::kId ? msg.As<FamilyChatNotice>().line.text : msg.As<ChatLine>().text;
            return true;
        });
        EXPECT_TRUE(heard.ends_with(" /GO") && heard.find("idiot") == std::string::npos) << mode.typed << ": " << heard;

        other.Send(mode.answer);
        other.Until(mode.shown, [&] { return ExpressionsOnRow("AllChatList", mode.shown).has_value(); });
        EXPECT_EQ(ExpressionsOnRow("AllChatList", mode.shown), std::vector<std::string>{"S_Expression26.an"})
            << mode.typed;
    }
    EXPECT_EQ(Client().TextOf("AllChatList").find("idiot"), std::string::npos);
}

}  // namespace
