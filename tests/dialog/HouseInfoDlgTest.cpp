#include "dialog/house/CohabitHouseInfoDlg.h"

#include "2DControl/QelUIMgr.h"
#include "avatar/view/CtlAvtShow.h"
#include "base/Format.h"
#include "data/house/CohabitHouseData.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/msg/Card.h"
#include "state/State.h"
#include "support/ClientTest.h"
#include "system/render/UIPicMgr.h"

namespace {

PlantSlot Plant(uint8_t kind, uint8_t stage, int32_t growth) {
    return {.kind = kind, .stage = stage, .growth = growth, .conditions = {0, 0, 0, 0}};
}

class HouseInfoDlgTest : public CClientTest {
protected:
    /// The dialog on a screen that stands for `screen`; the stand-in's answer to 2080 is left out when `ownFacts`.
    CCohabitHouseInfoDlg& Open(StateId screen, std::string owner = {}, bool ownFacts = false) {
        IState& host = StartOnBlankScreen(screen);
        FetchOwnRecord();
        // Loaded for every screen but the hall, which loads it itself.
        CUIPicMgr::Get().LoadPics("CohabitDlg\\");
        if (ownFacts) Play("mute 2080");
        const auto opened = owner.empty() ? host.Open<CCohabitHouseInfoDlg>() : host.Open<CCohabitHouseInfoDlg>(owner);
        // The choices are copied at the close, because tests read them when the dialog is gone;
        // both stay false until then.
        opened.Then([this](const CCohabitHouseInfoDlg& closed) {
            m_bDissolveChosen = closed.IsDissolveChosen();
            m_bRestoreChosen = closed.IsRestoreChosen();
        });
        Play(Format("expect-sent 2080 str:%s", opened->Owner()));
        return *opened.operator->();
    }

    /// A house of the player's, shared with 美嘉.
    static HouseFactsAck Facts(std::vector<PotEntry> plants = {}, int32_t harvested = 0) {
        HouseFactsAck ack{.house = 501, .plants = std::move(plants), .harvested = harvested};
        ack.facts = {.district = 2, .type = 3, .date = "2026-12-01", .text = "小窝", .roommate = "美嘉"};
        // A closed of 0 means that no disbanding is pending; at 1, word holds the account id of
        // the player who asked for it.
        ack.facts.closed = 0;
        ack.facts.word = 65535;
        return ack;
    }

    // Asks the UI manager and not the dialog, so it can be called after the close.
    static bool IsOpen() { return CQelUIMgr::Get().FindControl("HouseBase") != nullptr; }

    bool m_bDissolveChosen = false, m_bRestoreChosen = false;
};

TEST(HouseFactsRules, RowsGrowthBadgesNamesAndTheNextPlant) {
    struct RowCase {
        uint8_t kind;
        std::optional<size_t> row;
    };
    // Kinds count from 1 and rows from 0, with a gap between: kind 12 is row 11, kinds 13 and 16
    // have no row, and 17 goes on at row 12.
    for (const RowCase& c : {RowCase{1, 0},
                             {12, 11},
                             {13, std::nullopt},
                             {16, std::nullopt},
                             {17, 12},
                             {18, 13},
                             {19, std::nullopt},
                             {0, std::nullopt}}) {
        EXPECT_EQ(HouseFacts::PlantRowOf(c.kind), c.row) << int(c.kind);
    }
    // The first argument is a row and the second scales its total: 1 leaves three quarters (1125
    // of 1500), 2 leaves half, and 0 and 255 leave it whole.
    EXPECT_EQ(HouseFacts::GrowthTotalOf(0, 0), 1500);
    EXPECT_EQ(HouseFacts::GrowthTotalOf(0, 255), 1500);
    EXPECT_EQ(HouseFacts::GrowthTotalOf(0, 1), 1125);
    EXPECT_EQ(HouseFacts::GrowthTotalOf(0, 2), 750);
    EXPECT_EQ(HouseFacts::GrowthTotalOf(8, 0), 0);
    EXPECT_EQ(HouseFacts::GrowthTotalOf(13, 1), 600);

    // Reaching a threshold is enough: 10 earns the first badge, 90 the second and 12990 the
    // twelfth. A negative count earns none.
    for (const auto& [harvested, badges] :
         {std::pair{9, 0u}, {10, 1u}, {89, 1u}, {90, 2u}, {12989, 11u}, {12990, 12u}, {-5, 0u}}) {
        EXPECT_EQ(HouseFacts::BadgesEarned(harvested), badges) << harvested;
    }
    EXPECT_EQ(HouseFacts::LevelName(2), "别墅");
    EXPECT_EQ(HouseFacts::LevelBonus(3), "15%");
    EXPECT_EQ(HouseFacts::AddressName(4), "彩虹岛");
    // Numbers outside the tables give an empty name.
    EXPECT_EQ(HouseFacts::LevelName(4), "");
    EXPECT_EQ(HouseFacts::AddressName(0), "");

    // Plants in the pots numbered 4 and 6.
    std::array<PlantSlot, kPotCount> garden{};
    garden[3] = Plant(1, 2, 100);
    garden[5] = Plant(2, 3, 100);
    EXPECT_EQ(HouseFacts::FirstPlant(garden), 3u);
    // The search wraps at both ends: from slot 3 forward it finds 5, from 5 it comes round to 3,
    // and backward from 3 it passes 0 to reach 5.
    EXPECT_EQ(HouseFacts::NextPlant(garden, 3, 1), 5u);
    EXPECT_EQ(HouseFacts::NextPlant(garden, 5, 1), 3u);
    EXPECT_EQ(HouseFacts::NextPlant(garden, 3, -1), 5u);
    garden[5] = {};
    // With a single plant left, the search comes back to where it began.
    EXPECT_EQ(HouseFacts::NextPlant(garden, 3, 1), 3u);
    // A plant of a kind without a row is still a plant of the garden.
    garden[0] = Plant(14, 1, 0);
    EXPECT_EQ(HouseFacts::FirstPlant(garden), 0u);
    EXPECT_EQ(HouseFacts::NextPlant(garden, 3, 1), 0u);
    EXPECT_EQ(HouseFacts::FirstPlant(std::array<PlantSlot, kPotCount>{}), std::nullopt);
}

TEST_F(HouseInfoDlgTest, TheOwnHouseShowsItsFactsAndBothResidentsButNoDisbandingOutsideIt) {
    const CPlayerInfo* own = nullptr;
    CCohabitHouseInfoDlg& dlg = Open(StateId::CommunityHall);
    // Open fetches the player's record, so the pointer is taken after it.
    own = OwnPlayer();
    ASSERT_NE(own, nullptr);
    Play("expect-text RoomLv 一般公寓\nexpect-text Exp 5%\nexpect-text Address 月光之城\nexpect-text Time 2026-12-01");
    Play(Format("expect-text UserName2 %s\nexpect-text UserName1 美嘉", own->m_szName));
    Play(Format("expect-sent 2037 str:%s\nexpect-sent 2037 str:美嘉", own->m_szName));
    Play("wait 100\nexpect-shown AvatarShow\nexpect-shown InfoPic_1\nexpect-hidden InfoPic_2");
    Play("expect-hidden disband\nexpect-hidden CHI_CancleDis\nexpect-enabled PlantInfo\nexpect-disabled BabyInfo");
    auto* view = dynamic_cast<Ctl2D::CCtlAvtShow*>(CQelUIMgr::Get().FindControl("AvatarShow"));
    ASSERT_NE(view, nullptr);
    EXPECT_NE(view->GetModel(), nullptr);
    EXPECT_NE(view->GetSecondModel(), nullptr);
    Shot("house-info");
    // The house's garden holds plants, so the plant page starts at its first.
    EXPECT_EQ(dlg.ShownPot(), 0u);
    Play("click confirm\nwait 400");
    EXPECT_FALSE(IsOpen());
}

TEST_F(HouseInfoDlgTest, ThePlantPageStepsRoundThePotsThatHoldPlantsAndSkipsNumbersOfNoPot) {
    CCohabitHouseInfoDlg& dlg = Open(StateId::CommunityHall, {}, true);
    // This garden is shared through a singleton; clearing it makes sure that what is read at the
    // end came from this push.
    CCohabitHouseData::Get().m_aPlant = {};
    // Pots are numbered from 1 in the message and from 0 in the garden: 4 and 6 land in slots 3
    // and 5, while 0 and 9 are no pot and are skipped.
    Client().Push(Facts({{.pot = 0, .plant = Plant(3, 1, 5)},
                         {.pot = 4, .plant = Plant(1, 2, 2000)},
                         {.pot = 9, .plant = Plant(3, 1, 5)},
                         {.pot = 6, .plant = Plant(9, 3, 40)}},
                        10));
    Play("expect-enabled PlantInfo\nclick PlantInfo\nexpect-shown HousePlantInfo\nexpect-hidden AvatarShow");
    EXPECT_EQ(dlg.ShownPot(), 3u);
    // Over its total, the rose shows it full.
    Play(
        "expect-text PlantName 红玫瑰\nexpect-text Income 玫瑰花束\nexpect-text progressbar 1500/1500\nexpect-shown "
        "Show4");
    // Kind 9 is row 8, whose total is 0, so its growth of 40 is cut to 0/0.
    Play("click rightarrow\nexpect-text PlantName 新手桃树\nexpect-text progressbar 0/0\nexpect-shown Show6");
    // The second step right wraps from pot 6 to pot 4, and the step left wraps back again.
    Play("expect-hidden Show4\nclick rightarrow\nexpect-text PlantName 红玫瑰\nclick leftarrow\nexpect-shown Show6");
    // Ten harvested is exactly one badge. InfoPic_3 belongs to the house page and returns with it
    // below.
    Play("expect-shown count1\nexpect-hidden count2\nexpect-hidden InfoPic_3");
    Shot("house-info-plants");
    EXPECT_EQ(dlg.Garden()[0].kind, 0);
    // The player's own house: the love house's garden hears of it.
    EXPECT_EQ(CCohabitHouseData::Get().m_aPlant[3].kind, 1);
    EXPECT_EQ(CCohabitHouseData::Get().m_aPlant[0].kind, 0);
    Play("click BaseInfo\nexpect-shown HouseBase\nexpect-hidden Show6\nexpect-shown InfoPic_3");
}

TEST_F(HouseInfoDlgTest, AnotherCouplesHouseLeavesTheOwnGardenAndAFailedCardClosesTheDialog) {
    Open(StateId::CommunityHall, "阿峰", true);
    CCohabitHouseData::Get().m_aPlant = {};
    // Their first pot holds a kind that the tables do not know: shown, with nothing to tell of it.
    HouseFactsAck other = Facts({{.pot = 1, .plant = Plant(15, 2, 10)}, {.pot = 2, .plant = Plant(5, 2, 10)}}, 12990);
    other.facts.roommate = "糖糖";
    // No address has the number 9, so the field is expected to be empty.
    other.facts.district = 9;
    Play("mute 2037");
    Client().Push(other);
    Play("expect-sent 2037 str:阿峰\nexpect-text Address \"\"\nclick PlantInfo\nexpect-shown count12");
    Play("expect-text PlantName \"\"\nexpect-text Income \"\"\nexpect-text progressbar \"\"");
    Play("click rightarrow\nexpect-text PlantName 喇叭花树\nexpect-text progressbar 10/800");
    // Pot 2 did hold a plant in this ack, but the house is another player's, so the shared garden
    // keeps its empty slot.
    EXPECT_EQ(CCohabitHouseData::Get().m_aPlant[1].kind, 0);
    Client().Push(PlayerCardAck{.result = 1});
    Play("expect-box 读取用户信息失败\nwait 400");
    EXPECT_FALSE(IsOpen());
}

TEST_F(HouseInfoDlgTest, InsideTheHouseOnlyTheAskerTakesTheDisbandingBack) {
    Open(StateId::CohabitHouse, {}, true);
    HouseFactsAck pending = Facts();
    pending.facts.closed = 1;
    // One more than the player's own id stands for another asker: the click brings a refusal and
    // the dialog stays open.
    pending.facts.word = CPlayerInfoMgr::Get().m_nAccountId + 1;
    Client().Push(pending);
    Play("expect-shown CHI_CancleDis\nexpect-hidden disband\nclick CHI_CancleDis");
    Play("expect-box 对不起，只有提出解散要求的玩家才能恢复爱的小屋\nclick Dialog-Close");
    EXPECT_TRUE(IsOpen());
    // A second ack replaces the facts in the open dialog; with the player as the asker, the same
    // button closes it and reports a restore.
    pending.facts.word = CPlayerInfoMgr::Get().m_nAccountId;
    Client().Push(pending);
    Play("click CHI_CancleDis\nwait 400");
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(m_bRestoreChosen);
    EXPECT_FALSE(m_bDissolveChosen);
}

TEST_F(HouseInfoDlgTest, InsideTheHouseAResidentMayAskToDisband) {
    Open(StateId::CohabitHouse, {}, true);
    Client().Push(Facts());
    // With no disbanding pending the other button is offered, and the click closes the dialog with
    // that choice set.
    Play("expect-shown disband\nexpect-hidden CHI_CancleDis\nclick disband\nwait 400");
    EXPECT_TRUE(m_bDissolveChosen);
    EXPECT_FALSE(m_bRestoreChosen);
}

}  // namespace
