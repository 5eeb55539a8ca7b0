#include "platform/gl/BufferStorage.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

#include "platform/gl/Batch.h"
#include "platform/gl/Uploads.h"

// Uploads go through the copy binding, which leaves the vertex array's bindings alone.

namespace {

/// Buffers are made and written on any thread.
uint64_t NewStamp() {
    static std::atomic<uint64_t> last{0};
    return ++last;
}

}  // namespace

BufferStorage::BufferStorage() : m_nStamp(NewStamp()) {}

void BufferStorage::MarkWritten(size_t offset, size_t size) {
    m_nStamp = NewStamp();
    m_vecSoleBones.clear();
    m_nWrittenBegin = std::min(m_nWrittenBegin, offset);
    m_nWrittenEnd = std::max(m_nWrittenEnd, offset + size);
    m_nScannedAs = 0;
    m_nBoundsStride = 0;
}

GLuint BufferStorage::Name(ByteView content) {
    if (!m_buffer.Exists()) {
        glBindBuffer(GL_COPY_WRITE_BUFFER, m_buffer.Name());
        glBufferData(GL_COPY_WRITE_BUFFER, std::ssize(content), content.data(), GL_STATIC_DRAW);
        Uploads::Count(Uploads::Kind::Buffer, content.size());
    } else if (m_nWrittenBegin < m_nWrittenEnd) {
        const ByteView written = content.subspan(m_nWrittenBegin, m_nWrittenEnd - m_nWrittenBegin);
        glBindBuffer(GL_COPY_WRITE_BUFFER, m_buffer.Name());
        glBufferSubData(GL_COPY_WRITE_BUFFER, static_cast<GLintptr>(m_nWrittenBegin), std::ssize(written),
                        written.data());
        Uploads::Count(Uploads::Kind::Buffer, written.size());
    }
    m_nWrittenBegin = SIZE_MAX;
    m_nWrittenEnd = 0;
    return m_buffer.Name();
}

uint32_t BufferStorage::HighestIndex(ByteView content, size_t indexSize) {
    if (m_nScannedAs != indexSize) {
        m_nHighestIndex = IndexList{content.data(), indexSize, content.size() / indexSize}.Bounds().highest;
        m_nScannedAs = indexSize;
    }
    return m_nHighestIndex;
}

std::optional<BufferStorage::Bounds> BufferStorage::PositionBounds(ByteView content, size_t stride) {
    if (m_nBoundsStride == stride) return m_bounds;
    m_nBoundsStride = stride;
    m_bounds.reset();
    if (stride < sizeof(Vec3)) return m_bounds;
    Bounds box{{INFINITY, INFINITY, INFINITY}, {-INFINITY, -INFINITY, -INFINITY}};
    for (size_t at = 0; at + sizeof(Vec3) <= content.size(); at += stride) {
        Vec3 p;
        std::memcpy(&p, content.data() + at, sizeof p);
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return m_bounds;
        box = {{std::min(box.lowest.x, p.x), std::min(box.lowest.y, p.y), std::min(box.lowest.z, p.z)},
               {std::max(box.highest.x, p.x), std::max(box.highest.y, p.y), std::max(box.highest.z, p.z)}};
    }
    if (box.lowest.x <= box.highest.x) m_bounds = box;
    return m_bounds;
}

size_t CStreamBuffer::Append(const void* elements, size_t count, size_t elementSize) {
    constexpr size_t kLeastCapacity = 1 << 20;
    const size_t size = count * elementSize;
    size_t first = (m_nUsed + elementSize - 1) / elementSize;
    glBindBuffer(GL_COPY_WRITE_BUFFER, Name());
    if (first * elementSize + size > m_nCapacity) {
        m_nCapacity = std::max(size, kLeastCapacity);
        glBufferData(GL_COPY_WRITE_BUFFER, static_cast<GLsizeiptr>(m_nCapacity), nullptr, GL_STREAM_DRAW);
        first = 0;
    }
    constexpr GLbitfield kAccess = GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT | GL_MAP_UNSYNCHRONIZED_BIT;
    const auto offset = static_cast<GLintptr>(first * elementSize);
    if (void* room = glMapBufferRange(GL_COPY_WRITE_BUFFER, offset, static_cast<GLsizeiptr>(size), kAccess)) {
        std::memcpy(room, elements, size);
        glUnmapBuffer(GL_COPY_WRITE_BUFFER);
        Uploads::Count(Uploads::Kind::Stream, size);
    }
    m_nUsed = first * elementSize + size;
    return first;
}
