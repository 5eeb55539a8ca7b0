/*
 * Tests the research room: its technology list, starting, cancelling and finishing a research, and
 * the two speed-ups that share one panel. Open fills CSuperStarCompanyMgr with technologies before
 * the dialog is created, and the dialog's state is then checked through cells, controls,
 * countdowns and sent messages. Technologies are counted from 1 in messages and in researchTech,
 * where 0 means no research, but from 0 in list rows, SetTech, OnResearchFinished and picture
 * names. Mixing the two numberings would act on the neighbouring technology.
 */
#include "dialog/star/ResearchRoomDlg.h"

#include "data/security/SecurityPassword.h"
#include "dialog/star/AgencyDlgFixture.h"
#include "net/msg/StarFacilities.h"

namespace {

/// The sample's technologies have three levels each, in TechnologyInfo.txt's order.
constexpr size_t kLevels = 3;

// Builds a technology at a given level. The position is an index into the flat table of three rows
// per technology: technology 1 at level 1 gives 1 * 3 + 1 = 4. At level 3 the index stays on the
// last row, so technology 2 gives 2 * 3 + 2 = 8 and not the first row of the next one, and the
// missing next text marks it as complete. Level 0 has no current text.
TechEntry Entry(size_t technology, int32_t level) {
    TechEntry entry;
    if (level > 0) entry.current = Format("效果%d", level);
    entry.nextPosition = technology * kLevels + static_cast<size_t>(std::min<int32_t>(level, kLevels - 1));
    if (level < static_cast<int32_t>(kLevels)) entry.next = Format("效果%d", level + 1);
    return entry;
}

class ResearchRoomDlgTest : public AgencyDlgTest {
protected:
    // The n-th level given belongs to the n-th technology, so the list rows follow the order of
    // the arguments.
    CResearchRoomDlg& Open(std::initializer_list<int32_t> levels) {
        size_t technology = 0;
        for (int32_t level : levels) CSuperStarCompanyMgr::Get().AddTech(Entry(technology++, level));
        return OpenDialog<CResearchRoomDlg>();
    }

    /// With both countdowns running, speeds up the research and then the room's upgrade, each with the first row
    /// chosen (option 1) or with none (option 0).
    void SpeedUpBoth(bool rowChosen) {
        const int32_t option = rowChosen ? 1 : 0;
        // Timer 2 is the room's upgrade and timer 6 the research. Both must run at once, or the
        // test could not show that each button reaches its own request.
        CTimerMgr::Get().RestartCountdown(2, 600);
        CTimerMgr::Get().RestartCountdown(6, 300);
        CSuperStarCompanyMgr::Get().GetCompany()->researchTech = 1;
        Open({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        Client().Mute(FacilitySpeedUpReq::kId);
        Client().Mute(ResearchSpeedUpReq::kId);
        // Only the opening button differs; the panel and its controls are the same for both uses,
        // so the panel has to know what it was opened for.
        const auto speedUp = [&](std::string_view opener) {
            Play(Format("wait 100\nexpect-shown UpgradeSpeedUp\nclick %s\nexpect-shown SP", opener));
            // The panel opens with a row already chosen, so having none takes an explicit step.
            if (!rowChosen) DeselectSpeedUpRow();
            Play("click SP:SpeedUp\nexpect-hidden SP");
        };
        speedUp("SpeedUp");
        EXPECT_EQ(Client().ExpectSent<ResearchSpeedUpReq>().value, option);
        Client().Push(ResearchSpeedUpAck{.mcoins = 4000, .remaining = 100});
        speedUp("UpgradeSpeedUp");
        // Had the panel kept its first purpose, a second research request would have gone out
        // instead of this one.
        const FacilitySpeedUpReq upgrade = Client().ExpectSent<FacilitySpeedUpReq>();
        EXPECT_EQ(upgrade.facility, FacilityKind::ResearchRoom);
        EXPECT_EQ(upgrade.option, option);
    }
};

TEST(TechRows, AreAWordAndThreeNumbersAndOtherLinesAreSkipped) {
    // The numbers are the room level needed, the cost and the seconds of research. The middle line
    // has one number too few and leaves no gap, so the third line becomes rows[1].
    const std::vector<TechRow> rows = ParseTechRows({"唱片Lv1 1 50 600", "坏行 1 2", "电影Lv2 5 100 1200"});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].text, "电影Lv2");
    EXPECT_EQ(rows[1].requiredRoomLevel, 5);
    EXPECT_EQ(rows[1].researchSeconds, 1200);
}

TEST_F(ResearchRoomDlgTest, ListsTheTechnologiesByStateAndResearchesAndCancelsOne) {
    // Level 3 lies between the needs of the first two rows, 1 and 5, so one can be researched and
    // the other cannot.
    CSuperStarCompanyMgr::Get().GetCompany()->facilityLevel[2] = 3;
    Open({0, 1, 3, 2, 0, 0, 0, 0, 0, 0});
    // A row names the level to be researched next, so level 0 shows Lv1 and level 1 shows Lv2; a
    // complete technology keeps showing Lv3.
    EXPECT_EQ(Cell("TechnologyList", 0, 1), "唱片工艺Lv1");
    EXPECT_EQ(Cell("TechnologyList", 0, 2), "需要 1级研发室");
    EXPECT_EQ(Cell("TechnologyList", 1, 1), "电影工艺Lv2");
    EXPECT_EQ(Cell("TechnologyList", 1, 2), "需要 5级研发室");
    EXPECT_EQ(Cell("TechnologyList", 2, 1), "杂志工艺Lv3（完成）");
    EXPECT_EQ(Cell("TechnologyList", 3, 2), "需要12级研发室");
    EXPECT_EQ(Cell("TechnologyList", 6, 1), "顾客关怀Lv1（敬请期待）");
    // Technologies that are announced but not yet offered stay in the list as disabled rows.
    EXPECT_FALSE(List("TechnologyList").GetRow(6)->enabled);
    EXPECT_FALSE(List("TechnologyList").GetRow(8)->enabled);
    // Nothing has been clicked yet: the first row is chosen when the dialog opens.
    Play("expect-text Description 效果1\nexpect-text Money ＄50（M币）\nexpect-text Time 00:10:00");
    Play("expect-enabled ResearchAndDevelopment\nexpect-disabled SpeedUp\nexpect-disabled Cancel");

    // The room is below the level that the next one needs; a complete one offers nothing.
    Play("click-row TechnologyList 1\nexpect-disabled ResearchAndDevelopment\nexpect-enabled RDTip");
    Play("click-row TechnologyList 2\nexpect-hidden ResearchAndDevelopment\nexpect-text Description 效果3");

    Client().Mute(ResearchReq::kId);
    Client().Mute(CancelResearchReq::kId);
    Play("click-row TechnologyList 0\nclick ResearchAndDevelopment");
    Play("expect-box 需要花费50M币进行研发，是否研发？\nclick Dialog-Yes");
    const ResearchReq sent = Client().ExpectSent<ResearchReq>();
    // List row 0 goes out as technology 1.
    EXPECT_EQ(sent.technology, 1);
    EXPECT_EQ(sent.value, 1);
    // A refusal that has no text shows nothing and starts nothing.
    Client().Push(ResearchAck{.result = 9});
    Play("wait 100\nexpect-no-box\nexpect-shown ResearchAndDevelopment");
    // The answer carries the new balance, not the price: 4950 becomes the player's M coins as it
    // stands.
    Client().Push(ResearchAck{.technology = 1, .mcoins = 4950});
    Play("wait 100\nexpect-hidden ResearchAndDevelopment\nexpect-enabled SpeedUp\nexpect-enabled Cancel");
    // Only the start of the time is compared, as the seconds of the ten-minute countdown are
    // already running.
    Play("expect-text TechnologyName 唱片工艺Lv1\nexpect-text RemainingTime 00:09:");
    EXPECT_EQ(Cell("TechnologyList", 0, 1), "唱片工艺Lv1（研发中）");
    EXPECT_TRUE(ShowsPicture(CQelUIMgr::Get().FindControl("Icon"), "SuperStarDialog\\ResearchRoomDlg\\Technology0.an"));
    EXPECT_EQ(CSuperStarCompanyMgr::Get().GetCompany()->researchTech, 1);
    EXPECT_EQ(OwnPlayer()->m_nMCoin, 4950);

    Play("click Cancel\nexpect-box 是否取消该物品的研发？\nclick Dialog-Yes");
    Client().ExpectSent(CancelResearchReq::kId);
    Client().Push(CancelResearchAck{});
    Play("wait 100\nexpect-shown ResearchAndDevelopment\nexpect-disabled Cancel\nexpect-text TechnologyName \"\"");
    EXPECT_EQ(Cell("TechnologyList", 0, 1), "唱片工艺Lv1");
    EXPECT_EQ(CSuperStarCompanyMgr::Get().GetCompany()->researchTech, 0);
    // Cancelling must also stop the countdown, not just clear the technology.
    EXPECT_EQ(CTimerMgr::Get().GetRemainingSeconds(6), 0u);
    EXPECT_TRUE(ShowsPicture(CQelUIMgr::Get().FindControl("Icon"), "SuperStarDialog\\ResearchRoomDlg\\empty.an"));
}

TEST_F(ResearchRoomDlgTest, AFinishedResearchShowsTheNextLevelAndAnUnknownTechnologyChangesNothing) {
    CResearchRoomDlg& dialog = Open({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // With ten technologies the valid numbers are 1 to 10, so these lie just outside both ends and
    // below zero. Each answer reports success, yet no research may start.
    for (int32_t unknown : {0, 11, -1}) Client().Push(ResearchAck{.technology = unknown, .mcoins = 5000});
    Play("wait 100\nexpect-disabled Cancel");
    EXPECT_EQ(CSuperStarCompanyMgr::Get().GetCompany()->researchTech, 0);

    CSuperStarCompanyMgr::Get().GetCompany()->researchTech = 1;
    // The data is brought to its finished state first, the new level and then no running research,
    // because the dialog is told only afterwards and shows what it finds.
    CSuperStarCompanyMgr::Get().SetTech(0, Entry(0, 1));
    CSuperStarCompanyMgr::Get().GetCompany()->researchTech = 0;
    // Takes the index from 0, unlike the researchTech of 1 set above.
    dialog.OnResearchFinished(0);
    Play("wait 50\nexpect-text Description 效果2");
    EXPECT_EQ(Cell("TechnologyList", 0, 1), "唱片工艺Lv2");
    EXPECT_EQ(List("TechnologyList").GetRow(0)->cells[1].color, Argb(255, 125, 78, 29));
}

TEST_F(ResearchRoomDlgTest, TheSpeedUpPanelSpeedsUpWhatItWasOpenedFor) {
    SpeedUpBoth(true);
}

// The panel passes -1 for no row, and the room counts its options from 1.
TEST_F(ResearchRoomDlgTest, WithNoRowChosenBothSpeedUpsAreAskedForWithOptionZero) {
    SpeedUpBoth(false);
}

TEST_F(ResearchRoomDlgTest, AResearchIsPaidBehindTheSecurityPasswordAndACancelledOneFreesTheRoom) {
    // From here on paid actions ask for the password first.
    CSecurityPassword::Get().OnLoggedIn(true);
    Open({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    Play("forget-sent\nclick ResearchAndDevelopment\nclick Dialog-Yes\nexpect-shown SecPassword");
    // While the password is awaited the room is locked and the research request is held back.
    Play("expect-disabled WinResearchRoomDlg\nexpect-not-sent 63031");
    CSecurityPassword::Get().Cancel();
    Play("expect-hidden SecPassword\nexpect-enabled WinResearchRoomDlg\nexpect-not-sent 63031");
    // Repeating the whole sequence shows that the cancelled attempt left nothing pending that
    // would block a new one.
    Play("click ResearchAndDevelopment\nclick Dialog-Yes\nexpect-shown SecPassword\nwait 300\ntype abc\nkey Enter");
    Play("expect-sent 63031 i32:1 i32:1\nexpect-hidden SecPassword\nexpect-box 密码正确,操作成功");
}

}  // namespace
