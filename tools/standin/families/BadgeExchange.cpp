#include "standin/Families.h"
#include "standin/FamilyPeople.h"
#include "standin/StandIn.h"

void ServeBadgeExchange(CStandIn&) {}
