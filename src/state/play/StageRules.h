#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// The rules of a stage match, as functions of their arguments: the stage score that decides a round, and how the
// stage's progress bar compares it with the computer dancer's share of the round's target.

/// The own judgements of a round, best grade first, and the best combo.
struct StageTally {
    std::array<int32_t, 3> grades{};  ///< Perfect, cool, bad.
    int32_t misses = 0;
    int32_t maxCombo = 0;
};
/// 18 for each note of the best combo, 50, 40 and 20 by grade, less 10 a miss; never below 0.
int32_t StageScore(const StageTally& tally);
/// The computer dancer's share of `target` once `judged` of `notes` have been judged; 0 without notes.
int32_t TargetSoFar(int32_t target, int32_t judged, int32_t notes);

/// What the stage's progress bar shows: which bar, its range and position, and where the marker stands.
struct StageProgress {
    bool ahead = false;  ///< The own bar is shown; else the computer dancer's.
    int32_t range = 1, position = 0;
    int percent = 0;  ///< Of the bar's width, 0 to 100.
};
/// `out` is a player whose life has run out. A note adds at most 68 to the stage score; when the target is as high as
/// that allows for every note, an own score that is ahead stands at the middle.
StageProgress StageProgressOf(int32_t score, int32_t targetSoFar, int32_t target, int32_t notes, bool out);

/// The frame of the head pictures for the computer dancer `name` (2 to 5, by kMascotNames), or none for a name of no
/// computer dancer.
std::optional<size_t> StageDancerHead(std::string_view name);

/// The rows of the challenge's table from the ranks that the server gives, from 1 (0 and 255 are none): equal ranks
/// are told apart in the order given, and the players without one follow the rest in that order.
std::vector<uint8_t> StageTableRows(std::span<const uint8_t> ranks);
