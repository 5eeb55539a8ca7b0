#include "standin/Families.h"
#include "standin/StandIn.h"

void ServePlants(CStandIn&) {}
