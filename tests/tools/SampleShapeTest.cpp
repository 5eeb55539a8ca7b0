#include "sample/model/Shape.h"

namespace {

using Corners = std::vector<Vec3>;

/// The corners of each triangle in turn, which is what is drawn.
Corners CornersOf(const Shape& shape) {
    Corners corners;
    for (const uint32_t index : shape.indices) corners.push_back(shape.vertices[index].position);
    return corners;
}

bool SamePoint(const Vec3& a, const Vec3& b) {
    return Length(a - b) < 1e-4f;
}

/// The triangles whose corners are three points.
Corners WithArea(const Shape& shape) {
    const Corners all = CornersOf(shape);
    Corners kept;
    for (size_t i = 0; i < all.size(); i += 3) {
        if (SamePoint(all[i], all[i + 1]) || SamePoint(all[i + 1], all[i + 2]) || SamePoint(all[i + 2], all[i]))
            continue;
        kept.insert(kept.end(), all.begin() + static_cast<ptrdiff_t>(i), all.begin() + static_cast<ptrdiff_t>(i) + 3);
    }
    return kept;
}

TEST(SampleShape, CompactingKeepsTheTrianglesWithAreaInTheirOrderAndDropsTheRest) {
    const struct {
        const char* name;
        Shape shape;
        size_t dropped;
    } kCases[] = {
        // Each pole is a ring of corners in one place: half the triangles of the row beside it cover nothing.
        {"sphere", Shape::Sphere(4, 8), 2 * 8},
        {"sphere moved off the origin", Shape::Sphere(4, 8).Moved({2.5f, 61, -3}), 2 * 8},
        // A cone's tip is a pole, and its top cap has nothing but poles.
        {"cone", Shape::Cylinder(3, 0, 5, 6), 6 + 6 * 2 + 6},
        {"box", Shape::Box({1, 2, 3}), 0},
    };
    for (const auto& [name, shape, dropped] : kCases) {
        const Shape compact = shape.Compacted();
        EXPECT_EQ(CornersOf(compact), WithArea(shape)) << name;
        EXPECT_EQ(compact.indices.size() + 3 * dropped, shape.indices.size()) << name;
    }
}

TEST(SampleShape, CompactingKeepsEachDistinctVertexOnceAndOnlyThoseInUse) {
    Shape twice = Shape::Box({1, 1, 1});
    twice += Shape::Box({1, 1, 1});
    const Shape compact = twice.Compacted();
    EXPECT_EQ(compact.vertices.size(), 24u);
    EXPECT_EQ(compact.indices.size(), twice.indices.size());
    EXPECT_EQ(CornersOf(compact), CornersOf(twice));

    // A pole's first corner is used by no triangle that is kept; the others differ in where they are on the texture.
    const Shape sphere = Shape::Sphere(4, 8), compactSphere = sphere.Compacted();
    EXPECT_EQ(compactSphere.vertices.size(), sphere.vertices.size() - 2);
    std::vector<bool> used(compactSphere.vertices.size());
    for (const uint32_t index : compactSphere.indices) used[index] = true;
    EXPECT_EQ(std::count(used.begin(), used.end(), false), 0);
}

TEST(SampleShape, CompactingKeepsTheVerticesInTheirOrder) {
    // As a screen whose picture the client maps by the numbers of its corners.
    Shape screen = Shape::Quad(8, 6);
    screen.vertices = {screen.vertices[1], screen.vertices[2], screen.vertices[0], screen.vertices[3]};
    screen.indices = {2, 0, 1, 1, 0, 3};
    const Shape compact = screen.Compacted();
    EXPECT_EQ(compact.indices, screen.indices);
    ASSERT_EQ(compact.vertices.size(), screen.vertices.size());
    for (size_t i = 0; i < screen.vertices.size(); ++i) {
        EXPECT_EQ(compact.vertices[i].position, screen.vertices[i].position) << i;
        EXPECT_EQ(compact.vertices[i].uv, screen.vertices[i].uv) << i;
    }
}

TEST(SampleShape, CornersInOnePlaceOnOtherBonesKeepTheirTriangle) {
    // They part when the bones move, so the triangle may come to cover something.
    Shape seam = Shape::Quad(2, 2);
    seam.vertices[1].position = seam.vertices[0].position;
    const Shape joined = seam.Edited([](Shape::Vertex& v) { v.skin = {1, 2, 0.5f}; });
    seam.vertices[1].skin = {1, 1, 1};

    EXPECT_EQ(joined.Compacted().indices.size(), 3u);
    EXPECT_EQ(seam.Compacted().indices.size(), 6u);
}

}  // namespace
