/*
 * Keeps the bytes in memory and notes in the storage object which range each successful Write
 * hands out.
 */
#include "platform/DeviceBuffer.h"

#include "platform/gl/BufferStorage.h"

CDeviceBuffer::CDeviceBuffer(size_t size, BufferUsage usage)
    : m_vecBytes(size), m_eUsage(usage), m_pStorage(std::make_unique<BufferStorage>()) {}

CDeviceBuffer::~CDeviceBuffer() = default;

std::span<uint8_t> CDeviceBuffer::Write(size_t offset, size_t size) {
    // Subtracting avoids the wrap-around that offset + size could have.
    if (offset > m_vecBytes.size() || size > m_vecBytes.size() - offset) return {};
    m_pStorage->MarkWritten(offset, size);
    return {m_vecBytes.data() + offset, size};
}
