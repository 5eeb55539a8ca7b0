#pragma once

#include <cstdint>
#include <vector>

/// Says which cell of a font's texture holds a character. When all are taken, the least recently used one is given
/// away.
class CGlyphCache {
public:
    /// From 1 to 65,535 cells.
    explicit CGlyphCache(int capacity);

    struct Result {
        int cell;
        bool hit;  ///< False: the cell is the character's now, but still has to be drawn.
    };
    /// `key` is the character's one or two bytes, and never 0.
    Result Lookup(uint16_t key);
    int GetCapacity() const { return static_cast<int>(m_entries.size()) - 1; }

private:
    struct Entry {
        uint16_t key, previous, next;
    };

    std::vector<Entry> m_entries;        ///< A ring, most recent first. Entry 0 is its head, and entry n is cell n - 1.
    std::vector<uint16_t> m_entryOfKey;  ///< 0: not cached.
};
