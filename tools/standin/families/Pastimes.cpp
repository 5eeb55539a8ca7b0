#include "data/activity/ActPrizeTable.h"
#include "net/msg/Activity.h"
#include "net/msg/LoveHouse.h"
#include "standin/Families.h"
#include "standin/StandIn.h"

// What the client asks for by itself about the features beside the dancing. Nobody here has any of them yet.
namespace {

void SendPrizeFile(CSession& session, const ActPrizeFileReq& request) {
    const ActPrizeTable table{"1"};
    ActPrizeFileAck piece;
    if (request.name == table.version) return session.Send(CMsg(ActPrizeFileAck::kId, CByteWriter().I32(0).Take()));

    CByteWriter file;
    WriteRecord(file, table);
    piece.totalSize = static_cast<int32_t>(file.Size());
    piece.bytes = file.Take();
    session.Send(piece);
}

template <class Request, class Reply>
void AnswerWithNothing(CStandIn& server) {
    server.On<Request>([](CSession& session) { session.Send(Reply{}); });
}

}  // namespace

void ServePastimes(CStandIn& server) {
    server.On<ActPrizeFileReq>(SendPrizeFile);
    AnswerWithNothing<LoveHouseInfo, LoveHouseInfoReply>(server);
}
