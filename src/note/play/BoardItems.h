#pragma once

#include <array>
#include <cstdint>
#include <optional>

class CNoteView;
struct RoomItemTable;

/// The item kinds that the engine itself acts on; the drawing knows the others.
namespace BoardItem {
constexpr int kSmoke = 1, kSmokeVariant = 103;
constexpr int kClown = 12, kClownActive = 13;
constexpr int kAutoPlay = 15;
}  // namespace BoardItem

struct ItemSlot {
    bool enabled = false;
    uint8_t kind = 0;  ///< 0 if it is empty.
    uint32_t obtained = 0;
};

/// The items that the player holds and those that act on the board.
class CBoardItems {
public:
    static constexpr size_t kSlotCount = 3;
    /// For a held item and for an effect alike.
    static constexpr uint32_t kLifeMs = 20'000;

    const std::array<ItemSlot, kSlotCount>& Slots() const { return m_slots; }
    void EnableItemSlot(size_t slot, bool on);
    /// The table's byte; 0 if its slot is taken or the table has no such entry.
    uint8_t PickItem(const RoomItemTable& table, size_t row, size_t column, uint32_t now);
    /// The kind, or 0.
    uint8_t TakeItem(size_t slot);

    /// Both are 0 while no item acts.
    int GetActiveKind() const { return m_nActiveKind; }
    uint32_t GetActiveStamp() const { return m_nActiveStamp; }
    void Apply(int kind, uint32_t now, CNoteView& view);
    void Clear(int kind, CNoteView& view);
    void StartSmoke(uint32_t now, CNoteView& view);

    /// Ends what has lasted long enough. Held items keep while `slotsHidden`.
    void Update(uint32_t now, bool slotsHidden, CNoteView& view);

private:
    void StopSmoke(CNoteView& view);
    void StopClown(CNoteView& view);

    std::array<ItemSlot, kSlotCount> m_slots;
    int m_nActiveKind = 0;
    uint32_t m_nActiveStamp = 0;
    std::optional<uint32_t> m_smokeStart, m_clownStart;
};
