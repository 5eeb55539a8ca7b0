#pragma once

#include <memory>

#include "avatar/Avatar.h"
#include "avatar/CodeList.h"

struct CBabyInfo;
struct CPetInfo;

// The models that are not players. Files come from the calling thread's pack (AvatarPacks.h). Each builder gives null
// for a kind that it does not know or whose skeleton is missing. The main thread, or a screen's loader.

/// `sized` gives the pet the size that it has in play. Fills in the record's default parts. A growth stage that does
/// not exist counts as that of a new pet.
std::unique_ptr<CAvatar> CreatePetAvatar(CPetInfo& pet, bool sized = false, bool inUiView = true);
/// Fills in the record's default parts.
std::unique_ptr<CAvatar> CreateBabyAvatar(CBabyInfo& baby);
/// The guardian elves are kinds 12 and 13.
std::unique_ptr<CAvatar> CreateElfAvatar(int kind);
/// The bare skeleton on which a star costume is shown.
std::unique_ptr<CAvatar> CreateStarAvatar();
std::unique_ptr<CAvatar> CreatePlantModel(std::string_view meshFile);

constexpr int kCustomerCount = 60;
std::unique_ptr<CAvatar> CreateCustomerAvatar(int index);
/// A customer of the star agency at the size that it walks the street with, from the customer pack, whatever pack the
/// caller has selected. Each walker and each view owns its own.
std::unique_ptr<CAvatar> CreateCustomerModel(int index);

/// The pets that have a body of their own kind; the two girls grow through the stages.
namespace PetKind {
constexpr int32_t kAngelBear = 1000120;
constexpr int32_t kPanda = 1000121;
constexpr int32_t kCatGirl = 1000122;
constexpr int32_t kGirl = 1000123;
}  // namespace PetKind

/// Pets below this kind share one skeleton, have no growth stages and wear their clothes as textures.
constexpr int32_t kFirstNewStylePet = 1000120;

/// The pet items that look the same at every growth stage.
constexpr CodeRun kStagelessPetItems{1010000, 1049999};

constexpr std::string_view kHeadPieceSkeleton = "1030000_all_headear.hrc";

/// A growing pet goes through the stages 1 to this one; 0 is a new pet.
constexpr int kLastPetStage = 3;

/// The growth stage, 1 to 3, that a pet's item is made for; nothing for one that knows no stages.
std::optional<size_t> StageOfPetItem(int32_t code);
/// The skeleton file of a kind of pet at growth stage 1 to 3; empty if there is no such kind.
std::string PetSkeletonFile(int32_t kind, int stage);
/// Gives an old-style pet the head piece `code`, whose mesh is name `nameIndex` of its record and goes into `slot`.
void AttachPetHeadPiece(CAvatar& pet, int32_t petKind, int32_t code, size_t slot, std::optional<size_t> nameIndex);
