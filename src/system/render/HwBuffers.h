#pragma once

#include <cstdint>
#include <span>

#include "platform/DeviceBuffer.h"

/// Elements of one size that stay on the device between frames. Any thread may create, fill and delete one, one thread
/// at a time; draw it with CDevice::Draw(BufferDraw).
class CHwBuffer {
public:
    size_t GetElementSize() const { return m_nElementSize; }
    size_t GetCount() const { return m_nCount; }
    const CDeviceBuffer& GetDeviceBuffer() const { return m_buffer; }

    std::span<const uint8_t> Read() const { return m_buffer.Bytes(); }
    /// Bytes to change before the next draw; there is no unlocking. Empty if the elements are not all in the buffer.
    std::span<uint8_t> LockRange(size_t first, size_t count) {
        if (first > m_nCount || count > m_nCount - first) return {};
        return m_buffer.Write(first * m_nElementSize, count * m_nElementSize);
    }
    std::span<uint8_t> Lock() { return LockRange(0, m_nCount); }

protected:
    CHwBuffer(size_t elementSize, size_t count, BufferUsage usage)
        : m_buffer(elementSize * count, usage), m_nElementSize(elementSize), m_nCount(count) {}
    ~CHwBuffer() = default;

private:
    CDeviceBuffer m_buffer;
    size_t m_nElementSize;
    size_t m_nCount;
};

class CHwVtxBufferD3D final : public CHwBuffer {
public:
    CHwVtxBufferD3D(size_t stride, size_t count, BufferUsage usage = BufferUsage::Static)
        : CHwBuffer(stride, count, usage) {}
};

class CHwIdxBufferD3D final : public CHwBuffer {
public:
    /// `indexSize` is 2 or 4.
    CHwIdxBufferD3D(size_t indexSize, size_t count, BufferUsage usage = BufferUsage::Static)
        : CHwBuffer(indexSize, count, usage) {}
};
