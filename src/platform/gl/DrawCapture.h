#pragma once

#include <array>
#include <vector>

#include "base/Bytes.h"
#include "platform/Device.h"
#include "platform/gl/GlObject.h"

/// The draw calls of one frame as the driver was given them, with copies of the vertices and indices they read, to be
/// drawn again bare: the same triangles and textures through one shader, with no game and no state cache in between.
/// What that costs is what the driver spends on the frame's triangles anyway. For the device's thread.
class CDrawCapture {
public:
    using Palette = std::array<Matrix, CDevice::kMaxPalette>;

    /// How the next call is set up. `world` and `toClip` take its positions to the driver's clip space, as the game's
    /// shaders do; the palette is read only with skin matrices.
    struct Setup {
        RenderState state;
        TexturePtr texture;
        GLuint sampler = 0;
        Viewport viewport;
        Matrix world, toClip;
        int skinMatrices = 0;
        const Palette* palette = nullptr;
    };

    /// Comes before each Add.
    void Prepare(Setup setup) { m_setup = std::move(setup); }
    /// The call, with what it reads: vertices from the first that it names, indices (empty for none) from its first.
    void Add(Primitive primitive, uint32_t format, size_t stride, ByteView vertices, ByteView indices, size_t indexSize,
             size_t count);

    /// The driver was told to start drawing the calls so far.
    void Flush() {
        if (!m_vecDraws.empty()) m_vecDraws.back()->flushAfter = true;
    }

    size_t DrawCalls() const { return m_vecDraws.size(); }
    /// Draws every call into the bound target, flushed where the frame was. Leaves the driver's states, bindings and
    /// program changed.
    void Replay();

private:
    struct Call {
        Setup setup;
        GLenum mode;
        uint32_t format;
        size_t stride;
        std::vector<uint8_t> vertices, indices;
        GLenum indexType;
        GLsizei count;
        GLintptr paletteOffset = 0;
        bool flushAfter = false;
        CGlObject vertexArray{CGlObject::Kind::VertexArray};
        CGlObject vertexBuffer{CGlObject::Kind::Buffer};
        CGlObject indexBuffer{CGlObject::Kind::Buffer};
    };

    /// Hands the driver the copies, once, so that replaying uploads nothing.
    void Upload();

    Setup m_setup;
    std::vector<std::unique_ptr<Call>> m_vecDraws;
    std::vector<Palette> m_vecPalettes;
    bool m_bUploaded = false;
    GLuint m_nProgram = 0;
    GLint m_nToClip = -1, m_nWorld = -1, m_nSkin = -1;
    CGlObject m_paletteBuffer{CGlObject::Kind::Buffer};
    CGlObject m_white{CGlObject::Kind::Texture};
};
