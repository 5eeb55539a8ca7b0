#pragma once

#include <span>
#include <vector>

#include "platform/Device.h"

/// Indices in memory. Without data they are 0, 1, 2 and so on.
struct IndexList {
    struct Range {
        uint32_t lowest, highest;
    };

    const uint8_t* data = nullptr;
    size_t indexSize = 2;
    size_t count = 0;

    uint32_t operator[](size_t position) const;
    Range Bounds() const;
};

/// Vertices in memory.
struct VertexList {
    const uint8_t* data;
    size_t stride;
    size_t count;
    uint32_t format;
    VertexLayout layout;
};

constexpr bool IsLines(Primitive primitive) {
    return primitive == Primitive::LineList || primitive == Primitive::LineStrip;
}

/// Gathers unlit draws into one list of lines or triangles. Vertices are moved into world space on the way in, so that
/// sprites with a matrix each still share a draw call. Its memory is kept from frame to frame.
class CBatch {
public:
    struct Vertex {
        static constexpr uint32_t kFormat = Fvf::kXyzRhw | Fvf::kDiffuse | Fvf::kSpecular | Fvf::kTex1;
        Vec4 position;  ///< Homogeneous: in world space, or in pixels for pre-transformed vertices.
        Color diffuse;
        Color specular;
        Vec2 uv;
    };

    /// `used` are the bounds of the indices, which must lie within the vertices.
    void Add(Primitive primitive, const VertexList& vertices, const IndexList& indices, IndexList::Range used,
             const Matrix& world);
    void Clear();

    bool IsEmpty() const { return m_vecIndices.empty(); }
    bool IsFull() const;
    std::span<const Vertex> Vertices() const { return m_vecVertices; }
    std::span<const uint32_t> Indices() const { return m_vecIndices; }

private:
    void AddIndices(Primitive primitive, const IndexList& indices, uint32_t shift);

    std::vector<Vertex> m_vecVertices;
    std::vector<uint32_t> m_vecIndices;
};
