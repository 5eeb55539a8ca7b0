#include "standin/Families.h"
#include "standin/Players.h"
#include "standin/StandIn.h"

void ServeMonsterBook(CStandIn& server) {
    static_cast<void>(server);
}
