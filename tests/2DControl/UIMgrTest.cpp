#include "2DControl/controls/CtlLabel.h"
#include "2DControl/dialog/FangChenMiDlg.h"
#include "2DControl/dialog/QiutDlg.h"
#include "support/UiFixture.h"

using namespace Ctl2D;

namespace {

class UIMgrTest : public CUiFixture {
protected:
    UIMgrTest() {
        AddPictures({{"b.an", 60, 20}});
        AddFile("Tips\\Small.xml", "<Tip x='0' y='0' w='100' h='30'/>");
        LoadScreen(R"(<Button name="go" x="20" y="100" bgnormal="b.an" tip_xml="Small.xml"/>
                      <Button name="corner" x="740" y="0" bgnormal="b.an" tip_xml="Small.xml"/>)");
        Control("go").OnClick.Add([this](int, CCtlBase*, int) { ++m_nClicks; });
    }

    static bool IsTipShown() { return Ui().HasContent(UiLayer::Tooltip); }

    int m_nClicks = 0;
};

TEST_F(UIMgrTest, ATooltipShowsWhileThePointerRests) {
    MoveTo({30, 110});
    Frame(500);
    EXPECT_FALSE(IsTipShown());
    Frame(1);
    EXPECT_TRUE(IsTipShown());
    EXPECT_EQ(Control("go").GetTipWindow()->GetPosition(), (Vec2{30, 80}));
    MoveTo({31, 110});
    EXPECT_FALSE(IsTipShown());

    MoveTo({750, 10});
    Frame(501);
    EXPECT_EQ(Control("corner").GetTipWindow()->GetPosition(), (Vec2{650, 10}));
}

TEST_F(UIMgrTest, ATooltipGoesWithItsControl) {
    const std::function<void()> endings[] = {
        [] { Control("corner").SetEnabled(false); },
        [] { Control("go").SetVisible(false); },
        [] { Ui().CloseScreenLayout(); },
    };
    const Point places[] = {{750, 10}, {30, 110}, {750, 10}};
    for (size_t i = 0; i < std::size(endings); ++i) {
        Control("corner").SetEnabled(true);
        MoveTo(places[i]);
        Frame(501);
        ASSERT_TRUE(IsTipShown()) << i;
        endings[i]();
        Frame();
        EXPECT_FALSE(IsTipShown()) << i;
    }
}

TEST_F(UIMgrTest, AHandlerMayReplaceTheLayoutThatCalledIt) {
    const CtlHandle<CCtlLabel> old = &Control<CCtlLabel>("go");
    Control("go").OnClick.Add([&](int, CCtlBase*, int) {
        LoadScreen("<Button name='new' x='20' y='100' bgnormal='b.an'/>");
        EXPECT_FALSE(old);
        EXPECT_FALSE(Ui().FindControl("go"));
    });
    Click("go");
    EXPECT_EQ(old.SetText("nothing happens").GetText(), "");

    Control("new").OnClick.Add([this](int, CCtlBase*, int) { ++m_nClicks; });
    Click("new");
    EXPECT_EQ(m_nClicks, 2);
}

TEST_F(UIMgrTest, TheQuitDialogIsModal) {
    m_dialogs.Open<CQiutDlg>();
    Frame();
    Draw("ui-quit");
    Click("go");
    Key(kKeyEscape);
    EXPECT_EQ(m_nClicks + m_screens.escapes, 0);

    Click("Dialog-OK");
    EXPECT_TRUE(m_screens.quit);
    Click("Dialog-Cancel");
    EXPECT_TRUE(m_dialogs.IsEmpty());
    Click("go");
    EXPECT_EQ(m_nClicks, 1);
}

TEST_F(UIMgrTest, ALoadingScreenIsLeftAlone) {
    Ui().ShowPlayTimeNotice("first");
    m_screens.loading = true;
    Click("go");
    Key(kKeyEscape);
    EXPECT_EQ(m_nClicks + m_screens.escapes, 0);
    EXPECT_FALSE(Ui().HasContent(UiLayer::Notice));
    EXPECT_EQ(Draw().At(30, 110), 0xFF808080);

    m_screens.loading = false;
    Frame();
    EXPECT_EQ(Draw().At(30, 110), kWhite);
}

TEST_F(UIMgrTest, ThePlayTimeNoticeIsReplacedAndDoesNotBlockTheScreen) {
    Ui().ShowPlayTimeNotice("first");
    Frame();
    Ui().ShowPlayTimeNotice("second");
    Click("go");
    EXPECT_EQ(m_nClicks, 1);
    EXPECT_EQ(Control<CCtlLabel>("FangChenMi-Label").GetText(), "second");
    Click("FangChenMi-OK");
    EXPECT_FALSE(Ui().GetOwnedDialog(OwnedDialog::PlayTimeNotice));
    EXPECT_FALSE(Ui().HasContent(UiLayer::Notice));
}

TEST_F(UIMgrTest, AFadeStaysBlackUntilItIsTakenBack) {
    EXPECT_FALSE(Ui().FadeBack());
    Ui().FadeOut(1000);
    Frame(500);
    EXPECT_NEAR(RedOf(Draw().At(30, 110)), 128, 1);
    EXPECT_FALSE(Ui().IsFadeDone());
    Frame(5000);
    EXPECT_TRUE(Ui().IsFadeDone());
    const Image black = Draw();
    EXPECT_EQ(black.At(0, 0), kBlack);
    EXPECT_EQ(black.At(799, 599), kBlack);

    EXPECT_TRUE(Ui().FadeBack());
    Frame(1000);
    EXPECT_FALSE(Ui().IsFading());
    EXPECT_EQ(Draw().At(30, 110), kWhite);
}

TEST_F(UIMgrTest, SubWindowsAreDrawnInTheGivenOrder) {
    AddPictures({{"red.an", 9, 9, {0xFFFF0000}}, {"blue.an", 9, 9, {0xFF0000FF}}}, "Over\\");
    AddFile("Over\\Red.xml", "<Window><Window x='0' y='0' background='red.an'/></Window>");
    AddFile("Over\\Blue.xml", "<Window><Window x='0' y='0' background='blue.an'/></Window>");
    Ui().CreateWindowFromXml(*Ui().GetSubWindow(0), "Over\\Red.xml");
    Ui().CreateWindowFromXml(*Ui().GetSubWindow(15), "Over\\Blue.xml");
    EXPECT_EQ(Draw().At(4, 4), 0xFFFF0000);

    std::array<int, CQelUIMgr::kSubWindowCount> order{};
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    Ui().SetSubWindowOrder(order);
    EXPECT_EQ(Draw().At(4, 4), 0xFF0000FF);
}

}  // namespace
