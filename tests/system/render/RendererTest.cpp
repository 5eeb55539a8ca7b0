/*
 * Checks the renderer through what it leaves behind: screenshot files, recorded frames, textures,
 * device states and captured pixels. Sprites and batch calls draw onto an 800 by 600 screen, which
 * Capture reads back for the pixel checks. With batching on, a queued call reaches the screen at
 * Flush, so a capture made before it shows what was drawn at once. The tests of textures and
 * states also check that a scope gives back what it took over when it ends.
 */
#include <memory>

#include "AllocationCount.h"
#include "platform/FileSystem.h"
#include "support/RenderFixture.h"
#include "system/render/GlowEffect.h"
#include "system/render/SpriteWindow.h"

namespace {

constexpr Color kRed = 0xFFFF0000;
constexpr Color kGreen = 0xFF00FF00;
constexpr Color kBlue = 0xFF0000FF;

class Renderer : public CSpriteTest {
protected:
    CDevice& m_device = m_renderer.GetDevice();
    CPicSprite m_sprite;
};

TEST_F(Renderer, WritesAScreenshotOfTheTypeThatItsNameAsksFor) {
    m_sprite.FillRect({0, 0, 400, 100}, kRed);
    // The upper-case extension and the folder in the first name must both be accepted.
    const std::pair<const char*, const char*> cases[] = {
        {"Shots\\a.BMP", "BM"}, {"a.png", "\x89PNG"}, {"a.jpg", "\xFF\xD8"}};
    for (const auto& [name, signature] : cases) {
        m_renderer.WriteScreenToFile(name);
        const Bytes file = FileSystem::Read(name).value();
        EXPECT_TRUE(AsText(file).starts_with(signature)) << name;
        const Image shot = DecodeImage(file, name);
        EXPECT_EQ((Size{shot.width, shot.height}), (Size{800, 600}));
        // JPEG is lossy, so the colours are compared with a margin. One sample lies in the red bar
        // at the top and one near the bottom, which also catches a picture stored upside down.
        EXPECT_GT(RedOf(shot.At(10, 10)), 250);
        EXPECT_LT(RedOf(shot.At(10, 590)), 5);
    }
    // Refused in turn: an unknown type, a name without an extension, and a path that climbs out of
    // the folder.
    for (const char* name : {"a.gif", "png", "..\\a.png"})
        EXPECT_THROW(m_renderer.WriteScreenToFile(name), CQelException) << name;
}

TEST_F(Renderer, ARecordedFrameIsBottomUpAndStaysOffTheScreen) {
    const auto record = [&](const Rect& rect) {
        m_renderer.SetRecordRenderTarget();
        m_sprite.FillRect(rect, kRed);
        m_renderer.FinishRecordFrame();
    };
    record({0, 0, 1, 1});
    // The mark is in the bottom left corner, which comes first in a bottom-up frame, as blue,
    // green, red. The size is 800 * 600 * 4 = 1920000 bytes, with 3200 to a row.
    record({0, 599, 1, 600});
    m_sprite.FillRect({10, 10, 12, 12}, kGreen);

    const Bytes frame = m_renderer.ReadRecordFrame();
    ASSERT_EQ(frame.size(), 1920000u);
    EXPECT_EQ(Bytes(frame.begin(), frame.begin() + 3), (Bytes{0, 0, 255}));
    // Row 599 of the data is the top of the picture, where the first frame had its red mark.
    EXPECT_EQ(frame[599 * 3200 + 2], 0) << "the frame before does not show through";
    Capture();
    EXPECT_EQ(BoundsOfAllBut(kBlack), (Rect{10, 10, 12, 12}));
}

TEST_F(Renderer, DrawsAndCopiesIntoTextures) {
    const TextureHandle photo = CTextureMgr::Get().CreateTexture("photo", 40, 30);
    const TextureHandle copy = CTextureMgr::Get().CreateTexture("copy", 80, 60);
    {
        const CRenderTargetScope target(photo);
        ASSERT_TRUE(target);
        m_renderer.Clear(ClearFlags::All, kBlue);
        // Sprite coordinates still span 800 by 600 inside the target, so this fills the upper half
        // of the photo: 40 * 15 = 600 pixels.
        m_sprite.FillRect({0, 0, 800, 300}, kRed);
    }
    m_sprite.DrawPicture(100, 100, photo);
    m_renderer.CopyFrmBufToTexture(copy);
    m_sprite.DrawPicture(300, 300, copy);
    Capture();
    EXPECT_EQ(CountPixels(kRed, {100, 100, 140, 115}), 600);
    EXPECT_EQ(CountPixels(kBlue, {100, 115, 140, 130}), 600);
    // The copy holds the screen at a tenth of its size, so the photo at 100 starts at 10 within it
    // and at 310 on the screen. Row 10 of the copy comes from the red half, and row 12 from the
    // blue.
    EXPECT_TRUE(PixelIs(312, 310, kRed));
    EXPECT_TRUE(PixelIs(312, 312, kBlue));
    // A scope without a texture tests false.
    EXPECT_FALSE(CRenderTargetScope({}));
}

TEST_F(Renderer, ABlockBringsBackItsOwnStatesAndAScopeAllOfThem) {
    const RenderState pass = m_device.State();
    {
        const CRenderStateScope scope;
        m_renderer.SetTextureFilter(EngineTextureFilter::Point);
        m_renderer.GetDefaultBlock().Apply();
        // The default block sets blending and lighting but does not cover the filter, which stays
        // at Point until the scope ends.
        EXPECT_FALSE(m_device.State().blend);
        EXPECT_TRUE(m_device.State().lighting);
        EXPECT_EQ(m_device.State().magFilter, EngineTextureFilter::Point);
    }
    EXPECT_EQ(m_device.State(), pass);

    CRenderStateBlockD3D block;
    block.Capture();
    m_renderer.SetDefaultStates();
    block.Apply();
    EXPECT_EQ(m_device.State(), pass);
}

TEST_F(Renderer, TheGlowHasAnOddNumberOfTapsAndGivesItsTargetsBack) {
    // An even request is raised to the next odd number, and 9 is cut to 7. The count of two
    // textures on every pass shows that the glow before it has released its own.
    for (const auto& [asked, taps] : {std::pair{3, 3}, {4, 5}, {9, 7}}) {
        const CGlowEffect glow(128, asked);
        EXPECT_EQ(std::ssize(glow.GetTapOffsets()), taps);
        EXPECT_EQ(CTextureMgr::Get().GetTextureCount(), 2u);
    }
    EXPECT_EQ(CTextureMgr::Get().GetTextureCount(), 0u);
}

using SpriteBatch = Renderer;

TEST_F(SpriteBatch, FlushDrawsByDepthThenKindThenOrderOfCalls) {
    const TextureHandle white = MakeTexture(2, 2, kWhite);
    const auto quad = [&](float x, uint32_t depth, Color color) {
        m_batch.DrawQuad({{x, 0, x + 10, 10}, {0, 0, 1, 1}, white, AllCorners(color)}, depth, {});
    };
    m_batch.SetBatching(true);
    quad(0, 5, kRed);
    quad(0, 3, kGreen);
    // Forty quads of equal depth must keep their order of calls, so the last one, blue, ends on
    // top; a sort that is not stable could mix them.
    for (int i = 0; i < 40; ++i) quad(10, 7, i == 39 ? kBlue : kRed);
    m_batch.DrawText({}, std::string("■"), {40, 0, 60, 20}, {.color = kBlue}, 2, {});
    m_batch.DrawShape({ShapeKind::FilledRect, {{{20, 0}, {60, 20}}}, kGreen}, 2, {});
    quad(20, 2, kRed);
    // A quad at the largest depth value is not drawn at all, which the black pixel at 75 confirms.
    quad(70, UINT32_MAX, kRed);
    m_batch.DrawQuadPoints(CornersOf({80, 0, 90, 10}), {{}, {0, 0, 1, 1}, white}, {});
    Capture();
    EXPECT_EQ(BoundsOfAllBut(kBlack, {0, 0, 100, 20}).left, 80) << "only the points are drawn at once";

    m_batch.Flush();
    Capture();
    // Greater depths are drawn later and end on top, so red at 5 covers green at 3. At depth 2 the
    // kinds go quad, shape, text: the green shape covers the red quad that was queued after it,
    // and the text covers the shape that was queued after it.
    EXPECT_TRUE(PixelIs(5, 5, kRed));
    EXPECT_TRUE(PixelIs(15, 5, kBlue));
    EXPECT_TRUE(PixelIs(25, 5, kGreen));
    EXPECT_TRUE(PixelIs(46, 6, kBlue));
    EXPECT_TRUE(PixelIs(75, 5, kBlack));
}

// A queued call keeps its matrix as it was given: a matrix that its caller changes or frees before the flush moves
// nothing.
TEST_F(SpriteBatch, AQueuedCallKeepsTheMatrixThatItWasGiven) {
    const TextureHandle white = MakeTexture(2, 2, kWhite);
    m_batch.SetBatching(true);
    {
        auto matrix = std::make_unique<Matrix>(Matrix::Translation({100, 0, 0}));
        m_batch.DrawQuad({{0, 0, 10, 10}, {0, 0, 1, 1}, white, AllCorners(kRed)}, 1, *matrix);
        *matrix = Matrix::Translation({300, 0, 0});
    }
    m_batch.Flush();
    Capture();
    EXPECT_TRUE(PixelIs(105, 5, kRed));
    EXPECT_TRUE(PixelIs(305, 5, kBlack));
}

TEST_F(SpriteBatch, DrawsLinesAndTriangles) {
    const std::array<Vec2, 3> points{{{10, 10}, {50, 10}, {10, 50}}};
    m_batch.DrawShape({ShapeKind::Line, points, kRed}, 0, {});
    m_batch.DrawShape({ShapeKind::Triangle, points, kGreen}, 0, Matrix::Translation({100, 0, 0}));
    m_batch.DrawShape({ShapeKind::TriangleOutline, points, kBlue}, 0, Matrix::Translation({200, 0, 0}));
    Capture();
    EXPECT_TRUE(PixelIs(30, 10, kRed));
    EXPECT_TRUE(PixelIs(120, 20, kGreen));
    EXPECT_TRUE(PixelIs(210, 30, kBlue));
    // This point is inside the third triangle, which has only its outline drawn.
    EXPECT_TRUE(PixelIs(220, 20, kBlack));
}

TEST_F(SpriteBatch, TwoThousandSpritesTakeAHandfulOfDrawsAndNoAllocation) {
    const PictureRecord dot = CTextureMgr::Get().FillPictureRect(MakeTexture(2, 2, kRed));
    CSpriteWindow root;
    for (int i = 0; i < 2000; ++i) {
        CSpriteWindow& sprite = root.AddChild(std::make_unique<CSpriteWindow>());
        sprite.SetTexture(dot);
        // Fifty to a row, 4 pixels apart, the sprites do not overlap: 2000 of 2 by 2 pixels cover
        // 8000.
        sprite.SetPosition({static_cast<float>(i % 50 * 4), static_cast<float>(i / 50 * 4)});
    }
    m_sprite.SetTextOutline({OutlineKind::Thick, kBlue});

    for (const bool batching : {false, true}) {
        const auto frame = [&] {
            BeginPass();
            m_batch.SetBatching(batching);
            root.Update();
            root.Render(nullptr);
            m_sprite.DrawText({}, "得分 1234567 and a text too long for a short string", {0, 300, 200, 400},
                              TextFlags::Center, kWhite);
            m_batch.Flush();
            m_renderer.SwapBuffers();
        };
        // Two frames warm up the buffers, and the third is the one measured.
        frame();
        frame();
        const size_t allocations = AllocationCount();
        frame();
        EXPECT_EQ(AllocationCount(), allocations);
        EXPECT_LE(m_device.LastFrameStats().drawCalls, 5u);
        Capture();
        EXPECT_EQ(CountPixels(kRed, {0, 0, 200, 200}), 8000);
    }
}

}  // namespace
