/*
 * Dresses a love house scene with the television's picture, the wallpaper and the furniture
 * effect. The decoration comes from whichever screen is current, and the props to change come from
 * a table indexed by scene number. In any other scene the television and wallpaper calls do
 * nothing, while the furniture code goes on to the scene's map object.
 */
#include "scene/stage/HouseDressing.h"

#include "data/house/CohabitHouseData.h"
#include "data/room/RoomData.h"
#include "scene/stage/MapObject.h"
#include "scene/stage/StageScene.h"
#include "scene/stage/table/SceneNames.h"
#include "system/Screens.h"
#include "system/files/Pack.h"
#include "system/render/MeshRes.h"

namespace {

constexpr int32_t kFirstWallpaperItem = 400101;

const LoveHouseProps* PropsOfHouse(int32_t scene) {
    // Scene 40 gives index 1; a scene outside the range gives null, which callers take as nothing
    // to dress.
    return IsLoveHouseScene(scene) ? &kLoveHouseProps[scene - SceneId::kFirstLoveHouse] : nullptr;
}

/// Makes a quad show the whole of its texture. The coordinates end each vertex.
void MapWholeTexture(CHwVtxBufferD3D& vertices) {
    constexpr Vec2 kCorners[] = {{1, 0}, {0, 1}, {0, 0}, {1, 1}};
    const size_t stride = vertices.GetElementSize();
    const std::span<uint8_t> bytes = vertices.LockRange(0, std::size(kCorners));
    // A shorter vertex has no room for a position and the coordinates, and the write below would
    // spoil other data.
    if (bytes.empty() || stride < sizeof(Vec3) + sizeof(Vec2)) return;
    for (size_t i = 0; i < std::size(kCorners); ++i) {
        // With a stride of 32 and an 8-byte Vec2, the first vertex is written at byte 24 and the
        // second at byte 56.
        std::memcpy(&bytes[(i + 1) * stride - sizeof(Vec2)], &kCorners[i], sizeof(Vec2));
    }
}

}  // namespace

std::optional<HouseDecoration> CurrentHouseDecoration() {
    const StateId screen = IScreens::Get().GetCurrentId();
    if (screen == StateId::CohabitHouse) return CCohabitHouseData::Get().m_decoration;
    if (screen != StateId::Room) return std::nullopt;
    const RoomHouse& house = CRoomData::Get().m_house;
    return HouseDecoration{house.type, house.wallpaper, house.effectItem};
}

void CStageScene::SetScreenTexture(TextureHandle texture) {
    const LoveHouseProps* house = PropsOfHouse(m_nSceneNum);
    CModelNode* television = house ? GetProp(house->television) : nullptr;
    if (!television) return;
    television->GetInstance().SetTexture(texture);
    if (CSubMesh* screen = television->GetInstance().GetMesh()->GetSubMesh(0))
        MapWholeTexture(screen->GetVertexBuffer());
}

void CStageScene::ApplyWallpaper() {
    if (const auto decoration = CurrentHouseDecoration()) SetWallpaper(decoration->wallpaper);
}

void CStageScene::SetWallpaper(int32_t itemCode) {
    const LoveHouseProps* house = PropsOfHouse(m_nSceneNum);
    if (!house) return;
    // Item 400103 gives style 2. A code outside the list leaves the wall as it is.
    const auto style = StyleOfItem(itemCode, kFirstWallpaperItem, std::size(house->wallpapers));
    if (!style) return;
    const CPackScope pack(kWallpaperPack);
    CTextureRef paper(CTextureMgr::Get().LoadTexture(house->wallpapers[*style]));
    if (!paper.Get()) return;
    // Replaced only after the new paper has loaded, so a failed load keeps the old one. The member
    // holds the texture once this function has returned.
    m_hWallpaper = std::move(paper);
    SetPropTexture(house->wall, m_hWallpaper);
}

void CStageScene::SetFurnitureEffect(int32_t itemCode) {
    m_pPropCtrl->SetFurniture(itemCode);
}
