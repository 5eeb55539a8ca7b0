#pragma once

#include "sample/stages/Scenery.h"
#include "scene/stage/table/SceneRow.h"

// Dance stages. Dancers stand round the origin and face -z.

constexpr int kStageLookCount = 4;
const ScenePalette& StagePalette(int look);
CScenery BuildDanceStage(int look);
/// Pulsing beams, for a stage with few moving props.
void AddUplights(CScenery& scenery, const ScenePalette& palette);
/// The two signs whose letters blink.
void AddNeonSigns(CScenery& scenery, const ScenePalette& palette);

// Rooms and houses.

/// The back walls of a house and of a furnished room, whose watchers stand further back than a house's floor goes.
constexpr float kLoungeBackZ = 235, kRoomBackZ = 420;
constexpr int kLoungeLookCount = 3;
const ScenePalette& LoungePalette(int look);
float LoungeBackZ(bool furnished);
/// A house is left unfurnished, for its props.
CScenery BuildLounge(int look, bool furnished);
Bytes WriteLoungeMask(int32_t scene, bool furnished);

/// A stretch of floor seen from above.
struct FloorArea {
    float left, right, front, back;

    bool Contains(float x, float z) const;
    FloorArea Grown(float by) const;
};

/// Where a figure may stand in a furnished room: inside `floor` and outside every piece of `furniture`, each already
/// reaching as far as a walker's middle keeps from it.
struct LoungePlan {
    FloorArea floor;
    std::vector<FloorArea> furniture;
};
LoungePlan RoomPlan();
/// The plan of a scene that is a furnished room; nothing for a house or a scene in the open.
std::optional<LoungePlan> RoomPlanOf(int32_t scene);

// The star agency's street, by the step of the company's level, 1 to 5.

CScenery BuildStarStreet(int level);
/// The shop's sign over its door, facing the road: its middle and its size.
struct StreetSign {
    Vec3 centre;
    Vec2 size;
};
StreetSign StreetSignOf(int level);

// The community hall.

const ScenePalette& PlazaPalette();
CScenery BuildPlaza();

/// A prop's model, and how it moves if its row says that it does.
struct SampleProp {
    enum class Move { Spin, Sweep, Bob };

    CScenery scenery;  ///< About the pivot.
    Vec3 pivot = {};
    Move move = Move::Bob;
    float yaw = 0;
};

/// `picture` is the name of a texture that the prop's pack holds.
SampleProp BuildPlazaProp(int index, const std::string& picture);
/// What a wedding room's sparkles sit on: the stands, garlands and strings that hold the blossoms (`frame`), and the
/// blossoms under the sparkles.
SampleProp WeddingDecor(const SceneRow& row, bool frame, bool blossoms);
/// Every prop of a scene, with the textures that it runs through, by pack.
/// `backWall` is the back wall of a room or house, and nothing for a scene in the open.
CInstallation::Packs BuildProps(int32_t scene, const SceneRow& row, const ScenePalette& palette,
                                std::optional<float> backWall);
/// Pots, plants and wallpapers, by pack.
CInstallation::Packs BuildHouseFittings();
