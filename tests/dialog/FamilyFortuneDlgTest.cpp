/*
 * Checks how the family fortune dialog names bought articles, pages its donation and purchase
 * lists and handles a donation. The free functions are tested on tables; the fixture opens the
 * dialog, which asks for both lists at once, and either lets the test server answer or mutes it
 * and pushes the replies. A donation goes through a second window that disables the first while it
 * is open, and success brings new figures for the coins and the treasury.
 */
#include "dialog/family/FamilyFortuneDlg.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlButton.h"
#include "data/family/FamilyMgr.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "state/State.h"
#include "state/StateMgr.h"
#include "support/ClientTest.h"
#include "support/SpendGate.h"

namespace {

// Names carry section and number counted from 1, so a looked-up article shows where it was found.
FamilyShopCatalogue Catalogue() {
    FamilyShopCatalogue catalogue;
    for (size_t section = 0; section < catalogue.size(); ++section) {
        for (int number = 1; number <= 5; ++number) {
            catalogue[section].push_back({.name = Format("s%dn%d", static_cast<int>(section + 1), number)});
        }
    }
    return catalogue;
}

TEST(FamilyFortune, ItemCodesNameTheirArticles) {
    const FamilyShopCatalogue catalogue = Catalogue();
    // Section 1 uses the bare number; later ones put the section in the hundreds, so 205 is
    // section 2, article 5. Numbers that are 0 or past the end, as in 200 and 6, unknown sections
    // and negative codes give an empty name.
    const std::pair<int32_t, std::string_view> codes[] = {
        {1, "s1n1"},   {5, "s1n5"},   {6, ""},       {200, ""}, {205, "s2n5"}, {301, "s3n1"}, {405, "s4n5"},
        {501, "s5n1"}, {601, "s6n1"}, {605, "s6n5"}, {700, ""}, {0, ""},       {-5, ""},      {9999, ""}};
    for (const auto& [code, name] : codes) EXPECT_EQ(FamilyArticleName(catalogue, code), name) << code;
    EXPECT_EQ(FamilyArticleName({}, 1), "");
}

TEST(FamilyFortune, TheDonationBoxHoldsAnAmountOrNothing) {
    const std::pair<std::string_view, int32_t> amounts[] = {
        {"", 0}, {"0", 0}, {"100", 100}, {"007", 7}, {"12a", 0}, {"-3", 0}, {"99999999999", 2147483647}};
    // Text with anything but digits counts as nothing at all, so "12a" is 0 and not 12, and an
    // oversized amount ends at the 32-bit maximum.
    for (const auto& [text, amount] : amounts) EXPECT_EQ(DonationAmount(text), amount) << text;
}

FamilyDonation Donation(int number) {
    // The day stays between 1 and 28, so the date exists in March whatever the number; number 1
    // gives 10 coins on 2026-03-02.
    return {Format("d%d", number), number * 10, Format("202603%02d120000", number % 28 + 1)};
}

class FamilyFortuneDlgTest : public CClientTest {
protected:
    /// As the family room opens it for its own member; the stand-in answers unless the lists are muted.
    void Open(bool muteLists = false) {
        StartOnBlankScreen();
        FetchOwnRecord();
        // Muting must precede the opening, which sends both requests.
        if (muteLists) Play("mute 7557\nmute 7559");
        CStateMgr::Get().GetCurrentState()->Open<CFamilyFortuneDlg>();
        Play("expect-shown WinFamFortune\nexpect-sent 7557\nexpect-sent 7559\nexpect-hidden WinComeDown");
    }

    static const Ctl2D::CCtlReportList& List(std::string_view name) {
        return dynamic_cast<const Ctl2D::CCtlReportList&>(*CQelUIMgr::Get().FindControl(name));
    }
    // A missing cell reads as "-", which keeps it apart from an empty one.
    static std::string Cell(std::string_view list, int row, int column) {
        return List(list).GetCellText(row, column).value_or("-");
    }
    static const Ctl2D::CCtlButton& Label(int number) {
        return dynamic_cast<const Ctl2D::CCtlButton&>(*CQelUIMgr::Get().FindControl(Format("CBNum%d", number)));
    }
    /// "+" for an enabled label, "-" for a disabled one, "*" for the current page.
    static std::string Labels() {
        std::string marks;
        for (int number = 0; number < CFamilyFortuneDlg::kPageLabels; ++number) {
            const Ctl2D::CCtlButton& label = Label(number);
            // Disabled is asked first, so a greyed label reads as "-" whatever its colour.
            marks += label.IsDisabled() ? "-" : label.GetTextColor() == 0xFFFFFB8A ? "*" : "+";
        }
        return marks;
    }
};

TEST_F(FamilyFortuneDlgTest, TwelveDonationsMakeThreePagesAndThirtyOneReachOnlySix) {
    Open(true);
    // Before any list the labels look as they did at load: the first lit, the others grey.
    EXPECT_EQ(Label(0).GetTextColor(), 0xFFFFFB8Au);
    EXPECT_EQ(Label(3).GetTextColor(), 0xFF9C93A6u);
    std::vector<FamilyDonation> twelve;
    for (int i = 1; i <= 12; ++i) twelve.push_back(Donation(i));
    Client().Push(FamilyDonationsAck{0, 0, twelve});
    Play("expect-text FamDonationList d1");
    // Five rows make a page: twelve donations need three pages, and the last holds d11 and d12.
    EXPECT_EQ(Labels(), "*++---");
    EXPECT_EQ(Cell("FamDonationList", 0, 0) + Cell("FamDonationList", 0, 1) + Cell("FamDonationList", 0, 2),
              "d110 M币2026-03-02");
    Play("click CBNum2");
    EXPECT_EQ(List("FamDonationList").GetRowCount(), 2);
    EXPECT_EQ(Cell("FamDonationList", 1, 0), "d12");
    EXPECT_EQ(Labels(), "++*---");

    std::vector<FamilyDonation> many;
    // Thirty-one would need a seventh page, but there are six labels; the last one's page starts
    // at 5 * 5 + 1 = 26.
    for (int i = 1; i <= 31; ++i) many.push_back(Donation(i));
    Client().Push(FamilyDonationsAck{0, 0, many});
    Play("wait 100\nclick CBNum5");
    EXPECT_EQ(Labels(), "+++++*");
    EXPECT_EQ(Cell("FamDonationList", 0, 0), "d26");
    Play("expect-hidden BnPrimeInFortuneDlg\nexpect-hidden BnNextInFortuneDlg");

    // No purchases: every label greyed, the list empty.
    Client().Push(FamilyPurchasesAck{0, 0, {}});
    Play("click CBConsume\nexpect-shown FamConsumeList\nexpect-hidden FamDonationList\nexpect-shown WinBG_Consume");
    EXPECT_EQ(Labels(), "------");
    EXPECT_EQ(List("FamConsumeList").GetRowCount(), 0);
}

TEST_F(FamilyFortuneDlgTest, EveryListReplyLeavesTheWaitingBox) {
    Open(true);
    Play("expect-box 请稍候……");
    // A refusal code without a text still has to take the waiting box away.
    Client().Push(FamilyDonationsAck{5});
    Play("expect-no-box");
    Client().Push(FamilyPurchasesAck{-1});
    Client().ExpectBox("数据库错误");
    Play("click Dialog-Close");
    // Code 202 is section 2, article 2. Code 9999 has no article and "x" is no timestamp, so the
    // second row shows the bare prefix and the time as it came.
    Client().Push(FamilyPurchasesAck{0, 0, {{"买家", 202, 800, "20260302193000"}, {"买家", 9999, 5, "x"}}});
    Play("click CBConsume\nexpect-text FamConsumeList 买家");
    // Names come from the shop's own file; an article it lacks has none.
    EXPECT_EQ(Cell("FamConsumeList", 0, 1), "购买软木留言板");
    EXPECT_EQ(Cell("FamConsumeList", 0, 2) + Cell("FamConsumeList", 0, 3), "800 M币2026-03-02");
    EXPECT_EQ(Cell("FamConsumeList", 1, 1) + Cell("FamConsumeList", 1, 3), "购买x");
}

TEST_F(FamilyFortuneDlgTest, ADonationIsCheckedHereForZeroAndByTheServerForTheRest) {
    Open();
    Play("expect-no-box\nexpect-text FamDonationList 晴天\nclick BnDonation\nexpect-shown WinComeDown");
    Play("expect-disabled WinFamFortune\nexpect-text LabelMyMoney_inFortuneDlg 20000");
    Play("forget-sent\nclick BnConfirm_inFortune\nexpect-box 最少捐款1M币\nexpect-not-sent 7561\nclick Dialog-Close");
    // Read before the donation, so the label can be checked against the old treasury plus 100.
    const int32_t treasury = CFamilyMgr::Get().m_ownFamily.mCoins;
    Play("click Edit_HowMuch2ComeDown\ntype 100\nclick BnConfirm_inFortune\nexpect-sent 7561 i32:1 i32:100");
    Play("expect-sent 7545\nexpect-sent 7557\nexpect-no-box\nexpect-hidden WinComeDown\nexpect-enabled WinFamFortune");
    EXPECT_EQ(OwnPlayer()->m_nMCoin, 19900);
    Client().ExpectText("LabelFamCash_inFortuneDlg", Format("%d", treasury + 100));
    Shot("fortune-donated");
    // The window shows the coins as they are when it opens again.
    Play("click BnDonation\nexpect-text LabelMyMoney_inFortuneDlg 19900\nclick BnCancel_inFortune");
    Play("expect-hidden WinComeDown");
    // Typing works here without a click on the edit. The amount exceeds the 19900 coins left, and
    // the refusal closes the donation window, unlike the ones pushed further down.
    Play("click BnDonation\ntype 999999\nclick BnConfirm_inFortune");
    Client().ExpectBox("对不起，你拥有的M币不够");
    Play("expect-hidden WinComeDown\nclick Dialog-Close\nexpect-enabled WinFamFortune");
    // A refusal without a row leaves the donation window as it was.
    Play("mute 7561\nclick BnDonation\ntype 5\nclick BnConfirm_inFortune\nexpect-sent 7561\nunmute 7561");
    Client().Push(FamilyDonateAck{-9});
    Play("wait 50\nexpect-no-box\nexpect-shown WinComeDown");
    Client().Push(FamilyDonateAck{-3});
    Client().ExpectBox("不是本家族成员或职能不符");
    // Escape takes away the donation window and leaves the main one open.
    Play(
        "click Dialog-Close\nkey Escape\nwait 300\nexpect-shown WinFamFortune\nclick BnLeaveFamFortune\nexpect-hidden "
        "WinFamFortune");
}

TEST_F(FamilyFortuneDlgTest, ADonationWaitsForTheSecurityPasswordAndARepeatedAnswerChangesNoCoins) {
    Open();
    SwitchSecurityPasswordOn();
    Play("click BnDonation\nclick Edit_HowMuch2ComeDown\ntype 100");
    Play(GatedSpend("click BnConfirm_inFortune", "click BnConfirm_inFortune", FamilyDonateReq::kId));
    Play("expect-hidden WinComeDown\nexpect-enabled WinFamFortune");
    EXPECT_EQ(OwnPlayer()->m_nMCoin, 19900);
    // No donation is waiting for this answer, so its 5 must not become the player's coins, nor may
    // another donation be sent.
    Client().Push(FamilyDonateAck{0, 5});
    Play("wait 300\nexpect-not-sent 7561");
    EXPECT_EQ(OwnPlayer()->m_nMCoin, 19900) << "a repeated answer set the coins";
}

}  // namespace
