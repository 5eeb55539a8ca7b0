/*
 * Holds the sample's figures, dances, garments and plants against the tables and names that lead
 * to them, then draws contact sheets. Most tests load a table, follow an item's code to its model
 * file, fetch the mesh or picture from a pack and measure it. The selected pack is shared state:
 * SelectPack has to come before each look-up, and the Motion helper changes it too. A sheet is
 * drawn by BeginSheet, then Show for each figure, then SaveShot.
 */
#include <map>

#include "avatar/CodeList.h"
#include "avatar/dress/DressTables.h"
#include "avatar/motion/MotionDb.h"
#include "avatar/motion/MotionTable.h"
#include "data/house/PlantTables.h"
#include "data/item/TaskItemTable.h"
#include "platform/Image.h"
#include "sample/figures/Garments.h"
#include "sample/figures/Wardrobe.h"
#include "sample/music/Catalogue.h"
#include "scene/stage/table/PlantModels.h"
#include "support/SampleContent.h"
#include "support/SceneFixture.h"
#include "system/files/Pack.h"
#include "system/render/HierarchyRes.h"
#include "system/render/Light.h"
#include "system/render/MeshMaterial.h"
#include "system/render/MeshRes.h"
#include "system/render/ModelInstance.h"
#include "system/render/MotionRes.h"
#include "system/render/UIPicMgr.h"

namespace {

constexpr std::string_view kPlayerPack = "Datas\\Avatar.bin";

class SampleFigures : public CSceneTest {
protected:
    /// Draws one figure of a contact sheet.
    void Show(std::string_view pack, std::string_view skeletonName, const std::vector<std::string>& meshes,
              const MotionPtr& motion, float phase, Vec2 at, float yaw = 0.3f) {
        // Callers often build the motion argument with Motion, which selects a pack of its own
        // before this body runs, so the figure's pack has to be selected here.
        SelectPack(pack);
        const auto skeleton = m_resources.GetHierarchy(skeletonName);
        // A failed ASSERT leaves only Show; the calling test goes on with its next figure.
        ASSERT_TRUE(skeleton && motion);
        // The phase is a share of the motion's length: 0.5 of a motion of 60 frames poses the
        // skeleton at frame 30. The pose has to be applied before UpdateBones works out the bones'
        // world matrices, and both before the meshes are rendered.
        motion->Apply(phase * motion->GetLength(), 0, *skeleton, false);
        // The left factor applies first: the figure turns about its own axis and then moves to its
        // place. The other order would swing it round the corner of the sheet.
        skeleton->UpdateBones(Matrix::RotationY(yaw) * Matrix::Translation({at.x, at.y, 0}));
        for (const std::string& name : meshes) {
            // The fixture holds every drawn mesh until the test ends, while the model instance
            // lives for one statement.
            m_meshes.push_back(m_resources.GetMesh(name));
            ASSERT_TRUE(m_meshes.back()) << name;
            CModelInstance(m_meshes.back(), skeleton).Render();
        }
    }

    void BeginSheet(float width) {
        m_renderer.BeginScene();
        // Figures stand at z 0, so this puts them at depth 100, well between the near plane at 1
        // and the far plane at 200.
        m_renderer.SetViewMatrix(Matrix::Translation({0, 0, 100}));
        // The sheet is three quarters as high as it is wide, with its origin at the bottom left
        // and y upwards: a width of 104 gives a height of 78.
        m_renderer.SetProjMatrix(Matrix::OrthoOffCenter(0, width, 0, width * 0.75f, 1, 200));
        CLight({0.4f, -0.5f, 0.75f}, {0.6f, 0.6f, 0.6f, 1}).Apply(0);
    }

    static std::vector<std::string> Wearing(const SampleOutfit& outfit, bool male) {
        std::vector<std::string> meshes;
        for (const char* word : {"face", "hair", "coat", "pant", "hand", "shoes"}) {
            // The number of names so far is also the index into the outfit, so the order of the
            // words must be that of the outfit's codes. A code of 56 in the third place gives
            // 000056_man_coat.msh for a man.
            meshes.push_back(Format("%06d_%s_%s.msh", outfit[meshes.size()], male ? "man" : "woman", word));
        }
        return meshes;
    }

    MotionPtr Motion(std::string_view name, std::string_view pack = MotionPack::kPlayer) {
        // This pack stays selected afterwards, so a caller that needs another one must select it
        // again.
        SelectPack(pack);
        return m_resources.GetMotion(Format("%s.mot", name));
    }

    CSampleContent m_content;
    CMotionDb m_motions;
    std::vector<std::shared_ptr<CMeshRes>> m_meshes;
};

TEST_F(SampleFigures, EveryListedMotionExists) {
    m_motions.Load();
    for (const bool male : {true, false}) {
        for (int list = 0; list < MotionList::kCount; ++list) {
            // An empty list would let the loop below pass without checking a single motion.
            ASSERT_GT(m_motions.GetListSize(list, male), 0u);
            for (size_t i = 0; i < m_motions.GetListSize(list, male); ++i)
                EXPECT_TRUE(m_motions.GetMotion(list, i, male)) << list;
        }
    }
}

TEST_F(SampleFigures, DanceTablesFillTheirSongsOnTheBeat) {
    for (const SampleSong& song : kSampleSongs) {
        CMotionTable table;
        SelectPack("Datas\\Dance.bin");
        ASSERT_TRUE(table.LoadFromFile(Format("%s.dps", song.stem)));
        // The motions have to be resolved before the loop reads entry.motion, the index that
        // GetPatternMotion takes.
        table.ResolveMotions();
        float seconds = 0;
        for (size_t i = 0; i < table.GetGroupCount(); ++i) {
            seconds += table.GetGroupDuration(i);
            for (const MotionEntry& entry : table.GetGroup(i)->entries) {
                ASSERT_TRUE(m_motions.GetPatternMotion(entry.motion));
                // An entry must end on the very last frame of its motion, neither cutting it short
                // nor running past it.
                EXPECT_EQ(m_motions.GetPatternMotion(entry.motion)->GetLength(), entry.endFrame);
            }
        }
        // The tolerance is 5 ms for the whole song, not for each group: 40 measures of 2000 ms
        // need durations that sum to between 79.995 and 80.005 seconds.
        EXPECT_NEAR(seconds * 1000, song.measures * song.MeasureMs(), 5);
    }
}

TEST_F(SampleFigures, DancersNeitherSinkNorFloat) {
    constexpr float kAnkleHeight = 3.5f;
    SelectPack(kPlayerPack);
    const auto skeleton = m_resources.GetHierarchy("female.hrc");
    for (int move = 0; move < kSampleDanceCount; ++move) {
        const MotionPtr motion = Motion(SampleDanceName(move));
        for (int frame = 0; frame <= 60; ++frame) {
            motion->Apply(static_cast<float>(frame), 0, *skeleton, false);
            skeleton->UpdateBones({});
            // Only the lower foot counts, so a raised leg does no harm.
            const float lowest = std::min(skeleton->FindBone("Bip01_L_Foot")->world.Position().y,
                                          skeleton->FindBone("Bip01_R_Foot")->world.Position().y);
            // At any frame the lower ankle may sink to 2.5 at most. There is no upper bound after
            // frame 0, so a jump passes; the first frame has to stand on the floor within 0.1.
            EXPECT_GT(lowest, kAnkleHeight - 1) << move << " at " << frame;
            if (frame == 0) {
                EXPECT_NEAR(lowest, kAnkleHeight, 0.1f) << move;
            }
        }
    }
}

// The wedding hall's two figures have a pet's build, though they play players' lists: their moves keep that build.
TEST_F(SampleFigures, TheWeddingHallsFiguresMoveInTheirOwnBuild) {
    const struct {
        std::string_view pack, skeleton, motion;
    } figures[] = {{kPlayerPack, "dance0001_fox.hrc", "dance0001_fox"},
                   {"Datas\\PetAvatar.bin", "1000238_feixing_one_1.hrc", "flycw_daiji"}};
    for (const auto& figure : figures) {
        const MotionPtr motion = Motion(figure.motion);
        // Motion has just selected the players' pack, and the second figure's skeleton lies in
        // another.
        SelectPack(figure.pack);
        const auto skeleton = m_resources.GetHierarchy(figure.skeleton);
        ASSERT_TRUE(skeleton && motion) << figure.skeleton;
        skeleton->UpdateBones({});
        // The rest height has to be taken before the first Apply, since the skeleton keeps the
        // pose it was last given.
        const float restHeight = skeleton->FindBone("Bip01_Head")->world.Position().y;
        for (int frame = 0; frame <= 60; frame += 10) {
            motion->Apply(static_cast<float>(frame), 0, *skeleton, false);
            skeleton->UpdateBones({});
            // A head that rests at 40 may move between 28 and 52.
            EXPECT_NEAR(skeleton->FindBone("Bip01_Head")->world.Position().y, restHeight, restHeight * 0.3f)
                << figure.motion << " at " << frame;
        }
    }
}

/// What the player is given rather than buys: the daily tasks' awards and what the plants bear.
std::vector<std::pair<int32_t, std::string_view>> GivenItems() {
    std::vector<std::pair<int32_t, std::string_view>> items;
    for (const TaskRewardItem& award : TaskRewardRows()) items.emplace_back(award.code, award.name);
    for (size_t entry = 0; entry < kPlantListSize; ++entry) {
        // The codes and the names of the products run in parallel, so one index serves both. A
        // code of 0 marks an entry without a product item and is skipped.
        if (kPlantProductItemCodes[entry] != 0)
            items.emplace_back(kPlantProductItemCodes[entry], kPlantProducts[entry]);
    }
    return items;
}

// Other takes middle greys and all the angles between the named bands, such as orange and green.
enum class Hue { Red, Yellow, Blue, Black, White, Other };

// Sorts a colour by brightness first, then by greyness, and only then by its angle on the colour
// wheel; alpha is ignored. FFD700 has red highest and an angle of 60 * 0.843, about 51 degrees, so
// it is Yellow.
Hue HueOf(uint32_t argb) {
    const double r = (argb >> 16 & 0xFF) / 255.0, g = (argb >> 8 & 0xFF) / 255.0, b = (argb & 0xFF) / 255.0;
    const double high = std::max({r, g, b}), low = std::min({r, g, b});
    if (high < 0.3) return Hue::Black;
    // A spread under a quarter of the highest channel counts as grey: C0C0C0 is White, 808080 is
    // Other. This also keeps the divisions below from dividing by zero, as the spread is at least
    // 0.075 from here on.
    if (high - low < 0.25 * high) return high > 0.6 ? Hue::White : Hue::Other;
    double degrees = high == r   ? 60 * (g - b) / (high - low)
                     : high == g ? 120 + 60 * (b - r) / (high - low)
                                 : 240 + 60 * (r - g) / (high - low);
    // The angle is negative when red is highest and blue exceeds green: the wine red 722F37 gives
    // about -7, which becomes 353.
    if (degrees < 0) degrees += 360;
    // Red lies on both sides of zero, so its two ends are joined by an or where the other bands
    // use an and.
    if (degrees >= 330 || degrees < 20) return Hue::Red;
    if (degrees >= 35 && degrees < 70) return Hue::Yellow;
    if (degrees >= 195 && degrees < 255) return Hue::Blue;
    return Hue::Other;
}

/// The share of the picture's opaque pixels that are of the hue.
double ShareOf(const Image& picture, Hue hue) {
    int opaque = 0, matching = 0;
    for (const uint32_t pixel : picture.pixels) {
        // The shift binds tighter than the comparison: pixels whose alpha is under 128 are left
        // out of both counts.
        if (pixel >> 24 < 128) continue;
        ++opaque;
        matching += HueOf(pixel) == hue;
    }
    // A picture without opaque pixels gives 0 instead of dividing by zero.
    return opaque ? static_cast<double>(matching) / opaque : 0;
}

constexpr CodeRun kBabies{1100000, 1109999};

/// Whether the game holds what shows an item: a model among the players', or a picture among the items' pictures.
bool HasItemFile(const CUIPicMgr& pictures, const std::string& name) {
    // Any name that is not a mesh is taken for a picture in the items' folder.
    if (!name.ends_with(".msh")) return pictures.HasPic(Format("Item2D_Pack\\%s", name));
    // PackFileExists looks in the selected pack, so the players' pack has to be selected first.
    SelectPack(kPlayerPack);
    return PackFileExists(name);
}

// A given item has a picture, and a model of its own and of its own code: a wine-red long hair once showed a short
// spiky one, which a raccoon hat showed too, the rose bouquets showed white gloves, and a golden ponytail wore the
// model of a hair on sale.
TEST_F(SampleFigures, EachGivenItemHasAModelOfItsOwn) {
    CDressTables tables;
    ASSERT_TRUE(tables.Load());
    // The two folders are loaded before the loop, where HasItemFile asks for their pictures.
    CUIPicMgr& pictures = CUIPicMgr::Get();
    // Where the award exchange finds them.
    for (const char* folder : {"Item2D_Pack\\", "DailyTaskDlg\\"}) pictures.LoadPics(folder);
    // Maps each model to the name of the first item that showed it.
    std::map<std::string, std::string_view> nameOfModel;
    int models = 0;
    for (const auto& [code, name] : GivenItems()) {
        const DressRecord* record = tables.dress.Find(code);
        // Pets and babies are shown as the companions they are, whatever their lines say.
        if (!ItemRun::kPets.Has(code) && !kBabies.Has(code)) {
            // The pet table is asked only when the dress table does not know the code.
            const CompanionDressRecord* pet = record ? nullptr : tables.pet.Find(code);
            // An item found in neither table gets an empty name, which fails the check below.
            const std::string file = record ? record->model : pet ? pet->models[0] : std::string();
            EXPECT_TRUE(!file.empty() && HasItemFile(pictures, file))
                << Gbk::ToUtf8(name) << " has no picture " << file;
        }
        if (!record || !record->model.ends_with(".msh")) continue;
        ++models;
        // The code is padded to six digits: item 17287 must wear a model whose name starts with
        // 017287_.
        EXPECT_TRUE(record->model.starts_with(Format("%06d_", code)))
            << Gbk::ToUtf8(name) << " wears " << record->model << ", another item's model";
        // Emplace keeps an entry that is already there, so entry->second is the first item's name.
        // The same name may come again with the same model, as when an item is listed twice; a
        // different name fails.
        const auto [entry, added] = nameOfModel.emplace(record->model, name);
        EXPECT_TRUE(added || entry->second == name)
            << Gbk::ToUtf8(name) << " shows " << record->model << ", the model of " << Gbk::ToUtf8(entry->second);
    }
    // Guards against a loop that skips nearly everything and so passes without proof.
    EXPECT_GT(models, 20);
}

// Where a given item's name says its colour, the picture of its model's own first piece (its hair, its cloth, what the
// hand holds) is mostly of that colour.
TEST_F(SampleFigures, AGivenItemIsOfTheColourThatItsNameSays) {
    // The order decides when a name holds several of these words, since the first match in this
    // table wins: a name with both 红 and 黄 is checked for red.
    const std::pair<std::string_view, Hue> kWords[] = {{"红", Hue::Red},  {"黄", Hue::Yellow}, {"金", Hue::Yellow},
                                                       {"蓝", Hue::Blue}, {"黑", Hue::Black},  {"银", Hue::White},
                                                       {"白", Hue::White}};
    CDressTables tables;
    ASSERT_TRUE(tables.Load());
    int checked = 0;
    for (const auto& [code, name] : GivenItems()) {
        const DressRecord* record = tables.dress.Find(code);
        // Gbk::Contains compares whole characters; a plain byte search could match the second half
        // of one character and the first half of the next.
        const auto word = std::ranges::find_if(kWords, [&](const auto& w) { return Gbk::Contains(name, w.first); });
        if (!record || !record->model.ends_with(".msh") || word == std::end(kWords)) continue;
        SelectPack(kPlayerPack);
        const auto mesh = m_resources.GetMesh(record->model);
        ASSERT_TRUE(mesh) << record->model;
        // Skin is shared by every figure and named so.
        const MeshMaterial* own = nullptr;
        // The loop stops at the first material that is not skin.
        for (size_t i = 0; i < mesh->GetMaterialCount() && !own; ++i) {
            if (mesh->GetMaterial(i)->name.find("_Basic_") == std::string::npos) own = mesh->GetMaterial(i);
        }
        ASSERT_TRUE(own) << record->model;
        // A material's name is also the file name of its picture in the pack.
        const auto bytes = ReadPackFile(own->name);
        ASSERT_TRUE(bytes) << own->name;
        EXPECT_GT(ShareOf(DecodeImage(*bytes, own->name), word->second), 0.5) << Gbk::ToUtf8(name) << " " << own->name;
        ++checked;
    }
    EXPECT_GE(checked, 6);
}

/// How many times the outline of the hair's lower part, seen from any side, turns between widening and narrowing on
/// the way down: ringlets wind, a straight fall does not.
int OutlineTurns(const Shape& hair) {
    // Only vertices below height 53 count, gathered into bands 0.4 high.
    constexpr float kBelow = 53, kBand = 0.4f;
    std::map<int, float> widest;
    for (const Shape::Vertex& v : hair.vertices) {
        if (v.position.y >= kBelow) continue;
        // Band numbers grow downwards, and the map keeps them sorted, so the walk below goes from
        // top to bottom. A vertex at 52.5 falls into band 1, as 0.5 / 0.4 is 1.25.
        float& width = widest[static_cast<int>((kBelow - v.position.y) / kBand)];
        // The width is the greatest distance from the upright axis through z 0.1, whichever side
        // the vertex is on.
        width = std::max(width, std::hypot(v.position.x, v.position.z - 0.1f));
    }
    int turns = 0, direction = 0;
    // Each band is compared with the next one that holds vertices, so the walk ends one before the
    // last. The test against end comes first because std::next must not be called on an empty map.
    for (auto band = widest.begin(); band != widest.end() && std::next(band) != widest.end(); ++band) {
        const float change = std::next(band)->second - band->second;
        // Small changes are passed over without forgetting the direction, so a slight ripple is
        // not a turn.
        if (std::abs(change) < 0.1f) continue;
        const int now = change > 0 ? 1 : -1;
        // Direction 0 means none yet, so the first change is not a turn. Widths of 5, 6, 5, 6
        // change by 1, -1 and 1, which makes two turns.
        turns += direction != 0 && now != direction;
        direction = now;
    }
    return turns;
}

// A hair is what its name says: curly (卷) winds, long (长) falls past the shoulders, short (短) ends above the jaw,
// and a ponytail (马尾) stands out from the head. The awards that wear a sold hair's model are checked by that model.
TEST_F(SampleFigures, EveryHairIsWhatItsNameSays) {
    CDressTables tables;
    ASSERT_TRUE(tables.Load());
    std::vector<std::pair<int32_t, std::string_view>> hairs;
    for (const auto& table :
         {std::span<const SampleGarment>(kSampleGarments), std::span<const SampleGarment>(kSampleGivenGarments)}) {
        for (const SampleGarment& garment : table) hairs.emplace_back(garment.code, garment.name);
    }
    for (const auto& [code, name] : GivenItems()) hairs.emplace_back(code, name);
    for (const SampleStarCostume& costume : kSampleStarCostumes) {
        // Of the star costumes only those of type 0 are added.
        if (costume.type == 0) hairs.emplace_back(costume.garment, costume.name);
    }
    int checked = 0;
    for (const auto& [code, name] : hairs) {
        const DressRecord* record = tables.dress.Find(code);
        if (!record || !record->model.ends_with("_hair.msh")) continue;
        // The code comes from the model's file name, not from the item, because an award may wear
        // a sold hair's model. Leading zeros do no harm, as std::stoi reads decimal.
        const int32_t model = std::stoi(record->model.substr(0, 6));
        // The shape is made anew instead of read from the pack. It has to be copied, since the
        // result of MakeHair is gone after this statement.
        const Shape hair = MakeHair(model).pieces.front().first;
        float lowest = 100, farthest = 0;
        for (const Shape::Vertex& v : hair.vertices) {
            lowest = std::min(lowest, v.position.y);
            farthest = std::max(farthest, std::hypot(v.position.x, v.position.z - 0.1f));
        }
        const int turns = OutlineTurns(hair);
        const std::string what = Gbk::ToUtf8(name) + " on " + record->model;
        // This check works both ways: a curly name needs at least four turns, and a name without
        // the word must stay below four. The words for long, short and ponytail are checked only
        // where they occur.
        EXPECT_EQ(Gbk::Contains(name, "卷"), turns >= 4) << what << " turns " << turns;
        if (Gbk::Contains(name, "长")) {
            EXPECT_LT(lowest, 46) << what;
        }
        if (Gbk::Contains(name, "短")) {
            EXPECT_GT(lowest, 50) << what;
        }
        if (Gbk::Contains(name, "马尾")) {
            EXPECT_GT(farthest, 8.5f) << what;
        }
        ++checked;
    }
    EXPECT_GE(checked, 20);
}

// 一品梅 is a plum tree: in bloom its pot holds pink blossoms with yellow hearts on bare dark wood, where every plant
// of the sample ends in a ball over green leaves.
TEST_F(SampleFigures, ThePlumInThePotBloomsInPlumBlossoms) {
    constexpr uint8_t kPlum = 19;
    for (size_t style = 0; style < PlantModels::kPotStyleCount; ++style) {
        // The mature stage is the one in bloom, and each pot style has a mesh file of its own.
        const std::string file = PlantModels::MeshFile(kPlum, PlantModels::kMature, style);
        SelectPack(PlantModels::kSingleHousePack);
        const auto mesh = m_resources.GetMesh(file);
        ASSERT_TRUE(mesh) << file;
        std::map<Hue, int> hues;
        for (size_t i = 0; i < mesh->GetMaterialCount(); ++i) {
            const ColorF& colour = mesh->GetMaterial(i)->surface.diffuse;
            // Clamping comes before the shifts below: a channel above 1 would spill into its
            // neighbour's bits. A channel of 0.5 becomes 127.
            const auto byte = [](float c) { return static_cast<uint32_t>(std::clamp(c, 0.0f, 1.0f) * 255); };
            // Counts materials by their diffuse colour; no texture is read here.
            ++hues[HueOf(0xFF000000 | byte(colour.r) << 16 | byte(colour.g) << 8 | byte(colour.b))];
        }
        // Pink counts as Red: (1, 0.6, 0.7) lies at 345 degrees. A hue that never occurred reads
        // as 0, since the map's index operator adds missing entries with that value.
        EXPECT_GT(hues[Hue::Red], 0) << file << " has no blossom";
        EXPECT_GT(hues[Hue::Yellow], 0) << file << " has no blossom's heart";
        for (size_t i = 0; i < mesh->GetMaterialCount(); ++i) {
            const ColorF& colour = mesh->GetMaterial(i)->surface.diffuse;
            // Only bright greens count as leaves: (0.3, 0.7, 0.2) fails, while a dull (0.3, 0.5,
            // 0.2) passes.
            EXPECT_FALSE(colour.g > 0.6f && colour.g > colour.r + 0.2f && colour.g > colour.b)
                << file << " has green leaves";
        }
    }
    // To look at: the plum budding and in bloom, in each of the three pots.
    BeginSheet(200);
    const std::string_view rest = PlantModels::kMotions[0];
    // The ending is cut off because Motion appends .mot itself.
    const MotionPtr motion = Motion(rest.substr(0, rest.find('.')), PlantModels::kSingleHousePack);
    // Three pots in two stages make six figures at x 17, 50 and so on to 182, on a sheet 200 wide.
    float x = 17;
    for (size_t style = 0; style < PlantModels::kPotStyleCount; ++style) {
        for (const PlantModels::Stage stage : {PlantModels::kGrowing, PlantModels::kMature}) {
            Show(PlantModels::kSingleHousePack, PlantModels::kSkeleton, {PlantModels::MeshFile(kPlum, stage, style)},
                 motion, 0, {x, 20}, 0);
            x += 33;
        }
    }
    SaveShot("figures-plum");
}

// The pictures are for a person to judge; the test itself only sees that every model loads.
TEST_F(SampleFigures, ModelsLoadForTheContactSheets) {
    for (const bool male : {false, true}) {
        BeginSheet(104);
        for (int i = 0; i < 4; ++i) {
            const auto meshes = Wearing((male ? kSampleMaleOutfits : kSampleFemaleOutfits)[i], male);
            // The four figures stand at x 13, 39, 65 and 91, each turned 0.35 further than the one
            // before, the second facing straight ahead.
            Show(kPlayerPack, "male.hrc", meshes, Motion(male ? "mrest0067" : "wrest0056"), 0, {13 + 26.0f * i, 5},
                 0.35f * (i - 1));
        }
        SaveShot(male ? "figures-men" : "figures-women");
    }

    BeginSheet(400);
    for (int move = 0; move < kSampleDanceCount; ++move) {
        // Even moves are danced by men and odd ones by women. Moves 0 and 1 wear the first outfit
        // of their gender, moves 2 and 3 the second, and moves 8 and 9 begin again with the first.
        const bool male = move % 2 == 0;
        const auto meshes = Wearing((male ? kSampleMaleOutfits : kSampleFemaleOutfits)[move / 2 % 4], male);
        for (int key = 0; key < 3; ++key) {
            // Three moves share a row, each with three poses side by side at phases 0, 0.125 and
            // 0.25. The last pose of move 4 stands at x 22 + 133 + 86 = 241 and y 226 - 75 = 151.
            const Vec2 at{22 + 133.0f * (move % 3) + 43.0f * key, 226 - 75.0f * (move / 3)};
            Show(kPlayerPack, "male.hrc", meshes, Motion(SampleDanceName(move)), key / 8.0f, at);
        }
    }
    SaveShot("figures-dances");

    // Each given garment on a newcomer of its gender, seen from a little above its front.
    // Thirteen to a row, three rows.
    BeginSheet(338);
    for (size_t i = 0; i < std::size(kSampleGivenGarments); ++i) {
        const SampleGarment& garment = kSampleGivenGarments[i];
        const SampleOutfit& plain = (garment.male ? kSampleMaleOutfits : kSampleFemaleOutfits)[0];
        auto meshes = Wearing(plain, garment.male);
        // Indexed by the garment's slot. The first six words must keep the order used in Wearing,
        // because the slot also picks which of its meshes to replace.
        constexpr const char* kWords[] = {"face", "hair", "coat", "pant", "hand", "shoes", "", "glass"};
        const auto slot = static_cast<size_t>(garment.slot);
        const std::string mesh = Format("%06d_%s_%s.msh", garment.code, garment.male ? "man" : "woman", kWords[slot]);
        // A garment in one of the first six slots replaces the plain outfit's piece; any other is
        // worn on top of it.
        if (slot < meshes.size()) meshes[slot] = mesh;
        else meshes.push_back(mesh);
        // Garment 14 stands second in the second row, at x 39 and y 122.
        Show(kPlayerPack, "male.hrc", meshes, Motion(garment.male ? "mrest0067" : "wrest0056"), 0,
             {13 + 26.0f * static_cast<float>(i % 13), 186 - 64.0f * static_cast<float>(i / 13)}, 0);
    }
    SaveShot("figures-given");

    BeginSheet(160);
    // The step of 22 is added before each pet is drawn, so the first one stands at x 16.
    float x = -6;
    for (const int32_t kind : kSamplePets) {
        // A pet's meshes carry its kind plus 10000 for the face and plus 20000 for the coat: kind
        // 1000120 would give 1010120_all_face.msh.
        const std::vector meshes{Format("%d_all_face.msh", kind + 10000), Format("%d_all_coat.msh", kind + 20000)};
        Show("Datas\\PetAvatar.bin", "chongwu.hrc", meshes, Motion("pshop001_mao", MotionPack::kPet), 0.15f,
             {x += 22, 85});
    }
    Show("Datas\\Baby\\ZodiacAngel\\Avatar.bin", "1051102_jingling_one_1.hrc", {"1051102_jingling_one_1.msh"},
         Motion("xingzuo_xiaotianshi_wait", MotionPack::kElf), 0, {135, 82});
    Show(kPlayerPack, "dance0001_fox.hrc", {"dance0001_fox.msh"}, Motion("pshop001_mao", MotionPack::kPet), 0.15f,
         {12, 40});
    Show("Datas\\PetAvatar.bin", "1000238_feixing_one_1.hrc", {"1000238_feixing_one_1.msh"},
         Motion("pshop001_mao", MotionPack::kPet), 0.15f, {145, 40});
    Show("Datas\\Baby\\BabyAvatar.bin", "1100000_baobaoman.hrc",
         {"1110000_baobao_hair.msh", "1110001_baobao_face.msh", "1110002_baobao_hand.msh", "1110003_baobao_coat.msh",
          "1110004_baobao_pant.msh", "1110005_baobao_shoes.msh"},
         Motion("bbwin001b", MotionPack::kBaby), 0.5f, {103, 85});
    x = -12;
    for (const char* motion : {"wwalk0001", "wwin0002", "wlost0003", "flystay_nv"}) {
        auto meshes = Wearing(kSampleFemaleOutfits[2], false);
        // This x is still the previous figure's. It reads -12, 23, 58 and 93 in the four rounds,
        // so only the last figure gets the three additional pieces.
        if (x > 80)
            meshes.insert(meshes.end(),
                          {"017287_woman_chibang.msh", "031701_woman_glass.msh", "007007_woman_tail.msh"});
        Show(kPlayerPack, "female.hrc", meshes, Motion(motion), 0.25f, {x += 35, 2}, 0.8f);
    }
    SaveShot("figures-companions");
}

}  // namespace
