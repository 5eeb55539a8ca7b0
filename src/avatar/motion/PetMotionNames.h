#pragma once

#include <cstdint>
#include <string>

/// Pets from this kind up play their motions by name; those below it play from the motion lists.
constexpr int32_t kFirstNamedMotionPet = 1000122;

/// What a pet from kind 1000120 up can be asked to do. The numbers in between are tricks.
namespace PetAction {
constexpr int kIdle = 0;
constexpr int kShowIdle = 1;
constexpr int kRun = 2;
constexpr int kPairOpen = 9;
constexpr int kPairTrick = 11;
constexpr int kMiss = 12;
constexpr int kRest = 13;
constexpr int kWin = 14;
constexpr int kLose = 15;
constexpr int kOpen = 19;
constexpr int kGameIdle = 22;
}  // namespace PetAction

// The rules behind CMotionDb's pet names. Each gives a file name, or nothing if the kind has no such motion.

/// May draw from Rand(). `lastSpecialIdle` is the stamp with which one kind spaces out its special idle.
std::string PetMotionFile(int action, int32_t kind, int level, int maleFlag, uint32_t& lastSpecialIdle);
std::string PetPartnerMotionFile(int action, int32_t kind, int level, int maleFlag);
/// For the monsters that can be hunted and kept, kinds 1000145 to 1000167. An action that a monster has no motion for
/// gives the kind's prefix alone, which names no file.
std::string GetMonsterMotionFile(int action, int32_t kind);
