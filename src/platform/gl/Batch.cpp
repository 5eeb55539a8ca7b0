#include "platform/gl/Batch.h"

#include <algorithm>
#include <cstring>

namespace {

template <class T>
T Load(const uint8_t* bytes) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

template <class T>
T LoadElement(const uint8_t* vertex, int offset, T absent) {
    return offset == VertexLayout::kAbsent ? absent : Load<T>(vertex + offset);
}

Vec4 PositionOf(const uint8_t* vertex, bool pretransformed, const Matrix& world) {
    const auto p = Load<Vec3>(vertex);
    if (!pretransformed) return Transform({p.x, p.y, p.z, 1}, world);
    const auto rhw = Load<float>(vertex + sizeof p);
    const float w = rhw > 0 ? 1 / rhw : 1;
    return {p.x * w, p.y * w, p.z * w, w};
}

}  // namespace

uint32_t IndexList::operator[](size_t position) const {
    if (!data) return static_cast<uint32_t>(position);
    const uint8_t* index = data + position * indexSize;
    return indexSize == sizeof(uint16_t) ? Load<uint16_t>(index) : Load<uint32_t>(index);
}

IndexList::Range IndexList::Bounds() const {
    if (!data) return {0, static_cast<uint32_t>(count - 1)};
    Range range{UINT32_MAX, 0};
    for (size_t i = 0; i < count; ++i) {
        const uint32_t index = (*this)[i];
        range = {std::min(range.lowest, index), std::max(range.highest, index)};
    }
    return range;
}

void CBatch::Add(Primitive primitive, const VertexList& vertices, const IndexList& indices, IndexList::Range used,
                 const Matrix& world) {
    AddIndices(primitive, indices, static_cast<uint32_t>(m_vecVertices.size()) - used.lowest);
    const VertexLayout& layout = vertices.layout;
    for (size_t i = used.lowest; i <= used.highest; ++i) {
        const uint8_t* vertex = vertices.data + i * vertices.stride;
        m_vecVertices.push_back({PositionOf(vertex, layout.pretransformed, world),
                                 LoadElement(vertex, layout.diffuse, kWhite),
                                 LoadElement(vertex, layout.specular, kBlack), LoadElement(vertex, layout.uv, Vec2{})});
    }
}

void CBatch::AddIndices(Primitive primitive, const IndexList& indices, uint32_t shift) {
    const auto add = [&](auto... positions) { (m_vecIndices.push_back(indices[positions] + shift), ...); };
    const size_t count = indices.count;
    switch (primitive) {
    case Primitive::LineList:
        for (size_t i = 1; i < count; i += 2) add(i - 1, i);
        break;
    case Primitive::LineStrip:
        for (size_t i = 1; i < count; ++i) add(i - 1, i);
        break;
    case Primitive::TriangleList:
        for (size_t i = 2; i < count; i += 3) add(i - 2, i - 1, i);
        break;
    case Primitive::TriangleStrip:
        // Every second triangle is turned round, so that all wind as the first does.
        for (size_t i = 2; i < count; ++i) add(i - 2 + i % 2, i - 1 - i % 2, i);
        break;
    case Primitive::TriangleFan:
        for (size_t i = 2; i < count; ++i) add(size_t{0}, i - 1, i);
        break;
    }
}

void CBatch::Clear() {
    m_vecVertices.clear();
    m_vecIndices.clear();
}

bool CBatch::IsFull() const {
    constexpr size_t kMaxVertices = 16384;
    return m_vecVertices.size() >= kMaxVertices;
}
