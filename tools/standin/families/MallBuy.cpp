#include "standin/Families.h"

void ServeMallBuy(CStandIn& /*server*/) {}
