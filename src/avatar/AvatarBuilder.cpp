/*
 * Turns a player's record into a dressed avatar. CreateAvatar and DressAvatar share one path:
 * clear what an earlier dressing left, put on the items, set the build, colour the skin, then
 * start the effects. The order matters, because textures are laid on parts that must already be
 * there and effects start from the codes gathered while dressing. The star figure reuses the
 * clearing step and the covering rule but reads its own costume table, while a preset avatar needs
 * no record at all.
 */
#include "avatar/AvatarBuilder.h"

#include "avatar/dress/Accessories.h"
#include "avatar/dress/DressTables.h"
#include "data/player/PlayerInfo.h"

namespace {

/// A partner card's code is this much more than the level of its badge.
constexpr int32_t kBadgeCodeBase = 100984;

// The body sizes 0 to 4 are steps of height, and the meshes are made for step 1.
constexpr int kLargestBodySize = 4;
// Steps 0 to 4 are heights of 100 to 140 for a man and 80 to 120 for a woman.
constexpr int kHeightStep = 10;
constexpr int kMansHeight = 110;
constexpr int kWomansHeight = 90;

// Any value other than kFemale counts as a man, so every record leads to one of the two skeletons.
bool IsMale(const CPlayerInfo& player) {
    return player.m_bySex != kFemale;
}

float ShapeOfHeight(int height, bool male) {
    return static_cast<float>(height) / static_cast<float>(male ? kMansHeight : kWomansHeight);
}

/// By preset outfit: women's, then men's. The last outfit, which is empty, has none.
constexpr std::string_view kPresetSkeletons[][2] = {
    {"female.hrc", "male.hrc"}, {"womanbone.hrc", "manbone.hrc"}, {"womanbone.hrc", "manbone.hrc"},
    {"female.hrc", "male.hrc"}, {"womanbone.hrc", "manbone.hrc"},
};

std::unique_ptr<CAvatar> NewBody(const CPlayerInfo& player) {
    return NewAvatar(IsMale(player) ? "male.hrc" : "female.hrc");
}

// Codes are forgotten first, because the badge level is written into the same array below. The
// default body goes on before the items, so that it shows wherever no item replaces it.
void BeginDressing(const CPlayerInfo& player, CAvatar& avatar) {
    avatar.ResetItemEffects();
    avatar.ReleaseAttachedModels();
    ClearPoseFlags(avatar.m_itemFeatureFlags);
    avatar.m_itemSex = AccessorySex::None;
    avatar.SetDefaultBodyParts(player);

    const int32_t card = player.m_inEffect[BagPosition::PartnerCard];
    avatar.m_extraItemCode = card;
    // Card 100987 gives badge level 3. Without a card the slot keeps the 0 of the reset, which
    // means no badge.
    if (card != kNoItem && card > kBadgeCodeBase) avatar.m_effectCodes[EffectSlot::kBadge] = card - kBadgeCodeBase;
}

/// Takes off what the worn items of these part kinds cover.
void HideCoveredParts(CAvatar& avatar, std::span<const int32_t> kinds, bool male) {
    // A woman's part kind is the man's kind plus kWoman, so one name serves both sexes.
    const auto wears = [&](int32_t mansKind) {
        return std::find(kinds.begin(), kinds.end(), male ? mansKind : mansKind + PartKind::kWoman) != kinds.end();
    };
    if (wears(PartKind::kOnePiece)) avatar.SetPart(PartSlot::kPants, nullptr);
    if (wears(PartKind::kStarFace)) {
        for (size_t slot : {PartSlot::kFace, PartSlot::kExpression, PartSlot::kGlasses}) avatar.SetPart(slot, nullptr);
    }
}

void WearItems(const CPlayerInfo& player, CAvatar& avatar, const DressOptions& options, Dresser dresser) {
    // Wings become a model of their own only if the caller asks for it and the player has the
    // flying feature.
    const AccessoryWearer wearer{dresser, IsMale(player), options.wingModels && player.m_abyFeature[Feature::kFlying]};
    std::vector<int32_t> kinds;
    for (size_t slot = 0; slot < PartSlot::kCount; ++slot) {
        const int32_t code = player.m_anEquip[slot];
        if (code == kNoItem || (slot == PartSlot::kWings && options.skipWings)) continue;

        // An item is worn either as a model of its own or as a mesh in its slot. Pose flags,
        // effect code and part kind are recorded in both cases.
        if (const auto row = SelectAccessory(slot, code, wearer)) BuildAccessoryModel(*row, avatar, wearer.male);
        else avatar.SetPartByItem(slot, code, HasScrollingTexture(code));
        UpdatePoseFlags(avatar.m_itemFeatureFlags, slot, code, dresser);
        avatar.AssignEffectSlot(code, slot);
        kinds.push_back(GetDressTable()[code].partKind);
    }
    // Waits until all slots are done: if a one-piece in slot 2 took the pants off at once, slot 3
    // could put them on again.
    HideCoveredParts(avatar, kinds, wearer.male);
}

void ApplySkin(const CPlayerInfo& player, CAvatar& avatar) {
    // The tone is also an index into toneTextures below, so one out of range falls back to 0.
    const int tone = player.m_bySkinTone < CAvatar::kToneCount ? player.m_bySkinTone : 0;
    // Must come before the loop, since SetSkinTone removes the texture swaps of all parts and
    // would undo the items' toned textures.
    avatar.SetSkinTone(tone, IsMale(player));

    bool hasOwnFace = true;
    for (size_t slot = 0; slot < PartSlot::kCount; ++slot) {
        const DressRecord& item = GetDressTable()[player.m_anEquip[slot]];
        if (!item.toneSwap) continue;
        avatar.SetPartTexture(slot, item.toneTextures[tone]);
        // The remainder drops the woman's share of the kind, so this matches expressions of either
        // sex.
        if (item.partKind % PartKind::kWoman == PartKind::kExpression) hasOwnFace = false;
    }

    if (hasOwnFace) {
        avatar.StartBlinking(tone, IsMale(player));
    } else {
        // A worn expression with toned textures takes the place of the face, which would otherwise
        // show along with it and blink.
        avatar.SetPart(PartSlot::kFace, nullptr);
        avatar.ReleaseBlinkTextures();
    }
}

void Dress(const CPlayerInfo& player, CAvatar& avatar, const DressOptions& options, Dresser dresser) {
    BeginDressing(player, avatar);
    WearItems(player, avatar, options, dresser);
    avatar.SetBodyShape(BodyShapeOf(player.m_byBodySize, IsMale(player)));
    ApplySkin(player, avatar);
    if (options.startEffects) avatar.StartItemEffects(false);
}

}  // namespace

// A value above 4 is the height itself: 121 for a man gives 121 / 110 = 1.1. Smaller values are
// steps: 3 for a woman is 90 + 2 * 10 = 110, which gives 1.22, and 0 for a man is 100, which gives
// 0.91.
float BodyShapeOf(uint8_t bodySize, bool male) {
    if (bodySize > kLargestBodySize) return ShapeOfHeight(bodySize, male);
    return ShapeOfHeight((male ? kMansHeight : kWomansHeight) + (bodySize - 1) * kHeightStep, male);
}

std::unique_ptr<CAvatar> CreateAvatar(const CPlayerInfo& player, const DressOptions& options) {
    std::unique_ptr<CAvatar> avatar = NewBody(player);
    if (avatar) Dress(player, *avatar, options, Dresser::CreateAvatar);
    return avatar;
}

void DressAvatar(const CPlayerInfo& player, CAvatar& avatar, const DressOptions& options) {
    Dress(player, avatar, options, Dresser::DressAvatar);
}

std::unique_ptr<CAvatar> CreatePresetAvatar(int outfit, bool male) {
    // The table has five rows, so outfit 5, the empty one, is refused here as well.
    if (outfit < 0 || outfit >= std::ssize(kPresetSkeletons)) return nullptr;
    // `male` serves as the column: false is 0, the woman's skeleton.
    std::unique_ptr<CAvatar> avatar = NewAvatar(kPresetSkeletons[outfit][male]);
    if (!avatar) return nullptr;
    avatar->WearPresetOutfit(outfit, male);
    avatar->SetBodyShape(1);
    return avatar;
}

std::unique_ptr<CAvatar> CreateSimpleAvatar(const CPlayerInfo& player) {
    std::unique_ptr<CAvatar> avatar = NewBody(player);
    if (!avatar) return nullptr;
    BeginDressing(player, *avatar);

    std::vector<int32_t> kinds;
    for (size_t slot = 0; slot < PartSlot::kCount; ++slot) {
        const int32_t code = player.m_anEquip[slot];
        if (code == kNoItem) continue;
        const StarDressRecord& costume = GetStarDressTable()[code];
        // A costume without a model name gives a null mesh, which also takes off the default part
        // in that slot.
        avatar->SetPart(slot, LoadPartMesh(costume.model), HasScrollingTexture(code));
        // Only remembers the code; a caller that wants the effects has to start them itself.
        avatar->AssignEffectSlot(code, slot);
        kinds.push_back(costume.partKind);
    }
    HideCoveredParts(*avatar, kinds, IsMale(player));
    // Bypasses BodyShapeOf, because a value of 4 or less would be read there as a step and not as
    // a height.
    avatar->SetBodyShape(ShapeOfHeight(player.m_byBodySize, IsMale(player)));
    avatar->SetSkinTone(player.m_bySkinTone, IsMale(player));
    return avatar;
}
