/*
 * Draws a mesh on a skeleton with one model's own changes to the mesh's materials. The constructor
 * makes a renderable for each special subset, and Submit updates the modifiers before it queues
 * the model and those subsets. Both kinds of Render put the modifiers on, draw, and take them off
 * again, so the changes hold only during this model's draws. The material setters meet in Modify,
 * which keeps at most one modifier of a kind for each material.
 */
#include "system/render/ModelInstance.h"

#include <algorithm>
#include <limits>

#include "system/render/CameraMgr.h"
#include "system/render/HierarchyRes.h"
#include "system/render/MaterialModifier.h"
#include "system/render/MeshRes.h"
#include "system/render/SceneMath.h"
#include "system/render/SceneMgr.h"

namespace {

// With the Greater test, an alpha of 160 is rejected and 161 is drawn.
constexpr uint8_t kAlphaTestReference = 160;

}  // namespace

CSubMeshInstance::CSubMeshInstance(const CMeshSubset& subset, CModelInstance& owner)
    : m_subset(subset), m_owner(owner) {
    // The order of these tests matters, as a later one overrides the queue chosen before it. A
    // subset both blended and alpha tested keeps its blending but goes to NearestFirst, and
    // kDrawLast beats both.
    const uint32_t flags = subset.GetFlags();
    if (flags & (MaterialFlag::kAlphaBlend | MaterialFlag::kAdditive)) {
        // Additive wins when both blend flags are set.
        m_blend = flags & MaterialFlag::kAdditive ? kBlendAdditive : kBlendAlpha;
        m_eQueue = RenderQueue::FarthestFirst;
    }
    if (flags & MaterialFlag::kAlphaTest) {
        m_eAlphaFunc = EngineCompareFunc::Greater;
        m_byAlphaRef = kAlphaTestReference;
        m_eQueue = RenderQueue::NearestFirst;
    }
    // The least bias there is: such a subset wins over one in its plane by being drawn after it.
    if (flags & MaterialFlag::kDepthBias) m_fDepthBias = std::numeric_limits<float>::denorm_min();
    if (flags & MaterialFlag::kTwoSided) m_eCullMode = EngineCullMode::None;
    if (flags & MaterialFlag::kDrawLast) m_eQueue = RenderQueue::Last;
}

void CSubMeshInstance::Render() {
    m_owner.BeginModifiers();
    ApplyRenderStates();
    m_subset.Render(*m_owner.m_pSkeleton);
    m_owner.EndModifiers();
}

MeshMaterial& CSubMeshInstance::GetMaterial() const {
    return m_subset.GetMaterial();
}

// Falls back to the first bone's world position when the subset gives no centre, and to a default
// point when there are no bones.
Vec3 CSubMeshInstance::GetCentre() const {
    const CHierarchyRes& skeleton = *m_owner.m_pSkeleton;
    if (const auto centre = m_subset.GetCentre(skeleton)) return *centre;
    return skeleton.GetBones().empty() ? Vec3{} : skeleton.GetBones().front().world.Position();
}

CModelInstance::CModelInstance(std::shared_ptr<CMeshRes> mesh, std::shared_ptr<CHierarchyRes> skeleton)
    : m_pMesh(std::move(mesh)), m_pSkeleton(std::move(skeleton)) {
    if (!m_pMesh) return;
    // Each subset keeps a reference to this instance, so the instance must stay at one address.
    // The list is filled only here, which keeps the subsets' own addresses steady for the scene.
    for (size_t i = 0; i < m_pMesh->GetSubsetCount(); ++i) m_subsets.emplace_back(m_pMesh->GetSubset(i), *this);
    CreateFrameAnimations();
}

// Defined here because the unique_ptr members need the complete CMaterialModifier, which the
// header only declares.
CModelInstance::~CModelInstance() = default;

void CModelInstance::Submit() {
    // Runs before the visibility test, so the modifiers are updated while the model is hidden too.
    UpdateModifiers();
    if (!m_bVisible || !m_pMesh || !m_pMesh->Prepare()) return;

    CSceneMgr& scene = CSceneMgr::Get();
    scene.AddRenderable(*this);
    for (CSubMeshInstance& subset : m_subsets) {
        if (subset.m_eQueue != RenderQueue::Opaque) {
            // The squared distance sorts like the distance itself without a square root: 3 and 4
            // become 9 and 16.
            subset.m_fSortKey = DistanceSquared(CCameraMgr::Get().GetEye(), subset.GetCentre());
        }
        scene.AddRenderable(subset);
    }
}

void CModelInstance::Render() {
    if (!m_pMesh) return;
    BeginModifiers();
    ApplyRenderStates();
    m_pMesh->RenderAll(*m_pSkeleton);
    EndModifiers();
}

void CModelInstance::RenderSubsets() {
    for (CSubMeshInstance& subset : m_subsets) subset.Render();
}

bool CModelInstance::Pick(int x, int y, const Matrix* extra) const {
    return m_pMesh && m_pMesh->Pick(x, y, *m_pSkeleton, extra);
}

// Subsets carry render states of their own, so setting only the model's would leave them as they
// were.
void CModelInstance::SetLighting(bool on) {
    m_bLighting = on;
    for (CSubMeshInstance& subset : m_subsets) subset.m_bLighting = on;
}

void CModelInstance::DisableCulling() {
    m_eCullMode = EngineCullMode::None;
    for (CSubMeshInstance& subset : m_subsets) subset.m_eCullMode = EngineCullMode::None;
}

void CModelInstance::UpdateModifiers() {
    for (const auto& modifier : m_modifiers) modifier->Update();
}

void CModelInstance::BeginModifiers() {
    for (const auto& modifier : m_modifiers) modifier->Begin();
}

// Backwards, so that two modifiers of one texture each find what they left.
void CModelInstance::EndModifiers() {
    for (auto modifier = m_modifiers.rbegin(); modifier != m_modifiers.rend(); ++modifier) (*modifier)->End();
}

size_t CModelInstance::GetMaterialCount() const {
    return m_pMesh ? m_pMesh->GetMaterialCount() : 0;
}

// Finds the modifier of this kind on this material, or appends a new one, then hands it the value.
// A second call for the same material therefore reuses the first modifier.
template <class Modifier, class Value>
void CModelInstance::Modify(size_t index, Value value) {
    // This also covers a missing mesh, whose material count is 0.
    if (index >= GetMaterialCount()) return;
    MeshMaterial& material = *m_pMesh->GetMaterial(index);
    auto found = std::find_if(m_modifiers.begin(), m_modifiers.end(), [&](const auto& modifier) {
        // Materials are compared by address. The match on kind is what makes the static_cast below
        // valid.
        return modifier->GetKind() == Modifier::kKind && &modifier->GetMaterial() == &material;
    });
    // The insertion may move the list's storage, so the iterator is taken anew from its result.
    if (found == m_modifiers.end()) found = m_modifiers.insert(found, std::make_unique<Modifier>(material));
    static_cast<Modifier&>(**found).Set(value);
}

void CModelInstance::SetMaterialTexture(size_t material, TextureHandle texture) {
    Modify<CTextureSwapModifier>(material, texture);
}

TextureHandle CModelInstance::GetMaterialTexture(size_t index) const {
    if (index >= GetMaterialCount()) return {};
    const MeshMaterial& material = *m_pMesh->GetMaterial(index);
    for (const auto& modifier : m_modifiers) {
        if (modifier->GetKind() == ModifierKind::TextureSwap && &modifier->GetMaterial() == &material)
            return static_cast<const CTextureSwapModifier&>(*modifier).Get();
    }
    return material.texture;
}

void CModelInstance::SetUVScroll(size_t material, float speedU, float speedV) {
    Modify<CUVScrollModifier>(material, Vec2{speedU, speedV});
}

void CModelInstance::AddFrameAnimation(size_t material, const CTexAnimTrack& track) {
    // Only the track's address is handed on. Tracks from CreateFrameAnimations belong to the mesh,
    // which this instance holds.
    Modify<CFrameAnimModifier>(material, &track);
}

void CModelInstance::CreateFrameAnimations() {
    for (size_t i = 0; i < GetMaterialCount(); ++i) {
        // Several tracks of one material all go to the same modifier, in their order.
        for (const CTexAnimTrack& track : m_pMesh->GetMaterial(i)->tracks) AddFrameAnimation(i, track);
    }
}

void CModelInstance::SetTint(Color color) {
    for (size_t i = 0; i < GetMaterialCount(); ++i) Modify<CTintModifier>(i, color);
}

void CModelInstance::RemoveTextureSwaps() {
    // Must not run between BeginModifiers and EndModifiers, or a swap that has begun would never
    // get its End.
    std::erase_if(m_modifiers, [](const auto& modifier) { return modifier->GetKind() == ModifierKind::TextureSwap; });
}

void CModelInstance::RemoveTints() {
    std::erase_if(m_modifiers, [](const auto& modifier) { return modifier->GetKind() == ModifierKind::Tint; });
}
