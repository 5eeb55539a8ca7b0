#pragma once

#include <memory>
#include <vector>

#include "scene/stage/SceneIds.h"
#include "scene/stage/WalkMask.h"
#include "system/render/ModelNode.h"
#include "system/render/TextureMgr.h"

class CHousePlants;
class CMapObject;
class CStageAnimation;
struct MeshMaterial;
struct SceneRow;

/// The place in which characters stand: a dance stage, a room, a house or the community hall.
///
///     m_pStage = std::make_unique<CStageScene>(SceneId::kRoom);
///     CSceneMgr::Get().GetRoot().AddChild(m_pStage->GetNode());
///     m_pStage->Update();  // every frame
///
/// A screen's loader may create it; afterwards it is the main thread's. What cannot be loaded is left out, and an
/// operation on a prop or a pot that the scene does not have does nothing.
class CStageScene {
public:
    /// Loads everything, after ending every effect that is running. A number that no scene has gives an empty one.
    /// Leaves the default pack selected.
    explicit CStageScene(int32_t sceneNum);
    /// Unlinks the scene and ends every effect that is running.
    ~CStageScene();

    /// For the caller to link under the root.
    CSceneNode& GetNode() { return *m_pSceneNode; }
    /// The room's settings may have replaced the number that was asked for.
    int32_t GetSceneNum() const { return m_nSceneNum; }
    const CWalkMask& GetWalkMask() const { return m_walkMask; }
    /// Null if there is none.
    CModelNode* GetProp(size_t index) const { return index < m_props.size() ? m_props[index].get() : nullptr; }
    MeshMaterial* GetPropMaterial(size_t index, size_t material = 0) const;

    /// Once a frame.
    void Update();
    /// While a play screen draws: the sun's glare.
    void UpdateProps();

    /// The prop under a pixel, or -1. With `keep`, a plant that is hit reacts to the mouse.
    int PickObject(int x, int y, bool keep = false);
    /// The caller keeps the texture alive.
    void SetPropTexture(size_t index, TextureHandle texture);
    /// Takes a prop out of the picture.
    void DetachProp(size_t index);

    // The love houses.

    /// The picture on the television. The caller keeps it alive.
    void SetScreenTexture(TextureHandle texture);
    void SetWallpaper(int32_t itemCode);
    void SetFurnitureEffect(int32_t itemCode);
    /// The pots of a love house or of the single house (HousePlants.h). Other scenes have none.
    CHousePlants& Plants() { return *m_pPlants; }

    // The community hall; its screen writes these.

    HallState m_nHallState = HallState::Restart;
    int m_nHallSelected = -1;  ///< The prop under the mouse.

private:
    void Load(SceneRow row);
    void LoadSceneModel(const SceneRow& row);
    void ApplyWallpaper();
    void ReleaseProps();

    int32_t m_nSceneNum;
    CWalkMask m_walkMask;
    CTextureRef m_hWallpaper;
    std::unique_ptr<CSceneNode> m_pSceneNode;
    std::vector<std::unique_ptr<CModelNode>> m_props;
    std::unique_ptr<CHousePlants> m_pPlants;
    std::unique_ptr<CStageAnimation> m_pAnimation;
    std::unique_ptr<CMapObject> m_pPropCtrl;
};
