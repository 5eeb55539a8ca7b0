#pragma once

#include <array>
#include <functional>
#include <vector>

#include "base/Bytes.h"
#include "platform/Device.h"
#include "platform/gl/GlObject.h"
#include "platform/gl/Shading.h"

/// The draw calls of one frame as the driver was given them, with copies of the vertices and indices they read, to be
/// drawn again bare: the same triangles and textures through one shader, with no game and no state cache in between.
/// What that costs is what the driver spends on the frame's triangles anyway. For the device's thread.
class CDrawCapture {
public:
    using Palette = std::array<Matrix, CDevice::kMaxPalette>;

    CDrawCapture() = default;
    ~CDrawCapture();
    CDrawCapture(const CDrawCapture&) = delete;
    CDrawCapture& operator=(const CDrawCapture&) = delete;

    /// How the next call is set up. `world` and `toClip` take its positions to the driver's clip space, as the game's
    /// shaders do; the palette is read only with skin matrices.
    struct Setup {
        RenderState state;
        TexturePtr texture;
        GLuint sampler = 0;
        Viewport viewport;
        VertexSpace space = VertexSpace::World;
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
    /// Each call drawn as Replay draws it, but on its own: the driver finishes what came before, and is timed through
    /// the call and until it has finished it, `rounds` times after `clear`, which clears the bound target. Then once
    /// more for the pixels that pass and those that change, and once for the pixels of the `width` x `height` target
    /// that each opaque call drew last. Leaves the driver as Replay does, and the target cleared.
    std::vector<CapturedCallCost> Cost(int rounds, int width, int height, const std::function<void()>& clear);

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

    /// The one shader of a replay: the texture times the vertex colour, or for the listing of who drew a pixel last,
    /// the call's number as a colour.
    struct Program {
        GLuint name = 0;
        GLint toClip = -1, world = -1, skin = -1, id = -1;
    };

    /// Hands the driver the copies, once, so that replaying uploads nothing.
    void Upload();
    void Begin(const Program& program);
    void Draw(const Program& program, Call& call);
    /// What the call is, for the listing of costs.
    static std::string Describe(const Call& call);

    Setup m_setup;
    std::vector<std::unique_ptr<Call>> m_vecDraws;
    std::vector<Palette> m_vecPalettes;
    bool m_bUploaded = false;
    Program m_shaded, m_numbered;
    CGlObject m_paletteBuffer{CGlObject::Kind::Buffer};
    CGlObject m_white{CGlObject::Kind::Texture};
    /// A triangle without area, which the driver sets up and then drops.
    CGlObject m_noArea{CGlObject::Kind::VertexArray};
    CGlObject m_noAreaVertices{CGlObject::Kind::Buffer};
};
