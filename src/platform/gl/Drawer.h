#pragma once

#include "platform/gl/Batch.h"
#include "platform/gl/BufferStorage.h"
#include "platform/gl/DrawCapture.h"
#include "platform/gl/Shading.h"
#include "platform/gl/StateCache.h"

/// Checks draws, merges those that it can and hands them to the driver.
class CDrawer {
public:
    /// A held-back draw reads the view, projection, viewport, clip planes and UV transform when it is flushed, so flush
    /// before changing those.
    CShading& Shading() { return m_shading; }
    CStateCache& Cache() { return m_cache; }
    DeviceStats& Stats() { return m_stats; }
    /// The frame's counts, which start again from nothing.
    DeviceStats TakeFrameStats();

    void Draw(const RenderState& state, const TexturePtr& texture, const BufferDraw& draw);
    void Draw(const RenderState& state, const TexturePtr& texture, Primitive primitive, const VertexList& vertices,
              const IndexList& indices, int skinMatrices);
    /// Draws what has been held back for merging.
    void Flush();
    bool HoldsBackDrawOf(const CTexture& texture) const { return m_pBatchTexture.get() == &texture; }

    /// While set, every call handed to the driver is also kept there. Null, as at first, keeps nothing.
    void SetCapture(CDrawCapture* capture) { m_pCapture = capture; }
    /// Draws the captured calls bare into the bound target, and then tells the driver again what it was told before.
    void Replay(CDrawCapture& capture);
    /// The same for CDrawCapture::Cost.
    std::vector<CapturedCallCost> Cost(CDrawCapture& capture, int rounds, int width, int height,
                                       const std::function<void()>& clear);

private:
    struct Call {
        Primitive primitive;
        VertexSource source;
        size_t indexSize;
        size_t firstIndex;
        size_t baseVertex;
        size_t count;
    };

    /// A static model's draw of which no vertex can reach the target: its buffer's box lies wholly outside the view.
    /// Clip planes only take more away, so they are left out of the test.
    bool IsOutsideView(const RenderState& state, const BufferDraw& draw);
    /// The palette slot that places all of a buffer draw's vertices, which then need no blending.
    std::optional<uint8_t> SoleBone(const BufferDraw& draw, const VertexList& vertices, const IndexList& indices);
    /// `world` places the vertices that are in model space and not skinned.
    void Prepare(const RenderState& state, const TexturePtr& texture, VertexSpace space, int skinMatrices,
                 const Matrix& world);
    /// `vertices` and `indices` are what the call reads, from its first vertex and its first index on.
    void Issue(const Call& call, ByteView vertices, ByteView indices);
    /// Lets the driver start drawing the frame before it is presented, once, when the frame has come far enough.
    void HandOverFirstPart();

    CStateCache m_cache;
    CShading m_shading;
    CStreamBuffer m_vertexStream;
    CStreamBuffer m_indexStream;
    DeviceStats m_stats;
    CDrawCapture* m_pCapture = nullptr;
    /// Of the last frame that drew any: frames differ little from the one before.
    uint64_t m_nTypicalTriangles = 0;

    CBatch m_batch;
    RenderState m_batchState;
    TexturePtr m_pBatchTexture;
    VertexSpace m_batchSpace = VertexSpace::World;
    Primitive m_batchPrimitive = Primitive::TriangleList;
};
