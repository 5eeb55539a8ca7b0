#include "platform/gl/DrawCapture.h"

#include <algorithm>
#include <string>

#include "platform/gl/Program.h"
#include "platform/gl/StateCache.h"
#include "platform/gl/TextureStorage.h"

namespace {

constexpr GLenum kPrimitives[] = {GL_LINES, GL_LINE_STRIP, GL_TRIANGLES, GL_TRIANGLE_STRIP, GL_TRIANGLE_FAN};

// One shader for every call: the positions as the game's shaders place them, the texture times the vertex colour.
// Nothing is lit, clipped or tested for alpha.
constexpr const char* kVertexShader = R"(
uniform mat4 uWorld;
uniform mat4 uToClip;
uniform int uSkin;
layout(std140) uniform Palette { mat4 uPalette[256]; };
out vec4 vDiffuse;
out vec2 vUv;

void main() {
    vec4 position = uWorld * aPosition;
    if (uSkin > 0) {
        position = vec4(0.0);
        float rest = 1.0;
        for (int i = 0; i < uSkin; ++i) {
            float weight = i == uSkin - 1 ? rest : vec4(aWeights, 0.0)[i];
            position += uPalette[int(aIndices[i] * 255.0 + 0.5)] * aPosition * weight;
            rest -= weight;
        }
    }
    gl_Position = uToClip * position;
    vDiffuse = aDiffuse;
    vUv = aUv;
}
)";

constexpr const char* kFragmentShader = R"(
uniform sampler2D uTexture;
in vec4 vDiffuse;
in vec2 vUv;
out vec4 color;

void main() {
    color = texture(uTexture, vUv) * vDiffuse;
}
)";

std::string Joined(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (const std::string_view part : parts) text.append(part);
    return text;
}

GLuint BareProgram() {
    constexpr std::string_view kVersion = "#version 330 core\n";
    const GLuint program = glCreateProgram();
    try {
        BuildProgram(program, Joined({kVersion, kVertexInputs, kVertexShader}), Joined({kVersion, kFragmentShader}));
    } catch (...) {
        glDeleteProgram(program);
        throw;
    }
    // The game's programs read their palette from binding 0.
    glUniformBlockBinding(program, glGetUniformBlockIndex(program, "Palette"), 1);
    return program;
}

template <class T>
void Fill(GLenum target, GLuint buffer, std::span<const T> content) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(content.size_bytes()), content.data(), GL_STATIC_DRAW);
}

}  // namespace

void CDrawCapture::Add(Primitive primitive, uint32_t format, size_t stride, ByteView vertices, ByteView indices,
                       size_t indexSize, size_t count) {
    auto call = std::make_unique<Call>();
    call->setup = m_setup;
    call->mode = kPrimitives[static_cast<size_t>(primitive)];
    call->format = format;
    call->stride = stride;
    call->vertices.assign(vertices.begin(), vertices.end());
    call->indices.assign(indices.begin(), indices.end());
    call->indexType = indices.empty() ? 0 : indexSize == sizeof(uint16_t) ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
    call->count = static_cast<GLsizei>(count);
    call->setup.skinMatrices = std::clamp(m_setup.skinMatrices, 0, kMaxSkinMatrices);
    if (call->setup.skinMatrices > 0 && m_setup.palette) {
        call->paletteOffset = static_cast<GLintptr>(m_vecPalettes.size() * sizeof(Palette));
        m_vecPalettes.push_back(*m_setup.palette);
    }
    call->setup.palette = nullptr;
    m_vecDraws.push_back(std::move(call));
}

void CDrawCapture::Upload() {
    m_bUploaded = true;
    m_nProgram = BareProgram();
    m_nToClip = glGetUniformLocation(m_nProgram, "uToClip");
    m_nWorld = glGetUniformLocation(m_nProgram, "uWorld");
    m_nSkin = glGetUniformLocation(m_nProgram, "uSkin");
    glUseProgram(m_nProgram);
    glUniform1i(glGetUniformLocation(m_nProgram, "uTexture"), 0);

    // A call without a texture reads white, as the game's untextured shaders do.
    constexpr uint32_t kWhite = 0xFFFFFFFF;
    glBindTexture(GL_TEXTURE_2D, m_white.Name());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_BGRA, GL_UNSIGNED_BYTE, &kWhite);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);

    if (!m_vecPalettes.empty())
        Fill(GL_UNIFORM_BUFFER, m_paletteBuffer.Name(), std::span<const Palette>(m_vecPalettes));
    for (const auto& call : m_vecDraws) {
        glBindVertexArray(call->vertexArray.Name());
        const GLuint indices = call->indices.empty() ? 0 : call->indexBuffer.Name();
        BindVertexSource({call->vertexBuffer.Name(), indices, call->format, call->stride});
        Fill(GL_ARRAY_BUFFER, call->vertexBuffer.Name(), std::span<const uint8_t>(call->vertices));
        if (indices) Fill(GL_ELEMENT_ARRAY_BUFFER, indices, std::span<const uint8_t>(call->indices));
    }
}

void CDrawCapture::Replay() {
    if (!m_bUploaded) Upload();
    glUseProgram(m_nProgram);
    glActiveTexture(GL_TEXTURE0);
    for (int i = 0; i < CDevice::kMaxClipPlanes; ++i) glDisable(GL_CLIP_DISTANCE0 + i);
    for (const auto& call : m_vecDraws) {
        const Setup& setup = call->setup;
        ApplyBlendDepthCull(setup.state);
        glViewport(setup.viewport.x, setup.viewport.y, setup.viewport.width, setup.viewport.height);
        glDepthRange(setup.viewport.minZ, setup.viewport.maxZ);
        glBindTexture(GL_TEXTURE_2D, setup.texture ? setup.texture->Storage().Name() : m_white.Name());
        glBindSampler(0, setup.texture ? setup.sampler : 0);
        glUniformMatrix4fv(m_nWorld, 1, GL_FALSE, &setup.world.m[0][0]);
        glUniformMatrix4fv(m_nToClip, 1, GL_FALSE, &setup.toClip.m[0][0]);
        glUniform1i(m_nSkin, setup.skinMatrices);
        if (setup.skinMatrices > 0)
            glBindBufferRange(GL_UNIFORM_BUFFER, 1, m_paletteBuffer.Name(), call->paletteOffset, sizeof(Palette));
        glBindVertexArray(call->vertexArray.Name());
        if (call->indexType == 0) glDrawArrays(call->mode, 0, call->count);
        else glDrawElements(call->mode, call->count, call->indexType, nullptr);
        if (call->flushAfter) glFlush();
    }
}
