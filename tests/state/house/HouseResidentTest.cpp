/*
 * Drives the player's figure and name card in the single house through building, walking keys and
 * server messages. A test can prepare the player's record first and then call Enter, which sets up
 * the stage, builds the resident on it and runs one frame. Pushed messages refresh the card or the
 * figure by themselves, while a record changed by hand shows after another Build or such a
 * message. Build can therefore run repeatedly and must not repeat one-time changes.
 */
#include "state/house/HouseResident.h"

#include "data/player/DressInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/msg/Hall.h"
#include "net/msg/Item.h"
#include "net/msg/Player.h"
#include "net/msg/RoomGame.h"
#include "platform/InputEvent.h"
#include "scene/actor/SceneActor.h"
#include "scene/stage/StageScene.h"
#include "state/State.h"
#include "support/ClientTest.h"
#include "system/render/CameraMgr.h"
#include "system/render/SceneMgr.h"
#include "system/render/UIPicMgr.h"

namespace {

class HouseResidentTest : public CClientTest {
protected:
    void SetUp() override {
        m_pScreen = &StartOnBlankScreen(StateId::MyHouse);
        // What the house loads before it builds the card.
        for (const char* folder :
             {"Room\\", "Arrow\\", "PlantTip\\", "Emblem\\", "Item2D_Pack\\", "PlayerInformationDlg\\"})
            CUIPicMgr::Get().LoadPics(folder);
        m_pCamera = std::make_unique<CCamera>(Vec3{125, 120, -400}, Vec3{125, 20, -168});
        // The manager gets a plain pointer while the fixture keeps the camera, so TearDown has to
        // clear it from the manager before the fixture itself is destroyed.
        CCameraMgr::Get().ChangeCamera(m_pCamera.get());
    }
    void TearDown() override {
        m_pResident.reset();
        m_pScene.reset();
        CCameraMgr::Get().ClearCamera();
        CClientTest::TearDown();
    }

    CHouseResident& Enter(bool withRecord = true) {
        // A record that the test fetched and filled beforehand is kept; passing false skips the
        // fetch, for the case of a player without one.
        if (withRecord && !m_pOwn) m_pOwn = &FetchOwnRecord();
        m_pScene = std::make_unique<CStageScene>(SceneId::kSingleHouse);
        CSceneMgr::Get().GetRoot().AddChild(m_pScene->GetNode());
        m_pResident = std::make_unique<CHouseResident>(*m_pScreen);
        m_pResident->Build(*m_pScene);
        Client().Step();
        return *m_pResident;
    }
    const CHouseResident::Card& Card() const { return m_pResident->GetCard(); }
    // Dereferences the figure, so it must not be used when none was built, as happens without a
    // record.
    CSceneActor& Actor() const { return *m_pResident->Actor(); }

    IState* m_pScreen = nullptr;
    CPlayerInfo* m_pOwn = nullptr;
    std::unique_ptr<CCamera> m_pCamera;
    std::unique_ptr<CStageScene> m_pScene;
    std::unique_ptr<CHouseResident> m_pResident;
};

TEST_F(HouseResidentTest, TheCardNamesTheOwnPlayerAndTheFigureStaysWhereItStoodOnARebuild) {
    m_pOwn = &FetchOwnRecord();
    m_pOwn->m_wLevel = 42;
    Enter();
    ASSERT_NE(m_pResident->Actor(), nullptr);
    EXPECT_EQ(Actor().GetPosition(), CHouseResident::kEntrance);
    EXPECT_TRUE(Actor().m_bOwn);
    EXPECT_EQ(Card().name.GetText(), m_pOwn->m_szName);
    EXPECT_EQ(Card().level.GetText(), "LV: 42");
    EXPECT_TRUE(Card().arrow.IsVisible());
    Client().Wait(200);
    Shot("house-card");
    // The level follows the name, four pixels a byte.
    const float gap = Card().level.Get()->GetPosition().x - Card().name.Get()->GetPosition().x;
    // A name of 8 bytes puts the level 32 to the right of it; bytes count, not characters.
    EXPECT_EQ(gap, 4.0f * static_cast<float>(m_pOwn->m_szName.size()));

    const Vec2 arrow = Card().arrow.Get()->GetPosition();
    EXPECT_EQ(arrow.y, -90) << "a family lifts the arrow";
    const Vec3 elsewhere{100, 1, -150};
    // A place other than the entrance shows whether the second Build keeps the figure where it is.
    // The arrow is compared too, because a lift added at each Build would pile up.
    Actor().SetPosition(elsewhere);
    m_pResident->Build(*m_pScene);
    EXPECT_EQ(Actor().GetPosition(), elsewhere);
    EXPECT_EQ(Card().arrow.Get()->GetPosition(), arrow) << "and only once";
}

TEST_F(HouseResidentTest, EmblemLevelsShowAPictureAndMastersAColouredName) {
    m_pOwn = &FetchOwnRecord();
    // 195 is the last level with a picture, so the level text stays empty and the name white; 196
    // switches to S1 and a coloured name.
    m_pOwn->m_wLevel = 195;
    m_pOwn->m_byTitle = 25;
    // Feeds only the picture of the card; no check reads it.
    m_pOwn->m_abyPlantTip = {1, 0, 2, 1};
    Enter();
    EXPECT_EQ(Card().level.GetText(), "");
    Client().Wait(200);
    Shot("house-card-marks");
    EXPECT_EQ(Card().name.Get()->GetTextColor(), kWhite);
    m_pOwn->m_wLevel = 196;
    m_pResident->Build(*m_pScene);
    EXPECT_EQ(Card().level.GetText(), "LV: S1");
    EXPECT_EQ(Card().name.Get()->GetTextColor(), 0xffff7600u);
}

TEST_F(HouseResidentTest, OnlyTheHeldDirectionStopsTheWalkAndAnOpenDialogKeepsTheFigureStill) {
    Enter();
    m_pResident->OnWalkKey(kKeyUp, true);
    EXPECT_TRUE(Actor().IsWalking());
    Client().Wait(300);
    m_pResident->OnWalkKey(kKeyLeft, false);
    EXPECT_TRUE(Actor().IsWalking()) << "letting go of another key";
    m_pResident->OnWalkKey(kKeyUp, false);
    Client().Wait(300);
    EXPECT_FALSE(Actor().IsWalking());
    EXPECT_NE(Actor().GetPosition(), CHouseResident::kEntrance);

    const Vec3 stood = Actor().GetPosition();
    m_pResident->OnWalkKey(kKeyA, true);
    Client().Wait(300);
    EXPECT_EQ(Actor().GetPosition(), stood) << "not a walking key";
}

TEST_F(HouseResidentTest, AFigureWithoutARecordIsNotBuiltAndTheKeysDoNothing) {
    ASSERT_EQ(OwnPlayer(), nullptr);
    Enter(false);
    EXPECT_EQ(m_pResident->Actor(), nullptr);
    EXPECT_EQ(Card().name.GetText(), "");
    // There is no figure to move; the test passes if the key is simply dropped.
    m_pResident->OnWalkKey(kKeyUp, true);
}

TEST_F(HouseResidentTest, WornItemsOfTheLaterKindsTakeTheirSlotsAndTheListIsNotAskedForAgain) {
    Enter();
    const int32_t tail = m_pOwn->IsMale() ? 7006 : 7007;
    // The list entry gives -1 as its slot, so the place to look in has to be worked out from the
    // item code, which differs by gender.
    const std::optional<size_t> slot = AvatarSlotOfItem(tail);
    ASSERT_TRUE(slot.has_value());
    // `more` announces a further part, which is what leads to the request checked at the end.
    ItemListAck list{.first = true, .more = true};
    list.items.push_back({.slot = -1, .code = tail, .equipped = true});
    list.items.push_back({.slot = -1, .code = 8448, .equipped = false});
    list.items.push_back({.slot = -2, .code = 100140, .equipped = true});
    Client().Push(list);
    EXPECT_EQ(m_pOwn->m_anEquip[*slot], tail);
    EXPECT_FALSE(m_pOwn->m_abyFeature[0]) << "an item not worn sets no mark";
    EXPECT_NE(m_pOwn->m_anEquip[0], kNoItem) << "the body's default parts are filled in";
    ASSERT_NE(m_pResident->Actor(), nullptr);

    // Only the item bag asks for the next part: one request, not two.
    Client().ExpectSent<ItemListReq>();
    Client().Step();
    EXPECT_FALSE(Client().WasSent(ItemListReq::kId));
}

TEST_F(HouseResidentTest, ATitleChangeShowsTheTablesFirstRowThatTheEntryLeftEmpty) {
    m_pOwn = &FetchOwnRecord();
    m_pOwn->m_byTitle = 20;
    m_pOwn->m_bHasRanks = false;
    Enter();
    EXPECT_EQ(Card().title.GetText(), "");
    // The title is 20 before and after, yet the text changes: the reply alone counts as a change.
    // The last reply carries a nonzero result and leaves the text as it was.
    Client().Push(OwnTitleAck{.result = 0, .title = 20});
    EXPECT_EQ(Card().title.GetText(), "不显示");
    Client().Push(OwnTitleAck{.result = 0, .title = 25});
    EXPECT_EQ(Card().title.GetText(), "爱宠达人");
    Client().Push(OwnTitleAck{.result = 1, .title = 1});
    EXPECT_EQ(Card().title.GetText(), "爱宠达人");
}

TEST_F(HouseResidentTest, TheItemPackTakesTurnsWithTheCardAndOtherSeatsAreIgnored) {
    Enter();
    // Long frames keep the long waits cheap: 35 seconds take 350 frames.
    Client().SetFrameLength(100);
    Client().Push(ItemPackNotice{.seat = 3, .shown = true, .code = 101314});
    EXPECT_FALSE(m_pResident->IsPackAlternating()) << "the single house has one card";

    Client().Push(ItemPackNotice{.seat = 0, .shown = true, .code = 101314});
    EXPECT_TRUE(m_pOwn->m_bItemPackShown);
    EXPECT_EQ(m_pOwn->m_nItemPack, 101314);
    Client().Step();
    EXPECT_TRUE(Card().pack.IsVisible());
    EXPECT_FALSE(Card().name.IsVisible());
    // The pack has given way after about 10.6 seconds. The card is still there at 45.6 and the
    // pack is back by 51.6, so the card's turn is several times longer.
    Client().Wait(10'500);
    EXPECT_FALSE(Card().pack.IsVisible());
    EXPECT_TRUE(Card().name.IsVisible());
    Client().Wait(35'000);
    EXPECT_TRUE(Card().name.IsVisible());
    Client().Wait(6'000);
    EXPECT_TRUE(Card().pack.IsVisible());

    // Hiding takes effect at once, without a frame in between, and the 0 in the message does not
    // overwrite the stored code.
    Client().Push(ItemPackNotice{.seat = 0, .shown = false, .code = 0});
    EXPECT_FALSE(Card().pack.IsVisible());
    EXPECT_TRUE(Card().name.IsVisible());
    EXPECT_EQ(m_pOwn->m_nItemPack, 101314) << "only a shown pack names its code";
}

TEST_F(HouseResidentTest, APetChangeBringsTheCurrentPetAlongAndAStrangePetIsIgnored) {
    Enter();
    Client().Push(PetUpdateAck{.result = 0, .pet = 123456, .value = 2});
    Client().Push(PetChangedNotice{});
    ASSERT_NE(m_pResident->Actor(), nullptr);
    // Written as an equivalence so that it holds whether or not the fetched record has a current
    // pet.
    EXPECT_EQ(Actor().GetPetAvatar() != nullptr, m_pOwn->GetCurPet() != nullptr);
}

TEST_F(HouseResidentTest, TheWornHonoursFillTheViewsAndASpecialOneTheLargeView) {
    m_pOwn = &FetchOwnRecord();
    CPlayerInfoMgr::Get().LoadTables();  // as the hall has done
    PlayerInfoAck honours{.name = m_pOwn->m_szName, .honourSlots = 5};
    // 100168 stands in the middle of the list but goes to the large view, so 100002 closes up to
    // index 1 and index 2 stays empty.
    for (const int32_t id : {100001, 100168, 100002}) honours.honours.push_back({id, 100, 1, 100});
    // Pushed before the resident exists, so the honours reach the card through the record when it
    // is built.
    Client().Push(honours);
    Enter();
    EXPECT_EQ(Card().honourIds[0], 100001);
    EXPECT_EQ(Card().honourIds[1], 100002);
    EXPECT_EQ(Card().honourIds[2], kNoItem);
    EXPECT_EQ(Card().largeHonourId, 100168);
    EXPECT_TRUE(Card().largeHonour.IsVisible());
    EXPECT_FALSE(Card().title.IsVisible()) << "honours take the title's place";
}

TEST_F(HouseResidentTest, BadgesStandInARowInPlaceOfTheTitleAndWithoutThemTheChangedTitleShows) {
    m_pOwn = &FetchOwnRecord();
    m_pOwn->m_szFamilyName.clear();
    m_pOwn->m_bHasRanks = true;
    m_pOwn->m_byTitle = 20;
    // The last badge is at index 2, so the row is three long with places -37, -12 and 13; the
    // empty one in the middle keeps its place.
    m_pOwn->m_anRank = {7, -1, 9, -1, -1, -1};
    Enter();
    const auto at = [this](size_t badge) { return Card().badges[badge].Get()->GetPosition(); };
    EXPECT_EQ(at(0), (Vec2{-37, -45}));
    EXPECT_EQ(at(1), (Vec2{-12, -45}));
    EXPECT_EQ(at(2), (Vec2{13, -45}));
    EXPECT_EQ(Card().title.GetText(), "");
    EXPECT_EQ(Card().largeHonour.Get()->GetPosition().x, -16);
    // The head-effect table names the achievement whose picture stands for each badge; a kind without one is empty.
    const auto shows = [this](size_t badge, std::string_view picture) {
        return ShowsPicture(Card().badges[badge].Get(), picture);
    };
    EXPECT_TRUE(shows(0, "PlayerInformationDlg\\Effort301105.an"));
    EXPECT_TRUE(shows(1, "PlayerInformationDlg\\empty.an"));
    EXPECT_TRUE(shows(2, "PlayerInformationDlg\\Effort301106.an"));
    Client().Wait(200);
    Shot("house-card-badges");

    // The ranks stay switched on with no badge left, so the title comes back in its changed form:
    // title 20 reads 不显示 although no title reply was received.
    m_pOwn->m_anRank.fill(-1);
    m_pResident->Build(*m_pScene);
    EXPECT_EQ(Card().title.GetText(), "不显示");
    EXPECT_EQ(Card().title.Get()->GetPosition(), (Vec2{-2.0f * (6 + 20), -44}));
    Client().Wait(200);
    Shot("house-card-no-family");
}

TEST_F(HouseResidentTest, TheOwnedItemsListReDressesAndSetsTheLevelAgain) {
    Enter();
    // The card does not know of this change yet; without a call to Build, the list reply alone has
    // to bring 77 onto it.
    m_pOwn->m_wLevel = 77;
    Client().Push(BagListAck{});
    EXPECT_EQ(Card().level.GetText(), "LV: 77");
    ASSERT_NE(m_pResident->Actor(), nullptr);
    EXPECT_NE(Actor().GetAvatar()->GetPart(0), nullptr) << "dressed again";
}

// The motion that a change of dress plays once is followed by the stand, as is any other of the house's own, rather
// than leave the figure frozen at its last frame.
TEST_F(HouseResidentTest, AMotionPlayedOnceGivesWayToTheStandWhenItEnds) {
    Enter();
    Client().Push(BagListAck{});
    ASSERT_NE(m_pResident->Actor(), nullptr);
    CMotionPlayer& motion = Actor().GetAvatar()->GetMotionPlayer();
    // Both conditions matter: were the motion looping already, the last check would prove nothing.
    ASSERT_TRUE(motion.IsPlaying());
    ASSERT_FALSE(motion.IsLooping());
    // Stopping it stands in for reaching the last frame; the next frame must then start the
    // looping stand.
    motion.Stop();
    Client().Step();
    EXPECT_TRUE(motion.IsPlaying());
    EXPECT_TRUE(motion.IsLooping());
}

}  // namespace
