#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The achievements that the player card shows in a grid of twelve cells, and the six slots that show those a player
// has put on. The table Effort.txt lists them; the server says which of them the shown player owns and where they sit.

/// The key of an achievement: its category times this, plus its place in the category.
constexpr int32_t kEffortsPerCategory = 20;
constexpr size_t kEffortCells = 12;
constexpr uint8_t kEffortSlots = 6;
/// Whose picture a locked achievement shows.
constexpr int32_t kLockedEffortItem = 301104;

/// The name, the category word, the condition and the term, as the achievement's tooltip gives them. A category from 17
/// on has no texts of its own: the tooltip is the term alone. A place past the end of its category has an empty name
/// and condition.
std::string BuildEffortTip(int32_t category, int32_t position, std::string_view term);

struct EffortEntry {
    static constexpr size_t kMaxTermBytes = 63;

    std::string term;    ///< From the server: until when the player has it.
    int32_t index = -1;  ///< The entry's cell, counted from the top of the list.
    uint8_t slot = 0;    ///< 1 to kEffortSlots, 0 for none.
    bool owned = false;
    int32_t itemCode = -1;   ///< Whose dress record names the picture.
    int32_t spare = -1;      ///< Kept, not read.
    int32_t lockedLook = 1;  ///< Not 0: while not owned, it shows the locked picture; 0: an empty one.
};

/// What one cell of the grid shows.
struct EffortCellView {
    size_t cell = 0;
    int32_t key = 0;
    std::string tip;
    std::optional<int32_t> pictureItem;  ///< None: "empty.an".
    bool enabled = false;                ///< Only an owned achievement can be chosen.
};

/// What one slot shows; a slot that is not listed keeps what it showed.
struct EffortSlotView {
    uint8_t slot = 0;
    std::string tip;
    int32_t pictureItem = -1;
};

struct EffortPageView {
    std::vector<EffortCellView> cells;
    std::vector<EffortSlotView> slots;
};

/// The achievements of one player card, by key. Main thread.
class CEffortTable {
public:
    /// Reads Effort.txt from the table pack, in place of what the table held; false, and the table empty, when the file
    /// is missing. A line without an index and a key is named in the log and left out; a later line for a key replaces
    /// an earlier one.
    bool Load();
    void Parse(const std::vector<std::string>& lines);

    const std::map<int32_t, EffortEntry>& Entries() const { return m_entries; }
    /// The furthest the scroll bar can go: the entries past the first grid.
    int32_t ScrollMax() const;

    // The server's word on the shown player. A key that the table does not list is ignored.
    void SetOwned(int32_t key, std::string_view term, uint8_t slot);
    void SetSlot(int32_t key, uint8_t slot);

    /// The lowest slot that no achievement holds; none when all are held.
    std::optional<uint8_t> FreeSlot() const;
    /// The achievement in that slot.
    std::optional<int32_t> KeyInSlot(uint8_t slot) const;

    /// The grid scrolled past `offset` entries, and the slots of the entries that it reaches. Of two entries for one
    /// cell, the later in key order is the one drawn and listed.
    EffortPageView LayoutPage(int32_t offset) const;

private:
    EffortEntry* Find(int32_t key);

    std::map<int32_t, EffortEntry> m_entries;
};
