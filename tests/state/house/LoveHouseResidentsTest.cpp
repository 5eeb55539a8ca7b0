/*
 * Builds the love house's two residents on a blank screen and checks how pushed messages change
 * three things together: the player records, the figures in the scene and the cards that go with
 * them. SetUp puts the records into CCohabitHouseData, Enter then makes the scene and the
 * residents from them, and each test pushes notices and reads the outcome. Most notices name a
 * resident by number and some by name, and those for an unknown resident must change nothing.
 * Teardown runs in the reverse order of building.
 */
#include "state/house/LoveHouseResidents.h"

#include "2DControl/controls/ChatBubble.h"
#include "base/Bytes.h"
#include "data/house/CohabitHouseData.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/msg/Baby.h"
#include "net/msg/HouseResidents.h"
#include "net/msg/HouseSeats.h"
#include "net/msg/Item.h"
#include "net/msg/LoveHouse.h"
#include "net/msg/Pet.h"
#include "net/msg/Player.h"
#include "scene/actor/SceneActor.h"
#include "scene/stage/SceneIds.h"
#include "scene/stage/StageScene.h"
#include "state/State.h"
#include "support/ClientTest.h"
#include "system/render/CameraMgr.h"
#include "system/render/SceneMgr.h"
#include "system/render/UIPicMgr.h"

namespace {

// The player is resident 1 here, so code that takes resident 0 for the own one fails these tests.
constexpr uint8_t kOwn = 1, kPartner = 0;
/// Where the record says she was last seen, in a room of the hall: nothing that the house has told.
constexpr Vec3 kPartnerStands{-90, 1, -20};

class LoveHouseResidentsTest : public CClientTest {
protected:
    void SetUp() override {
        m_pScreen = &StartOnBlankScreen(StateId::CohabitHouse);
        for (const char* folder :
             {"Room\\", "Arrow\\", "Bubble2\\", "Emblem\\", "PlantTip\\", "Item2D_Pack\\", "PlayerInformationDlg\\"})
            CUIPicMgr::Get().LoadPics(folder);
        m_pCamera = std::make_unique<CCamera>(Vec3{0, 65, -240}, Vec3{0, 20, 200});
        CCameraMgr::Get().ChangeCamera(m_pCamera.get());
        m_pOwn = &FetchOwnRecord();
        m_pPartner = &CPlayerInfoMgr::Get().FindOrAddPlayer("美嘉");
        m_pPartner->m_bySex = kFemale;
        m_pPartner->m_wLevel = 30;
        // With 255 a change of dress reaches the figure. The dress test sets 3 instead, and the
        // figure then keeps its looks.
        m_pPartner->m_byMotionStyle = 255;
        m_pPartner->m_pose.position = kPartnerStands;
        m_pPartner->FillDefaultAvatar();
        CCohabitHouseData& house = CCohabitHouseData::Get();
        house.m_apResident[kOwn] = m_pOwn;
        house.m_apResident[kPartner] = m_pPartner;
        house.m_byOwnIndex = kOwn;
        house.m_byPartnerIndex = kPartner;
    }
    void TearDown() override {
        // The residents go first, as they were built on the scene and the screen, then the scene,
        // then the manager's pointer to the camera. Left to the fixture's destructor, they would
        // be destroyed only after the base class had torn down the client.
        m_pResidents.reset();
        m_pScene.reset();
        CCameraMgr::Get().ClearCamera();
        CClientTest::TearDown();
    }

    // Kept apart from SetUp so that a test can change the records before the figures are made from
    // them. It runs one frame, so whatever the residents send in their first frame is already out
    // when it returns.
    CLoveHouseResidents& Enter() {
        m_pScene = std::make_unique<CStageScene>(SceneId::kFirstLoveHouse);
        CSceneMgr::Get().GetRoot().AddChild(m_pScene->GetNode());
        m_pResidents = std::make_unique<CLoveHouseResidents>(*m_pScreen);
        m_pResidents->Build(*m_pScene);
        Client().Step();
        return *m_pResidents;
    }
    // Dereferences without a check, so it may be asked only for a resident who is there.
    CHouseResident& Resident(uint8_t number) const { return *m_pResidents->Resident(number); }
    const CHouseResident::Card& CardOf(uint8_t number) const { return Resident(number).GetCard(); }

    IState* m_pScreen = nullptr;
    CPlayerInfo* m_pOwn = nullptr;
    CPlayerInfo* m_pPartner = nullptr;
    std::unique_ptr<CCamera> m_pCamera;
    std::unique_ptr<CStageScene> m_pScene;
    std::unique_ptr<CLoveHouseResidents> m_pResidents;
};

TEST_F(LoveHouseResidentsTest, BothResidentsStandWithTheirCardsAndOnlyTheOwnHasTheArrowAndTheTypingBubble) {
    // Set on the record before Enter, which copies marks to the figure: 0 arrives there, while 10
    // and 11 are held back.
    m_pPartner->m_abyFeature.set(10).set(11).set(0);
    Enter();
    ASSERT_NE(m_pResidents->Actor(kOwn), nullptr);
    ASSERT_NE(m_pResidents->Actor(kPartner), nullptr);
    // A number past the two residents gives null.
    EXPECT_EQ(m_pResidents->Actor(2), nullptr);
    EXPECT_EQ(m_pResidents->Actor(kOwn)->GetPosition(), kLoveHouseEntrances[kOwn]);
    EXPECT_EQ(m_pResidents->Actor(kPartner)->GetPosition(), kLoveHouseEntrances[kPartner])
        << "on her own spot, not where a room saw her last nor on the player's";
    EXPECT_TRUE(m_pResidents->Actor(kOwn)->m_bOwn);
    EXPECT_FALSE(m_pResidents->Actor(kPartner)->m_bOwn);
    EXPECT_TRUE(CardOf(kOwn).arrow.IsVisible());
    EXPECT_FALSE(CardOf(kPartner).arrow.IsVisible());
    EXPECT_EQ(CardOf(kPartner).name.GetText(), "美嘉");
    EXPECT_EQ(CardOf(kPartner).level.GetText(), "LV: 30");
    // The entry copies the base marks but the glide, and none of the outfit styles.
    const Features marks = m_pResidents->Actor(kPartner)->m_styles.flags;
    EXPECT_TRUE(marks[0]);
    EXPECT_FALSE(marks[10]);
    EXPECT_FALSE(marks[11]);
    EXPECT_EQ(Resident(kPartner).RememberedMarks(), marks);
    // A woman's chat is red.
    ASSERT_NE(Resident(kPartner).Bubble(), nullptr);
    // Read as ARGB, the value is opaque with red 124, green 0 and blue 55.
    EXPECT_EQ(Resident(kPartner).Bubble()->GetTextColor(), 0xff7c0037u);
    Client().Wait(200);
    Shot("love-house-residents");
}

TEST_F(LoveHouseResidentsTest, TheHousemateLeavesAndComesBackAndStrangeNumbersChangeNothing) {
    Enter();
    Client().Push(LoveHousePartnerLeave{.index = 5});
    EXPECT_NE(m_pResidents->Actor(kPartner), nullptr);
    Client().Push(LoveHousePartnerLeave{.index = kPartner});
    // Her figure is gone, so a pointer from Actor must not be kept across a leave; it has to be
    // asked for again after she returns.
    EXPECT_EQ(m_pResidents->Actor(kPartner), nullptr);
    EXPECT_NE(m_pResidents->Actor(kOwn), nullptr);

    LoveHousePartnerEnter back{.index = kPartner};
    back.partner.m_szName = "美嘉";
    back.partner.m_wLevel = 31;
    back.partner.m_pose.position = kPartnerStands;
    // The sheet in the message updates her record, so the level goes from 30 to 31, but its
    // position is not used: she starts from her entrance again.
    Client().Push(back);
    ASSERT_NE(m_pResidents->Actor(kPartner), nullptr);
    EXPECT_EQ(CardOf(kPartner).level.GetText(), "LV: 31");
    EXPECT_EQ(m_pResidents->Actor(kPartner)->GetPosition(), kLoveHouseEntrances[kPartner]);
}

TEST_F(LoveHouseResidentsTest, AChangeOfDressKeepsToKnownPartsAndAHeldMotionStyleKeepsTheLooks) {
    Enter();
    // 16569 is a hand ride and takes the wings away; a code of no known kind is left off.
    Client().Push(ResidentDressNotice{.resident = kPartner, .skinTone = 2, .ring = 101258, .worn = {8448, 16569, 4}});
    EXPECT_EQ(m_pPartner->m_bySkinTone, 2);
    EXPECT_EQ(m_pPartner->m_inEffect[BagPosition::Ring], 101258);
    EXPECT_FALSE(m_pPartner->m_abyFeature[0]) << "the hand ride came after the wings";
    EXPECT_TRUE(m_pResidents->Actor(kPartner)->m_styles.flags[Feature::kHandRide]) << "a re-dress copies every mark";
    EXPECT_NE(m_pPartner->m_anEquip[0], kNoItem) << "default parts are filled";

    // While this style is held, record and figure may differ: the next notice sets mark 0 in the
    // record, and the figure stays as the last dress left it.
    m_pPartner->m_byMotionStyle = 3;
    Client().Push(ResidentDressNotice{.resident = kPartner, .worn = {8448}});
    EXPECT_TRUE(m_pPartner->m_abyFeature[0]) << "the record follows";
    EXPECT_FALSE(m_pResidents->Actor(kPartner)->m_styles.flags[0]) << "the figure does not";

    // Nothing is checked after these last notices; they only have to be survived. Resident 7 does
    // not exist, and resident 0 has a null record by the time the second one arrives.
    Client().Push(ResidentDressNotice{.resident = 7, .worn = {8448}});
    CCohabitHouseData::Get().m_apResident[kPartner] = nullptr;
    Client().Push(ResidentDressNotice{.resident = kPartner, .worn = {8448}});
}

TEST_F(LoveHouseResidentsTest, BadgesOfTheFirstAndFourthKindsMakeARowOfThree) {
    m_pPartner->m_szFamilyName.clear();
    Enter();
    // The last value of a badge is its kind, and the slot is the kind less one: 301105 of kind 1
    // goes to m_anRank[0], and 301107 of kind 4 to m_anRank[3].
    Client().Push(
        ResidentBadgesNotice{.resident = kPartner, .badges = {{301105, "x", 1}, {301107, "", 4}, {9, "", 7}}});
    EXPECT_EQ(m_pPartner->m_anRank[0], 301105);
    EXPECT_EQ(m_pPartner->m_anRank[3], 301107);
    // The love house is told the badges' items, not their numbers in the head-effect table.
    const auto shows = [this](size_t badge, std::string_view picture) {
        return ShowsPicture(CardOf(kPartner).badges[badge].Get(), picture);
    };
    EXPECT_TRUE(shows(0, "PlayerInformationDlg\\Effort301105.an"));
    // A slot without a badge shows the empty picture in its place.
    EXPECT_TRUE(shows(1, "PlayerInformationDlg\\empty.an"));
    EXPECT_TRUE(shows(3, "PlayerInformationDlg\\Effort301107.an"));
    const auto at = [this](size_t badge) { return CardOf(kPartner).badges[badge].Get()->GetPosition(); };
    // The first three stand 25 apart, at -37, -12 and 13. The fourth does not continue the row,
    // which would put it at 38, but stands at 40.
    EXPECT_EQ(at(0), (Vec2{-37, -45}));
    EXPECT_EQ(at(1), (Vec2{-12, -45}));
    EXPECT_EQ(at(2), (Vec2{13, -45}));
    EXPECT_EQ(at(3), (Vec2{40, -45})) << "the fourth keeps its place";
    EXPECT_EQ(CardOf(kPartner).title.GetText(), "");
    Client().Wait(200);
    Shot("love-house-badges");

    // Kind 2 would fill slot 1, but there is no resident 2, so the housemate's slot keeps -1, the
    // value for no badge.
    Client().Push(ResidentBadgesNotice{.resident = 2, .badges = {{7, "", 2}}});
    EXPECT_EQ(m_pPartner->m_anRank[1], -1);
    // A thousand badges announced and one sent: the message is dropped whole.
    Client().Push(
        CMsg(ResidentBadgesNotice::kId, CByteWriter().U8(kPartner).I32(1000).I32(9).WriteText("").U8(2).Take()));
    Client().ExpectError("message 13081 dropped");
    EXPECT_EQ(m_pPartner->m_anRank[0], 301105);
    EXPECT_EQ(m_pPartner->m_anRank[1], -1);
}

TEST_F(LoveHouseResidentsTest, ASettingHidesTheLevelAndReachesOnlyTheResidentOfThatName) {
    Enter();
    // All three values go into the record in order. The level itself stays 30 there and is only
    // covered on the card, so the last notice can bring it back.
    Client().Push(PlayerSettingsNotice{.name = "美嘉", .values = {1, 2, 3}});
    EXPECT_EQ(m_pPartner->m_anHouseSetting, (std::array<int32_t, 3>{1, 2, 3}));
    EXPECT_EQ(CardOf(kPartner).level.GetText(), "LV: ???");
    EXPECT_NE(CardOf(kOwn).level.GetText(), "LV: ???");
    // The zeros would uncover the level if they reached the housemate by mistake.
    Client().Push(PlayerSettingsNotice{.name = "nobody", .values = {0, 0, 0}});
    EXPECT_EQ(CardOf(kPartner).level.GetText(), "LV: ???");
    Client().Push(PlayerSettingsNotice{.name = "美嘉", .values = {0, 0, 0}});
    EXPECT_EQ(CardOf(kPartner).level.GetText(), "LV: 30");
}

TEST_F(LoveHouseResidentsTest, PacksAreAskedForUntilOneComesAndEachGoesToItsOwnResident) {
    Client().Mute(ItemPacksReq::kId);
    Enter();
    // Enter has run one frame, so the first request is already out. Each further frame sends
    // another until a pack notice comes.
    Client().ExpectSent<ItemPacksReq>();
    Client().Step();
    Client().ExpectSent<ItemPacksReq>();
    // Seat 5 belongs to nobody, yet the notice counts as an answer and ends the asking; no
    // resident takes the pack.
    Client().Push(ItemPackNotice{.seat = 5, .shown = true, .code = 101314});
    EXPECT_FALSE(m_pResidents->IsAskingForPacks());
    EXPECT_FALSE(Resident(kOwn).IsPackAlternating());
    EXPECT_FALSE(Resident(kPartner).IsPackAlternating());

    Client().Push(ItemPackNotice{.seat = kPartner, .shown = true, .code = 101314});
    EXPECT_TRUE(Resident(kPartner).IsPackAlternating());
    EXPECT_FALSE(Resident(kOwn).IsPackAlternating());
    EXPECT_EQ(m_pPartner->m_nItemPack, 101314);
    EXPECT_NE(m_pOwn->m_nItemPack, 101314) << "not into the own record";
    Client().Step();
    EXPECT_FALSE(Client().WasSent(ItemPacksReq::kId));
}

TEST_F(LoveHouseResidentsTest, PetsBabiesAndElvesComeAndGoAndAStrangeWordSaysNothing) {
    Enter();
    CPetInfo pet{.m_szName = "团团", .m_nKind = 1000122, .m_state = PetState::Carried, .m_byLevel = 5};
    // The id travels beside the record and not in it, and becomes the m_nCode of the pet that the
    // housemate now has.
    Client().Push(ResidentPetNotice{.resident = kPartner, .id = 880001, .record = pet});
    ASSERT_NE(m_pPartner->GetCurPet(), nullptr);
    EXPECT_EQ(m_pPartner->GetCurPet()->m_nCode, 880001);
    EXPECT_NE(m_pResidents->Actor(kPartner)->GetPetAvatar(), nullptr);
    Client().Push(ResidentPetMoodNotice{.resident = kPartner, .first = 80, .second = 60});
    EXPECT_EQ(m_pResidents->Actor(kPartner)->m_petMood.moodA, 80);
    Client().Push(ResidentPetWordNotice{.name = "美嘉", .word = 12});
    Client().Push(ResidentPetWordNotice{.name = "美嘉", .word = 0});

    pet.m_state = PetState::Resting;
    Client().Push(ResidentPetNotice{.resident = kPartner, .id = 880001, .record = pet});
    EXPECT_EQ(m_pResidents->Actor(kPartner)->GetPetAvatar(), nullptr) << "a pet that is not out goes";
    // A resting pet only loses its figure; kNoPet takes it out of the record as well.
    Client().Push(ResidentPetNotice{.resident = kPartner, .id = kNoPet});
    EXPECT_EQ(m_pPartner->GetCurPet(), nullptr);

    Client().Push(
        ResidentBabyNotice{.resident = kPartner, .id = 880002, .record = {.m_szName = "小米", .m_nKind = 1100001}});
    EXPECT_EQ(m_pPartner->m_nBabyCode, 880002);
    // The 200 in value lands in moodB, where it is cut to 100.
    Client().Push(ResidentBabyMoodNotice{.resident = kPartner, .value = 200, .second = 1});
    EXPECT_EQ(m_pResidents->Actor(kPartner)->m_babyMood.moodB, 100) << "capped";
    Client().Push(ResidentBabyNotice{.resident = kPartner, .id = kNoBaby});
    EXPECT_EQ(m_pResidents->Actor(kPartner)->GetBabyAvatar(), nullptr);

    Client().Push(ResidentElfNotice{.resident = kPartner, .kind = 12});
    EXPECT_EQ(m_pPartner->m_byGuardian, 12);
    Client().Push(ResidentElfNotice{.resident = kPartner, .kind = 3});
    EXPECT_EQ(m_pResidents->Actor(kPartner)->GetElfAvatar(), nullptr);
    Client().Push(ResidentEmoteNotice{.resident = kPartner, .emote = kEmoteZeroOnLine});
    // Resident 9 does not exist; the notice has to pass without effect, and nothing is checked
    // after it.
    Client().Push(ResidentActionNotice{.resident = 9, .action = 1});
}

TEST_F(LoveHouseResidentsTest, TheOwnBabysStatusGoesIntoItsRecordAndItsLooks) {
    // The baby has to be in the record before Enter, with the same code in both fields, so that
    // there is one for the status to go to.
    m_pOwn->m_pBaby = CBabyInfo{.m_szName = "小米", .m_nCode = 880003, .m_nKind = 1100001};
    m_pOwn->m_nBabyCode = 880003;
    Enter();
    // The message names no resident and goes to the player's own baby. The record takes 300, 120
    // and 40 as they are; in the looks moodA keeps 300, while moodB cuts 120 to 100. The tired
    // flag opens the box.
    Client().Push(BabyStatusAck{.first = 300, .second = 120, .third = 40, .tired = true});
    Client().ExpectBox("您的宝宝已经很疲劳了，赶快回复他(她)的体力吧！");
    EXPECT_EQ(m_pOwn->m_pBaby->m_wExp, 300);
    EXPECT_EQ(m_pOwn->m_pBaby->m_byCharm, 120);
    EXPECT_EQ(m_pOwn->m_pBaby->m_byStamina, 40);
    const CompanionMood& mood = m_pResidents->Actor(kOwn)->m_babyMood;
    EXPECT_EQ(mood.moodA, 300);
    EXPECT_EQ(mood.moodB, 100) << "capped";
    EXPECT_TRUE(mood.requested);
}

TEST_F(LoveHouseResidentsTest, TheOwnPetIsAskedAfterEveryMinute) {
    ASSERT_NE(m_pOwn->GetCurPet(), nullptr) << "a newcomer carries a pet";
    Enter();
    // Frames of a second each make the long waits short to run. The request is out by 61 seconds,
    // none follows up to 91, and the next has gone by 122.
    Client().SetFrameLength(1000);
    Client().Wait(61'000);
    Client().ExpectSent<PetStatusReq>();
    Client().Wait(30'000);
    EXPECT_FALSE(Client().WasSent(PetStatusReq::kId));
    Client().Wait(31'000);
    Client().ExpectSent<PetStatusReq>();
}

TEST_F(LoveHouseResidentsTest, APlayerWithoutAPlaceIsNotReDressed) {
    Enter();
    CSceneActor* own = m_pResidents->Actor(kOwn);
    ASSERT_NE(own, nullptr);
    // Cleared by hand so that any copying of marks from the record would show.
    own->m_styles.flags.reset();
    // Without a place in the house, the bag list must leave the figure alone.
    CCohabitHouseData::Get().m_byOwnIndex = kNoResident;
    Client().Push(BagListAck{});
    EXPECT_TRUE(own->m_styles.flags.none());
    CCohabitHouseData::Get().m_byOwnIndex = kOwn;
    m_pOwn->m_abyFeature.set(0);
    // The same message with the place restored does copy mark 0, which shows that the earlier one
    // was held back by the missing place. The figure is changed and not replaced, so the pointer
    // own still holds.
    Client().Push(BagListAck{});
    EXPECT_TRUE(own->m_styles.flags[0]);
}

}  // namespace
