/*
 * Makes the models, textures and motions for the props of a scene, and the plants and wallpapers
 * of the houses. BuildProps first paints the lamp and glow textures, then goes through the rows in
 * order, asks one CPropMaker for each new model and writes it with a skeleton of one added bone,
 * plus a motion if the row moves. CPropMaker counts what it has handed out, and these counts are
 * the slots from which the model functions work out places and colours, so the order of the rows
 * decides the layout. BuildHouseFittings works without a scene row.
 */
#include "dialog/plant/PlantViews.h"
#include "sample/model/MotionBuilder.h"
#include "sample/stages/Places.h"
#include "scene/stage/SceneIds.h"
#include "scene/stage/table/PlantModels.h"
#include "scene/stage/table/SceneNames.h"

// The scene table names hundreds of props. Each gets one of a few models, by what its row does with it.

namespace {

using Move = SampleProp::Move;

constexpr Size kFrameSize{64, 40};
constexpr int kMaxBeams = 6;

/// Spreads slots out to both sides: 0 is left, 1 right, 2 further left.
float Spread(int slot, float first, float gap) {
    // With 62 and 9, slots 0 to 3 give -62, 62, -71 and 71.
    return (first + gap * static_cast<float>(slot / 2)) * (slot % 2 == 0 ? -1.0f : 1.0f);
}

SampleProp Beam(const ScenePalette& palette, int slot) {
    // The first four beams go inwards and later ones outwards: slots 0 and 1 hang at 170 to either
    // side, 2 and 3 at 170 - 110 = 60, 4 and 5 at 170 + 2 * 45 = 260.
    SampleProp prop{{}, {Spread(slot, 170, slot < 4 ? -110 : 45), 205, 322}, Move::Sweep};
    const Color light = palette.Light(slot / 2);
    prop.scenery.Solid(Column({0, -12, 0}, 7, 5, 16, 8), 0xFF50506E);
    // The cone of light ends at 205 - 215 = -10, just under the floor, and fades out on the way
    // down. It goes through Textured, although it is coloured by its vertices, because Painted
    // takes no material flags.
    prop.scenery.Textured(
        Graded(Shape::Lathe({{30, -215}, {5, -12}}, 8), -215, WithAlpha(light, 0), 0, WithAlpha(light, 190)), "",
        MaterialFlag::kAdditive);
    return prop;
}

SampleProp Gem(const ScenePalette& palette, const Vec3& at, int slot) {
    SampleProp prop{{}, at, Move::Spin};
    const Shape gem = Shape::Lathe({{0, -13}, {9, 0}, {0, 13}}, 4);
    prop.scenery.Painted(Graded(gem, -13, palette.Light(slot), 13, kWhite));
    return prop;
}

SampleProp Footlight(const ScenePalette& palette, int slot) {
    // The lights stand on an arc of radius 318 round z 110, with the angle measured from +z. Slot
    // 0 at -62 degrees comes to about x -281, z 259.
    const float angle = ToRadians(Spread(slot, 62, 9));
    SampleProp prop{{}, {318 * std::sin(angle), 0, 110 + 318 * std::cos(angle)}};
    prop.scenery.Solid(Column({}, 8, 6, 10, 6), 0xFF50506E)
        .Glowing(Ball({0, 15, 0}, 7, 6), Lighter(palette.Light(slot), 0.4));
    return prop;
}

SampleProp SideScreen(const ScenePalette& palette, int slot, const std::string& picture,
                      std::optional<float> backWall) {
    SampleProp prop;
    // On a back wall the screens hang in one row, 14 before it. Without one they form a column on
    // each side, at heights 172, 116 and 60.
    prop.pivot = backWall ? Vec3{Spread(slot, 50, 100), 120, *backWall - 14}
                          : Vec3{Spread(slot % 2, 228, 0), 172 - 56 * static_cast<float>(slot / 2 % 3), 395};
    // Slots 6 to 11 repeat the three heights in a second pair of columns further out, at 228 *
    // 1.45, about 331.
    if (!backWall && slot >= 6) prop.pivot.x *= 1.45f;
    AddScreen(prop.scenery, {}, {80, 50}, picture, palette.Light(slot));
    return prop;
}

SampleProp Cabinet(const ScenePalette& palette, int slot, float backWall) {
    const auto height = static_cast<float>(26 + 26 * Scatter(slot));
    // The cabinets are 58 apart and their tops 52 wide, which leaves a gap of 6 between neighbours
    // on the same side.
    SampleProp prop{{}, {Spread(slot, 30, 58), 0, backWall - 20}};
    prop.scenery.Solid(Block({}, {48, height, 22}), palette.Light(slot));
    prop.scenery.Solid(Block({0, height, 0}, {52, 3, 26}), kWhite).Solid(Ball({0, height / 2, -12}, 2, 6), kWhite);
    return prop;
}

SampleProp Television(const std::string& picture) {
    // The client maps the picture by the order of the corners: top right, bottom left, top left, bottom right.
    Shape screen = Shape::Quad(80, 60);
    screen.vertices = {screen.vertices[1], screen.vertices[2], screen.vertices[0], screen.vertices[3]};
    // The indices follow the new order of the corners, so the two triangles still cover the whole
    // quad. Changing one of these lists means changing the other.
    screen.indices = {2, 0, 1, 1, 0, 3};
    SampleProp prop{{}, {0, 105, kLoungeBackZ - 14}};
    prop.scenery.Textured(screen, picture).Solid(Shape::Box({88, 68, 4}).Moved({0, 0, 3}), 0xFF50506E);
    return prop;
}

/// A notice board on a post, its top just under the task mark that floats over it.
SampleProp TaskBoard(const Vec3& mark) {
    SampleProp prop{{}, {mark.x, 0, mark.z}};
    // Everything hangs down from `top`. For a mark at 100 it is 90: the post ends at 66, inside
    // the board that spans 60 to 90. The mark has to be above 40, or the board would reach into
    // the floor. The paper and the notes each come a little further forward, so that none is
    // hidden by what it is pinned to.
    const float top = mark.y - 10;
    prop.scenery.Solid(Column({}, 3, 3, top - 24, 6), 0xFF7A5A3A)
        .Solid(Block({0, top - 30, 0}, {34, 30, 4}), 0xFF9C6B3F)
        .Solid(Block({0, top - 27, -2.5f}, {28, 24, 1}), 0xFFF2E6C8)
        .Solid(Block({-6, top - 12, -3.2f}, {8, 6, 1}), 0xFFE86A6A)
        .Solid(Block({6, top - 22, -3.2f}, {9, 7, 1}), 0xFF6AA8E8);
    return prop;
}

SampleProp Panel(const Shape& shape, const std::string& picture) {
    SampleProp prop;
    prop.scenery.Textured(shape, picture);
    return prop;
}

Bytes WriteMove(const CSkeletonBuilder& bones, Move move, int slot) {
    const float length = move == Move::Sweep ? 130 : 150;
    return CMotionBuilder::Bake(bones, length, 12,
                                [&](float phase, auto changes) {
                                    // The sine comes back to its start after one phase, so the
                                    // loop closes without a jump. The slot shifts it, so that
                                    // neighbours do not move in step.
                                    const float swing = std::sin(2 * kPi * phase + static_cast<float>(slot) * 2.4f);
                                    // Entry 1 is the bone that BuildProps adds under joint 0, so
                                    // the skeleton must have it. Sweeping props swing and the
                                    // others bob between 0 and 6 above their place; spinning ones
                                    // also make one whole turn in each loop.
                                    if (move == Move::Sweep)
                                        changes[1].turn = Quat::RotationYawPitchRoll(0, 0.3f, 0.55f * swing);
                                    else changes[1].shift.y = 3 + 3 * swing;
                                    if (move == Move::Spin)
                                        changes[1].turn = Quat::RotationAxis({0, 1, 0}, 2 * kPi * phase);
                                })
        .Write();
}

/// Chooses the models of one scene's props.
class CPropMaker {
public:
    // Keeps references to the row and the palette, so both must outlive the maker.
    CPropMaker(int32_t scene, const SceneRow& row, const ScenePalette& palette, std::optional<float> backWall)
        : m_nScene(scene), m_row(row), m_palette(palette), m_backWall(backWall) {}

    // The first test that fits decides, from the most special case to the most general, so moving
    // a test changes what later rows get. Each call may use up a slot: call it once for each model
    // that is written, in the order of the rows.
    SampleProp Make(size_t index, const std::string& picture) {
        const PropRow& row = m_row.props[index];
        if (m_nScene == SceneId::kCommunityHall) return BuildPlazaProp(static_cast<int>(index), picture);
        if (IsLoveHouseScene(m_nScene)) {
            const LoveHouseProps& house = kLoveHouseProps[m_nScene - SceneId::kFirstLoveHouse];
            if (index == house.television) return Television(picture);
            // The cabinets along the wall keep their places: the board's is left free.
            if (index == house.taskBoard) {
                ++m_nStills;
                return TaskBoard(house.taskMark);
            }
            // The picture repeats 14 times over 740, about 53 each, which is nearly square on a
            // strip 52 high.
            const Shape wainscot = Shape::Quad(740, 52).Moved({-70, 31, kLoungeBackZ - 8}).Mapped({0, 0}, {14, 1});
            if (index == house.wall) return Panel(wainscot, picture);
        }
        if (IsWeddingRoomScene(m_nScene)) {
            // The first prop holds up the blossoms, which the last carries.
            return WeddingDecor(m_row, index == 0, index + 1 == m_row.props.size());
        }
        if (row.stem == "box") return Panel(Shape::Floor(14, 14).Transformed(Matrix::RotationY(kPi / 4)), picture);
        // A lamp whose row has a position is modelled at the origin, since the row already places
        // it. Only the others take a slot for a bulb.
        if (IsLamp(index)) return Panel(Ball(row.position == Vec3{} ? NextBulb() : Vec3{}, 2.4f, 4), picture);
        // This comes before the test for screens, so a prop with a position and picture frames
        // becomes a gem and not a screen.
        if (row.position != Vec3{} && !row.drifts) return Overhead(row);
        if (!row.flip.frames.empty() || row.slide.kind != SlideKind::None) {
            return SideScreen(m_palette, m_nScreens++, picture, m_backWall);
        }
        // Rooms with a back wall stop here: the processions, footlights and numbered movers below
        // are for open stages.
        if (m_backWall) return Cabinet(m_palette, m_nStills++, *m_backWall);
        if (row.drifts) return Procession();
        if (!row.moves) return Footlight(m_palette, m_nStills++);
        const int slot = m_nMovers++;
        // Movers 0 to 5 are beams. The seventh starts the gems at slot 0 of their own spread, so
        // 6, 7 and 8 go to x -40, 40 and -66.
        if (slot < kMaxBeams) return Beam(m_palette, slot);
        return Gem(m_palette, {Spread(slot - kMaxBeams, 40, 26), 150 + 40 * static_cast<float>(Scatter(slot)), 260},
                   slot);
    }

private:
    bool IsLamp(size_t index) const {
        return std::any_of(m_row.lampBoards.begin(), m_row.lampBoards.end(), [index](const LampBoardRow& board) {
            return index >= board.firstProp && index < board.firstProp + board.lampCount;
        });
    }
    // The bulbs form an even row: 15 and then 45 to either side keeps them 30 apart. They share
    // the counter of the other props that stand still.
    Vec3 NextBulb() { return {Spread(m_nStills++, 15, 30), 16, 348}; }
    /// The row's position may be among the dancers.
    SampleProp Overhead(const PropRow& row) {
        // Compares addresses to leave out the row itself, so `row` has to be the element of
        // m_row.props and not a copy.
        const auto sharesModel = [&row](const PropRow& other) { return &other != &row && other.pack == row.pack; };
        if (row.flip.frames.empty() && std::none_of(m_row.props.begin(), m_row.props.end(), sharesModel)) {
            SampleProp beam = Beam(m_palette, m_nMovers++);
            // Takes the row's position off again, so that the beam hangs where its slot puts it.
            // This works only for a model with one user, because a second row would need another
            // offset; hence the test for a shared pack.
            beam.pivot -= row.position;
            return beam;
        }
        // Lifts the gem to a height of 150 in all: a row at 40 gets 110 more, a row above 150 gets
        // nothing.
        return Gem(m_palette, {0, std::max(0.0f, 150 - row.position.y), 0}, m_nStills++);
    }
    SampleProp Procession() const {
        SampleProp prop;
        for (int i = 0; i < 12; ++i) {
            AddTree(prop.scenery, {static_cast<float>(i - 6) * 180, -16, 640}, 190, m_palette.Light(i));
        }
        return prop;
    }

    int32_t m_nScene;
    const SceneRow& m_row;
    const ScenePalette& m_palette;
    std::optional<float> m_backWall;
    int m_nScreens = 0, m_nStills = 0, m_nMovers = 0;
};

void AddFrames(CInstallation::Files& pack, const TextureNames& names, const ScenePalette& palette, int show) {
    for (size_t i = 0; i < names.size(); ++i) {
        // A name that is already there keeps its picture, so the lamp and glow textures that
        // BuildProps writes first are not painted over.
        if (pack.contains(names[i])) continue;
        // A loop has at most eight steps. Four frames get 0, 0.25, 0.5 and 0.75; with twelve,
        // frame 8 starts again at 0. An empty list never comes to the division.
        const double phase = static_cast<double>(i) / static_cast<double>(std::min<size_t>(names.size(), 8));
        pack[names[i]] = PaintShow(palette, show, std::fmod(phase, 1), kFrameSize).Encode(names[i]);
    }
}

void AddLampTextures(CInstallation::Files& pack, const TextureNames& names, const ScenePalette& palette) {
    for (int i = 0; i < std::ssize(names); ++i) {
        // Texture 0 has the body's colour, for a lamp that is off. Texture 1 is a plain light of
        // the palette and later ones are paler.
        const Color color = i == 0 ? palette.body : Lighter(palette.Light(i), i == 1 ? 0 : 0.4);
        CCanvas lamp({16, 16});
        lamp.RoundRect(lamp.Bounds(), 0).Fill(color).Glow(8, 8, 8, WithAlpha(kWhite, 90));
        pack[names[i]] = lamp.Encode(names[i]);
    }
}

/// 一品梅, the single house's first flower, is a plum tree: a crooked dark branch that buds as it grows and blooms in
/// pink five-petalled blossoms.
constexpr uint8_t kPlumBlossomKind = 19;

void AddPlumBranch(CMeshBuilder& mesh, float height, bool blooming) {
    // Heights count from bone 1, which stands on the rim of the pot. The trunk forks a little over
    // halfway up, and each of the three twigs carries a bud or blossom near its middle and one at
    // its tip.
    const Vec3 fork{0, height * 0.55f, 0};
    const Vec3 tips[] = {{-9, height * 0.95f, 1}, {8, height * 0.8f, -1}, {-1, height * 1.05f, 0}};
    Shape wood = Strut({}, fork, 1.8f);
    for (const Vec3& tip : tips) wood += Strut(fork, tip, 1.1f);
    mesh.AddRigid(wood, {.color = 0xFF4A2C20}, 1);
    Shape petals, hearts;
    for (const Vec3& tip : tips) {
        for (const float along : {0.55f, 1.0f}) {
            const Vec3 at = fork + (tip - fork) * along;
            // Buds go into the same shape as petals and only the colour tells them apart. `hearts`
            // stays empty for them, which is why it is added only to a blooming branch.
            if (!blooming) {
                petals += Ball(at, 1.3f, 6);
                continue;
            }
            for (int petal = 0; petal < 5; ++petal) {
                const float angle = 2 * kPi * static_cast<float>(petal) / 5;
                petals += Ball(at + Vec3{std::cos(angle) * 1.9f, std::sin(angle) * 1.9f, -0.4f}, 1.5f, 6);
            }
            hearts += Ball(at + Vec3{0, 0, -1}, 0.8f, 6);
        }
    }
    mesh.AddRigid(petals, {.color = blooming ? 0xFFFF8CB4 : 0xFFD84878}, 1);
    if (blooming) mesh.AddRigid(hearts, {.color = 0xFFFFE060}, 1);
}

Bytes WritePlant(size_t potStyle, uint8_t kind, uint8_t stage) {
    const ScenePalette& palette = StagePalette(kind % kStageLookCount);
    // The pot is 15 high: even a seedling stands out of it, with its leaves above the rim.
    const float height = 10 + 14 * static_cast<float>(stage);
    CMeshBuilder mesh;
    // The pot names no bone, while all that grows is put on bone 1, so that the motions sway the
    // plant and leave the pot still.
    mesh.AddRigid(Column({}, 8, 12, 15, 8), {.color = LoungePalette(2).Light(static_cast<int>(potStyle))});
    if (stage == PlantModels::kSeedling) {
        // The badge that floats over a seedling would hide a taller one: it is two leaves just above the rim (where
        // the stem's bone stands), spread wider than the pot.
        Shape green = Strut({}, {0, 4, 0}, 2);
        for (const float side : {-1.0f, 1.0f}) {
            // The leaf is flattened and tilted about its own centre before it is moved out; in
            // another order the tilt would swing it round the stem. Its far end comes to about 17,
            // past the pot's radius of 12.
            green += Ball({}, 8, 6)
                         .Scaled({1, 0.3f, 0.5f})
                         .Transformed(Matrix::RotationZ(side * 0.35f))
                         .Moved({side * 9.5f, 3, 0});
        }
        mesh.AddRigid(green, {.color = 0xFF50C864}, 1);
    } else if (kind == kPlumBlossomKind && stage != PlantModels::kEmpty) {
        AddPlumBranch(mesh, height, stage == PlantModels::kMature);
        return mesh.Write();
    } else if (stage != PlantModels::kEmpty) {
        Shape green = Strut({}, {0, height, 0}, 2);
        green += Ball({}, 8, 6).Scaled({1, 0.3f, 0.5f}).Moved({0, height * 0.75f, 0});
        mesh.AddRigid(green, {.color = 0xFF50C864}, 1);
    }
    // Relies on the stages being numbered in the order of growth, with the empty pot and the
    // seedling below kGrowing.
    if (stage >= PlantModels::kGrowing)
        mesh.AddRigid(Ball({0, height, 0}, height / 5, 6), {.color = palette.Light(kind)}, 1);
    return mesh.Write();
}

CInstallation::Files BuildPlants() {
    using namespace PlantModels;
    CInstallation::Files files;
    CSkeletonBuilder bones;
    // This becomes bone 1, at the height of the pot. WritePlant puts its stems on that number, so
    // another bone may not be added before it.
    bones.Add("stem", 0, {0, 15, 0});
    files[std::string(kSkeleton)] = bones.Write();
    for (size_t i = 0; i < std::size(kMotions); ++i) {
        const float reach = 0.08f * static_cast<float>(i + 1);
        files[std::string(kMotions[i])] =
            CMotionBuilder::Bake(bones, i == 0 ? 70 : 15, 8, [&](float phase, auto changes) {
                // Each motion sways further than the one before, by 0.08, 0.16 and so on, and ends
                // upright as it began.
                changes[1].turn = Quat::RotationAxis({0, 0, 1}, reach * std::sin(2 * kPi * phase));
            }).Write();
    }
    for (size_t style = 0; style < kPotStyleCount; ++style) {
        files[MeshFile(0, kEmpty, style)] = WritePlant(style, 0, kEmpty);
        for (const Kind& row : kKinds) {
            for (const Stage stage : {kSeedling, kGrowing, kMature}) {
                // Several kinds may lead to one file name; the first to come paints it and the
                // rest leave it alone.
                Bytes& mesh = files[MeshFile(row.kind, stage, style)];
                if (mesh.empty()) mesh = WritePlant(style, row.kind, stage);
            }
        }
    }
    // The plant choice shows the mystery fruit tree, which no pot holds.
    for (size_t entry = 0; entry < PlantViews::kPreviewMeshes.size(); ++entry) {
        for (size_t style = 0; style < kPotStyleCount; ++style) {
            // Kinds count from 1 here, so entry 0 is kind 1. Meshes that the loop above has
            // written stay as they are.
            Bytes& mesh = files[std::string(PlantViews::kPreviewMeshes[entry][style])];
            if (mesh.empty()) mesh = WritePlant(style, static_cast<uint8_t>(entry + 1), kMature);
        }
    }
    return files;
}

}  // namespace

CInstallation::Packs BuildProps(int32_t scene, const SceneRow& row, const ScenePalette& palette,
                                std::optional<float> backWall) {
    CInstallation::Packs packs;
    for (const LampBoardRow& board : row.lampBoards) AddLampTextures(packs[board.pack], board.textures, palette);
    for (size_t i = 0; i < row.glow.flip.frames.size(); ++i) {
        const std::string& name = row.glow.flip.frames[i];
        packs[row.glow.flip.pack][name] = PaintGlow(palette.Light(static_cast<int>(i))).Encode(name);
    }

    CPropMaker maker(scene, row, palette, backWall);
    for (size_t i = 0; i < row.props.size(); ++i) {
        const PropRow& prop = row.props[i];
        // Rows that share a model are built once. Skipping them before Make also keeps them from
        // using up a slot.
        if (prop.stem.empty() || packs[prop.pack].contains(prop.stem + ".msh")) continue;
        // The reference is kept while the next lines may insert another pack, so the container
        // must not move its elements when it grows.
        CInstallation::Files& pack = packs[prop.pack];
        const int slot = static_cast<int>(i);
        const std::string picture = "face.png";
        AddFrames(pack, {picture}, palette, slot);
        // Frames go to the pack that the flip names, or to the prop's own if it names none.
        AddFrames(packs[prop.flip.pack.empty() ? prop.pack : prop.flip.pack], prop.flip.frames, palette, slot);

        const SampleProp model = maker.Make(i, picture);
        const bool carriesEffect = row.controller == MapObjectKind::NodeFollow && i >= kFirstTreeProp;
        CSkeletonBuilder bones;
        // CScenery::Write hangs the model on the last joint, which is this one, so the pivot and
        // the yaw place the whole prop. Where the controller follows nodes, the bone needs its
        // name from kTreeBones instead.
        bones.Add(std::string(carriesEffect ? kTreeBones[i - kFirstTreeProp] : "pivot"), 0, model.pivot,
                  Quat::RotationAxis({0, 1, 0}, model.yaw));
        pack.merge(model.scenery.Write(prop.stem, bones));
        if (prop.moves) pack[prop.stem + ".mot"] = WriteMove(bones, model.move, slot);
    }
    return packs;
}

CInstallation::Packs BuildHouseFittings() {
    CInstallation::Packs packs;
    // The plants are built once and the second pack gets a copy.
    packs[std::string(PlantModels::kLoveHousePack)] = packs[std::string(PlantModels::kSingleHousePack)] = BuildPlants();
    for (const LoveHouseProps& house : kLoveHouseProps) {
        for (int style = 0; style < std::ssize(house.wallpapers); ++style) {
            const std::string name(house.wallpapers[style]);
            // The colour depends only on the position in the list. If houses share a name, the
            // last one's picture stays.
            const Color color = Lighter(StagePalette(style).Light(0), 0.5);
            CCanvas paper({32, 32});
            paper.RoundRect(paper.Bounds(), 0).Fill(color).Circle(16, 16, 6).Fill(kWhite);
            packs[std::string(kWallpaperPack)][name] = paper.Encode(name);
        }
    }
    return packs;
}
