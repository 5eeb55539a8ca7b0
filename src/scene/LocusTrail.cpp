/*
 * Keeps a ribbon whose positions slide back one segment with each Shift, while SetHead writes the
 * newest rib. Shift comes before SetHead, or the first two ribs coincide. Colours, texture
 * coordinates and indices are fixed by Init.
 */
#include "scene/LocusTrail.h"

#include "system/render/RenderSysD3D.h"

namespace {
constexpr int kStride = 3;
// Four triangles round centre 2, between the near rib 0, 1 and the far rib 3, 4.
constexpr int kSegmentIndices[] = {0, 1, 2, 0, 2, 3, 2, 1, 4, 3, 2, 4};

Vec3 PositionOf(const VertexPCT& vertex) {
    return {vertex.x, vertex.y, vertex.z};
}

void Place(VertexPCT& vertex, const Vec3& at) {
    vertex = {at.x, at.y, at.z, vertex.color, vertex.u, vertex.v};
}
}  // namespace

void CLocusTrail::Init(int segments, TextureHandle texture, Color color) {
    Release();
    if (segments <= 0) return;
    m_nPoints = segments;
    m_hTexture = texture;
    m_vertices = {{0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 1}};
    const auto count = static_cast<float>(segments);
    for (int i = 0; i < segments; ++i) {
        const auto end = static_cast<float>(i + 1);
        // With 4 segments, segment 1 has its centre at u = 0.375 and its far rib at 0.5.
        m_vertices.push_back({0, 0, 0, color, (end - 0.5f) / count, 0.5f});
        m_vertices.push_back({0, 0, 0, color, end / count, 0});
        m_vertices.push_back({0, 0, 0, color, end / count, 1});
        // Indices are 16 bits wide and reach 3 * segments + 1, so 21844 segments are the limit.
        for (int index : kSegmentIndices) m_indices.push_back(static_cast<uint16_t>(kStride * i + index));
    }
}

void CLocusTrail::Shift() {
    // Runs from the tail, so each position is read before it is overwritten; vertices 0 to 2 keep
    // theirs.
    for (size_t i = m_vertices.size(); i-- > kStride;) Place(m_vertices[i], PositionOf(m_vertices[i - kStride]));
    if (!IsFull()) ++m_nSteps;
}

void CLocusTrail::SetHead(const Vec3& top, const Vec3& bottom) {
    if (m_vertices.empty()) return;
    Place(m_vertices[0], top);
    Place(m_vertices[1], bottom);
    Place(m_vertices[2], (top + bottom + PositionOf(m_vertices[3]) + PositionOf(m_vertices[4])) * 0.25f);
}

void CLocusTrail::Draw() const {
    if (!IsFull()) return;
    CRenderSysD3D& renderer = CRenderSysD3D::Get();
    renderer.SetWorldMatrix(Matrix());
    renderer.SetTexture(m_hTexture);
    renderer.SetCullMode(EngineCullMode::None);
    renderer.SetBlendMode({EngineBlendFactor::One, EngineBlendFactor::One});
    renderer.SetZState(true, true);
    renderer.GetDevice().Draw(Primitive::TriangleList, m_vertices, m_indices);
}
