#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

#include "data/room/RoomState.h"
#include "net/msg/RoomGame.h"
#include "system/config/SongInfo.h"

// Whether the seated players are split into teams in a way that the room's rules allow, before the master's start
// is sent. Every rule is a function of the seats alone.

/// A seat's player as the rules see them; the team is as it came from the server and may be no team at all.
struct SeatedPlayer {
    uint8_t team = 0;
    bool male = true;
};
using StartSeats = std::array<std::optional<SeatedPlayer>, kSeatCount>;

/// The rules by which a room starts.
enum class StartRule { Normal, MenAgainstWomen, Couples, ShowTime };

/// Two teams of two or three, or three of two; free players do not count against it. Nothing if no layout fits.
std::optional<TeamLayout> LayoutToStart(const StartSeats& seats);
/// The layout of a game that the server has started: as above, but free for any split that is no layout.
TeamLayout LayoutOfGame(const StartSeats& seats);
/// ShowTime is played without teams.
bool FitsShowTime(const StartSeats& seats);
/// Every team holds one couple and nobody is free.
bool FitsCouples(const StartSeats& seats);

/// Why a match of men against women cannot start.
enum class PairRefusal { PlayerCount, Groups, TooFewSongs };
/// Draws the songs from `candidates` (song ids) and splits the seats into the two groups; `draw` is the game's rand.
std::variant<PairStartReq, PairRefusal> PlanPairStart(const StartSeats& seats, std::span<const int32_t> candidates,
                                                      uint8_t band, const std::function<int()>& draw);

/// What the master's start leads to: the request to send, with the layout that the room keeps, or the text of a
/// refusal.
struct StartPlan {
    enum class Request { Start, PairStart, CoupleStart };
    Request request = Request::Start;
    TeamLayout layout = TeamLayout::Free;
    std::optional<PairStartReq> pair;
};
using StartDecision = std::variant<StartPlan, std::string_view>;

StartDecision DecideStart(StartRule rule, const StartSeats& seats, std::span<const int32_t> pairCandidates,
                          uint8_t band, const std::function<int()>& draw);

/// The songs that a game of men against women draws from: those of the list that last no longer than 150 seconds at
/// the difficulty.
std::vector<int32_t> PairSongCandidates(const SongList& songs, uint8_t difficulty);

/// The text of a refused 4011; empty for a code that has none.
std::string_view StartFailureText(int32_t code);
