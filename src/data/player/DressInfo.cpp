/*
 * Maps the part kind of a dress item to the avatar slot it fills; the lookups by item and for
 * partner figures both end in AvatarSlotOfKind.
 */
#include "data/player/DressInfo.h"

#include "net/msg/PlayerData.h"

std::optional<size_t> AvatarSlotOfKind(int32_t partKind) {
    // Drops the 100 that marks women's parts. An unknown kind, -1, stays negative and finds no
    // slot.
    const int32_t kind = partKind % 100;
    if (kind >= 0 && kind < static_cast<int32_t>(kAvatarSlotCount)) return kind;
    // Kinds from 50 up share a slot with a plain kind.
    if (kind == 50) return 2;
    if (kind == 51) return 1;
    if (kind == 57) return 7;
    // Kind 163 becomes 63 and fills slot 63 - 58 + 11 = 16.
    if (kind >= 58 && kind <= 65) return kind - 58 + 11;
    return std::nullopt;
}

std::optional<size_t> AvatarSlotOfItem(int32_t code) {
    const IDressInfo* dress = IDressInfo::TryGet();
    if (!dress || code == kNoItem) return std::nullopt;
    return AvatarSlotOfKind(dress->GetPartKind(code));
}

std::optional<size_t> PartnerSlotOfKind(int32_t partKind) {
    constexpr int32_t kRingKind = 63;
    if (partKind % 100 == kRingKind) return std::nullopt;
    return AvatarSlotOfKind(partKind);
}
