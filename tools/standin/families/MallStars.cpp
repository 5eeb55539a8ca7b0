#include "standin/Families.h"
#include "standin/families/MallRows.h"

void AddStarRows(OfferList& /*offers*/) {}

void ServeMallStars(CStandIn& /*server*/) {}

void AddMallStars(StandInPlayer& /*player*/) {}
