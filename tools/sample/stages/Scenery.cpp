/*
 * Gathers shapes and pictures into a CScenery and writes them as mesh, skeleton and texture files.
 * Solid and Glowing colour the vertices and pass the shape on to Painted, which joins all
 * untextured parts into one, while each call of Textured keeps a piece of its own. Write and
 * WritePlace then turn the pieces into a mesh, either on a bone or as scenery. The free functions
 * below build shapes from a foot or a centre, and larger things out of those.
 */
#include "sample/stages/Scenery.h"

#include "base/Format.h"

CScenery& CScenery::Solid(const Shape& shape, Color color) {
    const Vec3 toLight = Normalize(Vec3{-0.45f, 0.7f, -0.55f});
    // A face towards the light keeps its colour, one at right angles to it is darkened by 0.36 and
    // one turned away by 0.72. The shade is fixed in the vertices, so it does not change when the
    // prop turns.
    return Painted(shape.Edited(
        [&](Shape::Vertex& vertex) { vertex.color = Darker(color, 0.36 * (1 - Dot(vertex.normal, toLight))); }));
}

CScenery& CScenery::Glowing(const Shape& shape, Color color) {
    return Painted(shape.Colored(color));
}

CScenery& CScenery::Painted(const Shape& shape) {
    m_plain += shape;
    return *this;
}

CScenery& CScenery::Textured(const Shape& shape, const std::string& texture, uint32_t flags) {
    m_textured.push_back({shape, {.texture = texture, .flags = flags}});
    return *this;
}

std::string CScenery::Picture(const std::string& name, const CCanvas& picture) {
    // A second picture of the same name replaces the first, so names must differ within one
    // scenery unless the pictures are the same.
    m_files[name] = picture.Encode(name);
    return name;
}

std::string CScenery::Film(const std::string& name, int frameCount, int frameMs,
                           const std::function<CCanvas(int)>& frameAt) {
    std::vector<std::string> frames;
    // A film "mirrors" of four frames gives mirrors0.png to mirrors3.png and the list mirrors.an.
    // The name returned is the one to hand to Textured.
    for (int i = 0; i < frameCount; ++i) frames.push_back(Picture(Format("%s%d.png", name, i), frameAt(i)));
    m_files[name + ".an"] = WriteFrameList(frames);
    return AnimatedTextureName(name, frameMs);
}

std::vector<CMeshBuilder::Piece> CScenery::Pieces() const {
    std::vector<CMeshBuilder::Piece> pieces = m_textured;
    // An empty shape is left out, so a model with textured parts only has no idle material at the
    // end.
    if (!m_plain.vertices.empty()) pieces.push_back({m_plain, {}});
    return pieces;
}

CInstallation::Files CScenery::Write(const std::string& stem, const CSkeletonBuilder& skeleton) const {
    // With one bone added under joint 0 this is 1, the number that the motions of the props
    // change.
    const int bone = static_cast<int>(skeleton.Joints().size()) - 1;
    CMeshBuilder mesh;
    for (const CMeshBuilder::Piece& piece : Pieces()) mesh.AddRigid(piece.shape, piece.surface, bone);
    CInstallation::Files files = m_files;
    files[stem + ".msh"] = mesh.Write();
    files[stem + ".hrc"] = skeleton.Write();
    return files;
}

CInstallation::Files CScenery::WritePlace(const std::string& stem) const {
    // Most of a place lies outside the view at any time, and a piece that reaches into it would be drawn whole.
    CMeshBuilder mesh;
    if (const auto pieces = Pieces(); !pieces.empty()) mesh.AddScenery(pieces);
    CInstallation::Files files = m_files;
    files[stem + ".msh"] = mesh.Write();
    files[stem + ".hrc"] = CSkeletonBuilder().Write();
    return files;
}

Shape Block(const Vec3& foot, const Vec3& size) {
    // The box is centred on the origin, so half its height lifts it onto the foot.
    return Shape::Box(size).Moved(foot + Vec3{0, size.y / 2, 0});
}

Shape Column(const Vec3& foot, float bottomRadius, float topRadius, float height, int sides) {
    return Shape::Cylinder(bottomRadius, topRadius, height, sides).Moved(foot + Vec3{0, height / 2, 0});
}

Shape Ball(const Vec3& centre, float radius, int sides) {
    return Shape::Sphere(radius, sides).Moved(centre);
}

Shape Strut(const Vec3& from, const Vec3& to, float thickness) {
    const Vec3 along = to - from;
    // The bar is built upright along +y, tipped towards +z by its angle from the vertical and then
    // turned to its heading. For a bar along +x both angles are a quarter turn; for an upright one
    // both are 0, so it needs no case of its own.
    const Matrix turn = Matrix::RotationX(std::atan2(std::hypot(along.x, along.z), along.y)) *
                        Matrix::RotationY(std::atan2(along.x, along.z));
    return Shape::Lathe({{thickness / 2, 0}, {thickness / 2, Length(along)}}, 4).Transformed(turn).Moved(from);
}

Shape Hoop(const Vec3& centre, float inner, float outer, int sides) {
    // Listing the outer edge first gives a flat ring that faces up, and the quarter turn brings it
    // round to -z.
    return Shape::Lathe({{outer, 0}, {inner, 0}}, sides).Transformed(Matrix::RotationX(-kPi / 2)).Moved(centre);
}

Shape Graded(const Shape& shape, float bottomY, Color bottom, float topY, Color top) {
    return shape.Edited([&](Shape::Vertex& vertex) {
        // Heights outside the range take the nearer end's colour. The two heights must differ, or
        // this divides by zero.
        vertex.color = Mix(bottom, top, std::clamp((vertex.position.y - bottomY) / (topY - bottomY), 0.0f, 1.0f));
    });
}

double Scatter(int a, int b) {
    // Unsigned arithmetic lets the products wrap round, and negative arguments are fine too. The
    // upper 16 bits divided by 65536 give 0 up to just under 1, so a result never reaches 1.
    uint32_t hash = static_cast<uint32_t>(a) * 0x9E3779B1u + static_cast<uint32_t>(b) * 0x85EBCA77u + 0x1234567u;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
    hash = (hash ^ hash >> 13) * 0x297A2D39u;
    return (hash >> 16) / 65536.0;
}

void AddSpeaker(CScenery& scenery, const Vec3& foot, float height, Color ring) {
    const float width = height * 0.55f;
    scenery.Solid(Block(foot, {width, height, width}), 0xFF34304A);
    // Each pair is the height of the centre and the radius, as parts of the speaker's height. At
    // height 100 the lower cone ends at 30 + 22 = 52 and the upper one starts at 75 - 14 = 61.
    for (const Vec2 cone : {Vec2{0.3f, 0.22f}, Vec2{0.75f, 0.14f}}) {
        const Vec3 centre = foot + Vec3{0, height * cone.x, -width / 2 - 0.5f};
        const float radius = height * cone.y;
        // The three hoops share one plane, so their radii have to meet without overlapping.
        scenery.Glowing(Hoop(centre, radius * 0.85f, radius, 14), ring);
        scenery.Glowing(Hoop(centre, radius * 0.3f, radius * 0.85f, 14), 0xFF0C0A18);
        scenery.Glowing(Hoop(centre, 0, radius * 0.3f, 14), Darker(ring, 0.45));
    }
}

void AddTree(CScenery& scenery, const Vec3& foot, float height, Color leaves) {
    scenery.Solid(Column(foot, height * 0.06f, height * 0.04f, height * 0.5f, 5), 0xFF8A5A44);
    // The crown's top is at 0.68 + 0.32 = 1, so `height` is that of the whole tree. It starts at
    // 0.36, below the trunk's end at 0.5, which hides the joint.
    scenery.Solid(Ball(foot + Vec3{0, height * 0.68f, 0}, height * 0.32f, 8), leaves);
}

void AddScreen(CScenery& scenery, const Vec3& centre, Vec2 size, const std::string& texture, Color frame) {
    scenery.Textured(Shape::Quad(size.x, size.y).Moved(centre), texture);
    // These are twice as far out as the real corners; the halving below brings them to the
    // picture's edge. The modulo joins the last corner to the first.
    const Vec3 corners[] = {{-size.x, -size.y, 0}, {size.x, -size.y, 0}, {size.x, size.y, 0}, {-size.x, size.y, 0}};
    for (int i = 0; i < 4; ++i) {
        scenery.Glowing(Strut(centre + corners[i] / 2, centre + corners[(i + 1) % 4] / 2, 4), frame);
    }
}

void AddSurroundings(CScenery& scenery, const ScenePalette& palette, bool city, float radius, float groundY) {
    const float top = radius * 0.7f;
    // Short of the picture's edges, which would blend with each other.
    const Shape wall = Shape::Lathe({{radius, groundY}, {radius, top}}, 24).InsideOut().Mapped({0, 0.01f}, {4, 0.99f});
    scenery.Textured(wall, scenery.Picture("sky.png", PaintSky(palette, city)));
    // A cone closes the sky above the wall. At radius 1500 it rises from 1050 to 2100 over the
    // middle.
    scenery.Glowing(Shape::Lathe({{radius, top}, {0, top * 2}}, 24).InsideOut(), palette.zenith);
    scenery.Painted(Shape::Lathe({{radius, groundY}, {0, groundY}}, 24).Edited([&](Shape::Vertex& vertex) {
        // The disc has vertices only at the rim and in the middle, and half the radius tells them
        // apart as long as `groundY` is small beside it.
        const bool isRim = Length(vertex.position) > radius / 2;
        vertex.color = isRim ? Mix(palette.ground, palette.horizon, 0.3) : palette.ground;
    }));
}
