#pragma once

#include <cstdint>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "base/Math.h"
#include "base/Singleton.h"
#include "platform/DeviceBuffer.h"
#include "platform/Image.h"
#include "platform/RenderState.h"
#include "platform/Texture.h"
#include "platform/VertexFormat.h"

enum class Primitive : uint8_t { LineList, LineStrip, TriangleList, TriangleStrip, TriangleFan };

/// How many vertices (or indices) make that many lines or triangles.
constexpr size_t ElementCount(Primitive primitive, size_t primitives) {
    switch (primitive) {
    case Primitive::LineList: return primitives * 2;
    case Primitive::LineStrip: return primitives + 1;
    case Primitive::TriangleList: return primitives * 3;
    default: return primitives + 2;
    }
}

/// A draw from buffers. One that reaches outside them, or whose stride is too short for its format, draws nothing.
struct BufferDraw {
    Primitive primitive = Primitive::TriangleList;
    uint32_t format = 0;  ///< Fvf bits
    size_t stride = 0;
    const CDeviceBuffer* vertices = nullptr;
    const CDeviceBuffer* indices = nullptr;  ///< null: the vertices in order
    size_t indexSize = 2;                    ///< 2 or 4
    size_t baseVertex = 0;                   ///< added to every index; without indices, the first vertex
    size_t firstIndex = 0;
    size_t count = 0;  ///< of indices; without them, of vertices
    /// 1..4 skins each vertex with that many matrices of the palette, in place of the world matrix. The last weight
    /// is what the others leave of 1.
    int matricesPerVertex = 0;
};

struct DeviceStats {
    uint32_t draws = 0;         ///< asked for
    uint32_t drawCalls = 0;     ///< handed to the driver, after merging
    uint32_t triangles = 0;     ///< in those calls
    uint32_t earlySubmits = 0;  ///< times the driver was told to start drawing the frame before it was presented
    // Bytes handed to the driver:
    uint64_t bufferBytes = 0;   ///< written into device buffers since their last draw
    uint64_t streamBytes = 0;   ///< of draws from memory and from stream buffers
    uint64_t textureBytes = 0;  ///< of textures uploaded or changed
};

/// What one call of a captured frame costs the driver when it is drawn bare on its own, after the calls before it.
struct CapturedCallCost {
    std::string what;  ///< its primitive, vertex space, texture and switches
    uint32_t triangles = 0;
    uint32_t vertices = 0;   ///< that it reads
    double issueMicros = 0;  ///< in the call itself: the vertices, clipping, triangle setup and binning
    double drawMicros = 0;   ///< from the call's return until its pixels are drawn, beyond what finishing costs alone
    uint64_t pixels = 0;     ///< that passed the depth test
    uint64_t changedPixels = 0;  ///< whose colour it changed
    uint64_t shownPixels = 0;    ///< of an opaque call: that no later opaque call drew over
};

/// The graphics device: fixed-function in shape, left-handed, row vectors, depth 0..1, colours ARGB.
///
/// It draws into the frame, an opaque picture that keeps its content until it is cleared; Present shows that in the
/// window. Pixel centres lie on whole coordinates, so a picture lands texel on pixel when its quad starts at -0.5.
/// Setting a state costs next to nothing, and unlit draws from memory or from stream buffers that share a texture and
/// states become one call while only the world matrix changes between them, or while the draws between them share no
/// pixel with them.
///
/// Only the thread that created it may call it. It needs no window: without one it draws offscreen.
class CDevice : public CSingleton<CDevice> {
public:
    static constexpr int kMaxLights = 8;
    static constexpr int kMaxClipPlanes = 6;
    static constexpr int kMaxPalette = 256;

    /// Presents to the CWindow that exists now, which must outlive it. Throws if the driver is not up to it.
    explicit CDevice(int width = kScreenWidth, int height = kScreenHeight);
    ~CDevice();

    int Width() const;
    int Height() const;

    /// The states of the next draw; change them in place.
    RenderState& State();
    void SetWorld(const Matrix& world);
    void SetView(const Matrix& view);
    void SetProjection(const Matrix& projection);
    const Matrix& World() const;
    const Matrix& View() const;
    const Matrix& Projection() const;
    /// One model-to-world matrix for skinned draws. A slot outside the palette is ignored.
    void SetPaletteMatrix(int slot, const Matrix& matrix);
    /// While State().uvTransform is set, texture coordinates are (u, v, 1, 0) x this: the third row holds the offset.
    void SetUvTransform(const Matrix& transform);
    /// Null for none. The device keeps the texture alive for as long as it needs it.
    void SetTexture(const TexturePtr& texture);
    const TexturePtr& GetTexture() const;
    void SetMaterial(const Material& material);
    /// Null switches the light off. An index outside 0..kMaxLights-1 is ignored.
    void SetLight(int index, const DeviceLight* light);
    /// Keeps the world-space points with a x + b y + c z + d >= 0, while its bit of State().clipPlaneMask is set.
    void SetClipPlane(int index, float a, float b, float c, float d);
    void SetViewport(const Viewport& viewport);
    const Viewport& GetViewport() const;

    /// Draws into the texture from now on (it gets a depth buffer of its own), or into the frame for null. The
    /// viewport becomes the whole target.
    void SetRenderTarget(const TexturePtr& target);
    const TexturePtr& GetRenderTarget() const;
    /// These clear the whole target, whatever the viewport and states.
    void ClearColor(Color color);
    void ClearDepth(float depth = 1);

    void Draw(const BufferDraw& draw);
    /// Draws from memory, which is free again on return. Without indices the vertices are taken in order.
    void Draw(Primitive primitive, uint32_t format, size_t stride, const void* vertices, size_t vertexCount,
              std::span<const uint16_t> indices = {});
    /// The same for an array, vector or span of a vertex type that has a `kFormat`.
    template <class Vertices>
    void Draw(Primitive primitive, const Vertices& vertices, std::span<const uint16_t> indices = {}) {
        const auto* first = std::data(vertices);
        Draw(primitive, std::remove_cvref_t<decltype(*first)>::kFormat, sizeof(*first), first, std::size(vertices),
             indices);
    }

    /// Replaces a rectangle of the texture with ARGB pixels, top row first; earlier draws keep what they saw. Does
    /// nothing if the rectangle is not inside the texture or the pixels are too few.
    void UpdateTexture(CTexture& texture, int x, int y, int width, int height, std::span<const uint32_t> pixels);
    /// Stretches what the current target holds over the whole texture.
    void CopyFrameToTexture(CTexture& texture);
    Image ReadFrame();
    Image ReadTexture(CTexture& texture);

    /// Ends a frame: shows it in the window, scaled with its aspect kept, once the frame interval has passed.
    /// Offscreen it neither shows nor waits.
    void Present();
    /// Waits until the driver has carried out every draw so far; for measuring.
    void Finish();
    /// Presents are spaced to at most this rate; 0 for no limit. 100 at first.
    void SetMaxFps(int framesPerSecond);
    /// Counts of the frame that was presented last.
    const DeviceStats& LastFrameStats() const;

    /// While set, draws into the frame and clears of it are counted and dropped, so that a long headless run only pays
    /// for the frames that it looks at. Textures are still drawn into, since they may be drawn once and kept.
    void SetDiscardDraws(bool discard);
    /// From now on each Present keeps a copy of the frame that it shows, and counts; for a headless run to see what a
    /// window would have shown. Each call starts afresh.
    void KeepShownFrames();
    void StopKeepingShownFrames();
    /// The copy of the last Present since KeepShownFrames, and the number of Presents.
    const Image& GetLastShownFrame() const;
    int CountShownFrames() const;

    // For measuring what the game's own code adds to a frame. Capturing costs nothing until it is asked for.

    /// The draw calls of the next frame, from the coming Present to the one after it, are kept with copies of what they
    /// read; one capture at a time, and a new one replaces the old.
    void CaptureNextFrame();
    /// Calls in the capture so far; 0 without one.
    size_t CapturedDrawCalls() const;
    /// Clears the frame and draws the capture's calls into it again, bare: the same vertices, indices and textures, one
    /// shader, no game and no state checks. Present it as any frame. Does nothing without a capture.
    void ReplayCapture();
    /// Each call of the capture, drawn on its own as ReplayCapture draws it, `rounds` times; the median times. Leaves
    /// the frame cleared. Empty without a capture.
    std::vector<CapturedCallCost> CostCapture(int rounds);
    void DropCapture();

private:
    class CImpl;
    std::unique_ptr<CImpl> m_pImpl;
};
