/*
 * Decides from the seats whether a room may start and what the start leads to. DecideStart picks
 * one check by rule and gives back either a plan or the text of a refusal. CountTeams feeds both
 * layout functions, while a match of men against women also draws its songs and seat order in
 * PlanPairStart, from candidates that PairSongCandidates filters beforehand. Nothing is kept
 * between calls, and chance enters only through `draw`.
 */
#include "state/room/StartRules.h"

#include <algorithm>

namespace {

constexpr uint8_t kLastTeam = 3;

struct TeamCounts {
    int free = 0;
    std::array<int, kLastTeam + 1> team{};  ///< By team number; 0 is unused.
};

TeamCounts CountTeams(const StartSeats& seats) {
    TeamCounts counts;
    for (const auto& seat : seats) {
        // A number above three is left out altogether, neither free nor in a team; letting it
        // through would index past the end of `team`.
        if (!seat || seat->team > kLastTeam) continue;
        if (seat->team == 0) ++counts.free;
        else ++counts.team[seat->team];
    }
    return counts;
}

/// Two teams of `size` and the third empty, in any order.
bool TwoTeamsOf(const TeamCounts& counts, int size) {
    const int a = counts.team[1], b = counts.team[2], c = counts.team[3];
    return (a == size && b == size && c == 0) || (a == size && b == 0 && c == size) ||
           (a == 0 && b == size && c == size);
}

int CountSeated(const StartSeats& seats) {
    return static_cast<int>(std::ranges::count_if(seats, [](const auto& seat) { return seat.has_value(); }));
}

}  // namespace

std::optional<TeamLayout> LayoutToStart(const StartSeats& seats) {
    const TeamCounts counts = CountTeams(seats);
    const auto& team = counts.team;
    if (team[1] == 2 && team[2] == 2 && team[3] == 2) return TeamLayout::ThreeTeamsOfTwo;
    if (TwoTeamsOf(counts, 2)) return TeamLayout::TwoAgainstTwo;
    if (TwoTeamsOf(counts, 3)) return TeamLayout::ThreeAgainstThree;
    // Free play needs at least one free player and nobody in a team, so an empty room gets no
    // layout. Beside two fitting teams free players are ignored: 2, 2, 0 with two free is still
    // two against two.
    if (team[1] == 0 && team[2] == 0 && team[3] == 0 && counts.free > 0) return TeamLayout::Free;
    return std::nullopt;
}

TeamLayout LayoutOfGame(const StartSeats& seats) {
    // Binding to the member keeps the whole temporary TeamCounts alive for as long as `team` is in
    // scope.
    const auto& team = CountTeams(seats).team;
    const auto pairOf = [&](int size) {
        return (team[1] == size && (team[2] == size || team[3] == size)) || (team[2] == size && team[3] == size);
    };
    // Three pairs must be tested first, since pairOf(2) leaves the third team's count unread and
    // would also accept 2, 2, 2.
    if (team[1] == 2 && team[2] == 2 && team[3] == 2) return TeamLayout::ThreeTeamsOfTwo;
    if (pairOf(2)) return TeamLayout::TwoAgainstTwo;
    if (pairOf(3)) return TeamLayout::ThreeAgainstThree;
    return TeamLayout::Free;
}

bool FitsShowTime(const StartSeats& seats) {
    return std::ranges::none_of(seats, [](const auto& seat) { return seat && seat->team >= 1 && seat->team <= 3; });
}

bool FitsCouples(const StartSeats& seats) {
    if (CountSeated(seats) % 2 != 0) return false;
    std::array<std::array<bool, 2>, kLastTeam + 1> marked{};
    for (const auto& seat : seats) {
        if (!seat) continue;
        if (seat->team == 0) return false;
        if (seat->team > kLastTeam) continue;
        bool& cell = marked[seat->team][seat->male ? 1 : 0];
        if (cell) return false;
        cell = true;
    }
    // Row 0 is skipped because free players have been refused above. A man in team 1 and a woman
    // in team 2 pass the even count but fail here, as each row has one mark.
    return std::ranges::all_of(std::span(marked).subspan(1), [](const auto& team) { return team[0] == team[1]; });
}

std::variant<PairStartReq, PairRefusal> PlanPairStart(const StartSeats& seats, std::span<const int32_t> candidates,
                                                      uint8_t band, const std::function<int()>& draw) {
    const int players = CountSeated(seats);
    if (players != 4 && players != 6) return PairRefusal::PlayerCount;
    const size_t picks = players == 6 ? 5 : 3;
    const size_t groupSize = players == 6 ? 3 : 2;
    // Drawing more songs than there are would divide by zero.
    if (candidates.size() < picks) return PairRefusal::TooFewSongs;

    struct Group {
        std::optional<std::pair<uint8_t, bool>> key;
        std::vector<uint8_t> seats;
    };
    std::array<Group, 2> groups;
    for (uint8_t seat = 0; seat < kSeatCount; ++seat) {
        if (!seats[seat]) continue;
        const std::pair key{seats[seat]->team, seats[seat]->male};
        Group* group = nullptr;
        for (Group& candidate : groups) {
            // The first two different keys met each claim a group; a third finds both taken and
            // leaves `group` null, which refuses the match.
            if (!candidate.key) candidate.key = key;
            if (candidate.key == key) {
                group = &candidate;
                break;
            }
        }
        if (!group || group->seats.size() == groupSize) return PairRefusal::Groups;
        group->seats.push_back(seat);
    }
    for (const Group& group : groups) {
        // The size comes first: a group nobody joined has no key to read, and its size of 0
        // already refuses.
        if (group.seats.size() != groupSize || group.key->first == 0) return PairRefusal::Groups;
    }

    PairStartReq request;
    request.band = band;
    std::vector<int32_t> pool(candidates.begin(), candidates.end());
    const size_t count = pool.size();
    for (size_t i = 0; i < kMatchRounds; ++i) {
        int32_t id = -1;
        if (i < picks) {
            // The picked song is swapped behind the range still open to draws, so no position is
            // picked twice. With 10 candidates a draw of 13 takes index 3, which trades places
            // with index 9, and the next draw is modulo 9.
            const size_t j = static_cast<size_t>(draw()) % (count - i);
            id = pool[j];
            std::swap(pool[j], pool[count - 1 - i]);
        }
        request.songs[i] = static_cast<uint32_t>(id) + kSongIdOffset;
    }
    request.seats.fill(PairStartReq::kNoSeat);
    size_t next = 0;
    for (Group& group : groups) {
        // A random member of each group goes to its front; a four-player match leaves the entries
        // after the fourth at kNoSeat.
        std::swap(group.seats[0], group.seats[static_cast<size_t>(draw()) % groupSize]);
        for (const uint8_t seat : group.seats) request.seats[next++] = seat;
    }
    return request;
}

StartDecision DecideStart(StartRule rule, const StartSeats& seats, std::span<const int32_t> pairCandidates,
                          uint8_t band, const std::function<int()>& draw) {
    switch (rule) {
    case StartRule::Normal:
        if (const auto layout = LayoutToStart(seats)) return StartPlan{.layout = *layout};
        return "无法开局,请检查组队是否正确！";
    case StartRule::ShowTime:
        if (FitsShowTime(seats)) return StartPlan{};
        return "ShowTime模式不能组队游戏，请检查组队情况";
    case StartRule::Couples:
        if (FitsCouples(seats)) return StartPlan{.request = StartPlan::Request::CoupleStart};
        return "情侣模式组队不正确!";
    case StartRule::MenAgainstWomen: break;
    }
    const auto pair = PlanPairStart(seats, pairCandidates, band, draw);
    if (const auto* request = std::get_if<PairStartReq>(&pair))
        return StartPlan{.request = StartPlan::Request::PairStart, .pair = *request};
    switch (std::get<PairRefusal>(pair)) {
    case PairRefusal::PlayerCount: return "2v2或者3v3,请检查参加人数!";
    case PairRefusal::Groups: return "男女PK模式下同组性别必须相同！";
    case PairRefusal::TooFewSongs: break;
    }
    return "可选歌曲不足,无法开局!";
}

std::vector<int32_t> PairSongCandidates(const SongList& songs, uint8_t difficulty) {
    constexpr int32_t kLongestSong = 150;
    std::vector<int32_t> ids;
    // Checked before `durations` is indexed; PlanPairStart answers the empty list with
    // TooFewSongs.
    if (difficulty >= kDifficultyCount) return ids;
    for (const CSongInfo* song : songs) {
        if (song->header.durations[difficulty] <= kLongestSong) ids.push_back(song->header.songId);
    }
    return ids;
}

std::string_view StartFailureText(int32_t code) {
    switch (code) {
    case 1: return "无法开局,有人尚未准备!";
    case 2: return "无法开局,请检查组队情况!";
    case 3: return "无法开局,组队模式下必须使用相同的游戏设备!";
    default: return {};
    }
}
