#pragma once

#include <map>

#include "sample/figures/Rig.h"
#include "sample/model/MeshBuilder.h"
#include "sample/theme/Canvas.h"

/// Skinned pieces on a player's skeleton, with the textures that are their own.
struct FigurePart {
    /// For a texture that many parts share.
    FigurePart& Add(const Shape& shape, const std::string& texture);
    /// The picture is named after its content, so equal ones are stored once.
    FigurePart& Add(const Shape& shape, const CCanvas& picture);
    FigurePart& operator+=(const FigurePart& other);

    std::vector<std::pair<Shape, std::string>> pieces;
    std::map<std::string, Bytes> textures;
};

/// A level, oval cross-section.
struct Section {
    float y, halfWidth, halfDepth;
    float z = 0;
};
/// From top to bottom.
using Profile = std::vector<Section>;

/// The stretch of a profile between two heights, made thicker by `ease`.
Profile Slice(const Profile& profile, float top, float bottom, float ease = 0);
/// A tube through the sections. The texture runs down it evenly, with its middle to the front.
Shape Loft(const Profile& profile, int sides);
/// A sheet that wraps round like a Loft, placed by its texture coordinates.
Shape Wrap(int sides, int rows, const std::function<Vec3(Vec2 uv)>& place);
/// A pointed lock of hair, ear or tail along a curve that leans towards `via`.
Shape Tuft(const Vec3& root, const Vec3& via, const Vec3& tip, float radius, int rows = 4, int sides = 5);
Shape Blob(const Vec3& centre, const Vec3& radii, int sides = 8);
/// The shape and its mirror image, on the bones of the other side.
Shape WithTwin(const Shape& left);

/// Where one bone hands over to the one below it.
struct Seam {
    float y, softness;
    int below;
};
/// Seams run from top to bottom.
Shape SkinnedByHeight(const Shape& shape, int topBone, const std::vector<Seam>& seams);

/// A square picture to draw on in units of a hundredth of its side.
CCanvas Swatch(int pixels, Color top, Color bottom);
