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

constexpr float kLoungeBackZ = 235;
constexpr int kLoungeLookCount = 3;
const ScenePalette& LoungePalette(int look);
/// A house is left unfurnished, for its props.
CScenery BuildLounge(int look, bool furnished);
Bytes WriteLoungeMask(int32_t scene, bool furnished);

// The star agency's street, by the step of the company's level, 1 to 5.

CScenery BuildStarStreet(int level);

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
/// Every prop of a scene, with the textures that it runs through, by pack.
CInstallation::Packs BuildProps(int32_t scene, const SceneRow& row, const ScenePalette& palette, bool indoors);
/// Pots, plants and wallpapers, by pack.
CInstallation::Packs BuildHouseFittings();
