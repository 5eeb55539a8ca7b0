/*
 * Puts three sets of rows together into one table of item effects, at the first look-up, and only
 * reads it after that. The start and spot rows must go in before the slot rows, which fill in just
 * what the others left empty.
 */
#include "avatar/effect/ItemEffectTable.h"

#include <unordered_map>

#include "avatar/effect/ItemEffectRows.h"

namespace {

using Table = std::unordered_map<int32_t, ItemEffect>;

/// They take up their effect slot, but nothing shows.
const CodeList kWithoutEffect = {7163, 7164};

/// Whatever is placed plays, and whatever plays is placed.
void FillInDefaults(ItemEffect& effect, const SlotEffectRow& row) {
    if (effect.starts.empty() && effect.spots.empty()) effect.starts.push_back({row.slot, row.kind});
    if (effect.starts.empty()) {
        // The guard is copied too, so that an effect does not play where it would not be placed.
        for (const EffectSpot& spot : effect.spots) effect.starts.push_back({spot.handle, row.kind, {}, spot.guard});
    }
    if (effect.spots.empty()) {
        for (const EffectStart& start : effect.starts) {
            // A start without a kind only stops its handle, so it needs no place.
            if (start.kind) effect.spots.push_back({start.handle, {row.bone}, kUsualEffectScale});
        }
    }
}

Table BuildTable() {
    Table table;
    for (const EffectStartRow& row : EffectStartRows()) {
        ForEachCode(row.codes, [&](int32_t code) { table[code].starts = row.starts; });
    }
    for (const EffectSpotRow& row : EffectSpotRows()) {
        ForEachCode(row.codes, [&](int32_t code) { table[code].spots = row.spots; });
    }
    for (const SlotEffectRow& row : SlotEffectRows()) {
        ForEachCode(row.codes, [&](int32_t code) {
            // An item in several slot rows gets all those slots, but the first row settles its
            // defaults, since nothing is empty by the second.
            table[code].slots.set(row.slot);
            if (!IsListed(kWithoutEffect, code)) FillInDefaults(table[code], row);
        });
    }
    return table;
}

}  // namespace

const ItemEffect* FindItemEffect(int32_t code) {
    // Built once, even if several threads ask at the same time. The pointers handed out stay valid
    // because the table never changes afterwards.
    static const Table table = BuildTable();
    const auto found = table.find(code);
    return found == table.end() ? nullptr : &found->second;
}

std::optional<size_t> SecondEffectHandle(size_t slot) {
    switch (slot) {
    case PartSlot::kCoat: return 20;
    case PartSlot::kWings: return 21;
    case PartSlot::kShoes: return 22;
    case PartSlot::kBell: return 23;
    case PartSlot::kHands: return 24;
    default: return std::nullopt;
    }
}
