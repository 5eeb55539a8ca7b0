/*
 * Builds small meshes, skeletons and motions in code, writes them out as files, loads them through
 * the resource manager and checks what the scene makes of them: bone positions, captured pixels,
 * frame statistics and picks. The tests share an arm of three bones and helpers that turn a pose
 * into a loaded motion. Tick advances the clock and poses the scene, while Look also draws and
 * captures the frame that Shows then reads. Bones and picks are therefore checked after one of
 * these, and frame statistics after SwapBuffers has closed the frame.
 */
#include "AllocationCount.h"
#include "sample/effects/EffectBuilder.h"
#include "sample/model/MotionBuilder.h"
#include "support/SceneFixture.h"
#include "system/effect/EffectHandle.h"
#include "system/render/BillboardSet.h"
#include "system/render/Light.h"
#include "system/render/MeshRes.h"
#include "system/render/MotionRes.h"

namespace {

constexpr Color kRed = 0xFFFF0000;
constexpr Color kGreen = 0xFF00FF00;
constexpr Color kBlue = 0xFF0000FF;

class ModelTest : public CSceneTest {
protected:
    // The inner Add runs first, so the elbow becomes bone 1 under the root and the hand bone 2
    // under the elbow. At rest they stand at heights 20 and 40. The tests index bones by these
    // numbers, so the order of the two calls matters.
    ModelTest() { m_arm.Add("hand", m_arm.Add("elbow", 0, {0, 20, 0}), {0, 20, 0}); }

    // Each motion gets a file name of its own, "1.mot", "2.mot" and so on, so a second motion in
    // one test is not looked up under the name of the first.
    std::shared_ptr<CMotionRes> Load(const CMotionBuilder& motion) {
        const std::string name = Format("%d.mot", ++m_nMotions);
        WriteFile(name, motion.Write());
        return m_resources.GetMotion(name);
    }
    // The pose ignores the time it is given, so the whole motion holds the elbow at one angle
    // about z. With an angle of kPi / 2 the hand moves from {0, 40, 0} to {-20, 20, 0}.
    std::shared_ptr<CMotionRes> Bend(float angle) {
        const auto pose = [&](float, auto bones) { bones[1].turn = Quat::RotationAxis({0, 0, 1}, angle); };
        return Load(CMotionBuilder::Bake(m_arm, 60, 1, pose));
    }
    /// Two bars, the upper on the elbow.
    CMeshBuilder ArmMesh() const {
        // The box spans heights 0 to 20 and the cylinder 20 to 40, so they meet at the elbow. Both
        // reach forward to z = -3, which is where the tests sample them.
        Shape shape = Shape::Box({6, 20, 6}).Moved({0, 10, 0});
        shape += Shape::Cylinder(3, 3, 20).Moved({0, 30, 0}).BoundTo(1);
        return CMeshBuilder().AddSkinned(shape, {.color = 0xFFFF8000}, m_arm);
    }
    // Lighting is off so that the colours of the texture reach the screen unchanged.
    CModelNode& AddPoster(const std::string& texture) {
        CModelNode& node = AddModel(CMeshBuilder().AddRigid(Shape::Quad(40, 40), {texture}));
        node.GetInstance().SetLighting(false);
        return node;
    }

    CSkeletonBuilder m_arm;
    int m_nMotions = 0;
};

TEST_F(ModelTest, ALitSkinnedMeshFadesFromOneMotionToTheNext) {
    m_renderer.SetAmbient(0, 0, 0);
    CLight& light = m_scene.GetRoot().AddChild(std::make_unique<CLight>(Vec3{0, 0, 1}, ColorF{0.5f, 0.5f, 0.5f, 1}));
    CModelNode& node = AddModel(ArmMesh(), m_arm);
    const Bone& hand = *node.GetSkeleton().FindBone("hand");
    // The light shines straight at the front of the arm at half strength, and there is no ambient
    // light, so the material's FF8000 shows as 804000.
    constexpr Color kLit = 0xFF804000;

    node.PlayMotion(Bend(kPi / 2), true, true);
    Look(100);
    EXPECT_TRUE(Shows({0, 10, -3}, kLit));
    EXPECT_TRUE(Shows({-15, 20, -3}, kLit, 8));

    node.PlayMotion(Bend(0), true, true);
    // The fade starts at the first update after PlayMotion, not at the call, so these 100 ms leave
    // the hand in the old pose.
    Tick(100);
    EXPECT_TRUE(IsNear(hand.world.Position(), {-20, 20, 0}));
    Look(250);
    SaveShot("skinned-blend");
    // After 250 ms the fade is halfway and the elbow is at 45 degrees: 20 * sin(45°) = 14.142 to
    // the side, and 20 + 14.142 = 34.142 up. The next 250 ms complete it.
    EXPECT_TRUE(IsNear(hand.world.Position(), {-14.142f, 34.142f, 0}));
    EXPECT_TRUE(Shows({-11, 31, -3}, kLit, 8));
    EXPECT_TRUE(Shows({-15, 20, -3}, kBlack));

    light.m_bVisible = false;
    Look(250);
    EXPECT_TRUE(IsNear(hand.world.Position(), {0, 40, 0}));
    EXPECT_TRUE(Shows({0, 10, -3}, kBlack));
}

TEST_F(ModelTest, ThePlayerLoopsStopsAndRunsBackwards) {
    // The key positions equal their frame numbers, so x reads directly as the current frame. The
    // key for bone 9, which the arm does not have, must be ignored.
    const auto slide =
        Load(CMotionBuilder(60).Move(0, 0, {}).Move(0, 20, {20, 0, 0}).Move(0, 60, {60, 0, 0}).Move(9, 0, {}));
    // The first tick shows the start frame, and each later one of 800 ms advances 24 frames, which
    // is 30 a second. An end of 0 stands for the end of the motion. Passing the end while looping
    // returns to the start frame without the overshoot: 48 + 24 gives 0, not 12. An end beyond the
    // motion's 60 frames wraps: from 50 to 120 the frames 74 and 98 show as 14 and 38, and 122
    // passes the end and returns to 50. A start above the end plays backwards.
    const struct {
        bool loop;
        float start, end;
        std::vector<float> xs;
    } cases[] = {
        {true, 0, 0, {0, 24, 48, 0, 24}},
        {false, 0, 0, {0, 24, 48, 60, 60}},
        {false, 40, 10, {40, 16, 10, 10}},
        {true, 50, 120, {50, 14, 38, 50}},
    };
    for (const auto& c : cases) {
        CModelNode& node = AddModel({}, m_arm);
        node.PlayMotion(slide, c.loop, false, c.start, c.end);
        for (const float x : c.xs) {
            Tick(800);
            EXPECT_NEAR(node.GetSkeleton().GetBones()[0].world.Position().x, x, 0.001f) << c.start << " to " << c.end;
        }
        // The list of each case is long enough to pass its end, so by now a motion that does not
        // loop has stopped.
        EXPECT_EQ(node.GetMotionPlayer().IsPlaying(), c.loop);
    }
}

TEST_F(ModelTest, MatrixKeysSnapAndScaleAndMirrorStayWithTheirBone) {
    CModelNode& node = AddModel({}, m_arm);
    const auto bones = node.GetSkeleton().GetBones();
    const auto motion = Load(CMotionBuilder(30)
                                 .Place(0, 10, Matrix::Translation({1, 0, 0}))
                                 .Place(0, 20, Matrix::Translation({2, 0, 0}))
                                 .Move(1, 0, {5, 0, 0}));
    bones[1].scale = {2, 2, 2};
    node.GetMotionPlayer().SetMirror(true);
    // Matrix keys are not interpolated. Frame 15, midway between the keys at 10 and 20, still
    // takes the earlier one, and frame 16 takes the later.
    for (const auto& [time, x] : {std::pair{15.0f, 1.0f}, {16.0f, 2.0f}}) {
        node.PlayMotion(motion, true, false, time, 30);
        Tick(0);
        // Bone 0 adds x and bone 1 its key of 5, so at frame 15 bone 1 lies at 6, mirrored to -6.
        // Its scale takes the point at height 1 to 2. The hand shows neither effect: its x stays
        // at 6 and its offset stays 20, not 40.
        EXPECT_TRUE(IsNear(TransformCoord({0, 1, 0}, bones[1].world), {-x - 5, 2, 0}));
        EXPECT_TRUE(IsNear(bones[2].world.Position(), {x + 5, 20, 0}));
    }
    // Bone names are matched with regard to case.
    EXPECT_EQ(node.GetSkeleton().FindBone("Hand"), nullptr);
}

TEST_F(ModelTest, AMotionIsCarriedOverToAnotherBody) {
    CSkeletonBuilder tall;
    tall.Add("elbow", 0, {0, 30, 0});
    // The arm serves as the female body, with its elbow at 20, and the taller one as the male
    // body, with its elbow at 30. The motion was baked from the arm, so it has to be carried from
    // female to male.
    WriteFile("Datas\\Avatar\\female.hrc", m_arm.Write());
    WriteFile("Datas\\Avatar\\male.hrc", tall.Write());
    WriteFile("Datas\\petavatar\\girl_bone_3.hrc", tall.Write());
    m_resources.LoadBaseSkeletons();
    CModelNode& node = AddModel({}, tall);
    const auto motion = Bend(0);

    node.GetMotionPlayer().Play(motion, false, 0, 0,
                                m_resources.GetRetargetMatrices(BaseSkeleton::Male, BaseSkeleton::Female));
    Tick(0);
    // The elbow keeps the height of the body that plays the motion, 30, and does not drop to the
    // 20 of the skeleton it was made for.
    EXPECT_TRUE(IsNear(node.GetSkeleton().GetBones()[1].world.Position(), {0, 30, 0}));
    // There is one matrix for each bone of the two-bone bodies. The panda has no skeleton file
    // here, which gives an empty list and not an error.
    EXPECT_EQ(m_resources.GetRetargetMatrices(BaseSkeleton::Male, BaseSkeleton::Girl).size(), 2u);
    EXPECT_TRUE(m_resources.GetRetargetMatrices(BaseSkeleton::Panda, BaseSkeleton::Male).empty());
}

TEST_F(ModelTest, MeshesAreSharedWithinAPackAndSkeletonsOnlyWithTheirFirstCaller) {
    for (const std::string folder : {"A\\", "B\\"}) {
        WriteImage(folder + "skin.png", Image::Filled(2, 2, kRed));
        WriteFile(folder + "x.msh", CMeshBuilder().AddRigid(Shape::Quad(1, 1), {"skin.png"}).Write());
    }
    WriteFile("A\\x.hrc", m_arm.Write());
    SelectPack("A.bin");
    // Counted before the first mesh is loaded, so that the checks below see the textures that the
    // meshes bring and release.
    const size_t textures = CTextureMgr::Get().GetTextureCount();
    auto mesh = m_resources.GetMesh("x.msh");
    EXPECT_EQ(m_resources.GetMesh("x.msh"), mesh);

    // The first caller holds the cached skeleton, and later ones copies of it as it is posed then.
    auto first = m_resources.GetHierarchy("x.hrc");
    // Moving the elbow from 20 to 0 marks the cached skeleton, so a copy of it can be told from a
    // fresh read of the file.
    first->GetBones()[1].local = {};
    auto copy = m_resources.GetHierarchy("x.hrc");
    EXPECT_NE(copy, first);
    EXPECT_TRUE(IsNear(copy->GetBones()[1].local.Position(), {0, 0, 0}));
    // A change to a copy stays there: the next caller still gets 0, from the skeleton that first
    // holds.
    copy->GetBones()[1].local = Matrix::Translation({0, 5, 0});
    EXPECT_TRUE(IsNear(m_resources.GetHierarchy("x.hrc")->GetBones()[1].local.Position(), {0, 0, 0}));
    // With both gone the file is read again.
    first.reset();
    copy.reset();
    EXPECT_TRUE(IsNear(m_resources.GetHierarchy("x.hrc")->GetBones()[1].local.Position(), {0, 20, 0}));

    SelectPack("B.bin");
    EXPECT_NE(m_resources.GetMesh("x.msh"), mesh);
    // The mesh from pack B was a temporary and has already gone along with its texture. The one
    // extra texture belongs to the mesh from pack A, which is still held.
    EXPECT_EQ(CTextureMgr::Get().GetTextureCount(), textures + 1);
    mesh.reset();
    EXPECT_EQ(CTextureMgr::Get().GetTextureCount(), textures);
}

// Whatever a damaged file is taken for must also be safe to pose, draw and pick.
TEST_F(ModelTest, DamagedFilesAreRefusedOrHarmless) {
    const Shape quad = Shape::Quad(9, 9);
    const Bytes files[] = {CMeshBuilder()
                               .AddSkinned(quad.BoundTo(1), {}, m_arm)
                               .AddScenery({{quad, {.flags = MaterialFlag::kAlphaBlend}}})
                               .Write(),
                           m_arm.Write(), CMotionBuilder(9).Rotate(1, 0, {}).Rotate(1, 9, {}).Place(0, 0, {}).Write()};
    // The using-declarations in Access open up the protected members of IResource, and the member
    // pointers taken through it still apply to any IResource. The function's try block turns
    // CBadInput into false; any other exception escapes and fails the test.
    struct Memory {
        static bool Parse(IResource& resource, ByteView bytes) try {
            struct Access : IResource {
                using IResource::Parse, IResource::PostLoad;
            };
            (resource.*&Access::Parse)(bytes, {});
            (resource.*&Access::PostLoad)();
            return true;
        } catch (const CBadInput&) {
            return false;
        }
    };
    // Loads all three resources, with the given bytes in place of one of them, and returns false
    // if any is refused. Otherwise it runs them through posing, drawing and picking at the centre
    // of the screen. The order of the resources must match that of files.
    const auto use = [&](size_t damaged, ByteView bytes) {
        const auto mesh = std::make_shared<CMeshRes>();
        const auto skeleton = std::make_shared<CHierarchyRes>();
        const auto motion = std::make_shared<CMotionRes>();
        IResource* resources[] = {mesh.get(), skeleton.get(), motion.get()};
        for (size_t i = 0; i < 3; ++i) {
            if (!Memory::Parse(*resources[i], i == damaged ? bytes : ByteView(files[i]))) return false;
        }
        CModelNode node(mesh, *skeleton);
        m_scene.GetRoot().AddChild(node);
        node.PlayMotion(motion);
        Tick(10);
        Draw();
        node.GetInstance().Pick(400, 300);
        return true;
    };
    m_renderer.GetDevice().SetDiscardDraws(true);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(use(i, files[i]));
        // Every cut at a multiple of four bytes, the empty file included, must be refused. An
        // overwritten word may be accepted, so the result of that call is ignored. The three
        // values are a small count, the largest signed integer and, read as signed, -2; the last
        // two are also NaN when read as floats.
        for (size_t at = 0; at + 4 <= files[i].size(); at += 4) {
            EXPECT_FALSE(use(i, ByteView(files[i]).first(at))) << "file " << i << " cut at " << at;
            for (const uint32_t value : {1u, 0x7FFFFFFFu, 0xFFFFFFFEu}) {
                Bytes bytes = files[i];
                std::memcpy(&bytes[at], &value, sizeof value);
                use(i, bytes);
            }
        }
    }

    Bytes loop = files[1];
    // The 2 selects the hand's record and the value 1 is the elbow's index. As the hand is already
    // the elbow's child, a walk down this tree would never end, so the file has to be refused
    // while loading.
    loop[16 + 2 * 112 + 64] = 1;  // The hand's first child is the elbow.
    WriteFile("loop.hrc", loop);
    EXPECT_EQ(m_resources.GetHierarchy("loop.hrc"), nullptr);
}

TEST_F(ModelTest, PickingFollowsTheModel) {
    // The sphere hangs on bone 2, 40 above the node, so with the node at {30, -20, 0} its centre
    // is at {30, 20, 0}. The point {33, 22} is 3.6 away and inside the radius of 5, while {30, 27}
    // is 7 away. The node's own origin must miss.
    CModelNode& node = AddModel(CMeshBuilder().AddRigid(Shape::Sphere(5), {}, 2), m_arm);
    node.SetPosition({30, -20, 0});
    Tick(0);
    for (const auto& [at, hit] :
         {std::pair{Vec3{30, 20, 0}, true}, {{33, 22, 0}, true}, {{30, 27, 0}, false}, {{30, -20, 0}, false}}) {
        EXPECT_EQ(node.GetInstance().Pick(ScreenOf(at).x, ScreenOf(at).y), hit) << at.x << ", " << at.y;
    }
}

TEST_F(ModelTest, SceneryDrawsOnlyWhatIsInView) {
    const Shape floor = Shape::Floor(2000, 2000, 32).Moved({0, -20, 0});
    AddModel(CMeshBuilder().AddScenery(
        {{floor, {.color = kBlack, .glow = kGreen}}, {Shape::Quad(10, 10), {.color = kBlack, .glow = kRed}}}));
    Look();
    EXPECT_TRUE(Shows({}, kRed));
    // The band from row 350 down lies below the red square and holds nothing but floor, so a face
    // wrongly left out would show as a gap in the count.
    EXPECT_EQ(CountPixels(kGreen, {0, 350, 800, 600}), 800 * 250);
    m_renderer.SwapBuffers();
    // The floor alone has 32 * 32 * 2 = 2048 triangles, so fewer than half may be drawn.
    EXPECT_LT(m_renderer.GetDevice().LastFrameStats().triangles, 1024u);

    // The faces in view go to the driver again only when the view changes.
    const auto written = [&] {
        m_renderer.SwapBuffers();
        return m_renderer.GetDevice().LastFrameStats().bufferBytes;
    };
    Look();
    EXPECT_EQ(written(), 0u);
    // The floor reaches 1000 to each side and still fills the band from here, but the red square
    // has left the view.
    m_camera.SetEye({300, 0, -100});
    m_camera.SetTarget({300, 0, 0});
    Look();
    EXPECT_GT(written(), 0u);
    EXPECT_EQ(CountPixels(kGreen, {0, 350, 800, 600}), 800 * 250);
    EXPECT_EQ(CountPixels(kRed), 0);
}

// If faces were chosen in groups, a group containing a floor face would be in view from anywhere
// and would bring its posts along.
TEST_F(ModelTest, AWideFaceBringsNoFacesOutOfViewWithIt) {
    // Two faces of floor under a long row of posts: all the floor is drawn, and only the posts near the view.
    Shape posts;
    for (int i = -100; i < 100; ++i) posts += Shape::Box({4, 4, 4}).Moved({static_cast<float>(i) * 40, 0, 0});
    const Shape floor = Shape::Floor(9000, 9000).Moved({0, -20, 0});
    AddModel(CMeshBuilder().AddScenery(
        {{floor, {.color = kBlack, .glow = kGreen}}, {posts, {.color = kBlack, .glow = kRed}}}));
    Look();
    EXPECT_TRUE(Shows({}, kRed));
    EXPECT_TRUE(Shows({40, 0, 0}, kRed));
    EXPECT_EQ(CountPixels(kGreen, {0, 350, 800, 600}), 800 * 250);
    m_renderer.SwapBuffers();
    // The floor and the three posts in view, with one more at most.
    EXPECT_LE(m_renderer.GetDevice().LastFrameStats().triangles, 2u + 4 * 12);
}

TEST_F(ModelTest, SceneryInViewKeepsTheOrderOfItsFaces) {
    // Of two faces in one place the later one shows, as when the whole mesh is drawn: a row of red squares, a wide
    // floor, then one green band over all the squares.
    Shape squares;
    for (int i = -20; i < 20; ++i) squares += Shape::Quad(8, 8).Moved({static_cast<float>(i) * 10, 0, 0}).Colored(kRed);
    squares += Shape::Floor(9000, 9000).Moved({0, -20, 0}).Colored(kBlue);
    // The band spans x from -210 to 210 and the squares from -204 to 194, all in the plane z = 0.
    // Any red pixel therefore means that a square was drawn after the band.
    squares += Shape::Quad(420, 10).Colored(kGreen);
    AddModel(CMeshBuilder().AddScenery({{squares, {}}})).GetInstance().SetLighting(false);
    for (const float x : {0.0f, 150.0f}) {
        m_camera.SetEye({x, 0, -100});
        m_camera.SetTarget({x, 0, 0});
        Look();
        EXPECT_EQ(CountPixels(kRed), 0) << x;
        EXPECT_TRUE(Shows({x, 0, 0}, kGreen)) << x;
    }
}

TEST_F(ModelTest, ALongNoteIsStretchedFromItsTemplate) {
    WriteFile("long.msh", CMeshBuilder().AddLongNote(8, {.color = kBlack, .glow = kRed}).Write());
    const auto mesh = m_resources.GetLongNoteMesh("long.msh", 12.5f);
    const CHwBuffer& vertices = mesh->GetSubMesh(0)->GetVertexBuffer();
    ASSERT_EQ(vertices.GetCount(), 11u);
    // The last four bytes of the buffer are the last float of the last vertex.
    EXPECT_NEAR(CByteReader(vertices.Read().last(4)).F32(), 0.51923f, 0.0001f);

    CModelNode node(mesh, CHierarchyRes());
    m_scene.GetRoot().AddChild(node);
    m_camera.SetEye({0, 100, -20});
    Look();
    for (const float z : {-1.0f, 1.0f, 7.0f, 14.0f}) EXPECT_TRUE(Shows({2, 0, z}, kRed)) << z;
    EXPECT_TRUE(Shows({0, 0, 16}, kBlack));
    // The stretched mesh is kept apart from the template: asking for the plain file must not
    // return it.
    EXPECT_NE(m_resources.GetMesh("long.msh"), mesh);
}

TEST_F(ModelTest, ATextureAnimationRunsOnUnderASwap) {
    const Color colors[] = {kRed, kGreen, kBlue};
    for (int i = 0; i < 3; ++i) WriteImage(Format("%d.png", i), Image::Filled(2, 2, colors[i]));
    WriteFile("water.an", WriteFrameList({"0.png", "1.png", "2.png"}));
    CModelInstance& model = AddPoster(AnimatedTextureName("water", 100, false)).GetInstance();
    // A step shows one draw late.
    for (const Color color : {kRed, kRed, kGreen, kBlue, kBlue}) {
        Look(100);
        EXPECT_TRUE(Shows({}, color));
    }
    model.SetTexture(MakeTexture(2, 2, kWhite));
    for (int frame = 0; frame < 2; ++frame) Look(100);
    EXPECT_TRUE(Shows({}, kWhite));
    model.RemoveTextureSwaps();
    Look();
    EXPECT_TRUE(Shows({}, kBlue));
}

TEST_F(ModelTest, ATintStaysWithItsModelAndATextureScrolls) {
    Image halves = Image::Filled(16, 1, kRed);
    std::fill_n(&halves.At(8, 0), 8, kGreen);
    WriteImage("halves.png", halves);
    CModelInstance& model = AddPoster("halves.png").GetInstance();
    // The twin uses the same mesh file as the poster, so the two share a mesh but not an instance.
    // It is outside the scene tree, and its external matrix puts it in the same place as the
    // poster.
    CModelNode twin(m_resources.GetMesh("model1.msh"), CHierarchyRes());
    twin.GetInstance().SetLighting(false);
    twin.SetExternalMatrix({});

    model.SetTint(kGreen);
    // A second tint replaces the first: red plus blue gives magenta, with no trace of green.
    model.SetTint(kBlue);
    model.SetUVScroll(0, 2, 0);
    // The mesh has no material 5, so this call must change nothing.
    model.SetUVScroll(5, 1, 1);
    Look();
    EXPECT_TRUE(Shows({-10, 0, 0}, 0xFFFF00FF));
    twin.GetInstance().Render();
    Capture();
    EXPECT_TRUE(Shows({-10, 0, 0}, kRed));

    model.RemoveTints();
    Look(8250);
    EXPECT_TRUE(Shows({-10, 0, 0}, kGreen));
    // Two units a second over 8.25 seconds make 16.5, of which the fraction 0.5 is kept. That
    // moves the green half of the picture to where the red one was.
    EXPECT_NEAR(model.GetMesh()->GetMaterial(0)->uvOffset.x, 0.5f, 0.001f);
}

TEST_F(ModelTest, ASteadyFrameAllocatesNothing) {
    AddModel(ArmMesh().AddScenery({{Shape::Floor(900, 900, 12), {.flags = MaterialFlag::kAlphaBlend}}}), m_arm)
        .PlayMotion(Bend(1));
    m_scene.GetRoot().AddChild(std::make_unique<CLight>());
    CBillboardSet& set = m_scene.GetRoot().AddChild(CBillboardSet::Create());
    set.SetPicture({MakeTexture(2, 2, kRed), {}, false});
    set.CreateBillboard({}, {9, 9});

    CEffectBuilder stream;
    // The looping source keeps the effect alive through both runs. The last check of the test
    // confirms this, since a finished effect would leave nothing to measure.
    stream.AddChild(stream.AddRoot(EmitterBuilder::Source(10).Loop()), EmitterBuilder(3).Ring(1, 1, 1).Every(1));
    WriteFile("Datas\\3DEft\\yuanpan.eft", stream.Write());
    for (const std::string list : {"xmesh", "generic"}) WriteFile("Datas\\3DEft\\" + list + "\\list.txt", "");
    m_effects.LoadAll();
    CEffectHandle effect;
    effect.Play(0);

    const auto run = [&] {
        for (int frame = 0; frame < 20; ++frame) {
            Tick(20);
            Draw();
            m_renderer.SwapBuffers();
        }
        return AllocationCount();
    };
    // The first run lets buffers and pools grow to their working size. The count is a running
    // total, so an equal value after the second run means that its 20 frames allocated nothing.
    const size_t warm = run();
    EXPECT_EQ(run(), warm);
    EXPECT_FALSE(effect.IsFinished());
}

}  // namespace
