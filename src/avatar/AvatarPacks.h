#pragma once

#include <string_view>

/// The resource packs that models and their motions come from.
namespace AvatarPack {
constexpr std::string_view kPlayers = "Datas\\Avatar.bin";
constexpr std::string_view kMotions = "Datas\\motion.bin";
constexpr std::string_view kPets = "Datas\\PetAvatar.bin";
constexpr std::string_view kPetMotions = "Datas\\petmotion.bin";
constexpr std::string_view kBabies = "Datas\\Baby\\BabyAvatar.bin";
constexpr std::string_view kBabyMotions = "Datas\\Baby\\BabyMotion.bin";
constexpr std::string_view kStars = "Datas\\SuperStarAvatar.bin";
constexpr std::string_view kProps = "Datas\\daoju.bin";
}  // namespace AvatarPack
