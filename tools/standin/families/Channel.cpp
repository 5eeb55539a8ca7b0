/*
 * Lets sessions into and out of channels, and serves the judge script and the saved options. A
 * session's ChannelSeat tells where it is; the handlers of Entered and Leaving on StandInChannels
 * are told of each change. Options belong to the account instead and so outlast the session.
 */
#include "net/msg/Channel.h"

#include "net/msg/Options.h"
#include "standin/Channels.h"
#include "standin/Families.h"
#include "standin/StandIn.h"

namespace {

/// By account, for as long as the server runs.
struct SavedOptions {
    std::map<std::string, PlayerOptions> byAccount;
};

PlayerOptions& OptionsOf(CSession& session) {
    // An account without saved options gets a default entry here, so reading needs no separate
    // case.
    return session.Server().State<SavedOptions>().byAccount[session.Account()];
}

void SendJudgeScript(CSession& session) {
    // Within a channel the request gets no answer.
    if (session.State<ChannelSeat>().entered) return;

    constexpr size_t kPieceSize = 1024;
    const Bytes script = session.Server().ReadGameFile("standin/judge.lua");
    CByteReader rest(script);
    // The loop runs at least once, so an empty script still goes out as one piece that is both
    // first and last. A script of 2500 bytes goes as 1024, 1024 and 452.
    do {
        JudgeScriptPiece piece;
        // Read before the bytes are taken, since that moves the position; the state below needs
        // the position after it.
        piece.first = rest.Position() == 0;
        piece.totalSize = static_cast<int32_t>(script.size());
        piece.bytes = rest.ReadArray<uint8_t>(static_cast<int64_t>(std::min(kPieceSize, rest.Remaining())));
        piece.state = rest.AtEnd() ? FilePiece::kLast : FilePiece::kMore;
        session.Send(piece);
    } while (!rest.AtEnd());
}

void EnterChannel(CSession& session, const EnterChannelReq& request) {
    StandInChannels& list = session.Server().State<StandInChannels>();
    const auto channel = std::ranges::find_if(list.channels, [&](const ServerEntry& entry) {
        return entry.areaId == request.areaId && entry.serverIndex == request.serverIndex;
    });
    if (channel == list.channels.end())
        return session.Send(EnterChannelAck{EnterChannelAck::kRefused, EnterChannelAck::kNoSuchChannel});
    if (channel->players >= channel->capacity)
        return session.Send(EnterChannelAck{EnterChannelAck::kRefused, EnterChannelAck::kFull});

    // The seat is taken before Entered runs, so its handlers can read it, and whatever they send
    // follows the answer.
    session.State<ChannelSeat>() = {true, request.areaId, request.serverIndex};
    session.Send(EnterChannelAck{});
    list.Entered.Invoke(session);
}

void LeaveChannel(CSession& session) {
    if (!session.State<ChannelSeat>().entered) return;
    // Handlers still find the seat filled here. Clearing it afterwards makes a second call do
    // nothing, so a session that asks to leave and then ends is reported once.
    session.Server().State<StandInChannels>().Leaving.Invoke(session);
    session.State<ChannelSeat>() = {};
}

}  // namespace

void ServeChannels(CStandIn& server) {
    // Only the selection screen asks for the options, so whoever does is in no channel any more.
    server.On<OptionsReq>([](CSession& session) {
        LeaveChannel(session);
        session.Send(OptionsAck{0, OptionsOf(session)});
    });
    server.On<SaveOptionsReq>(
        [](CSession& session, const SaveOptionsReq& request) { OptionsOf(session) = request.options; });
    server.On<JudgeScriptReq>(SendJudgeScript);
    server.On<EnterChannelReq>(EnterChannel);
    server.On<LeaveChannelReq>([](CSession& session) {
        LeaveChannel(session);
        session.Send(LeaveChannelAck{});
    });
    server.Left.Add(LeaveChannel);
}
