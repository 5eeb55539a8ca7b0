/*
 * Gives the relative paths of the pack files for characters and props, so that all code that
 * selects a pack before loading a model shares one spelling of each path.
 */
#pragma once

#include <string_view>

/// The resource packs that models come from.
namespace AvatarPack {
constexpr std::string_view kPlayers = "Datas\\Avatar.bin";
constexpr std::string_view kPets = "Datas\\PetAvatar.bin";
constexpr std::string_view kBabies = "Datas\\Baby\\BabyAvatar.bin";
constexpr std::string_view kElves = "Datas\\Baby\\ZodiacAngel\\Avatar.bin";
constexpr std::string_view kCustomers = "Datas\\customeravatar.bin";
constexpr std::string_view kStars = "Datas\\SuperStarAvatar.bin";
constexpr std::string_view kProps = "Datas\\daoju.bin";
constexpr std::string_view kPetProps = "Datas\\petdaoju.bin";
}  // namespace AvatarPack
