#pragma once

#include <list>
#include <optional>
#include <vector>

#include "scene/stage/BackingDancers.h"
#include "scene/stage/HallLights.h"
#include "scene/stage/table/SceneRow.h"
#include "system/render/TextureMgr.h"

class CBillboardSet;

/// Loads and runs what a scene's row says about frames, slides, lamps, glows, effects and extras. A scene that is
/// loaded again goes on from where it was left. It goes before its scene.
class CStageAnimation {
public:
    CStageAnimation(CStageScene& scene, SceneRow row);

    /// Once a frame.
    void Update();

private:
    struct Progress;
    struct PropProgress;
    struct Frames {
        std::vector<CTextureRef> textures;
        uint32_t stamp = 0;
    };
    struct Effect {
        CEffectHandle handle;
        std::optional<SceneEffectRow> waiting;
    };

    Frames LoadFrames(const FlipRow& flip, const std::string& propPack) const;
    void CreateGlows();
    Progress& GetProgress() const;
    /// The texture to show, if it is time for the next.
    std::optional<TextureHandle> StepFlip(const FlipRow& flip, Frames& frames, size_t& next);
    void StepProp(size_t index, PropProgress& progress);
    void StepLampBoard(const LampBoardRow& board, Frames& frames, int& step);
    void StartDueEffects();

    CStageScene& m_scene;
    const SceneRow m_row;
    const uint32_t m_nLoadTime;
    std::optional<uint32_t> m_firstFrameTime;
    std::vector<Frames> m_propFrames, m_lampFrames;
    Frames m_glowFrames;
    CTextureRef m_glowPic;
    std::vector<CBillboardSet*> m_apGlowSets;  ///< The scene's node owns them.
    std::list<Effect> m_aEffects;
    CBackingDancers m_dancers;
    std::optional<CHallLights> m_hallLights;
};
