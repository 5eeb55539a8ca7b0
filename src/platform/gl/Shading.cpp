/*
 * Picks the shader variant for a draw and fills its uniforms from the current values and the
 * RenderState. Apply derives a key, finds or compiles its program, makes that current through the
 * state cache and only then sets uniforms, since CProgram::Set writes to the program in use.
 * Programs are kept by key, so only the first draw with a new key pays for compiling. Palette
 * matrices gather in memory until a skinned draw needs them, and then go to the buffer bound as
 * GL_UNIFORM_BUFFER.
 */
#include "platform/gl/Shading.h"

#include <algorithm>
#include <cmath>

namespace {

Vec4 Product(const ColorF& a, const ColorF& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, 0};
}

Vec4 WithW(const Vec3& v, float w) {
    return {v.x, v.y, v.z, w};
}

ShaderLight ToShader(const DeviceLight& light, const Material& material) {
    // The shader divides a local light's strength by the sum of these terms, held to at least
    // 1e-6. With all three at 0 the light would come out a million times too strong, so they are
    // taken as 1, 0, 0: no fading.
    const bool fades = light.attenuation0 != 0 || light.attenuation1 != 0 || light.attenuation2 != 0;
    return {Product(light.diffuse, material.diffuse),
            Product(light.specular, material.specular),
            WithW(Normalize(light.direction), light.falloff),
            WithW(light.position, light.kind == LightKind::Directional ? 0 : 1),
            {fades ? light.attenuation0 : 1, light.attenuation1, light.attenuation2, light.range},
            {std::cos(light.theta / 2), std::cos(light.phi / 2), light.kind == LightKind::Spot ? 1.0f : 0.0f, 0}};
}

/// From the game's clip space to the driver's: the top row first, depth -1..1, and half a pixel on, which brings whole
/// coordinates onto the pixel centres.
Matrix ToDriverSpace(const Viewport& viewport, float depthBias) {
    // A viewport 800 pixels wide spans 2 units of clip space, so 1/800 is half a pixel. Depth 0
    // becomes -1 and depth 1 becomes 1, and the bias is doubled along with them. The last row is
    // multiplied by w, so the shifts hold after the perspective division.
    Matrix matrix = Matrix::Scaling({1, -1, 2});
    matrix.SetRow(3, {1.0f / viewport.width, 1.0f / viewport.height, 2 * depthBias - 1});
    return matrix;
}

}  // namespace

CShading::CShading() {
    // A program's only block reads binding 0 unless told otherwise.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, m_paletteBuffer.Name());
    // Binding to slot 0 also bound the buffer to the general target, which this call and
    // UploadPalette write through. Storage is made once, at full size.
    glBufferData(GL_UNIFORM_BUFFER, sizeof m_palette, m_palette.data(), GL_DYNAMIC_DRAW);
}

void CShading::SetPaletteMatrix(int slot, const Matrix& matrix) {
    if (slot < 0 || slot >= CDevice::kMaxPalette) return;
    m_palette[slot] = matrix;
    // Only the end of the changed range is kept: setting slot 5 alone uploads slots 0 to 5.
    m_nChangedSlots = std::max(m_nChangedSlots, slot + 1);
}

void CShading::UploadPalette() {
    if (m_nChangedSlots == 0) return;
    glBufferSubData(GL_UNIFORM_BUFFER, 0, m_nChangedSlots * GLsizeiptr{sizeof(Matrix)}, m_palette.data());
    m_nChangedSlots = 0;
}

void CShading::Apply(CStateCache& cache, const RenderState& state, VertexSpace space, int skinMatrices, bool textured,
                     const Matrix& world) {
    const ProgramKey key = KeyFor(state, space, skinMatrices, textured);
    // The key is both the map's key and the constructor's argument; a program is built only if the
    // key is new.
    CProgram& program = m_mapPrograms.try_emplace(key, key).first->second;
    cache.UseProgram(program.Name());
    program.Set(Uniform::World, space == VertexSpace::Model ? world : Matrix{});
    program.Set(Uniform::ToClip, ToClip(space, state.depthBias));
    program.Set(Uniform::UvTransform, m_values.uvTransform);
    program.Set(Uniform::ClipPlanes, m_values.clipPlanes);
    program.Set(Uniform::Factor, ColorF::From(state.textureFactor));
    program.Set(Uniform::AlphaRef, Vec4{static_cast<float>(state.alphaRef)});
    if (key.lit) SetLighting(program, state);
    if (key.skinMatrices > 0) UploadPalette();
}

ProgramKey CShading::KeyFor(const RenderState& state, VertexSpace space, int skinMatrices, bool textured) const {
    // Features that cannot show are left out of the key, so that draws differing only in those
    // share a variant: a UV transform without a texture counts as off, and lights are counted only
    // for a lit draw.
    ProgramKey key{.skinMatrices = static_cast<uint8_t>(std::clamp(skinMatrices, 0, kMaxSkinMatrices)),
                   .lit = state.lighting && space == VertexSpace::Model,
                   .specular = state.specular,
                   .uvTransform = state.uvTransform && textured,
                   .clipPlanes = state.clipPlaneMask != 0,
                   .textured = textured,
                   .colorOp = state.colorOp,
                   .alphaOp = state.alphaOp,
                   .alphaFunc = state.alphaFunc};
    if (!key.lit) return key;
    for (const auto& light : m_values.lights) {
        if (!light) continue;
        ++key.lights;
        key.localLights |= light->kind != LightKind::Directional;
    }
    // Without lights the shader makes no use of the normal, so the switch would only add another
    // variant.
    key.normalizeNormals = state.normalizeNormals && key.lights > 0;
    return key;
}

Matrix CShading::ToClip(VertexSpace space, float depthBias) const {
    const Viewport& port = m_values.viewport;
    const Matrix toDriver = ToDriverSpace(port, depthBias);
    if (space != VertexSpace::Screen) return m_values.view * m_values.projection * toDriver;
    // The projection spans the viewport's own pixels: with x at 100 and a width of 800, 100 maps
    // to -1 and 900 to 1, before the half-pixel shift.
    const auto left = static_cast<float>(port.x), top = static_cast<float>(port.y);
    return Matrix::OrthoOffCenter(left, left + port.width, top + port.height, top, 0, 1) * toDriver;
}

void CShading::SetLighting(CProgram& program, const RenderState& state) const {
    const Material& material = m_values.material;
    const Vec4 ambient = Product(ColorF::From(state.ambient), material.ambient);
    const ColorF& emissive = material.emissive;
    ShaderSurface surface{{ambient.x + emissive.r, ambient.y + emissive.g, ambient.z + emissive.b, material.diffuse.a}};
    // The inverse of the view holds the camera's place in the world. The shader reads it only for
    // specular light, so otherwise neither the inverse nor the second vector is needed.
    if (state.specular) surface.eye = WithW(m_values.view.Inverse().Position(), material.power);
    program.Set(Uniform::Surface, &surface, state.specular ? sizeof surface : sizeof surface.unlit);

    ShaderLight lights[CDevice::kMaxLights];
    size_t count = 0;
    // Lights that are set are packed without gaps, because the shader reads the first LIGHTS
    // entries. KeyFor counts the same array, so the two numbers agree.
    for (const auto& light : m_values.lights)
        if (light) lights[count++] = ToShader(*light, material);
    program.Set(Uniform::Lights, lights, count * sizeof(ShaderLight));
}
