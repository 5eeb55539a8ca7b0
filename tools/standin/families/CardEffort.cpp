#include "net/msg/Effort.h"

#include <algorithm>
#include <map>

#include "standin/Families.h"
#include "standin/Players.h"
#include "standin/StandIn.h"

namespace {

constexpr int32_t kRefused = 1;
constexpr uint8_t kSlots = 6;

/// The achievements of the sample's Effort.txt that each player owns, with the slots that they sit in.
class CCardEfforts {
public:
    using Owned = std::vector<OwnedEffort>;

    CCardEfforts() {
        m_efforts["小月"] = {{0, "永久", 1}, {1, "永久", 2}, {22, "2027-06-30", 0}, {100, "永久", 3}};
        m_efforts["夜风"] = {{0, "永久", 1}, {23, "永久", 0}, {141, "2027-01-01", 2}};
        m_efforts["阿峰"] = {{20, "永久", 1}, {220, "永久", 0}, {261, "永久", 2}};
        m_efforts["美嘉"] = {{21, "永久", 0}, {101, "2027-03-15", 1}};
        m_efforts["阿乐"] = {{22, "永久", 1}};
        m_efforts["糖糖"] = {{102, "永久", 0}, {140, "永久", 1}, {141, "永久", 2}, {142, "永久", 3}, {320, "永久", 4}};
    }

    /// A player that has none of his own, the own player among them, starts with a few, two of them worn; a beginner
    /// with none.
    Owned& Of(const StandInPlayer& player) {
        auto [efforts, added] = m_efforts.try_emplace(player.Name());
        if (added && !IsBeginner(player)) {
            efforts->second = {{0, "永久", 1},   {20, "永久", 2},  {21, "2027-12-31", 0},
                               {102, "永久", 0}, {140, "永久", 0}, {260, "永久", 0}};
        }
        return efforts->second;
    }

private:
    std::map<std::string, Owned> m_efforts;
};

CCardEfforts& EffortsOf(CSession& session) {
    return session.Server().State<CCardEfforts>();
}

void SendList(CSession& session, const EffortListReq& request) {
    EffortListAck ack;
    if (const StandInPlayer* player = PlayersOf(session).Find(request.name))
        ack.efforts = EffortsOf(session).Of(*player);
    session.Send(ack);
}

/// Into a free slot, if the player owns the achievement and it is not worn already.
void Equip(CSession& session, const EffortEquipReq& equip) {
    const EffortInSlot& request = equip.effort;
    CCardEfforts::Owned& owned = EffortsOf(session).Of(PlayerOf(session));
    const bool slotTaken =
        std::ranges::any_of(owned, [&](const OwnedEffort& each) { return each.slot == request.slot; });
    const auto effort = std::ranges::find(owned, request.key, &OwnedEffort::key);
    if (request.slot < 1 || request.slot > kSlots || slotTaken || effort == owned.end() || effort->slot != 0) {
        return session.Send(EffortEquipAck{.result = kRefused});
    }
    effort->slot = request.slot;
    session.Send(EffortEquipAck{.value = {request.key, request.slot}});
}

void TakeOff(CSession& session, const EffortTakeOffReq& request) {
    CCardEfforts::Owned& owned = EffortsOf(session).Of(PlayerOf(session));
    const auto effort = std::ranges::find(owned, request.slot, &OwnedEffort::slot);
    if (request.slot == 0 || effort == owned.end()) return session.Send(EffortTakeOffAck{.result = kRefused});
    effort->slot = 0;
    session.Send(EffortTakeOffAck{.value = {effort->key, request.slot}});
}

}  // namespace

void ServeCardEfforts(CStandIn& server) {
    server.On<EffortListReq>(SendList);
    server.On<EffortEquipReq>(Equip);
    server.On<EffortTakeOffReq>(TakeOff);
}
