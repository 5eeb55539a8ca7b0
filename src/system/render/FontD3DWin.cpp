#include "system/render/FontD3DWin.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>

#include "base/Error.h"
#include "base/Gbk.h"
#include "platform/Device.h"

namespace {

constexpr int kTextureSize = 256;
/// A large font gets a larger texture rather than redrawing its few cells all the time.
constexpr int kMinCellsPerSide = 8;
constexpr size_t kGlyphsPerDraw = 128;

constexpr Point kNoOffset[] = {{0, 0}};
constexpr Point kShadowOffset[] = {{1, 1}};
/// The first eight make the thin outline, and all of them the thick one.
constexpr Point kOutlineOffsets[] = {{-1, -1}, {1, -1},  {-1, 1}, {1, 1},  {-1, 0}, {1, 0},   {0, 1},
                                     {0, -1},  {-2, -1}, {2, -1}, {-2, 1}, {2, 1},  {-1, -2}, {1, -2},
                                     {-1, 2},  {1, 2},   {-2, 0}, {2, 0},  {0, 2},  {0, -2}};

constexpr auto kQuadIndices = [] {
    constexpr size_t kCorners[] = {0, 1, 2, 1, 3, 2};
    std::array<uint16_t, kGlyphsPerDraw * 6> indices{};
    for (size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<uint16_t>(i / 6 * 4 + kCorners[i % 6]);
    return indices;
}();

std::span<const Point> OutlineOffsets(OutlineKind kind) {
    switch (kind) {
    case OutlineKind::Shadow: return kShadowOffset;
    case OutlineKind::Thin: return std::span(kOutlineOffsets).first(8);
    case OutlineKind::Thick: return kOutlineOffsets;
    default: return {};
    }
}

int TextureSizeFor(Size cell) {
    const int side = (std::max(cell.width, cell.height) + 1) * kMinCellsPerSide + 1;
    if (cell.width <= 0 || cell.height <= 0 || side > kMaxImageSide)
        ThrowError("CFontD3DWin::Create", "Can't Create font Tex");
    return std::max(kTextureSize, static_cast<int>(std::bit_ceil(static_cast<unsigned>(side))));
}

/// Cells have a gap of one texel before them.
int CellsAcross(int textureSize, int cellSize) {
    return (textureSize - 1) / (cellSize + 1);
}

/// Where something `size` long starts between two edges. Half a pixel goes to the far side: glyphs stay on whole
/// pixels.
int Align(int start, int end, int size, bool toEnd, bool toCenter) {
    if (toEnd) return end - size;
    return toCenter ? start + ((end - start - size + 1) >> 1) : start;
}

uint16_t KeyOf(std::string_view ch) {
    const int trail = ch.size() > 1 ? static_cast<uint8_t>(ch[1]) : 0;
    return static_cast<uint16_t>(trail << 8 | static_cast<uint8_t>(ch[0]));
}

/// Whether the texels that a glyph leaves transparent change nothing that the state draws: blended by their alpha,
/// which the texture's alpha scales, without writing depth and without clip planes (which would cut a smaller quad into
/// other triangles). Then a glyph's quad need only cover its ink.
bool TransparentTexelsDrawNothing(const RenderState& state) {
    const bool alphaFromTexture = state.alphaOp == StageOp::ModulateDiffuse ||
                                  state.alphaOp == StageOp::ModulateFactor || state.alphaOp == StageOp::Texture;
    const bool blendedByAlpha =
        state.blend && state.blendOp == EngineBlendOp::Add && state.srcBlend == EngineBlendFactor::SrcAlpha &&
        (state.destBlend == EngineBlendFactor::InvSrcAlpha || state.destBlend == EngineBlendFactor::One);
    return alphaFromTexture && blendedByAlpha && !state.uvTransform && !(state.depthTest && state.depthWrite) &&
           state.clipPlaneMask == 0;
}

/// Whether the device's matrices and viewport lay the text's units on the target's pixels one to one, from a whole
/// pixel. Then every pixel samples a texel at its centre, however the quad around it is cut.
bool UnitsAreWholePixels() {
    CDevice& device = CDevice::Get();
    const Matrix toClip = device.World() * device.View() * device.Projection();
    const Viewport& view = device.GetViewport();
    const auto pixel = [&](float x, float y) -> std::optional<Vec2> {
        constexpr float kFlat = 1e-5f;
        const Vec4 clip = Transform({x, y, 0, 1}, toClip);
        if (std::abs(clip.w - 1) > kFlat) return std::nullopt;
        return Vec2{static_cast<float>(view.x) + (clip.x + 1) / 2 * static_cast<float>(view.width),
                    static_cast<float>(view.y) + (1 - clip.y) / 2 * static_cast<float>(view.height)};
    };
    const auto origin = pixel(0, 0), right = pixel(1, 0), down = pixel(0, 1);
    if (!origin || !right || !down) return false;
    const auto near = [](float a, float b) { return std::abs(a - b) < 1e-3f; };
    return near(origin->x, std::round(origin->x)) && near(origin->y, std::round(origin->y)) &&
           near(right->x - origin->x, 1) && near(right->y, origin->y) && near(down->x, origin->x) &&
           near(down->y - origin->y, 1);
}

/// The smallest rectangle of the cell's texels that holds all of its coverage; empty if it has none.
Rect InkOf(std::span<const uint8_t> coverage, Size cell) {
    Rect ink{cell.width, cell.height, 0, 0};
    for (int y = 0; y < cell.height; ++y) {
        for (int x = 0; x < cell.width; ++x) {
            if (coverage[static_cast<size_t>(y * cell.width + x)] == 0) continue;
            ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1),
                   std::max(ink.bottom, y + 1)};
        }
    }
    return ink.left < ink.right ? ink : Rect{};
}

template <class TVertex>
TVertex MakeVertex(float x, float y, Color color, float u, float v) {
    if constexpr (std::is_same_v<TVertex, VertexScreen>) return {x, y, 0, 1, color, u, v};
    else return {x, y, 0, color, u, v};
}

}  // namespace

CFontD3DWin::CFontD3DWin(std::string_view face, int height, int weight, bool italic)
    : m_face(face, height, weight, italic),
      m_cell{m_face.CellWidth(), m_face.CellHeight()},
      m_nTextureSize(TextureSizeFor(m_cell)),
      m_nCellsPerRow(CellsAcross(m_nTextureSize, m_cell.width)),
      m_cache(m_nCellsPerRow * CellsAcross(m_nTextureSize, m_cell.height)),
      m_inkOfCell(static_cast<size_t>(m_cache.GetCapacity())),
      m_pTexture(CTexture::CreateBlank(m_nTextureSize, m_nTextureSize)),
      m_coverage(static_cast<size_t>(m_cell.width * m_cell.height)),
      m_texels(m_coverage.size()) {
    for (char ch = ' '; ch <= '~'; ++ch) m_asciiWidths[static_cast<size_t>(ch)] = m_face.Advance({&ch, 1});
}

int CFontD3DWin::GetCharWidth(std::string_view ch) const {
    if (ch.size() != 1) return ch.empty() ? 0 : m_face.Advance(ch);
    const auto code = static_cast<uint8_t>(ch[0]);
    return code < m_asciiWidths.size() ? m_asciiWidths[code] : 0;
}

void CFontD3DWin::DrawText(std::string_view text, const std::optional<Rect>& rect, const TextStyle& style,
                           TextMode mode) {
    if (AlphaOf(style.color) == 0) return;
    const Size size = BreakLines(*this, text, style.flags, rect ? rect->Width() : kNoWrap, &m_lines);
    const Point half{(size.width + 1) / 2, size.height / 2};
    PlaceGlyphs(text, rect.value_or(Rect{-half.x, -half.y, half.x, half.y}), size, style.flags);
    if (m_glyphs.empty()) return;

    CDevice& device = CDevice::Get();
    RenderState& state = device.State();
    const RenderState before = state;
    device.SetTexture(m_pTexture);
    if (mode != TextMode::World) {
        // An element may stand between two pixels, and its text must not blur there.
        state.magFilter = state.minFilter = EngineTextureFilter::Point;
    }
    // Most of a cell is empty, the more so for narrow characters, and an outline draws the glyphs up to twenty times.
    // Point-sampled at their centres, the ink's texels land on the same pixels from a smaller quad.
    const bool inkOnly = mode != TextMode::World && TransparentTexelsDrawNothing(state) &&
                         (mode == TextMode::Pretransformed || UnitsAreWholePixels());
    DrawPasses(OutlineOffsets(style.outline.kind), style.outline.color, mode, inkOnly);
    DrawPasses(kNoOffset, style.color, mode, inkOnly);
    state = before;
}

void CFontD3DWin::PlaceGlyphs(std::string_view text, const Rect& rect, Size size, TextFlags flags) {
    m_glyphs.clear();
    Point pen;
    pen.y = Align(rect.top, rect.bottom, size.height, HasFlag(flags, TextFlags::Bottom),
                  HasFlag(flags, TextFlags::VCenter));
    for (const TextLine& line : m_lines) {
        pen.x = Align(rect.left, rect.right, line.width, HasFlag(flags, TextFlags::Right),
                      HasFlag(flags, TextFlags::Center));
        for (const std::string_view ch : Gbk::Chars(text.substr(line.begin, line.end - line.begin))) {
            const int advance = CharAdvance(*this, ch, flags);
            if (advance != 0 && ch != " " && ch != "\t") m_glyphs.push_back({ch, pen, {}});
            pen.x += advance;
        }
        pen.y += m_cell.height;
    }
}

void CFontD3DWin::DrawPasses(std::span<const Point> offsets, Color color, TextMode mode, bool inkOnly) {
    if (offsets.empty() || AlphaOf(color) == 0) return;
    // A run that fits the cache cannot push one of its own glyphs out before it is drawn.
    const size_t runSize = std::min(kGlyphsPerDraw, static_cast<size_t>(m_cache.GetCapacity()));
    for (size_t first = 0; first < m_glyphs.size(); first += runSize) {
        const std::span run = std::span(m_glyphs).subspan(first, std::min(runSize, m_glyphs.size() - first));
        CacheGlyphs(run);
        for (const Point offset : offsets) {
            if (mode == TextMode::Pretransformed) DrawGlyphs<VertexScreen>(run, offset, color, false, inkOnly);
            else DrawGlyphs<VertexPCT>(run, offset, color, mode == TextMode::World, inkOnly);
        }
    }
}

void CFontD3DWin::CacheGlyphs(std::span<Glyph> glyphs) {
    for (Glyph& glyph : glyphs) {
        const auto [cell, hit] = m_cache.Lookup(KeyOf(glyph.ch));
        glyph.cell = {cell % m_nCellsPerRow * (m_cell.width + 1) + 1, cell / m_nCellsPerRow * (m_cell.height + 1) + 1};
        Rect& ink = m_inkOfCell[static_cast<size_t>(cell)];
        if (hit) {
            glyph.ink = ink;
            continue;
        }
        m_face.Render(glyph.ch, m_coverage);
        glyph.ink = ink = InkOf(m_coverage, m_cell);
        std::transform(m_coverage.begin(), m_coverage.end(), m_texels.begin(),
                       [](uint8_t coverage) { return WithAlpha(kWhite, coverage); });
        CDevice::Get().UpdateTexture(*m_pTexture, glyph.cell.x, glyph.cell.y, m_cell.width, m_cell.height, m_texels);
    }
}

template <class TVertex>
void CFontD3DWin::DrawGlyphs(std::span<const Glyph> glyphs, Point offset, Color color, bool upwards,
                             bool inkOnly) const {
    const float texel = 1.0f / static_cast<float>(m_nTextureSize);
    const float down = upwards ? -1 : 1;

    TVertex vertices[kGlyphsPerDraw * 4];
    TVertex* vertex = vertices;
    for (const Glyph& glyph : glyphs) {
        const Rect part = inkOnly ? glyph.ink : Rect{0, 0, m_cell.width, m_cell.height};
        if (part.IsEmpty()) continue;
        const auto width = static_cast<float>(part.Width());
        const auto height = static_cast<float>(part.Height());
        const float left = static_cast<float>(glyph.pen.x + offset.x + part.left) - 0.5f;
        const float top = (static_cast<float>(glyph.pen.y + offset.y + part.top) - 0.5f) * down;
        const float bottom = top + height * down;
        const float u = static_cast<float>(glyph.cell.x + part.left) * texel;
        const float v = static_cast<float>(glyph.cell.y + part.top) * texel;
        *vertex++ = MakeVertex<TVertex>(left, top, color, u, v);
        *vertex++ = MakeVertex<TVertex>(left + width, top, color, u + width * texel, v);
        *vertex++ = MakeVertex<TVertex>(left, bottom, color, u, v + height * texel);
        *vertex++ = MakeVertex<TVertex>(left + width, bottom, color, u + width * texel, v + height * texel);
    }
    if (vertex == vertices) return;
    CDevice::Get().Draw(Primitive::TriangleList, std::span(vertices, vertex),
                        std::span(kQuadIndices).first(static_cast<size_t>(vertex - vertices) / 4 * 6));
}
