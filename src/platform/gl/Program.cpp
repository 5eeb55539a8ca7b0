/*
 * Builds the shaders for one ProgramKey and remembers what each uniform was last set to. Preamble
 * turns the key into #define lines ahead of two fixed sources, so the preprocessor drops what the
 * variant does not need, while the stage operations and the alpha test are pasted in as
 * expressions. The constructor then looks up the uniforms, and a location of -1 makes Set skip
 * those that the variant does not read. Set writes to the program in use, so this program must be
 * made current first.
 */
#include "platform/gl/Program.h"

#include <cstring>
#include <string>

#include "base/Error.h"

namespace {

// Matrices are uploaded as they lie in memory, which makes a row-vector matrix a column-vector one.
constexpr const char* kVertexShader = R"(
uniform mat4 uWorld;
uniform mat4 uToClip;
uniform mat4 uUvTransform;
uniform vec4 uClipPlanes[6];
uniform vec4 uSurface[2];
#if LIGHTS > 0
uniform vec4 uLights[LIGHTS * 6];
#endif
#if SKIN_MATRICES > 0
layout(std140) uniform Palette { mat4 uPalette[256]; };
#endif

out vec4 vDiffuse;
#if CLIP_PLANES
out float gl_ClipDistance[6];
#endif
#if SPECULAR
out vec3 vSpecular;
#endif
#if TEXTURED
out vec2 vUv;
#endif

// By the inverse transpose, which keeps a normal square to its surface under any scale.
vec3 TurnNormal(mat4 m) {
    mat3 cofactors = mat3(cross(m[1].xyz, m[2].xyz), cross(m[2].xyz, m[0].xyz), cross(m[0].xyz, m[1].xyz));
    float volume = dot(m[0].xyz, cofactors[0]);
    return cofactors * aNormal / (volume == 0.0 ? 1.0 : volume);
}

vec3 Unit(vec3 v) {
    return v * inversesqrt(max(dot(v, v), 1e-30));
}

#if LIGHTS > 0
void AddLight(int first, vec3 position, vec3 normal, inout vec3 diffuse, inout vec3 specular) {
    vec4 direction = uLights[first + 2];
    vec3 toLight = -direction.xyz;
    float strength = 1.0;
#if LOCAL_LIGHTS
    vec4 source = uLights[first + 3], attenuation = uLights[first + 4], cone = uLights[first + 5];
    if (source.w != 0.0) {
        float away = distance(source.xyz, position);
        toLight = Unit(source.xyz - position);
        strength = step(away, attenuation.w) / max(dot(attenuation.xyz, vec3(1.0, away, away * away)), 1e-6);
        float inside = clamp((dot(-toLight, direction.xyz) - cone.y) / max(cone.x - cone.y, 1e-6), 0.0, 1.0);
        if (cone.z != 0.0) strength *= inside > 0.0 ? pow(inside, direction.w) : 0.0;
    }
#endif
    float facing = dot(normal, toLight);
    diffuse += uLights[first].rgb * max(facing, 0.0) * strength;
#if SPECULAR
    float gleam = dot(normal, Unit(Unit(uSurface[1].xyz - position) + toLight));
    if (facing > 0.0 && gleam > 0.0) specular += uLights[first + 1].rgb * pow(gleam, uSurface[1].w) * strength;
#endif
}
#endif

void main() {
#if SKIN_MATRICES > 0
    vec4 position = vec4(0.0);
    vec3 normal = vec3(0.0);
    float rest = 1.0;
    for (int i = 0; i < SKIN_MATRICES; ++i) {
        float weight = i == SKIN_MATRICES - 1 ? rest : vec4(aWeights, 0.0)[i];
        mat4 bone = uPalette[int(aIndices[i] * 255.0 + 0.5)];
        position += bone * aPosition * weight;
        normal += TurnNormal(bone) * weight;
        rest -= weight;
    }
#else
    vec4 position = uWorld * aPosition;
    vec3 normal = TurnNormal(uWorld);
#endif
    gl_Position = uToClip * position;

#if LIT
#if NORMALIZE_NORMALS
    normal = Unit(normal);
#endif
    vec3 diffuse = uSurface[0].rgb, specular = vec3(0.0);
#if LIGHTS > 0
    for (int i = 0; i < LIGHTS; ++i) AddLight(i * 6, position.xyz, normal, diffuse, specular);
#endif
    vDiffuse = clamp(vec4(diffuse, uSurface[0].a), 0.0, 1.0);
#else
    vec3 specular = aSpecular.rgb;
    vDiffuse = aDiffuse;
#endif
#if SPECULAR
    vSpecular = clamp(specular, 0.0, 1.0);
#endif

#if UV_TRANSFORM
    vUv = (uUvTransform * vec4(aUv, 1.0, 0.0)).xy;
#elif TEXTURED
    vUv = aUv;
#endif
#if CLIP_PLANES
    for (int i = 0; i < 6; ++i) gl_ClipDistance[i] = dot(uClipPlanes[i], position);
#endif
}
)";

// The alpha is rounded to a whole number from 0 to 255 before the test, so that equality with a
// whole reference is exact: 0.5 becomes floor(127.5 + 0.5) = 128. Specular light is added after
// the stage operations and leaves the alpha alone.
constexpr const char* kFragmentShader = R"(
uniform sampler2D uTexture;
uniform vec4 uFactor;
uniform vec4 uAlphaRef;

in vec4 vDiffuse;
#if SPECULAR
in vec3 vSpecular;
#endif
#if TEXTURED
in vec2 vUv;
#endif
out vec4 color;

void main() {
#if TEXTURED
    vec4 texel = texture(uTexture, vUv);
#else
    vec4 texel = vec4(1.0);
#endif
    color = vec4((COLOR_OP).rgb, (ALPHA_OP).a);
#if SPECULAR
    color.rgb += vSpecular;
#endif
    float alpha = floor(color.a * 255.0 + 0.5);
    if (!(ALPHA_PASSES)) discard;
}
)";

// Indexed by the number of the StageOp, so the order must follow that enumeration. The third is a
// sum that cannot pass 1 for inputs within 0..1: 0.5 and 0.5 give 1 - 0.25 = 0.75.
constexpr const char* kStageOps[] = {"texel * vDiffuse", "texel * uFactor", "texel + uFactor - texel * uFactor",
                                     "texel", "vDiffuse"};
constexpr const char* kAlphaTests[] = {"false",
                                       "true",
                                       "alpha < uAlphaRef.x",
                                       "alpha <= uAlphaRef.x",
                                       "alpha == uAlphaRef.x",
                                       "alpha != uAlphaRef.x",
                                       "alpha >= uAlphaRef.x",
                                       "alpha > uAlphaRef.x"};
// In the order of Uniform, whose values index m_slots, which the constructor fills from this list.
constexpr const char* kUniformNames[] = {"uWorld",   "uToClip", "uUvTransform", "uClipPlanes",
                                         "uSurface", "uLights", "uFactor",      "uAlphaRef"};

template <class Enum, size_t kCount>
const char* Pick(const char* const (&choices)[kCount], Enum choice) {
    // The remainder keeps a value outside the enumeration from reading past the table: 9 among the
    // eight alpha tests picks number 1, "true".
    return choices[static_cast<size_t>(choice) % kCount];
}

std::string Preamble(const ProgramKey& key) {
    // Switches that are off are still defined, as 0, so the shaders can test each with a plain
    // #if, and the counts can serve as loop bounds and array sizes too.
    const std::pair<const char*, int> switches[] = {{"SKIN_MATRICES", key.skinMatrices},
                                                    {"LIT", key.lit},
                                                    {"LIGHTS", key.lights},
                                                    {"LOCAL_LIGHTS", key.localLights},
                                                    {"NORMALIZE_NORMALS", key.normalizeNormals},
                                                    {"SPECULAR", key.specular},
                                                    {"UV_TRANSFORM", key.uvTransform},
                                                    {"CLIP_PLANES", key.clipPlanes},
                                                    {"TEXTURED", key.textured}};
    // GLSL allows nothing but comments and white space ahead of #version, so this line must open
    // the text.
    std::string text = "#version 330 core\n";
    for (const auto& [name, value] : switches) text += Format("#define %s %d\n", name, value);
    // These expressions use variables of the fragment shader. The vertex shader gets the same
    // lines but never mentions the three macros, so they are not expanded there.
    return text + Format("#define COLOR_OP %s\n#define ALPHA_OP %s\n#define ALPHA_PASSES %s\n",
                         Pick(kStageOps, key.colorOp), Pick(kStageOps, key.alphaOp), Pick(kAlphaTests, key.alphaFunc));
}

// Throws with the driver's log unless the shader or program reached `status`.
template <class GetStatus, class GetLog>
void ThrowUnless(GLuint object, GLenum status, GetStatus getStatus, GetLog getLog, const char* what) {
    GLint reached = GL_FALSE;
    getStatus(object, status, &reached);
    if (reached) return;
    // Empty at first, so that the message is still a valid string if the driver writes no log. A
    // longer log is cut to fit.
    char log[1024] = "";
    getLog(object, sizeof log, nullptr, log);
    ThrowError("BuildProgram", "%s\n%s", what, log);
}

void AttachShader(GLuint program, GLenum type, const std::string& source) {
    const GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // The driver puts off the deletion while the shader is attached to the program. It can
    // therefore still be queried below, and needs no owner of its own here.
    glDeleteShader(shader);

    ThrowUnless(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, "Cannot compile a shader");
}

}  // namespace

void BuildProgram(GLuint program, const std::string& vertexShader, const std::string& fragmentShader) {
    AttachShader(program, GL_VERTEX_SHADER, vertexShader);
    AttachShader(program, GL_FRAGMENT_SHADER, fragmentShader);
    glLinkProgram(program);
    ThrowUnless(program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, "Cannot link the shaders");
}

CProgram::CProgram(const ProgramKey& key) : m_nName(glCreateProgram()) {
    const std::string preamble = Preamble(key);
    // The preamble leads both sources because of its #version line. The inputs must be declared
    // ahead of the vertex shader that reads them.
    BuildProgram(m_nName, preamble + kVertexInputs + kVertexShader, preamble + kFragmentShader);
    for (size_t i = 0; i < m_slots.size(); ++i) m_slots[i].location = glGetUniformLocation(m_nName, kUniformNames[i]);
}

// Uniform values belong to their program, so the last value sent through a slot is still the
// driver's, and an equal one needs no call. A new slot holds no floats, so its first value is
// sent. `size` is in bytes; a size of 0, as when there are no lights, sends nothing.
void CProgram::Set(Uniform uniform, const void* value, size_t size) {
    Slot& slot = m_slots[static_cast<size_t>(uniform)];
    const size_t floats = size / sizeof(float);
    if (slot.location < 0 || floats == 0) return;
    if (slot.value.size() == floats && std::memcmp(slot.value.data(), value, size) == 0) return;
    slot.value.resize(floats);
    std::memcpy(slot.value.data(), value, size);
    // The matrices must come first in Uniform, up to UvTransform, as this comparison tells them
    // from the vectors. Everything else goes up as an array of vec4: two lights of six vectors are
    // 48 floats, so 12 elements. A short array leaves the later elements as they were.
    if (uniform <= Uniform::UvTransform) glUniformMatrix4fv(slot.location, 1, GL_FALSE, slot.value.data());
    else glUniform4fv(slot.location, static_cast<GLsizei>(floats / 4), slot.value.data());
}
