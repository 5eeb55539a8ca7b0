#pragma once

#include "sample/Installation.h"
#include "sample/model/MeshBuilder.h"
#include "sample/theme/Canvas.h"

/// The colours of a place.
struct ScenePalette {
    Color zenith, horizon, ground, body;
    Color lights[3];

    Color Light(int index) const { return lights[index % 3]; }
};

/// A model with its textures. Scenery is drawn unlit, so its shading is painted into the vertices.
class CScenery {
public:
    /// Shaded as if lit from the upper left front.
    CScenery& Solid(const Shape& shape, Color color);
    /// Of one brightness all over.
    CScenery& Glowing(const Shape& shape, Color color);
    /// With the colours that its vertices have.
    CScenery& Painted(const Shape& shape);
    /// Textured parts take the first materials, in the order of the calls.
    CScenery& Textured(const Shape& shape, const std::string& texture, uint32_t flags = 0);
    /// Adds the picture to the files and gives its name back.
    std::string Picture(const std::string& name, const CCanvas& picture);
    /// The same for a loop of pictures.
    std::string Film(const std::string& name, int frameCount, int frameMs, const std::function<CCanvas(int)>& frameAt);

    /// The mesh and the skeleton under `stem`, and the pictures. Everything hangs on the skeleton's last bone.
    CInstallation::Files Write(const std::string& stem, const CSkeletonBuilder& skeleton = CSkeletonBuilder()) const;
    /// The same for a place that stands at the world's origin, as one piece of scenery of which only the faces near the
    /// view are drawn, in the order that Write gives.
    CInstallation::Files WritePlace(const std::string& stem) const;

private:
    /// The textured parts, then the plain ones in one.
    std::vector<CMeshBuilder::Piece> Pieces() const;

    Shape m_plain;
    std::vector<CMeshBuilder::Piece> m_textured;
    CInstallation::Files m_files;
};

/// A box that stands on `foot`.
Shape Block(const Vec3& foot, const Vec3& size);
/// A cylinder or a cone that stands on `foot`.
Shape Column(const Vec3& foot, float bottomRadius, float topRadius, float height, int sides = 10);
Shape Ball(const Vec3& centre, float radius, int sides = 10);
/// A thin bar between two points.
Shape Strut(const Vec3& from, const Vec3& to, float thickness);
/// A ring or, with no hole, a disc, that faces -z.
Shape Hoop(const Vec3& centre, float inner, float outer, int sides = 20);
/// Goes from one colour to the other between two heights.
Shape Graded(const Shape& shape, float bottomY, Color bottom, float topY, Color top);

/// A number from 0 to 1 that is the same for the same arguments.
double Scatter(int a, int b = 0);

// Pictures.

/// A panorama that repeats sideways: the sky over a city or over hills.
CCanvas PaintSky(const ScenePalette& palette, bool city);
/// Eight by eight glass tiles, some of them lit.
CCanvas PaintTiles(const ScenePalette& palette, int frame);
/// What a video wall shows at `phase`, from 0 to 1, of one of three loops.
CCanvas PaintShow(const ScenePalette& palette, int show, double phase, Size size);
CCanvas PaintGlow(Color color);
/// `text` is GBK, as this module's literals are.
CCanvas PaintSign(const std::string& text, Color color);
/// On black, to be added to the frame.
CCanvas PaintFlare();

// Things that several places have.

void AddSpeaker(CScenery& scenery, const Vec3& foot, float height, Color ring);
void AddTree(CScenery& scenery, const Vec3& foot, float height, Color leaves);
/// A video wall in a glowing frame.
void AddScreen(CScenery& scenery, const Vec3& centre, Vec2 size, const std::string& texture, Color frame);
/// The panorama all round and the ground out to it.
void AddSurroundings(CScenery& scenery, const ScenePalette& palette, bool city, float radius, float groundY);
