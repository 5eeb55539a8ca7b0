#pragma once

#include <cstdint>
#include <string>

// The three ladders that a player climbs. A threshold is the amount at which its step ends and the next begins; it is 0
// for step 0 and for steps that have no end.

constexpr uint16_t kTopLevel = 198;
constexpr uint16_t kTopFameLevel = 80;
constexpr uint16_t kTopGrade = 100;

/// From 1; kUnknownLevel for an experience of -1.
uint16_t LevelOfExp(int32_t exp);
uint16_t FameLevelOfPoints(int32_t points);
uint16_t GradeOfPoints(int32_t points);
/// From 0 to 48 and 0 to 24, unlike the others.
uint16_t CharmLevelOfPoints(int32_t points);
uint16_t IntimacyLevelOfPoints(int32_t points);

int32_t LevelThreshold(int level);
int32_t FameThreshold(int fameLevel);
int32_t GradeThreshold(int grade);

// How a level is written. Levels 191 to 195 have pictures of their own; those above are counted again from S1.

constexpr uint16_t kFirstEmblemLevel = 191;
constexpr uint16_t kLastEmblemLevel = 195;

/// One of the levels that are shown as "S1" and up, whose players' names stand out.
bool IsMasterLevel(uint16_t level);
/// "12", "S1" or "???".
std::string LevelText(uint16_t level);
