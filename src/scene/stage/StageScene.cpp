/*
 * Builds a scene from its row and runs it frame by frame. The number is first replaced where the
 * room's settings ask for it, then the scene model, props, plants, wallpaper, controller and
 * animation are made in that order, since the later parts are handed the earlier ones. Release
 * goes the opposite way. Running effects belong to no scene, so they are ended both before loading
 * and after release.
 */
#include "scene/stage/StageScene.h"

#include "data/room/RoomData.h"
#include "scene/stage/HousePlants.h"
#include "scene/stage/MapObject.h"
#include "scene/stage/StageAnimation.h"
#include "scene/stage/table/SceneNames.h"
#include "scene/stage/table/SceneTable.h"
#include "system/effect/Effect3DMgr.h"
#include "system/files/Pack.h"
#include "system/render/MeshRes.h"
#include "system/render/ResourceMgr.h"
#include "system/render/SceneMgr.h"

namespace {

constexpr BlendPair kBlendSum{EngineBlendFactor::One, EngineBlendFactor::One};
// Black leaves the picture behind untouched under this pair: 0 * 0 + behind * (1 - 0) = behind.
// White replaces it.
constexpr BlendPair kBlendByColor{EngineBlendFactor::SrcColor, EngineBlendFactor::InvSrcColor};

int32_t SubstituteScene(int32_t scene) {
    const CRoomData& room = CRoomData::Get();
    // Any flag other than exactly 1 turns the day into the night, including a flag that was never
    // set to a known value.
    if (scene == SceneId::kStadiumByDay && room.m_byStadiumFlag != 1) return SceneId::kStadiumByNight;
    if (scene == SceneId::kRoom && room.m_byWaitingStage == 1) return SceneId::kWeddingStyleRoom;
    return scene;
}

bool IsStageMatchArea() {
    return CRoomData::Get().m_wAreaId == Area::kStageMatch;
}

void EndAllEffects() {
    if (CEffect3DMgr* effects = CEffect3DMgr::TryGet()) effects->ReleaseAllInstances();
}

/// Null unless both files load.
std::unique_ptr<CModelNode> LoadModel(std::string_view meshFile, std::string_view skeletonFile, bool lit) {
    CResourceMgr& resources = CResourceMgr::Get();
    auto mesh = resources.GetMesh(meshFile);
    auto node = mesh ? CreateModelNode(std::move(mesh), resources.GetHierarchy(skeletonFile)) : nullptr;
    if (node) node->GetInstance().SetLighting(lit);
    return node;
}

// Under both blends that use this, a source of zero adds nothing, so the prop stays unseen until
// its modulate colour is raised.
void StartDark(CModelInstance& model) {
    if (MeshMaterial* material = model.GetMesh()->GetMaterial(0)) {
        material->flags |= MaterialFlag::kModulate;
        material->modulate = 0;
    }
}

void ApplyBlend(CModelInstance& model, PropBlend blend) {
    switch (blend) {
    case PropBlend::None: break;
    case PropBlend::AlphaAdd: model.m_blend = kBlendAdditive; break;
    case PropBlend::Add: model.m_blend = kBlendSum; break;
    case PropBlend::Skyline:
        model.m_blend = kBlendSum;
        for (size_t i = 0; i < model.GetSubMeshInstanceCount(); ++i) model.GetSubMeshInstance(i).m_blend = kBlendSum;
        StartDark(model);
        break;
    case PropBlend::Window:
        model.m_blend = kBlendByColor;
        StartDark(model);
        break;
    }
}

// Returns null for an empty stem or a model that fails to load. The caller stores the null too, so
// that prop indices keep matching the row's order.
std::unique_ptr<CModelNode> LoadProp(const PropRow& row, bool blendMotion, CSceneNode& sceneNode) {
    if (row.stem.empty()) return nullptr;
    const CPackScope pack(row.pack);
    auto node = LoadModel(row.stem + ".msh", row.stem + ".hrc", row.lit);
    if (!node) return nullptr;
    node->SetPosition(row.position);
    node->SetScale(row.scale, row.scale, row.scale);
    ApplyBlend(node->GetInstance(), row.blend);
    // A missing motion file is no failure: the prop stays, without movement. A speed of 0 means
    // that the player's own speed is kept.
    if (auto motion = row.moves ? CResourceMgr::Get().GetMotion(row.stem + ".mot") : nullptr) {
        node->PlayMotion(std::move(motion), true, blendMotion);
        if (row.speed != 0) node->GetMotionPlayer().SetSpeed(row.speed);
    }
    // A prop linked as None, or as StageMatchOnly in another area, hangs under no node but is
    // still owned by the scene and found by its index.
    if (row.link == PropLink::Root) {
        CSceneMgr::Get().GetRoot().AddChild(*node);
    } else if (row.link == PropLink::Scene || (row.link == PropLink::StageMatchOnly && IsStageMatchArea())) {
        sceneNode.AddChild(*node);
    }
    return node;
}

bool IsPickable(int32_t scene, int prop) {
    if (IsLoveHouseScene(scene)) return prop < kLoveHouseProps[scene - SceneId::kFirstLoveHouse].pickableCount;
    if (scene != SceneId::kCommunityHall) return scene == SceneId::kSingleHouse;
    // The hall's props between the last building and the first figure cannot be picked.
    return prop < HallProp::kFirstBuilding + HallProp::kBuildingCount || prop >= HallProp::kFirstFigure;
}

}  // namespace

CStageScene::CStageScene(int32_t sceneNum) : m_nSceneNum(SubstituteScene(sceneNum)) {
    EndAllEffects();
    Load(DescribeScene(m_nSceneNum));
    SelectDefaultPack();
}

CStageScene::~CStageScene() {
    ReleaseProps();
}

// The props must exist before the plants, which are given the list. The animation comes last
// because the row is moved into it; anything that reads the row has to stay above that line.
void CStageScene::Load(SceneRow row) {
    LoadSceneModel(row);
    for (const PropRow& prop : row.props) m_props.push_back(LoadProp(prop, row.blendsMotions, *m_pSceneNode));
    m_pPlants = std::make_unique<CHousePlants>(m_nSceneNum, row, *m_pSceneNode, m_props);
    ApplyWallpaper();

    const CPackScope pack(row.pack);
    m_pPropCtrl = CreateMapObject(row.controller, *this);
    m_pPropCtrl->Attach(*m_pSceneNode);
    m_pAnimation = std::make_unique<CStageAnimation>(*this, std::move(row));
}

void CStageScene::LoadSceneModel(const SceneRow& row) {
    if (!row.pack.empty()) {
        const CPackScope pack(row.pack);
        if (row.hasWalkMask) m_walkMask.Load(IsStageMatchArea() ? kStageMatchWalkMaskFile : kWalkMaskFile);
        m_pSceneNode = LoadModel(kSceneMeshFile, kSceneSkeletonFile, false);
    }
    // Without a pack or a loadable model an empty node stands in, so the code that dereferences
    // m_pSceneNode needs no check.
    if (!m_pSceneNode) m_pSceneNode = std::make_unique<CSceneNode>();
}

// The controller, the animation and the plants were given the scene, its node or its props, so
// they go before those.
void CStageScene::ReleaseProps() {
    m_pPropCtrl.reset();
    m_pAnimation.reset();
    m_pPlants.reset();
    m_props.clear();
    m_pSceneNode.reset();
    EndAllEffects();
}

void CStageScene::Update() {
    m_pPropCtrl->Update();
    m_pAnimation->Update();
    m_pPlants->UpdateHousePlants();
}

void CStageScene::UpdateProps() {
    m_pPropCtrl->LateUpdate();
}

int CStageScene::PickObject(int x, int y, bool keep) {
    int hit = -1;
    // The lowest index wins, not the prop nearest to the viewer. A call without `keep` also clears
    // the plant picked earlier, because it passes on -1.
    for (int i = 0; hit == -1 && i < std::ssize(m_props); ++i) {
        if (m_props[i] && IsPickable(m_nSceneNum, i) && m_props[i]->GetInstance().Pick(x, y)) hit = i;
    }
    m_pPlants->SetPickedProp(keep ? hit : -1);
    return hit;
}

MeshMaterial* CStageScene::GetPropMaterial(size_t index, size_t material) const {
    CModelNode* prop = GetProp(index);
    CMeshRes* mesh = prop ? prop->GetInstance().GetMesh() : nullptr;
    return mesh ? mesh->GetMaterial(material) : nullptr;
}

void CStageScene::SetPropTexture(size_t index, TextureHandle texture) {
    if (CModelNode* prop = GetProp(index)) prop->GetInstance().SetTexture(texture);
}

void CStageScene::DetachProp(size_t index) {
    // The node is unlinked but stays in m_props, so its index remains valid.
    if (CModelNode* prop = GetProp(index)) m_pSceneNode->RemoveChild(*prop);
}
