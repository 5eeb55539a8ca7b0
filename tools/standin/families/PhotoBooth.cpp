#include <map>

#include "net/msg/PhotoBooth.h"
#include "standin/Families.h"
#include "standin/HousePhotos.h"
#include "standin/Players.h"
#include "standin/StandIn.h"

namespace {

constexpr int32_t kNotInHouse = -2;

/// Who has invited whom, by the invited player's name.
struct BoothInvitations {
    std::map<std::string, std::string> inviterOf;
};

/// The spouse, or else the intimate friend, shares the love house.
StandInPlayer* HousemateOf(CSession& session) {
    const StandInPlayer& player = PlayerOf(session);
    for (const std::string* name : {&player.sheet.m_szPartnerName, &player.sheet.m_szLoverName}) {
        if (!name->empty()) return PlayersOf(session).Find(*name);
    }
    return nullptr;
}

/// To the housemate's booth, if a client shows it.
void PassOn(CSession& session, const CMsg& notice) {
    if (StandInPlayer* housemate = HousemateOf(session); housemate && housemate->session)
        housemate->session->Send(notice);
}

void Invite(CStandIn& server, CSession& session) {
    StandInPlayer* housemate = HousemateOf(session);
    if (!housemate || !housemate->IsOnline()) return session.Send(BoothInviteAck{kNotInHouse});
    if (housemate->sheet.m_byLocation != kInLobby) return session.Send(BoothInviteAck{BoothInviteAck::kPartnerPlaying});
    session.Send(BoothInviteAck{BoothInviteAck::kSent});
    // A computer housemate says yes at once.
    if (!housemate->session) return session.Send(BoothAnswered{housemate->Name(), 1});
    server.State<BoothInvitations>().inviterOf[housemate->Name()] = PlayerOf(session).Name();
    housemate->session->Send(BoothInvitation{PlayerOf(session).Name()});
}

void Answer(CStandIn& server, CSession& session, const BoothInviteAnswer& answer) {
    auto& invitations = server.State<BoothInvitations>().inviterOf;
    const auto found = invitations.find(PlayerOf(session).Name());
    if (found == invitations.end()) return;
    StandInPlayer* inviter = PlayersOf(session).Find(found->second);
    invitations.erase(found);
    if (!inviter || !inviter->session) {
        if (answer.accepted) session.Send(BoothOpenAck{kNotInHouse});
        return;
    }
    if (answer.accepted) session.Send(BoothOpenAck{0});
    inviter->session->Send(BoothAnswered{PlayerOf(session).Name(), answer.accepted});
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
    server.On<BoothLeaveReq>([](CSession& session) {
        session.Send(BoothLeaveAck{});
        PassOn(session, BoothPartnerLeft{});
    });
}
