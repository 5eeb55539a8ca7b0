#pragma once

class CInstallation;

/// The rows of the sample's texture list. All are white, to be tinted.
namespace EffectTexture {
enum : int { kGlow, kSparkle, kStar, kHeart, kHalo, kDial, kRays, kSmoke, kNote, kCount };
}

/// The rows of its model list.
namespace EffectModel {
enum : int { kGem };
}

/// Both lists and what they name.
void AddEffectResources(CInstallation& game);
