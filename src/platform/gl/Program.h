#pragma once

#include <epoxy/gl.h>

#include <array>
#include <compare>
#include <string>
#include <vector>

#include "platform/RenderState.h"

/// What a pair of shaders is compiled for. States pick a variant; the shaders themselves never branch on them.
struct ProgramKey {
    uint8_t skinMatrices = 0;
    bool lit = false;
    uint8_t lights = 0;
    bool localLights = false;  ///< Some light has a position.
    bool normalizeNormals = false;
    bool specular = false;
    bool uvTransform = false;
    bool clipPlanes = false;
    bool textured = false;
    StageOp colorOp = StageOp::ModulateDiffuse;
    StageOp alphaOp = StageOp::ModulateDiffuse;
    EngineCompareFunc alphaFunc = EngineCompareFunc::Always;

    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 takes the defaulted comparison for a literal 0.
    auto operator<=>(const ProgramKey&) const = default;
};

/// The most palette matrices that a vertex is blended from.
inline constexpr int kMaxSkinMatrices = 4;

/// The vertex shader's inputs, by location.
enum VertexAttribute : GLuint {
    kAttribPosition,
    kAttribDiffuse,
    kAttribSpecular,
    kAttribUv,
    kAttribNormal,
    kAttribWeights,
    kAttribIndices
};

/// The vertex shaders' inputs, declared at those locations.
inline constexpr const char* kVertexInputs = R"(
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec4 aDiffuse;
layout(location = 2) in vec4 aSpecular;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec3 aNormal;
layout(location = 5) in vec3 aWeights;
layout(location = 6) in vec4 aIndices;
)";

/// Compiles the two shaders into the program and links it. Throws, with the driver's reasons, if it cannot.
void BuildProgram(GLuint program, const std::string& vertexShader, const std::string& fragmentShader);

/// One light as the vertex shader reads it.
struct ShaderLight {
    Vec4 diffuse;      ///< Times the material's.
    Vec4 specular;     ///< Times the material's.
    Vec4 direction;    ///< Of length 1; w is a spot's falloff.
    Vec4 position;     ///< w is 0 for a directional light.
    Vec4 attenuation;  ///< w is the range.
    Vec4 cone;         ///< Cosines of half the inner and half the outer angle; z is 1 for a spot.
};

/// The material as the vertex shader reads it.
struct ShaderSurface {
    Vec4 unlit;  ///< The colour that needs no light, and the alpha.
    Vec4 eye;    ///< The camera's position; w is the specular power.
};

enum class Uniform : uint8_t { World, ToClip, UvTransform, ClipPlanes, Surface, Lights, Factor, AlphaRef, Count };

/// A compiled variant. It lives as long as its context.
class CProgram {
public:
    /// Throws if the driver refuses the shaders.
    explicit CProgram(const ProgramKey& key);

    GLuint Name() const { return m_nName; }
    /// Sets a uniform of the program in use, unless it has that value or the variant does not read it.
    void Set(Uniform uniform, const void* value, size_t size);
    template <class T>
    void Set(Uniform uniform, const T& value) {
        Set(uniform, &value, sizeof value);
    }

private:
    struct Slot {
        GLint location = -1;
        std::vector<float> value;
    };

    GLuint m_nName;
    std::array<Slot, static_cast<size_t>(Uniform::Count)> m_slots;
};
