/*
 * Pushes server messages into a client and checks who hears them, in what order, and what they
 * leave in the managers, the message box and the outgoing traffic. The data managers take a
 * message before the screen, and the screen before the activity dialog. Waits move the client's
 * clock, so a play-time notice can be followed to the second. The notices remember the last
 * quarter hour they told, so the order and the minutes of the pushes matter within a case.
 */
#include "2DControl/QelUIMgr.h"
#include "2DControl/dialog/DlgBase.h"
#include "2DControl/dialog/NoticeDlg.h"
#include "data/player/FriendNameList.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomData.h"
#include "dialog/common/OnlineTimeNotice.h"
#include "dialog/play/MatchStatisStage.h"
#include "dialog/play/StatisticDlgVQ.h"
#include "net/msg/Friend.h"
#include "net/msg/Link.h"
#include "sound/SoundEffectMgr.h"
#include "state/State.h"
#include "state/StateMgr.h"
#include "support/ClientTest.h"
#include "system/InstanceMgr.h"
#include "system/render/GlowEffect.h"
#include "system/render/UIPicMgr.h"

namespace {

using Names = std::vector<std::string>;
using CDispatcherTest = CClientTest;

TEST_F(CDispatcherTest, DataManagersHearFirstThenTheScreenThenTheActivityDialog) {
    IState& screen = StartOnBlankScreen();
    Names heard;
    screen.OnMessage<AddFriendAck>([&](const AddFriendAck& ack) {
        // The list is read while the screen's handler runs: 1 means that the manager has already
        // added the name.
        heard.push_back(Format("screen: %s of %d", ack.name, CFriendNameList::Get().GetNames().size()));
    });
    CStateMgr::Get().ActivityHost().Open<CDlgBase>().OnMessage<AddFriendAck>(
        [&](const AddFriendAck& ack) { heard.push_back("dialog: " + ack.name); });

    Client().Push(AddFriendAck{"Bo"});
    EXPECT_EQ(heard, (Names{"screen: Bo of 1", "dialog: Bo"}));

    // A 2034 holding only a string is reported as an error and must reach neither handler. The
    // 10000 behind it is still answered, so one bad message does not hold up the next.
    Play("push 2034 str:short\n expect-error 2034\n push 10000\n expect-sent 10001");
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(CDispatcherTest, FriendNamesFollowTheServer) {
    StartOnBlankScreen();
    // Each row gives the list after its message and builds on the row before, so their order
    // matters. A nonzero result leaves the list alone, duplicates are kept, a removal takes only
    // the first match (A, B, A becomes B, A), and a new list replaces the old.
    const std::pair<CMsg, Names> steps[] = {
        {FriendListAck{0, {{"A"}, {"B"}}}, {"A", "B"}},
        {FriendListAck{1}, {"A", "B"}},
        {AddFriendAck{"A"}, {"A", "B", "A"}},
        {AddFriendAck{"C", 1}, {"A", "B", "A"}},
        {RemoveFriendAck{"A"}, {"B", "A"}},
        {RemoveFriendAck{"Z"}, {"B", "A"}},
        {RemoveFriendAck{"B", 1}, {"B", "A"}},
        {FriendListAck{0, {{"C"}}}, {"C"}},
    };
    for (const auto& [msg, names] : steps) {
        Client().Push(msg);
        EXPECT_EQ(CFriendNameList::Get().GetNames(), names);
    }
}

TEST(OnlineTime, NoticesComeHourlyThenHalfHourlyThenEveryQuarter) {
    // The keys are quarter hours: 4 is one hour, 14 is three and a half, 21 is five and a quarter.
    // A quarter that is not listed must give no notice.
    const std::map<int, std::string_view> expected = {{4, "已满1小时"}, {8, "已满2小时"}, {12, "已满3小时"},
                                                      {14, "疲劳"},     {16, "疲劳"},     {18, "疲劳"},
                                                      {20, "不健康"},   {21, "不健康"}};
    int last = 0;
    for (int quarters = 0; quarters <= 21; ++quarters) {
        const std::optional<int> kind = OnlineTimeNoticeKind(quarters, last, FiveHourNotice::NewQuarter);
        ASSERT_EQ(kind.has_value(), expected.contains(quarters)) << quarters;
        if (!kind) continue;
        const std::string_view text = OnlineTimeNoticeText(*kind);
        EXPECT_NE(text.find(expected.at(quarters)), text.npos) << quarters;
        EXPECT_FALSE(OnlineTimeNoticeKind(quarters, quarters, FiveHourNotice::NewQuarter));
        last = quarters;
    }
}

TEST_F(CDispatcherTest, AnOnlineTimeNoticeCountsDownAndLeavesOtherBoxesAlone) {
    StartOnBlankScreen();
    Client().Push(OnlineMinutes{59});
    EXPECT_FALSE(Client().BoxText());
    Client().Push(OnlineMinutes{60});
    EXPECT_EQ(Client().BoxText(), "您累计在线时间已满1小时 (61s)");
    Play("frame 500\n wait 60000");
    EXPECT_EQ(Client().BoxText(), "您累计在线时间已满1小时 (1s)");
    // The count has gone from 61 to 1 in the 60 seconds waited, and the next frame removes the box
    // instead of showing 0.
    Client().Step();
    EXPECT_FALSE(Client().BoxText());

    IScreens::Get().HandOver().miniGame = true;
    Client().Push(OnlineMinutes{120});
    EXPECT_FALSE(Client().BoxText());
    IScreens::Get().HandOver().miniGame = false;

    // The same 120 minutes now bring the box, so a notice held back by the mini game does not
    // count as told.
    Play("push 2101 i32:120\n expect-box 2小时");
    Notice("mail");
    // This outlasts the notice's minute; when the count ends, it may close only its own box.
    Client().Wait(61'000);
    EXPECT_EQ(Client().BoxText(), "mail");
}

// The notice that comes while a question awaits its answer waits behind it, and neither words nor closes it.
TEST_F(CDispatcherTest, AnOnlineTimeNoticeBehindAQuestionLeavesItsTextAndItsAnswer) {
    StartOnBlankScreen();
    int answers = 0;
    CQelUIMgr::Get().ShowMessageBox(MessageKind::YesNo).SetText("您确定要收获该植物吗？");
    CQelUIMgr::Get().GetMessageBox()->OnAnswer.Add([&](Answer) { ++answers; });
    Client().Push(OnlineMinutes{60});
    Client().Wait(20'000);
    EXPECT_EQ(Client().BoxText(), "您确定要收获该植物吗？");
    // With the 20 seconds above this makes 61, past the end of the count, so no notice is left to
    // come forward once the question is answered.
    Client().Wait(41'000);
    EXPECT_EQ(Client().BoxText(), "您确定要收获该植物吗？") << "the question stays when the notice's minute is up";
    Play("click Dialog-Yes\n wait 500\n expect-no-box");
    EXPECT_EQ(answers, 1);

    // Answered within the minute, the question makes way for the rest of the count.
    CQelUIMgr::Get().ShowMessageBox(MessageKind::YesNo).SetText("愿意一起培育吗？");
    // 60 minutes were told above, so a later quarter hour is needed for another notice. About 30.5
    // seconds pass before its text is read, and 31 more take the count past its end.
    Client().Push(OnlineMinutes{120});
    Client().Wait(30'000);
    Play("click Dialog-No\n wait 500");
    ASSERT_TRUE(Client().BoxText());
    EXPECT_TRUE(Client().BoxText()->starts_with("您累计在线时间已满2小时 (")) << *Client().BoxText();
    Client().Wait(31'000);
    EXPECT_FALSE(Client().BoxText());
}

// The results' play-time notice has no button: one that waited behind a question goes with its minute, and does not
// come to stay once the question is answered.
TEST_F(CDispatcherTest, AResultsPlayTimeNoticeThatWaitedGoesWithItsMinute) {
    StartOnBlankScreen();
    CQelUIMgr::Get().ShowMessageBox(MessageKind::YesNo).SetText("愿意一起培育吗？");
    // The type is declared in place and needs no definition: it only gives this notice a last
    // quarter hour of its own.
    COnlineTimeNotice notice = COnlineTimeNotice::ForResults<struct CWaitingResults>();
    {
        const CQelUIMgr::ServerMessageScope fromServer;
        notice.Offer(300, LocalTime().Now());
    }
    // Because of <=, the loop waits up to one second beyond kShownMs. No dialog owns this notice,
    // so the test has to update it.
    for (uint32_t passed = 0; passed <= COnlineTimeNotice::kShownMs; passed += 1000) {
        Client().Wait(1000);
        notice.Update(LocalTime().Now());
    }
    EXPECT_EQ(Client().BoxText(), "愿意一起培育吗？");
    Play("click Dialog-Yes\n wait 500\n expect-no-box");
}

// Each kind of results dialog keeps its own last quarter hour: the key-sequence results' notice at 65 minutes does not
// hold back the stage match's at 70, while the key-sequence results themselves tell that quarter hour only once.
TEST_F(CDispatcherTest, EachKindOfResultsTellsThePlayTimeByItsOwnLastQuarterHour) {
    IState& screen = StartOnBlankScreen();
    const CPlayerInfo& own = FetchOwnRecord();
    for (const char* folder : {"Statis\\Statistic_VQ\\", "MatchStatisStage\\"}) CUIPicMgr::Get().LoadPics(folder);
    // The box has to go before the next results, or its text would pass for theirs. A failed
    // ASSERT leaves only this lambda, not the test.
    const auto closeBox = [this] {
        if (CNoticeDlg* box = CQelUIMgr::Get().GetMessageBox()) CQelUIMgr::Get().CloseMessageBox(*box);
        ASSERT_FALSE(Client().BoxText());
    };
    const auto keySequenceResults = [&](int32_t minutes) {
        auto dialog = screen.Open<CStatisticDlg_VQ>(VQResultSetup{});
        dialog->Tick();
        dialog->AddRow(VQResultRow{.slot = 0, .placement = 1, .onlineMinutes = minutes}, 0, own.m_szName, 0, true);
    };
    keySequenceResults(65);
    ASSERT_TRUE(Client().BoxText());
    EXPECT_TRUE(Client().BoxText()->starts_with("您累计在线时间已满1小时")) << *Client().BoxText();
    closeBox();

    CPlayerInfo stageRow = own;
    stageRow.m_nOnlineMinutes = 70;
    stageRow.m_byOnlineUnlimited = 0;
    auto stage = screen.Open<CMatchStatisStage>(false);
    stage->Tick();
    stage->AddRow(stageRow, 0, 1, 0);
    ASSERT_TRUE(Client().BoxText()) << "the stage match's results gave no notice";
    EXPECT_TRUE(Client().BoxText()->starts_with("您累计在线时间已满1小时")) << *Client().BoxText();
    closeBox();

    // 65 and 70 minutes both fall in quarter hour 4 (60 to 74), which the key-sequence results
    // have already told.
    keySequenceResults(70);
    EXPECT_FALSE(Client().BoxText());
}

TEST_F(CDispatcherTest, NothingDisturbsASong) {
    IState& screen = StartOnBlankScreen(StateId::Gameplay);
    screen.OnMessage<OnlineMinutes>([] { FAIL(); });
    // The 12024 is the message that calls the player away in the next test. During a song it must
    // neither open a box nor change the screen, and the screen must not hear the minutes either.
    Play("push 2101 i32:300\n push 12024 u16:7 u16:3\n wait 100");
    EXPECT_FALSE(Client().BoxText());
    EXPECT_EQ(IScreens::Get().GetCurrentId(), StateId::Gameplay);
}

TEST_F(CDispatcherTest, APartnerChallengeCallsThePlayerAway) {
    Options().makeState = [](StateId) { return std::make_unique<IState>(); };
    StartOnBlankScreen(StateId::MyHouse);
    Play("push 12024 u16:7 u16:3\n expect-box 进入搭档挑战舞台中\n wait-state 2");
    EXPECT_TRUE(IScreens::Get().HandOver().partnerChallenge);
    EXPECT_EQ(CRoomData::Get().m_wSavedAreaId, 7);
    EXPECT_EQ(CRoomData::Get().m_wSavedServerId, 3);
}

TEST_F(CDispatcherTest, ABusyPartnerLobbyIsStillSentOutOfItsChannel) {
    class CBusyScreen final : public IState {
        // ServerProbe makes the screen busy, and the next message it hears then fails the test.
        // The 1010 pushed afterwards must still lead to state 2, without passing through this
        // screen.
        void OnNetMsg(const CMsg& msg) override {
            EXPECT_FALSE(m_bBusy) << "heard " << msg.Id();
            m_bBusy = msg.Id() == ServerProbe::kId;
        }
        bool IsBusy() const override { return m_bBusy || IsLoading(); }
        bool m_bBusy = false;
    };
    Options().makeState = [](StateId) { return std::make_unique<CBusyScreen>(); };
    Play("login anna\n request-state 4\n wait-state 4");
    CRoomData::Get().m_wAreaId = Area::kPartnerMatch;

    Client().Link().Push(ServerProbe{});
    Play("push 1010\n wait-state 2");
}

TEST_F(CDispatcherTest, TheAccountsOptionsTakeEffectAndTheDisplayStaysLocal) {
    StartOnBlankScreen();
    CClientConfig& config = CClientConfig::Get();
    // The first number is the result: with 1 the volume stays at 127, with 0 the account's options
    // are taken over.
    config.OnOptionsAck({1, {.bgVolume = 1}});
    EXPECT_EQ(config.GetBGVolume(), 127);
    config.OnOptionsAck({0, {.bgVolume = 2}});
    EXPECT_FALSE(Client().WasSent(SaveOptionsReq::kId));

    config.OnOptionsAck({0, {.bgVolume = 3, .serverByte = 9, .fullScreen = 1}});
    EXPECT_EQ(CSoundEffectMgr::Get().GetBgmVolume(), 3);
    EXPECT_TRUE(CGlowEffect::Get().IsEnabled());
    Play(
        "expect-sent 2039 hex:1f2021242526 hex:1e1f1120cbd0c8cd hex:037f7f7f09 hex:00ff01010100 u8:0 zero:6 "
        "hex:cbcd2a36 hex:1f202139242526 u8:0");
}

}  // namespace
