#pragma once

#include <optional>

#include "avatar/AvatarSlots.h"
#include "base/Math.h"

// How an avatar control frames what it shows, so that the interesting part fills its rectangle.

/// What an avatar control is showing.
enum class ShowLayout : uint8_t {
    Item = 0,  ///< One piece of clothing, close up.
    Turned = 1,
    Single = 2,
    Couple = 3,
    PetItem = 4,
    Companion = 5,  ///< A pet or a baby by itself.
    PetHeadPiece = 6,
    WithCompanion = 7,
    Partners = 8,  ///< A man and a woman dance together; two of a kind stand side by side.
    SideBySide = 9,
    Still = 10,
    FemalePair = 11,
};

/// Where the control's root node goes.
struct RootPlacement {
    Vec3 position;
    float scale = 1;

    bool operator==(const RootPlacement&) const = default;
};

RootPlacement SlotPlacement(size_t slot, bool male);
/// For the item `code` while it is shown in `slot`.
RootPlacement ItemPlacement(int32_t code, size_t slot, bool male, bool inShop);
/// Once a frame: lets the keyboard adjust the placement of the items that are still being tuned.
void ReadTuningKeys();
/// `stage` is 0 for a pet without growth stages. Both are within a pet's ranges.
RootPlacement PetPartPlacement(size_t slot, int stage);
/// For a single figure in a pose that needs more room than standing does.
std::optional<RootPlacement> PosePlacement(const PoseFlags& pose, bool inShop);
/// `action`, or the idle action that the worn items ask for in its place.
int IdleActionFor(int action, const PoseFlags& pose, bool inShop);
