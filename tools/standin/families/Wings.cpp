#include <algorithm>
#include <map>
#include <span>

#include "net/msg/Wing.h"
#include "standin/Families.h"
#include "standin/Players.h"
#include "standin/StandIn.h"

// Growth wings: an account owns two, a young one of kind 1 that has growth enough to rise, and one of kind 2 at level
// 3; a beginner owns only a young one, with no growth and no task done. Completing a task gives growth by fixed
// steps, so that scenarios can count on them.
namespace {

constexpr int32_t kWingBase = 28317;
constexpr int32_t kTopLevel = 5;
constexpr int32_t kTaskGrowth = 40;
constexpr int kMainTaskSlots = 10;

// These four tables are indexed by level - 1 and need an entry for each level up to kTopLevel. No
// task count may exceed kMainTaskSlots, or OpenTasks would write past the array.
constexpr int32_t kTaskCounts[] = {5, 5, 8, 10, 10};
constexpr int32_t kGrowthNeeded[] = {75, 325, 1165, 3665, 3665};
constexpr int32_t kCompletePrices[] = {500, 600, 700, 800, 0};
constexpr int32_t kExtraPrices[] = {500, 1000, 1500, 2000, 0};

namespace Result {
// kTaken covers more than a finished task: it also answers a wing at the top level, a task number
// out of range and an extra task not yet bought.
constexpr int32_t kDone = 0, kShortOfCoins = 1, kTaken = 2;
}

namespace TaskState {
// Among main tasks, 0 marks one that has not begun, and also fills the slots beyond the level's
// task count.
constexpr int32_t kNotBought = 0, kOpen = 1, kCompleted = 2;
}

struct Wing {
    int32_t kind = 1;
    int32_t level = 1;
    int32_t growth = 0;
    std::array<int32_t, kMainTaskSlots> main{};
    std::array<int32_t, 2> extra{};

    // Holds for levels 1 to kTopLevel only; level 0 would wrap to a huge index.
    size_t Index() const { return static_cast<size_t>(level - 1); }
    int32_t TaskCount() const { return kTaskCounts[Index()]; }
    int32_t ItemCode() const { return kWingBase + level - 1; }
    /// As a level begins: its main tasks open, no extra one bought.
    void OpenTasks() {
        // Clearing all slots first leaves those beyond TaskCount() at 0. The count follows the
        // level, so the level must be set before this call.
        main = {};
        extra = {};
        for (int32_t i = 0; i < TaskCount(); ++i) main[static_cast<size_t>(i)] = TaskState::kOpen;
    }
};

/// Each account's wings, made on first use.
struct CWingBook {
    std::map<int32_t, std::vector<Wing>> byAccount;

    std::vector<Wing>& Of(const StandInPlayer& player) {
        // Only a newly added entry is filled, so later calls return the wings with their progress.
        // Map entries stay where they are when other accounts are added, which keeps the returned
        // reference good.
        auto [found, added] = byAccount.try_emplace(player.accountId);
        if (added && IsBeginner(player)) {
            found->second = {{.kind = 1, .level = 1}};
            found->second.front().OpenTasks();
        } else if (added) {
            // The young wing can rise at once, as 80 covers the 75 needed at level 1. Levels 1 and
            // 3 match the two codes that AddWings puts in the bag.
            found->second = {
                {.kind = 1, .level = 1, .growth = 80, .main = {2, 1, 1, 0, 1}, .extra = {0, 1}},
                {.kind = 2, .level = 3, .growth = 582, .main = {2, 2, 1, 1, 0, 1, 1, 2}, .extra = {1, 0}},
            };
        }
        return found->second;
    }
};

// The pointer leads into the account's own vector, so changes through it last; it would dangle if
// wings were added to or removed from that vector while it is held.
Wing* FindWing(CSession& session, int32_t kind) {
    std::vector<Wing>& wings = session.Server().State<CWingBook>().Of(PlayerOf(session));
    const auto found = std::ranges::find(wings, kind, &Wing::kind);
    return found == wings.end() ? nullptr : &*found;
}

// All or nothing: on false no coin is taken, so callers can return without undoing anything.
bool Pay(StandInPlayer& player, int32_t price) {
    if (player.sheet.m_nMCoin < price) return false;
    player.sheet.m_nMCoin -= price;
    return true;
}

int32_t Complete(StandInPlayer& player, Wing& wing, int32_t task) {
    if (wing.level >= kTopLevel) return Result::kTaken;
    const int32_t price = kCompletePrices[wing.Index()];
    if (task == WingCompleteReq::kAllMainTasks) {
        // Only the open ones: a task that has not begun stays.
        const auto tasks = std::span(wing.main).first(static_cast<size_t>(wing.TaskCount()));
        const auto open = std::ranges::count(tasks, TaskState::kOpen);
        if (open == 0) return Result::kTaken;
        // One payment covers all open tasks. For states 2, 1, 1, 0, 1 at level 1, three are open:
        // 1500 coins buy 120 growth.
        if (!Pay(player, static_cast<int32_t>(open) * price)) return Result::kShortOfCoins;
        std::ranges::replace(tasks, TaskState::kOpen, TaskState::kCompleted);
        wing.growth += static_cast<int32_t>(open) * kTaskGrowth;
        return Result::kDone;
    }
    int32_t* state = nullptr;
    if (task >= 0 && task < wing.TaskCount()) state = &wing.main[static_cast<size_t>(task)];
    // Extra tasks are numbered from kFirstExtraTask here, while Buy takes their plain index, 0 or
    // 1.
    const int32_t extra = task - WingCompleteReq::kFirstExtraTask;
    if (extra >= 0 && extra < std::ssize(wing.extra)) {
        state = &wing.extra[static_cast<size_t>(extra)];
        // An extra task must be bought first.
        if (*state == TaskState::kNotBought) return Result::kTaken;
    }
    // A null state means the number matched neither a main task of this level nor an extra one.
    if (!state || *state == TaskState::kCompleted) return Result::kTaken;
    if (!Pay(player, price)) return Result::kShortOfCoins;
    *state = TaskState::kCompleted;
    wing.growth += kTaskGrowth;
    return Result::kDone;
}

int32_t Buy(StandInPlayer& player, Wing& wing, int32_t task) {
    if (wing.level >= kTopLevel || task < 0 || task >= std::ssize(wing.extra)) return Result::kTaken;
    int32_t& state = wing.extra[static_cast<size_t>(task)];
    if (state != TaskState::kNotBought) return Result::kTaken;
    if (!Pay(player, kExtraPrices[wing.Index()])) return Result::kShortOfCoins;
    state = TaskState::kOpen;
    return Result::kDone;
}

/// The bag holds each wing's item at its level.
void ShowInBag(StandInPlayer& player, int32_t was, int32_t now) {
    const auto item = std::ranges::find(player.clothes, was, &CBagItem::code);
    if (item != player.clothes.end()) item->code = now;
}

WingLevelUpAck LevelUp(StandInPlayer& player, Wing& wing) {
    if (wing.level >= kTopLevel || wing.growth < kGrowthNeeded[wing.Index()]) return {WingLevelUpAck::kShortOfGrowth};
    // The old code must be read before the level changes, since ShowInBag searches the bag for it.
    const int32_t was = wing.ItemCode();
    // Growth is charged at the old level's price, hence before the increment, and the rest carries
    // over: 80 - 75 leaves 5, and the item code goes from 28317 to 28318.
    wing.growth -= kGrowthNeeded[wing.Index()];
    ++wing.level;
    wing.OpenTasks();
    ShowInBag(player, was, wing.ItemCode());
    return {WingLevelUpAck::kDone, kWingBase};
}

/// The answer to a request about a wing the player does not own.
template <class Request, class Handler>
auto ForWing(Handler handler) {
    // The handler is copied into the lambda, so it outlives this call. If the player has no wing
    // of that kind, it is not run and nothing is sent from here.
    return [handler](CSession& session, const Request& request) {
        if (Wing* wing = FindWing(session, request.kind)) handler(session, *wing, request);
    };
}

}  // namespace

void AddWings(StandInPlayer& player) {
    for (const int32_t code : {kWingBase, kWingBase + 2}) {
        if (code != kWingBase && IsBeginner(player)) continue;
        // The size before the push is the new item's slot, which counts on the bag being filled
        // without gaps.
        player.clothes.push_back({.slot = static_cast<int16_t>(player.clothes.size()),
                                  .code = code,
                                  .count = CBagItem::kNotCounted,
                                  .expiry = "永久",
                                  .name = "成长翅膀"});
    }
}

void ServeWings(CStandIn& server) {
    server.On<WingListReq>([](CSession& session) {
        WingListAck ack;
        for (const Wing& wing : session.Server().State<CWingBook>().Of(PlayerOf(session)))
            ack.kinds.push_back(wing.kind);
        session.Send(ack);
    });
    server.On<WingInfoReq>(ForWing<WingInfoReq>([](CSession& session, Wing& wing, const WingInfoReq&) {
        session.Send(WingInfoAck{kWingBase, wing.level, wing.growth});
    }));
    server.On<WingMainTasksReq>(ForWing<WingMainTasksReq>([](CSession& session, Wing& wing, const WingMainTasksReq&) {
        WingMainTasksAck ack;
        // Only the slots in use at this level are sent: 5 at level 1, 8 at level 3.
        ack.states.assign(wing.main.begin(), wing.main.begin() + wing.TaskCount());
        session.Send(ack);
    }));
    server.On<WingExtraTasksReq>(ForWing<WingExtraTasksReq>(
        [](CSession& session, Wing& wing, const WingExtraTasksReq&) { session.Send(WingExtraTasksAck{wing.extra}); }));
    server.On<WingCompleteReq>(ForWing<WingCompleteReq>([](CSession& session, Wing& wing, const WingCompleteReq& r) {
        session.Send(WingCompleteAck{Complete(PlayerOf(session), wing, r.task)});
    }));
    server.On<WingBuyReq>(ForWing<WingBuyReq>([](CSession& session, Wing& wing, const WingBuyReq& request) {
        session.Send(WingBuyAck{Buy(PlayerOf(session), wing, request.task)});
    }));
    server.On<WingLevelUpReq>(ForWing<WingLevelUpReq>(
        [](CSession& session, Wing& wing, const WingLevelUpReq&) { session.Send(LevelUp(PlayerOf(session), wing)); }));
}
