#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

struct BufferStorage;

enum class BufferUsage : uint8_t {
    Static,  ///< kept on the graphics card; what was written is uploaded by the next draw
    Stream   ///< rewritten all the time: a draw copies the vertices that it uses, and may merge with its neighbours
};

/// Vertices or indices, zeroed at first and always readable. Any thread may create, fill and delete one, with or
/// without a device, but only one thread at a time. It may be rewritten or deleted as soon as a draw call returns.
class CDeviceBuffer {
public:
    explicit CDeviceBuffer(size_t size, BufferUsage usage = BufferUsage::Static);
    ~CDeviceBuffer();

    std::span<const uint8_t> Bytes() const { return m_vecBytes; }
    BufferUsage Usage() const { return m_eUsage; }

    /// Bytes to change before the next draw; empty if the range is not inside the buffer.
    std::span<uint8_t> Write(size_t offset, size_t size);

    /// For the device.
    BufferStorage& Storage() const { return *m_pStorage; }

private:
    std::vector<uint8_t> m_vecBytes;
    BufferUsage m_eUsage;
    std::unique_ptr<BufferStorage> m_pStorage;
};
