#include "platform/gl/DrawCapture.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>

#include "base/Format.h"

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

constexpr const char* kNumberShader = R"(
uniform int uId;
out vec4 color;

void main() {
    color = vec4(ivec4(uId, uId >> 8, uId >> 16, 255) & 255) / 255.0;
}
)";

constexpr const char* kPrimitiveNames[] = {"lines", "line strip", "triangles", "triangle strip", "triangle fan"};
constexpr const char* kSpaceNames[] = {"model", "world", "screen"};

std::string Joined(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (const std::string_view part : parts) text.append(part);
    return text;
}

GLuint BareProgram(const char* fragmentShader) {
    constexpr std::string_view kVersion = "#version 330 core\n";
    const GLuint program = glCreateProgram();
    try {
        BuildProgram(program, Joined({kVersion, kVertexInputs, kVertexShader}), Joined({kVersion, fragmentShader}));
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

/// The numbers of the vertices that a call reads, each once: a buffer's call may name a few of many.
std::vector<size_t> UsedVertices(GLenum indexType, ByteView indices, GLsizei count, size_t vertexCount) {
    std::vector<size_t> used;
    if (indexType == 0) {
        for (size_t i = 0; i < std::min(static_cast<size_t>(count), vertexCount); ++i) used.push_back(i);
        return used;
    }
    const size_t indexSize = indexType == GL_UNSIGNED_SHORT ? sizeof(uint16_t) : sizeof(uint32_t);
    for (size_t at = 0; at + indexSize <= indices.size(); at += indexSize) {
        uint32_t index = 0;
        if (indexSize == sizeof(uint16_t)) {
            uint16_t narrow = 0;
            std::memcpy(&narrow, &indices[at], sizeof(narrow));
            index = narrow;
        } else {
            std::memcpy(&index, &indices[at], sizeof(index));
        }
        if (index < vertexCount) used.push_back(index);
    }
    std::sort(used.begin(), used.end());
    used.erase(std::unique(used.begin(), used.end()), used.end());
    return used;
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

CDrawCapture::~CDrawCapture() {
    for (const GLuint program : {m_shaded.name, m_numbered.name}) {
        if (program) glDeleteProgram(program);
    }
}

void CDrawCapture::Upload() {
    m_bUploaded = true;
    for (auto [program, fragmentShader] : {std::pair{&m_shaded, kFragmentShader}, {&m_numbered, kNumberShader}}) {
        program->name = BareProgram(fragmentShader);
        program->toClip = glGetUniformLocation(program->name, "uToClip");
        program->world = glGetUniformLocation(program->name, "uWorld");
        program->skin = glGetUniformLocation(program->name, "uSkin");
        program->id = glGetUniformLocation(program->name, "uId");
    }
    glUseProgram(m_shaded.name);
    glUniform1i(glGetUniformLocation(m_shaded.name, "uTexture"), 0);

    // A call without a texture reads white, as the game's untextured shaders do.
    constexpr uint32_t kWhite = 0xFFFFFFFF;
    glBindTexture(GL_TEXTURE_2D, m_white.Name());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_BGRA, GL_UNSIGNED_BYTE, &kWhite);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);

    constexpr float kNoArea[3][3] = {};
    glBindVertexArray(m_noArea.Name());
    BindVertexSource({m_noAreaVertices.Name(), 0, Fvf::kXyz, sizeof(kNoArea[0])});
    Fill(GL_ARRAY_BUFFER, m_noAreaVertices.Name(), std::span<const float>(&kNoArea[0][0], 9));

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

void CDrawCapture::Begin(const Program& program) {
    if (!m_bUploaded) Upload();
    glUseProgram(program.name);
    glActiveTexture(GL_TEXTURE0);
    for (int i = 0; i < CDevice::kMaxClipPlanes; ++i) glDisable(GL_CLIP_DISTANCE0 + i);
}

void CDrawCapture::Draw(const Program& program, Call& call) {
    const Setup& setup = call.setup;
    ApplyBlendDepthCull(setup.state);
    if (&program == &m_numbered) {
        glDisable(GL_BLEND);
        const GLboolean written = setup.state.blend ? GL_FALSE : GL_TRUE;
        glColorMask(written, written, written, written);
    }
    glViewport(setup.viewport.x, setup.viewport.y, setup.viewport.width, setup.viewport.height);
    glDepthRange(setup.viewport.minZ, setup.viewport.maxZ);
    glBindTexture(GL_TEXTURE_2D, setup.texture ? setup.texture->Storage().Name() : m_white.Name());
    glBindSampler(0, setup.texture ? setup.sampler : 0);
    glUniformMatrix4fv(program.world, 1, GL_FALSE, &setup.world.m[0][0]);
    glUniformMatrix4fv(program.toClip, 1, GL_FALSE, &setup.toClip.m[0][0]);
    glUniform1i(program.skin, setup.skinMatrices);
    if (setup.skinMatrices > 0)
        glBindBufferRange(GL_UNIFORM_BUFFER, 1, m_paletteBuffer.Name(), call.paletteOffset, sizeof(Palette));
    glBindVertexArray(call.vertexArray.Name());
    if (call.indexType == 0) glDrawArrays(call.mode, 0, call.count);
    else glDrawElements(call.mode, call.count, call.indexType, nullptr);
}

void CDrawCapture::Replay() {
    Begin(m_shaded);
    for (const auto& call : m_vecDraws) {
        Draw(m_shaded, *call);
        if (call->flushAfter) glFlush();
    }
}

std::string CDrawCapture::Describe(const Call& call) {
    const Setup& setup = call.setup;
    const auto primitive = std::find(std::begin(kPrimitives), std::end(kPrimitives), call.mode) - kPrimitives;
    std::string text = Format("%s, %s", kPrimitiveNames[primitive], kSpaceNames[static_cast<size_t>(setup.space)]);
    if (setup.skinMatrices > 0) text += Format(", skinned by %d", setup.skinMatrices);
    if (!setup.texture) text += ", untextured";
    else {
        const std::string& name = setup.texture->Storage().name;
        text += Format(", %dx%d %s", setup.texture->Width(), setup.texture->Height(), name.empty() ? "picture" : name);
    }
    text += setup.state.blend ? ", blended" : ", opaque";
    // Where the vertices that it reads fall in the viewport, unskinned, and the highest alpha of their colours.
    const std::optional<VertexLayout> layout = VertexLayout::Of(call.format);
    if (layout && call.stride >= static_cast<size_t>(layout->size)) {
        const Matrix toClip = setup.world * setup.toClip;
        float left = 1, top = 1, right = -1, bottom = -1;
        uint32_t alpha = 0;
        for (const size_t vertex :
             UsedVertices(call.indexType, call.indices, call.count, call.vertices.size() / call.stride)) {
            const size_t at = vertex * call.stride;
            float position[3];
            std::memcpy(position, &call.vertices[at], sizeof(position));
            const Vec4 clip = Transform({position[0], position[1], position[2], 1}, toClip);
            if (clip.w > 0) {
                left = std::min(left, clip.x / clip.w), right = std::max(right, clip.x / clip.w);
                // The target's first row is the driver's bottom one.
                top = std::min(top, clip.y / clip.w), bottom = std::max(bottom, clip.y / clip.w);
            }
            if (layout->diffuse != VertexLayout::kAbsent) {
                uint32_t colour = 0;
                std::memcpy(&colour, &call.vertices[at + static_cast<size_t>(layout->diffuse)], sizeof(colour));
                alpha = std::max(alpha, colour >> 24);
            }
        }
        const auto pixel = [](float ndc, int origin, int size) {
            return origin + static_cast<int>(std::lround((std::clamp(ndc, -1.0f, 1.0f) + 1) / 2 * size));
        };
        if (setup.skinMatrices == 0 && left <= right) {
            const Viewport& view = setup.viewport;
            text += Format(", at %d,%d to %d,%d", pixel(left, view.x, view.width), pixel(top, view.y, view.height),
                           pixel(right, view.x, view.width), pixel(bottom, view.y, view.height));
        }
        if (layout->diffuse != VertexLayout::kAbsent && alpha < 255) text += Format(", alpha up to %d", alpha);
    }
    if (setup.state.alphaFunc != EngineCompareFunc::Always) text += ", alpha test";
    if (setup.state.depthTest) text += setup.state.depthWrite ? ", depth tested and written" : ", depth tested";
    if (setup.state.cull == EngineCullMode::None) text += ", both faces";
    return text;
}

std::vector<CapturedCallCost> CDrawCapture::Cost(int rounds, int width, int height,
                                                 const std::function<void()>& clear) {
    using Clock = std::chrono::steady_clock;
    const auto micros = [](Clock::duration span) { return std::chrono::duration<double, std::micro>(span).count(); };
    const size_t calls = m_vecDraws.size();
    std::vector<CapturedCallCost> costs(calls);
    for (size_t i = 0; i < calls; ++i) {
        const Call& call = *m_vecDraws[i];
        costs[i].what = Describe(call);
        const size_t vertexCount = call.vertices.size() / std::max<size_t>(call.stride, 1);
        costs[i].vertices =
            static_cast<uint32_t>(UsedVertices(call.indexType, call.indices, call.count, vertexCount).size());
        const auto count = static_cast<uint32_t>(call.count);
        costs[i].triangles = call.mode == GL_TRIANGLES                             ? count / 3
                             : call.mode == GL_LINES || call.mode == GL_LINE_STRIP ? 0
                                                                                   : std::max(count, 2u) - 2;
    }

    // What finishing costs the driver by itself, after a call that draws nothing.
    const auto finishAlone = [&] {
        glBindVertexArray(m_noArea.Name());
        glUniform1i(m_shaded.skin, 0);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        const Clock::time_point start = Clock::now();
        glFinish();
        return micros(Clock::now() - start);
    };
    std::vector<double> finishes;
    std::vector<std::vector<double>> issued(calls), drawn(calls);
    for (int round = 0; round < rounds; ++round) {
        clear();
        Begin(m_shaded);
        glFinish();
        for (size_t i = 0; i < calls; ++i) {
            const Clock::time_point start = Clock::now();
            Draw(m_shaded, *m_vecDraws[i]);
            const Clock::time_point issue = Clock::now();
            glFinish();
            issued[i].push_back(micros(issue - start));
            drawn[i].push_back(micros(Clock::now() - issue));
            finishes.push_back(finishAlone());
        }
    }
    const auto median = [](std::vector<double>& samples) {
        if (samples.empty()) return 0.0;
        std::nth_element(samples.begin(), samples.begin() + samples.size() / 2, samples.end());
        return samples[samples.size() / 2];
    };
    const double finish = median(finishes);
    for (size_t i = 0; i < calls; ++i) {
        costs[i].issueMicros = median(issued[i]);
        costs[i].drawMicros = median(drawn[i]) - finish;
    }

    // The pixels that pass, and those whose colour the call changes.
    std::vector<GLuint> queries(calls);
    glGenQueries(static_cast<GLsizei>(calls), queries.data());
    const size_t area = static_cast<size_t>(width) * static_cast<size_t>(height);
    std::vector<uint32_t> before(area), after(area);
    clear();
    Begin(m_shaded);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, before.data());
    for (size_t i = 0; i < calls; ++i) {
        glBeginQuery(GL_SAMPLES_PASSED, queries[i]);
        Draw(m_shaded, *m_vecDraws[i]);
        glEndQuery(GL_SAMPLES_PASSED);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, after.data());
        for (size_t pixel = 0; pixel < area; ++pixel) costs[i].changedPixels += before[pixel] != after[pixel];
        before.swap(after);
    }
    for (size_t i = 0; i < calls; ++i) {
        GLuint64 samples = 0;
        glGetQueryObjectui64v(queries[i], GL_QUERY_RESULT, &samples);
        costs[i].pixels = samples;
    }
    glDeleteQueries(static_cast<GLsizei>(calls), queries.data());

    // Each opaque call writes its number (from 1) where it draws; what is left says which of them drew each pixel
    // last. Blended calls only test and write depth, as they do when drawn.
    clear();
    Begin(m_numbered);
    for (size_t i = 0; i < calls; ++i) {
        glUniform1i(m_numbered.id, static_cast<GLint>(i + 1));
        Draw(m_numbered, *m_vecDraws[i]);
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, before.data());
    for (const uint32_t pixel : before) {
        const uint32_t id = pixel & 0xFFFFFF;
        if (id > 0 && id <= calls) ++costs[id - 1].shownPixels;
    }
    clear();
    return costs;
}
