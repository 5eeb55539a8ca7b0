#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/Bytes.h"
#include "base/Math.h"
#include "platform/gl/GlObject.h"

/// The driver's side of a CDeviceBuffer.
struct BufferStorage {
    BufferStorage();
    void MarkWritten(size_t offset, size_t size);
    /// Changes with every write, and no other buffer ever has it.
    uint64_t Stamp() const { return m_nStamp; }

    /// Uploads what was written since the last call. For the device's thread.
    GLuint Name(ByteView content);
    /// The highest value in the content, read as indices of that size.
    uint32_t HighestIndex(ByteView content, size_t indexSize);

    struct Bounds {
        Vec3 lowest, highest;
    };
    /// The box round the positions that begin every `stride` bytes of the content; nothing without a vertex, or if a
    /// coordinate is not a finite number.
    std::optional<Bounds> PositionBounds(ByteView content, size_t stride);

    /// A draw of these vertices, which are the content.
    struct DrawRange {
        uint64_t indices;  ///< The Stamp of the index buffer, or 0 for none.
        size_t indexSize, firstIndex, count, baseVertex, stride;
        uint32_t format;
        int matrices;
        bool operator==(const DrawRange&) const = default;
    };
    /// What `find` says of the palette slot that the draw's vertices all follow wholly, asked again only once either
    /// buffer has been written.
    template <class Find>
    std::optional<uint8_t> SoleBone(const DrawRange& range, Find find);

private:
    struct SoleBoneOfRange {
        DrawRange range;
        std::optional<uint8_t> slot;
    };

    uint64_t m_nStamp;
    CGlObject m_buffer{CGlObject::Kind::Buffer};
    size_t m_nWrittenBegin = SIZE_MAX;
    size_t m_nWrittenEnd = 0;
    size_t m_nScannedAs = 0;  ///< The index size that m_nHighestIndex holds for.
    uint32_t m_nHighestIndex = 0;
    size_t m_nBoundsStride = 0;  ///< The stride that m_bounds holds for.
    std::optional<Bounds> m_bounds;
    std::vector<SoleBoneOfRange> m_vecSoleBones;
};

template <class Find>
std::optional<uint8_t> BufferStorage::SoleBone(const DrawRange& range, Find find) {
    // A model draws a few ranges of its buffers; more only come when the buffers are rewritten under it.
    constexpr size_t kMaxRanges = 64;
    for (const SoleBoneOfRange& known : m_vecSoleBones)
        if (known.range == range) return known.slot;
    if (m_vecSoleBones.size() == kMaxRanges) m_vecSoleBones.clear();
    return m_vecSoleBones.emplace_back(SoleBoneOfRange{range, find()}).slot;
}

/// A buffer of the driver that is appended to without waiting for the draws that read it, and replaced when it is full.
class CStreamBuffer {
public:
    GLuint Name() { return m_buffer.Name(); }
    /// Where the elements were put, counted in elements.
    size_t Append(const void* elements, size_t count, size_t elementSize);

private:
    CGlObject m_buffer{CGlObject::Kind::Buffer};
    size_t m_nCapacity = 0;
    size_t m_nUsed = 0;
};
