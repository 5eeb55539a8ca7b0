#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "net/msg/StarFacilities.h"

struct StarLevelRow;

// The figures of the agency's facilities: upgrades, studies and the reply delay that the countdowns allow for.

/// The seconds left of a countdown that the server started when it answered, with the request `replyDelay` seconds
/// ago: a delay of 3 s or more counts as half there and half back. Never below 0.
uint32_t ShiftedCountdown(int64_t seconds, uint32_t replyDelay);

/// What the upgrade of a facility from level n to n + 1 needs: row n of its table, counting from 0.
struct FacilityLevelRow {
    int32_t requiredAgencyLevel = 0;  ///< Compared as its low byte.
    int32_t upgradeCost = 0;          ///< Star coins.
    int32_t upgradeSeconds = 0;
};

/// The first three numbers of each row of a facility's table.
std::vector<FacilityLevelRow> ToFacilityLevelRows(const std::vector<std::vector<int32_t>>& rows);

/// The length of an upgrade of `baseSeconds`, shortened by the upgrade technology's `speedBonus` percent.
uint32_t UpgradeSeconds(int32_t baseSeconds, int32_t speedBonus, uint32_t replyDelay);

// Studies. Bonuses are percent.

constexpr int32_t MaxStudyHours(StudyKind kind) {
    return kind == StudyKind::Efficient ? 24 : 10;
}

/// The experience that a study of `elapsedSeconds` has given a star whose level row gives `studyExp` an hour.
uint64_t StudyGain(int32_t studyExp, StudyKind kind, int32_t studyBonus, uint32_t elapsedSeconds);
/// The experience that the classroom promises for `hours` hours.
int64_t ClassroomExp(int32_t studyExp, StudyKind kind, int32_t studyBonus, int32_t hours);
/// Star coins for a normal study, M coins for an efficient one.
int64_t ClassroomCost(const StarLevelRow& row, StudyKind kind, int32_t costBonus, int32_t hours);

/// Of the way from the star's level to the next, with `gained` experience more, in percent: at most 100, and 99 where
/// the level table has no room for it (level 0, the last level or past it, or two levels of the same experience). A
/// star with less experience than its level's stands at 0. `levels` are the level table's rows, from level 1.
int32_t StudyProgressPercent(const std::vector<StarLevelRow>& levels, int32_t level, int32_t exp, uint64_t gained = 0);
