#include "standin/Families.h"
#include "standin/Players.h"
#include "standin/StandIn.h"

void ServeCohabitInvitation(CStandIn& server) {
    static_cast<void>(server);
}
