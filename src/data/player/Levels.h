#pragma once

#include <cstdint>

// The three ladders that a player climbs. A threshold is the amount at which its step ends and the next begins; it is 0
// for step 0 and for steps that have no end.

constexpr uint16_t kTopLevel = 198;
constexpr uint16_t kTopFameLevel = 80;
constexpr uint16_t kTopGrade = 100;

/// From 1; kUnknownLevel for an experience of -1.
uint16_t LevelOfExp(int32_t exp);
uint16_t FameLevelOfPoints(int32_t points);
uint16_t GradeOfPoints(int32_t points);

int32_t LevelThreshold(int level);
int32_t FameThreshold(int fameLevel);
int32_t GradeThreshold(int grade);
