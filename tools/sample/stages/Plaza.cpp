/*
 * Models a town square at dusk and the props that stand on it. BuildPlaza makes the fixed part:
 * paving, a fountain, trees, a skyline and the surroundings. BuildPlazaProp makes a single prop by
 * its index: a named place, a figure, the glow of a tower, a lit window or a hoarding. Both take
 * the skyline from TowerOfSkyline, so the props line up with the towers behind them. Fronts face
 * -z, and places and figures are modelled round their own foot, which the pivot then puts on the
 * square.
 */
#include "sample/stages/Places.h"
#include "scene/stage/SceneIds.h"

namespace {

constexpr ScenePalette kDusk{0xFF2C2C96, 0xFFFFA0A0, 0xFF50469B, 0xFF5A4696, {0xFFFF64B4, 0xFF50DCFF, 0xFFFFD764}};
constexpr Color kCream = 0xFFFFF0DC, kGold = 0xFFFFD050, kLamp = 0xFFFFF0A0;
constexpr Vec3 kSquare{0, 0, 20};

/// Walls with a door and lit windows on the front.
void AddHouse(CScenery& s, const Vec3& size, Color color) {
    s.Solid(Block({}, size), color);
    s.Solid(Block({}, {size.x + 10, 4, size.z + 10}), kCream);
    // The door is 28 high with its centre at 18, so its sill is at 4, right on top of the plinth.
    // The extra unit in z keeps it off the wall's own plane.
    s.Glowing(Shape::Quad(18, 28).Moved({0, 18, -size.z / 2 - 1}), Darker(color, 0.6));
    // The height decides the number of rows: a 48 high house gets one at 24, a 150 high one gets
    // five from 24 to 136. On a 60 wide front the windows begin 18 - 7.5 = 10.5 from the middle,
    // just clear of the door's 9.
    for (float y = 24; y < size.y - 10; y += 28) {
        for (const float side : {-0.3f, 0.3f})
            s.Glowing(Shape::Quad(15, 15).Moved({side * size.x, y, -size.z / 2 - 1}), kLamp);
    }
}

// A cone with four sides is a pyramid, and the eighth of a turn sets its sides along the walls.
// The turn goes round the y axis, so a roof that is off centre has to be moved afterwards, as the
// chapel's tower does.
Shape Roof(float y, float side, float height) {
    return Column({0, y, 0}, side * 0.78f, 0, height, 4).Transformed(Matrix::RotationY(kPi / 4));
}

void AddRanking(CScenery& s, Color color) {
    AddHouse(s, {60, 62, 56}, color);
    for (const float side : {-1.0f, 1.0f})
        s.Solid(Block({side * 40, 0, 0}, {22, 36 + side * 8, 48}), Lighter(color, 0.4));
    s.Solid(Shape::Lathe({{16, 62}, {4, 70}, {4, 80}, {17, 90}, {21, 110}, {0, 106}}, 10), kGold);
}

void AddPlayZone(CScenery& s, Color color) {
    s.Solid(Column({}, 42, 42, 36, 12), kCream).Solid(Column({0, 36, 0}, 52, 0, 36, 12), color);
    s.Glowing(Shape::Quad(22, 28).Moved({0, 14, -43}), Darker(color, 0.6));
    // The wheel stands behind the booth, its rim ending 92 - 54 = 38 above the ground. The cars
    // sit at 52, the middle of the rim.
    constexpr Vec3 kHub{0, 92, 46};
    s.Glowing(Hoop(kHub, 50, 54), kDusk.Light(1));
    for (int car = 0; car < 8; ++car) {
        const float angle = kPi / 4 * static_cast<float>(car);
        const Vec3 end = kHub + Vec3{52 * std::cos(angle), 52 * std::sin(angle), -2};
        s.Glowing(Strut(kHub, end, 2), kCream).Solid(Ball(end, 8, 6), kDusk.Light(car));
    }
}

void AddChapel(CScenery& s, Color color) {
    AddHouse(s, {76, 54, 70}, kCream);
    // The tower stands on the 54 high walls and ends at 94, where its own roof starts. The disc at
    // z -27 is one unit before the tower's front at -26.
    s.Solid(Roof(54, 80, 28), color).Solid(Block({0, 54, -14}, {24, 40, 24}), kCream);
    s.Solid(Roof(94, 28, 34).Moved({0, 0, -14}), color).Glowing(Hoop({0, 80, -27}, 0, 7), kGold);
}

void AddShop(CScenery& s, Color color) {
    AddHouse(s, {84, 76, 64}, color);
    s.Solid(Block({0, 76, 0}, {92, 7, 72}), kCream);
    // Seven stripes of 12, from -36 to 36, cover the front's 84 exactly.
    for (int stripe = 0; stripe < 7; ++stripe) {
        const Shape cloth = Shape::Box({12, 2, 22}).Transformed(Matrix::RotationX(-0.5f));
        s.Solid(cloth.Moved({static_cast<float>(stripe - 3) * 12, 38, -41}), stripe % 2 == 0 ? kDusk.Light(0) : kWhite);
    }
}

void AddDanceTower(CScenery& s, Color color) {
    s.Solid(Shape::Lathe({{40, 0}, {36, 30}, {15, 60}, {11, 200}, {52, 224}, {52, 232}, {0, 232}}, 14), color);
    // The rings lie at 72 to 184, where the shaft narrows from under 15 to over 11, so a radius of
    // 18 shows all round.
    for (int ring = 0; ring < 5; ++ring) {
        s.Glowing(Column({0, 72 + 28 * static_cast<float>(ring), 0}, 18, 18, 4, 12), kDusk.Light(ring));
    }
    s.Glowing(Column({0, 225, 0}, 54, 54, 5, 14), kDusk.Light(1));
    s.Textured(Ball({0, 268, 0}, 38, 14).Mapped({0, 0}, {2, 1}),
               s.Film("mirrors", 4, 250, [](int frame) { return PaintTiles(kDusk, frame); }));
}

void AddCastle(CScenery& s, Color color) {
    AddHouse(s, {80, 150, 64}, kCream);
    s.Solid(Roof(150, 84, 44), color);
    for (const float x : {-48.0f, 48.0f}) {
        s.Solid(Column({x, 0, -22}, 15, 15, 120), kCream).Solid(Column({x, 120, -22}, 20, 0, 42), color);
    }
}

void AddCottage(CScenery& s, Color color) {
    AddHouse(s, {76, 48, 64}, 0xFFFFE0A0);
    s.Solid(Roof(48, 84, 38), color).Solid(Block({22, 56, 0}, {11, 30, 11}), kCream);
}

void AddGate(CScenery& s, Color color) {
    for (const float x : {-26.0f, 26.0f}) s.Solid(Column({x, 0, 3}, 4, 3, 34, 6), color);
}

// `signY` is the height of the sign's centre. A sign 29 high needs 14.5 below that: the ranking's
// cup ends at 110 and its sign starts at 130 - 14.5 = 115.5. The exit's smaller sign hangs across
// the tops of its posts instead.
struct Place {
    const char* name;
    Vec3 foot;
    float yaw;
    float signY;
    Color color;
    void (*add)(CScenery&, Color);
};

/// By prop. Each faces the spot at which its camera arrives.
constexpr Place kPlaces[] = {
    {"排行榜", {120, 0, 215}, 0.4f, 130, 0xFF508CFF, AddRanking},
    {"游乐园", {-55, 0, 260}, 0.25f, 172, 0xFFFF7850, AddPlayZone},
    {"礼堂", {-275, 0, 0}, -0.3f, 146, 0xFFFF82B4, AddChapel},
    {"商城", {-170, 0, 100}, -0.15f, 112, 0xFF3CD2BE, AddShop},
    {"舞蹈", {45, 0, 200}, 0.15f, 326, 0xFFB478FF, AddDanceTower},
    {"家族", {290, 0, 330}, 0.45f, 214, 0xFF6482E6, AddCastle},
    {"家园", {200, 0, -40}, 0.7f, 104, 0xFFF06450, AddCottage},
    {"出口", {-5, 0, -125}, 0.25f, 40, 0xFF64D264, AddGate},
};

SampleProp BuildPlace(int index) {
    // The index is not checked, so the table needs an entry for each prop up to kExit, in the
    // order of the props.
    const Place& place = kPlaces[index];
    SampleProp prop{{}, place.foot};
    prop.yaw = place.yaw;
    place.add(prop.scenery, place.color);
    const Vec2 size = index == HallProp::kExit ? Vec2{60, 18} : Vec2{100, 29};
    const std::string sign = prop.scenery.Picture("sign.png", PaintSign(place.name, place.color));
    AddScreen(prop.scenery, {0, place.signY, 0}, size, sign, Lighter(place.color, 0.4));
    return prop;
}

struct Tower {
    Vec3 foot, size;
};

// The tables describe nine towers, so HallProp::kBuildingCount may not go beyond nine. The fifth
// is the tallest and stands 60 further back.
Tower TowerOfSkyline(int index) {
    constexpr float kHeights[] = {220, 272, 317, 250, 373, 300, 280, 256, 200};
    constexpr float kXs[] = {-370, -248, -109, -30, 60, 165, 268, 370, 490};
    return {{kXs[index], 0, index == 4 ? 650.0f : 590.0f}, {76, kHeights[index], 70}};
}

// `gap` is the distance before the wall. The painted fronts use 2 and the glow props 5, so that
// the glow lies over the windows and neither shares a plane with the wall.
Shape FrontOf(const Tower& tower, float gap) {
    return Shape::Quad(tower.size.x, tower.size.y)
        .Moved(tower.foot + Vec3{0, tower.size.y / 2, -tower.size.z / 2 - gap});
}

CCanvas PaintWindows() {
    CCanvas canvas({64, 256});
    canvas.RoundRect(canvas.Bounds(), 0).Fill(0xFF6458B4, 0xFF8C64AA);
    // Four columns by sixteen rows: pane 6 is in column 2 of row 1, at 5 + 30 = 35 and 5 + 16 =
    // 21. Scatter lights the same panes in each call, so the glow of a prop fits the fronts of the
    // plaza.
    for (int i = 0; i < 4 * 16; ++i) {
        const Color pane = Scatter(i) < 0.4 ? Lighter(kDusk.Light(i), 0.4) : 0xFF4C4090;
        canvas.RoundRect({5.0 + i % 4 * 15, 5.0 + i / 4 * 16, 9, 9}, 1).Fill(pane);
    }
    return canvas;
}

/// Stalls, cars and balloons.
SampleProp BuildFigure(int figure) {
    const Color color = kDusk.Light(figure);
    const auto along = static_cast<float>(figure);
    SampleProp prop;
    if (figure < 3) {
        prop.pivot = {-165 + along * 26, 0, -130 + along * 4};
        prop.scenery.Solid(Column({}, 0, 7, 20, 8), 0xFFE6B478).Solid(Ball({0, 24, 0}, 8, 8), Lighter(color, 0.4));
    } else if (figure < 7) {
        // The wheels reach 3 below the car's own origin (1 - 4), which the pivot's y of 3 makes up
        // for.
        prop.pivot = {60 + (along - 3) * 42, 3, 60 - (along - 3) * 6};
        prop.scenery.Solid(Block({}, {32, 9, 15}), color).Solid(Block({-2, 9, 0}, {18, 8, 13}), kCream);
        for (const float x : {-9.0f, 9.0f}) prop.scenery.Glowing(Hoop({x, 1, -8}, 0, 4, 8), 0xFF282038);
    } else {
        prop.pivot = {-330 + (along - 7) * 245, 250 + 70 * static_cast<float>(Scatter(figure)), 330};
        prop.scenery.Solid(Shape::Lathe({{4, 8}, {20, 30}, {23, 42}, {16, 56}, {0, 62}}, 10), color);
        prop.scenery.Solid(Block({}, {8, 6, 8}), 0xFFB47850);
    }
    return prop;
}

}  // namespace

const ScenePalette& PlazaPalette() {
    return kDusk;
}

CScenery BuildPlaza() {
    CScenery plaza;
    const auto paving = [](float inner, float outer) {
        return Shape::Lathe({{outer, 0}, {inner, 0}}, 36).Moved(kSquare);
    };
    constexpr float kRings[] = {0, 60, 68, 140, 148, 250, 258, 400, 412};
    // Nine radii make eight bands. Even ones are wide stone, the odd ones between them narrow
    // coloured inlays.
    for (size_t i = 0; i + 1 < std::size(kRings); ++i) {
        const Color stone = i % 4 == 0 ? 0xFFE6C8DC : 0xFFC8AAD7;
        plaza.Glowing(paving(kRings[i], kRings[i + 1]),
                      i % 2 == 0 ? stone : Lighter(kDusk.Light(static_cast<int>(i)), 0.3));
    }
    const Vec3 fountain = kSquare + Vec3{-15, 0, 0};
    plaza.Solid(Column(fountain, 34, 36, 7, 16), kCream).Glowing(Column(fountain, 31, 31, 8, 16), 0xFF64D2FF);
    plaza.Solid(Shape::Lathe({{4, 8}, {3, 20}, {15, 25}, {2, 26}, {0, 40}}, 10).Moved(fountain), 0xFFC8F0FF);
    for (int i = 0; i < 26; ++i) {
        // Angles run from -125 to 125 degrees, where 0 is +z. This leaves the -z side open, and
        // 455 is outside the last paving ring.
        const float angle = ToRadians(-125 + 10 * static_cast<float>(i));
        const Vec3 out{std::sin(angle), 0, std::cos(angle)};
        const Color leaves = i % 3 == 0 ? 0xFFFFA0C8 : 0xFF5AD28C;
        AddTree(plaza, kSquare + out * 455, static_cast<float>(65 + 35 * Scatter(i)), leaves);
    }
    // The fronts are gathered into one shape so that they share a single textured piece.
    Shape fronts;
    for (int i = 0; i < HallProp::kBuildingCount; ++i) {
        const Tower tower = TowerOfSkyline(i);
        plaza.Solid(Block(tower.foot, tower.size), 0xFF7864BE);
        fronts += FrontOf(tower, 2);
    }
    plaza.Textured(fronts, plaza.Picture("windows.png", PaintWindows()));
    // The ground lies 3 below the paving, which would otherwise share its plane.
    AddSurroundings(plaza, kDusk, true, 1500, -3);
    return plaza;
}

SampleProp BuildPlazaProp(int index, const std::string& picture) {
    if (index <= HallProp::kExit) return BuildPlace(index);
    if (index >= HallProp::kFirstFigure) return BuildFigure(index - HallProp::kFirstFigure);

    SampleProp prop;
    // There is no lower bound in the test below, so whatever comes here must not be under
    // kFirstBuilding: a negative number would read before the tables.
    const int building = index - HallProp::kFirstBuilding;
    if (building < HallProp::kBuildingCount) {
        const Shape glow = FrontOf(TowerOfSkyline(building), 5).Colored(Darker(kDusk.Light(index), 0.5));
        prop.scenery.Textured(glow, prop.scenery.Picture("windows.png", PaintWindows()), MaterialFlag::kAdditive);
    } else if (index == HallProp::kWindow) {
        // The disc lies on the fifth tower: that one's front is at 650 - 35 = 615, its glow at 610
        // and the disc at 608, before both.
        prop.scenery.Textured(Hoop({60, 335, 608}, 0, 24), prop.scenery.Picture("lamp.png", PaintGlow(kLamp)),
                              MaterialFlag::kAdditive);
    } else {
        // Hoardings on the skyline.
        const Tower tower = TowerOfSkyline(index * 2 % HallProp::kBuildingCount);
        // Tower fronts are 35 before the foot, so the screen hangs 10 clear of the wall, with its
        // upper edge 30 below the roof.
        prop.pivot = tower.foot + Vec3{0, tower.size.y - 50, -45};
        AddScreen(prop.scenery, {}, {70, 40}, picture, kDusk.Light(index));
    }
    return prop;
}
