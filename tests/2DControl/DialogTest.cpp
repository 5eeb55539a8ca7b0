/*
 * Drives dialogs, their components and dialogs that wait for replies with simulated clicks, keys,
 * messages and time, and checks what happens and in which order. A probe dialog appends its number
 * and what befalls it to a list kept by the fixture; a test takes that list, which empties it, and
 * compares it whole. Both dialog classes load one layout, whose "close" bears the name of a button
 * on the screen beneath, so a lookup by name tells which is on top. "chat" exists on the screen
 * alone and tells whether the screen is blocked.
 */
#include "2DControl/controls/Ctl3StateButton.h"
#include "2DControl/controls/CtlEdit.h"
#include "2DControl/dialog/DropDown.h"
#include "2DControl/dialog/NoticeDlg.h"
#include "2DControl/dialog/Pager.h"
#include "2DControl/dialog/RadioGroup.h"
#include "2DControl/dialog/ReplyWaitDlg.h"
#include "net/msg/Shapes.h"
#include "support/UiFixture.h"

using namespace Ctl2D;

namespace {

using Events = std::vector<std::string>;
using Ping = EmptyMsg<100>;
using Pong = EmptyMsg<101>;
using OtherPing = EmptyMsg<200>;
using OtherPong = EmptyMsg<201>;

/// Notes what happens to it. `N` makes classes that a host tells apart.
template <int N>
class CProbeDlg final : public CDlgBase {
public:
    explicit CProbeDlg(Events& events, DlgEffect effects = DlgEffect::None)
        : CDlgBase({.layout = "Test\\Dlg.xml", .effects = effects, .closeButton = "close"}), m_events(events) {}
    ~CProbeDlg() override { Note("deleted"); }

    using CDlgBase::ReplaceWith;

private:
    void Load() override {
        Note("load");
        OnMessage<Pong>([this] { Note("pong"); });
    }
    void OnShow() override { Note("show"); }
    // Noted once right after loading, before anything is shown, and again when a closing effect
    // starts. A dialog without effects notes neither the show nor the second hide.
    void OnHide() override { Note("hide"); }
    void Note(const char* event) { m_events.push_back(Format("%d %s", N, event)); }

    Events& m_events;
};
using CFirstDlg = CProbeDlg<1>;
using CSecondDlg = CProbeDlg<2>;

// Its "ok" sends a Ping and is locked from the first request until nothing is awaited. Calls of
// SendRequest from a test are not held back by the lock.
class CWaitingDlg final : public CReplyWaitDlg {
public:
    CWaitingDlg() : CReplyWaitDlg({.layout = "Test\\Dlg.xml"}) {}
    using CReplyWaitDlg::SendRequest;

private:
public:
    // Counts the replies that reached the handler; one dropped as late does not raise it.
    int m_nPongs = 0;

private:
    void RegisterReplies() override {
        OnMessage<Pong>([this] { ++m_nPongs; });
        OnMessage<OtherPong>([] {});
        LockWhileWaiting({"ok"});
    }
    void LoadLayout() override {
        OnClick("ok", [this] { SendRequest(Ping{}); });
    }
};

/// Members of a fixture are destroyed first, and dialogs note their end.
struct EventLog {
    Events m_events;
};

// EventLog stands first because bases are destroyed in reverse order: the list is still there when
// CUiFixture ends the dialogs it holds.
class DialogTest : public EventLog, public CUiFixture {
protected:
    DialogTest() {
        // The tests rely on this size: a button at (100, 100) covers x 100 to 159 and y 100 to
        // 119, and the screen's "close" has its centre at (50, 30).
        AddPictures({{"b.an", 60, 20}});
        AddFile("Test\\Dlg.xml", R"(<Screen><WinMainEffect name="WinMainEffect" x="0" y="0" w="800" h="600">
            <Button name="ok" x="100" y="100" bgnormal="b.an"/> <Button name="close" x="200" y="100" bgnormal="b.an"/>
            <Button name="prev" x="100" y="150" bgnormal="b.an"/> <Button name="next" x="200" y="150" bgnormal="b.an"/>
            <Label name="text" x="300" y="150" w="60" h="20"/>
            <CheckBox name="tab0" x="100" y="200" bgnormal="b.an"/> <CheckBox name="tab1" x="200" y="200" bgnormal="b.an"/>
            <ComboButton name="list" x="100" y="220" combonum="3" bgnormal="b.an"/>
            </WinMainEffect></Screen>)");
        LoadScreen(R"(<Button name="close" x="20" y="20" bgnormal="b.an"/>
                      <EditBox name="chat" x="20" y="50" w="100" h="20" limittext="20"/>)");
    }

    template <class Dialog = CFirstDlg>
    Dialog& Open(DlgEffect effects = DlgEffect::None) {
        Dialog& dialog = m_dialogs.Open<Dialog>(m_events, effects);
        Frame();
        return dialog;
    }
    Events TakeEvents() { return std::exchange(m_events, {}); }
    static bool IsEnabled(std::string_view name) { return !Control(name).IsDisabled(); }
};

TEST_F(DialogTest, OpensAndClosesThroughItsEffects) {
    Open(DlgEffect::All).OnClosed.Add([this] { m_events.push_back("reported"); });
    EXPECT_FALSE(IsEnabled("ok"));
    Wait(150);
    EXPECT_EQ(TakeEvents(), (Events{"1 load", "1 hide"})) << "the turn is still running";
    Wait(100);
    EXPECT_EQ(TakeEvents(), Events{"1 show"});
    const Image frame = Draw();
    EXPECT_EQ(frame.At(101, 101), kWhite);
    EXPECT_EQ(frame.At(158, 118), kWhite);

    // The click starts the closing effect, and Escape during it is swallowed: there is no second
    // hide, and the screen does not hear the key.
    Click("close");
    Key(kKeyEscape);
    EXPECT_EQ(TakeEvents(), Events{"1 hide"});
    Wait(250);
    EXPECT_EQ(TakeEvents(), (Events{"reported", "1 deleted"}));
    EXPECT_EQ(m_screens.escapes, 0);
    EXPECT_EQ(CentreOf("close"), (Point{50, 30})) << "the name is the screen's again";
    EXPECT_TRUE(IsEnabled("close"));
}

TEST_F(DialogTest, ClosesAtOnceWhenItsEffectsCannotRun) {
    // Closed in the middle of its opening fade, the dialog is gone by the next frame instead of
    // playing a closing fade.
    Open(DlgEffect::Fade).Close();
    Frame();
    EXPECT_TRUE(m_dialogs.IsEmpty());

    CFirstDlg& hidden = Open(DlgEffect::Fade);
    Wait(250);
    // With the window of the effect hidden there is nothing to play, so Close ends the dialog
    // within the call, without a frame.
    hidden.HideCtrl("WinMainEffect");
    hidden.Close();
    EXPECT_TRUE(hidden.IsClosed());
}

TEST_F(DialogTest, AReplacedDialogLeavesTheNewerOneAlone) {
    CFirstDlg& first = Open();
    // The second dialog loads the same layout and takes over the names. The handle found through
    // the first turns empty, a new search through it finds nothing, and disabling "close" through
    // it must not touch the second dialog's button.
    const auto oldButton = first.Find("ok");
    Open<CSecondDlg>();
    EXPECT_FALSE(oldButton);
    EXPECT_FALSE(first.Find("ok"));
    first.DisableCtrl("close");

    Frame();
    EXPECT_FALSE(m_dialogs.IsOpen<CFirstDlg>());
    EXPECT_TRUE(IsEnabled("close"));
    EXPECT_FALSE(IsEnabled("chat"));

    Key(kKeyEscape);
    EXPECT_TRUE(m_dialogs.IsEmpty());
    EXPECT_EQ(m_screens.escapes, 0);
    Key(kKeyEscape);
    EXPECT_EQ(m_screens.escapes, 1);
}

TEST_F(DialogTest, EscapeClosesADialogThatNamesNoCloseButton) {
    m_dialogs.Open<CWaitingDlg>();
    Frame();
    Key(kKeyEscape);
    Frame();
    EXPECT_TRUE(m_dialogs.IsEmpty());
    EXPECT_EQ(m_screens.escapes, 0);
}

TEST_F(DialogTest, EscapeGoesToTheNewestDialogEvenUnderAMenu) {
    // The second dialog is a child of the first. One Escape ends both: the parent's callback runs
    // first, then the child is deleted, then the parent.
    Open().Open<CSecondDlg>(m_events).Then([this](CSecondDlg&) { m_events.push_back("child closed"); });
    Frame();
    AddFile("Test\\Menu.xml", "<Screen><PopMenu name='menu' x='0' y='0' w='9' h='9'/></Screen>");
    Ui().CreatePopMenu("Test\\Menu.xml");
    TakeEvents();
    Key(kKeyEscape);
    EXPECT_EQ(TakeEvents(), (Events{"child closed", "2 deleted", "1 deleted"}));
}

TEST_F(DialogTest, EscapeClosesAMenuOverTheScreenBeforeItReachesTheScreen) {
    AddFile("Test\\Menu.xml", "<Screen><PopMenu name='menu' x='0' y='0' w='9' h='9'/></Screen>");
    Ui().CreatePopMenu("Test\\Menu.xml");
    Key(kKeyEscape);
    EXPECT_FALSE(IsShown("menu"));
    EXPECT_EQ(m_screens.escapes, 0);
    Key(kKeyEscape);
    EXPECT_EQ(m_screens.escapes, 1) << "the closed menu is left alone";
}

TEST_F(DialogTest, WhatLiesAboveTheDialogsDoesNotPassEscapeToTheScreenBeneathThem) {
    // As with a menu (above): a tooltip, the recording panel, a notice or a broadcast over an open dialog leaves the
    // key to the dialog, and never hands it to the screen beneath.
    AddFile("Test\\Over.xml", "<Screen><Window x='0' y='0' w='9' h='9'/></Screen>");
    CCtlStatic tip;
    ASSERT_TRUE(tip.Create({}, Rect{0, 0, 9, 9}));
    for (const UiLayer layer :
         {UiLayer::Tooltip, UiLayer::Record, UiLayer::Notice, UiLayer::SuperCall, UiLayer::Layer13}) {
        Open();
        if (layer == UiLayer::Tooltip) Ui().ShowTooltip(0, 0, tip);
        else Ui().LoadLayout(layer, "Test\\Over.xml");
        // Without content in the layer the key would reach the dialog anyway, and the check below
        // would prove nothing.
        ASSERT_TRUE(Ui().HasContent(layer)) << static_cast<int>(layer);
        TakeEvents();
        Key(kKeyEscape);
        EXPECT_EQ(TakeEvents(), Events{"1 deleted"}) << static_cast<int>(layer);
        Ui().HideTooltip();
        Ui().CloseLayout(layer);
    }
    EXPECT_EQ(m_screens.escapes, 0);
}

// Over a message box Escape reaches neither the dialog nor the screen beneath: only the box's own negative buttons
// answer it, so a box of OK alone stays.
TEST_F(DialogTest, EscapeOverAMessageBoxReachesNothingBeneathIt) {
    Open();
    Frame();
    Ui().ShowMessageBox(MessageKind::Ok);
    Wait(200);
    TakeEvents();
    Key(kKeyEscape);
    Wait(200);
    EXPECT_TRUE(Ui().GetMessageBox());
    // This box has a negative button, so the same key now closes it. The dialog gets only the
    // Escape after that.
    Ui().ShowMessageBox(MessageKind::Close);
    Wait(200);
    Key(kKeyEscape);
    Wait(200);
    EXPECT_FALSE(Ui().GetMessageBox());
    EXPECT_EQ(TakeEvents(), Events{}) << "the dialog under the box stays";
    EXPECT_EQ(m_screens.escapes, 0);
    Key(kKeyEscape);
    EXPECT_EQ(TakeEvents(), Events{"1 deleted"});
}

TEST_F(DialogTest, AHandlerMayReplaceItsOwnDialog) {
    CFirstDlg& first = Open();
    // Both handlers listen to one click. The first replaces the dialog that is calling it, which
    // ends its subscriptions, so the second must not run. The reference is dead from then on.
    first.OnClick("ok", [&] { first.ReplaceWith<CFirstDlg>(m_events); });
    first.OnClick("ok", [] { FAIL() << "the subscription has ended"; });
    TakeEvents();
    Click("ok");
    EXPECT_EQ(TakeEvents(), (Events{"1 deleted", "1 load", "1 hide"}));
    EXPECT_TRUE(IsShown("ok"));
}

TEST_F(DialogTest, ABoxOverADialogBlocksItAndForgetsItWhenItGoes) {
    CFirstDlg& dialog = Open();
    dialog.Ask("?", [this] { m_events.push_back("yes"); });
    Wait(200);
    EXPECT_FALSE(IsEnabled("ok"));
    TakeEvents();
    Click("Dialog-Yes");
    Wait(200);
    EXPECT_TRUE(IsEnabled("ok"));
    EXPECT_FALSE(IsEnabled("chat"));

    dialog.Ask("?", [this] { m_events.push_back("too late"); });
    // The box outlives the dialog that asked: it keeps the screen blocked until it is answered,
    // but the answer no longer runs the callback, so "too late" is not noted.
    dialog.SetClosed();
    Wait(200);
    EXPECT_FALSE(IsEnabled("chat"));
    Click("Dialog-Yes");
    Wait(200);
    EXPECT_TRUE(IsEnabled("chat"));
    EXPECT_EQ(TakeEvents(), (Events{"yes", "1 deleted"}));
}

TEST_F(DialogTest, TakesTheKeyboardFromTheScreen) {
    Click("chat");
    Type("a");
    Open().SetClosed();
    Frame();
    // Closing the dialog does not give the focus back to the edit box, so this letter does not
    // reach it.
    Type("b");
    EXPECT_EQ(Control<CCtlEdit>("chat").GetText(), "a");
}

TEST_F(DialogTest, MessagesAndTimersReachComponentsWhileTheyLive) {
    CFirstDlg& dialog = m_dialogs.Open<CFirstDlg>(m_events);
    auto component = std::make_unique<CRadioGroup>(dialog);
    component->OnMessage<Pong>([this] { m_events.push_back("component pong"); });
    component->Every(100, [this] { m_events.push_back("every"); });
    dialog.After(150, [this] { m_events.push_back("after"); });

    m_dialogs.OnNetMsg(Pong{});
    // In 250 ms the repeating timer fires at 100 and 200, with the single one at 150 between them.
    // After the reset neither the timer nor the second Pong reaches the component.
    Wait(250);
    component.reset();
    m_dialogs.OnNetMsg(Pong{});
    Wait(250);
    EXPECT_EQ(TakeEvents(),
              (Events{"1 load", "1 hide", "1 pong", "component pong", "every", "after", "every", "1 pong"}));
}

TEST_F(DialogTest, ControlsStayLockedUntilTheLastReply) {
    CWaitingDlg& dialog = m_dialogs.Open<CWaitingDlg>();
    Frame();
    Click("ok");
    Click("ok");
    EXPECT_EQ(Sent().size(), 1u);
    dialog.SendRequest(Ping{});
    dialog.SendRequest(OtherPing{});
    // Two Ping and one OtherPing are out. The first two replies leave one Ping; the second
    // OtherPong answers nothing and must not count for it, so "ok" stays locked until the last
    // Pong.
    for (const CMsg& reply : {CMsg(OtherPong{}), CMsg(Pong{}), CMsg(OtherPong{}), CMsg(Pong{})}) {
        EXPECT_FALSE(IsEnabled("ok"));
        m_dialogs.OnNetMsg(reply);
    }
    EXPECT_TRUE(IsEnabled("ok"));

    // Disabled by the dialog itself and not by the lock, so a reply that nobody awaits must not
    // enable it.
    dialog.DisableCtrl("ok");
    m_dialogs.OnNetMsg(Pong{});
    EXPECT_FALSE(IsEnabled("ok")) << "nothing was awaited";

    // The first four bytes decide and have to be zero. What follows them is ignored, and a reply
    // of fewer than four bytes is not a success.
    EXPECT_TRUE(IsReplyOk(CMsg(1, {0, 0, 0, 0, 9})));
    EXPECT_FALSE(IsReplyOk(CMsg(1, {0, 0, 0, 1})));
    EXPECT_FALSE(IsReplyOk(CMsg(1, {0, 0})));
}

// Nothing heard for 30 s: the controls come back, a notice says why, and the replies given up on change nothing when
// they come after all. The time that the security password is asked for does not count.
TEST_F(DialogTest, ControlsComeBackWhenNoReplyComesInThirtySeconds) {
    CWaitingDlg& dialog = m_dialogs.Open<CWaitingDlg>();
    Frame();
    Click("ok");
    Wait(20'000);
    m_dialogs.OnNetMsg(Pong{});
    EXPECT_EQ(dialog.m_nPongs, 1);
    dialog.SendRequest(Ping{});
    dialog.SendRequest(OtherPing{});
    // The wait runs from the last reply, not from the request. The Ping goes unanswered for 50 s,
    // but the OtherPong halfway leaves 25 s of silence, and 5.2 s more make it 30.2 s.
    Wait(25'000);
    m_dialogs.OnNetMsg(OtherPong{});
    Wait(25'000);
    EXPECT_FALSE(IsEnabled("ok")) << "a reply came 25 s ago";
    EXPECT_FALSE(Ui().GetMessageBox());
    Wait(5'200);
    ASSERT_TRUE(Ui().GetMessageBox());
    EXPECT_EQ(Ui().GetMessageBox()->GetText(), "服务器没有响应，请稍后再试。");
    Ui().CloseMessageBox();
    EXPECT_TRUE(IsEnabled("ok"));

    m_dialogs.OnNetMsg(Pong{});
    EXPECT_EQ(dialog.m_nPongs, 1) << "the late reply was handled";
    m_dialogs.OnNetMsg(Pong{});
    EXPECT_EQ(dialog.m_nPongs, 2) << "only the late one is dropped";

    dialog.SendRequest(Ping{});
    Ui().LoadLayout(UiLayer::Password, "Test\\Dlg.xml");
    // These 40 s add nothing: the count stands at 29 s after the next wait and reaches 30.2 s with
    // the last.
    Wait(40'000);
    Ui().CloseLayout(UiLayer::Password);
    Wait(29'000);
    EXPECT_FALSE(Ui().GetMessageBox()) << "the password's time counted";
    Wait(1'200);
    EXPECT_TRUE(Ui().GetMessageBox());
}

// A reply given up on that comes while its request is awaited again is taken for it, and the request's own, right
// behind it, is dropped; one lost for good is owed only a moment once the request sent again has been answered.
TEST_F(DialogTest, AReplyGivenUpOnIsOwedOnlyAMomentOnceItsRequestIsAnsweredAgain) {
    CWaitingDlg& dialog = m_dialogs.Open<CWaitingDlg>();
    // Leaves one reply owed: two requests went out and one Pong came, which is taken for the
    // second. A failed ASSERT leaves only the lambda, not the test.
    const auto giveUpAndAskAgain = [&] {
        Frame();
        Click("ok");
        Wait(30'200);
        ASSERT_TRUE(Ui().GetMessageBox());
        Ui().CloseMessageBox();
        Click("ok");
        m_dialogs.OnNetMsg(Pong{});
    };
    giveUpAndAskAgain();
    EXPECT_TRUE(IsEnabled("ok"));
    Wait(2'500);
    m_dialogs.OnNetMsg(Pong{});
    EXPECT_EQ(dialog.m_nPongs, 1) << "the reply behind the late one was handled";

    // Again one reply is owed, but 3.5 s pass in place of 2.5 s and it is written off. The Pong
    // that comes then is handled, which makes three: one from each round, and this one.
    giveUpAndAskAgain();
    Wait(3'500);
    m_dialogs.OnNetMsg(Pong{});
    EXPECT_EQ(dialog.m_nPongs, 3) << "a reply lost for good dropped an unawaited one";
}

TEST_F(DialogTest, APagerStaysWithinItsList) {
    CPager pager(Open(), 4);
    int fills = 0;
    pager.Bind({.previous = "prev", .next = "next", .label = "text"}, [&] { ++fills; });
    // Nine items at four to a page make three pages. The third click is one too many and stays on
    // the last, whose first item is 2 * 4 + 0 = 8; index 9 would lie past the end.
    pager.SetItemCount(9);
    for (int i = 0; i < 3; ++i) Click("next");
    EXPECT_EQ(fills, 3);
    EXPECT_EQ(Control<CCtlLabel>("text").GetText(), "3/3");
    EXPECT_EQ(pager.ItemAt(0), 8u);
    EXPECT_EQ(pager.ItemAt(1), std::nullopt);

    // Eight items leave two pages, so the page, counted from 0, falls from 2 to 1. An empty list
    // still counts as one page.
    pager.SetItemCount(8);
    EXPECT_EQ(pager.GetPage(), 1);
    pager.SetItemCount(0);
    EXPECT_EQ(Control<CCtlLabel>("text").GetText(), "1/1");
    EXPECT_FALSE(IsEnabled("prev") || IsEnabled("next"));
}

TEST_F(DialogTest, ARadioGroupKeepsOneChecked) {
    CRadioGroup tabs(Open());
    std::vector<int> chosen;
    tabs.Bind("tab%d", 2, [&](int index) { chosen.push_back(index); });
    // Selecting from code reports nothing, whereas a click reports each time, even on the tab that
    // is already checked, which stays checked.
    tabs.Select(0);
    Click("tab1");
    Click("tab1");
    EXPECT_EQ(chosen, (std::vector{1, 1}));
    EXPECT_FALSE(Control<CCtl3StateButton>("tab0").IsChecked());
    EXPECT_TRUE(Control<CCtl3StateButton>("tab1").IsChecked());
}

TEST_F(DialogTest, ADropDownFoldsAfterAChoice) {
    CDropDown payment(Open());
    int chosen = -1;
    payment.Bind({.button = "tab0", .list = "list", .label = "text"}, [&](int index) { chosen = index; });
    payment.SetEntries({"自己支付", "好友支付"});
    Click("tab0");
    EXPECT_TRUE(payment.IsUnfolded());
    // The list begins at y 220 and its rows are 20 high like the picture, so y 250 lies in the
    // second row, index 1.
    Click(Point{130, 250});
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(Control<CCtlLabel>("text").GetText(), "好友支付");
    EXPECT_FALSE(payment.IsUnfolded() || Control<CCtl3StateButton>("tab0").IsChecked());
}

}  // namespace
