#include "net/msg/Friend.h"

#include "standin/Families.h"
#include "standin/Players.h"
#include "standin/StandIn.h"

namespace {

constexpr int32_t kRefused = 1;
/// An account whose name begins with "lover" is married to her, who is in the lobby beside its two friends.
constexpr std::string_view kLoverAccounts = "lover", kSpouse = "Mika";

using NameList = std::set<std::string> StandInPlayer::*;

/// Nobody is on both lists, and nobody on their own. Gives the result.
int32_t Enlist(CSession& session, const std::string& name, NameList list, NameList otherList) {
    StandInPlayer& own = PlayerOf(session);
    const StandInPlayer* other = PlayersOf(session).Find(name);
    if (!other || other == &own || !(own.*list).insert(other->Name()).second) return kRefused;
    (own.*otherList).erase(other->Name());
    return 0;
}

int32_t Strike(CSession& session, const std::string& name, NameList list) {
    const StandInPlayer* other = PlayersOf(session).Find(name);
    return other && (PlayerOf(session).*list).erase(other->Name()) != 0 ? 0 : kRefused;
}

void SendFriends(CSession& session) {
    FriendListAck ack;
    for (const std::string& name : PlayerOf(session).friends) ack.friends.push_back({name});
    session.Send(ack);
}

void SendBlacklist(CSession& session) {
    const std::set<std::string>& names = PlayerOf(session).blacklist;
    session.Send(BlacklistAck{0, {names.begin(), names.end()}});
}

void AddToBlacklist(CSession& session, const AddToBlacklistReq& request) {
    if (!request.name.empty() && request.name == PlayerOf(session).sheet.m_szPartnerName) {
        return session.Send(AddToBlacklistAck{AddToBlacklistAck::kIsSpouse});
    }
    const int32_t result = Enlist(session, request.name, &StandInPlayer::blacklist, &StandInPlayer::friends);
    session.Send(AddToBlacklistAck{result, request.name});
}

}  // namespace

void ServeFriends(CStandIn& server) {
    server.LoggedIn.Add([](CSession& session) {
        StandInPlayer& player = PlayerOf(session);
        if (player.account.starts_with(kLoverAccounts) && player.sheet.m_szPartnerName.empty())
            player.sheet.m_szPartnerName = kSpouse;
    });
    server.On<FriendListReq>(SendFriends);
    server.On<AddFriendReq>([](CSession& session, const AddFriendReq& request) {
        const int32_t result = Enlist(session, request.name, &StandInPlayer::friends, &StandInPlayer::blacklist);
        session.Send(AddFriendAck{request.name, result});
    });
    server.On<RemoveFriendReq>([](CSession& session, const RemoveFriendReq& request) {
        session.Send(RemoveFriendAck{request.name, Strike(session, request.name, &StandInPlayer::friends)});
    });

    server.On<BlacklistReq>(SendBlacklist);
    server.On<AddToBlacklistReq>(AddToBlacklist);
    server.On<RemoveFromBlacklistReq>([](CSession& session, const RemoveFromBlacklistReq& request) {
        session.Send(RemoveFromBlacklistAck{request.name, Strike(session, request.name, &StandInPlayer::blacklist)});
    });
}
