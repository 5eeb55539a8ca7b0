#include "standin/Families.h"

void ServeMallBills(CStandIn& /*server*/) {}
