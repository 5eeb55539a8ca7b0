#include "standin/Families.h"
#include "standin/Players.h"
#include "standin/StandIn.h"

void ServePetCabinet(CStandIn& server) {
    static_cast<void>(server);
}

void AddPetCabinet(StandInPlayer& player) {
    static_cast<void>(player);
}
