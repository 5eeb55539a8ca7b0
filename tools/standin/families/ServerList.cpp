/*
 * Answers the request for area names with a fixed list, and the one for servers with the shared
 * state's channels.
 */
#include "standin/Channels.h"
#include "standin/Families.h"
#include "standin/StandIn.h"

void ServeServerList(CStandIn& server) {
    server.On<AreaNamesReq>([](CSession& session) {
        session.Send(AreaNamesAck{{"新手区", "自由区", "高手区", "", "", "比赛区", "闯关区", "搭档区", "PK星球"}});
    });
    server.On<ServerListReq>([](CSession& session) {
        session.Send(ServerListAck{false, session.Server().State<StandInChannels>().channels, "本地大区"});
    });
}
