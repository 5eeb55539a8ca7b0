#include "standin/Families.h"

void ServeMallMessages(CStandIn& /*server*/) {}

void ShapeMallAccount(StandInPlayer& /*player*/) {}
