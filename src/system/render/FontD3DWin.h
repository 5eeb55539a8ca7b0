#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "base/Math.h"
#include "platform/Glyphs.h"
#include "system/render/GlyphCache.h"
#include "system/render/TextLayout.h"

class CTexture;

/// A typeface at one size. Characters are drawn as quads from a texture that holds the most recently used of them.
/// Any thread may create one and measure with it; only the main thread draws.
class CFontD3DWin final : public IFontMetrics {
public:
    /// Throws if the font cannot be made.
    CFontD3DWin(std::string_view face, int height, int weight, bool italic);

    int GetCharWidth(std::string_view ch) const override;
    int GetLineHeight() const override { return m_cell.height; }
    /// The size that DrawText would fill in a rectangle `maxWidth` wide. Callers that hold the drawing flag 0x400,
    /// "measure only", call this.
    Size LayoutText(std::string_view text, TextFlags flags = TextFlags::SingleLine, int maxWidth = kNoWrap) const {
        return BreakLines(*this, text, flags, maxWidth, nullptr);
    }
    /// The rectangle aligns and wraps the text but does not clip it. Without one the text is centred on the origin.
    void DrawText(std::string_view text, const std::optional<Rect>& rect, const TextStyle& style,
                  TextMode mode = TextMode::Screen);

    int GetCacheCapacity() const { return m_cache.GetCapacity(); }

private:
    struct Glyph {
        std::string_view ch;
        Point pen;
        Point cell;  ///< Where it lies in the texture, once CacheGlyphs has put it there.
        Rect ink;    ///< The part of the cell that it covers at all, from the cell's corner; empty for none.
    };

    void PlaceGlyphs(std::string_view text, const Rect& rect, Size size, TextFlags flags);
    /// With `inkOnly`, each glyph's quad covers only its ink, and a glyph without ink is left out.
    void DrawPasses(std::span<const Point> offsets, Color color, TextMode mode, bool inkOnly);
    void CacheGlyphs(std::span<Glyph> glyphs);
    template <class TVertex>
    void DrawGlyphs(std::span<const Glyph> glyphs, Point offset, Color color, bool upwards, bool inkOnly) const;

    CGlyphFace m_face;
    Size m_cell;
    int m_nTextureSize;
    int m_nCellsPerRow;
    CGlyphCache m_cache;
    std::vector<Rect> m_inkOfCell;
    std::shared_ptr<CTexture> m_pTexture;
    std::array<int, 128> m_asciiWidths{};

    // Kept between draws, so that drawing allocates nothing.
    std::vector<TextLine> m_lines;
    std::vector<Glyph> m_glyphs;
    std::vector<uint8_t> m_coverage;
    std::vector<Color> m_texels;
};
