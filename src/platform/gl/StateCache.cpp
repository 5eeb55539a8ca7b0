/*
 * Keeps a copy of the driver's state and sends only what differs from it. This works only while
 * the copy is true, so the constructor matches it to a new context, and Reapply sends the copy
 * again after other code has used the context. ForgetBindings drops remembered names that may no
 * longer mean the same objects. BindVertexSource and ApplyBlendDepthCull stand outside the class
 * and send their state without looking at the copy.
 */
#include "platform/gl/StateCache.h"

#include "platform/Device.h"
#include "platform/gl/Program.h"

namespace {

// This table and the two after it are indexed by the engine's enumerations, so their order must
// follow those.
constexpr GLenum kBlendFactors[] = {GL_ZERO,      GL_ONE,
                                    GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR,
                                    GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
                                    GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA,
                                    GL_DST_COLOR, GL_ONE_MINUS_DST_COLOR};
constexpr GLenum kBlendOps[] = {GL_FUNC_ADD, GL_FUNC_SUBTRACT, GL_FUNC_REVERSE_SUBTRACT, GL_MIN, GL_MAX};
constexpr GLenum kAddressModes[] = {GL_REPEAT, GL_MIRRORED_REPEAT, GL_CLAMP_TO_EDGE};
constexpr float kAnisotropy = 4;

/// States come from content files, so a value may lie outside its enumeration.
template <class Enum, size_t kCount>
GLenum ToGl(const GLenum (&values)[kCount], Enum value) {
    // The remainder folds such a value back into the table: 5 among the three address modes picks
    // number 2, GL_CLAMP_TO_EDGE.
    return values[static_cast<size_t>(value) % kCount];
}

void Switch(GLenum capability, bool on, bool wasOn) {
    if (on == wasOn) return;
    if (on) glEnable(capability);
    else glDisable(capability);
}

bool IsSmooth(EngineTextureFilter filter) {
    // Relies on the enumeration's order: Linear and whatever follows it count as smooth.
    return filter >= EngineTextureFilter::Linear;
}

// `texels` chooses the filter within a level and `levels` the one between levels. None must give a
// mode without mipmaps, since the others can leave a texture that lacks its levels incomplete, and
// sampling it would not give its texels.
GLint MinFilter(EngineTextureFilter texels, EngineTextureFilter levels) {
    if (levels == EngineTextureFilter::None) return IsSmooth(texels) ? GL_LINEAR : GL_NEAREST;
    if (IsSmooth(levels)) return IsSmooth(texels) ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_LINEAR;
    return IsSmooth(texels) ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
}

/// Bytes are read as 0..1.
void SetAttribute(GLuint location, int offset, GLint size, GLenum type, size_t stride, const Vec4& absent = {}) {
    // An element that the vertices lack reads as one constant for the whole draw. For the diffuse
    // colour that is white, which leaves a texel unchanged when multiplied.
    if (offset == VertexLayout::kAbsent) {
        glDisableVertexAttribArray(location);
        glVertexAttrib4f(location, absent.x, absent.y, absent.z, absent.w);
        return;
    }
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, type, type == GL_UNSIGNED_BYTE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(static_cast<intptr_t>(offset)));
}

}  // namespace

void BindVertexSource(const VertexSource& source) {
    const VertexLayout layout = VertexLayout::Of(source.format).value_or(VertexLayout{});
    const size_t stride = source.stride;
    // The attribute pointers set below take up whichever array buffer is bound at that moment, so
    // this must come first. The element buffer is recorded in the current vertex array.
    glBindBuffer(GL_ARRAY_BUFFER, source.vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, source.indices);
    // With three floats the driver fills in w as 1, so that matrices can move the position.
    // Pretransformed vertices bring a w of their own.
    SetAttribute(kAttribPosition, 0, layout.pretransformed ? 4 : 3, GL_FLOAT, stride);
    SetAttribute(kAttribDiffuse, layout.diffuse, GL_BGRA, GL_UNSIGNED_BYTE, stride, {1, 1, 1, 1});
    SetAttribute(kAttribSpecular, layout.specular, GL_BGRA, GL_UNSIGNED_BYTE, stride);
    SetAttribute(kAttribUv, layout.uv, 2, GL_FLOAT, stride);
    SetAttribute(kAttribNormal, layout.normal, 3, GL_FLOAT, stride);
    // The shader works out the last weight from the others, so three are enough for four matrices.
    // Components that are not stored read as 0.
    SetAttribute(kAttribWeights, layout.weights, std::min(layout.weightCount, 3), GL_FLOAT, stride);
    // A vertex that names no matrices takes the first four.
    SetAttribute(kAttribIndices, layout.indices, layout.indicesAsColor ? GL_BGRA : 4, GL_UNSIGNED_BYTE, stride,
                 {0, 1 / 255.0f, 2 / 255.0f, 3 / 255.0f});
}

void ApplyBlendDepthCull(const RenderState& state) {
    if (state.blend) glEnable(GL_BLEND);
    else glDisable(GL_BLEND);
    glBlendFunc(ToGl(kBlendFactors, state.srcBlend), ToGl(kBlendFactors, state.destBlend));
    glBlendEquation(ToGl(kBlendOps, state.blendOp));
    if (state.depthTest) glEnable(GL_DEPTH_TEST);
    else glDisable(GL_DEPTH_TEST);
    glDepthMask(state.depthWrite);
    if (state.cull == EngineCullMode::None) glDisable(GL_CULL_FACE);
    else glEnable(GL_CULL_FACE);
    glCullFace(state.cull == EngineCullMode::Clockwise ? GL_FRONT : GL_BACK);
}

// A new context has depth testing and culling off, and the copy must say so, or the first
// SetSwitches could take them for enabled already and skip the call.
CStateCache::CStateCache() {
    m_state.depthTest = false;
    m_state.cull = EngineCullMode::None;
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    // A core context cannot draw without a vertex array. This one stays bound and holds the
    // attributes and the element buffer.
    glBindVertexArray(m_vertexArray.Name());
}

void CStateCache::SetSwitches(const RenderState& state) {
    Switch(GL_BLEND, state.blend, m_state.blend);
    // Both factors go in one call, so a change to either sends both.
    if (state.srcBlend != m_state.srcBlend || state.destBlend != m_state.destBlend)
        glBlendFunc(ToGl(kBlendFactors, state.srcBlend), ToGl(kBlendFactors, state.destBlend));
    if (state.blendOp != m_state.blendOp) glBlendEquation(ToGl(kBlendOps, state.blendOp));

    Switch(GL_DEPTH_TEST, state.depthTest, m_state.depthTest);
    SetDepthWrite(state.depthWrite);

    if (state.cull != m_state.cull) {
        // With None, culling is off and the face chosen below has no effect. It is sent again
        // whenever the mode changes, so it is right once culling is back on.
        Switch(GL_CULL_FACE, state.cull != EngineCullMode::None, m_state.cull != EngineCullMode::None);
        // Targets lie top row first, so what the driver calls the front winds clockwise on the screen.
        glCullFace(state.cull == EngineCullMode::Clockwise ? GL_FRONT : GL_BACK);
    }
    // Bit i of the mask stands for plane i: a mask of 5 enables planes 0 and 2.
    for (int i = 0; i < CDevice::kMaxClipPlanes; ++i)
        Switch(GL_CLIP_DISTANCE0 + i, state.clipPlaneMask >> i & 1, m_state.clipPlaneMask >> i & 1);
    // Copied last, because the comparisons above need the old values.
    m_state = state;
}

// The driver's clears obey this mask as well, so clearing depth needs it on.
void CStateCache::SetDepthWrite(bool write) {
    if (write != m_state.depthWrite) glDepthMask(write);
    m_state.depthWrite = write;
}

void CStateCache::SetViewport(const Viewport& viewport) {
    if (viewport == m_viewport) return;
    m_viewport = viewport;
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    glDepthRange(viewport.minZ, viewport.maxZ);
}

void CStateCache::SetTexture(GLuint texture, bool hasMips, const RenderState& state) {
    if (texture != m_nTexture) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture);
        m_nTexture = texture;
    }
    // A bound sampler overrides the texture's own parameters, so one texture can be drawn with
    // different filters without being changed. The mip filter is dropped for a texture without
    // mips, whatever the state asks for.
    const GLuint sampler = Sampler(hasMips ? state.mipFilter : EngineTextureFilter::None, state);
    if (sampler != m_nSampler) glBindSampler(0, sampler);
    m_nSampler = sampler;
}

GLuint CStateCache::Sampler(EngineTextureFilter mipFilter, const RenderState& state) {
    const auto byte = [](auto value, int place) { return static_cast<uint32_t>(value) << (8 * place); };
    // One byte for each setting: values of 2, 2, 1 and 0 make 0x00010202. A value past 255 would
    // run into its neighbour.
    const uint32_t key =
        byte(state.minFilter, 0) | byte(state.magFilter, 1) | byte(mipFilter, 2) | byte(state.address, 3);
    const auto [entry, isNew] = m_mapSamplers.try_emplace(key, CGlObject::Kind::Sampler);
    const GLuint sampler = entry->second.Name();
    // Parameters stay with the sampler object, so they are set only when its entry is new.
    if (!isNew) return sampler;

    const auto address = static_cast<GLint>(ToGl(kAddressModes, state.address));
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, MinFilter(state.minFilter, mipFilter));
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, IsSmooth(state.magFilter) ? GL_LINEAR : GL_NEAREST);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, address);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, address);
    // Anisotropic filtering is an extension to OpenGL 3.3, so without it the sampler stays at the
    // linear filters.
    if (state.minFilter == EngineTextureFilter::Anisotropic &&
        epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic"))
        glSamplerParameterf(sampler, GL_TEXTURE_MAX_ANISOTROPY_EXT, kAnisotropy);
    return sampler;
}

void CStateCache::SetVertexSource(const VertexSource& source) {
    if (source == m_source) return;
    m_source = source;
    BindVertexSource(source);
}

void CStateCache::UseProgram(GLuint program) {
    if (program != m_nProgram) glUseProgram(program);
    m_nProgram = program;
}

void CStateCache::Reapply() {
    ApplyBlendDepthCull(m_state);
    // Taking the planes as off makes Switch send only the enables, so this relies on others not
    // having turned on planes that the mask lacks.
    for (int i = 0; i < CDevice::kMaxClipPlanes; ++i)
        Switch(GL_CLIP_DISTANCE0 + i, m_state.clipPlaneMask >> i & 1, false);
    glViewport(m_viewport.x, m_viewport.y, m_viewport.width, m_viewport.height);
    glDepthRange(m_viewport.minZ, m_viewport.maxZ);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_nTexture);
    glBindSampler(0, m_nSampler);
    glUseProgram(m_nProgram);
    // This brings back the attributes and the element buffer. The array buffer binding is not part
    // of a vertex array, so it is restored separately.
    glBindVertexArray(m_vertexArray.Name());
    glBindBuffer(GL_ARRAY_BUFFER, m_source.vertices);
}

// Needed once textures or buffers have been deleted: the driver may give the same names to new
// objects, which the comparisons would take for ones already bound. After this, the next texture
// or source that is not empty is bound afresh.
void CStateCache::ForgetBindings() {
    m_nTexture = 0;
    m_source = {};
}
