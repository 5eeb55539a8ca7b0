#pragma once

#include <memory>
#include <vector>

#include "system/render/TextureMgr.h"

class CModelNode;
class CViewScope;
class CMotionRes;
class EffectEmitter;

/// Draws emitters, and holds the models and textures that they name by row. Any thread may load one.
class CEffectPainter {
public:
    CEffectPainter();
    ~CEffectPainter();

    /// Once: reads both lists from the calling thread's pack. False if either is absent.
    bool LoadSharedResources();
    /// Main thread. Leaves the world matrix, the render states and the view changed: an emitter whose instance has no
    /// camera or viewport of its own is drawn in those of `scene`, which puts them back when it ends.
    void Draw(const EffectEmitter& emitter, const CViewScope& scene);

private:
    struct EffectModelEntry {
        std::unique_ptr<CModelNode> node;
        std::shared_ptr<CMotionRes> motion;
    };

    static EffectModelEntry LoadModel(std::string_view word);
    TextureHandle TextureOf(const EffectEmitter& emitter) const;
    void DrawModel(const EffectEmitter& emitter);

    std::vector<EffectModelEntry> m_models;
    std::vector<CTextureRef> m_textures;
};
