#pragma once

#include <functional>
#include <vector>

#include "base/Geometry.h"
#include "base/Math.h"

/// Triangles to make meshes from. Seen from outside they run clockwise, as the renderer wants them.
/// `Shape::Sphere(4).Scaled({1, 2, 1}).Moved({0, 60, 0}).BoundTo(head)`
struct Shape {
    /// Which bones move a vertex of a skinned mesh.
    struct Skin {
        int bone = 0;
        int other = 0;
        float weight = 1;  ///< Of `bone`; `other` has the rest.
    };
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Vec2 uv;
        Color color = kWhite;  ///< Shows only while lighting is off.
        Skin skin = {};
    };

    // All are centred on the origin, and show the whole texture once (a box: on each side).

    /// Upright, facing -z, which is towards the usual camera.
    static Shape Quad(float width, float height);
    /// Level, facing up, in `cells` x `cells` squares.
    static Shape Floor(float width, float depth, int cells = 1);
    static Shape Box(const Vec3& size);
    /// Turns an outline of (radius, y) points, from bottom to top, about the y axis. The middle of the texture faces
    /// -z. Give a point twice for a sharp edge.
    static Shape Lathe(const std::vector<Vec2>& outline, int sides = 16);
    static Shape Sphere(float radius, int sides = 16);
    /// With closed ends.
    static Shape Cylinder(float bottomRadius, float topRadius, float height, int sides = 16);

    /// Not for a matrix that mirrors.
    Shape Transformed(const Matrix& matrix) const;
    Shape Moved(const Vec3& by) const { return Transformed(Matrix::Translation(by)); }
    Shape Scaled(const Vec3& by) const { return Transformed(Matrix::Scaling(by)); }
    /// To be seen from within, like a room or a sky.
    Shape InsideOut() const;
    /// Shows this part of the texture instead; beyond 1 it repeats.
    Shape Mapped(Vec2 topLeft, Vec2 bottomRight) const;
    Shape Colored(Color color) const;
    Shape BoundTo(int bone) const;
    /// Changes every vertex in any other way.
    Shape Edited(const std::function<void(Vertex&)>& edit) const;
    Shape& operator+=(const Shape& other);
    /// What a driver needs of the same triangles: without those that cover nothing (two corners in one place on the
    /// same bones, as at the poles of a lathe), each distinct vertex once, and no vertex that no triangle uses. The
    /// triangles and the vertices keep their order.
    Shape Compacted() const;

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
};
