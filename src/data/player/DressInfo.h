#pragma once

#include <cstdint>
#include <optional>

#include "base/Singleton.h"

/// What the game's data needs of the dress table, which lives with the avatars. While there is none, no item is known.
class IDressInfo : public CSingleton<IDressInfo> {
public:
    static constexpr int32_t kUnknownKind = -1;

    virtual ~IDressInfo() = default;
    /// Below 100 for men, 100 more for women. Any thread.
    virtual int32_t GetPartKind(int32_t code) const = 0;

    struct PetPart {
        int32_t kind = 0;
        int32_t species = 0;  ///< Of the pets that can wear it; 100 for all.
    };
    virtual PetPart GetPetPart(int32_t /*code*/) const { return {}; }
    /// The item code of the star costume that a catalogue product sells; 0 for none. Main thread.
    virtual int32_t GetStarCostumeCode(int32_t /*productId*/) const { return 0; }
};

/// The avatar slot that parts of this kind fill, if any.
std::optional<size_t> AvatarSlotOfKind(int32_t partKind);
std::optional<size_t> AvatarSlotOfItem(int32_t code);
/// Where the figures of a certificate and of the intimate friend wear parts of this kind: as a player does, but rings
/// are left off.
std::optional<size_t> PartnerSlotOfKind(int32_t partKind);
