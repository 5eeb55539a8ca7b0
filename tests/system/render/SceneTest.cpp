/*
 * Checks the scene tree and what is drawn from it: transforms, ownership, locking between threads,
 * draw order, blending, billboards and the lens flare. Nodes are either handed over to the tree or
 * borrowed from the test, and changes to them show in world transforms after the next update.
 * Drawing collects the submitted renderables into queues and runs through these in order. The
 * drawing tests set up a view and compare captured pixels with colours worked out by hand.
 */
#include <atomic>
#include <thread>

#include "support/SceneFixture.h"
#include "system/render/BillboardSet.h"
#include "system/render/LensFlare.h"

namespace {

using SceneTest = CSceneTest;

constexpr Color kRed = 0xFFFF0000;
constexpr Color kGreen = 0xFF00FF00;
constexpr Color kBlue = 0xFF0000FF;

TEST_F(SceneTest, TransformsReachDescendantsUnlessFrozenOrAbsolute) {
    CSceneNode parent, child, absolute, frozen, underFrozen;
    m_scene.GetRoot().AddChild(parent);
    for (CSceneNode* node : {&child, &absolute, &frozen}) {
        parent.AddChild(*node);
        node->SetPosition({1, 0, 0});
    }
    frozen.AddChild(underFrozen);
    absolute.SetAbsolute(true);
    frozen.SetFrozen(true);
    // A frozen node keeps the world transform set here and passes it on to its children.
    frozen.SetWorld({.position = {0, 7, 0}, .rotation = {}});
    Tick(0);

    parent.SetPosition({10, 0, 0});
    parent.SetScale(3, 3, 3);
    parent.SetRotationAngles(0, kPi / 2, 0);
    Tick(0);
    // The child's offset {1, 0, 0} is scaled to 3, turned by the quarter turn about y to {0, 0,
    // -3} and moved by 10. A point 1 further out inherits the same scale and turn, and ends at -6.
    EXPECT_TRUE(IsNear(child.GetWorld().position, {10, 0, -3}));
    EXPECT_TRUE(IsNear(TransformCoord({1, 0, 0}, child.GetWorldMatrix()), {10, 0, -6}));
    EXPECT_TRUE(IsNear(absolute.GetWorld().position, {1, 0, 0}));
    EXPECT_TRUE(IsNear(underFrozen.GetWorld().position, {0, 7, 0}));
}

TEST_F(SceneTest, OwnedNodesGoWithTheTreeAndBorrowedOnesAreOnlyUnlinked) {
    struct Counted : CSceneNode {
        std::shared_ptr<int> token = std::make_shared<int>();
    };
    CSceneNode& root = m_scene.GetRoot();
    CSceneNode kept;
    Counted& owned = root.AddChild(std::make_unique<Counted>());
    const std::weak_ptr<int> alive = owned.token;
    EXPECT_TRUE(root.AddChild(kept));
    EXPECT_FALSE(root.AddChild(kept));
    // Adding the node to another parent takes it away from the root. The next call is refused
    // because it would make the root a descendant of its own child.
    EXPECT_TRUE(owned.AddChild(kept));
    EXPECT_FALSE(kept.AddChild(root));
    std::make_unique<CSceneNode>()->AddChild(std::make_unique<CSceneNode>());
    // The borrowed node is destroyed at the end of this statement and must unlink itself, which
    // leaves the root with one child.
    root.AddChild(*std::make_unique<CSceneNode>());
    EXPECT_EQ(root.GetChildren().size(), 1u);

    m_scene.Clear();
    EXPECT_TRUE(alive.expired());
    EXPECT_EQ(kept.GetParent(), nullptr);
}

TEST_F(SceneTest, ALoaderBuildsInTheTreeUndisturbedWhileItHoldsTheScene) {
    struct Watched : CSceneNode {
        void Update() override { ++updates; }
        std::atomic<int> updates = 0;
    } node;
    std::atomic<bool> done = false;
    std::thread loader([&] {
        const CSceneMgr::Hold hold;
        m_scene.GetRoot().AddChild(node);
        for (int i = 0; i < 2000; ++i) node.AddChild(std::make_unique<CSceneNode>()).SetPosition({1, 2, 3});
        EXPECT_EQ(node.updates, 0);
        // The hold is released after this, when the lambda returns, so the loop below may end
        // before any update has reached the node. The Update after the join makes sure that one
        // does.
        done = true;
    });
    while (!done) m_scene.Update();
    loader.join();
    m_scene.Update();
    EXPECT_GT(node.updates, 0);
    EXPECT_TRUE(IsNear(node.GetChildren().back()->GetWorld().position, {1, 2, 3}));
}

TEST_F(SceneTest, QueuesAreDrawnInOrderAndTwoOfThemByDistance) {
    struct Probe : CSceneNode, IRenderable {
        void Submit() override { CSceneMgr::Get().AddRenderable(*this); }
        void Render() override { *drawn += name; }
        std::string* drawn;
        char name;
    };
    std::string drawn;
    // Key order differs between queues: queue 1 draws 4 before 9, while queue 2 draws 9 before 4.
    // In queues 0 and 3 the probe added last comes first.
    for (const auto& [name, queue, key] : {std::tuple{'h', 3, 1},
                                           {'g', 3, 9},
                                           {'f', 2, 4},
                                           {'e', 2, 9},
                                           {'c', 1, 4},
                                           {'d', 1, 9},
                                           {'b', 0, 1},
                                           {'a', 0, 9}}) {
        Probe& probe = m_scene.GetRoot().AddChild(std::make_unique<Probe>());
        probe.drawn = &drawn;
        probe.name = name;
        probe.m_eQueue = static_cast<RenderQueue>(queue);
        probe.m_fSortKey = static_cast<float>(key);
    }
    Draw();
    m_scene.SetDrawEnabled(false);
    Draw();
    // Eight letters, not sixteen: the second Draw, with drawing disabled, adds nothing.
    EXPECT_EQ(drawn, "abcdefgh");
}

TEST_F(SceneTest, MaterialFlagsChooseQueueAndBlending) {
    const auto pane = [&](float z, float width, Color color, uint32_t flags) {
        // Masking with kBlack keeps only the alpha of the colour; the visible part goes into the
        // glow and so does not depend on light.
        const Surface surface{.color = color & kBlack, .flags = flags, .glow = color};
        AddModel(CMeshBuilder().AddRigid(Shape::Quad(width, 20).Moved({0, 0, z}), surface));
    };
    pane(-30, 10, WithAlpha(kWhite, 150), MaterialFlag::kAlphaTest);  // Below the threshold, so it hides nothing.
    pane(-5, 30, WithAlpha(kGreen, 128), MaterialFlag::kAlphaBlend);
    pane(-10, 20, WithAlpha(kBlue, 128), MaterialFlag::kAlphaBlend);
    pane(-20, 4, kRed, MaterialFlag::kAdditive | MaterialFlag::kDrawLast);
    pane(0, 50, kRed, 0);
    Look();
    EXPECT_TRUE(Shows({22, 0, 0}, kRed));
    // The solid red pane is added last but drawn first. Half green over it gives 808000, half blue
    // over that gives 404080, and the additive red then lifts the red channel to FF.
    EXPECT_TRUE(Shows({14, 0, 0}, 0xFF808000));
    EXPECT_TRUE(Shows({5, 0, 0}, 0xFF404080));
    EXPECT_TRUE(Shows({0, 0, 0}, 0xFFFF4080));
}

TEST_F(SceneTest, BillboardsFaceTheCameraAndShowTheirPartOfThePicture) {
    Image image = Image::Filled(32, 32, kBlue);
    // The left half is red above green, and the right half stays blue. The picture takes only the
    // left 16 columns, so blue must never show.
    for (int i = 0; i < 16 * 32; ++i) image.At(i % 16, i / 16) = i / 16 < 16 ? kRed : kGreen;
    const TextureHandle texture = MakeTexture(image);
    CBillboardSet& set = m_scene.GetRoot().AddChild(CBillboardSet::Create());
    set.SetPicture({texture, {0, 0, 16, 32}, true});
    // The rotation of the set must not turn the billboards away from the camera.
    set.SetRotationAngles(0, 1, 1);
    Billboard& billboard = *set.CreateBillboard({0, 10, 0}, {20, 20});
    m_camera.SetEye({100, 0, 0});

    Look();
    EXPECT_TRUE(Shows({0, 15, 7}, kRed));
    EXPECT_TRUE(Shows({0, 5, -7}, kGreen));
    EXPECT_TRUE(Shows({0, 10, 12}, kBlack));
    billboard.angle = kPi / 2;
    Look();
    EXPECT_TRUE(Shows({0, 10, -5}, kRed));
    EXPECT_TRUE(Shows({0, 10, 5}, kGreen));

    set.SetFacing(BillboardFacing::CameraAxes);
    billboard.position = {30, 0, 0};
    Look();
    // With CameraAxes the position is measured along the camera's axes too. Seen from +x, the
    // camera's right is +z, so an x of 30 puts the billboard at z = 30, covering 20 to 40.
    EXPECT_TRUE(Shows({0, 0, 35}, kGreen));
    CTextureMgr::Get().Release(texture);
    Look();
    EXPECT_EQ(BoundsOfAllBut(kBlack), Rect{});
}

TEST_F(SceneTest, TheBillboardPoolRunsOutAndRecovers) {
    auto first = CBillboardSet::Create();
    CBillboardSet second;
    // The sets share one pool of 256 billboards. The first set takes two and the second 254, so
    // destroying the first makes room for exactly two more.
    for (int i = 0; i < 256; ++i) ASSERT_TRUE((i < 2 ? *first : second).CreateBillboard({}, {}));
    EXPECT_FALSE(second.CreateBillboard({}, {}));
    first.reset();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(second.CreateBillboard({}, {}) != nullptr, i < 2);
}

TEST_F(SceneTest, AFlareRunsThroughTheCentreForTenSeconds) {
    WriteImage("lensflare.bmp", Image::Filled(8, 8, kWhite));
    CLensFlare flare;
    const auto glare = [&](const Vec3& sun, uint32_t ms) {
        flare.SetPosition(sun);
        Step(ms);
        m_renderer.BeginScene();
        flare.Render();
        Capture();
        return BoundsOfAllBut(kBlack);
    };
    // The sun is 145 pixels right of the centre; its glow and the widest ghost bound the rest.
    const Rect bounds = glare({20, 0, 0}, 10000);
    EXPECT_NEAR(bounds.right, 545 + 120, 1);
    EXPECT_NEAR(bounds.left, 545 - 145 * 2.4 * 0.8 - 130.5, 2);
    // With the sun behind the camera nothing is drawn. The flare still showed at 10000 ms, and one
    // millisecond more ends it even with the sun back in view.
    EXPECT_EQ(glare({0, 0, -200}, 0), Rect{});
    EXPECT_EQ(glare({20, 0, 0}, 1), Rect{});
}

}  // namespace
