#include <map>
#include <set>

#include "net/msg/PhotoBooth.h"
#include "standin/Families.h"
#include "standin/HousePhotos.h"
#include "standin/LoveHouses.h"
#include "standin/Players.h"
#include "standin/StandIn.h"
#include "standin/Whereabouts.h"

namespace {

constexpr int32_t kNotInHouse = -2;
/// After the player's first booth with the computer housemate, it asks for one of its own.
constexpr uint32_t kComputerInviteMs = 3000;

/// Who has invited whom, by the invited player's name, and how often each player has asked the computer housemate.
struct BoothInvitations {
    std::map<std::string, std::string> inviterOf;
    std::map<std::string, int> askedComputer;
    std::set<std::string> invitedByComputer;
};

/// The other resident of the player's love house.
StandInPlayer* HousemateOf(CSession& session) {
    const StandInLoveHouse* house = session.Server().State<CLoveHouses>().Of(session);
    return house ? PlayersOf(session).Find(house->HousemateOf(PlayerOf(session).Name())) : nullptr;
}

/// To the housemate's booth, if a client shows it.
void PassOn(CSession& session, const CMsg& notice) {
    if (StandInPlayer* housemate = HousemateOf(session); housemate && housemate->session)
        housemate->session->Send(notice);
}

void Invite(CStandIn& server, CSession& session) {
    StandInPlayer* housemate = HousemateOf(session);
    const Whereabouts where = housemate ? WhereIs(server, *housemate) : Whereabouts{};
    if (where.place == Whereabouts::Place::Offline) return session.Send(BoothInviteAck{kNotInHouse});
    // A housemate who sits in a room of the hall is playing.
    if (where.place == Whereabouts::Place::Room) return session.Send(BoothInviteAck{BoothInviteAck::kPartnerPlaying});
    // The computer housemate poses only where she is: at home in this house, not in another player's.
    if (!housemate->session && where.house != server.State<CLoveHouses>().Of(session))
        return session.Send(BoothInviteAck{kNotInHouse});
    session.Send(BoothInviteAck{BoothInviteAck::kSent});
    // A computer housemate says yes to the first photo and no to the others.
    if (!housemate->session) {
        const bool agrees = server.State<BoothInvitations>().askedComputer[PlayerOf(session).Name()]++ == 0;
        return session.Send(BoothAnswered{housemate->Name(), agrees});
    }
    server.State<BoothInvitations>().inviterOf[housemate->Name()] = PlayerOf(session).Name();
    housemate->session->Send(BoothInvitation{PlayerOf(session).Name()});
}

/// Once the player has left a booth with the computer housemate for the first time, it invites the player.
void InviteFromComputer(CStandIn& server, CSession& session) {
    StandInPlayer* housemate = HousemateOf(session);
    const StandInLoveHouse* house = server.State<CLoveHouses>().Of(session);
    if (!housemate || housemate->session || !house) return;
    if (server.State<BoothInvitations>().invitedByComputer.contains(PlayerOf(session).Name())) return;
    // She asks in the house, while both are still in it: a player who has gone meanwhile is asked on a later visit.
    server.State<CLoveHouses>().DuringVisit(
        *house, housemate->Name(), kComputerInviteMs, [&server, &session, name = housemate->Name()] {
            auto& invitations = server.State<BoothInvitations>();
            if (!invitations.invitedByComputer.insert(PlayerOf(session).Name()).second) return;
            invitations.inviterOf[PlayerOf(session).Name()] = name;
            session.Send(BoothInvitation{name});
        });
}

void Answer(CStandIn& server, CSession& session, const BoothInviteAnswer& answer) {
    auto& invitations = server.State<BoothInvitations>().inviterOf;
    const auto found = invitations.find(PlayerOf(session).Name());
    if (found == invitations.end()) return;
    StandInPlayer* inviter = PlayersOf(session).Find(found->second);
    invitations.erase(found);
    if (!inviter || !inviter->IsOnline()) {
        if (answer.accepted) session.Send(BoothOpenAck{kNotInHouse});
        return;
    }
    if (answer.accepted) session.Send(BoothOpenAck{0});
    if (inviter->session) inviter->session->Send(BoothAnswered{PlayerOf(session).Name(), answer.accepted});
}

void TakePhoto(CStandIn& server, CSession& session, const BoothPhotoReq& request) {
    StandInPlayer& host = PlayerOf(session);
    if (host.sheet.m_nMCoin < BoothPhotoReq::kPriceMCoins) return session.Send(BoothPhotoAck{BoothPhotoAck::kTooPoor});
    host.sheet.m_nMCoin -= BoothPhotoReq::kPriceMCoins;
    HousePhoto photo = request.photo;
    photo.present = 1;
    server.State<CHousePhotos>().Keep(host, HousemateOf(session), photo);
    session.Send(BoothPhotoAck{BoothPhotoAck::kTaken});
    PassOn(session, BoothPhotoTaken{});
}

/// A change that the booth answers with 0 and shows the housemate.
template <class Request, class Reply, class Notice>
void Relay(CStandIn& server) {
    server.On<Request>([](CSession& session, const Request& request) {
        session.Send(Reply{0});
        Notice notice;
        if constexpr (requires { request.value; }) {
            notice.value = request.value;
        } else {
            notice.slot = request.slot;
            notice.itemCode = request.itemCode;
        }
        PassOn(session, notice);
    });
}

}  // namespace

void CHousePhotos::Keep(const StandInPlayer& one, const StandInPlayer* other, const HousePhoto& photo) {
    m_photos[one.Name()] = photo;
    if (other) m_photos[other->Name()] = photo;
}

const HousePhoto* CHousePhotos::Find(const StandInPlayer& resident) const {
    const auto found = m_photos.find(resident.Name());
    return found == m_photos.end() ? nullptr : &found->second;
}

void ServePhotoBooth(CStandIn& server) {
    server.On<BoothInviteReq>([&server](CSession& session) { Invite(server, session); });
    server.On<BoothInviteAnswer>(
        [&server](CSession& session, const BoothInviteAnswer& answer) { Answer(server, session, answer); });
    Relay<BoothDressReq, BoothDressAck, BoothPartnerDress>(server);
    Relay<BoothPoseReq, BoothPoseAck, BoothPartnerPose>(server);
    Relay<BoothBackgroundReq, BoothBackgroundAck, BoothPartnerBackground>(server);
    Relay<BoothMoveReq, BoothMoveAck, BoothPartnerMove>(server);
    Relay<BoothMirrorReq, BoothMirrorAck, BoothPartnerMirror>(server);
    Relay<BoothTurnReq, BoothTurnAck, BoothPartnerTurn>(server);
    server.On<BoothPhotoReq>(
        [&server](CSession& session, const BoothPhotoReq& request) { TakePhoto(server, session, request); });
    server.On<BoothLeaveReq>([&server](CSession& session) {
        session.Send(BoothLeaveAck{});
        PassOn(session, BoothPartnerLeft{});
        InviteFromComputer(server, session);
    });
}
