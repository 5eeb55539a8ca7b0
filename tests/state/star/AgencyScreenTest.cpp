#include "2DControl/CtlBase.h"
#include "data/star/AgencyTimers.h"
#include "data/star/SuperStarCompanyMgr.h"
#include "data/star/SuperStarData.h"
#include "state/StateMgr.h"
#include "state/star/StateSuperStar.h"
#include "support/ClientTest.h"

namespace {

/// An agency dialog that keeps what the screen tells it.
class CListeningDlg final : public CAgencyDlg {
public:
    void OnFacilityUpgraded(FacilityKind facility) override { heard.push_back(Format("facility %d", facility)); }
    void OnStudyChanged() override { heard.emplace_back("study"); }
    void OnResearchFinished(int32_t technology) override { heard.push_back(Format("research %d", technology)); }

    std::vector<std::string> heard;
};

class AgencyScreenTest : public CClientTest {
protected:
    /// The own agency of the stand-in's sample, once its start-up chain has run.
    CStateSuperStar& EnterAgency() {
        Play(R"(
            include to-hall.txt
            request-state 27
            wait-state 27
            expect-shown Produce_1
            expect-enabled School_btn
        )");
        return Screen();
    }
    CStateSuperStar& Screen() { return dynamic_cast<CStateSuperStar&>(*CStateMgr::Get().GetCurrentState()); }
    CListeningDlg& OpenListener() {
        Screen().OpenAgencyDialog<CListeningDlg>();
        return dynamic_cast<CListeningDlg&>(*Screen().GetAgencyDialog());
    }
    static SuperStarCompanyInfo& Company() { return *CSuperStarCompanyMgr::Get().GetCompany(); }
    /// Whether a countdown has about that many seconds left: the frames of the test take a little time.
    static bool LeftAbout(uint32_t seconds, int32_t group, const TimerKey& key = {}) {
        const uint32_t left = CTimerMgr::Get().GetRemainingSecondsOf(group, key);
        return left <= seconds && left + 2 >= seconds;
    }
};

TEST_F(AgencyScreenTest, TheClocksStartFromTheChainAndAskTheServerAsTheyEnd) {
    EnterAgency();
    // The sample's study and filming, and the refresh's five minutes.
    EXPECT_TRUE(LeftAbout(3000, AgencyTimer::kStudies, "晨曦"));
    EXPECT_TRUE(LeftAbout(1500, AgencyTimer::kProductions, ProductionKey("Ann", 505)));
    EXPECT_TRUE(LeftAbout(300, AgencyTimer::kRefresh));

    // A friend's help ends a study of five minutes at once.
    Client().Push(AcademyListAck{.academyLevel = 3, .studies = {{.starName = "晨曦", .hours = 1, .remaining = 300}}});
    Client().Push(StudyHelpedPush{.kind = StudyHelpedPush::kShortened, .starName = "晨曦"});
    Play("expect-sent 63043 str:\"晨曦\"");

    Client().Push(ProductionStartedPush{
        .owner = "Ann", .starId = 505, .starName = "影后小琳", .kind = 2, .amount = 8, .remaining = 1});
    Play("expect-sent 63045 str:\"Ann\" i32:505");
    Client().Push(FacilitiesAck{.facilities = {{{2, 1}, {3, 0}, {2, 0}}}});
    Play("expect-sent 63070 i32:0");
    Play("wait 300000\nexpect-sent 63058");

    // The screen built again reads its tables afresh, once.
    Play("request-state 27\nexpect-sent 63091\nwait-state 27\nexpect-shown Produce_1");
    EXPECT_EQ(CSuperStarData::Get().levelRows.size(), 100u);
    EXPECT_EQ(CSuperStarCompanyMgr::Get().GetTechs().size(), 10u);
}

TEST_F(AgencyScreenTest, UpgradesStudiesAndResearchThatEndReachTheOpenDialog) {
    EnterAgency();
    CListeningDlg& dialog = OpenListener();
    const int32_t academy = Company().facilityLevel[1];
    Client().Push(FacilityEndedAck{.facility = 1, .remaining = 0});
    // An upgrade still running, and a facility that has no clock: the refresh's group is left alone.
    Client().Push(FacilityEndedAck{.facility = 1, .remaining = 50});
    Client().Push(FacilityEndedAck{.facility = 7, .remaining = 100});
    Client().Push(FacilityEndedAck{.facility = 7, .remaining = 0});
    Client().Push(StudyEndedAck{.starName = "晨曦", .remaining = 0, .exp = 2000});
    Client().Push(StudyHelpedPush{.kind = 9, .starName = "晨曦"});
    Play("wait 100");
    EXPECT_EQ(Company().facilityLevel[1], academy + 1);
    EXPECT_TRUE(LeftAbout(50, AgencyTimer::kAcademyUpgrade));
    EXPECT_TRUE(LeftAbout(300, AgencyTimer::kRefresh));
    const StarInfo& star = *CSuperStarData::Get().OwnStars().Find("晨曦");
    EXPECT_EQ(star.state, StarState::Idle);
    EXPECT_EQ(star.exp, 2000);
    EXPECT_EQ(dialog.heard, (std::vector<std::string>{"facility 1", "facility 7", "study"}));

    // The research of the sample's first technology at level 1 ends: its next level is its current one.
    Company().researchTech = 1;
    Client().Push(ResearchEndedAck{.remaining = 0});
    Play("expect-sent 63035");
    const TechEntry& researched = CSuperStarCompanyMgr::Get().GetTechs()[0];
    EXPECT_EQ(researched.current, "唱片成本降低10%");
    EXPECT_EQ(researched.next, "唱片成本降低15%");
    EXPECT_EQ(researched.nextPosition, 2u);
    EXPECT_EQ(Company().researchTech, 0);
    EXPECT_EQ(dialog.heard.back(), "research 0");

    // A technology that is not there only ends the countdown.
    Play("wait 100\nforget-sent");
    for (const int32_t technology : {0, 11, -3}) {
        Company().researchTech = technology;
        Client().Push(ResearchSpeedUpAck{.result = 1});
        Play("expect-box \"研发的科技已完成或不存在\"\nclick Dialog-Close\nexpect-not-sent 63035");
    }
    EXPECT_EQ(dialog.heard.size(), 4u);
}

TEST_F(AgencyScreenTest, ShelvesBeyondTheTenSlotsAndLevelsBeyondTheTableAreLeftOut) {
    EnterAgency();
    Client().Push(StarSlotsAck{.shelves = {{12, 503, 1, 5}, {0, 504, 2, 3}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}}});
    Play("wait 100\nexpect-text StarName_0 \"歌手阿明\"\nexpect-text Progress_0 \"3/71\"");
    EXPECT_EQ(CSuperStarData::Get().OwnStars().Find("晨曦")->stock[1], 5);
    // The twelfth entry empties no slot, for there are ten.
    EXPECT_TRUE(Client().IsShown("Empty_Label_9"));

    Client().Push(CompanyInfoAck{.level = 99, .exp = 1'000'000});
    Play("wait 100\nexpect-text CompanyLevel \"99\"");
    Client().Push(CompanyInfoAck{.level = 0});
    Play("wait 100\nexpect-text CompanyLevel \"0\"");
    EXPECT_FALSE(CSuperStarCompanyMgr::Get().GetShelfCapacity());
    Play("click Produce_1\nexpect-sent 63047 str:\"Ann\" i32:504");
}

TEST_F(AgencyScreenTest, ALevelUpShowsItsEffectAndAStarFromNowhereJoinsItsOwner) {
    EnterAgency();
    Client().Push(StarRefreshAck{.levelledUp = 1, .popularity = 130, .takings = 21000, .exp = 0});
    Play("expect-text CompanyLevel \"10\"\nexpect-shown UpgradeEffect\nwait 3500\nexpect-hidden UpgradeEffect");
    EXPECT_EQ(Company().popularity, 130);

    Client().Push(ProductionStartedPush{
        .owner = "Ann", .starId = 777, .starName = "新星", .kind = 3, .amount = 4, .remaining = 0});
    Client().Push(ProductionStartedPush{.owner = "Bob", .starId = 778, .starName = "别人的", .kind = 3});
    Play("wait 100");
    const StarInfo* added = CSuperStarData::Get().OwnStars().Find("新星");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->state, StarState::Producing);
    EXPECT_EQ(CSuperStarData::Get().GetStarCount("Bob"), 0u);
}

TEST_F(AgencyScreenTest, BareRefusalsAndCutMessagesLeaveTheClocksAndTheChainGoing) {
    EnterAgency();
    Play("wait 10000\nforget-sent");
    // Refusals that carry nothing but their result: the refresh is due in five minutes again, and the technologies
    // are asked for after the facilities all the same.
    Client().Push(CMsg(StarRefreshAck::kId, Bytes{1, 0, 0, 0}));
    Client().Push(CMsg(FacilitiesAck::kId, Bytes{1, 0, 0, 0}));
    Play("expect-sent 63029");
    EXPECT_TRUE(LeftAbout(300, AgencyTimer::kRefresh));
    // A friend's stars that stop short are dropped whole.
    Client().Push(CMsg(FriendStarsAck::kId, Bytes{0, 0, 0, 0, 5, 0, 0, 0}));
    Play("expect-error \"message 63073 dropped\"\nwait 100");
    EXPECT_EQ(CSuperStarData::Get().GetStarCount("Ann"), 6u);
}

TEST_F(AgencyScreenTest, WithoutTechnologiesAndBeyondTheLevelTableTheDialogsStillWork) {
    EnterAgency();
    // As without the technology table, at a level that the company table lacks.
    CSuperStarCompanyMgr::Get().ClearTechs();
    Client().Push(CompanyInfoAck{.level = 99, .exp = 1'000'000});
    Play("wait 100\nexpect-text CompanyLevel \"99\"");
    Play("click REC_btn\nexpect-enabled WinManufactureDlg\nclick Record_2\nexpect-shown WinSettingDlg");
    Play("expect-text ProduceTime \"0.5 小时\"\nmute 63051\nclick SettingEnter\nclick Dialog-Yes");
    Play("expect-sent 63051 i32:501 i32:1 i32:30\nclick Close\nexpect-hidden WinManufactureDlg");
    // The research room's speed-up panel finds its pictures after the manufacture has closed.
    Play("click Develop_btn\nexpect-enabled WinResearchRoomDlg\nclick Close\nexpect-hidden WinResearchRoomDlg");
    Play("wait 500\nforget-sent");
    // The room has asked for the technologies again.
    CSuperStarCompanyMgr::Get().ClearTechs();
    Company().researchTech = 1;
    Client().Push(ResearchEndedAck{.remaining = 0});
    Play("wait 100\nexpect-not-sent 63035");
    Play("click Produce_1\nexpect-sent 63047 str:\"Ann\" i32:504");
}

}  // namespace
