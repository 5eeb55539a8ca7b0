#include "standin/Families.h"
#include "standin/Players.h"
#include "standin/StandIn.h"

void ServePartners(CStandIn& server) {
    static_cast<void>(server);
}
