/*
 * Keeps a least-recently-used list inside one array, linked by index, so that a lookup needs no
 * search and no allocation.
 */
#include "system/render/GlyphCache.h"

CGlyphCache::CGlyphCache(int capacity) : m_entryOfKey(UINT16_MAX + 1) {
    // Linked backwards, so that empty cells are given away from the first one on.
    const int size = capacity + 1;
    for (int i = 0; i < size; ++i)
        m_entries.push_back({0, static_cast<uint16_t>((i + 1) % size), static_cast<uint16_t>((i + capacity) % size)});
}

CGlyphCache::Result CGlyphCache::Lookup(uint16_t key) {
    Entry& head = m_entries[0];
    const bool hit = m_entryOfKey[key] != 0;
    const uint16_t index = hit ? m_entryOfKey[key] : head.previous;
    Entry& entry = m_entries[index];
    // Forgets the evicted character. A cell not yet used has key 0, whose slot is 0 anyway; on a
    // hit, the next line puts the index back.
    m_entryOfKey[entry.key] = 0;
    m_entryOfKey[key] = index;

    // Unlinked before head.next is read below, because the entry may itself be the first or the
    // last of the ring.
    m_entries[entry.previous].next = entry.next;
    m_entries[entry.next].previous = entry.previous;
    entry = {key, 0, head.next};
    m_entries[head.next].previous = index;
    head.next = index;
    return {index - 1, hit};
}
