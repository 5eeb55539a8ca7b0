/*
 * Builds the scenery of the four dance stages: a round floor, a backline of screen, steps and
 * speakers, a lit truss, and ornaments down both sides. BuildDanceStage picks a row of kLooks by
 * index and passes one CScenery through the Add functions, which put their shapes and textures
 * into it; the row's function pointer decides which ornament is planted. Depth runs towards +z,
 * away from the side that the dancers face. AddUplights and AddNeonSigns are not part of that
 * build: they add to a scenery that the caller hands in.
 */
#include "sample/stages/Places.h"
#include "scene/stage/table/SceneNames.h"

namespace {

constexpr float kFloorY = -0.4f;
constexpr float kGroundY = -16;
constexpr float kBackZ = 410;
constexpr float kTrussY = 215;
constexpr Color kSteel = 0xFFB4B8D8;

// The disc and its two rings are turned about z 110, not about the origin, so the tiles reach from
// z -220 to 440, further behind the dancers than before them. The bands share their edge radii,
// 330 and then 337; changing one without its neighbour opens a gap.
void AddFloor(CScenery& stage, const ScenePalette& palette) {
    constexpr float kRadius = 330, kTextureSpan = 280;
    constexpr Vec3 kCentre{0, 0, 110};
    const auto band = [&](Vec2 outer, Vec2 inner) { return Shape::Lathe({outer, inner}, 40).Moved(kCentre); };
    const Shape tiles = band({kRadius, kFloorY}, {0, kFloorY}).Edited([](Shape::Vertex& vertex) {
        // Taken from the position after the move, so the tiles keep one scale across the disc: x
        // 140 gives u 0.5 and x -280 gives u -1, which relies on the texture wrapping.
        vertex.uv = {vertex.position.x / kTextureSpan, vertex.position.z / kTextureSpan};
    });
    stage.Textured(tiles, stage.Film("floor", 4, 460, [&](int frame) { return PaintTiles(palette, frame); }));
    stage.Glowing(band({kRadius + 7, kFloorY}, {kRadius, kFloorY}), Lighter(palette.Light(1), 0.4));
    stage.Painted(
        Graded(band({kRadius + 30, kGroundY}, {kRadius + 7, kFloorY}), kGroundY, palette.ground, 0, palette.Light(1)));
}

void AddTruss(CScenery& stage, const ScenePalette& palette) {
    constexpr float kHalfSpan = 300, kZ = 330, kDepth = 16;
    constexpr int kBays = 20;
    for (const float y : {kTrussY, kTrussY + kDepth})
        stage.Solid(Strut({-kHalfSpan, y, kZ}, {kHalfSpan, y, kZ}, 3), kSteel);
    for (int bay = 0; bay < kBays; ++bay) {
        // Twenty bays cut the span of 600 into steps of 30, the same 30 that the brace below adds,
        // so a new span or count needs that number changed too. Even bays climb from 215 to 231
        // and odd ones fall back, which joins them into one zigzag: bay 0 ends at x -270, y 231,
        // where bay 1 starts.
        const float from = -kHalfSpan + 2 * kHalfSpan * static_cast<float>(bay) / kBays;
        const float rise = bay % 2 == 0 ? 0 : kDepth;
        stage.Solid(Strut({from, kTrussY + rise, kZ}, {from + 30, kTrussY + kDepth - rise, kZ}, 2), kSteel);
        // The ball's centre at 208 and radius of 6 put its top at 214, just under the lower chord
        // at 215.
        if (bay % 2 == 1) stage.Glowing(Ball({from, kTrussY - 7, kZ}, 6, 6), Lighter(palette.Light(bay), 0.5));
    }
    for (const float x : {-kHalfSpan, kHalfSpan}) {
        for (const float side : {-7.0f, 7.0f}) {
            stage.Solid(Strut({x + side, kGroundY, kZ}, {x + side, kTrussY + kDepth, kZ}, 3), kSteel);
        }
        stage.Glowing(Strut({x, kGroundY, kZ}, {x, kTrussY, kZ}, 4), palette.Light(0));
    }
}

void AddBackline(CScenery& stage, const ScenePalette& palette, int show) {
    constexpr int kFrames = 8;
    const std::string film = stage.Film("show", kFrames, 90, [&](int frame) {
        // The phase runs from 0 to 0.875 and never reaches 1, so a show with a period of 1 loops
        // without holding its first picture for two frames.
        return PaintShow(palette, show, static_cast<double>(frame) / kFrames, {320, 160});
    });
    AddScreen(stage, {0, 118, kBackZ}, {320, 160}, film, Lighter(palette.Light(1), 0.4));
    for (int step = 0; step < 3; ++step) {
        const auto rise = static_cast<float>(step);
        // Each step is 20 shallower and sits 10 further back, so the backs line up at z 420 while
        // the fronts recede: 350, 370, 390. The tops rise to 12, 24 and 36.
        const Vec3 foot{0, rise * 12, kBackZ - 25 + rise * 10};
        const Vec3 size{420 - rise * 40, 12, 70 - rise * 20};
        stage.Solid(Block(foot, size), palette.body);
        // The strip is centred on the step's front face and ends 0.5 above its top, so it shows as
        // a lit edge from before and from above.
        stage.Glowing(Block(foot + Vec3{0, 10, -size.z / 2}, {size.x, 2.5f, 1}), palette.Light(step));
    }
    for (const float side : {-1.0f, 1.0f}) {
        AddSpeaker(stage, {side * 205, 0, 335}, 100, palette.Light(0));
        AddSpeaker(stage, {side * 255, 0, 300}, 68, palette.Light(1));
    }
}

void AddLightTube(CScenery& stage, const ScenePalette& palette, const Vec3& foot, int index) {
    const auto height = static_cast<float>(130 + 90 * Scatter(index));
    stage.Solid(Column(foot, 16, 12, 22, 6), palette.body);
    stage.Painted(Graded(Column(foot, 6, 6, height, 6), 0, palette.Light(index), height, kWhite));
}

// The palette goes unused, but the parameter must stay: the signature has to match
// StageLook::addOrnament.
void AddPalm(CScenery& stage, const ScenePalette&, const Vec3& foot, int index) {
    const Vec3 crown = foot + Vec3{foot.x > 0 ? -22.0f : 22.0f, static_cast<float>(150 + 70 * Scatter(index)), 0};
    stage.Solid(Strut(foot, crown, 12), 0xFFB07850);
    for (int leaf = 0; leaf < 6; ++leaf) {
        // Tilts the leaf down first and then turns it about the trunk; in the other order the
        // leaves would all tip towards the same side. A leaf reaches from 2 behind the crown to 74
        // out, so its tip sinks by about 29.
        const Matrix droop = Matrix::RotationZ(-0.4f) * Matrix::RotationY(static_cast<float>(leaf + index) * kPi / 3);
        stage.Solid(Ball({36, 0, 0}, 38, 6).Scaled({1, 0.12f, 0.35f}).Transformed(droop).Moved(crown), 0xFF3CC878);
    }
}

void AddCrystal(CScenery& stage, const ScenePalette& palette, const Vec3& foot, int index) {
    for (int shard = -1; shard <= 1; ++shard) {
        const auto height = static_cast<float>((shard == 0 ? 150 : 70) + 70 * Scatter(index, shard));
        const Shape spike = Shape::Lathe({{9, 0}, {19, height * 0.7f}, {0, height}}, 5);
        // Graded while the shard still stands upright at the origin, so the colours follow its own
        // axis after the tilt. The + 1 keeps the light's index from going negative for shard -1 of
        // ornament 0.
        stage.Painted(Graded(spike, 0, palette.body, height, Lighter(palette.Light(index + shard + 1), 0.6))
                          .Transformed(Matrix::RotationZ(0.4f * static_cast<float>(shard)))
                          .Moved(foot));
    }
}

void AddLollipop(CScenery& stage, const ScenePalette& palette, const Vec3& foot, int index) {
    const Vec3 top = foot + Vec3{0, static_cast<float>(110 + 80 * Scatter(index)), 0};
    stage.Solid(Strut(foot, top, 6), kWhite);
    stage.Solid(Ball(top, 30, 12), Lighter(palette.Light(index), 0.2));
    // A flat disc through the middle of the ball, 2 wider than its radius of 30, so that just a
    // thin ring of it shows.
    stage.Glowing(Column(top - Vec3{0, 3, 0}, 32, 32, 6, 12), kWhite);
}

// What sets one stage apart from another. The position in kLooks is the look's number, and neither
// StagePalette nor BuildDanceStage checks it, so callers must pass 0 to kStageLookCount - 1.
struct StageLook {
    ScenePalette palette;
    bool city;
    int show;
    void (*addOrnament)(CScenery&, const ScenePalette&, const Vec3& foot, int index);
};

constexpr StageLook kLooks[kStageLookCount] = {
    {{0xFF08041E, 0xFF6A2490, 0xFF140A2C, 0xFF2A1858, {0xFFFF3CAA, 0xFF28DCFF, 0xFFA064FF}}, true, 0, AddLightTube},
    {{0xFF3A2488, 0xFFFFA05A, 0xFF1E6490, 0xFF6A2C50, {0xFFFF6450, 0xFF30E0C8, 0xFFFFD250}}, false, 1, AddPalm},
    {{0xFF020820, 0xFF1C78B4, 0xFF0A2448, 0xFF14346C, {0xFF64F0FF, 0xFF4682FF, 0xFF96FFC8}}, false, 2, AddCrystal},
    {{0xFF5A64DC, 0xFFFFC8E6, 0xFF9A5AB4, 0xFF6C3C96, {0xFFFF78B4, 0xFFFFE178, 0xFF78E6DC}}, true, 1, AddLollipop},
};

// `names` holds two texture names for each letter, the lit one at 2 * i and the dark one at 2 * i
// + 1, so it needs at least twice as many entries as `word` has letters: 16 for one of eight. Both
// pictures are stored, though the quad names the lit one.
void AddNeonSign(CScenery& scenery, std::span<const std::string_view> names, std::string_view word, const Vec3& centre,
                 Color color) {
    constexpr float kLetter = 30;
    for (size_t i = 0; i < word.size(); ++i) {
        for (const bool lit : {true, false}) {
            CCanvas letter({32, 32});
            letter.Text(std::string(1, word[i]), letter.Bounds(), 32)
                .Stroke(lit ? color : Darker(color, 0.7), 3)
                .Fill(lit ? kWhite : Darker(color, 0.3));
            scenery.Picture(std::string(names[2 * i + !lit]), letter);
        }
        // Centres the word on `centre` with 24 between letters. Eight letters start at -84 and
        // nine at -96; halving as a float keeps the half step that an even count needs.
        const float x = (static_cast<float>(i) - static_cast<float>(word.size() - 1) / 2) * kLetter * 0.8f;
        const Shape quad = Shape::Quad(kLetter * 0.8f, kLetter).Moved(centre + Vec3{x, 0, 0});
        scenery.Textured(quad, std::string(names[2 * i]), MaterialFlag::kAlphaBlend);
    }
}

}  // namespace

const ScenePalette& StagePalette(int look) {
    return kLooks[look].palette;
}

CScenery BuildDanceStage(int look) {
    constexpr int kOrnaments = 12;
    const StageLook& style = kLooks[look];
    CScenery stage;
    AddFloor(stage, style.palette);
    AddBackline(stage, style.palette, style.show);
    AddTruss(stage, style.palette);
    for (int i = 0; i < kOrnaments; ++i) {
        // Down both sides, leaving the front to the cameras.
        const float angle = ToRadians(34 + 17 * static_cast<float>(i / 2)) * (i % 2 == 0 ? 1.0f : -1.0f);
        // The angle is measured from the back, and i / 2 gives both members of a pair the same
        // one: 34, 51 and so on to 119 degrees. The first pair stands at x 246 and -246, z 495,
        // the last at x 385 and -385, z -83.
        style.addOrnament(stage, style.palette, {440 * std::sin(angle), kGroundY, 130 + 440 * std::cos(angle)}, i);
    }
    AddSurroundings(stage, style.palette, style.city, 1300, kGroundY);
    return stage;
}

void AddUplights(CScenery& scenery, const ScenePalette& palette) {
    constexpr int kFrames = 8, kLights = 4;
    // One column of the picture for each lamp, so that they pulse in turn.
    const std::string pulse = scenery.Film("pulse", kFrames, 115, [](int frame) {
        CCanvas canvas({kLights, 1});
        for (int i = 0; i < kLights; ++i) {
            // Each lamp runs two frames ahead of the one before. In frame 0 the four are darkened
            // by 0, 0.2, 0.4 and 0.6; each fades over eight frames and then jumps back to full.
            const double faded = (frame + 2 * i) % kFrames / static_cast<double>(kFrames);
            canvas.RoundRect({static_cast<double>(i), 0, 1, 1}, 0).Fill(Darker(kWhite, 0.8 * faded));
        }
        return canvas;
    });
    Shape beams;
    for (int i = 0; i < kLights; ++i) {
        const float side = static_cast<float>(i) - 1.5f;
        const Vec3 foot{side * 105, 0, 300};
        // The middle of the lamp's own column, 0.125 for the first. The whole beam is mapped to
        // this one point, so filtering doesn't mix in a neighbour's brightness, and a single film
        // drives four beams merged into one shape.
        const Vec2 texel{(static_cast<float>(i) + 0.5f) / kLights, 0.5f};
        const Color light = palette.Light(i);
        scenery.Solid(Column(foot, 8, 7, 10, 8), 0xFF50506E);
        beams += Graded(Shape::Lathe({{5, 6}, {28, 250}}, 8), 0, WithAlpha(light, 220), 250, WithAlpha(light, 0))
                     .Mapped(texel, texel)
                     .Transformed(Matrix::RotationZ(-0.3f * side))
                     .Moved(foot);
    }
    scenery.Textured(beams, pulse, MaterialFlag::kAdditive);
}

void AddNeonSigns(CScenery& scenery, const ScenePalette& palette) {
    // The board lies 2 behind the letters. Its 232 by 62 takes in the longer word, 216 wide, and
    // both rows, which reach from y 153 to 211.
    scenery.Glowing(Shape::Quad(232, 62).Moved({0, 182, 328}), Darker(palette.body, 0.8));
    AddNeonSign(scenery, kFirstNeonSign, "ALLNIGHT", {0, 196, 326}, palette.Light(0));
    AddNeonSign(scenery, kSecondNeonSign, "DANCEHALL", {0, 168, 326}, palette.Light(1));
}
