#include <map>

#include "net/msg/KeySeq.h"
#include "standin/Audience.h"
#include "standin/Families.h"
#include "standin/Players.h"
#include "standin/Rooms.h"
#include "standin/StandIn.h"

// The key-sequence mode's bars: each player's report goes back to the whole room, the sender included, with a score.
// The room's computer players dance along: each human bar is answered by a bar of theirs. The first client to ask for
// the results gets them, and the game is over.
namespace {

/// The stand-in's own rule: the grade's worth times the level at which the bar was typed.
int32_t ScoreOf(uint8_t grade, uint8_t level) {
    constexpr int32_t kWorth[] = {1000, 700, 400, 100, 0};
    return grade < std::size(kWorth) ? kWorth[grade] * std::max<int32_t>(level, 1) : 0;
}

/// A computer player's grade for a bar: they are good, but not perfect.
uint8_t ComputerGrade(uint8_t slot, uint16_t halfBar) {
    return static_cast<uint8_t>((slot + halfBar) % 3);
}

/// The tallies of a game, by room number and slot.
struct VQGames {
    std::map<uint8_t, std::array<VQResultRow, kSeatCount>> byRoom;
};

bool ScoresByBonus(const StandInRoom& room) {
    const uint8_t kind = room.settings.keySeqKind;
    if (kind < 2 || kind > 6) return false;
    for (uint8_t slot = 0; slot < kSeatCount; ++slot) {
        if (room.places[slot] && room.places[slot]->sheet.m_byTeam != Team::Free) return false;
    }
    return true;
}

void TellRoom(CSession& from, const CMsg& msg) {
    for (CSession* session : from.Server().State<Audience>().inRoom(from)) session->Send(msg);
}

void Tally(VQResultRow& row, const VQBarNotice& bar) {
    int32_t* const counts[] = {&row.perfect, &row.great, &row.cool, &row.bad, &row.miss};
    if (bar.grade < std::size(counts)) ++*counts[bar.grade];
    row.combo = std::max<int32_t>(row.combo, bar.combo);
    row.score += bar.score;
}

VQResultsNotice ResultsOf(const StandInRoom& room, std::array<VQResultRow, kSeatCount>& rows, bool pet) {
    std::vector<VQResultRow> seated;
    for (uint8_t slot = 0; slot < kSeatCount; ++slot) {
        if (!room.places[slot]) continue;
        rows[slot].slot = slot;
        rows[slot].experience = rows[slot].score / 100;
        seated.push_back(rows[slot]);
    }
    std::ranges::stable_sort(seated, [](const auto& a, const auto& b) { return a.score > b.score; });
    for (size_t i = 0; i < seated.size(); ++i) seated[i].placement = static_cast<uint8_t>(i + 1);
    return VQResultsNotice::Of(seated, pet, 0);
}

}  // namespace

void ServeKeySequence(CStandIn& server) {
    server.On<VQBarReport>([&server](CSession& from, const VQBarReport& report) {
        StandInRoom* room = server.State<CStandInRooms>().RoomOf(PlayerOf(from));
        VQBarNotice notice{report};
        notice.score = ScoreOf(report.grade, report.levelBefore);
        TellRoom(from, notice);
        if (!room) return;
        auto& rows = server.State<VQGames>().byRoom[room->settings.roomNumber];
        if (report.slot < kSeatCount) Tally(rows[report.slot], notice);
        // The sync and crazy modes of a room without teams score by bonus.
        VQBonusNotice bonuses;
        const bool byBonus = ScoresByBonus(*room);
        if (byBonus && notice.score > 0)
            bonuses.entries.push_back({.slot = report.slot, .bonus = notice.score, .ring = 1});
        for (uint8_t slot = 0; slot < kSeatCount; ++slot) {
            const StandInPlayer* player = room->places[slot];
            if (!player || !player->IsComputer()) continue;
            VQBarNotice bar{report};
            bar.slot = slot;
            bar.finishPending = 0;
            bar.grade = ComputerGrade(slot, report.halfBar);
            bar.score = ScoreOf(bar.grade, report.levelBefore);
            Tally(rows[slot], bar);
            TellRoom(from, bar);
            if (byBonus && bar.score > 0) bonuses.entries.push_back({.slot = slot, .bonus = bar.score, .ring = 1});
        }
        if (!bonuses.entries.empty()) TellRoom(from, bonuses);
    });
    server.On<VQPetBarReport>([](CSession& from, const VQPetBarReport& report) {
        TellRoom(from, VQPetBarNotice{.slot = report.slot,
                                      .danceIndex = report.danceIndex,
                                      .grade = report.grade,
                                      .halfBar = report.halfBar,
                                      .combo = report.combo,
                                      .score = ScoreOf(report.grade, static_cast<uint8_t>(report.petLevel)),
                                      .weight = report.weight});
    });
    server.On<ResultRowsReq>([&server](CSession& from, const ResultRowsReq& request) {
        StandInRoom* room = server.State<CStandInRooms>().RoomOf(PlayerOf(from));
        // A stage match's dialog asks in the same words; its family answers it.
        if (!room || request.stageMatch != 0) return;
        auto& games = server.State<VQGames>().byRoom;
        auto& rows = games[room->settings.roomNumber];
        const bool pet = room->settings.keySeqKind == 7 || room->settings.keySeqKind == 8;
        from.Send(ResultsOf(*room, rows, pet));
        games.erase(room->settings.roomNumber);
        EndStandInGame(server, *room);
    });
    server.Accept<VQMissedBarReport, VQPetBarPass, CrazyGaugeUseReq>();
}
