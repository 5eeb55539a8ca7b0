#pragma once

#include <optional>

#include "base/Bytes.h"
#include "base/Math.h"
#include "platform/gl/GlObject.h"

/// The driver's side of a CDeviceBuffer.
struct BufferStorage {
    void MarkWritten(size_t offset, size_t size);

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

private:
    CGlObject m_buffer{CGlObject::Kind::Buffer};
    size_t m_nWrittenBegin = SIZE_MAX;
    size_t m_nWrittenEnd = 0;
    size_t m_nScannedAs = 0;  ///< The index size that m_nHighestIndex holds for.
    uint32_t m_nHighestIndex = 0;
    size_t m_nBoundsStride = 0;  ///< The stride that m_bounds holds for.
    std::optional<Bounds> m_bounds;
};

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
