#include "standin/Families.h"
#include "standin/Players.h"
#include "standin/StandIn.h"

void ServeWings(CStandIn& server) {
    static_cast<void>(server);
}

void AddWings(StandInPlayer& player) {
    static_cast<void>(player);
}
