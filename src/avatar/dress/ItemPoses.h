#pragma once

#include "avatar/AvatarSlots.h"

/// Who is putting items on. Each has a few exceptions of its own in what an item brings.
enum class Dresser { CreateAvatar, DressAvatar, AvatarShow };

/// Sets the flag of the pose that the item asks for. What goes into the wing slot ends the other poses.
void UpdatePoseFlags(PoseFlags& flags, size_t slot, int32_t code, Dresser dresser);
/// Clears every flag that an item can set.
void ClearPoseFlags(PoseFlags& flags);
