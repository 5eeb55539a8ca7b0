#pragma once

#include <optional>
#include <string>

#include "avatar/dress/ItemPoses.h"

class CAvatar;

// Items that move by themselves are models of their own, each with a skeleton and a looping motion.

/// The value is the part slot.
enum class AccessoryKind : size_t { Wing = PartSlot::kWings, Tail = PartSlot::kTail, UpperArm = PartSlot::kUpperArm };

struct AccessoryRow {
    AccessoryKind kind;
    int32_t code;
    std::string skeleton;
    std::string mesh;
    std::string motion;  ///< Empty for one that keeps still.
};

struct AccessoryWearer {
    Dresser dresser;
    bool male;
    bool wingModels;  ///< The screen wants them, and the player's outfit has something that flies.
};

/// Nothing for an item that is worn as a plain part.
std::optional<AccessoryRow> SelectAccessory(size_t slot, int32_t code, const AccessoryWearer& wearer);
/// Hangs the model on the avatar, unless its skeleton is missing.
void BuildAccessoryModel(const AccessoryRow& row, CAvatar& avatar, bool male);
