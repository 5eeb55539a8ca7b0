#include "net/msg/KeySeq.h"
#include "standin/Audience.h"
#include "standin/Families.h"
#include "standin/StandIn.h"

// The key-sequence mode's bars: each player's report goes back to the whole room, the sender included, with a score.
namespace {

/// The stand-in's own rule: the grade's worth times the level at which the bar was typed.
int32_t ScoreOf(uint8_t grade, uint8_t level) {
    constexpr int32_t kWorth[] = {1000, 700, 400, 100, 0};
    return grade < std::size(kWorth) ? kWorth[grade] * std::max<int32_t>(level, 1) : 0;
}

void TellRoom(CSession& from, const CMsg& msg) {
    for (CSession* session : from.Server().State<Audience>().inRoom(from)) session->Send(msg);
}

}  // namespace

void ServeKeySequence(CStandIn& server) {
    server.On<VQBarReport>([](CSession& from, const VQBarReport& report) {
        VQBarNotice notice{report};
        notice.score = ScoreOf(report.grade, report.levelBefore);
        TellRoom(from, notice);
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
    server.Accept<VQMissedBarReport, VQPetBarPass>();
}
