// Where an avatar control's models stand under its root node, and where that node goes.

#include "avatar/CodeList.h"
#include "avatar/CompanionBuilder.h"
#include "avatar/dress/DressTables.h"
#include "avatar/view/CtlAvtShow.h"
#include "net/msg/PlayerData.h"
#include "system/Screens.h"

namespace Ctl2D {
namespace {

constexpr float kQuarterView = 0.523f;
constexpr float kWomanScale = 1.05f;

constexpr RootPlacement kHeadPieceCloseUp{{0, 647, 0}, 18};
constexpr RootPlacement kPropCloseUp{{0, 196, 0}, 5.5f};
constexpr RootPlacement kWithCompanion{{-15, 0, 0}, 2.6f};
constexpr RootPlacement kRidingWithCompanion{{2, -12.5f, 0}, 2.25f};
// Index into PoseFlags, not a slot or an action.
constexpr size_t kRidingPose = 1;

constexpr int32_t kFloatingPet = 1000307;

// The two scales multiply, since the model stands under the root node. The usual frame gives 2 x
// 2.5 = 5, while pet 1000125 gets 1 x 3 = 3 and is lowered by 25.
struct CompanionFrame {
    float lift, viewScale, modelScale;
};

constexpr CompanionFrame kUsualFrame{0, 2, 2.5f};
constexpr std::pair<CodeRun, CompanionFrame> kPetFrames[] = {
    {1000124, {0, 2, 3}},    {1000125, {-25, 1, 3}},    {1000126, {-20, 1.5f, 3}},
    {1000127, {0, 2, 3}},    {1000128, {-20, 1.5f, 3}}, {{1000137, 1000139}, {-120, 2, 2}},
    {1000140, {-160, 2, 2}},
};
/// The two girls grow tall, so their later stages are shown smaller.
constexpr float kGirlScales[kLastPetStage + 1] = {2.5f, 2.5f, 1.5f, 1};

void Scale(CSceneNode& node, float scale) {
    node.SetScale(scale, scale, scale);
}

// The lift and view scale are kept by the control and reach the root in PlaceRoot; the model scale
// is applied at once and is lost if the model is replaced later.
void Frame(CCtlAvtShow& view, const CompanionFrame& frame) {
    view.SetViewOffset(0, frame.lift, 0);
    view.SetViewScale(frame.viewScale);
    if (view.GetModel()) Scale(*view.GetModel(), frame.modelScale);
}

bool IsGrownGirlsItem(int32_t code) {
    const CompanionDressRecord& item = GetPetDressTable()[code];
    return StageOfPetItem(code) == kLastPetStage && (item.petKind == 21 || item.petKind == 22) &&
           (item.partKind == 0 || item.partKind == 1 || item.partKind == 5);
}

}  // namespace

// A null model is ignored, so callers can pass a partner or companion that may be absent.
void CCtlAvtShow::Stand(CAvatar* model, float x) {
    constexpr float kFloor = -37;
    if (model) model->SetPosition({x, kFloor, 0});
}

// Without a model the layout is just stored. Calling this with Companion after PlacePet or
// PlaceBaby would reset the model's scale to 1.
void CCtlAvtShow::SetLayoutMode(ShowLayout layout) {
    m_layout = layout;
    ApplyLayout();
}

void CCtlAvtShow::SetCloseUp(bool closeUp) {
    m_bCloseUp = closeUp;
    ApplyLayout();
}

// kNoHighlight clears the choice; other values outside the range are ignored and keep the earlier
// one.
void CCtlAvtShow::SetHighlightPart(int part) {
    if (part == kNoHighlight) m_highlight.reset();
    else if (part >= 0 && part <= static_cast<int>(PartSlot::kCount)) m_highlight = part;
}

void CCtlAvtShow::PlaceBaby() {
    Frame(*this, kUsualFrame);
}

void CCtlAvtShow::PlacePet(const CPetInfo& pet) {
    CompanionFrame frame = kUsualFrame;
    for (const auto& [kinds, own] : kPetFrames) {
        if (kinds.Has(pet.m_nKind)) frame = own;
    }
    // Replaces the model scale alone, so lift and view scale still come from the frame. At stage 2
    // a girl gets 1.5 instead of 2.5. The stage test also keeps the table index in range.
    if ((pet.m_nKind == PetKind::kCatGirl || pet.m_nKind == PetKind::kGirl) && pet.m_byStage <= kLastPetStage) {
        frame.modelScale = kGirlScales[pet.m_byStage];
    }
    Frame(*this, frame);
}

void CCtlAvtShow::ApplyLayout() {
    CAvatar* model = m_pModel.get();
    if (!model) return;
    // Has to precede the close-up test, or a companion shown after a close-up would be stood and
    // turned like a prop.
    if (m_layout == ShowLayout::Companion) m_bCloseUp = false;
    if (m_bCloseUp) {
        Stand(model, 0);
        return model->SetRotation({});
    }

    switch (m_layout) {
    case ShowLayout::Turned:
        Stand(model, 0);
        // Undoes the 1.05 that Single and Still give a woman; men are not rescaled by any of these
        // layouts.
        if (!m_bMale) Scale(*model, 1);
        [[fallthrough]];
    case ShowLayout::Item:
    case ShowLayout::PetItem: return model->SetRotationAngles(0, kQuarterView, 0);
    case ShowLayout::Single:
    case ShowLayout::Still:
        if (!m_bMale) Scale(*model, kWomanScale);
        return Stand(model, 0);
    case ShowLayout::Companion: model->SetPosition({0, -25, 0}); return Scale(*model, 1);
    case ShowLayout::WithCompanion:
        // A person alone stands at 5 and moves to -3 to make room for a companion at 20. A pet
        // takes precedence over a baby.
        Stand(model, m_pPet || m_pBaby ? -3.f : 5.f);
        return Stand(m_pPet ? m_pPet.get() : m_pBaby.get(), 20);
    case ShowLayout::Couple:
    case ShowLayout::Partners:
    case ShowLayout::SideBySide:
    case ShowLayout::FemalePair: {
        // A man and a woman as Partners share the origin, and UpdatePartners moves them between
        // dances. Two of a kind stand at -10 and 10.
        const bool apart =
            m_layout == ShowLayout::SideBySide || (m_layout == ShowLayout::Partners && m_bMale == m_bSecondMale);
        Stand(model, apart ? -10.f : 0.f);
        return Stand(m_pSecondModel.get(), apart ? 10.f : 0.f);
    }
    case ShowLayout::PetHeadPiece: return;
    }
}

void CCtlAvtShow::PlaceRoot() {
    ReadTuningKeys();
    // An empty choice keeps the last placement, so the view does not jump while there is no part
    // to frame.
    m_placement = ChooseRootPlacement().value_or(m_placement);
    m_root.SetPosition(m_placement.position);
    // Zoom is applied to the node and not stored in m_placement, so it does not build up from one
    // call to the next.
    Scale(m_root, m_placement.scale * m_orbit.zoom);
    m_root.SetRotation(Quat::RotationAxis({0, 1, 0}, ToRadians(m_orbit.yaw)) *
                       Quat::RotationAxis({1, 0, 0}, ToRadians(m_orbit.pitch)));
    m_root.UpdateTransform();
}

std::optional<RootPlacement> CCtlAvtShow::ChooseRootPlacement() const {
    if (m_bCloseUp) return m_layout == ShowLayout::PetHeadPiece ? kHeadPieceCloseUp : kPropCloseUp;
    const bool inShop = IsItemMall(IScreens::Get().GetCurrentId());
    // Needs a model, unlike the close-up return above.
    const PoseFlags& pose = m_pModel->m_itemFeatureFlags;
    const RootPlacement own{m_viewOffset, m_fViewScale};

    switch (m_layout) {
    case ShowLayout::Item: return FrameItem(inShop);
    case ShowLayout::Single: return PosePlacement(pose, inShop).value_or(own);
    case ShowLayout::PetItem: return FramePetItem();
    // This pet ignores the view offset but keeps the view scale.
    case ShowLayout::Companion: return m_nShownItem == kFloatingPet ? RootPlacement{{0, -50, 0}, own.scale} : own;
    case ShowLayout::PetHeadPiece: return std::nullopt;
    case ShowLayout::WithCompanion: return pose[kRidingPose] ? kRidingWithCompanion : kWithCompanion;
    default: return own;
    }
}

// Without a highlight this is the lowest filled slot, as value_or then compares the slot with
// itself. With one, it is that slot or nothing.
std::optional<size_t> CCtlAvtShow::FindFramedSlot(size_t slotCount) const {
    for (size_t slot = 0; slot < slotCount; ++slot) {
        if (m_pModel->GetPart(slot) && m_highlight.value_or(slot) == slot) return slot;
    }
    return std::nullopt;
}

std::optional<RootPlacement> CCtlAvtShow::FrameItem(bool inShop) const {
    const auto slot = FindFramedSlot(PartSlot::kCount);
    if (!slot) return std::nullopt;
    // A highlight goes by slot alone and bypasses the placements made for single items.
    return m_highlight ? SlotPlacement(*slot, m_bMale) : ItemPlacement(m_nShownItem, *slot, m_bMale, inShop);
}

std::optional<RootPlacement> CCtlAvtShow::FramePetItem() const {
    const auto slot = FindFramedSlot(kCompanionPartCount);
    if (!slot) return std::nullopt;
    if (m_highlight) return PetPartPlacement(*slot, 0);

    RootPlacement placement = PetPartPlacement(*slot, IsGrownGirlsItem(m_nShownItem) ? kLastPetStage : 0);
    // kGirl takes the whole placement of her stage, kCatGirl its position only. For slot 0 at
    // stage 1 with an ordinary item, both move to height -115, but kGirl is scaled by 7.5 and
    // kCatGirl stays at 7.7.
    if (m_boundPet && m_boundPet->stage >= 1 && m_boundPet->stage <= kLastPetStage) {
        const RootPlacement byStage = PetPartPlacement(*slot, m_boundPet->stage);
        if (m_boundPet->kind == PetKind::kGirl) placement = byStage;
        if (m_boundPet->kind == PetKind::kCatGirl) placement.position = byStage.position;
    }
    return placement;
}

}  // namespace Ctl2D
