#include "platform/gl/Drawer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

#include "platform/gl/Skinning.h"
#include "platform/gl/TextureStorage.h"
#include "platform/gl/Uploads.h"

namespace {

constexpr GLenum kPrimitives[] = {GL_LINES, GL_LINE_STRIP, GL_TRIANGLES, GL_TRIANGLE_STRIP, GL_TRIANGLE_FAN};
/// The longest vertex that every driver takes.
constexpr size_t kMaxStride = 2048;

std::optional<VertexList> VerticesOf(const BufferDraw& draw) {
    const auto layout = VertexLayout::Of(draw.format);
    if (!draw.vertices || !layout || draw.stride == 0) return std::nullopt;
    const ByteView bytes = draw.vertices->Bytes();
    const size_t count = bytes.size() / draw.stride;
    if (draw.baseVertex >= count) return std::nullopt;
    return VertexList{bytes.data() + draw.baseVertex * draw.stride, draw.stride, count - draw.baseVertex, draw.format,
                      *layout};
}

std::optional<IndexList> IndicesOf(const BufferDraw& draw) {
    if (!draw.indices) return IndexList{.count = draw.count};
    if (draw.indexSize != sizeof(uint16_t) && draw.indexSize != sizeof(uint32_t)) return std::nullopt;
    const ByteView bytes = draw.indices->Bytes();
    const size_t count = bytes.size() / draw.indexSize;
    if (draw.firstIndex > count || draw.count > count - draw.firstIndex) return std::nullopt;
    return IndexList{bytes.data() + draw.firstIndex * draw.indexSize, draw.indexSize, draw.count};
}

/// All but the values of the indices.
bool IsDrawable(Primitive primitive, const VertexList& vertices, const IndexList& indices) {
    return vertices.stride >= static_cast<size_t>(vertices.layout.size) && vertices.stride <= kMaxStride &&
           indices.count >= ElementCount(primitive, 1) && (indices.data || indices.count <= vertices.count);
}

/// A box's corners in clip space.
using ClipCorners = std::array<Vec4, 8>;

ClipCorners CornersOf(const BufferStorage::Bounds& box, const Matrix& toClip) {
    ClipCorners corners;
    for (int corner = 0; corner < 8; ++corner) {
        corners[corner] =
            Transform({corner & 1 ? box.highest.x : box.lowest.x, corner & 2 ? box.highest.y : box.lowest.y,
                       corner & 4 ? box.highest.z : box.lowest.z, 1},
                      toClip);
    }
    return corners;
}

/// True when every corner of the box lies beyond one and the same side of the clip volume, so that nothing of what lies
/// inside the box can reach the target.
bool IsOutside(const ClipCorners& corners) {
    bool beyond[6] = {true, true, true, true, true, true};
    for (const Vec4& p : corners) {
        const float sides[6] = {p.x + p.w, p.w - p.x, p.y + p.w, p.w - p.y, p.z + p.w, p.w - p.z};
        for (int side = 0; side < 6; ++side) beyond[side] = beyond[side] && sides[side] < 0;
    }
    return std::any_of(std::begin(beyond), std::end(beyond), [](bool b) { return b; });
}

Vec2 Min(Vec2 a, Vec2 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y)};
}

Vec2 Max(Vec2 a, Vec2 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

}  // namespace

void CDrawer::Draw(const RenderState& state, const TexturePtr& texture, const BufferDraw& draw) {
    const auto vertices = VerticesOf(draw);
    const auto indices = IndicesOf(draw);
    if (!vertices || !indices) return;
    if (draw.vertices->Usage() == BufferUsage::Stream || vertices->layout.pretransformed)
        return Draw(state, texture, draw.primitive, *vertices, *indices, draw.matricesPerVertex);

    if (!IsDrawable(draw.primitive, *vertices, *indices)) return;
    const std::optional<uint64_t> pixels = PixelsInView(state, draw);
    if (!pixels) return;
    VertexSource source{draw.vertices->Storage().Name(draw.vertices->Bytes()), 0, draw.format, draw.stride};
    if (draw.indices) {
        BufferStorage& storage = draw.indices->Storage();
        const bool allFit = storage.HighestIndex(draw.indices->Bytes(), draw.indexSize) < vertices->count;
        if (!allFit && indices->Bounds().highest >= vertices->count) return;
        source.indices = storage.Name(draw.indices->Bytes());
    }
    Flush();
    // Vertices that all follow one bone wholly are placed by its matrix alone, which spares the vertex shader the
    // blending and lands them exactly where it would.
    const auto sole = SoleBone(draw, *vertices, *indices);
    const Matrix& world = sole ? m_shading.Palette()[*sole] : m_shading.Current().world;
    Prepare(state, texture, VertexSpace::Model, sole ? 0 : draw.matricesPerVertex, world);
    const ByteView vertexBytes{vertices->data, vertices->count * vertices->stride};
    const ByteView indexBytes{indices->data, indices->data ? indices->count * indices->indexSize : 0};
    Issue({draw.primitive, source, draw.indexSize, draw.firstIndex, draw.baseVertex, draw.count}, vertexBytes,
          indexBytes, *pixels);
}

void CDrawer::Draw(const RenderState& state, const TexturePtr& texture, Primitive primitive, const VertexList& vertices,
                   const IndexList& indices, int skinMatrices) {
    if (!IsDrawable(primitive, vertices, indices)) return;
    const IndexList::Range used = indices.Bounds();
    if (used.highest >= vertices.count) return;

    if (!vertices.layout.pretransformed && (state.lighting || skinMatrices > 0)) {
        Flush();
        Call call{primitive, {m_vertexStream.Name(), 0, vertices.format, vertices.stride}, indices.indexSize};
        call.count = indices.count;
        call.baseVertex = m_vertexStream.Append(vertices.data, size_t{used.highest} + 1, vertices.stride);
        if (indices.data) {
            call.source.indices = m_indexStream.Name();
            call.firstIndex = m_indexStream.Append(indices.data, indices.count, indices.indexSize);
        }
        Prepare(state, texture, VertexSpace::Model, skinMatrices, m_shading.Current().world);
        return Issue(call, {vertices.data, (size_t{used.highest} + 1) * vertices.stride},
                     {indices.data, indices.data ? indices.count * indices.indexSize : 0}, 0);
    }

    const VertexSpace space = vertices.layout.pretransformed ? VertexSpace::Screen : VertexSpace::World;
    const Primitive list = IsLines(primitive) ? Primitive::LineList : Primitive::TriangleList;
    const Matrix& world = m_shading.Current().world;
    const Reach reach = ReachOf(vertices, used, world, space, state.depthBias);
    Pending& pending = PendingFor(texture, state, space, list, reach);
    pending.batch.Add(primitive, vertices, indices, used, world);
    pending.bounds = {Min(pending.bounds.lowest, reach.lowest), Max(pending.bounds.highest, reach.highest)};
    // A box round both of two boxes that meet covers little more than they do, and keeps the list as short as a
    // label's glyphs or a sheet's pieces make it.
    if (!pending.reaches.empty() && pending.reaches.back().Meets(reach)) {
        Reach& last = pending.reaches.back();
        last = {Min(last.lowest, reach.lowest), Max(last.highest, reach.highest)};
    } else {
        pending.reaches.push_back(reach);
    }
}

bool CDrawer::Reach::Meets(const Reach& other) const {
    return lowest.x <= other.highest.x && other.lowest.x <= highest.x && lowest.y <= other.highest.y &&
           other.lowest.y <= highest.y;
}

bool CDrawer::Pending::Meets(const Reach& reach) const {
    return bounds.Meets(reach) && std::ranges::any_of(reaches, [&](const Reach& r) { return r.Meets(reach); });
}

CDrawer::Reach CDrawer::ReachOf(const VertexList& vertices, IndexList::Range used, const Matrix& world,
                                VertexSpace space, float depthBias) {
    constexpr float kFar = std::numeric_limits<float>::max();
    constexpr Reach kEverywhere{{-kFar, -kFar}, {kFar, kFar}};
    // A triangle covers the pixels whose centres lie inside it, and a line those that it passes within a pixel of:
    // a pixel round the corners' box holds them all (in the driver's coordinates a pixel is two over the width).
    const Viewport& port = m_shading.Current().viewport;
    if (port.width <= 0 || port.height <= 0) return kEverywhere;
    const Vec2 margin{2.0f / static_cast<float>(port.width), 2.0f / static_cast<float>(port.height)};
    const Matrix toClip = vertices.layout.pretransformed ? m_shading.ToClip(space, depthBias)
                                                         : world * m_shading.ToClip(space, depthBias);
    Reach reach{{kFar, kFar}, {-kFar, -kFar}};
    for (size_t i = used.lowest; i <= used.highest; ++i) {
        const uint8_t* vertex = vertices.data + i * vertices.stride;
        Vec3 p;
        std::memcpy(&p, vertex, sizeof p);
        float w = 1;
        if (vertices.layout.pretransformed) {
            float rhw;
            std::memcpy(&rhw, vertex + sizeof p, sizeof rhw);
            w = rhw > 0 ? 1 / rhw : 1;
        }
        const Vec4 clip = Transform({p.x * w, p.y * w, p.z * w, w}, toClip);
        // Behind the eye a corner can land anywhere once the triangle is clipped.
        if (!(clip.w > 0) || !std::isfinite(clip.x) || !std::isfinite(clip.y)) return kEverywhere;
        const Vec2 at{clip.x / clip.w, clip.y / clip.w};
        reach = {Min(reach.lowest, at), Max(reach.highest, at)};
    }
    return {reach.lowest - margin, reach.highest + margin};
}

CDrawer::Pending& CDrawer::PendingFor(const TexturePtr& texture, const RenderState& state, VertexSpace space,
                                      Primitive primitive, const Reach& reach) {
    for (size_t i = m_nPending; i-- > 0;) {
        if (m_pending[i].Takes(texture, state, space, primitive)) return m_pending[i];
        // Nothing lies before the first: what it reaches no longer matters.
        if (i == 0 || m_pending[i].Meets(reach)) break;
    }
    // The first in the line is drawn by then in any case: it only waits for draws that come after it.
    constexpr size_t kMostPending = 16;
    if (m_nPending == kMostPending) IssueFirstPending();
    if (m_nPending == m_pending.size()) m_pending.emplace_back();
    Pending& pending = m_pending[m_nPending++];
    pending.texture = texture;
    pending.state = state;
    pending.space = space;
    pending.primitive = primitive;
    pending.bounds = {{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
                      {-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()}};
    return pending;
}

bool CDrawer::HoldsBackDrawOf(const CTexture& texture) const {
    return std::any_of(m_pending.begin(), m_pending.begin() + static_cast<std::ptrdiff_t>(m_nPending),
                       [&](const Pending& pending) { return pending.texture.get() == &texture; });
}

std::optional<uint64_t> CDrawer::PixelsInView(const RenderState& state, const BufferDraw& draw) {
    // A skinned draw's vertices go where the palette puts them.
    if (draw.matricesPerVertex > 0) return 0;
    const auto box = draw.vertices->Storage().PositionBounds(draw.vertices->Bytes(), draw.stride);
    if (!box) return 0;
    const ClipCorners corners =
        CornersOf(*box, m_shading.Current().world * m_shading.ToClip(VertexSpace::Model, state.depthBias));
    if (IsOutside(corners)) return std::nullopt;
    if (IsLines(draw.primitive) || !MayHandOverBackgrounds()) return 0;
    constexpr float kFar = std::numeric_limits<float>::max();
    Reach reach{{kFar, kFar}, {-kFar, -kFar}};
    for (const Vec4& p : corners) {
        // A box that is not a number covers nothing; behind the eye a corner can land anywhere once the box is clipped.
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.w)) return 0;
        if (p.w <= 0) return PixelsOf({{-kFar, -kFar}, {kFar, kFar}});
        const Vec2 at{p.x / p.w, p.y / p.w};
        reach = {Min(reach.lowest, at), Max(reach.highest, at)};
    }
    return PixelsOf(reach);
}

uint64_t CDrawer::PixelsOf(const Reach& reach) {
    const Viewport& port = m_shading.Current().viewport;
    // Of the viewport's width or height.
    const auto span = [](float lowest, float highest) {
        const float across = std::clamp(highest, -1.0f, 1.0f) - std::clamp(lowest, -1.0f, 1.0f);
        return across > 0 ? across / 2 : 0.0f;
    };
    const float share = span(reach.lowest.x, reach.highest.x) * span(reach.lowest.y, reach.highest.y);
    return static_cast<uint64_t>(share * static_cast<float>(std::max(port.width, 0)) *
                                 static_cast<float>(std::max(port.height, 0)));
}

std::optional<uint8_t> CDrawer::SoleBone(const BufferDraw& draw, const VertexList& vertices, const IndexList& indices) {
    if (draw.matricesPerVertex <= 0) return std::nullopt;
    const BufferStorage::DrawRange range{.indices = draw.indices ? draw.indices->Storage().Stamp() : 0,
                                         .indexSize = draw.indexSize,
                                         .firstIndex = draw.firstIndex,
                                         .count = draw.count,
                                         .baseVertex = draw.baseVertex,
                                         .stride = draw.stride,
                                         .format = draw.format,
                                         .matrices = draw.matricesPerVertex};
    return draw.vertices->Storage().SoleBone(range,
                                             [&] { return SoleBoneOf(vertices, indices, draw.matricesPerVertex); });
}

void CDrawer::Flush() {
    while (m_nPending > 0) IssueFirstPending();
}

void CDrawer::IssueFirstPending() {
    Pending& pending = m_pending.front();
    const auto vertices = pending.batch.Vertices();
    const auto indices = pending.batch.Indices();
    // Clip planes lie in world space, which pre-transformed vertices are not in.
    RenderState state = pending.state;
    if (pending.space == VertexSpace::Screen) state.clipPlaneMask = 0;
    if (!pending.batch.IsEmpty()) {
        uint64_t pixels = 0;
        if (!IsLines(pending.primitive) && MayHandOverBackgrounds())
            for (const Reach& reach : pending.reaches) pixels += PixelsOf(reach);
        Prepare(state, pending.texture, pending.space, 0, m_shading.Current().world);
        Issue({.primitive = pending.primitive,
               .source = {m_vertexStream.Name(), m_indexStream.Name(), CBatch::Vertex::kFormat, sizeof(CBatch::Vertex)},
               .indexSize = sizeof(uint32_t),
               .firstIndex = m_indexStream.Append(indices.data(), indices.size(), sizeof(uint32_t)),
               .baseVertex = m_vertexStream.Append(vertices.data(), vertices.size(), sizeof(CBatch::Vertex)),
               .count = indices.size()},
              {reinterpret_cast<const uint8_t*>(vertices.data()), vertices.size_bytes()},
              {reinterpret_cast<const uint8_t*>(indices.data()), indices.size_bytes()}, pixels);
    }
    pending.batch.Clear();
    pending.reaches.clear();
    pending.texture.reset();
    // The slot goes to the back with its memory.
    std::rotate(m_pending.begin(), m_pending.begin() + 1, m_pending.begin() + static_cast<std::ptrdiff_t>(m_nPending));
    --m_nPending;
}

void CDrawer::Prepare(const RenderState& state, const TexturePtr& texture, VertexSpace space, int skinMatrices,
                      const Matrix& world) {
    if (texture) m_cache.SetTexture(texture->Storage().Name(), texture->Storage().levels > 1, state);
    m_cache.SetSwitches(state);
    m_cache.SetViewport(m_shading.Current().viewport);
    m_shading.Apply(m_cache, state, space, skinMatrices, texture != nullptr, world);
    if (!m_pCapture) return;
    const CShading::Values& values = m_shading.Current();
    m_pCapture->Prepare({.state = state,
                         .texture = texture,
                         .sampler = m_cache.BoundSampler(),
                         .viewport = values.viewport,
                         .space = space,
                         .world = space == VertexSpace::Model ? world : Matrix{},
                         .toClip = m_shading.ToClip(space, state.depthBias),
                         .skinMatrices = skinMatrices,
                         .palette = &m_shading.Palette()});
}

void CDrawer::Replay(CDrawCapture& capture) {
    Flush();
    capture.Replay();
    m_cache.Reapply();
    m_shading.Reapply();
}

std::vector<CapturedCallCost> CDrawer::Cost(CDrawCapture& capture, int rounds, int width, int height,
                                            const std::function<void()>& clear) {
    Flush();
    std::vector<CapturedCallCost> costs = capture.Cost(rounds, width, height, clear);
    m_cache.Reapply();
    m_shading.Reapply();
    return costs;
}

void CDrawer::Issue(const Call& call, ByteView vertices, ByteView indices, uint64_t pixels) {
    if (m_pCapture)
        m_pCapture->Add(call.primitive, call.source.format, call.source.stride, vertices, indices, call.indexSize,
                        call.count);
    m_cache.SetVertexSource(call.source);
    const GLenum mode = kPrimitives[static_cast<size_t>(call.primitive)];
    const auto count = static_cast<GLsizei>(call.count);
    const auto baseVertex = static_cast<GLint>(call.baseVertex);
    if (call.source.indices == 0) {
        glDrawArrays(mode, baseVertex, count);
    } else {
        glDrawElementsBaseVertex(mode, count, call.indexSize == sizeof(uint16_t) ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                                 reinterpret_cast<const void*>(call.firstIndex * call.indexSize), baseVertex);
    }
    ++m_stats.drawCalls;
    if (!IsLines(call.primitive))
        m_stats.triangles += call.primitive == Primitive::TriangleList ? count / 3 : count - 2;
    m_nUnsubmittedPixels += pixels;
    HandOverIfDue();
}

void CDrawer::HandOverIfDue() {
    // A software driver sets up every triangle on this thread and draws nothing until it is flushed; then its drawing
    // threads draw what it was given while this thread goes on. So it is flushed early, at most twice: once the calls
    // cover the target while the frame has less than half of the triangles of the last frame that drew any (a frame's
    // backgrounds, which take those threads longest, drawn before most of the rest), and once it holds four fifths of
    // them (the rest is mostly the interface's many small draws). Each flush starts another pass over the frame's
    // tiles: flushing more often, or with far fewer or more of the triangles in, gained less or cost more. With every
    // core of the machine busy, the threads only take turns with this one, and a frame took up to a tenth longer.
    constexpr uint64_t kFirstPartPercent = 80;
    // A model's box over the whole target may come out a pixel short of it.
    const bool backgrounds =
        MayHandOverBackgrounds() && m_nTargetPixels > 0 && m_nUnsubmittedPixels * 100 >= m_nTargetPixels * 99;
    const bool mostTriangles = !m_bMostTrianglesIn && m_nTypicalTriangles > 0 &&
                               uint64_t{m_stats.triangles} * 100 >= m_nTypicalTriangles * kFirstPartPercent;
    if (!backgrounds && !mostTriangles) return;
    m_bMostTrianglesIn = m_bMostTrianglesIn || mostTriangles;
    m_nUnsubmittedPixels = 0;
    glFlush();
    ++m_stats.earlySubmits;
    if (m_pCapture) m_pCapture->Flush();
}

bool CDrawer::MayHandOverBackgrounds() const {
    constexpr uint64_t kBackgroundsPercent = 50;
    return m_stats.earlySubmits == 0 && uint64_t{m_stats.triangles} * 100 < m_nTypicalTriangles * kBackgroundsPercent;
}

DeviceStats CDrawer::TakeFrameStats() {
    Uploads::TakeInto(m_stats);
    if (m_stats.triangles > 0) m_nTypicalTriangles = m_stats.triangles;
    m_bMostTrianglesIn = false;
    m_nUnsubmittedPixels = 0;
    return std::exchange(m_stats, {});
}
