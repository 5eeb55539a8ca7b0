#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "base/Math.h"
#include "scene/stage/SceneIds.h"
#include "system/render/PictureRecord.h"

class CBillboardSet;
class CModelNode;
class CMotionRes;
class CSceneNode;
struct PlantSlot;
struct SceneRow;

/// The pots of a love house or of the single house, each with a badge floating over it. The house's data says what
/// grows in them; the screens report changes here. A slot that the house does not have is ignored.
class CHousePlants {
public:
    /// The pots are those of `props` that the row leaves to the house data. The scene's node and props outlive this.
    CHousePlants(int32_t sceneNum, const SceneRow& row, CSceneNode& sceneNode,
                 std::span<std::unique_ptr<CModelNode>> props);

    /// Builds every pot from its record.
    void LoadHousePlants();
    /// After the records have been read again: rebuilds the pots whose plant has changed and shows on every badge
    /// what its plant needs now.
    void RefreshHousePlants();
    /// A seedling has been planted.
    void ResetHousePlant(size_t slot);
    /// The plant has grown. Only from stage 1 to 2 or from 2 to 3.
    void SetHousePlant(size_t slot, uint8_t previousStage, uint8_t stage);
    /// The pot is empty again.
    void LoadPlantPot(size_t slot);

    /// The plant bobs, having been cared for.
    void RestartPlantAnimation(size_t slot) { React(slot, Motion::Care); }
    void StartPlantHarvestMotion(size_t slot) { React(slot, Motion::Harvest); }
    void StartPlantTimer(PlantCue cue, size_t slot);

    // For the scene.

    /// The mouse is over this prop, or over none (-1).
    void SetPickedProp(int prop);
    void UpdateHousePlants();

private:
    /// In the order of their files.
    enum class Motion { Rest, Hover, Harvest, Care, None };
    static constexpr size_t kCueCount = 4;

    struct Flicker {
        size_t frame = 0;
        uint32_t stamp = 0;
        bool playing = false;
    };
    struct Pot {
        size_t prop;
        Vec3 position;
        Motion motion;
        int plays = 0;
        /// What the model shows.
        uint8_t kind = 0, stage = 0;
        CBillboardSet* badge = nullptr;  ///< Owned by the prop.
        Flicker invitation = {};         ///< To plant or to harvest.
        std::array<Flicker, kCueCount> cues = {};
    };
    /// Who looks at the pots.
    enum class Viewer { Resident, Visitor, Unknown };

    const PlantSlot& RecordOf(size_t slot) const;
    Viewer GetViewer() const;
    std::string_view GetPack() const;
    /// The badge's pictures while a pot is empty or ripe; otherwise null.
    const PictureFrames* InvitationOf(uint8_t kind, uint8_t stage) const;
    /// The resting badge of a growing plant: the cue of the first care that it wants, none if it wants none.
    PictureRecord NeedOf(const PlantSlot& plant) const;
    void LoadPicturesAndMotions();
    void Build(size_t slot, uint8_t kind, uint8_t stage, const Vec3& badgeOffset);
    void Rebuild(size_t slot, uint8_t kind, uint8_t stage);
    void ShowOnBadge(Pot& pot, const PictureFrames& frames, size_t residentFrame, size_t visitorFrame) const;
    void React(size_t slot, Motion motion);
    void UpdateMotion(size_t slot);
    void UpdatePicking();
    void UpdateBadge(size_t slot);

    const bool m_bSingleHouse;
    CSceneNode& m_sceneNode;
    std::span<std::unique_ptr<CModelNode>> m_props;
    std::vector<Pot> m_aPlantSlots;
    std::vector<std::shared_ptr<const CMotionRes>> m_motions;
    PictureFrames m_emptyPics, m_harvestPics;
    std::array<PictureFrames, kCueCount> m_cuePics;
    int m_nPickedObject = -1;  ///< A slot.
    int m_nLastPickedObject = -1;
};
