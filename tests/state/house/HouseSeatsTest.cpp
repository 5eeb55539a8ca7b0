/*
 * Drives CHouseSeats with pushed messages, keys and scene clicks, and checks where the figures
 * stand, which way they face, which style flags they wear and what is sent back. The fixture puts
 * two records into the CCohabitHouseData singleton, then builds a small house screen with one
 * figure for each record; that order matters, because EnterScreen reads the records. Resident
 * numbers index the records, the figures and the seats alike. The places where residents rest are
 * kept in the records, so they outlast a screen. The last test needs no client and reads only the
 * static tables.
 */
#include "state/house/HouseSeats.h"

#include "avatar/AvatarBuilder.h"
#include "avatar/AvatarPacks.h"
#include "data/house/CohabitHouseData.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/cohabit/CohabitTaskDlg.h"
#include "net/msg/HouseSeats.h"
#include "net/msg/InterMotion.h"
#include "net/msg/LoveHouse.h"
#include "net/msg/Plant.h"
#include "platform/InputEvent.h"
#include "scene/actor/SceneActor.h"
#include "scene/stage/StageScene.h"
#include "scene/stage/table/SceneNames.h"
#include "state/StateMgr.h"
#include "state/common/Screen.h"
#include "state/house/HouseGarden.h"
#include "support/ClientTest.h"
#include "system/files/Pack.h"
#include "system/render/Camera.h"
#include "system/render/CameraMgr.h"
#include "system/render/SceneMath.h"
#include "system/render/SceneMgr.h"
#include "system/render/UIPicMgr.h"

namespace {

constexpr std::string_view kPartner = "美嘉";

/// The love house's seats on a screen of their own, over scene 39, with figures that the test makes.
class CSeatsScreen final : public CScreen {
public:
    CHouseGarden garden{*this, PlantHouse::Love};
    CHousePairMotion pairMotion;
    // Members are built in the order they are declared, so garden and pairMotion exist when seats
    // takes references to them. The actors array comes after, so this lookup must not be called
    // while seats is being constructed or destroyed. It reads the array anew at each call, which
    // lets EnterScreen fill in the figures later, and it gives null for seat 2 and above instead
    // of indexing past the end.
    CHouseSeats seats{*this, [this](uint8_t seat) { return seat < 2 ? actors[seat].get() : nullptr; }, garden,
                      pairMotion};
    std::array<std::unique_ptr<CSceneActor>, 2> actors;
};

class HouseSeatsTest : public CClientTest {
protected:
    void SetUp() override {
        // Has to be set before EnterScreen asks for the state: the reference dynamic_cast there
        // throws std::bad_cast on any other screen. Other ids get null from here, the community
        // hall among them, which EnterScreenAgain still reaches.
        Options().makeState = [](StateId id) -> std::unique_ptr<IState> {
            if (id == StateId::CohabitHouse) return std::make_unique<CSeatsScreen>();
            return nullptr;
        };
        StartOnBlankScreen();
        CPlayerInfo& own = FetchOwnRecord();
        CPlayerInfo partner;
        partner.m_szName = kPartner;
        // The house keeps the address of the record that the manager returns, not of the local
        // partner, which is gone when SetUp ends.
        CPlayerInfo& mate = CPlayerInfoMgr::Get().AddOrUpdatePlayer(partner);
        CCohabitHouseData& house = CCohabitHouseData::Get();
        house.m_decoration.type = 1;
        house.m_byOwnIndex = 0;
        house.m_byPartnerIndex = 1;
        house.m_apResident = {&own, &mate};

        EnterScreen();
        // A muted message can still be looked for: the tests below find these three with
        // ExpectSent and WasSent.
        Client().Mute(LoveHouseMove::kId);
        Client().Mute(LoveHouseRest::kId);
        Client().Mute(LoveHouseStandUp::kId);
    }
    /// The screen anew, with the residents' figures standing where they came in.
    void EnterScreen() {
        Client().RequestState(StateId::CohabitHouse);
        Client().WaitState(StateId::CohabitHouse);
        // The state manager owns the screen, so this pointer is good only until the next change of
        // state and is fetched again on each entry.
        m_pScreen = &dynamic_cast<CSeatsScreen&>(*CStateMgr::Get().GetCurrentState());
        // Made before the figures, since each of them is given a pointer to this scene's walk
        // mask.
        m_pScene = std::make_unique<CStageScene>(SceneId::kFirstLoveHouse);
        // Stays in scope to the end of the function and so covers each CreateAvatar call in the
        // loop.
        const CPackScope pack(AvatarPack::kPlayers);
        const CCohabitHouseData& house = CCohabitHouseData::Get();
        for (uint8_t seat = 0; seat < 2; ++seat) {
            CPlayerInfo& record = *house.m_apResident[seat];
            auto& actor = m_pScreen->actors[seat];
            actor = std::make_unique<CSceneActor>(record, CreateAvatar(record), &m_pScene->GetWalkMask(),
                                                  m_pScene->GetSceneNum());
            actor->m_szName = record.m_szName;
            actor->SetPosition(kStart);
            // Fixed at entry. With m_byOwnIndex 0 the first figure is the player's and with 1 the
            // second; a later change of the index does not reach this mark until the screen is
            // entered again.
            actor->m_bOwn = seat == house.m_byOwnIndex;
        }
        // Comes last, when the lookup already finds both figures at their starting point.
        m_pScreen->seats.Attach(*m_pScene);
    }
    /// As after a replay, which leaves the house's screen but not the house.
    void EnterScreenAgain() {
        Client().RequestState(StateId::CommunityHall);
        Client().WaitState(StateId::CommunityHall);
        EnterScreen();
    }
    void TearDown() override {
        // The house data is a singleton and outlives the test, so the pointers to this test's
        // records are taken out for the next one.
        CCohabitHouseData::Get().m_apResident = {};
        CClientTest::TearDown();
    }

    CHouseSeats& Seats() { return m_pScreen->seats; }
    CSceneActor& Actor(uint8_t seat) { return *m_pScreen->actors[seat]; }
    /// A key on the catcher, then a frame for the walk step.
    void Key(int key, bool down) {
        Seats().OnKey(key, down);
        Client().Step();
    }

    static constexpr Vec3 kStart{0, 0, 0};
    CSeatsScreen* m_pScreen = nullptr;
    std::unique_ptr<CStageScene> m_pScene;
    // A member and not a local, because the camera manager is handed its address; a test that
    // calls ShowScene ends with ClearCamera.
    CCamera m_camera{{0, 65, -240}, {0, 20, 200}};

    /// The scene in the screen's 3D view, under the house's camera.
    void ShowScene() {
        CSceneMgr::Get().GetRoot().AddChild(m_pScene->GetNode());
        CCameraMgr::Get().ChangeCamera(&m_camera);
    }
    static Point Pixel(const Vec3& point) {
        // Uses the matrices as they are at the moment of the call. After the camera or the figure
        // it follows has moved, a frame has to run first, or the pixel belongs to the old view.
        const Vec3 at = ProjectToScreen(point, CCameraMgr::Get().GetViewMatrix(), CCameraMgr::Get().GetProjMatrix());
        return Point{TruncToInt(at.x), TruncToInt(at.y)};
    }
};

TEST_F(HouseSeatsTest, AnArrowWalksTheOwnFigureAndTellsTheHousemateWhereItStartedAndStopped) {
    Key(kKeyLeft, true);
    // One press sends two messages of the same kind, a stop and then a start, and they are taken
    // here in the order they were sent. Reading only the first would see the stop.
    LoveHouseMove stop = Client().ExpectSent<LoveHouseMove>();
    EXPECT_EQ(stop.mode, LoveHouseMove::kStop);
    const LoveHouseMove start = Client().ExpectSent<LoveHouseMove>();
    EXPECT_EQ(start.mode, LoveHouseMove::kStart);
    EXPECT_EQ(start.direction, 1);
    EXPECT_EQ(start.position, kStart);
    EXPECT_TRUE(Actor(0).IsWalking());

    // Letting go of another arrow changes nothing; letting go of this one stops the walk.
    Key(kKeyRight, false);
    EXPECT_TRUE(Actor(0).IsWalking());
    EXPECT_FALSE(Client().WasSent(LoveHouseMove::kId));
    Key(kKeyLeft, false);
    stop = Client().ExpectSent<LoveHouseMove>();
    EXPECT_EQ(stop.mode, LoveHouseMove::kStop);
    EXPECT_EQ(stop.direction, 1);
    EXPECT_FALSE(Actor(0).IsWalking());
}

TEST_F(HouseSeatsTest, TheHousematesStepsArePlayedBackAndOthersAreLeftAlone) {
    Client().Push(LoveHouseMoveNotice{1, {.direction = 3, .mode = LoveHouseMove::kStart, .position = {10, 0, 20}}});
    EXPECT_TRUE(Actor(1).IsWalking());
    EXPECT_EQ(CCohabitHouseData::Get().m_byActingIndex, 1);
    // The position in the message goes into the resident's record as well as to the figure.
    EXPECT_EQ(CCohabitHouseData::Get().m_apResident[1]->m_pose.position, (Vec3{10, 0, 20}));
    // The start shows as soon as it is pushed; the stop is checked after a frame has run.
    Client().Push(LoveHouseMoveNotice{1, {.direction = 3, .mode = LoveHouseMove::kStop, .position = {10, 0, 20}}});
    Client().Step();
    EXPECT_FALSE(Actor(1).IsWalking());

    // The own seat, a seat that the house has not, and a direction that is none move nobody.
    for (const LoveHouseMoveNotice& ignored :
         {LoveHouseMoveNotice{0, {.position = {50, 0, 50}}}, LoveHouseMoveNotice{5, {.position = {50, 0, 50}}},
          LoveHouseMoveNotice{1, {.direction = 9, .position = {50, 0, 50}}}}) {
        Client().Push(ignored);
        EXPECT_NE(Actor(0).GetPosition(), (Vec3{50, 0, 50}));
        EXPECT_NE(Actor(1).GetPosition(), (Vec3{50, 0, 50}));
    }
}

TEST_F(HouseSeatsTest, TheSofaSeatsTheOwnFigureUntilAnArrowStandsItUp) {
    // Set beforehand so that the change can be seen: resting takes both flags off, and standing up
    // puts them back.
    Actor(0).m_styles.flags.set(0).set(26);
    // The first value is the result, 0 for a granted rest, and the second is the place. Place 5 in
    // scene 39 seats the figure at {24, 0, 97}, and its point for getting up is {26, 0, 88}.
    Client().Push(LoveHouseRestReply{0, 5});
    EXPECT_EQ(Actor(0).GetPosition(), (Vec3{24, 0, 97}));
    EXPECT_EQ(Actor(0).m_fFacing, 0);
    EXPECT_FALSE(Actor(0).m_styles.flags[0] || Actor(0).m_styles.flags[26]);

    Key(kKeyDown, true);
    Client().ExpectSent(LoveHouseStandUp::kId);
    // Key has already run a frame by now, and the figure is still exactly on the point for getting
    // up. The press that ends a rest does not also carry the figure off on a walk.
    EXPECT_EQ(Actor(0).GetPosition(), (Vec3{26, 0, 88}));
    EXPECT_TRUE(Actor(0).m_styles.flags[0] && Actor(0).m_styles.flags[26]);
}

TEST_F(HouseSeatsTest, ARefusedRestOrAPlaceThatNoHouseHasMovesNobody) {
    Client().Push(LoveHouseRestReply{LoveHouseRestReply::kNoFreePlace});
    Client().ExpectBox("没有空位置");
    Play("click Dialog-Close");
    Client().Push(LoveHouseRestReply{0, 200});
    EXPECT_EQ(Actor(0).GetPosition(), kStart);
    // These two fail for different reasons: the first has a resident's name but a place that is
    // not in the tables, the second has place 1 but a name that neither resident bears.
    Client().Push(LoveHouseRestNotice{std::string(kPartner), 200});
    Client().Push(LoveHouseRestNotice{"nobody", 1});
    EXPECT_FALSE(Seats().IsSeated(1));
    EXPECT_EQ(Actor(1).GetPosition(), kStart);
}

TEST_F(HouseSeatsTest, TheHousemateRestsOnItsPlaceAndGetsUpBesideIt) {
    Actor(1).m_styles.flags.set(9);
    // The housemate is told by name and not by number. Place 0 is a real place, so zero cannot
    // mean that someone stands; kStandingPlace is the value for that.
    Client().Push(LoveHouseRestNotice{std::string(kPartner), 0});
    EXPECT_TRUE(Seats().IsSeated(1));
    EXPECT_EQ(Actor(1).GetPosition(), (Vec3{-268, 0, 59}));
    EXPECT_EQ(Actor(1).m_fFacing, -90);
    EXPECT_FALSE(Actor(1).m_styles.flags[9]);
    // The notice carries only the name. The point {-269, 0, 2} has to come from the place 0 that
    // was remembered when the rest began, and so has flag 9.
    Client().Push(LoveHouseStandUpNotice{{std::string(kPartner)}});
    EXPECT_FALSE(Seats().IsSeated(1));
    EXPECT_EQ(Actor(1).GetPosition(), (Vec3{-269, 0, 2}));
    EXPECT_TRUE(Actor(1).m_styles.flags[9]);
}

// The residents' records keep where they rest, for a screen built anew to seat them again; each gets up beside their
// own place, here with the own player as resident 1.
TEST_F(HouseSeatsTest, ResidentsWhoRestAreSeatedAgainOnAScreenBuiltAnewAndGetUpBesideTheirPlaces) {
    CCohabitHouseData& house = CCohabitHouseData::Get();
    // The records now run housemate, player, so figure 0 is hers and figure 1 is the player's.
    // Both indices must be swapped along with them, and the screen entered again, because the
    // figures are built by resident number.
    std::ranges::reverse(house.m_apResident);
    house.m_byOwnIndex = 1;
    house.m_byPartnerIndex = 0;
    EnterScreenAgain();
    Client().Push(LoveHouseRestReply{0, 5});
    Client().Push(LoveHouseRestNotice{std::string(kPartner), 0});
    EXPECT_EQ(house.m_apResident[1]->m_byHousePlace, 5);
    EXPECT_EQ(house.m_apResident[0]->m_byHousePlace, 0);

    EnterScreenAgain();
    // Set after the new figures are made and before they are seated: seating has to take the flag
    // off and remember it, so that standing up can return it further down.
    Actor(1).m_styles.flags.set(0);
    // The new seats object has seen no rest message and the figures stand at kStart. The places 5
    // and 0 can come only from the records.
    Seats().SeatResidentsAtEntry();
    EXPECT_TRUE(Seats().IsSeated(0) && Seats().IsSeated(1));
    EXPECT_EQ(Actor(1).GetPosition(), (Vec3{24, 0, 97}));
    EXPECT_EQ(Actor(0).GetPosition(), (Vec3{-268, 0, 59}));
    EXPECT_EQ(Actor(0).m_fFacing, -90);
    EXPECT_FALSE(Actor(1).m_styles.flags[0]);

    Key(kKeyDown, true);
    Client().ExpectSent(LoveHouseStandUp::kId);
    EXPECT_EQ(Actor(1).GetPosition(), (Vec3{26, 0, 88}));
    EXPECT_TRUE(Actor(1).m_styles.flags[0]);
    Key(kKeyDown, false);
    Client().Push(LoveHouseStandUpNotice{{std::string(kPartner)}});
    EXPECT_EQ(Actor(0).GetPosition(), (Vec3{-269, 0, 2}));

    // Both stand now, and the next screen leaves them standing.
    EnterScreenAgain();
    Seats().SeatResidentsAtEntry();
    EXPECT_FALSE(Seats().IsSeated(0) || Seats().IsSeated(1));
    EXPECT_EQ(Actor(0).GetPosition(), kStart);
    EXPECT_EQ(Actor(1).GetPosition(), kStart);
}

TEST_F(HouseSeatsTest, APlaceIsForgottenWhenItsResidentLeavesOrComesIn) {
    CCohabitHouseData& house = CCohabitHouseData::Get();
    CPlayerInfo& own = *house.m_apResident[0];
    CPlayerInfo& mate = *house.m_apResident[1];
    // Seats the player on place 4 and the housemate on place 3, and may be run again while one of
    // them still rests. A failed ASSERT inside a lambda leaves only the lambda, so the test itself
    // would go on.
    const auto rest = [&] {
        Client().Push(LoveHouseRestReply{0, 4});
        Client().Push(LoveHouseRestNotice{std::string(kPartner), 3});
        ASSERT_EQ(own.m_byHousePlace, 4);
        ASSERT_EQ(mate.m_byHousePlace, 3);
    };
    PlayerSheet comer;
    comer.m_szName = kPartner;
    rest();
    ASSERT_TRUE(Seats().IsSeated(1));
    // Clears the place of resident 1 alone; the player stays seated on place 4.
    Client().Push(LoveHousePartnerLeave{1});
    EXPECT_EQ(mate.m_byHousePlace, kStandingPlace);
    EXPECT_FALSE(Seats().IsSeated(1));
    EXPECT_EQ(own.m_byHousePlace, 4);
    EXPECT_TRUE(Seats().IsSeated(0));
    // She comes in again, standing; the player's own leaving stands both.
    Client().Push(LoveHousePartnerEnter{1, comer});
    // Her record is used again and not replaced, which keeps the reference mate good for the
    // checks that follow.
    ASSERT_EQ(house.m_apResident[1], &mate);
    EXPECT_FALSE(Seats().IsSeated(1));
    rest();
    // This time she comes in without having left, while her record still says place 3. Coming in
    // has to clear the place by itself.
    Client().Push(LoveHousePartnerEnter{1, comer});
    EXPECT_EQ(mate.m_byHousePlace, kStandingPlace);
    EXPECT_FALSE(Seats().IsSeated(1));
    rest();
    Client().Push(LoveHouseLeaveReply{0});
    EXPECT_EQ(own.m_byHousePlace, kStandingPlace);
    EXPECT_EQ(mate.m_byHousePlace, kStandingPlace);
}

TEST_F(HouseSeatsTest, APairMotionHoldsTheArrowsAndAPairedHousemateWhoWalksLetsGo) {
    CHousePairMotion& pair = m_pScreen->pairMotion;
    ASSERT_TRUE(pair.Start({{{&Actor(0), true}, {&Actor(1), false}}},
                           {.initiator = Actor(0).m_szName, .partner = std::string(kPartner), .code = 101195}));
    // While the pair motion runs, the arrow neither starts a walk nor sends anything.
    Key(kKeyLeft, true);
    EXPECT_FALSE(Actor(0).IsWalking());
    EXPECT_FALSE(Client().WasSent(LoveHouseMove::kId));
    ASSERT_TRUE(pair.IsPaired(1));
    // The notice is a stop and not a start, and it still ends the pair motion, for both figures at
    // once.
    Client().Push(LoveHouseMoveNotice{1, {.direction = 3, .mode = LoveHouseMove::kStop, .position = {10, 0, 20}}});
    EXPECT_FALSE(pair.IsPaired(0) || pair.IsPaired(1));
}

TEST_F(HouseSeatsTest, AVisitorNeitherWalksNorStandsUp) {
    // An index of 2 is neither resident. It is changed after the figures were made, so figure 0
    // still bears m_bOwn; the arrows and the rest reply have to go by the house's index and not by
    // that mark.
    CCohabitHouseData::Get().m_byOwnIndex = 2;
    Key(kKeyUp, true);
    EXPECT_FALSE(Actor(0).IsWalking());
    EXPECT_FALSE(Client().WasSent(LoveHouseMove::kId));
    Client().Push(LoveHouseRestReply{0, 3});
    EXPECT_EQ(Actor(0).GetPosition(), kStart);
}

TEST_F(HouseSeatsTest, AClickOnAPotAsksAboutItAndOneBesideThePotsAsksNothing) {
    ShowScene();
    // A frame has to run under the new camera before Pixel reads its matrices.
    Client().Step();
    const Point pot = Pixel({-150.2f, 8, 166});
    Seats().OnScenePointer(pot.x, pot.y, true);
    EXPECT_EQ(Client().ExpectSent<PlantInfoRequest>().house, PlantHouse::Love);
    EXPECT_EQ(m_pScreen->garden.SelectedPot(), 2);
    const Point sky = Pixel({0, 400, 400});
    Seats().OnScenePointer(sky.x, sky.y, true);
    // Gives a request that might go out with the next frame the chance to do so before its absence
    // is checked.
    Client().Step();
    EXPECT_FALSE(Client().WasSent(PlantInfoRequest::kId));
    // The manager was given the address of the fixture's camera, which is destroyed with the
    // fixture.
    CCameraMgr::Get().ClearCamera();
}

TEST_F(HouseSeatsTest, TheTaskBoardIsInViewUnderItsMarkOnceTheOwnFigureWalksUpToIt) {
    ShowScene();
    CUIPicMgr::Get().LoadPics("CohabitDlg\\");
    const Vec3 mark = kLoveHouseProps[0].taskMark;
    // The camera follows the own figure to the room's left end.
    Actor(0).SetPosition({mark.x + 40, 0, mark.z + 40});
    Actor(0).Update();
    Client().Step();
    const Point shown = Pixel(mark);
    EXPECT_TRUE(shown.x > 0 && shown.x < 718 && shown.y > 46 && shown.y < 600) << shown.x << ", " << shown.y;
    // The board stands under its mark.
    const Point board = Pixel(mark - Vec3{0, 30, 0});
    Seats().OnScenePointer(board.x, board.y, true);
    // The dialog is looked for only after a frame has followed the click.
    Client().Step();
    EXPECT_TRUE(m_pScreen->Dialogs().IsOpen<CCohabitTaskDlg>());
    CCameraMgr::Get().ClearCamera();
}

TEST(HouseSeatsTables, EachHouseHasItsPlacesAndEachWornItemItsRefusal) {
    // The first argument is the scene number and the second the place. The same place differs
    // between houses: the point for getting up is looked up by both.
    EXPECT_EQ(CHouseSeats::PlacePoint(40, 1), (Vec3{-281, 0, 30}));
    EXPECT_EQ(CHouseSeats::PlacePoint(41, 2), (Vec3{-221, 0, 53}));
    EXPECT_EQ(CHouseSeats::StandUpPoint(41, 1), (Vec3{-255, 0, -13}));
    EXPECT_EQ(CHouseSeats::StandUpPoint(40, 6), (Vec3{70, 0, 91}));
    EXPECT_EQ(CHouseSeats::StandUpPoint(39, 7), (Vec3{68, 0, 53}));
    // An unknown scene, such as 50, or a place outside the table, such as 255, gives an empty
    // result. Callers have to test it before they read a point from it.
    EXPECT_FALSE(CHouseSeats::PlacePoint(50, 1));
    EXPECT_FALSE(CHouseSeats::StandUpPoint(39, 255));

    const struct {
        int32_t item;
        RestKind kind;
        std::string_view text;
    } cases[] = {
        {17380, RestKind::Sofa, "请先卸下筋斗云，再坐沙发吧"},
        {27684, RestKind::Bed, "请先卸下飞行扫把，再躺上床吧"},
        {23269, RestKind::Sofa, "请先卸下跷跷板，再坐沙发吧"},
        {28940, RestKind::Bed, "请先卸下坐骑，再躺上床吧"},
        {27693, RestKind::Sofa, "请先卸下坐骑，再坐沙发吧"},
        {910101, RestKind::Bed, "请先卸下尾巴，再坐沙发吧"},
        {23314, RestKind::Bed, "请先卸下气球，再躺上床吧"},
        {17381, RestKind::Sofa, ""},
        {kNoItem, RestKind::Bed, ""},
    };
    // All cases share this one line, so the item number is added to tell which of them failed.
    for (const auto& c : cases) EXPECT_EQ(CHouseSeats::WornRefusal(c.item, c.kind), c.text) << c.item;
}

}  // namespace
