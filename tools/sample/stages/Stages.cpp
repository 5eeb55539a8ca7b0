/*
 * Builds the files of all scenes in the scene table and puts them into the sample installation.
 * For each scene, AddStages picks a palette, builds the props, takes the model from CSceneModels,
 * adds walk masks and extra pictures, and hands the packs to AddPacks. One CSceneModels lives
 * through the whole loop, so that scenes of the same look share the costly part. A file that is
 * already in a pack stays, which makes the order of the table matter.
 */
#include <map>

#include "sample/Modules.h"
#include "sample/stages/Places.h"
#include "scene/stage/SceneIds.h"
#include "scene/stage/table/SceneNames.h"
#include "scene/stage/table/SceneTable.h"

namespace {

using Files = CInstallation::Files;

// The negated answer goes to BuildLounge, LoungeBackZ and WriteLoungeMask alike, so that the
// model, its back wall and its walk mask agree on the kind of room.
bool IsHouse(int32_t scene) {
    return IsLoveHouseScene(scene) || scene == SceneId::kSingleHouse;
}

/// Nothing for a scene in the open.
std::optional<int> LoungeLookOf(int32_t scene) {
    if (IsHouse(scene)) return 2;
    if (scene == 44 || IsWeddingRoomScene(scene) || scene == SceneId::kWeddingStyleRoom) return 1;
    if (scene == 45 || scene == SceneId::kRoom || scene == 54 || scene == 60 || scene == 61) return 0;
    return std::nullopt;
}

int StageLookOf(int32_t scene) {
    constexpr int kSunset = 1, kIce = 2;
    if (scene == 4 || scene == 18) return kSunset;
    if (scene == 5 || scene == 24) return kIce;
    return scene % kStageLookCount;
}

/// Makes the scene models, each look only once.
class CSceneModels {
public:
    Files ModelOf(int32_t scene, const SceneRow& row) {
        if (scene == SceneId::kCommunityHall) return BuildPlaza().Write("scene");
        // Five scenes in a row stand for levels 1 to 5: the third, kFirstStarAgency + 2, gets
        // level 3.
        if (scene >= SceneId::kFirstStarAgency && scene < SceneId::kFirstStarAgency + 5)
            return BuildStarStreet(scene - SceneId::kFirstStarAgency + 1).Write("scene");
        if (const auto look = LoungeLookOf(scene)) {
            // A room is seen from inside, so that most of its faces lie outside the view.
            if (!m_lounges.contains(*look)) m_lounges[*look] = BuildLounge(*look, !IsHouse(scene)).WritePlace("scene");
            // Nothing from the row goes into a room, and look 2 belongs to houses alone, so the
            // look is enough as a key. The caller gets a copy, to which it adds files of its own
            // scene.
            return m_lounges[*look];
        }
        const int look = StageLookOf(scene);
        if (!m_stages.contains(look)) m_stages[look] = BuildDanceStage(look);
        // Work on a copy: signs, uplights and columns belong to this scene and must not show up in
        // the next one with the same look.
        CScenery stage = m_stages[look];
        if (row.controller == MapObjectKind::Neon) AddNeonSigns(stage, StagePalette(look));
        // Counts only props that move and stand exactly at the origin. With fewer than three of
        // them the stage gets uplights.
        const auto sweeps = [](const PropRow& prop) { return prop.moves && prop.position == Vec3{}; };
        if (std::count_if(row.props.begin(), row.props.end(), sweeps) < 3) AddUplights(stage, StagePalette(look));
        for (const BackingDancerRow& dancer : row.dancers) {
            const Vec3& at = dancer.position;
            // A dancer placed above the floor gets a column to stand on, from y 0 up to the
            // dancer's own height; at y 0 or below there is none.
            if (at.y > 0) stage.Solid(Column({at.x, 0, at.z}, 6, 20, at.y), StagePalette(look).Light(1));
        }
        // The cameras circle a stage, and a good third of its faces lie behind them or off to the side.
        return stage.WritePlace("scene");
    }

private:
    std::map<int, Files> m_lounges;
    // Kept as scenery, not as written files like the rooms, because each scene still adds to it
    // before it is written.
    std::map<int, CScenery> m_stages;
};

/// Scenes share packs, and the first to fill one has it.
void AddPacks(CInstallation& game, CInstallation::Packs packs) {
    for (auto& [pack, files] : packs) {
        for (auto& [name, bytes] : files) {
            // The test is for a single file, not the pack: a later scene can still add names that
            // the pack lacks.
            if (!game.IsInPack(pack, name)) game.AddToPack(pack, name, std::move(bytes));
        }
    }
}

}  // namespace

std::optional<LoungePlan> RoomPlanOf(int32_t scene) {
    if (!LoungeLookOf(scene) || IsHouse(scene)) return std::nullopt;
    return RoomPlan();
}

void AddStages(CInstallation& game) {
    CSceneModels models;
    for (const SceneRows::Entry& entry : SceneRows::kEntries) {
        const SceneRow row = DescribeScene(entry.scene);
        const std::optional<int> lounge = LoungeLookOf(entry.scene);
        const ScenePalette& palette = entry.scene == SceneId::kCommunityHall ? PlazaPalette()
                                      : lounge                               ? LoungePalette(*lounge)
                                                                             : StagePalette(StageLookOf(entry.scene));
        const std::optional<float> backWall = lounge ? std::optional(LoungeBackZ(!IsHouse(entry.scene))) : std::nullopt;
        CInstallation::Packs packs = BuildProps(entry.scene, row, palette, backWall);
        // The reference is to the entry in packs, so the files added below travel with it. The
        // assignment replaces whatever stood under that pack name, so it has to come before those
        // additions.
        Files& own = packs[row.pack] = models.ModelOf(entry.scene, row);
        if (row.hasWalkMask) {
            const Bytes mask = WriteLoungeMask(entry.scene, lounge && !IsHouse(entry.scene));
            own[std::string(kWalkMaskFile)] = own[std::string(kStageMatchWalkMaskFile)] = mask;
        }
        if (!row.glow.picture.empty()) own[row.glow.picture] = PaintGlow(palette.Light(2)).Encode(row.glow.picture);
        if (row.controller == MapObjectKind::SunFlare) own["lensflare.bmp"] = PaintFlare().Encode("lensflare.bmp");
        AddPacks(game, std::move(packs));
    }
    // Comes last, so a scene's file wins over a fitting of the same name in the same pack.
    AddPacks(game, BuildHouseFittings());
}
