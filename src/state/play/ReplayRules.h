#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

#include "net/msg/RoomTypes.h"

class CMotionTable;
struct ChartHeader;

/// How a replay shows the rooms whose games have several songs. In the male-female PK and the family badge war each
/// song is danced by one pair of opponents while the others wait, turned to watch; in the five-song room everyone
/// dances every song.
namespace ReplayRules {

/// The male-female PK and the family badge war.
bool IsPairMode(RoomMode mode);
/// The modes whose songs are started by the recording's own events.
bool IsSectionMode(RoomMode mode);
/// The songs of a game: one for each pair, or five.
size_t SongCount(RoomMode mode, int players);
/// The two slots who dance section `section`: the first of each side in turn.
std::pair<uint8_t, uint8_t> ActivePair(size_t section, int players);
/// Degrees to which a dancer of a pair game turns while others dance; `place` is the slot, or the place in the order of
/// the pairs.
float WaitingAngle(size_t place, int players);
/// A beat of a song as its chart lasts at that difficulty, over the beats that the dance table gives each measure; 0
/// for a chart without measures.
uint32_t SongBeatMs(const ChartHeader& chart, uint8_t difficulty, const CMotionTable& dances);

}  // namespace ReplayRules
