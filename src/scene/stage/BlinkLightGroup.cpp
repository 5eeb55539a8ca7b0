/*
 * Switches the lamps of a sign by swapping textures and draw states on parts of a shared model.
 * Update picks a pattern on one call, starts it on the next and then steps it by the clock until
 * it reports its end, when a new one is picked.
 */
#include "scene/stage/BlinkLightGroup.h"

#include "base/Gbk.h"
#include "base/Random.h"
#include "system/InstanceMgr.h"
#include "system/render/MeshMaterial.h"
#include "system/render/ModelInstance.h"

namespace {

constexpr uint32_t kFlashStepMs = 700;
constexpr uint32_t kChaseStepMs = 500;
constexpr uint8_t kUnlitAlphaReference = 160;

CSubMeshInstance* FindPart(CModelInstance& model, std::string_view material) {
    for (size_t i = 0; i < model.GetSubMeshInstanceCount(); ++i) {
        CSubMeshInstance& part = model.GetSubMeshInstance(i);
        if (Gbk::EqualNoCase(part.GetMaterial().name, material)) return &part;
    }
    return nullptr;
}

}  // namespace

void BlinkLamp::SetLit(bool on) {
    // The swap below is a toggle, so a repeated call must stop here or the textures would change
    // places. A lamp without a part still records its state.
    if (std::exchange(lit, on) == on || !subMesh) return;
    std::swap(subMesh->GetMaterial().texture, otherTexture);
    // Unlit, only texels with an alpha above 160 are drawn, without blending; lit, all pass and
    // are blended.
    subMesh->m_eAlphaFunc = on ? EngineCompareFunc::Always : EngineCompareFunc::Greater;
    subMesh->m_byAlphaRef = on ? 0 : kUnlitAlphaReference;
    subMesh->m_eQueue = on ? RenderQueue::FarthestFirst : RenderQueue::NearestFirst;
    subMesh->m_blend = on ? kBlendAlpha : kBlendNone;
}

CBlinkLightGroup::CBlinkLightGroup(CModelInstance& model, std::span<const std::string_view> names) {
    // A name left without a partner at the end is ignored. A lamp whose part is not found still
    // takes its place in the row.
    for (size_t i = 0; i + 1 < names.size(); i += 2) {
        BlinkLamp& lamp = m_lamps.emplace_back();
        lamp.subMesh = FindPart(model, names[i]);
        if (lamp.subMesh) lamp.unlitTexture = CTextureRef(CTextureMgr::Get().LoadTexture(names[i + 1]));
        lamp.otherTexture = lamp.unlitTexture;
    }
}

// The mesh may have other users, who must not be left with a texture that goes with this group.
CBlinkLightGroup::~CBlinkLightGroup() {
    LightFirst(m_lamps.size());
}

void CBlinkLightGroup::Update() {
    if (m_pattern == Pattern::None) {
        // Only bit 1 counts: 2 or 3 gives a chase, 0 or 1 a flash.
        m_pattern = SharedRandom() & 2 ? Pattern::Chase : Pattern::Flash;
    } else if (!m_bRunning) {
        m_bRunning = true;
        m_nStepStamp = LocalTime().Now();
        m_nSteps = 0;
        m_pattern == Pattern::Flash ? StartFlash() : StartChase();
    } else {
        m_bRunning = m_pattern == Pattern::Flash ? StepFlash() : StepChase();
        if (!m_bRunning) m_pattern = Pattern::None;
    }
}

void CBlinkLightGroup::LightFirst(size_t count) {
    for (size_t i = 0; i < m_lamps.size(); ++i) m_lamps[i].SetLit(i < count);
}

bool CBlinkLightGroup::StepFlash() {
    if (!LocalTime().CheckElapsed(m_nStepStamp, kFlashStepMs, true)) return true;
    SetAllUnlit();
    // The first step, after 700 ms alight, goes on with the lamps out; the second ends the dark
    // spell and the pattern.
    return ++m_nSteps == 1;
}

bool CBlinkLightGroup::StepChase() {
    if (!LocalTime().CheckElapsed(m_nStepStamp, kChaseStepMs, true)) return true;
    const size_t thereAndBack = 2 * m_lamps.size();
    // Tested before the subtraction below, which would wrap around. Three lamps light as 1, 2, 3,
    // 2, 1, 0, and the seventh step ends the chase.
    if (++m_nSteps > thereAndBack) return false;
    LightFirst(std::min(m_nSteps, thereAndBack - m_nSteps));
    return true;
}
