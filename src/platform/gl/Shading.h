#pragma once

#include <array>
#include <map>
#include <optional>

#include "platform/Device.h"
#include "platform/gl/Program.h"
#include "platform/gl/StateCache.h"

/// The space that a draw's positions are in.
enum class VertexSpace : uint8_t { Model, World, Screen };

/// Turns the fixed-function values into a shader variant and its uniforms.
class CShading {
public:
    struct Values {
        Matrix world, view, projection, uvTransform;
        Viewport viewport;
        Material material;
        std::array<std::optional<DeviceLight>, CDevice::kMaxLights> lights;
        std::array<Vec4, CDevice::kMaxClipPlanes> clipPlanes;
    };

    CShading();

    Values& Current() { return m_values; }
    void SetPaletteMatrix(int slot, const Matrix& matrix);

    /// Readies the driver for a draw. Only vertices in model space are lit or skinned, and those that are not skinned
    /// are placed by `world`.
    void Apply(CStateCache& cache, const RenderState& state, VertexSpace space, int skinMatrices, bool textured,
               const Matrix& world);
    /// From the world, or from the viewport's pixels for vertices in screen space, to the driver's clip space.
    Matrix ToClip(VertexSpace space, float depthBias) const;
    const std::array<Matrix, CDevice::kMaxPalette>& Palette() const { return m_palette; }
    /// Binds the palette again, after others have bound buffers of their own.
    void Reapply() { glBindBuffer(GL_UNIFORM_BUFFER, m_paletteBuffer.Name()); }

private:
    ProgramKey KeyFor(const RenderState& state, VertexSpace space, int skinMatrices, bool textured) const;
    void SetLighting(CProgram& program, const RenderState& state) const;
    void UploadPalette();

    Values m_values;
    std::map<ProgramKey, CProgram> m_mapPrograms;
    std::array<Matrix, CDevice::kMaxPalette> m_palette;
    int m_nChangedSlots = 0;  ///< No slot from this one on has changed since the upload.
    CGlObject m_paletteBuffer{CGlObject::Kind::Buffer};
};
