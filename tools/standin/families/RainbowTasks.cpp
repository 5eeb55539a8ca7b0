/*
 * Runs the rainbow task requests against one Task per account, kept in the server's state.
 * Handlers look up the Task, and the functions behind them check a request, take any payment,
 * change the Task and return 0 or a negative refusal code. Payment is the last check, so a refusal
 * costs nothing. Between ordinary submits the client must ask for the state again, since only
 * State makes a ring ready.
 */
#include <algorithm>
#include <map>

#include "net/msg/Hall.h"
#include "platform/Clock.h"
#include "standin/Families.h"
#include "standin/Players.h"
#include "standin/StandIn.h"

// The rainbow tasks. A newcomer starts at the first colour with nothing accepted. Each change of colour moves one
// colour up (two for M coins), a free one starts a cooldown, and an accepted ring counts as played when the task
// window opens again, so that scenarios can hand it in without a game.
namespace {

constexpr uint8_t kLastColour = 6, kRings = 20;
constexpr uint32_t kMinuteMs = 60000, kFreeCooldownMinutes = 5;
constexpr int32_t kTransformGCoins = 500, kTransformMCoins = 50, kFastPrice = 1500, kSavePrice = 500, kResetPrice = 500,
                  kSkipPrice = 500;
constexpr uint32_t kBonus = 5;

enum Stage : uint8_t { kRunning, kReady, kCompleted };

struct Task {
    uint8_t colour = 0;
    bool accepted = false;
    // Rings handed in so far, 0 to 20, and so also the number that the next ordinary submit must
    // name.
    uint8_t ring = 0;
    uint8_t stage = kRunning;
    uint32_t bonus = 0;
    int32_t redTimes = 0;
    uint32_t cooldownEnd = 0;  ///< The stand-in's clock; 0 for none.
    /// When the client last heard the state: its cooldown counts from then.
    uint32_t stateTime = 0;
    bool saved = false;

    uint32_t CooldownMinutes() const {
        const uint32_t now = Clock::Now();
        // The signed difference stays right when the millisecond clock wraps past zero between now
        // and the end.
        if (cooldownEnd == 0 || static_cast<int32_t>(cooldownEnd - now) <= 0) return 0;
        // Rounded to the nearest minute from stateTime, not from now: a state heard at 100000 ms
        // and a free change at 130000 end the wait at 430000, giving (330000 + 30000) / 60000 = 6.
        // With under half a minute between stateTime and the end it gives 0, which callers take as
        // no wait.
        return (cooldownEnd - stateTime + kMinuteMs / 2) / kMinuteMs;
    }
};

struct CRainbowBook {
    std::map<int32_t, Task> byAccount;
};

// The first lookup of an account creates its default Task.
Task& TaskOf(CSession& session) {
    return session.Server().State<CRainbowBook>().byAccount[PlayerOf(session).accountId];
}

bool Pay(int32_t& coins, int32_t price) {
    if (coins < price) return false;
    coins -= price;
    return true;
}

RainbowTasksAck State(Task& task) {
    if (task.accepted && task.stage == kRunning) task.stage = kReady;
    // Set before the answer is built, because CooldownMinutes counts from it.
    task.stateTime = Clock::Now();
    return {0,
            {task.colour, static_cast<uint8_t>(task.accepted), task.ring, task.stage},
            {static_cast<int32_t>(task.bonus), task.redTimes, static_cast<int32_t>(task.CooldownMinutes())}};
}

RainbowAcceptAck Accept(Task& task, uint8_t colour) {
    if (colour > kLastColour) return {-1};
    if (task.accepted) return {-3};
    if (colour != task.colour) return {-2};
    task.accepted = true;
    task.ring = 0;
    task.stage = kRunning;
    return {0, colour};
}

RainbowSubmitAck Submit(StandInPlayer& player, Task& task, const RainbowSubmitReq& request) {
    if (request.colour > kLastColour) return {-1};
    if (request.colour != task.colour) return {-2};
    if (!task.accepted) return {-6};
    // Stands before the fast payment, so a finished task can't be charged again or add to redTimes
    // twice.
    if (task.stage == kCompleted) return {-8};
    if (request.fast) {
        if (!Pay(player.sheet.m_nMCoin, kFastPrice)) return {-4};
        task.ring = kRings;
    } else {
        // A repeated submit still names the old ring and stops here: handing in ring 0 leaves ring
        // at 1 and the stage running.
        if (request.ring != task.ring) return {-7};
        if (task.stage != kReady) return {-3};
        ++task.ring;
    }
    task.stage = task.ring >= kRings ? kCompleted : kRunning;
    if (task.stage == kCompleted && task.colour == kLastColour) ++task.redTimes;
    return {0, task.colour, request.fast, task.ring};
}

int32_t Reset(StandInPlayer& player, Task& task) {
    if (!task.accepted) return -4;
    if (!Pay(player.sheet.m_nMCoin, kResetPrice)) return -2;
    const int32_t redTimes = task.redTimes;
    // Clears colour, bonus and cooldown too, not just the accepted ring.
    task = {};
    task.redTimes = redTimes;
    return 0;
}

RainbowTransformAck Transform(StandInPlayer& player, Task& task, uint32_t mode) {
    if (task.accepted) return {-3};
    if (mode > 2) return {-8};
    if (task.colour >= kLastColour) return {-6};
    // Only the free change looks at the cooldown or starts one; paid changes leave a running one
    // as it is.
    if (mode == 0 && task.CooldownMinutes() > 0) return {-4};
    if (mode == 1 && !Pay(player.sheet.m_nGCoin, kTransformGCoins)) return {-7};
    if (mode == 2 && !Pay(player.sheet.m_nMCoin, kTransformMCoins)) return {-2};
    // Capped at the last colour: paying M coins at colour 5 gives min(7, 6) = 6.
    task.colour = static_cast<uint8_t>(std::min<int>(task.colour + (mode == 2 ? 2 : 1), kLastColour));
    task.bonus = kBonus;
    if (mode == 0) task.cooldownEnd = Clock::Now() + kFreeCooldownMinutes * kMinuteMs;
    return {0, static_cast<uint8_t>(mode), task.colour, task.bonus, task.CooldownMinutes()};
}

int32_t SkipWait(StandInPlayer& player, Task& task) {
    if (task.CooldownMinutes() == 0) return -3;
    if (!Pay(player.sheet.m_nMCoin, kSkipPrice)) return -2;
    task.cooldownEnd = 0;
    return 0;
}

int32_t Save(StandInPlayer& player, Task& task) {
    if (task.accepted) return -3;
    if (task.colour == kLastColour) return -4;
    if (!Pay(player.sheet.m_nMCoin, kSavePrice)) return -2;
    task.saved = true;
    return 0;
}

}  // namespace

void ServeRainbowTasks(CStandIn& server) {
    server.On<RainbowTasksReq>([](CSession& session) { session.Send(State(TaskOf(session))); });
    server.On<RainbowAcceptReq>([](CSession& session, const RainbowAcceptReq& request) {
        session.Send(Accept(TaskOf(session), request.colour));
    });
    server.On<RainbowSubmitReq>([](CSession& session, const RainbowSubmitReq& request) {
        session.Send(Submit(PlayerOf(session), TaskOf(session), request));
    });
    server.On<RainbowResetReq>(
        [](CSession& session) { session.Send(RainbowResetAck{Reset(PlayerOf(session), TaskOf(session))}); });
    server.On<RainbowTransformReq>([](CSession& session, const RainbowTransformReq& request) {
        session.Send(Transform(PlayerOf(session), TaskOf(session), request.mode));
    });
    server.On<RainbowSkipWaitReq>(
        [](CSession& session) { session.Send(RainbowSkipWaitAck{SkipWait(PlayerOf(session), TaskOf(session))}); });
    server.On<RainbowSaveReq>(
        [](CSession& session) { session.Send(RainbowSaveAck{Save(PlayerOf(session), TaskOf(session))}); });
    // Leaves stateTime alone, so between two state requests the answer stays the same number until
    // the wait ends.
    server.On<RainbowCooldownReq>(
        [](CSession& session) { session.Send(RainbowCooldownAck{TaskOf(session).CooldownMinutes()}); });
}
