/*
 * Builds the rooms and houses and works out where people can walk in them. BuildLounge draws the
 * floor, three walls and, in a furnished room, a rug and the pieces of kFurniture; WriteLoungeMask
 * turns the same floor and pieces into a bit mask of walkable cells. Both take the back wall from
 * LoungeBackZ, and RoomPlan reads the table that is drawn, so what is seen and what blocks a
 * walker change together. The front, towards -z, has no wall.
 */
#include "sample/stages/Places.h"
#include "scene/stage/WalkGrid.h"

namespace {

constexpr float kLeftX = -440, kRightX = 300, kFrontZ = -420, kHeight = 300;
/// How far a walker's middle stays from walls and furniture.
constexpr float kClearance = 10;

constexpr ScenePalette kPalettes[kLoungeLookCount] = {
    {0xFF120A38, 0xFFC0508C, 0xFF281450, 0xFF46328C, {0xFFFF5AB4, 0xFF3CDCFF, 0xFFFFC85A}},
    {0xFF7896F0, 0xFFFFDCE6, 0xFFB478AA, 0xFFD28CB4, {0xFFFF6496, 0xFFFFF0DC, 0xFFFFD278}},
    {0xFF3C8CE6, 0xFFD2F0FF, 0xFF468C64, 0xFFB48C64, {0xFFFF9664, 0xFF78D2B4, 0xFFFFE696}},
};

// `foot` is the middle of the base. The arms are centred on the ends of the seat and so stick out
// 5 past `size` on each side; kClearance, at 10, is wide enough to cover that in the plan.
void AddSofa(CScenery& room, const ScenePalette& palette, const Vec3& foot, const Vec3& size) {
    const Color cloth = palette.Light(0);
    room.Solid(Block(foot, {size.x, size.y / 2, size.z}), Lighter(cloth, 0.2));
    room.Solid(Block(foot + Vec3{0, 0, size.z * 0.4f}, {size.x - 1, size.y, size.z * 0.25f}), cloth);
    for (const float side : {-0.5f, 0.5f}) {
        room.Solid(Block(foot + Vec3{side * size.x, 0, -1}, {10, size.y * 0.75f, size.z}), cloth);
        // On a sofa 40 high the cushion's centre is at 28 and its radius is 8, so it rests on the
        // seat's top at 20. Another height would need another radius.
        room.Solid(Ball(foot + Vec3{side * size.x * 0.6f, size.y * 0.7f, 3}, 8, 8), palette.Light(2));
    }
}

void AddBooth(CScenery& room, const ScenePalette& palette, const Vec3& foot, const Vec3& size) {
    // `size` covers the speakers as well: of a width of 190 the desk takes 110, and the speakers
    // stand 77 to each side of the middle.
    room.Solid(Block(foot, {size.x - 80, size.y, size.z}), 0xFF34304A);
    const std::string film = room.Film("levels", 8, 90, [&](int frame) {
        return PaintShow(palette, 0, frame / 8.0, {128, 48});
    });
    AddScreen(room, foot + Vec3{0, size.y / 2, -size.z / 2 - 1}, {size.x - 90, size.y - 8}, film, palette.Light(1));
    for (const float side : {-1.0f, 1.0f}) {
        room.Solid(Column(foot + Vec3{side * 24, size.y, 0}, 15, 15, 3), 0xFFC8C8DC);
        AddSpeaker(room, foot + Vec3{side * (size.x / 2 - 18), 0, 0}, 66, palette.Light(2));
    }
}

/// Its size is that of the crown, which spreads well past the pot.
void AddPottedTree(CScenery& room, const ScenePalette& palette, const Vec3& foot, const Vec3& size) {
    // The pot is far narrower than the piece's size, about 12 to 17 in radius for a size of 61, so
    // it is the crown that sets how far RoomPlan keeps walkers away.
    room.Solid(Column(foot, size.x * 0.2f, size.x * 0.28f, 22), palette.Light(2));
    AddTree(room, foot, size.y, 0xFF50D28C);
}

// One piece, both as a model and as an obstacle: `foot` is the middle of its base and `size` its
// full extent. BuildLounge calls `add` with them and RoomPlan takes x and z for the blocked area,
// so a new row in kFurniture needs no other change.
struct Furniture {
    Vec3 foot, size;
    void (*add)(CScenery&, const ScenePalette&, const Vec3& foot, const Vec3& size);
};

/// The booth stands against the back wall, behind the watchers' places; the sofas and trees stand clear of them.
constexpr Furniture kFurniture[] = {
    {{-20, 0, kRoomBackZ - 30}, {190, 36, 44}, AddBooth},
    {{-215, 0, 195}, {110, 40, 44}, AddSofa},
    {{175, 0, 195}, {110, 40, 44}, AddSofa},
    {{-360, 0, 195}, {110, 40, 44}, AddSofa},
    {{-320, 0, 60}, {61, 95, 61}, AddPottedTree},
    {{250, 0, 100}, {61, 95, 61}, AddPottedTree},
};

/// A wall that faces -z, with a row of windows and a garland of lamps.
void AddWall(CScenery& room, const ScenePalette& palette, float length, const Matrix& place, const std::string& view) {
    // The wall is made round x 0 facing -z, and `place` then turns and moves each part. Smaller z
    // is nearer the room, so the layers step forward: wall 0, windows -1, tubes -2, pillars -3,
    // lamps -10.
    const auto at = [&place](const Shape& shape) { return shape.Transformed(place); };
    room.Painted(at(Graded(Shape::Quad(length, kHeight).Moved({0, kHeight / 2, 0}), 0, Lighter(palette.body, 0.25),
                           kHeight, Darker(palette.body, 0.5))));
    // Scaled by the length so that the view isn't stretched on longer walls: with the 0.75 below,
    // the picture repeats once in 560 units.
    const float repeats = length / 420;
    room.Textured(at(Shape::Quad(length, 90).Moved({0, 105, -1}).Mapped({0, 0.4f}, {repeats * 0.75f, 0.99f})), view);
    // A tube along the foot of the wall and one at each edge of the windows, which reach from 60
    // to 150.
    for (const float y : {4.0f, 59.0f, 151.0f}) {
        room.Glowing(at(Strut({-length / 2, y, -2}, {length / 2, y, -2}, 4)), palette.Light(y < 100 ? 1 : 0));
    }
    for (int i = 0; static_cast<float>(i) * 20 <= length; ++i) {
        const float x = static_cast<float>(i) * 20 - length / 2;
        if (i % 6 == 0) room.Solid(at(Block({x, 0, -3}, {10, kHeight, 8})), Lighter(palette.body, 0.4));
        // The garland hangs from pillar to pillar, 120 apart. The sag is 0 at a pillar and 16 at
        // the third lamp after it, so the lamps swing between y 182 and 166.
        const float sag = 16 * std::sin(kPi * static_cast<float>(i % 6) / 6);
        room.Glowing(at(Ball({x, 182 - sag, -10}, 3, 4)), Lighter(palette.Light(i), 0.4));
    }
}

CCanvas PaintBoards(const ScenePalette& palette) {
    CCanvas canvas({128, 128});
    canvas.RoundRect(canvas.Bounds(), 0).Fill(Darker(palette.body, 0.15));
    for (int i = 0; i < 4; ++i) {
        // i / 2 is a whole-number division, so the tiles fall into two rows of two. Tiles 0 and 3
        // get the lighter colour below, which makes a chequer that carries on when the picture
        // repeats.
        const Box tile{i % 2 * 64.0, i / 2 * 64.0, 64, 64};
        canvas.RoundRect(tile.Inset(1), 3).Fill(Lighter(palette.body, i % 3 == 0 ? 0.3 : 0.12));
    }
    return canvas;
}

}  // namespace

// The left and front edges belong to the area and the right and back ones don't, so areas that
// touch share no point.
bool FloorArea::Contains(float x, float z) const {
    return x >= left && x < right && z >= front && z < back;
}

// A negative `by` shrinks the area, as RoomPlan does with the floor.
FloorArea FloorArea::Grown(float by) const {
    return {left - by, right + by, front - by, back + by};
}

// Walls move in and furniture grows by the same clearance, so a walker can be treated as a point.
// The floor becomes x -430 to 290 and z -410 to 410; the sofa at x -215 blocks x -280 to -150 and
// z 163 to 227.
LoungePlan RoomPlan() {
    LoungePlan plan{.floor = FloorArea{kLeftX, kRightX, kFrontZ, kRoomBackZ}.Grown(-kClearance), .furniture = {}};
    for (const Furniture& piece : kFurniture) {
        const Vec3 half = piece.size / 2;
        plan.furniture.push_back(
            FloorArea{piece.foot.x - half.x, piece.foot.x + half.x, piece.foot.z - half.z, piece.foot.z + half.z}.Grown(
                kClearance));
    }
    return plan;
}

namespace {

// A house has no furniture of its own, so each spot in it counts as free. The plan is built on the
// first call and kept, which holds as long as kFurniture is constant.
bool IsFree(float x, float z, bool furnished) {
    static const LoungePlan kPlan = RoomPlan();
    return !furnished ||
           std::ranges::none_of(kPlan.furniture, [&](const FloorArea& piece) { return piece.Contains(x, z); });
}

}  // namespace

const ScenePalette& LoungePalette(int look) {
    return kPalettes[look];
}

float LoungeBackZ(bool furnished) {
    return furnished ? kRoomBackZ : kLoungeBackZ;
}

CScenery BuildLounge(int look, bool furnished) {
    const float backZ = LoungeBackZ(furnished);
    const float kWidth = kRightX - kLeftX, kDepth = backZ - kFrontZ;
    const Vec3 kMiddle{(kLeftX + kRightX) / 2, 0, (kFrontZ + backZ) / 2};
    const ScenePalette& palette = kPalettes[look];
    CScenery room;
    if (furnished) {
        const std::string tiles = room.Film("floor", 4, 700, [&](int frame) { return PaintTiles(palette, frame); });
        // The rug lies at -0.3 and the boards at -0.8; at one height the two would flicker through
        // each other.
        room.Textured(Shape::Floor(260, 200).Moved({-20, -0.3f, 40}).Mapped({0, 0}, {1, 0.75f}), tiles);
        for (const Furniture& piece : kFurniture) piece.add(room, palette, piece.foot, piece.size);
    }
    // It runs on past the open side, under the cameras.
    const Shape floor = Shape::Floor(kWidth * 2, kDepth * 2).Moved({kMiddle.x, -0.8f, kFrontZ});
    // The floor is twice the room's width and depth but repeats width / 45 times, so one picture
    // covers 90 units and each of its tiles 45.
    room.Textured(floor.Mapped({0, 0}, {kWidth / 45, kDepth / 45}), room.Picture("boards.png", PaintBoards(palette)));

    const std::string view = room.Picture("view.png", PaintSky(palette, look == 0));
    AddWall(room, palette, kWidth, Matrix::Translation({kMiddle.x, 0, backZ}), view);
    // The turn comes before the move, so the wall spins about its own middle and not about the
    // room's. The opposite signs make the two side walls face each other.
    AddWall(room, palette, kDepth, Matrix::RotationY(-kPi / 2) * Matrix::Translation({kLeftX, 0, kMiddle.z}), view);
    AddWall(room, palette, kDepth, Matrix::RotationY(kPi / 2) * Matrix::Translation({kRightX, 0, kMiddle.z}), view);
    return room;
}

// Tests the floor at steps of 1 and sets a bit for each cell where a walker may stand. The limits
// are those of RoomPlan's floor, except that a house ends at its own back wall. A scene without a
// grid skips the loop and yields the header alone, with counts of 0.
Bytes WriteLoungeMask(int32_t scene, bool furnished) {
    constexpr int kWordBits = 32;
    std::vector<uint32_t> words;
    const std::optional<WalkGrid> grid = WalkGridOf(scene);
    for (float z = kFrontZ + kClearance; grid && z < LoungeBackZ(furnished) - kClearance; ++z) {
        // A column past the grid's width would land in the next row.
        const float endX = std::min(kRightX - kClearance, static_cast<float>(grid->width) - grid->origin.x);
        for (float x = kLeftX + kClearance; x < endX; ++x) {
            const std::optional<int64_t> cell = grid->CellAt(x, z);
            if (!cell || !IsFree(x, z, furnished)) continue;
            const auto word = static_cast<size_t>(*cell / kWordBits);
            // The words grow on demand and new ones start at 0, so blocked cells need no writing
            // and the mask ends with the last word that has a free cell. Cell 70 goes to word 2,
            // bit 6.
            if (word >= words.size()) words.resize(word + 1);
            words[word] |= 1u << *cell % kWordBits;
        }
    }
    CByteWriter out;
    const auto count = static_cast<int32_t>(words.size());
    // The header gives the length in bits and then in words, so three words are written as 96, 3,
    // 0 and then the words themselves.
    out.I32(count * kWordBits).I32(count).I32(0);
    for (const uint32_t word : words) out.U32(word);
    return out.Take();
}
