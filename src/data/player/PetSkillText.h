#pragma once

#include <string_view>

struct CPetInfo;

/// What the pet's skill does, by its kind and, for most kinds, a band of five levels; empty for a kind without a
/// skill and past level 50.
std::string_view PetSkillText(const CPetInfo& pet);
