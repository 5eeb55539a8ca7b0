#include <map>

#include "data/player/CohabitTasks.h"
#include "net/msg/Task.h"
#include "standin/Families.h"
#include "standin/LoveHouses.h"
#include "standin/StandIn.h"

namespace {

constexpr int32_t kDone = 0, kFailed = 1;
/// How long after it is accepted a task is done.
constexpr uint32_t kTaskTakesMs = 3000;

/// The love house's tasks of one client: one of each kind, their states as the client's cache keeps them.
struct LoveTaskSheet {
    std::map<int32_t, CohabitTaskState> tasks{{501, CohabitTaskState::NotAccepted},
                                              {601, CohabitTaskState::NotAccepted},
                                              {701, CohabitTaskState::NotAccepted}};
};

LoveTaskSheet& SheetOf(CSession& session) {
    return session.State<LoveTaskSheet>();
}

void SendList(CSession& session) {
    LoveTaskListAck ack;
    size_t slot = 0;
    for (const auto& entry : SheetOf(session).tasks) ack.ids[slot++] = entry.first;
    session.Send(ack);
}

void SendStates(CSession& session) {
    LoveTaskStatesAck ack;
    for (const auto& [id, state] : SheetOf(session).tasks) ack.tasks.push_back({id, static_cast<uint8_t>(state)});
    session.Send(ack);
}

void Accept(CSession& session, const LoveTaskAcceptReq& request) {
    const auto task = SheetOf(session).tasks.find(request.id);
    if (task == SheetOf(session).tasks.end() || task->second != CohabitTaskState::NotAccepted) {
        return session.Send(LoveTaskAcceptAck{kFailed});
    }
    task->second = CohabitTaskState::Accepted;
    session.Send(LoveTaskAcceptAck{kDone});
    // The task is done a little later, as if the player had done it in the house.
    session.Server().After(kTaskTakesMs, session.Lifetime(), [&session, id = request.id] {
        SheetOf(session).tasks[id] = CohabitTaskState::Done;
        session.Send(LoveTaskDoneSecondNotice{id});
    });
}

void Submit(CSession& session, const LoveTaskSubmitReq& request) {
    const auto task = SheetOf(session).tasks.find(request.id);
    if (task == SheetOf(session).tasks.end() || task->second != CohabitTaskState::Done) {
        return session.Send(LoveTaskSubmitAck{kFailed});
    }
    task->second = CohabitTaskState::HandedIn;
    session.Send(LoveTaskSubmitAck{kDone});
}

}  // namespace

void ServeLoveTasks(CStandIn& server) {
    server.On<LoveTaskListReq>(SendList);
    server.On<LoveTaskStatesReq>(SendStates);
    server.On<LoveTaskAcceptReq>(Accept);
    server.On<LoveTaskSubmitReq>(Submit);
    // The house's board shows at once what is on offer, as after a hall that has asked for the tasks.
    server.State<CLoveHouses>().PlayerEntering.Add([](CSession& session, StandInLoveHouse&) {
        SendList(session);
        SendStates(session);
    });
    // The guide tasks are taken and handed in as they come; the client keeps their order.
    server.On<GuideTaskAcceptReq>([](CSession& session) { session.Send(GuideTaskAcceptAck{kDone}); });
    server.On<GuideTaskSubmitReq>([](CSession& session) { session.Send(GuideTaskSubmitAck{kDone}); });
}
