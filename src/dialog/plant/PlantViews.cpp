/*
 * Turns a plant's kind, stage and house style into a mesh name, then puts the model in an avatar
 * view and sets its height and scale. An empty name is the signal for nothing to show: PlantMesh
 * returns it for values out of range, and ShowPlant answers it by clearing the view.
 */
#include "dialog/plant/PlantViews.h"

#include "2DControl/controls/CtlLabel.h"
#include "avatar/CompanionBuilder.h"
#include "avatar/view/CtlAvtShow.h"
#include "scene/stage/table/PlantModels.h"
#include "system/files/Pack.h"
#include "system/render/ResourceMgr.h"

namespace PlantViews {

namespace {

constexpr uint8_t kLastStyle = 2;
constexpr uint8_t kFirstFlower = 19, kLastFlower = 22;
constexpr uint8_t kLastKind = 22;
/// Kinds 13 to 16 look like the four flowers that came after them.
constexpr uint8_t kFirstFlowerTwin = 13, kLastFlowerTwin = 16, kFlowerTwinOffset = kFirstFlower - kFirstFlowerTwin;

uint8_t ClampedStyle(uint8_t style) {
    return style > kLastStyle ? kLastStyle : style;
}

}  // namespace

std::string_view PreviewMesh(size_t listIndex, uint8_t style) {
    return listIndex < kPreviewMeshes.size() ? kPreviewMeshes[listIndex][ClampedStyle(style)] : std::string_view{};
}

std::string PlantMesh(uint8_t kind, uint8_t stage, uint8_t style) {
    using namespace PlantModels;
    if (kind == 0 || kind > kLastKind || stage < kSeedling || stage > kMature) return {};
    style = ClampedStyle(style);
    // Must run before the flower test below: kind 14 becomes 20 here and only then counts as a
    // flower.
    if (kind >= kFirstFlowerTwin && kind <= kLastFlowerTwin) kind = static_cast<uint8_t>(kind + kFlowerTwinOffset);
    // Kind 20, growing, in style 1 takes the mature mesh; in style 0 it keeps its growing one.
    const bool grownLook = kind >= kFirstFlower && kind <= kLastFlower && stage == kGrowing && style != 0;
    return MeshFile(kind, grownLook ? uint8_t{kMature} : stage, style);
}

void ShowPlant(Ctl2D::CCtlAvtShow& view, std::string_view mesh) {
    if (mesh.empty()) {
        view.SetModelNode(nullptr);
        return;
    }
    const CPackScope pack(PlantModels::kLoveHousePack);
    // Both the mesh and the motion are looked up while the pack scope is open. If no model comes
    // back, the view is handed null.
    std::unique_ptr<CAvatar> model = CreatePlantModel(mesh);
    if (model) model->PlayMotion(CResourceMgr::Get().GetMotion(PlantModels::kMotions[0]), true);
    view.SetModelNode(std::move(model));
}

void PlacePlant(Ctl2D::CCtlAvtShow& view, uint8_t stage) {
    struct Placement {
        float height, scale;
    };
    constexpr Placement kYoung{27.5f, 2.9f}, kGrown{10.0f, 2.1f};
    if (stage < PlantModels::kSeedling || stage > PlantModels::kMature) return;
    // Seedling and growing plants share the young placement; only the mature stage is set lower
    // and smaller.
    const Placement& place = stage == PlantModels::kMature ? kGrown : kYoung;
    view.SetViewOffset(0, place.height, 0);
    view.SetViewScale(place.scale);
}

void PaintResultText(Ctl2D::CCtlLabel& label) {
    constexpr Color kBrown = 0xFF815105;
    label.SetFontSpec({.height = 12, .weight = Ctl2D::FontSpec::kBold});
    label.SetTextColor(kBrown);
}

}  // namespace PlantViews
