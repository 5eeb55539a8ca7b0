#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "net/msg/Couple.h"

/// One of the eleven ring designs of a relation. Lovers wear a pair of codes; intimate friends one, named with a
/// prefix in their own dialog.
struct BondRing {
    uint8_t kind;
    std::string_view name;
    std::string_view prefixedName;  ///< Intimate friends' only.
    int32_t code, pairCode;         ///< Intimate friends' rings are one code: pairCode is `code`.
};

/// Kinds 1 to 11 in order.
std::span<const BondRing> BondRings(BondKind kind);
/// Null for a kind that there is not.
const BondRing* FindBondRing(BondKind kind, uint8_t ring);
/// Empty for a code that is no ring.
std::string_view BondRingName(BondKind kind, uint8_t ring);
/// The ring whose item this is, if any.
std::optional<uint8_t> BondRingOfItem(BondKind kind, int32_t code);
/// The intimate-friend ring of that prefixed name, byte for byte.
std::optional<uint8_t> IntimateRingOfPrefixedName(std::string_view name);
