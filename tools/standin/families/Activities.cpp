#include <set>

#include "data/activity/ActPrizeTable.h"
#include "net/msg/Activity.h"
#include "net/msg/Hall.h"
#include "standin/Families.h"
#include "standin/Players.h"
#include "standin/StandIn.h"

// Three activities of three prizes: games of three modes, a collection of letters, and a third that the selection page
// does not offer. Everyone has played the same games; exchanges are counted for each login.
namespace {

constexpr std::string_view kFileVersion = "2";
/// Normal, free and reverse-key games, packed as the progress answer sends them.
constexpr std::array<uint32_t, 3> kGamesPlayed = {5, 3, 1};
constexpr size_t kExchangesPerDay = 2;

struct PrizeRow {
    int32_t cost;
    int32_t male, female;
    std::array<int32_t, 2> ways;  ///< Whether it is exchanged the first or the second way.
    std::string_view name;
};

struct ActivityRow {
    std::string_view title, from, to;
    int32_t kind, levelLimit, startHour, endHour;
    std::array<PrizeRow, 3> prizes;
};

constexpr int32_t kModeGames = 1;
const std::array kActivities = {
    ActivityRow{"模式挑战赛",
                "20260301",
                "20271231",
                kModeGames,
                5,
                8,
                23,
                {{{3, 30401, 31401, {1, 0}, "花蕾吉他(14天)"},
                  {3, 1000003, 1000003, {1, 0}, "菲菲天使熊(14天)"},
                  {1, 30701, 31701, {0, 1}, "呼啦夜空伞(14天)"}}}},
    ActivityRow{"字母大收集",
                "20260601",
                "20270131",
                ActPrizeActivity::kLetters,
                10,
                0,
                24,
                {{{26, 30202, 31202, {1, 0}, "恋爱物语 男装(7天)"},
                  {26, 30302, 31302, {1, 0}, "恋爱物语 男裤(7天)"},
                  {26, 30502, 31502, {1, 0}, "恋爱物语 男鞋(7天)"}}}},
    ActivityRow{"在线有礼",
                "20260101",
                "20261231",
                2,
                1,
                0,
                24,
                {{{60, 30101, 31101, {1, 0}, "在线礼包"},
                  {120, 30102, 31102, {1, 0}, "在线大礼包"},
                  {180, 30103, 31103, {1, 0}, "在线豪华礼包"}}}},
};

ActPrizeTable PrizeTable() {
    ActPrizeTable table{std::string(kFileVersion)};
    int32_t id = 1;
    for (const ActivityRow& row : kActivities) {
        ActPrizeActivity& activity = table.activities.emplace_back();
        activity.id = id++;
        activity.title = row.title;
        activity.firstDate = row.from;
        activity.secondDate = row.to;
        activity.kind = row.kind;
        activity.levelLimit = row.levelLimit;
        activity.startHour = row.startHour;
        activity.endHour = row.endHour;
        activity.description = row.title;
        for (const PrizeRow& prize : row.prizes) {
            activity.prizes.push_back(
                {.id = prize.cost, .female = {prize.female, {}}, .male = {prize.male, prize.ways}});
        }
    }
    return table;
}

void SendPrizeFile(CSession& session, const ActPrizeFileReq& request) {
    if (request.name == kFileVersion) return session.Send(CMsg(ActPrizeFileAck::kId, CByteWriter().I32(0).Take()));
    CByteWriter file;
    WriteRecord(file, PrizeTable());
    ActPrizeFileAck piece;
    piece.totalSize = static_cast<int32_t>(file.Size());
    piece.bytes = file.Take();
    session.Send(piece);
}

uint32_t PackedGames() {
    return (kGamesPlayed[0] * 1000 + kGamesPlayed[1]) * 1000 + kGamesPlayed[2];
}

/// The prizes exchanged since the login, by activity and prize.
struct ActivityExchanges {
    std::set<std::pair<uint32_t, uint32_t>> taken;
};

/// The result of 2095.
int32_t Exchange(CSession& session, const ActivityExchangeReq& request) {
    constexpr int32_t kTooFew = 1, kTwiceToday = -2, kPrizeTaken = -3, kUnknown = 2;
    if (request.activity >= kActivities.size() || request.prize >= kActivities[request.activity].prizes.size()) {
        return kUnknown;
    }
    const ActivityRow& activity = kActivities[request.activity];
    const PrizeRow& prize = activity.prizes[request.prize];
    // Nobody has gathered letters, nor been online long enough.
    if (activity.kind != kModeGames || static_cast<int32_t>(kGamesPlayed[request.prize]) < prize.cost) return kTooFew;
    ActivityExchanges& exchanges = session.State<ActivityExchanges>();
    if (exchanges.taken.contains({request.activity, request.prize})) return kPrizeTaken;
    if (exchanges.taken.size() >= kExchangesPerDay) return kTwiceToday;
    exchanges.taken.insert({request.activity, request.prize});
    return 0;
}

void OnExchange(CSession& session, const ActivityExchangeReq& request) {
    const int32_t result = Exchange(session, request);
    if (result != 0) return session.Send(ActivityExchangeAck{result});
    const PrizeRow& prize = kActivities[request.activity].prizes[request.prize];
    session.Send(ActivityExchangeAck{0, request.kind});
    session.Send(ActivityPrizeAck{.name = std::string(prize.name)});
}

/// The marked-notes event that runs while the stand-in does: its title and what it asks of a player.
const EventTextsNotice& HeldEvent() {
    static const EventTextsNotice event{.first = "音符标记活动",
                                        .second = "活动期间，在普通房间里击中带标记的音符，即可获得活动奖励。"};
    return event;
}

}  // namespace

void ServeActivities(CStandIn& server) {
    server.On<ActPrizeFileReq>(SendPrizeFile);
    server.On<ActivityListReq>([](CSession& session) { session.Send(ActivityProgressAck{0, PackedGames()}); });
    server.On<ActivityExchangeReq>(OnExchange);
    server.On<ActivityCounterReq>([](CSession& session) { session.Send(ActivityCounterAck{}); });
    server.On<HallEventsReq>([](CSession& session) { session.Send(HeldEvent()); });
    // No ranking prize waits for anybody.
    server.On<RankingPrizeReq>([](CSession& session) { session.Send(RankingPrizeAck{}); });
}
