/*
 * Carries chat lines, horns and banners from one session to those meant to hear them. Channel,
 * family and whole-server messages all pass through SendToAll, which differs by the test it is
 * given; room chat asks Audience for its listeners, and a whisper goes to one player. Senders are
 * named from their own player record, not from the request.
 */
#include "net/msg/Chat.h"

#include "standin/Audience.h"
#include "standin/Channels.h"
#include "standin/Families.h"
#include "standin/Players.h"
#include "standin/StandIn.h"
#include "standin/Whereabouts.h"

namespace {

constexpr int32_t kSmallHornCode = 100000, kBigHornCode = 100140;

const std::string& NameOf(CSession& session) {
    return PlayerOf(session).Name();
}

// The sender is among the listeners. The account is tested before `hears`, so a test may call
// PlayerOf on a session without meeting one that has not logged in. An empty `hears` means
// everyone and must not be called, as that would throw.
void SendToAll(CSession& from, const CMsg& msg, const std::function<bool(CSession&)>& hears = {}) {
    for (const auto& session : from.Server().Sessions()) {
        if (!session->Account().empty() && (!hears || hears(*session))) session->Send(msg);
    }
}

void SendToChannel(CSession& from, const CMsg& msg) {
    SendToAll(from, msg, [&](CSession& other) { return other.State<ChannelSeat>() == from.State<ChannelSeat>(); });
}

void Whisper(CSession& from, const WhisperReq& request) {
    const StandInPlayer* target = PlayersOf(from).Find(request.target);
    // Someone at home in a love house is in no channel, and the whisper fails as for someone offline.
    const bool heard = target && WhereIs(from.Server(), *target).InChannel();
    // The sender learns the outcome before any reply arrives. A whisper to oneself ends after this
    // answer.
    from.Send(WhisperAck{heard ? 0 : -1, request.target, request.line, request.toFriends});
    if (!heard || target->session == &from) return;
    // A player without a session has no one to read the line, so he replies by himself with an
    // invitation to dance, unless the whisper was for friends.
    if (target->session) target->session->Send(WhisperNotice{{NameOf(from), request.line}});
    else if (!request.toFriends) from.Send(WhisperNotice{{target->Name(), "一起跳舞吧！/GO"}});
}

/// How many of an item the player's bag holds.
int32_t Held(const StandInPlayer& player, int32_t code) {
    int32_t held = 0;
    for (const CBagItem& item : player.bag) {
        if (item.code == code && item.count > 0) held += item.count;
    }
    return held;
}

void SendPrices(CSession& session, const SpeakerPricesReq& request) {
    const StandInPlayer& player = PlayerOf(session);
    // The horns owned are those of the bag, which the bar's tip counts too.
    session.Send(SpeakerPricesAck{.page = request.page,
                                  .coins = player.sheet.m_nMCoin,
                                  .horns = {{{10, Held(player, kSmallHornCode)}, {30, Held(player, kBigHornCode)}}},
                                  .pens = {{{2, 0}, {2, 0}, {2, 0}, {5, 0}}},
                                  .bannersOwned = {1, 0, 0, 0},
                                  .bannerPrices = {50, 50, 50, 50}});
}

}  // namespace

void ServeChat(CStandIn& server) {
    server.On<ChannelChatReq>([](CSession& from, const ChannelChatReq& request) {
        SendToChannel(from, ChannelChatNotice{{NameOf(from), request.line}});
    });
    server.On<RoomChatReq>([](CSession& from, const RoomChatReq& request) {
        for (CSession* session : from.Server().State<Audience>().inRoom(from))
            session->Send(RoomChatNotice{{NameOf(from), request.line}});
    });
    server.On<WhisperReq>(Whisper);
    server.On<FamilyChatReq>([](CSession& from, const FamilyChatReq& request) {
        const std::string& family = PlayerOf(from).sheet.m_szFamilyName;
        SendToAll(from, FamilyChatNotice{family, {NameOf(from), request.line}},
                  [&](CSession& other) { return PlayerOf(other).sheet.m_szFamilyName == family; });
    });

    server.On<SmallHornReq>([](CSession& from, const SmallHornReq& horn) {
        // The small horn reaches the sender's channel, the big one below everybody logged in.
        SendToChannel(from, SmallHornNotice{{0, NameOf(from), horn.pen, horn.line}});
    });
    server.On<BigHornReq>([](CSession& from, const BigHornReq& horn) {
        SendToAll(from, BigHornNotice{{0, NameOf(from), horn.pen, horn.line}});
    });
    server.On<SpeakerPricesReq>(SendPrices);
    // The queue is always answered as empty, since a banner is shown at once instead of waiting.
    server.On<BannerQueueReq>([](CSession& from) { from.Send(BannerQueueAck{}); });
    server.On<BannerReq>([](CSession& from, const BannerReq& banner) {
        from.Send(BannerAck{});
        SendToAll(from, BannerNotice{0, 1, NameOf(from), banner.recipient, banner.content});
    });
    server.Accept<BannerShownReq>();
}
