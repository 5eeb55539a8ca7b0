/*
 * Keeps the items a player holds in three slots and runs the smoke and clown effects on the note
 * view. PickItem fills a slot, TakeItem empties it, and Apply makes a kind act on the board.
 * Update has to be called regularly, as it alone ends held items and overlays by age.
 */
#include "note/play/BoardItems.h"

#include "data/room/RoomNoteEvents.h"
#include "note/NoteView.h"

namespace {

bool IsSmoke(int kind) {
    return kind == BoardItem::kSmoke || kind == BoardItem::kSmokeVariant;
}

}  // namespace

void CBoardItems::EnableItemSlot(size_t slot, bool on) {
    if (slot < kSlotCount) m_slots[slot].enabled = on;
}

uint8_t CBoardItems::PickItem(const RoomItemTable& table, size_t row, size_t column, uint32_t now) {
    // A column beyond the row's would give an item of the next row.
    const size_t index = row * table.rowLength + column;
    if (column >= table.rowLength || index >= table.items.size()) return 0;
    // One byte holds both parts: the quotient selects the slot and the remainder is the kind
    // stored there.
    const uint8_t item = table.items[index];
    const size_t slot = item / RoomItemTable::kKindsPerSlot;
    if (slot >= kSlotCount || m_slots[slot].kind != 0) return 0;
    m_slots[slot].kind = item % RoomItemTable::kKindsPerSlot;
    m_slots[slot].obtained = now;
    return item;
}

uint8_t CBoardItems::TakeItem(size_t slot) {
    if (slot >= kSlotCount || !m_slots[slot].enabled) return 0;
    const uint8_t kind = m_slots[slot].kind;
    // Clears the kind and the time but keeps the slot enabled for the next item.
    m_slots[slot] = {.enabled = true};
    return kind;
}

void CBoardItems::Apply(int kind, uint32_t now, CNoteView& view) {
    // Any new item ends the smoke. Smoke itself also needs this, since StartSmoke ignores a call
    // while smoke is running and would keep the old start time.
    StopSmoke(view);
    if (IsSmoke(kind)) StartSmoke(now, view);
    if (kind == BoardItem::kClown && !m_clownStart) {
        m_clownStart = now;
        view.ShowItemOverlay12(true);
    }
    m_nActiveKind = kind == BoardItem::kClown ? BoardItem::kClownActive : kind;
    m_nActiveStamp = now;
}

void CBoardItems::Clear(int kind, CNoteView& view) {
    if (IsSmoke(kind)) StopSmoke(view);
    // Compares with the kind given to Apply, not with the kClownActive that Apply stores.
    if (kind == BoardItem::kClown) StopClown(view);
    m_nActiveKind = 0;
    m_nActiveStamp = 0;
}

void CBoardItems::StartSmoke(uint32_t now, CNoteView& view) {
    if (m_smokeStart) return;
    m_smokeStart = now;
    view.ShowItemOverlay1(true);
}

void CBoardItems::StopSmoke(CNoteView& view) {
    m_smokeStart.reset();
    view.ShowItemOverlay1(false);
}

void CBoardItems::StopClown(CNoteView& view) {
    m_clownStart.reset();
    view.ShowItemOverlay12(false);
}

void CBoardItems::Update(uint32_t now, bool slotsHidden, CNoteView& view) {
    for (size_t slot = 0; slot < kSlotCount && !slotsHidden; ++slot) {
        // Unsigned subtraction gives the right age even when the clock wraps. Time spent hidden
        // counts, so an old item goes at the first update that shows the slots.
        if (now - m_slots[slot].obtained >= kLifeMs) TakeItem(slot);
    }
    if (m_smokeStart && now - *m_smokeStart >= kLifeMs) StopSmoke(view);
    if (m_clownStart && now - *m_clownStart >= kLifeMs) StopClown(view);
}
