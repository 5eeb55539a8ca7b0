#pragma once

#include <map>

#include "platform/RenderState.h"
#include "platform/gl/GlObject.h"

/// Where a draw's vertices and indices lie.
struct VertexSource {
    GLuint vertices = 0;
    GLuint indices = 0;
    uint32_t format = 0;
    size_t stride = 0;

    bool operator==(const VertexSource&) const = default;
};

/// Points the bound vertex array at the source's buffers, as its format lays them out.
void BindVertexSource(const VertexSource& source);
/// Blending, depth and culling as the state has them, whatever the driver was told before.
void ApplyBlendDepthCull(const RenderState& state);

/// Remembers what the driver has been told, and tells it only what differs.
class CStateCache {
public:
    CStateCache();

    /// Blending, depth, culling and clip planes: the states that are not a shader's business.
    void SetSwitches(const RenderState& state);
    void SetDepthWrite(bool write);
    void SetViewport(const Viewport& viewport);
    void SetTexture(GLuint texture, bool hasMips, const RenderState& state);
    void SetVertexSource(const VertexSource& source);
    void UseProgram(GLuint program);
    GLuint BoundSampler() const { return m_nSampler; }
    /// Tells the driver again all that it remembers, after others have changed it.
    void Reapply();
    /// Names have been deleted, and may come back as other objects.
    void ForgetBindings();

private:
    GLuint Sampler(EngineTextureFilter mipFilter, const RenderState& state);

    RenderState m_state;
    Viewport m_viewport;
    VertexSource m_source;
    GLuint m_nTexture = 0;
    GLuint m_nSampler = 0;
    GLuint m_nProgram = 0;
    CGlObject m_vertexArray{CGlObject::Kind::VertexArray};
    std::map<uint32_t, CGlObject> m_mapSamplers;
};
