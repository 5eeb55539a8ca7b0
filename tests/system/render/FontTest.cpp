/*
 * Checks text from line breaking and the glyph cache up to the pixels on the screen. The first two
 * tests draw nothing: one breaks lines with made-up widths, the other follows which cell a lookup
 * returns. The rest draw with real fonts and read the picture back; InkOf draws one text on a
 * fresh black pass and returns the bounds of what was painted, so alignment and outlines can be
 * compared as rectangles.
 */
#include "support/RenderFixture.h"

namespace {

constexpr Color kRed = 0xFFFF0000;

/// Single-byte characters are 6 wide and the others 12.
class CFixedMetrics final : public IFontMetrics {
public:
    // Control characters are 0 wide. So is a lead byte without its partner where char is signed,
    // since it is negative; the last case below relies on that.
    int GetCharWidth(std::string_view ch) const override { return ch.size() == 2 ? 12 : ch[0] >= ' ' ? 6 : 0; }
    int GetLineHeight() const override { return 10; }
};

TEST(TextLayout, BreaksLines) {
    struct Case {
        std::string_view text;
        int maxWidth;
        std::string_view lines;  ///< Each as `text=width|`.
        TextFlags flags = TextFlags::Left;
    };
    // At 27 the text is cut behind its space, not inside cd, while in the fifth case the space no
    // longer fits and starts the next line. A line end at the very end of the text opens no empty
    // line. An expanded tab adds 48: 6 + 48 + 6 = 60.
    const Case cases[] = {
        {"", 100, "=0|"},
        {"ab cd", 30, "ab cd=30|"},
        {"ab cd", 27, "ab =18|cd=12|"},
        {"abcdefg", 18, "abc=18|def=18|g=6|"},
        {"a bcdef", 18, "a =12|bcd=18|ef=12|"},
        {"abc de", 18, "abc=18| de=18|"},
        {"一二三", 30, "一二=24|三=12|"},
        {"a 一bcd", 36, "a 一bc=36|d=6|"},
        {"a\r\n", 100, "a=6|"},
        {"a\r\n\r\nb\nc", 100, "a=6|=0|b=6|c=6|"},
        {"ab\ncd", 6, "ab\ncd=24|", TextFlags::SingleLine},
        {"a\tb", 100, "a\tb=12|"},
        {"a\tb", 100, "a\tb=60|", TextFlags::ExpandTabs},
        {std::string_view("a一", 2), 100, std::string_view("a\xD2=6|")},
    };
    for (const Case& test : cases) {
        std::vector<TextLine> lines;
        const Size size = BreakLines(CFixedMetrics(), test.text, test.flags, test.maxWidth, &lines);
        std::string found;
        for (const TextLine& line : lines)
            found += Format("%s=%d|", test.text.substr(line.begin, line.end - line.begin), line.width);
        EXPECT_EQ(found, test.lines);
        EXPECT_EQ(size.height, 10 * std::ssize(lines));
    }
}

TEST(GlyphCache, GivesAwayTheLeastRecentlyUsedCell) {
    CGlyphCache cache(3);
    std::string cells;
    for (const char key : std::string_view("abcadbac")) {
        const auto [cell, hit] = cache.Lookup(static_cast<uint16_t>(key));
        cells += Format("%d%s ", cell, hit ? "h" : "");
    }
    // d takes cell 1 from b, as a was just used again; b then takes 2 from c, and the last c takes
    // 1 from d.
    EXPECT_EQ(cells, "0 1 2 0h 1 2 0h 1 ");
}

class Font : public CSpriteTest {
protected:
    Rect InkOf(std::string_view text, const Rect& rect, const TextStyle& style) {
        BeginPass();
        m_fonts.DrawText({}, text, rect, style);
        Capture();
        return BoundsOfAllBut(kBlack, {0, 0, 200, 200});
    }

    CFontD3DWin& m_font = *m_fonts.Resolve({});
    const int m_nLine = m_font.GetLineHeight();
};

TEST_F(Font, IsSharedMeasuredAndReleased) {
    const FontHandle bold = m_fonts.GetFont("SimSun", 12, CFontMgr::kBoldWeight);
    EXPECT_EQ(m_fonts.GetFont("SimSun", 12, CFontMgr::kBoldWeight), bold);
    EXPECT_EQ(m_fonts.Resolve(m_fonts.GetFont("SimSun", 12)), &m_font);
    EXPECT_NE(m_fonts.Resolve(bold), &m_font);
    EXPECT_FALSE(m_fonts.GetFont("SimSun", 1000000));
    // Three characters of 6 and two of 12 make 42. Within 30 the last one wraps, which leaves a
    // widest line of 30.
    EXPECT_EQ(m_fonts.MeasureText({}, "abc中文"), (Size{42, m_nLine}));
    EXPECT_EQ(m_fonts.MeasureText({}, "abc中文", TextFlags::Left, 30), (Size{30, 2 * m_nLine}));

    m_fonts.ReleaseAllFonts();
    EXPECT_EQ(InkOf("abc", {0, 0, 100, 100}, {}), Rect{});
    EXPECT_EQ(m_fonts.Resolve(bold), nullptr);
}

TEST_F(Font, PutsEveryTexelOfAGlyphOnItsPixel) {
    const CGlyphFace face("SimSun", 12, 400, false);
    std::vector<uint8_t> coverage(static_cast<size_t>(face.CellWidth() * face.CellHeight()));
    face.Render("舞", coverage);
    for (const TextMode mode : {TextMode::Screen, TextMode::Pretransformed, TextMode::World}) {
        BeginPass();
        // World text has y pointing up; the flip brings it to the same pixels as the other two
        // modes.
        if (mode == TextMode::World) m_renderer.SetWorldMatrix(Matrix::Scaling({1, -1, 1}));
        m_font.DrawText("舞", Rect{30, 40, 100, 100}, {}, mode);
        Capture();
        for (int i = 0; i < std::ssize(coverage); ++i) {
            const int grey = coverage[static_cast<size_t>(i)];
            // White on black, so a texel's coverage is the grey of its pixel; i runs through the
            // cell row by row.
            ASSERT_TRUE(PixelIs(30 + i % face.CellWidth(), 40 + i / face.CellWidth(), Argb(255, grey, grey, grey)));
        }
    }
}

TEST_F(Font, AlignsAndWrapsInItsRectangle) {
    // 100 wide, and one line plus 60 high. The text is 12 + 6 = 18 wide, so centring moves it by
    // 82 / 2 = 41 and 60 / 2 = 30, right and bottom by 82 and 60.
    const Rect box{20, 20, 120, 20 + m_nLine + 60};
    const Rect topLeft = InkOf("国W", box, {});
    ASSERT_FALSE(topLeft.IsEmpty());
    EXPECT_EQ(InkOf("国W", box, {TextFlags::Center | TextFlags::VCenter}), topLeft.Offset({41, 30}));
    EXPECT_EQ(InkOf("国W", box, {TextFlags::Right | TextFlags::Bottom}), topLeft.Offset({82, 60}));
    // The text wraps into two lines of 18, and the box's height of 10 does not cut off the second.
    EXPECT_EQ(InkOf("国W国W", {20, 20, 40, 30}, {}),
              (Rect{topLeft.left, topLeft.top, topLeft.right, topLeft.bottom + m_nLine}));
    // A text colour with zero alpha takes the opaque outline with it.
    EXPECT_EQ(InkOf("国W", box, {.color = 0x00FFFFFF, .outline = {OutlineKind::Thin, kRed}}), Rect{});
}

TEST_F(Font, OutlinesLieUnderTheText) {
    const Rect box{20, 20, 120, 120};
    const Rect ink = InkOf("国W", box, {});
    const int white = CountPixels(kWhite, box, 0);
    ASSERT_GT(white, 0);
    // How far a kind reaches beyond the ink to the left and top, then to the right and bottom.
    const std::tuple<OutlineKind, int, int> cases[] = {
        {OutlineKind::Shadow, 0, 1}, {OutlineKind::Thin, 1, 1}, {OutlineKind::Thick, 2, 2}};
    for (const auto& [kind, before, after] : cases) {
        EXPECT_EQ(InkOf("国W", box, {.outline = {kind, kRed}}),
                  (Rect{ink.left - before, ink.top - before, ink.right + after, ink.bottom + after}));
        // An outline painted over the text would cost white pixels.
        EXPECT_EQ(CountPixels(kWhite, box, 0), white);
    }

    BeginPass(0xFF406080);
    int top = 10;
    for (const int height : {12, 14, 24}) {
        for (const OutlineKind kind : {OutlineKind::None, OutlineKind::Shadow, OutlineKind::Thin, OutlineKind::Thick}) {
            m_fonts.DrawText(m_fonts.GetFont("SimSun", height), "欢迎来到舞台！Welcome to the stage, player 42.",
                             Rect::FromSize(10, top, 400, 40), {TextFlags::Center, kWhite, {kind, kBlack}});
            top += height * 2 + 6;
        }
    }
    SaveShot("fonts");
}

TEST_F(Font, DrawsOnlyTheInkOfItsCellsWhereTheRestWouldChangeNothing) {
    // Drawn with depth written, the empty texels of a cell would write depth, so the whole cells are drawn; blended
    // without it and one to one on whole pixels, only their ink, and a character without ink (the wide space) not at
    // all. The pixels are the same.
    const auto draw = [&](bool depthWritten, const Matrix& world) {
        BeginPass(0xFF406080);
        m_renderer.SetZState(depthWritten, depthWritten);
        m_renderer.SetWorldMatrix(world);
        int top = 10;
        for (const OutlineKind kind : {OutlineKind::None, OutlineKind::Shadow, OutlineKind::Thick}) {
            for (const int height : {12, 24}) {
                m_fonts.DrawText(m_fonts.GetFont("SimSun", height), "舞台　Wil i.,42", Rect::FromSize(7, top, 300, 40),
                                 {TextFlags::Left, 0xC0FFE040, {kind, 0xA0000000}});
                top += height * 2;
            }
        }
        // Ends the frame, so that LastFrameStats counts this draw.
        m_renderer.SwapBuffers();
        return std::pair{Capture().pixels, CDevice::Get().LastFrameStats().triangles};
    };
    const struct {
        Matrix world;
        bool inkOnly;
    } cases[] = {{Matrix{}, true},
                 {Matrix::Translation({3, 5, 0}), true},
                 {Matrix::Translation({0.5f, 0, 0}), false},
                 {Matrix::Scaling({2, 1.5f, 1}), false}};
    for (const auto& [world, inkOnly] : cases) {
        const auto [wholeCells, wholeTriangles] = draw(true, world);
        const auto [drawn, drawnTriangles] = draw(false, world);
        EXPECT_TRUE(drawn == wholeCells) << world.m[3][0];
        // Moves by whole pixels must save triangles; half a pixel or a scale must not.
        EXPECT_EQ(drawnTriangles < wholeTriangles, inkOnly) << world.m[3][0];
    }
}

TEST_F(Font, DrawsMoreCharactersAndLinesThanItsCacheHolds) {
    // Taller than the screen, so it is drawn once for its top and once for its bottom.
    constexpr int kLines = 70;
    std::vector<std::string> lines(kLines);
    std::string text;
    for (int i = 0; i < kLines * 10; ++i) {
        // 700 different two-byte characters, 90 to a lead byte, which keeps the second byte within
        // A1 to FA.
        const std::string ch{static_cast<char>(0xB0 + i / 90), static_cast<char>(0xA1 + i % 90)};
        lines[static_cast<size_t>(i / 10)] += ch;
        text += ch;
    }
    ASSERT_LT(m_font.GetCacheCapacity(), kLines * 10);

    for (const int top : {0, kScreenHeight - kLines * m_nLine}) {
        BeginPass();
        // Ten characters of 12 fill the width of 120, so the text wraps just where the entries of
        // lines end.
        m_font.DrawText(text, Rect{0, top, 120, 0}, {});
        const Image atOnce = Capture();
        EXPECT_EQ(BoundsOfAllBut(kBlack, {0, 0, 200, kScreenHeight}).Width(), 120);

        BeginPass();
        for (int i = 0; i < kLines; ++i) {
            m_font.DrawText(lines[static_cast<size_t>(i)], Rect{0, top + i * m_nLine, 120, 0}, {});
            // Closes a frame after each line, so that one frame needs ten characters at most; the
            // picture builds up across the frames and must match the one drawn at once.
            m_renderer.SwapBuffers();
        }
        EXPECT_TRUE(Capture().pixels == atOnce.pixels);
    }
}

}  // namespace
