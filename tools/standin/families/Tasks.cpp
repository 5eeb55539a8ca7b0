#include <algorithm>
#include <limits>
#include <map>

#include "data/item/TaskItemTable.h"
#include "net/msg/Hall.h"
#include "net/msg/Play.h"
#include "net/msg/RankReward.h"
#include "net/msg/Task.h"
#include "standin/Families.h"
#include "standin/MallStore.h"
#include "standin/Players.h"
#include "standin/StandIn.h"

// The daily tasks, the awards that their star items buy, and the ranking's reward packs. Every player gets the same
// three tasks a day, one in each of the first three slots; any game played to its end does each task taken.
namespace {

constexpr std::array<int32_t, 3> kTodaysTasks = {6, 112, 202};
constexpr uint8_t kTodaysStar = 0;

constexpr uint8_t kTaken = 0, kDone = 1, kHandedIn = 2;
constexpr int32_t kAlreadyTaken = 1, kUnknownTask = -1;
constexpr int32_t kNotDone = 1, kAlreadyHandedIn = 2;
constexpr int32_t kCannotExchange = -1;

constexpr int32_t kAlreadyClaimed = -1, kNotTheTime = -2;

/// Who may claim each pack, by the place in the overall ranking: the encouragement pack anyone in it, the winner pack
/// the first 500, the star pack the first 100; and what the others are told.
struct PackClaimants {
    int32_t lastPlace;
    int32_t refusal;
};
constexpr std::array<PackClaimants, 3> kClaimants = {{
    {std::numeric_limits<int32_t>::max(), -3},
    {500, -4},
    {100, -5},
}};

struct DailyTasks {
    std::map<int32_t, uint8_t> taken;  ///< Today's tasks that the player has taken, with their states.
};

DailyTasks& TasksOf(CSession& session) {
    return session.Server().State<std::map<int32_t, DailyTasks>>()[PlayerOf(session).accountId];
}

bool IsToday(int32_t task) {
    return std::ranges::find(kTodaysTasks, task) != kTodaysTasks.end();
}

void SendStates(CSession& session) {
    DailyTaskStatesAck ack;
    for (const auto& [task, state] : TasksOf(session).taken) ack.tasks.push_back({task, state});
    session.Send(ack);
}

void Accept(CSession& session, const DailyTaskAcceptReq& request) {
    if (!IsToday(request.id)) return session.Send(DailyTaskAcceptAck{kUnknownTask});
    const bool added = TasksOf(session).taken.try_emplace(request.id, kTaken).second;
    session.Send(DailyTaskAcceptAck{added ? 0 : kAlreadyTaken});
}

void Submit(CSession& session, const DailyTaskSubmitReq& request) {
    auto& taken = TasksOf(session).taken;
    const auto task = taken.find(request.id);
    if (task == taken.end() || task->second == kTaken) return session.Send(DailyTaskSubmitAck{kNotDone});
    if (task->second == kHandedIn) return session.Send(DailyTaskSubmitAck{kAlreadyHandedIn});
    task->second = kHandedIn;
    PlayerSheet& sheet = PlayerOf(session).sheet;
    uint8_t& stars = sheet.m_abyExchangeCount[kTodaysStar];
    stars = static_cast<uint8_t>(std::min(stars + 1, 255));
    sheet.m_nGCoin += kDailyTaskGCoins;
    AddExperience(sheet, kDailyTaskExperience);
    session.Send(DailyTaskSubmitAck{0, kTodaysStar});
}

/// The award, by the table that the client shows: the server sends it by mail, which the stand-in leaves out.
void Exchange(CSession& session, const AwardExchangeReq& request) {
    PlayerSheet& sheet = PlayerOf(session).sheet;
    const auto awards = TaskRewardRows();
    const auto award = std::ranges::find(awards, request.award, &TaskRewardItem::index);
    const ItemGender other = sheet.IsMale() ? ItemGender::Female : ItemGender::Male;
    auto& [stars, hearts] = sheet.m_abyExchangeCount;
    if (award == awards.end() || award->gender == other || stars < award->firstCost || hearts < award->secondCost)
        return session.Send(AwardExchangeAck{kCannotExchange});
    stars = static_cast<uint8_t>(stars - award->firstCost);
    hearts = static_cast<uint8_t>(hearts - award->secondCost);
    session.Send(AwardExchangeAck{0});
}

/// A game played to its end does every task taken.
void CountGame(CSession& session) {
    for (auto& [task, state] : TasksOf(session).taken) {
        if (state != kTaken) continue;
        state = kDone;
        session.Send(DailyTaskDoneNotice{task});
    }
}

RankPrizesAck PrizesOf(RankPack pack) {
    // clang-format off
    static const std::array<std::array<RankPrize, RankPrizesAck::kPrizeCount>, 3> kPacks = {{
        {{{100000, 5, -1, "小喇叭"}, {100070, 2, -1, "彩色铅笔"}, {101188, 1, -1, "中级炼金手册"},
          {100953, -1, 7, "手上粒子卡（红色）"}, {100985, -1, 14, "表情卡"}, {100960, 1, -1, "普通礼堂房主卡"}}},
        {{{100140, 3, -1, "大喇叭"}, {100960, 5, -1, "普通礼堂房主卡"}, {101188, 1, -1, "中级炼金手册"},
          {100953, -1, 30, "手上粒子卡（红色）"}, {1000001, -1, 30, "小狐狸"}, {100985, -1, 7, "表情卡"}}},
        {{{100140, 10, -1, "大喇叭"}, {101189, 1, -1, "高级炼金手册"}, {100960, 10, -1, "普通礼堂房主卡"},
          {100953, -1, -1, "手上粒子卡（红色）"}, {1000003, -1, -1, "小狗"}, {100985, -1, -1, "表情卡"}}},
    }};
    // clang-format on
    if (pack < 0 || pack >= std::ssize(kPacks)) return {.result = -1};
    return {.result = 0, .prizes = kPacks[static_cast<size_t>(pack)]};
}

/// A claimed pack comes by mail, a mail for each of its prizes.
void MailPack(CSession& session, size_t pack) {
    static constexpr std::array<std::string_view, 3> kPackNames = {"鼓励礼包", "优胜礼包", "明星礼包"};
    const std::string packName(kPackNames[pack]);
    for (const RankPrize& prize : PrizesOf(static_cast<RankPack>(pack)).prizes) {
        PostMail(session, PlayerOf(session), "系统", packName, "这是你领取的" + packName + "中的" + prize.name + "。",
                 {prize.code, prize.name, PeriodOf(prize.days),
                  prize.count == RankPrize::kNone ? CBagItem::kNotCounted : prize.count});
    }
}

/// A player who may claim a pack has the encouragement pack once; the winner and the star packs wait for their
/// Fridays, which never come here.
void Draw(CSession& session, const RankRewardDrawReq& request) {
    // The client takes every pack past the winner's for the star pack.
    const size_t pack = request.pack == 0 ? 0 : request.pack == 1 ? 1 : 2;
    const int32_t place = OverallPlaceOf(session);
    if (place == 0 || place > kClaimants[pack].lastPlace)
        return session.Send(RankRewardDrawAck{kClaimants[pack].refusal});
    auto& claimed = session.Server().State<std::map<int32_t, bool>>()[PlayerOf(session).accountId];
    if (pack != 0) return session.Send(RankRewardDrawAck{kNotTheTime});
    if (std::exchange(claimed, true)) return session.Send(RankRewardDrawAck{kAlreadyClaimed});
    MailPack(session, pack);
    session.Send(RankRewardDrawAck{0});
}

}  // namespace

uint8_t UnfinishedDailyTasksOf(CSession& session) {
    const auto& taken = TasksOf(session).taken;
    return static_cast<uint8_t>(std::ranges::count_if(kTodaysTasks, [&taken](int32_t task) {
        const auto state = taken.find(task);
        return state == taken.end() || state->second == kTaken;
    }));
}

void ServeTasks(CStandIn& server) {
    server.On<DailyTasksReq>(
        [](CSession& session) { session.Send(DailyTasksAck{.ids = kTodaysTasks, .marker = kTodaysStar}); });
    server.On<DailyTaskStatesReq>(SendStates);
    server.On<DailyTaskAcceptReq>(Accept);
    server.On<DailyTaskSubmitReq>(Submit);
    server.On<AwardExchangeReq>(Exchange);
    server.On<SongEndReq>(CountGame);
    server.On<RankPrizesReq>(
        [](CSession& session, const RankPrizesReq& request) { session.Send(PrizesOf(request.pack)); });
    server.On<RankRewardDrawReq>(Draw);
}
