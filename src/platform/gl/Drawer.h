#pragma once

#include <algorithm>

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
    /// The size of the target that the calls draw into, once bound.
    void SetTargetSize(int width, int height) {
        m_nTargetPixels = uint64_t(std::max(width, 0)) * uint64_t(std::max(height, 0));
    }
    bool HoldsBackDrawOf(const CTexture& texture) const;

    /// While set, every call handed to the driver is also kept there. Null, as at first, keeps nothing.
    void SetCapture(CDrawCapture* capture) { m_pCapture = capture; }
    /// Draws the captured calls bare into the bound target, and then tells the driver again what it was told before.
    void Replay(CDrawCapture& capture);
    /// The same for CDrawCapture::Cost.
    std::vector<CapturedCallCost> Cost(CDrawCapture& capture, int rounds, int width, int height,
                                       const std::function<void()>& clear);

private:
    /// Where a draw's vertices can land: a box in the driver's normalised coordinates, or everywhere.
    struct Reach {
        Vec2 lowest, highest;
        bool Meets(const Reach& other) const;
    };

    /// Unlit draws that share a texture, states, vertex space and kind of primitive, gathered into one call.
    struct Pending {
        CBatch batch;
        RenderState state;
        TexturePtr texture;
        VertexSpace space = VertexSpace::World;
        Primitive primitive = Primitive::TriangleList;
        std::vector<Reach> reaches;  ///< one for each draw in the batch
        Reach bounds{};              ///< of them all

        bool Takes(const TexturePtr& t, const RenderState& s, VertexSpace v, Primitive p) const {
            return t == texture && s == state && v == space && p == primitive && !batch.IsFull();
        }
        bool Meets(const Reach& reach) const;
    };

    struct Call {
        Primitive primitive;
        VertexSource source;
        size_t indexSize;
        size_t firstIndex;
        size_t baseVertex;
        size_t count;
    };

    /// Of a buffer draw, how many pixels its buffer's box covers in the viewport, where that counts for handing the
    /// frame over; nothing when the box lies wholly outside the view, so that no vertex can reach the target (clip
    /// planes only take more away, so they are left out of the test). A skinned draw's box is not known, and lines
    /// cover little of theirs: they count none.
    std::optional<uint64_t> PixelsInView(const RenderState& state, const BufferDraw& draw);
    /// How many pixels of the viewport a box covers.
    uint64_t PixelsOf(const Reach& reach);
    /// The palette slot that places all of a buffer draw's vertices, which then need no blending.
    std::optional<uint8_t> SoleBone(const BufferDraw& draw, const VertexList& vertices, const IndexList& indices);
    /// `world` places the vertices that are in model space and not skinned.
    void Prepare(const RenderState& state, const TexturePtr& texture, VertexSpace space, int skinMatrices,
                 const Matrix& world);
    /// `vertices` and `indices` are what the call reads, from its first vertex and its first index on; `pixels` how
    /// many pixels the boxes of its vertices or of its buffer cover, where that is known and counts.
    void Issue(const Call& call, ByteView vertices, ByteView indices, uint64_t pixels);
    /// Lets the driver start drawing the frame before it is presented, when the frame has come far enough.
    void HandOverIfDue();
    /// While the calls' pixels may still hand the frame over.
    bool MayHandOverBackgrounds() const;
    Reach ReachOf(const VertexList& vertices, IndexList::Range used, const Matrix& world, VertexSpace space,
                  float depthBias);
    /// The held-back batch that a draw joins: the latest one that takes it and that no batch after it, which the draw
    /// then comes before, reaches where the draw may land. A new one at the end if there is none.
    Pending& PendingFor(const TexturePtr& texture, const RenderState& state, VertexSpace space, Primitive primitive,
                        const Reach& reach);
    /// Hands the first held-back batch to the driver.
    void IssueFirstPending();

    CStateCache m_cache;
    CShading m_shading;
    CStreamBuffer m_vertexStream;
    CStreamBuffer m_indexStream;
    DeviceStats m_stats;
    CDrawCapture* m_pCapture = nullptr;
    /// Of the last frame that drew any: frames differ little from the one before.
    uint64_t m_nTypicalTriangles = 0;
    bool m_bMostTrianglesIn = false;  ///< and handed over
    /// Covered by the boxes of the frame's calls since it was last handed over early, or since it began.
    uint64_t m_nUnsubmittedPixels = 0;
    uint64_t m_nTargetPixels = 0;  ///< of the target drawn into

    /// Held back in the order that they are to be drawn. Draws that land on none of the same pixels can be drawn in
    /// either order, so a draw may join a batch before others that it does not meet. The slots beyond `m_nPending`
    /// keep their memory from frame to frame.
    std::vector<Pending> m_pending;
    size_t m_nPending = 0;
};
