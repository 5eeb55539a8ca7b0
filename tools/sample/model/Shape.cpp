/*
 * Builds triangle shapes and derives new ones from them. The flat and turned shapes come from one
 * vertex lattice, Grid, and the box and cylinder are put together from those with +=. Most
 * modifiers go through Edited, which changes the vertices of a copy, so calls can be chained
 * without touching the source. Compacted comes last, dropping what the lattices leave over, such
 * as flat triangles at poles.
 */
#include "sample/model/Shape.h"

#include <algorithm>
#include <array>
#include <bit>
#include <map>

namespace {

/// `vertexAt` takes texture coordinates; seen from outside, u runs to the right and v down.
Shape Grid(int columns, int rows, const std::function<Shape::Vertex(Vec2 uv, int row)>& vertexAt) {
    Shape shape;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const Vec2 uv{static_cast<float>(column) / static_cast<float>(columns),
                          static_cast<float>(row) / static_cast<float>(rows)};
            shape.vertices.push_back(vertexAt(uv, row));
            if (row == rows || column == columns) continue;
            const auto top = static_cast<uint32_t>(shape.vertices.size() - 1);
            // A row has columns + 1 vertices, so this is the vertex straight below, which is added
            // only in the next row. With 2 columns, the cell at vertex 1 has bottom = 4 and gives
            // the triangles 1, 2, 4 and 4, 2, 5.
            const uint32_t bottom = top + columns + 1;
            shape.indices.insert(shape.indices.end(), {top, top + 1, bottom, bottom, top + 1, bottom + 1});
        }
    }
    return shape;
}

/// Corners closer than this, on the same bones, stay together in every pose; far below what a pixel can show.
constexpr float kSamePoint = 1e-4f;

bool SameBones(const Shape::Skin& a, const Shape::Skin& b) {
    return a.bone == b.bone && a.other == b.other && a.weight == b.weight;
}

// The skin counts too: corners that meet at rest but hang on different bones can part in a pose,
// and the triangle between them then shows.
bool InOnePlace(const Shape::Vertex& a, const Shape::Vertex& b) {
    return Length(a.position - b.position) < kSamePoint && SameBones(a.skin, b.skin);
}

/// Every bit of a vertex, so that only exact copies count as one.
using VertexBits = std::array<uint32_t, 12>;

// Comparing bits also gives the map in Compacted a strict order whatever the floats hold. It is
// stricter than ==: 0.0 and -0.0 stay two vertices.
VertexBits BitsOf(const Shape::Vertex& v) {
    const auto bits = [](float f) { return std::bit_cast<uint32_t>(f); };
    return {bits(v.position.x),
            bits(v.position.y),
            bits(v.position.z),
            bits(v.normal.x),
            bits(v.normal.y),
            bits(v.normal.z),
            bits(v.uv.x),
            bits(v.uv.y),
            v.color,
            static_cast<uint32_t>(v.skin.bone),
            static_cast<uint32_t>(v.skin.other),
            bits(v.skin.weight)};
}

}  // namespace

Shape Shape::Quad(float width, float height) {
    return Grid(1, 1, [&](Vec2 uv, int) {
        return Vertex{{(uv.x - 0.5f) * width, (0.5f - uv.y) * height, 0}, {0, 0, -1}, uv};
    });
}

Shape Shape::Floor(float width, float depth, int cells) {
    return Grid(cells, cells, [&](Vec2 uv, int) {
        return Vertex{{(uv.x - 0.5f) * width, 0, (0.5f - uv.y) * depth}, {0, 1, 0}, uv};
    });
}

// Turns a unit face to all six sides and scales only at the end, so the faces still meet when the
// sizes differ. Each side keeps its own 4 vertices, 24 in all, because the normals differ at the
// edges.
Shape Shape::Box(const Vec3& size) {
    const Shape front = Quad(1, 1).Moved({0, 0, -0.5f});
    Shape box;
    for (const float quarters : {0.0f, 1.0f, 2.0f, 3.0f})
        box += front.Transformed(Matrix::RotationY(quarters * kPi / 2));
    for (const float quarters : {1.0f, -1.0f}) box += front.Transformed(Matrix::RotationX(quarters * kPi / 2));
    return box.Scaled(size);
}

Shape Shape::Lathe(const std::vector<Vec2>& outline, int sides) {
    const int last = static_cast<int>(outline.size()) - 1;
    return Grid(sides, last, [&](Vec2 uv, int row) {
        // Row 0 is the top of the texture, but the outline starts at the bottom, so it is read
        // backwards.
        const int i = last - row;
        // The direction of the outline here, from the point before to the point after; the ends
        // use their one neighbour. When a point is given twice, the first copy sees only the
        // section below and the second only the one above, which makes the edge sharp.
        const Vec2 along = outline[std::min(i + 1, last)] - outline[std::max(i - 1, 0)];
        // u = 0 and u = 1 both point to +z, so the seam is at the back; u = 0.5 points to -z.
        const Vec3 out{-std::sin(2 * kPi * uv.x), 0, std::cos(2 * kPi * uv.x)};
        // The normal is the outline's direction turned a quarter: a line straight up faces
        // outwards, one running away from the axis faces down, and one running towards it faces
        // up.
        return Vertex{out * outline[i].x + Vec3{0, outline[i].y, 0}, Normalize(out * along.y - Vec3{0, along.x, 0}),
                      uv};
    });
}

Shape Shape::Sphere(float radius, int sides) {
    const int rows = std::max(sides / 2, 2);
    std::vector<Vec2> outline;
    for (int i = 0; i <= rows; ++i) {
        const float angle = kPi * static_cast<float>(i) / static_cast<float>(rows);
        outline.push_back({radius * std::sin(angle), -radius * std::cos(angle)});
    }
    // The lathe's own normals would lean at the poles, where they come from one neighbour only.
    // Around the origin, the position itself gives the true direction.
    return Lathe(outline, sides).Edited([](Vertex& vertex) { vertex.normal = Normalize(vertex.position); });
}

// Three separate lathes, so the wall and the ends share no vertices and the rims stay sharp. The
// bottom runs from the axis to the rim and the top from the rim to the axis, which makes them face
// down and up.
Shape Shape::Cylinder(float bottomRadius, float topRadius, float height, int sides) {
    const Vec2 bottom{bottomRadius, -height / 2};
    const Vec2 top{topRadius, height / 2};
    Shape shape = Lathe({bottom, top}, sides);
    shape += Lathe({{0, bottom.y}, bottom}, sides);
    return shape += Lathe({top, {0, top.y}}, sides);
}

Shape Shape::Edited(const std::function<void(Vertex&)>& edit) const {
    Shape shape = *this;
    std::for_each(shape.vertices.begin(), shape.vertices.end(), edit);
    return shape;
}

Shape Shape::Transformed(const Matrix& matrix) const {
    // Normals need the inverse transpose to stay at right angles to a surface that is scaled
    // unevenly. Scaled by (1, 2, 1), the slope (1, -1, 0) becomes (1, -2, 0), and its normal (1,
    // 1, 0) must become (1, 0.5, 0), not (1, 2, 0).
    const Matrix forNormals = matrix.Inverse().Transposed();
    return Edited([&](Vertex& vertex) {
        vertex.position = TransformCoord(vertex.position, matrix);
        vertex.normal = Normalize(TransformNormal(vertex.normal, forNormals));
    });
}

Shape Shape::InsideOut() const {
    Shape shape = Edited([](Vertex& vertex) { vertex.normal = -vertex.normal; });
    // Reversing the whole list turns each triangle round, and also puts the last triangle first: 0
    // 1 2 3 4 5 becomes 5 4 3 2 1 0.
    std::reverse(shape.indices.begin(), shape.indices.end());
    return shape;
}

// Works on the coordinates as they are, so calls add up: taking (0, 0) to (0.5, 0.5) twice leaves
// a quarter of the width and height.
Shape Shape::Mapped(Vec2 topLeft, Vec2 bottomRight) const {
    return Edited([&](Vertex& vertex) {
        vertex.uv = {Lerp(topLeft.x, bottomRight.x, vertex.uv.x), Lerp(topLeft.y, bottomRight.y, vertex.uv.y)};
    });
}

Shape Shape::Colored(Color color) const {
    return Edited([&](Vertex& vertex) { vertex.color = color; });
}

Shape Shape::BoundTo(int bone) const {
    return Edited([&](Vertex& vertex) { vertex.skin = {bone, bone, 1}; });
}

Shape& Shape::operator+=(const Shape& other) {
    // Must come before the vertices are added, since their old count is the offset: onto 4
    // vertices, index 2 becomes 6.
    for (const uint32_t index : other.indices) indices.push_back(index + static_cast<uint32_t>(vertices.size()));
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    return *this;
}

Shape Shape::Compacted() const {
    std::vector<uint32_t> kept;
    std::vector<bool> used(vertices.size());
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
        if (InOnePlace(a, b) || InOnePlace(b, c) || InOnePlace(c, a)) continue;
        for (size_t corner = 0; corner < 3; ++corner) {
            kept.push_back(indices[i + corner]);
            used[indices[i + corner]] = true;
        }
    }
    // The vertices keep their order: a client may know some by their numbers.
    Shape shape;
    std::map<VertexBits, uint32_t> numbers;
    std::vector<uint32_t> renumbered(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        if (!used[i]) continue;
        // A new vertex gets the next number, and an exact copy gets that of the first. Used
        // vertices A, B, A, C become 0, 1, 0, 2.
        const auto [at, added] = numbers.try_emplace(BitsOf(vertices[i]), static_cast<uint32_t>(shape.vertices.size()));
        if (added) shape.vertices.push_back(vertices[i]);
        renumbered[i] = at->second;
    }
    for (const uint32_t index : kept) shape.indices.push_back(renumbered[index]);
    return shape;
}
