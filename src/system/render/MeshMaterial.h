#pragma once

#include <string>
#include <vector>

#include "platform/RenderState.h"
#include "system/render/MeshFormat.h"
#include "system/render/TextureMgr.h"

/// The frames through which a material's texture runs. Never empty.
struct CTexAnimTrack {
    std::vector<CTextureRef> frames;
    uint32_t frameDuration = 0;
    bool loop = false;
};

/// Shared by every model of its mesh. For a change to one model, see CModelInstance.
struct MeshMaterial {
    /// Loads what `name` stands for, from `directory` of the calling thread's pack.
    void LoadTextures(const std::string& directory);

    Material surface;
    TextureHandle texture;  ///< May be overwritten: `loaded` holds the use that is given back.
    uint32_t flags = 0;     ///< MaterialFlag
    Color alphaFactor = kWhite;
    Color tint = 0;
    Color modulate = kWhite;
    Vec2 uvOffset;
    std::string name;
    std::vector<CTexAnimTrack> tracks;
    CTextureRef loaded;
};

/// Draws with a material until the end of the scope. Main thread.
class CMaterialScope {
public:
    explicit CMaterialScope(const MeshMaterial& material);
    ~CMaterialScope();
    CMaterialScope(const CMaterialScope&) = delete;
    CMaterialScope& operator=(const CMaterialScope&) = delete;

private:
    RenderState m_before;
};
