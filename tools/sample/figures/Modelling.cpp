/*
 * Makes the shapes that figures are put together from, and collects them with their textures. Wrap
 * is the base of the tubes and locks: it bends a grid into place by its texture coordinates and
 * then works out normals, and Loft and Tuft only say where each point goes. Their final texture
 * coordinates are set after that, because placing needs the grid's own. Skinning is a separate
 * step on a finished shape.
 */
#include "sample/figures/Modelling.h"

#include <algorithm>

namespace {

// Needs at least two sections. With heights 10, 6 and 2 and a y of 5, the loop stops at the last
// pair, and t is (5 - 6) / (2 - 6) = 0.25 of the way from 6 to 2.
Section SectionAt(const Profile& profile, float y) {
    size_t below = 1;
    while (below + 1 < profile.size() && profile[below].y > y) ++below;
    const Section &a = profile[below - 1], &b = profile[below];
    const float t = (y - a.y) / (b.y - a.y);
    return {y, Lerp(a.halfWidth, b.halfWidth, t), Lerp(a.halfDepth, b.halfDepth, t), Lerp(a.z, b.z, t)};
}

/// Vertices in one place share their normal, which hides the seam.
void SmoothNormals(Shape& shape) {
    // The cross products keep their length, so large triangles count for more, and flat ones, as
    // where a shell closes to a point, add nothing.
    std::vector<Vec3> sums(shape.vertices.size());
    for (size_t i = 0; i < shape.indices.size(); i += 3) {
        const auto at = [&](size_t corner) { return shape.vertices[shape.indices[i + corner]].position; };
        for (size_t corner = 0; corner < 3; ++corner)
            sums[shape.indices[i + corner]] += Cross(at(1) - at(0), at(2) - at(0));
    }
    for (Shape::Vertex& vertex : shape.vertices) {
        Vec3 sum;
        for (size_t i = 0; i < sums.size(); ++i) {
            if (Length(shape.vertices[i].position - vertex.position) < 0.01f) sum += sums[i];
        }
        vertex.normal = Normalize(sum);
    }
}

// Rounds because the product may fall just short of a whole number, and a plain cast would then
// pick the row before.
int RowOf(Vec2 uv, int rows) {
    return static_cast<int>(std::lround(uv.y * static_cast<float>(rows)));
}

}  // namespace

FigurePart& FigurePart::Add(const Shape& shape, const std::string& texture) {
    pieces.emplace_back(shape, texture);
    return *this;
}

FigurePart& FigurePart::Add(const Shape& shape, const CCanvas& picture) {
    Bytes file = picture.Encode(".dds");
    uint32_t hash = 0;
    // Wraps round at 32 bits by design of unsigned numbers. It has to be done before `file` is
    // moved away.
    for (const uint8_t byte : file) hash = hash * 16777619u + byte;
    const std::string name = Format("paint_%08x.dds", hash);
    textures[name] = std::move(file);
    return Add(shape, name);
}

FigurePart& FigurePart::operator+=(const FigurePart& other) {
    pieces.insert(pieces.end(), other.pieces.begin(), other.pieces.end());
    textures.insert(other.textures.begin(), other.textures.end());
    return *this;
}

Profile Slice(const Profile& profile, float top, float bottom, float ease) {
    Profile slice{SectionAt(profile, top)};
    // Sections exactly at a cut are left out, since SectionAt supplies both ends and a doubled
    // height would make a ring of no height.
    std::ranges::copy_if(profile, std::back_inserter(slice),
                         [&](const Section& s) { return s.y < top && s.y > bottom; });
    slice.push_back(SectionAt(profile, bottom));
    for (Section& section : slice) {
        section.halfWidth += ease;
        section.halfDepth += ease;
    }
    return slice;
}

Shape Wrap(int sides, int rows, const std::function<Vec3(Vec2)>& place) {
    // The lathe's points are all zero: only its grid, triangles and texture coordinates are
    // wanted, and `place` gives the positions.
    Shape shape =
        Shape::Lathe(std::vector<Vec2>(rows + 1), sides).Edited([&](Shape::Vertex& v) { v.position = place(v.uv); });
    SmoothNormals(shape);
    return shape;
}

Shape Loft(const Profile& profile, int sides) {
    const int rows = static_cast<int>(profile.size()) - 1;
    const Shape tube = Wrap(sides, rows, [&](Vec2 uv) {
        const Section& s = profile[RowOf(uv, rows)];
        return Vec3{-std::sin(2 * kPi * uv.x) * s.halfWidth, s.y, s.z + std::cos(2 * kPi * uv.x) * s.halfDepth};
    });
    const float top = profile.front().y, height = top - profile.back().y;
    // Rows are evenly spaced by number until here. With heights 10, 9 and 0 the middle row moves
    // from 0.5 to 0.116, so the texture is not stretched.
    return tube.Edited([&](Shape::Vertex& v) { v.uv.y = Lerp(0.02f, 0.98f, (top - v.position.y) / height); });
}

Shape Tuft(const Vec3& root, const Vec3& via, const Vec3& tip, float radius, int rows, int sides) {
    // The normal of the curve's plane, so the three points must not lie in one line.
    const Vec3 flat = Normalize(Cross(via - root, tip - via));
    const Shape tuft = Wrap(sides, rows, [&](Vec2 uv) {
        // A quadratic Bézier curve: halfway it is a quarter root, half via and a quarter tip. The
        // sine below starts at about half the radius, is fullest at 0.4 of the length and closes
        // at the tip.
        const Vec3 near = Lerp(root, via, uv.y), far = Lerp(via, tip, uv.y);
        const Vec3 side = Cross(flat, Normalize(far - near));
        const float thickness = radius * std::sin(kPi * Lerp(0.17f, 1.0f, uv.y));
        return Lerp(near, far, uv.y) + (flat * std::cos(2 * kPi * uv.x) - side * std::sin(2 * kPi * uv.x)) * thickness;
    });
    return tuft.Mapped({0, 0.05f}, {1, 0.95f});
}

Shape Blob(const Vec3& centre, const Vec3& radii, int sides) {
    return Shape::Sphere(1, sides).Scaled(radii).Moved(centre).Mapped({0, 0.05f}, {1, 0.95f});
}

Shape WithTwin(const Shape& left) {
    // Trunk bones serve both sides; limb bones must be the left ones, whose partners come
    // kLimbCount later.
    const auto across = [](int bone) { return bone < Rig::kTrunkCount ? bone : bone + Rig::kLimbCount; };
    Shape both = left.Edited([&](Shape::Vertex& v) {
        v.position.x = -v.position.x;
        v.normal.x = -v.normal.x;
        v.skin = {across(v.skin.bone), across(v.skin.other), v.skin.weight};
    });
    // Mirroring turns the triangles inside out, and reversing the list turns them back. It has to
    // happen before `left` is appended.
    std::ranges::reverse(both.indices);
    return both += left;
}

Shape SkinnedByHeight(const Shape& shape, int topBone, const std::vector<Seam>& seams) {
    return shape.Edited([&](Shape::Vertex& v) {
        int above = topBone;
        for (const Seam& seam : seams) {
            // The weight is that of the upper bone. A seam at 45 with softness 7 gives 0.75 at
            // 48.5; at 38 it is 0, and the next seam gets its turn.
            v.skin = {above, seam.below, std::clamp(0.5f + (v.position.y - seam.y) / (2 * seam.softness), 0.0f, 1.0f)};
            if (v.skin.weight > 0) return;
            above = seam.below;
        }
    });
}

CCanvas Swatch(int pixels, Color top, Color bottom) {
    CCanvas canvas({pixels, pixels});
    cairo_scale(canvas.Cairo(), pixels / 100.0, pixels / 100.0);
    canvas.RoundRect({0, 0, 100, 100}, 0).Fill(top, bottom);
    return canvas;
}
