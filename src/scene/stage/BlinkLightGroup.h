#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "system/render/TextureMgr.h"

class CModelInstance;
class CSubMeshInstance;

/// One lamp of a sign: a part of a model with a second texture for when it is out.
struct BlinkLamp {
    void SetLit(bool on);

    CSubMeshInstance* subMesh = nullptr;  ///< Null if the model has no such part.
    CTextureRef unlitTexture;
    TextureHandle otherTexture;  ///< The one that is not showing.
    bool lit = true;
};

/// A row of lamps that flash together or light up one after another, as chance has it.
class CBlinkLightGroup {
public:
    /// `names` are pairs of a material and its unlit texture, which is loaded from the thread's pack. The model
    /// outlives the group.
    CBlinkLightGroup(CModelInstance& model, std::span<const std::string_view> names);
    CBlinkLightGroup(const CBlinkLightGroup&) = delete;
    CBlinkLightGroup& operator=(const CBlinkLightGroup&) = delete;
    ~CBlinkLightGroup();

    /// Once a frame.
    void Update();

private:
    enum class Pattern { None, Flash, Chase };

    void LightFirst(size_t count);
    void SetAllUnlit() { LightFirst(0); }
    void StartFlash() { LightFirst(m_lamps.size()); }
    void StartChase() { SetAllUnlit(); }
    /// These two say whether the pattern goes on.
    bool StepFlash();
    bool StepChase();

    std::vector<BlinkLamp> m_lamps;
    Pattern m_pattern = Pattern::None;
    bool m_bRunning = false;
    uint32_t m_nStepStamp = 0;
    size_t m_nSteps = 0;
};
