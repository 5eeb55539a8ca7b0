#pragma once

#include <memory>

#include "avatar/Avatar.h"

// A player's avatar is never stored: each screen builds it from the player's record. Files come from the calling
// thread's pack, which is AvatarPack::kPlayers unless said otherwise. An item that is unknown or cannot be loaded
// leaves its slot empty. The main thread, or a screen's loader.

struct DressOptions {
    bool wingModels = false;   ///< Wings become animated models of their own. For scenes.
    bool startEffects = true;  ///< In the scene's effect pass; an avatar control restarts them in its own.
    bool skipWings = false;    ///< Leaves the wing slot out altogether.
};

/// Null only if the base skeleton is missing.
std::unique_ptr<CAvatar> CreateAvatar(const CPlayerInfo& player, const DressOptions& options = {});
/// Dresses an avatar anew. Slots that the record leaves empty keep their parts, so call ReleaseParts first.
void DressAvatar(const CPlayerInfo& player, CAvatar& avatar, const DressOptions& options = {.wingModels = true});
/// A player in preset outfit `outfit`, built on that outfit's own skeleton at the build of the meshes. Null for an
/// outfit that has no skeleton of its own, and if the skeleton is missing.
std::unique_ptr<CAvatar> CreatePresetAvatar(int outfit, bool male);
/// A figure of the star agency, from the star costumes; the record's body size is the height itself. It does not blink
/// and starts no effects.
std::unique_ptr<CAvatar> CreateSimpleAvatar(const CPlayerInfo& player);

/// The factor for CAvatar::SetBodyShape of a record's body size.
float BodyShapeOf(uint8_t bodySize, bool male);
