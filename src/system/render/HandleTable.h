#pragma once

#include <cstdint>
#include <memory>
#include <vector>

/// Owns objects and names them by handles (Handle.h). It takes no lock; its owner does.
template <class THandle, class T>
class CHandleTable {
public:
    /// No handle when all 65,536 slots are taken.
    THandle Add(std::unique_ptr<T> object) {
        if (m_freeSlots.empty()) {
            if (m_slots.size() > kIndexMask) return {};
            m_freeSlots.push_back(static_cast<uint32_t>(m_slots.size()));
            m_slots.emplace_back();
        }
        const uint32_t index = m_freeSlots.back();
        m_freeSlots.pop_back();
        m_nGeneration = m_nGeneration % kLastGeneration + 1;
        m_slots[index] = {std::move(object), m_nGeneration};
        return {m_nGeneration << kIndexBits | index};
    }

    /// Null for no handle and for a stale one.
    T* Find(THandle handle) const {
        const uint32_t index = handle.value & kIndexMask;
        if (index >= m_slots.size() || m_slots[index].generation != handle.value >> kIndexBits) return nullptr;
        return m_slots[index].object.get();
    }

    void Remove(THandle handle) {
        if (!Find(handle)) return;
        const uint32_t index = handle.value & kIndexMask;
        m_slots[index] = {};
        m_freeSlots.push_back(index);
    }

private:
    static constexpr int kIndexBits = 16;
    static constexpr uint32_t kIndexMask = 0xFFFF;
    static constexpr uint32_t kLastGeneration = 0xFFFF;

    struct Slot {
        std::unique_ptr<T> object;
        uint32_t generation = 0;
    };

    std::vector<Slot> m_slots;
    std::vector<uint32_t> m_freeSlots;
    uint32_t m_nGeneration = 0;
};
