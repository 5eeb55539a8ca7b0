#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "base/Math.h"

/// The camera set of a key-sequence stage: by the scene, and whether up to three or more dance there. A scene without
/// sets of its own has the general ones; more than six dancers always have set 0.
int VQCameraSetOf(int32_t scene, int32_t players);
/// The pet modes open with the pets' own cameras, but for the scenes from 31 to 34.
bool HasPetIntroCameras(int32_t scene, int32_t players);
/// A replay of a key-sequence game plays one camera set, by the recorded scene and number of players; in the pet
/// modes the pets' opening comes before it on the scenes that have it.
struct VQReplayCameras {
    int set = 0;
    bool petIntro = false;
    bool operator==(const VQReplayCameras&) const = default;
};
VQReplayCameras VQReplayCamerasOf(int32_t scene, int32_t players, bool pets);

/// The dancer who wins the award: in the free layout the score leader, in teams the best of the teams' leaders, the
/// earlier team on equal scores (a first team without a leader counts as 0). `leaderScores` holds the leaders' scores
/// by team, nothing where a team has no leader's dancer. The best score, the earlier dancer, when no leader has one.
std::optional<size_t> AwardWinnerOf(bool teams, std::span<const std::optional<size_t>> leaders,
                                    std::span<const int32_t> scores);
/// The pair finale's partner: the one dancer other than the winner whose score is the lowest and below the winner's;
/// nothing when nobody scores below the winner or two share the lowest score.
std::optional<size_t> PairPartnerOf(std::span<const int32_t> scores, size_t winner);
/// Where the partner stands beside the winner's front spot, by their genders: the distances to the side and forward.
Vec2 PairOffsetOf(bool partnerMale, bool winnerMale);
