#pragma once

#include "avatar/CodeList.h"
#include "avatar/effect/ItemEffectTable.h"

// The rows from which the item effect table is put together.

/// The items of one part slot that have an effect, and the effect of those that have no rows of their own.
struct SlotEffectRow {
    size_t slot;
    int kind;
    std::string_view bone;
    CodeList codes;
};

struct EffectStartRow {
    CodeList codes;
    std::vector<EffectStart> starts;
};

struct EffectSpotRow {
    CodeList codes;
    std::vector<EffectSpot> spots;
};

std::vector<SlotEffectRow> SlotEffectRows();
std::vector<EffectStartRow> EffectStartRows();
std::vector<EffectSpotRow> EffectSpotRows();

constexpr Vec3 EvenScale(float scale) {
    return {scale, scale, scale};
}
constexpr Vec3 kUsualEffectScale = EvenScale(5);
