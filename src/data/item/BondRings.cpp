/*
 * Answers lookups of bond rings from two fixed tables, one for couples and one for intimate
 * friends. BondRings picks the table, and the lookups by ring number and by item code go through
 * it, so a relation without a table finds nothing. The lookup by prefixed name reads the intimate
 * friends' table directly.
 */
#include "data/item/BondRings.h"

#include <algorithm>

namespace {

// The ring named after a cartoon character has a name of our own.
constexpr BondRing kCoupleRings[] = {
    {1, "草戒", "", 1421, 1432},
    {2, "925纯银戒", "", 1423, 1428},
    {3, "K-GOLD纯金戒", "", 1422, 1427},
    {4, "卡迪奥 红宝石戒", "", 1424, 1429},
    {5, "挚爱一生 钻戒", "", 1425, 1430},
    {6, "永恒 海洋之心", "", 1426, 1431},
    {7, "恋爱之心", "", 2532, 2533},
    {8, "恶魔之泪", "", 12848, 12849},
    {9, "童趣戒指", "", 13765, 13766},
    {10, "缤纷糖果戒指", "", 16419, 16422},
    {11, "蓝星密语戒指", "", 21539, 21540},
};

// The two relations number the designs differently: ring 6 is "永恒 海洋之心" for couples but "童趣戒指"
// here. A ring number therefore means nothing without its BondKind.
constexpr BondRing kIntimateRings[] = {
    {1, "草戒", "密友草戒", 26304, 26304},
    {2, "925纯银戒", "密友925纯银戒", 26302, 26302},
    {3, "K-GOLD纯金戒", "密友K-GOLD纯金戒", 26300, 26300},
    {4, "卡迪奥 红宝石戒", "密友卡迪奥 红宝石戒", 26298, 26298},
    {5, "挚爱一生 钻戒", "密友挚爱一生 钻戒", 26296, 26296},
    {6, "童趣戒指", "密友童趣戒指", 26294, 26294},
    {7, "永恒 海洋之心", "密友永恒 海洋之心", 26292, 26292},
    {8, "恋爱之心", "密友恋爱之心", 26290, 26290},
    {9, "蓝星密语戒指", "密友蓝星蜜语", 26288, 26288},
    {10, "缤纷糖果戒指", "密友缤纷糖果戒指", 26286, 26286},
    {11, "恶魔之泪", "密友恶魔之泪", 26284, 26284},
};

}  // namespace

std::span<const BondRing> BondRings(BondKind kind) {
    if (kind == BondKind::Couple) return kCoupleRings;
    if (kind == BondKind::IntimateFriends) return kIntimateRings;
    return {};
}

const BondRing* FindBondRing(BondKind kind, uint8_t ring) {
    const std::span<const BondRing> rings = BondRings(kind);
    // The row is taken by position, so row n of a table must hold kind n. Testing for 0 first
    // keeps the subtraction from wrapping.
    return ring >= 1 && ring <= rings.size() ? &rings[ring - 1] : nullptr;
}

std::string_view BondRingName(BondKind kind, uint8_t ring) {
    const BondRing* found = FindBondRing(kind, ring);
    return found ? found->name : "";
}

std::optional<uint8_t> BondRingOfItem(BondKind kind, int32_t code) {
    const std::span<const BondRing> rings = BondRings(kind);
    // Either code of a pair finds the ring: for couples both 2532 and 2533 give 7.
    const auto found = std::ranges::find_if(
        rings, [code](const BondRing& ring) { return ring.code == code || ring.pairCode == code; });
    if (found == rings.end()) return std::nullopt;
    return found->kind;
}

std::optional<uint8_t> IntimateRingOfPrefixedName(std::string_view name) {
    const auto found = std::ranges::find(kIntimateRings, name, &BondRing::prefixedName);
    if (found == std::end(kIntimateRings)) return std::nullopt;
    return found->kind;
}
