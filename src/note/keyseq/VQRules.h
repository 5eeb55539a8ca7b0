#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/Math.h"
#include "data/room/RoomState.h"
#include "net/msg/KeySeq.h"
#include "net/msg/RoomTypes.h"

// The rules of the key-sequence screen, as functions of their arguments.

/// The room's key-sequence mode as the screen plays it: a value above 9 is the normal mode.
int VQVariantOf(uint8_t roomKind);
/// The pet games, 7 and 8, dance the pets and babies along.
constexpr bool IsPetVariant(int variant) {
    return variant == 7 || variant == 8;
}
/// The crazy games, 5 and 6, have the Crazy gauge.
constexpr bool IsCrazyVariant(int variant) {
    return variant == 5 || variant == 6;
}
/// The families' game: two families take turns, and the better one takes the other's emblem.
constexpr bool IsFamilyVariant(int variant) {
    return variant == 9;
}
/// The screen layout of a variant, in the UI pack.
std::string VQLayoutOf(int variant);
/// The control of the variant's own logo in its layout.
std::string_view VQLogoOf(int variant);
/// The folder of the results dialog: the pet modes have their own.
std::string_view VQResultFolderOf(int variant);
/// The level at which the own rows begin: 6 in the free, second eight-key sync, crazy and family games, else 1.
int32_t VQStartingLevel(int variant);

/// When a judged bar's dance move is due, how far into its motion it starts (ms); nothing while it waits. The move
/// waits until the phase has gone a tenth of a bar past the judge weight; later than a whole bar it starts from the
/// beginning. `secondHalf` is a phase in the bar's second half, where the distance is counted back from the end.
std::optional<uint32_t> DanceMoveStart(float phase, bool secondHalf, float weight, float barMs);

/// A row of the results with the team of its slot (0 free, 1 to 3 teams A to C).
struct VQTeamRow {
    VQResultRow row;
    uint8_t team = 0;
};
/// The order of the result rows: the free players by placement (equal ones by score); otherwise the teams that hold
/// placement 1 and then 2 with all their rows, then the rest, team A first.
std::vector<VQResultRow> OrderVQResults(std::vector<VQTeamRow> rows);

/// Whether the own placement wins: in the free layout the better half (a player alone always wins), in a team layout
/// the better half of the teams. No placement never wins.
bool IsVQWin(bool freeLayout, int players, int teams, uint8_t placement);

/// The two lines of a level's task, shown when a game brought no level. A line that is null stays as it was.
struct MissionHint {
    const char* first = nullptr;
    const char* second = nullptr;
};
/// Nothing for a level without a task line.
std::optional<MissionHint> MissionHintOf(int level);
/// Whether the level has no task pending, that is games there earn experience.
bool IsOrdinaryLevel(int level);

/// The key-sequence stage's free layout for that many dancers (1 to 6) in the room's formation (0 to 2), the leader's
/// front spot first; another formation counts as 0.
std::span<const Vec3> VQFreeSpotsOf(size_t dancers, int formation);
/// A row of a key-sequence team layout, its front spot first; empty for a row the layout does not have.
std::span<const Vec3> VQTeamSpotsOf(TeamLayout layout, size_t row);

/// Where the dancers stand for the gift giving after a game, by their number (x, z).
std::span<const Vec2> CeremonyPlaces(size_t dancers);

/// The festivals in which the players of a key-sequence game give each other gifts, by the client's event kind.
enum class VQFestivalKind { None = 0, RedBags = 1, Lovers = 2 };
VQFestivalKind VQFestivalOf(int32_t eventKind);

/// The gift kinds of the ceremony: A the red bags and roses, B the big red bags and chocolates.
enum class GiftKind { None, A, B };
GiftKind GiftKindOf(int32_t code);
