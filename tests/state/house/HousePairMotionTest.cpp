/*
 * Follows a two-person motion from the card to its end: code and sub-index give a kind, the kind
 * with role and genders gives a clip, and the pair object moves the two figures and puts them
 * back. The first tests check the lookups alone; the fixture then sets two figures on a real stage
 * and advances them frame by frame. The player's figure has index 0 and the partner's index 1
 * throughout. A motion ends through Update, so it has to run in every frame after a successful
 * Start.
 */
#include "state/house/HousePairMotion.h"

#include "avatar/AvatarBuilder.h"
#include "avatar/AvatarPacks.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/msg/InterMotion.h"
#include "net/msg/PlayerData.h"
#include "scene/actor/SceneActor.h"
#include "scene/stage/SceneIds.h"
#include "scene/stage/StageScene.h"
#include "state/State.h"
#include "state/house/HouseInvitations.h"
#include "support/ClientTest.h"
#include "support/SceneFixture.h"
#include "system/files/Pack.h"
#include "system/render/SceneMgr.h"

namespace {

TEST(InterMotionCards, NameTheirMotionByTheCardsFirstAndTheSubIndex) {
    // A code alone is not enough: 101181 names a motion with sub-index 1 but none with 0. Without
    // a kind the question shrinks to the bare name.
    const struct {
        int32_t code;
        uint8_t subIndex;
        std::optional<int> kind;
        std::string_view question;
    } cases[] = {
        {101181, 1, 0, "美嘉邀请您播放贴面舞步交互动作,您是否愿意？"},
        {101181, 0, {}, "美嘉"},
        {101182, 0, 2, "美嘉邀请您播放激情拥抱交互动作,您是否愿意？"},
        {100893, 4, 19, "美嘉邀请您播放你最漂亮交互动作,您是否愿意？"},
        {100893, 5, {}, "美嘉"},
        {101191, 3, 12, "美嘉邀请您播放双人舞动作卡交互动作,您是否愿意？"},
        {101292, 0, 18, "美嘉邀请您播放就是欺负你交互动作,您是否愿意？"},
        {12345, 0, {}, "美嘉"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InterMotionKindOf(c.code, c.subIndex), c.kind) << c.code << " " << int{c.subIndex};
        EXPECT_EQ(InterMotionQuestion("美嘉", {.code = c.code, .subIndex = c.subIndex}), c.question) << c.code;
    }
    EXPECT_EQ(InterMotionName(20), "");
}

TEST(PairMotions, AreChosenByKindRoleAndGenders) {
    // For the kinds up to 12 listed here the first number is 86 plus the kind, so kind 7 gives 93.
    // Kinds 15, 16 and 19 break that pattern, and 17 has no choice at all.
    const struct {
        int kind;
        // Genders can change the outcome for one role: for kind 3 the initiator gets 0 as second
        // number when both are true and 2 when they differ.
        bool initiator, a, b;
        std::optional<PairMotionChoice> choice;
    } cases[] = {
        {0, true, true, false, PairMotionChoice{86, 0, true, false}},
        {2, false, true, false, PairMotionChoice{88, 1, false, false}},
        {3, true, true, true, PairMotionChoice{89, 0, true, false}},
        {3, true, true, false, PairMotionChoice{89, 2, true, false}},
        {8, false, false, true, PairMotionChoice{94, 3, true, false}},
        {7, true, false, false, PairMotionChoice{93, 0, false, false}},
        {7, false, false, true, PairMotionChoice{93, 1, true, false}},
        {7, false, true, false, PairMotionChoice{93, 0, false, false}},
        {12, false, true, false, PairMotionChoice{98, 0, false, false}},
        {15, true, false, true, PairMotionChoice{40, 0, false, true}},
        {16, false, false, true, PairMotionChoice{39, 0, true, true}},
        {19, true, true, true, PairMotionChoice{129, 0, true, true}},
        {17, true, true, false, std::nullopt},
        {-1, true, true, false, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(PairMotionOf(c.kind, c.initiator, c.a, c.b), c.choice) << c.kind;

    // The headings are compared as plain numbers: 270 and -90 point the same way but would not be
    // equal here.
    EXPECT_EQ(PairHeadingOf(101195, true), 0.0f);
    EXPECT_EQ(PairHeadingOf(101181, false), 270.0f);
    EXPECT_EQ(PairHeadingOf(100893, true), 90.0f);
    EXPECT_EQ(PairHeadingOf(100894, true), -90.0f);
    EXPECT_EQ(PairHeadingOf(101255, true), std::nullopt);

    const Vec3 at{10, 1, 20};
    // The partner's x is an offset from the given spot that depends on the kind: 10 + 42 for kind
    // 0, 10 + 36 for kind 4, 10 - 40 for kind 16. Kind 18 ignores the spot and gives a fixed
    // place.
    EXPECT_EQ(PartnerPlaceOf(at, 0, true).x, 52);
    EXPECT_EQ(PartnerPlaceOf(at, 4, true).x, 46);
    EXPECT_EQ(PartnerPlaceOf(at, 15, false).x, 38);
    EXPECT_EQ(PartnerPlaceOf(at, 16, false).x, -30);
    EXPECT_EQ(PartnerPlaceOf(at, 17, false).x, 12);
    EXPECT_EQ(PartnerPlaceOf(at, 18, false), (Vec3{-270, 10, 45}));
}

TEST(HoldMarks, AreTakenAndGivenBackBitForBitAndOthersStay) {
    Features marks;
    marks.set(0).set(27).set(5).set(21);
    // The call changes its argument: marks 0, 27 and 21 are cleared and remembered, and the saved
    // value is needed to put them back.
    const HoldMarks saved = TakeHoldMarks(marks);
    EXPECT_EQ(marks, Features().set(5)) << "the hand ride is no hold mark";
    RestoreHoldMarks(marks, saved);
    EXPECT_EQ(marks, Features().set(0).set(27).set(5).set(21));
}

/// Two residents on the first love house's floor: the own player (male) and 美嘉.
class HousePairMotionTest : public CClientTest {
protected:
    void SetUp() override {
        StartOnBlankScreen(StateId::CohabitHouse);
        CPlayerInfo& own = FetchOwnRecord();
        own.m_bySex = kMale;
        CPlayerInfo& mika = CPlayerInfoMgr::Get().FindOrAddPlayer("美嘉");
        mika.m_szName = "美嘉";
        mika.m_bySex = 0;
        m_pScene = std::make_unique<CStageScene>(SceneId::kFirstLoveHouse);
        CSceneNode& root = CSceneMgr::Get().GetRoot();
        root.AddChild(m_pScene->GetNode());
        const CPackScope pack(AvatarPack::kPlayers);
        for (CPlayerInfo* record : {&own, &mika}) {
            auto& actor = m_actors.emplace_back(std::make_unique<CSceneActor>(
                *record, CreateAvatar(*record), &m_pScene->GetWalkMask(), SceneId::kFirstLoveHouse));
            actor->m_szName = record->m_szName;
            root.AddChild(*actor->GetAvatar());
        }
        Own().SetPosition(kOwnSpot);
        美嘉().SetPosition(kMikaSpot);
        Client().SetFrameLength(20);
    }
    void TearDown() override {
        // The figures were given a pointer to the scene's walk mask, so they go before the scene
        // does; SetUp builds in the reverse order.
        m_actors.clear();
        m_pScene.reset();
        CClientTest::TearDown();
    }

    CSceneActor& Own() const { return *m_actors[0]; }
    CSceneActor& 美嘉() const { return *m_actors[1]; }
    std::array<PairFigure, 2> Figures() const { return {{{&Own(), true}, {&美嘉(), false}}}; }

    /// Frames as the house runs them, until the motion is over or `ms` have passed.
    void RunMotion(int ms) {
        // The countdown matches the frame length of 20 set in SetUp, so `ms` is simulated time.
        // The loop also stops on a timeout, so a caller that needs a finished motion must check
        // IsRunning itself.
        for (; ms > 0 && m_pair.IsRunning(); ms -= 20) {
            Client().Step();
            for (const auto& actor : m_actors) {
                actor->Update();
                actor->UpdateMotions();
            }
            // The pair comes last in a frame, after both figures have advanced their own motions.
            m_pair.Update({&Own(), &美嘉()});
        }
    }

    static constexpr Vec3 kOwnSpot{-20, 0, 40}, kMikaSpot{60, 0, 30};
    std::unique_ptr<CStageScene> m_pScene;
    std::vector<std::unique_ptr<CSceneActor>> m_actors;
    CHousePairMotion m_pair;
};

TEST_F(HousePairMotionTest, TheSpotMotionsPlayAtOnePlaceAndTheFiguresComeBackWithTheirWings) {
    // Mark 0 is set on both so that its removal at the start and its return at the end can be
    // seen.
    for (CSceneActor* actor : {&Own(), &美嘉()}) actor->m_styles.flags.set(0);
    ASSERT_TRUE(
        m_pair.Start(Figures(), {.initiator = "美嘉", .partner = Own().m_szName, .code = 101292, .variant = 0}));
    EXPECT_EQ(m_pair.GetKind(), 18);
    EXPECT_TRUE(m_pair.IsPosed(0) && m_pair.IsPosed(1));
    EXPECT_TRUE(Own().IsAtSeat());
    EXPECT_FALSE(Own().m_styles.flags[0]) << "the wings are off for the motion";
    EXPECT_EQ(Own().GetPosition(), (Vec3{-270, 10, 45}));
    EXPECT_TRUE(Own().m_bHeldByScreen) << "its motion was found";
    // Reading the flag clears it, so the second read is false.
    EXPECT_TRUE(m_pair.TakeKeepSpot());
    EXPECT_FALSE(m_pair.TakeKeepSpot());

    RunMotion(20'000);
    EXPECT_FALSE(m_pair.IsRunning());
    EXPECT_FALSE(m_pair.IsPosed(0) || m_pair.IsPosed(1) || Own().IsAtSeat());
    EXPECT_EQ(Own().GetPosition(), kOwnSpot);
    EXPECT_EQ(美嘉().GetPosition(), kMikaSpot);
    EXPECT_TRUE(Own().m_styles.flags[0]);
    EXPECT_TRUE(美嘉().m_styles.flags[0]) << "the one who leads gets them back as well";
}

TEST_F(HousePairMotionTest, ADanceCardPairsTheFiguresSideBySideUntilOneOfThemWalks) {
    // The figure faces another way beforehand, so heading 0 can only come from the motion.
    Own().m_fFacing = 180;
    ASSERT_TRUE(
        m_pair.Start(Figures(), {.initiator = Own().m_szName, .partner = "美嘉", .code = 101195, .variant = 0}));
    EXPECT_EQ(m_pair.GetKind(), 11);
    EXPECT_TRUE(m_pair.IsPaired(0) && m_pair.IsPaired(1));
    EXPECT_EQ(美嘉().GetPosition().x, Own().GetPosition().x + 2);
    EXPECT_EQ(Own().m_fFacing, 0);
    RunMotion(20'000);
    EXPECT_EQ(Own().m_fFacing, 0) << "a paired figure keeps the motion's heading";
    m_pair.CancelPairing(1);
    EXPECT_FALSE(m_pair.IsPaired(0) || m_pair.IsPaired(1));
}

TEST_F(HousePairMotionTest, AMotionWithoutAClipEndsAtOnceAndAnUnknownCardOrAMissingFigureChangesNothing) {
    // Kind 17 has no clip, yet Start succeeds and still places the partner 2 to the right. Two
    // frames are enough for it to end.
    ASSERT_TRUE(
        m_pair.Start(Figures(), {.initiator = Own().m_szName, .partner = "美嘉", .code = 101291, .variant = 0}));
    EXPECT_EQ(m_pair.GetKind(), 17);
    EXPECT_EQ(美嘉().GetPosition().x, Own().GetPosition().x + 2);
    RunMotion(40);
    EXPECT_FALSE(m_pair.IsRunning()) << "nothing holds the arrows";

    // Kept to prove that the three refused starts below leave the player in place: a sub-index
    // without a motion, an unknown code and a missing partner.
    const Vec3 stood = Own().GetPosition();
    EXPECT_FALSE(
        m_pair.Start(Figures(), {.initiator = Own().m_szName, .partner = "美嘉", .code = 100893, .variant = 5}));
    EXPECT_FALSE(
        m_pair.Start(Figures(), {.initiator = Own().m_szName, .partner = "美嘉", .code = 55555, .variant = 0}));
    EXPECT_FALSE(m_pair.Start({{{&Own(), true}, {nullptr, false}}}, {.initiator = Own().m_szName, .code = 101182}));
    EXPECT_FALSE(m_pair.IsRunning());
    EXPECT_EQ(Own().GetPosition(), stood);
}

TEST_F(HousePairMotionTest, MakingRoomStepsAwayFromAWallOnTheRight) {
    // A point of the floor whose right is blocked and whose left is free.
    std::optional<Vec3> byWall;
    for (float z = -380; z < 220 && !byWall; z += 5) {
        for (float x = -370; x < 190 && !byWall; x += 2) {
            const Vec3 p{x, 0, z};
            // The distance of 36 is the partner's offset in a kind 4 motion, which is why that
            // kind is passed below and the expected step to the left is also 36.
            if (Own().IsWalkable(p) && !Own().IsWalkable({x + 36, 0, z}) && Own().IsWalkable({x - 36, 0, z}))
                byWall = p;
        }
    }
    ASSERT_TRUE(byWall);
    EXPECT_EQ(MakeRoom(Own(), *byWall, 4), (Vec3{byWall->x - 36, 0, byWall->z}));
    // Far off the floor the given spot is dropped for a fixed one whose x depends on the kind: -72
    // for 0 and -66 for 3.
    EXPECT_EQ(MakeRoom(Own(), {9000, 0, 9000}, 0), (Vec3{-72, 1, -112})) << "nowhere near the floor";
    EXPECT_EQ(MakeRoom(Own(), {9000, 0, 9000}, 3), (Vec3{-66, 1, -112}));
}

TEST_F(HousePairMotionTest, AFigureThatCannotTakePartSaysWhy) {
    // The result is the text to show, or nothing when no objection is found; a missing figure for
    // the player also gives nothing.
    EXPECT_EQ(InterMotionRefusal(&Own(), &美嘉(), false), std::nullopt);
    EXPECT_EQ(InterMotionRefusal(nullptr, &美嘉(), false), std::nullopt);
    // The marks pile up through this test, so each new one shows its rank: 22 is reported before
    // 10, and 10 before 27.
    Own().m_styles.flags.set(27);
    EXPECT_EQ(InterMotionRefusal(&Own(), &美嘉(), false), "请卸下气球之后，再做交互动作！");
    EXPECT_EQ(InterMotionRefusal(&Own(), &美嘉(), true), "当前状态不能做交互动作！") << "the seat is asked first";
    Own().m_styles.flags.set(10);
    EXPECT_EQ(InterMotionRefusal(&Own(), &美嘉(), false), "请卸下扫把之后，再做交互动作！");
    Own().m_styles.flags.set(22);
    EXPECT_EQ(InterMotionRefusal(&Own(), &美嘉(), false), "请卸下吊篮之后，再做交互动作！");

    // A walking partner is reported ahead of the player's marks, which are still set.
    美嘉().StartWalk(WalkDirection::Left);
    EXPECT_EQ(InterMotionRefusal(&Own(), &美嘉(), false), "接受邀请的时候本人不能移动！");
    EXPECT_EQ(InterMotionRefusal(&Own(), nullptr, false), "请卸下吊篮之后，再做交互动作！")
        << "alone, the walk is not asked";
}

}  // namespace
