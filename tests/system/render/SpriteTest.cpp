/*
 * Checks sprites and window trees by their captured pixels, and input and ownership by a written
 * log. The Sprite tests build windows under m_root or call m_sprite directly, then capture the
 * screen and count colours. The WindowTree tests draw nothing: each CProbe adds its letter to a
 * shared string when it hears input or is deleted, so the string shows order and lifetime at once.
 * A parent owns a child given as a unique_ptr, while a window handed over by reference stays as
 * owned or unowned as it was.
 */
#include <functional>

#include "support/RenderFixture.h"
#include "system/input/UIEvent.h"
#include "system/render/PictureStrips.h"
#include "system/render/SpriteWindow.h"

namespace {

constexpr Color kRed = 0xFFFF0000;
constexpr Color kGreen = 0xFF00FF00;
constexpr Color kBlue = 0xFF0000FF;
constexpr Rect kCorner{0, 0, 200, 200};

class Sprite : public CSpriteTest {
protected:
    /// 20 x 20: red, green on top; blue, white below.
    TextureHandle MakeQuarters() {
        Image image = Image::Filled(20, 20, 0);
        // Integer division picks the quarter: x = 12, y = 3 gives 0 * 2 + 1 = 1, green, and x = 3,
        // y = 12 gives 1 * 2 + 0 = 2, blue.
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) image.At(x, y) = std::array{kRed, kGreen, kBlue, kWhite}[y / 10 * 2 + x / 10];
        return MakeTexture(image);
    }

    CSpriteWindow& AddWindow(CSpriteWindow& parent, Vec2 position, TextureHandle texture) {
        CSpriteWindow& window = parent.AddChild(std::make_unique<CSpriteWindow>());
        window.SetPosition(position);
        window.SetTexture(CTextureMgr::Get().FillPictureRect(texture));
        return window;
    }

    // An empty result means that kCorner holds nothing but black. The flush has to come before the
    // capture, or quads still held in the batch would be missing from the picture.
    Rect DrawTree() {
        m_root.Render(nullptr);
        m_batch.Flush();
        Capture();
        return BoundsOfAllBut(kBlack, kCorner);
    }

    CSpriteWindow m_root;
    CPicSprite m_sprite;
};

// The counts add up over the three draws: green is one quarter of the whole picture plus the same
// quarter drawn alone, 100 + 100, and blue is a quarter plus the filled 5 x 4, 100 + 20. A shift
// of half a pixel would blend the edges and lower them.
TEST_F(Sprite, PicturesLandTexelOnPixel) {
    const TextureHandle quarters = MakeQuarters();
    m_sprite.DrawPicture(10, 10, quarters);
    m_sprite.DrawPicture(50, 10, quarters, Rect{10, 0, 20, 10});
    m_sprite.FillRect({70, 10, 75, 14}, kBlue);
    Capture();
    EXPECT_EQ(BoundsOfAllBut(kBlack, kCorner), (Rect{10, 10, 75, 30}));
    EXPECT_EQ(CountPixels(kRed, kCorner), 100);
    EXPECT_EQ(CountPixels(kGreen, kCorner), 200);
    EXPECT_EQ(CountPixels(kBlue, kCorner), 120);
}

// DrawPicture enlarges the part to the set size of 40 x 30; the part stops two texels short of the
// red quarter's edge, so filtering mixes in no other colour. DrawPictureColors ignores that size
// and squeezes the whole 20 x 20 picture into the 10 x 10 of its rectangle, which leaves 5 x 5 for
// each quarter.
TEST_F(Sprite, StretchingScalesThePartOrSqueezesTheWhole) {
    const TextureHandle quarters = MakeQuarters();
    m_sprite.SetStretch(true);
    m_sprite.SetSize(40, 30);
    m_sprite.DrawPicture(0, 0, quarters, Rect{0, 0, 8, 8});
    m_sprite.DrawPictureColors(100, 0, quarters, Rect{0, 0, 10, 10}, AllCorners(kWhite));
    Capture();
    EXPECT_EQ(CountPixels(kRed, {0, 0, 90, 90}), 40 * 30);
    EXPECT_EQ(CountPixels(kWhite, {100, 0, 190, 90}), 5 * 5);
}

// The green texture is made after the release, so it can take over the freed slot. The old handle
// must then draw neither red nor green, whether it comes through a window or straight through the
// batch.
TEST_F(Sprite, AStaleHandleDrawsNothing) {
    const TextureHandle stale = MakeTexture(8, 8, kRed);
    AddWindow(m_root, {10, 10}, stale);
    CTextureMgr::Get().Release(stale);
    MakeTexture(8, 8, kGreen);
    m_batch.DrawQuad({{0, 0, 8, 8}, {0, 0, 1, 1}, stale}, 0, {});
    EXPECT_EQ(DrawTree(), Rect{});
}

// Traced for (11, 11): scaling about (10, 10) gives (12, 13); the quarter turn about (10, 0) takes
// the offset (2, 13) to (-13, 2), so (-3, 2); the move by (100, 200) ends at (97, 202). Another
// order of the steps gives another point.
TEST_F(Sprite, ScalesAboutThePivotThenRotatesThenMoves) {
    m_sprite.SetScale({2, 3});
    m_sprite.SetScalePivot({10, 10});
    m_sprite.SetRotation(Quat::RotationAxis({0, 0, 1}, kPi / 2));
    m_sprite.SetRotationCenter({10, 0});
    m_sprite.SetPosition({100, 200});
    m_sprite.UpdateTransform();
    const Vec3 point = TransformCoord({11, 11, 0}, m_sprite.GetMatrix());
    EXPECT_NEAR(point.x, 97, 1e-3);
    EXPECT_NEAR(point.y, 202, 1e-3);
}

// A rectangle without width or height gives only the position, and the size then comes from the 30
// x 20 picture. With an unknown name there is no picture to ask, so the 0 x 10 stays for both
// rectangles and the call still succeeds. The position is set even where SetPicture returns false.
TEST_F(Sprite, TakesItsSizeFromTheRectangleOrThePicture) {
    WriteUiFolder("Test\\", {{"ok.an", {Image::Filled(30, 20, kWhite)}}});
    m_pictures.LoadPics("Test\\");
    const CUIFolderScope folder("Test\\");
    struct Case {
        const char* name;
        Rect given;
        bool result;
        Rect rect, source;
    };
    const Case cases[] = {{"ok.an", {5, 6, 15, 16}, true, {0, 0, 10, 10}, {0, 0, 30, 20}},
                          {"ok.an", {5, 6, 5, 16}, true, {0, 0, 30, 20}, {0, 0, 30, 20}},
                          {"unknown.an", {5, 6, 5, 16}, true, {0, 0, 0, 10}, {0, 0, 0, 10}},
                          {"", {5, 6, 15, 16}, true, {0, 0, 10, 10}, {0, 0, 10, 10}},
                          {"", {5, 6, 5, 16}, false, {}, {}}};
    for (const Case& test : cases) {
        CPicSprite sprite;
        EXPECT_EQ(sprite.SetPicture(test.name, test.given), test.result) << test.name;
        EXPECT_EQ(sprite.GetPosition(), (Vec2{5, 6}));
        EXPECT_EQ(sprite.GetRect(), test.rect) << test.name;
        EXPECT_EQ(sprite.GetSourceRect(), test.source) << test.name;
    }
}

// The second round is hidden and moves neither the effects nor the clock, so three rounds of 10
// make 30. The running effect reaches 0 in the third round, is still there when the fourth begins
// and is deleted in that one. It must be tested before it is updated again, since at -1 it would
// no longer count as finished.
TEST_F(Sprite, UpdatesRunningEffectsAndDeletesFinishedOnes) {
    struct Countdown final : ISpriteEffect {
        void Update() override { --left; }
        bool IsFinished() const override { return left == 0; }
        bool IsPaused() const override { return paused; }
        int left = 2;
        bool paused = false;
    };
    m_root.AddEffect(std::make_unique<Countdown>());
    Countdown& paused = m_root.AddEffect(std::make_unique<Countdown>());
    paused.paused = true;
    for (const bool visible : {true, false, true, true}) {
        EXPECT_EQ(m_root.GetEffects().size(), 2u);
        m_root.SetVisible(visible);
        Step(10);
        m_root.Update();
    }
    EXPECT_EQ(m_root.GetEffects().size(), 1u);
    EXPECT_EQ(paused.left, 2);
    EXPECT_EQ(m_root.GetClock(), 30u);
}

// Depth grows by one per level, so both siblings have 102 and the grandchild 103. Unbatched, the
// order of drawing decides: the older sibling covers 5 x 5 of the newer, 100 - 25 = 75 blue
// pixels, and hides the white grandchild wholly. Batched, the grandchild's greater depth brings
// its 16 pixels to the top.
TEST_F(Sprite, ChildrenLieOverTheirParentAndUnderOlderSiblings) {
    CSpriteWindow& parent = AddWindow(m_root, {10, 10}, MakeTexture(40, 40, kRed));
    CSpriteWindow& older = AddWindow(parent, {5, 5}, MakeTexture(10, 10, kGreen));
    CSpriteWindow& newer = AddWindow(parent, {10, 10}, MakeTexture(10, 10, kBlue));
    CSpriteWindow& grandchild = AddWindow(newer, {-2, -2}, MakeTexture(4, 4, kWhite));
    m_root.SetDepth(100);
    EXPECT_EQ(older.GetDepth(), 102u);
    EXPECT_EQ(grandchild.GetDepth(), 103u);

    EXPECT_EQ(DrawTree(), (Rect{10, 10, 50, 50}));
    EXPECT_EQ(CountPixels(kGreen, kCorner), 100);
    EXPECT_EQ(CountPixels(kBlue, kCorner), 75);

    BeginPass();
    m_batch.SetBatching(true);
    DrawTree();
    EXPECT_EQ(CountPixels(kWhite, {18, 18, 22, 22}), 16) << "batched, depth counts before the order of calls";

    BeginPass();
    parent.SetVisible(false);
    EXPECT_EQ(DrawTree(), Rect{});
}

// A part that is inherited is multiplied by the parent's, and the other part is replaced by it.
// byAlpha takes the parent's rgb and has alpha 0.5 * 128.5 = 64.25, cut to 0x40; byRgb has 127.5,
// cut to 0x7F, for red and green, and the parent's alpha 0x80 instead of its own 0. byRgb is the
// younger and so drawn first; byAlpha still blends after it, so kBlendNone did not last.
TEST_F(Sprite, InheritsColourAndKeepsItsBlendToItself) {
    const TextureHandle white = MakeTexture(4, 4, kWhite);
    CSpriteWindow& tinted = AddWindow(m_root, {0, 0}, {});
    tinted.SetInherit({.alpha = false});
    tinted.SetColor({1, 0.5f, 0, 128.5f / 255});
    CSpriteWindow& byAlpha = AddWindow(tinted, {0, 0}, white);
    CSpriteWindow& byRgb = AddWindow(tinted, {10, 0}, white);
    byAlpha.SetColor({0, 1, 1, 0.5f});
    byRgb.SetColor({0.5f, 1, 1, 0});
    byRgb.SetInherit({.rgb = true, .alpha = false});
    byRgb.SetBlend(kBlendNone);
    DrawTree();
    EXPECT_EQ(byAlpha.GetPackedColor(), 0x40FF7F00u);
    EXPECT_EQ(byRgb.GetPackedColor(), 0x807F7F00u);
    EXPECT_TRUE(PixelIs(1, 1, 0xFF402000));
    EXPECT_TRUE(PixelIs(11, 1, 0xFF7F7F00));
}

// The clip rectangle is in screen pixels and does not move with the window. At (50, 50) the
// picture covers 90 to 110, and the clip at 100 leaves just its red quarter. At (-10, 20) it ends
// at x = 50, where the clip begins, and touching edges show nothing.
TEST_F(Sprite, ClipsItsPictureToAScreenRectangle) {
    CSpriteWindow& window = AddWindow(AddWindow(m_root, {40, 40}, {}), {}, MakeQuarters());
    window.SetClipRect(Rect{50, 50, 100, 100});
    const std::tuple<Vec2, Rect, Color> cases[] = {{{0, 0}, {50, 50, 60, 60}, kWhite},
                                                   {{50, 50}, {90, 90, 100, 100}, kRed},
                                                   {{0, 50}, {50, 90, 60, 100}, kGreen},
                                                   {{20, 20}, {60, 60, 80, 80}, kBlue},
                                                   {{-10, 20}, {}, kBlue}};
    for (const auto& [position, shown, color] : cases) {
        BeginPass();
        window.SetPosition(position);
        EXPECT_EQ(DrawTree(), shown);
        EXPECT_EQ(CountPixels(color, kCorner), shown.IsEmpty() ? 0 : 100);
    }
}

// The picture fills rows 20 to 120, and the limits are screen rows, not picture rows. The fade is
// clear at 40 and opaque at 100, so row 70 is half grey. The wave fits x + 10 * sin(pi * (row -
// 20) / 50): row 45 is shifted to 50 + 10 = 60 and row 95 to 50 - 10 = 40. One capture serves all
// four draws because each has its own columns.
TEST_F(Sprite, StripsFadeCutAndBend) {
    PictureStrips strips{0, 0, 20, MakeTexture(10, 100, kWhite), {0, 0, 10, 100}};
    EXPECT_EQ(DrawPictureFadeStrips(strips, kWhite, 100, 40), 11);
    strips.x = 20;
    DrawPictureRangeStrips(strips, kWhite, 50, 90);
    strips.x = 50;
    EXPECT_EQ(DrawPictureWaveStrips(strips, kWhite, {.amplitude = 10, .phase = -20, .period = 50}), 51);
    strips.count = 1;
    DrawPictureStrips(strips, AllCorners(kRed), Matrix::Translation({50, 5, 0}));
    Capture();
    EXPECT_TRUE(PixelIs(5, 30, kBlack));
    EXPECT_TRUE(PixelIs(5, 70, 0xFF818181, 4));
    EXPECT_TRUE(PixelIs(5, 115, kWhite));
    EXPECT_TRUE(PixelIs(25, 40, kBlack));
    EXPECT_TRUE(PixelIs(25, 70, kWhite));
    EXPECT_TRUE(PixelIs(25, 105, kBlack));
    EXPECT_EQ(BoundsOfAllBut(kBlack, {35, 45, 90, 46}), (Rect{60, 45, 70, 46}));
    EXPECT_EQ(BoundsOfAllBut(kBlack, {35, 95, 90, 96}), (Rect{40, 95, 50, 96}));
    EXPECT_EQ(CountPixels(kRed, {100, 25, 110, 125}), 1000);
}

/// Writes its name down when it hears input and when it is deleted.
class CProbe final : public CSpriteWindow {
public:
    CProbe(std::string& log, char name) : m_log(log), m_name(name) {}
    ~CProbe() override { m_log += {'~', m_name}; }

    bool OnInput(const UIEvent&) override {
        m_log += m_name;
        // The handler runs from a copy, because it may assign a new onInput or delete this window,
        // and either would destroy the function while it runs. After the call no member may be
        // touched.
        const std::function<bool()> handler = onInput;
        return handler();
    }

    std::function<bool()> onInput = [] { return false; };

private:
    std::string& m_log;
    char m_name;
};

/// r holds a (which holds x), b and c.
class WindowTree : public testing::Test {
protected:
    CProbe& Add(CSpriteWindow& parent, char name) { return parent.AddChild(std::make_unique<CProbe>(m_log, name)); }
    // Returns the letters in the order in which the windows heard the event, with '!' at the end
    // if DispatchInput reported it as handled. The root only passes the event on, so r does not
    // appear.
    std::string Dispatch() {
        m_log.clear();
        if (m_root.DispatchInput({})) m_log += '!';
        return m_log;
    }

    // Has to stay above m_root: members are destroyed in reverse order, and the probes still write
    // here from their destructors.
    std::string m_log;
    CProbe m_root{m_log, 'r'};
    CProbe& m_a = Add(m_root, 'a');
    CProbe& m_x = Add(m_a, 'x');
    CProbe& m_b = Add(m_root, 'b');
    CProbe& m_c = Add(m_root, 'c');
};

// A window that handles the event does not stop it: x returns true and c still hears it. Disabling
// a also disables x below it. Hiding and showing the root leaves b hidden, since b keeps its own
// flag.
TEST_F(WindowTree, InputReachesEveryEligibleWindowOldestFirst) {
    EXPECT_EQ(Dispatch(), "axbc");
    m_x.onInput = [] { return true; };
    m_b.SetVisible(false);
    EXPECT_EQ(Dispatch(), "axc!");
    m_a.SetEnabled(false);
    EXPECT_TRUE(m_x.IsDisabled());
    EXPECT_EQ(Dispatch(), "c");
    m_a.SetEnabled(true);
    m_root.SetVisible(false);
    m_root.SetVisible(true);
    EXPECT_EQ(Dispatch(), "axc!");
}

// The dispatch has to go on to c although the current window and the next one are gone. ~a stands
// before ~x because the body of a destructor runs before the base class lets the children go.
TEST_F(WindowTree, AHandlerMayDeleteAnyWindow) {
    m_a.onInput = [this] {
        m_b.RemoveFromParent();
        m_a.RemoveFromParent();
        return true;
    };
    EXPECT_EQ(Dispatch(), "a~b~a~xc!");
    EXPECT_EQ(Dispatch(), "c");
}

TEST_F(WindowTree, AWindowDoesNotHearTheEventThatOpenedIt) {
    m_a.onInput = [this] {
        Add(m_root, 'n');
        return false;
    };
    EXPECT_EQ(Dispatch(), "axbc");
    m_a.onInput = [] { return false; };
    EXPECT_EQ(Dispatch(), "axbcn");
}

// Adding a window that is already a child moves it to the end, so the order becomes c, b, a. The
// event under way still follows the old order, and the two that moved do not hear it again.
TEST_F(WindowTree, AWindowThatMovesToTheFrontHearsTheEventOnce) {
    m_a.onInput = [this] {
        m_root.AddChild(m_b);
        m_root.AddChild(m_a);
        m_a.onInput = [] { return false; };
        return false;
    };
    EXPECT_EQ(Dispatch(), "axbc");
    EXPECT_EQ(Dispatch(), "cbax");
}

// tip is linked twice but heard once, and losing its parent does not delete it. x moves from a to
// c and is then deleted along with c. Children go newest first.
TEST_F(WindowTree, OwnsOnlyTheChildrenThatItWasGiven) {
    CProbe tip(m_log, 't');
    m_root.AddChild(tip);
    m_root.AddChild(tip);
    m_c.AddChild(m_x);
    EXPECT_EQ(Dispatch(), "abcxt");
    m_log.clear();
    m_root.RemoveAllChildren();
    EXPECT_EQ(m_log, "~c~x~b~a");
    EXPECT_EQ(tip.GetParent(), nullptr);
}

// x begins at 10 + 1.5 = 11.5 and is 5 wide, so 11.5 hits and 16.5, its right edge, does not. The
// screen rectangle cuts the fractions off: 11.5 becomes 11 and 16.5 becomes 16.
TEST_F(WindowTree, HitTestsAddUpPositions) {
    m_a.SetPosition({10, 20});
    m_x.SetPosition({1.5f, 2});
    m_x.SetSize(5, 5);
    EXPECT_TRUE(m_x.HitTest({11.5f, 22}));
    EXPECT_FALSE(m_x.HitTest({16.5f, 22}));
    EXPECT_EQ(m_x.LocalRectToScreen({0, 0, 5, 5}), (Rect{11, 22, 16, 27}));
    EXPECT_TRUE(m_root.HitTestTree({12, 23}));
    m_x.SetVisible(false);
    EXPECT_FALSE(m_root.HitTestTree({12, 23}));
}

// Hiding c, which is not above the holder, leaves the lock alone, and x below the holder gets true
// while a stays the holder. Nothing is shown or enabled again between rounds, so the release comes
// from the change itself. The removal has to be last because it deletes a and x.
TEST_F(WindowTree, ALockedFocusStaysUntilItsHolderIsOutOfReach) {
    const std::function<void()> releases[] = {[&] { m_root.SetVisible(false); }, [&] { m_a.SetEnabled(false); },
                                              [&] { m_a.RemoveFromParent(); }};
    for (const auto& release : releases) {
        EXPECT_TRUE(m_a.SetFocus());
        CSpriteWindow::SetFocusLock(true);
        m_c.SetVisible(false);
        EXPECT_FALSE(m_b.SetFocus());
        EXPECT_TRUE(m_x.SetFocus());
        EXPECT_EQ(CSpriteWindow::GetFocusHolder(), &m_a);
        release();
        EXPECT_FALSE(CSpriteWindow::IsFocusLocked());
    }
    EXPECT_EQ(CSpriteWindow::GetFocusHolder(), nullptr);
}

}  // namespace
