#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlProgressBar.h"
#include "data/star/SuperStarCompanyMgr.h"
#include "data/star/SuperStarData.h"
#include "dialog/star/ApproveDlg.h"
#include "dialog/star/CustomerDlg.h"
#include "net/msg/StarStreet.h"
#include "state/State.h"
#include "state/StateMgr.h"
#include "support/ClientTest.h"
#include "system/render/UIPicMgr.h"

namespace {

class AgencyDialogsTest : public CClientTest {
protected:
    template <class Dialog>
    void Open() {
        StartOnBlankScreen();
        FetchOwnRecord();
        // As the agency's screen does.
        for (const char* folder : {"SuperStarDialog\\CustomerDlg\\", "SuperStarDialog\\ApproveDlg\\"})
            CUIPicMgr::Get().LoadPics(folder);
        CStateMgr::Get().GetCurrentState()->Open<Dialog>();
    }

    static const Ctl2D::CCtlProgressBar& Bar(std::string_view name) {
        return dynamic_cast<const Ctl2D::CCtlProgressBar&>(*CQelUIMgr::Get().FindControl(name));
    }
    static bool IsChecked(std::string_view name) {
        return dynamic_cast<const Ctl2D::CCtlButton&>(*CQelUIMgr::Get().FindControl(name)).IsChecked();
    }
};

TEST_F(AgencyDialogsTest, ApprovalAsksWithTheSatisfactionAndSendsTheChosenOfferOnlyOnYes) {
    Open<CApproveDlg>();
    CSuperStarCompanyMgr::Get().MakeCompany().satisfaction = 7;
    Play("expect-shown Btn_ApproveAccept");
    EXPECT_TRUE(IsChecked("Chk_Item_0"));
    Play(
        "click Btn_ApproveAccept\nexpect-box \"当前满意值为7, 是否需要购买满意值?\"\nclick Dialog-Yes\nexpect-sent "
        "63092 u8:0");
    Play("click Chk_Item_2\nclick Btn_ApproveAccept\nclick Dialog-No\nexpect-no-box");
    EXPECT_FALSE(Client().WasSent(BuySatisfactionReq::kId));
    EXPECT_TRUE(IsChecked("Chk_Item_2"));
    EXPECT_FALSE(IsChecked("Chk_Item_0"));
    Play("click Btn_ApproveAccept\nclick Dialog-Yes\nexpect-sent 63092 u8:2\nexpect-shown Btn_ApproveAccept");
    Play("click Btn_ApproveClose\nexpect-hidden Btn_ApproveAccept");
}

// Satisfaction costs M coins: with the account's security password switched on, the purchase waits for it and goes out
// once.
TEST_F(AgencyDialogsTest, ApprovalBuysOnlyWithTheSecurityPassword) {
    Play("include to-hall-secure.txt");
    CUIPicMgr::Get().LoadPics("SuperStarDialog\\ApproveDlg\\");
    CSuperStarCompanyMgr::Get().MakeCompany().satisfaction = 3;
    CStateMgr::Get().GetCurrentState()->Open<CApproveDlg>();
    Play(
        "click Chk_Item_1\nclick Btn_ApproveAccept\nclick Dialog-Yes\nexpect-shown SecPassword\nexpect-not-sent "
        "63092\nwait 300\ntype abc\nkey Enter\nexpect-sent 2155\nexpect-sent 63092 u8:1\nwait 500");
    Play("expect-not-sent 63092");
}

class CustomerDlgTest : public AgencyDialogsTest {
protected:
    void OpenWith(std::vector<CustomerRow> customers) {
        Play("mute 63054");
        Open<CCustomerDlg>();
        Play("expect-sent 63054");
        std::map<int32_t, std::string>& names = CSuperStarData::Get().customerNames;
        for (int32_t index = 0; index < 12; ++index) names[index] = Format("顾客%d", index);
        names[0] = "阿福";
        names[2] = "小红";
        names[11] = "老王";
        Client().Push(CustomerListAck{0, std::move(customers)});
    }
};

TEST_F(CustomerDlgTest, OpenedCustomersShowTheirProgressTowardsTheirLevelsThreshold) {
    // The sample's table gives customer n the thresholds 30 + n, 60 + 2n and 100 + 4n.
    OpenWith({{0, 12, 1}, {2, 30, 2}, {3, 50, 4}, {5, 7, 0}, {-1, 4, 2}});
    Play("expect-text Pro_CustomerLv_0 12/30\nexpect-text Pro_CustomerLv_2 30/64\nexpect-text Pro_CustomerLv_3 50/112");
    EXPECT_EQ(Bar("Pro_CustomerLv_2").GetMax(), 64);
    EXPECT_EQ(Bar("Pro_CustomerLv_2").GetPos(), 30);
    // Unopened seats, and a customer outside the levels keeps its model but shows no progress.
    Play("expect-hidden Customer_1\nexpect-shown CustomerPic_1\nexpect-disabled Customer_Btn_1");
    Play("expect-shown Customer_5\nexpect-enabled Customer_Btn_5\nexpect-text Pro_CustomerLv_5 \" \"");
    // The first customer is chosen: its name, level and the one kind it buys.
    Play("expect-text Lab_CustomerName 阿福\nexpect-text PlayerLevel \"LV 1\"\nexpect-text Pro_CustomerLevel 12/30");
    Play("expect-shown CD_Lab\nexpect-hidden Film_Lab\nexpect-hidden Magazine_Lab");
    Play("click Customer_Btn_3\nexpect-text PlayerLevel \"LV 4\"\nexpect-shown Magazine_Lab\nexpect-shown Film_Lab");
    Play("click Customer_Btn_2\nexpect-text Lab_CustomerName 小红\nexpect-hidden Film_Lab");
    // Level 0: the large bar and the level stay as they were.
    Play("click Customer_Btn_5\nexpect-text PlayerLevel \"LV 2\"\nexpect-hidden CD_Lab");
}

TEST_F(CustomerDlgTest, PagesGoFromOneToSixAndStopThere) {
    OpenWith({{11, 40, 3}, {59, 1, 1}});
    // The ends of the book have nowhere to turn.
    Play("expect-shown CustomerPic_0\nexpect-disabled Pre_Btn");
    EXPECT_TRUE(IsChecked("Page_0"));
    Play("click Next_Btn\nexpect-shown Customer_1\nexpect-text Pro_CustomerLv_1 40/144");
    Play("click Customer_Btn_1\nexpect-text Lab_CustomerName 老王\nexpect-shown Film_Lab");
    EXPECT_TRUE(IsChecked("Page_1"));
    EXPECT_FALSE(IsChecked("Page_0"));
    Play("click Page_5\nexpect-shown Customer_9\nexpect-disabled Next_Btn\nclick Pre_Btn\nexpect-hidden Customer_9");
    Play("click Next_Btn\nexpect-shown Customer_9");
    // Customer 59 is past the names of the table: the label keeps the last.
    Play("click Customer_Btn_9\nexpect-text PlayerLevel \"LV 1\"\nexpect-text Lab_CustomerName 老王");
    EXPECT_TRUE(IsChecked("Page_5"));
    // A new list, as a new customer brings, starts again on the first page.
    Client().Push(CustomerListAck{0, {{0, 3, 1}}});
    Play("expect-shown Customer_0\nexpect-hidden Customer_9");
    EXPECT_TRUE(IsChecked("Page_0"));
    Client().Push(CustomerListAck{2, {}});
    Play("expect-box 未知错误\nclick Dialog-Close\nexpect-shown Customer_0");
}

}  // namespace
