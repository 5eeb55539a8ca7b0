#include "net/msg/LoveHouse.h"
#include "standin/Families.h"
#include "standin/StandIn.h"

// What the client asks for by itself about the features beside the dancing. Nobody here has any of them yet.
namespace {

template <class Request, class Reply>
void AnswerWithNothing(CStandIn& server) {
    server.On<Request>([](CSession& session) { session.Send(Reply{}); });
}

}  // namespace

void ServePastimes(CStandIn& server) {
    AnswerWithNothing<LoveHouseInfo, LoveHouseInfoReply>(server);
}
