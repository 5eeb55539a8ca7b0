#include "standin/Families.h"

void ServeMallGifts(CStandIn& /*server*/) {}
