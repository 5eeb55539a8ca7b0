/*
 * Dresses, updates and draws a figure made of separate parts, one for each slot, all posed by the
 * figure's single skeleton. Every way of dressing ends in ReplacePart, which swaps the model in a
 * slot; the callers differ in how they treat culling, texture scrolling and item effects. An empty
 * slot holds null, which each loop over the parts has to allow for.
 */
#include "avatar/Avatar.h"

#include <algorithm>

#include "avatar/AvatarPacks.h"
#include "avatar/dress/DressTables.h"
#include "data/player/PlayerInfo.h"
#include "system/files/Pack.h"
#include "system/render/MeshRes.h"

// Stops the build if the two slot counts, which come from different places, ever drift apart.
static_assert(PartSlot::kCount == kAvatarSlotCount);

namespace {

// Hair comes late in both orders, since its soft edges blend with what lies behind them. Slot 19 is never drawn.
constexpr size_t kSubmitOrder[] = {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 11, 12, 13, 14, 15, 16, 17, 18};
// Names slots 0 to 18 once each, as the order above does. A slot left out would not be drawn, and
// one listed twice would be drawn twice.
constexpr size_t kDrawOrder[] = {0, 5, 6, 7, 8, 10, 2, 3, 1, 9, 11, 4, 12, 13, 14, 15, 16, 17, 18};

// The two lists work in opposite ways. WearPart turns culling off for slots that are not in the
// first, SetPlainPart for those that are in the second. Slot 0 is therefore culled when worn and
// two-sided when plain, and slot 2 the reverse.
constexpr size_t kCulledSlots[] = {0, 7, 10, 19};
constexpr size_t kTwoSidedPlainSlots[] = {0, 1, 5, 9, 12};

/// Textures a second.
constexpr float kScrollSpeed = 2;
/// A hand's first two materials are skin and glove.
constexpr size_t kHeldPropMaterial = 2;

using PresetOutfit = std::array<int32_t, PartSlot::kBodyCount>;

/// Female, then male. The slots beyond the body's are empty in all of them.
constexpr PresetOutfit kPresetOutfits[CAvatar::kPresetOutfitCount][2] = {
    {{0, 963, 964, 0, 965, 966}, {0, 959, 960, 0, 961, 962}},
    {{0, 967, 968, 0, 0, 0}, {0, 971, 972, 0, 0, 0}},
    {{0, 982, 983, 0, 0, 984}, {0, 979, 980, 0, 0, 981}},
    {{900007, 1454, 1455, 1456, 900011, 1457}, {900001, 1449, 1450, 1451, 900005, 1452}},
    {{900007, 1463, 1464, 0, 1466, 1465}, {900001, 1459, 1460, 0, 1462, 1461}},
    {},
};

bool IsAmong(std::span<const size_t> slots, size_t slot) {
    return std::find(slots.begin(), slots.end(), slot) != slots.end();
}

}  // namespace

// A missing skeleton gives a null avatar and no error, so callers must test the result. The
// overload below passes on a failed load in the same way.
std::unique_ptr<CAvatar> NewAvatar(const std::shared_ptr<CHierarchyRes>& skeleton) {
    return skeleton ? std::make_unique<CAvatar>(*skeleton) : nullptr;
}

std::unique_ptr<CAvatar> NewAvatar(std::string_view skeletonFile) {
    return skeletonFile.empty() ? nullptr : NewAvatar(CResourceMgr::Get().GetHierarchy(skeletonFile));
}

std::shared_ptr<CMeshRes> LoadPartMesh(std::string_view name) {
    return name.empty() ? nullptr : CResourceMgr::Get().GetMesh(name);
}

CAvatar::CAvatar(const CHierarchyRes& skeleton) : CModelNode(nullptr, skeleton), m_extraItemCode(kNoItem) {}

CAvatar::~CAvatar() {
    ReleaseParts();
}

void CAvatar::Update() {
    CModelNode::Update();
    MoveFollowers();
    UpdateBlink();
    PlaceAttachedModels();
    UpdateItemEffects();
}

void CAvatar::Submit() {
    // Done before the early return, so that hiding the figure hides its attached models too.
    for (const auto& model : m_attachedModels) model->m_bVisible = m_bVisible;
    if (!m_bVisible) return;
    for (size_t slot : kSubmitOrder) {
        if (m_pParts[slot]) m_pParts[slot]->Submit();
    }
}

void CAvatar::RenderParts() {
    for (size_t slot : kDrawOrder) {
        CModelInstance* part = GetPart(slot);
        // A part whose mesh cannot be prepared is left out of this call only; the next call tries
        // again.
        if (!part || !part->GetMesh()->Prepare()) continue;
        part->UpdateModifiers();
        part->Render();
        part->RenderSubsets();
    }
}

// A null mesh empties the slot. That case and a slot out of range both return null, so a caller
// cannot tell them apart. The slot's texture record is cleared along with the old part, to which
// it belonged. The returned pointer is valid until the slot is next changed.
CModelInstance* CAvatar::ReplacePart(size_t slot, std::shared_ptr<CMeshRes> mesh) {
    if (slot >= m_pParts.size()) return nullptr;
    m_pParts[slot] = mesh ? std::make_unique<CModelInstance>(std::move(mesh), GetInstance().GetSkeleton()) : nullptr;
    m_partTextures[slot] = {};
    return m_pParts[slot].get();
}

bool CAvatar::WearPart(size_t slot, std::shared_ptr<CMeshRes> mesh, bool scroll) {
    CModelInstance* part = ReplacePart(slot, std::move(mesh));
    if (!part) return false;
    if (!IsAmong(kCulledSlots, slot)) part->DisableCulling();
    // In the hand slot, material 2 scrolls, so that the held thing moves while skin and glove stay
    // still. Elsewhere it is material 0.
    if (scroll) part->SetUVScroll(slot == PartSlot::kHands ? kHeldPropMaterial : 0, 0, kScrollSpeed);
    return true;
}

void CAvatar::SetPart(size_t slot, std::shared_ptr<CMeshRes> mesh, bool scroll, int32_t code) {
    if (!WearPart(slot, std::move(mesh), scroll)) return;
    // Either branch settles the effect of a newly worn part, so one from the previous item does
    // not linger in the slot.
    if (AssignEffectSlot(code, slot)) StartItemEffect(true, slot);
    else StopSlotEffect(slot);
}

// Changes the model only and leaves the slot's item effect as it is.
void CAvatar::SetPartByItem(size_t slot, int32_t code, bool scroll) {
    WearPart(slot, LoadPartMesh(GetDressTable()[code].model), scroll);
}

// Scrolls material 0 in every slot, hands included, and does not touch item effects.
void CAvatar::SetPlainPart(size_t slot, std::shared_ptr<CMeshRes> mesh, bool scroll) {
    CModelInstance* part = ReplacePart(slot, std::move(mesh));
    if (!part) return;
    if (IsAmong(kTwoSidedPlainSlots, slot)) part->DisableCulling();
    if (scroll) part->SetUVScroll(0, 0, kScrollSpeed);
}

void CAvatar::ReleaseParts() {
    ReleaseSkinTextures();
    ReleaseBlinkTextures();
    m_faceTextures.clear();
    m_pParts = {};
    ReleaseAttachedModels();
    StopItemEffects();
}

// An outfit out of range changes nothing. Otherwise every slot is set, and code 0 empties it:
// outfit 1 for a male puts 971 in slot 1 and 972 in slot 2 and clears the others. `male` serves as
// the index, false for the first column and true for the second.
void CAvatar::WearPresetOutfit(int outfit, bool male) {
    if (outfit < 0 || outfit >= kPresetOutfitCount) return;
    SelectPack(AvatarPack::kPlayers);
    const PresetOutfit& codes = kPresetOutfits[outfit][male];
    for (size_t slot = 0; slot < PartSlot::kCount; ++slot) {
        const int32_t code = slot < codes.size() ? codes[slot] : 0;
        SetPart(slot, code ? LoadPartMesh(GetDressTable()[code].model) : nullptr);
    }
}

// Only records the codes and loads no mesh. A base part of kNoItem takes the default for the
// player's sex, where any value other than kFemale counts as male.
void CAvatar::SetDefaultBodyParts(const CPlayerInfo& player) {
    for (size_t slot = 0; slot < m_bodyPartCodes.size(); ++slot) {
        const int32_t code = player.m_anBasePart[slot];
        m_bodyPartCodes[slot] = code == kNoItem ? DefaultBodyPart(slot, player.m_bySex != kFemale) : code;
    }
}

// Reaches just the parts worn now. A part put on later follows the rule of its slot again, and the
// tint functions below have the same limit.
void CAvatar::DisableCulling() {
    for (const auto& part : m_pParts) {
        if (part) part->DisableCulling();
    }
}

void CAvatar::SetTintColor(Color color) {
    for (const auto& part : m_pParts) {
        if (part) part->SetTint(color);
    }
}

void CAvatar::ClearTintColor() {
    for (const auto& part : m_pParts) {
        if (part) part->RemoveTints();
    }
}

// Stops at the first part that is hit. A figure without parts is never hit, and visibility is not
// considered.
bool CAvatar::HitTest(int x, int y, const Matrix* world) const {
    return std::any_of(m_pParts.begin(), m_pParts.end(),
                       [&](const auto& part) { return part && part->Pick(x, y, world); });
}
