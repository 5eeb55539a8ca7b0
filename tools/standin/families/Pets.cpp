#include "standin/Families.h"
#include "standin/Players.h"
#include "standin/StandIn.h"

void ServePets(CStandIn& server) {
    static_cast<void>(server);
}

void AddPets(StandInPlayer& player) {
    static_cast<void>(player);
}
