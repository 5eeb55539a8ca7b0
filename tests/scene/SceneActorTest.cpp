/*
 * Checks how a player's figure in a scene walks, acts, shows effects and takes clicks, together
 * with its pet and baby. The first tests ask the lookup rules and the pet's following step
 * directly, with no client running. The rest share a fixture that puts the own player, with a pet
 * and a guardian, on the room stage. They give the actor an order, let Run play frames of 20 ms,
 * then look at positions, effects, locks or sent messages. State changes mostly in those frames,
 * so the length of a Run is part of what a test claims.
 */
#include "scene/actor/SceneActor.h"

#include <set>

#include "2DControl/QelUIMgr.h"
#include "avatar/AvatarBuilder.h"
#include "avatar/AvatarPacks.h"
#include "data/chat/ChatSysMgr.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/msg/Player.h"
#include "scene/actor/EmoteWords.h"
#include "scene/stage/StageScene.h"
#include "support/ClientTest.h"
#include "system/InstanceMgr.h"
#include "system/files/Pack.h"
#include "system/input/KeyMapper.h"
#include "system/render/CameraMgr.h"
#include "system/render/SceneMgr.h"

TEST(MotionStyles, TheHighestRankingStyleChoosesTheList) {
    using enum MotionChoice;
    // The same flags lead to different lists for different choices: 0x108 gives 105 for Idle and
    // 48 for BackToStand. Without flags, index 5 falls back to the same walking list as index 255.
    const struct {
        unsigned long flags;
        uint8_t index;
        MotionChoice choice;
        int list;
    } cases[] = {
        {0, 255, Walk, 6},
        {0x201, 255, Idle, 45},
        {0x108, 255, Idle, 105},
        {0x108, 255, BackToStand, 48},
        {0x22, 255, Walk, 59},
        {0x22, 255, Idle, 0},
        {0x201, 1, Walk, 29},
        {0x200, 1, Idle, 46},
        {0x200, 1, BackToStand, 17},
        {0x200, 1, Variation, 29},
        {0x8000100, 255, HouseStop, 48},
        {0x8000100, 255, RoomStop, 54},
        {0, 5, Walk, 6},
    };
    // The flags are printed in decimal, so a failing 0x201 reads as 513.
    for (const auto& c : cases) EXPECT_EQ((MotionStyles{c.flags, c.index}.ListFor(c.choice)), c.list) << c.flags;
}

TEST(EmoteWords, DependOnGenderButNotOnCase) {
    // 0 is a valid find, so a miss has to be an empty result and not a zero.
    EXPECT_EQ(FindChatEmote("HURRY UP", true), 0u);
    EXPECT_FALSE(FindChatEmote("HURRY UP", false));
    EXPECT_EQ(FindChatEmote("再见", true), 6u);
    EXPECT_EQ(FindChatEmote("再见", false), 5u);
    // Both the command and its trick are optional, and a missing one throws here instead of
    // comparing.
    EXPECT_EQ(FindPetCommand("otl").value().trick.value().action, 10);
}

TEST(MoodSigns, ShowWhatTheMoodsCallForAndAreHeardForTheThirdAndFourthIcons) {
    using Icons = std::vector<std::pair<std::string, std::optional<int>>>;
    // Keeps the sound as an optional, so that a silent icon differs from one that is heard.
    const auto names = [](const std::vector<MoodIcon>& icons) {
        Icons shown;
        for (const MoodIcon& icon : icons) shown.emplace_back(icon.picture, icon.sound);
        return shown;
    };
    const struct {
        bool baby;
        int32_t moodA, moodB;
        Icons icons;
    } cases[] = {
        {false, 50, 95, {{"PetExpr\\expr11.an", {}}}},
        {false, 20, 95, {{"PetExpr\\expr11.an", {}}, {"PetExpr\\expr14.an", 141}}},
        {false, 95, 10, {{"PetExpr\\expr12.an", {}}, {"PetExpr\\expr13.an", 140}}},
        {false, 60, 60, {}},
        {false, -5, 60, {}},
        {true, 10, 80, {{"PetExpr\\Babyexpr0.an", {}}, {"PetExpr\\Babyexpr4.an", 141}}},
        {true, 50, 50, {{"PetExpr\\Babyexpr3.an", 140}, {"PetExpr\\Babyexpr3.an", 140}}},
        {true, 95, 10, {{"PetExpr\\Babyexpr1.an", {}}, {"PetExpr\\Babyexpr2.an", {}}}},
    };
    for (const auto& c : cases) {
        // Babies and pets have separate rules, so equal moods may give them different icons.
        const auto icons = c.baby ? BabyMoodIcons(c.moodA, c.moodB) : PetMoodIcons(c.moodA, c.moodB);
        EXPECT_EQ(names(icons), c.icons) << c.baby << " " << c.moodA << " " << c.moodB;
    }
}

TEST(CompanionFollower, CreepsUpAndSettlesOnlyOnceItsOwnerStands) {
    const ActorFloor floor{nullptr, 44};
    CompanionFollower pet{.position = {100, 0, 0}};
    pet.Start();
    // A hundred units away, one step brings the pet one unit closer, even though a direction to
    // settle in is given.
    EXPECT_FALSE(pet.Step({}, floor, WalkDirection::Up));
    EXPECT_FLOAT_EQ(pet.position.x, 99);
    // Placed by hand within reach of its owner. Without a direction the step still reports that it
    // has not settled; with one it settles on the spot, keeps its position and turns its heading
    // to pi for Up.
    pet.position.x = 4.9f;
    EXPECT_FALSE(pet.Step({}, floor, std::nullopt));
    EXPECT_TRUE(pet.Step({}, floor, WalkDirection::Up));
    EXPECT_FLOAT_EQ(pet.position.x, 4.9f);
    EXPECT_FLOAT_EQ(pet.heading, kPi);
}

class CSceneActorTest : public CClientTest {
protected:
    // The pet and the guardian are put on the record before the actor is built from it, since
    // their models are asked for right after. The stage comes first too, because the actor takes a
    // pointer to its walk mask.
    void SetUp() override {
        StartOnBlankScreen(StateId::Room);
        FetchOwnRecord();
        m_pStage = std::make_unique<CStageScene>(SceneId::kRoom);
        CPlayerInfo& own = *OwnPlayer();
        CPetInfo pet;
        pet.m_nCode = 1;
        pet.m_nKind = 1000001;
        pet.m_szName = "Mochi";
        own.CarryPet(pet);
        own.m_byGuardian = 12;

        // Keeps the players' pack selected while the models are made, until the end of this
        // function.
        const CPackScope pack(AvatarPack::kPlayers);
        m_pActor = std::make_unique<CSceneActor>(own, CreateAvatar(own), &m_pStage->GetWalkMask(), SceneId::kRoom);
        m_pActor->m_bOwn = true;
        m_pActor->SetPosition({-80, 0, -20});
        CSceneNode& root = CSceneMgr::Get().GetRoot();
        root.AddChild(m_pStage->GetNode());
        for (CAvatar* model : {m_pActor->GetAvatar(), m_pActor->GetPetAvatar(), m_pActor->GetElfAvatar()}) {
            ASSERT_TRUE(model);
            root.AddChild(*model);
        }
        CCameraMgr::Get().GetActiveCamera().SetEye({0, 90, -240});
        // Must match the 20 ms that Run counts for a frame.
        Client().SetFrameLength(20);
        Run(100);
    }

    // The actor goes before the stage whose walk mask it points to, and both go before the client
    // is taken down.
    void TearDown() override {
        m_pActor.reset();
        m_pStage.reset();
        CClientTest::TearDown();
    }

    // Plays whole frames, so 100 ms are five and a remainder is rounded up. The client steps
    // first, which moves the clock on before the actor's updates read it. A new update of the
    // actor has to be added here to take part in these tests.
    void Run(int ms) {
        for (CSceneActor& actor = *m_pActor; ms > 0; ms -= 20) {
            Client().Step();
            actor.UpdateEffects();
            actor.UpdateMovement();
            actor.Update();
            actor.UpdateMotions();
            actor.UpdatePetExpression();
            actor.UpdateHandTrail();
            actor.UpdateTimedEffect();
        }
    }

    std::unique_ptr<CStageScene> m_pStage;
    std::unique_ptr<CSceneActor> m_pActor;
};

TEST_F(CSceneActorTest, WalksToAPointOrUpToAnObstacleAndItsPetFollows) {
    CSceneActor& actor = *m_pActor;
    actor.StartWalk(WalkDirection::Right);
    actor.UpdateWalk({-40, 0, -20});
    Run(500);
    // 30 units in 500 ms are 60 a second, or 1.2 a frame.
    EXPECT_NEAR(actor.GetPosition().x, -50, 0.01);
    Run(500);
    EXPECT_FALSE(actor.IsWalking());
    // The remaining 10 units are no multiple of 1.2, so the exact match shows that the last step
    // is cut to end on the target.
    EXPECT_EQ(actor.GetPosition().x, -40);

    actor.StartWalk(WalkDirection::Up);
    Run(5000);
    EXPECT_TRUE(actor.IsOnWalkableGround());
    // A little more than one step of 1.2 ahead is blocked, so the figure went as close as its
    // stride allows.
    EXPECT_FALSE(actor.IsWalkable(actor.GetPosition() + Vec3{0, 0, 1.3f}));
    const Vec3 stopped = actor.GetPosition();
    // The new target must not move the figure from the obstacle. The long run gives the pet time
    // to catch up.
    actor.UpdateWalk({});
    Run(6000);
    EXPECT_EQ(actor.GetPosition(), stopped);
    EXPECT_LT(Length(actor.GetPetAvatar()->GetPosition() - stopped), 26);
}

// Were they to share a place, one would cover the other and their name labels would run into one text.
TEST_F(CSceneActorTest, WithAPetOutTheBabyKeepsAPlaceOfItsOwnStandingAndWalking) {
    CSceneActor& actor = *m_pActor;
    actor.SetBaby(CBabyInfo{.m_szName = "小米", .m_nCode = 5, .m_nKind = 1100001});
    actor.CreateBaby();
    ASSERT_TRUE(actor.GetBabyAvatar());
    // The fixture added the other models before there was a baby, so this one has to be put into
    // the scene here.
    CSceneMgr::Get().GetRoot().AddChild(*actor.GetBabyAvatar());
    // The labels hang centred under the two heads, and a house's camera stands far enough back that twenty units
    // across the screen are about as wide as a name of two glyphs: the two must stand further apart than that.
    const auto labelsApart = [&] {
        return std::abs(actor.GetPetAvatar()->GetPosition().x - actor.GetBabyAvatar()->GetPosition().x) > 30;
    };
    Run(200);
    EXPECT_TRUE(labelsApart());
    actor.SetPosition({-60, 0, -20});
    Run(200);
    EXPECT_TRUE(labelsApart());
    // A player's stop, where the figure stands, chooses the pet's side afresh (an arrival at a walk's target keeps
    // it): every direction of walking, and enough stops to meet every side. On the way the two close in on their
    // places a little each frame, so only where they come to rest is asked.
    const WalkDirection directions[] = {WalkDirection::Right, WalkDirection::Left, WalkDirection::Up,
                                        WalkDirection::Down};
    std::set<int> sides;
    for (int turn = 0; turn < 12; ++turn) {
        const WalkDirection direction = directions[turn % std::size(directions)];
        SCOPED_TRACE(Format("turn %d", turn));
        actor.StartWalk(direction);
        Run(600);
        // 600 ms cover about 36 units. The figure has to be walking still, or the next call would
        // not be the stop that chooses a side.
        ASSERT_TRUE(actor.IsWalking());
        actor.UpdateWalk(actor.GetPosition());
        Run(8000);
        EXPECT_FALSE(actor.IsWalking());
        EXPECT_TRUE(labelsApart());
        const float across = actor.GetPetAvatar()->GetPosition().x - actor.GetPosition().x;
        // Sorts the pet's place by its offset from the owner across the screen: beyond 10 units to
        // either side, or roughly in line. An offset of -15 gives 0, one of 4 gives 2.
        sides.insert(across < -10 ? 0 : across > 10 ? 1 : 2);
    }
    EXPECT_EQ(sides.size(), 3u);
}

TEST_F(CSceneActorTest, AChatWordIsActedOutAndAMissingMotionLocksNothing) {
    CSceneActor& actor = *m_pActor;
    actor.PlayAction(200, true);
    EXPECT_FALSE(actor.IsActionLocked());

    actor.ShowAura(4, false);
    actor.m_petMood = {.moodA = 50, .moodB = 95, .requested = true};
    actor.DoChatCommand("跑");
    // A command's motion plays once, so a pet that no longer loops has started it; looping again
    // further down shows that it has gone back to its rest.
    EXPECT_FALSE(actor.GetPetAvatar()->GetMotionPlayer().IsLooping());
    actor.DoChatEmote("hello");
    EXPECT_TRUE(actor.IsActionLocked());
    Run(1300);
    Shot("actor");
    Run(6000);
    // Fails if either is left over: the lock of the emote or the request set by hand above.
    EXPECT_FALSE(actor.IsActionLocked() || actor.m_petMood.requested);
    EXPECT_TRUE(actor.GetPetAvatar()->GetMotionPlayer().IsLooping());
    // The emote's end is left to the screen, which follows it with a motion of its own, here the stand.
    EXPECT_FALSE(actor.GetAvatar()->GetMotionPlayer().IsPlaying());
    actor.PlayIdle();
    EXPECT_TRUE(actor.GetAvatar()->GetMotionPlayer().IsPlaying());
}

TEST_F(CSceneActorTest, AStatusItemShowsItsPairForEightSeconds) {
    const auto& pair = m_pActor->GetEffects().GetStatusPair();
    m_pActor->ShowStatusEffect(100929);
    Run(500);
    // The pair comes with a delay, between 500 and 700 ms after the call. The last check is at
    // 8100 ms, just past the eight seconds, which count from the call and not from the moment the
    // pair appears.
    EXPECT_EQ(pair[0].GetKind(), -1);
    Run(200);
    EXPECT_EQ(pair[0].GetKind(), 67);
    EXPECT_EQ(pair[0].GetPlacement().position.y - pair[1].GetPlacement().position.y, 20);
    Run(7400);
    EXPECT_EQ(pair[0].GetKind(), -1);
}

TEST_F(CSceneActorTest, TheRoomWideItemGivesTheScreenBackHoweverItsMotionEnds) {
    CSceneActor& actor = *m_pActor;
    const auto screenEnabled = [] { return !CQelUIMgr::Get().GetLayer(UiLayer::Screen)->IsDisabled(); };
    for (const bool walkAway : {false, true}) {
        // The test switches the screen off itself, so the later check proves that the actor
        // switches it on again.
        CQelUIMgr::Get().EnableScreenLayer(false);
        actor.ShowStatusEffect(101198);
        ASSERT_TRUE(actor.IsActionLocked());
        Run(100);
        EXPECT_FALSE(screenEnabled());
        // No frame runs between this and the checks, so the walk itself must release the lock and
        // the screen at once. In the other pass the motion runs out within the ten seconds.
        if (walkAway) actor.StartWalk(WalkDirection::Left);
        else Run(10000);
        EXPECT_FALSE(actor.IsActionLocked());
        EXPECT_TRUE(screenEnabled()) << walkAway;
    }
}

TEST_F(CSceneActorTest, AnAuraIsPlacedByTheRulesOfItsOwnKind) {
    CSceneActor& actor = *m_pActor;
    const CEffectHandle& aura = actor.GetEffects().GetAura();
    actor.ShowAura(33, false);
    // A kind without an aura leaves the handle empty, which reads as -1.
    EXPECT_EQ(aura.GetKind(), -1);
    const struct {
        int kind, effect;
        float height, scale, turn;
    } cases[] = {{24, 344, 1.1f, 102, 0}, {4, 88, 1.3f, 20, FacingOf(actor.m_nWalkDir, 0)}};
    for (const auto& c : cases) {
        // Clears the aura of the row before, so that what is measured belongs to this row.
        actor.HideAuras();
        actor.ShowAura(c.kind, false);
        // One frame is needed, as the placement is read after an update.
        Run(20);
        const EffectPlacement& placed = actor.GetEffects().GetAura().GetPlacement();
        EXPECT_EQ(actor.GetEffects().GetAura().GetKind(), c.effect);
        EXPECT_FLOAT_EQ(placed.position.y, c.height) << c.kind;
        EXPECT_EQ(placed.scale, (Vec3{c.scale, c.scale, c.scale})) << c.kind;
        EXPECT_EQ(placed.rotation.y, c.turn) << c.kind;
    }
}

TEST_F(CSceneActorTest, OnlyARightClickOnTheFigureCounts) {
    int clicks = 0;
    // Without a pet no second figure can take the click.
    m_pActor->ReleasePet();
    m_pActor->onActorClick.Add([&](CSceneActor&) { ++clicks; });
    Client().Capture();
    const Vec2 head = m_pActor->GetHeadScreenPosition();
    // 70 pixels below the head is on the body. The release at 5, 5 misses the figure and must not
    // count, which leaves one click of the two.
    const int x = TruncToInt(head.x), y = TruncToInt(head.y) + 70;
    CKeyMapper::Get().GetEvents() = {UIEvent::ForMouse(EventKind::MouseMove, x, y),
                                     UIEvent::ForMouse(EventKind::RightUp, 5, 5),
                                     UIEvent::ForMouse(EventKind::RightUp, x, y)};
    m_pActor->UpdateMouseHover();
    EXPECT_EQ(clicks, 1);
}

TEST_F(CSceneActorTest, ARightClickOnBothFiguresGoesToTheNearerOne) {
    CSceneActor& actor = *m_pActor;
    int actorClicks = 0, petClicks = 0;
    actor.onActorClick.Add([&](CSceneActor&) { ++actorClicks; });
    actor.onPetClick.Add([&](CSceneActor&) { ++petClicks; });
    // The pet stands before its owner's chest.
    const CAvatar& pet = *actor.GetPetAvatar();
    // The camera stands at z -240, so -30 brings the pet nearer to it. Run is not called after
    // this, so the actor's updates cannot move the pet away.
    actor.GetPetAvatar()->SetPosition(actor.GetPosition() + Vec3{0, 35, -30});
    Client().Capture();
    actor.GetHeadScreenPosition();
    const Rect around = actor.GetFigure().rect;
    const Vec2 petHead = actor.GetPetHeadScreenPosition();
    ASSERT_LT(actor.GetPetFigure().depth, actor.GetFigure().depth);

    std::optional<Point> both;
    // Searches downwards from the pet's head for the first pixel that hits both models. A click
    // elsewhere would not show which of them is preferred.
    for (int y = TruncToInt(petHead.y); y < around.bottom && !both; ++y) {
        for (int x = around.left; x < around.right && !both; ++x) {
            if (pet.HitTest(x, y) && actor.GetAvatar()->HitTest(x, y)) both = Point{x, y};
        }
    }
    ASSERT_TRUE(both);
    CKeyMapper::Get().GetEvents() = {UIEvent::ForMouse(EventKind::RightUp, both->x, both->y)};
    actor.UpdateMouseHover();
    EXPECT_EQ(petClicks, 1);
    EXPECT_EQ(actorClicks, 0);
}

TEST_F(CSceneActorTest, ALineInTheBubbleAsksForItsItemActionAndIsSaid) {
    Ctl2D::CChatBubble bubble;
    m_pActor->AttachNameWindow(bubble);
    // The word is acted out with an item in the hand, and the item's number differs by gender.
    OwnPlayer()->m_anEquip[CPlayerInfo::kHandSlot] = OwnPlayer()->IsMale() ? 11104 : 11105;
    Client().Mute(ItemActionReq::kId);
    Client().Mute(RoomChatReq::kId);
    // Attaching the bubble connected its text event to the actor, so raising the event stands for
    // typing the line.
    bubble.OnTextEntered.Invoke(&bubble, "打");
    EXPECT_EQ(Client().ExpectSent<ItemActionReq>().action, 100);
    Client().ExpectSent<RoomChatReq>();
}

TEST_F(CSceneActorTest, TheBubbleHangsAboveTheHeadWhereTheCardStandsOnIt) {
    Ctl2D::CChatBubble bubble;
    Ctl2D::CCtlStatic card;
    m_pActor->AttachNameWindow(bubble);
    m_pActor->m_extraWindow = &card;
    m_pActor->Update();
    const Vec2 head = m_pActor->GetHeadScreenPosition();
    // Rules out a head at the origin, where an untouched window would match by chance.
    ASSERT_NE(head, (Vec2{}));
    EXPECT_EQ(card.GetPosition(), head);
    const Rect about = Ctl2D::CChatBubble::kOverHead;
    EXPECT_EQ(bubble.GetPosition(),
              (Vec2{head.x + static_cast<float>(about.left), head.y + static_cast<float>(about.top)}));
    // It stays there frame after frame.
    m_pActor->Update();
    EXPECT_EQ(bubble.GetPosition().y, head.y + static_cast<float>(about.top));
}
