#include "standin/Families.h"
#include "standin/families/MallRows.h"

void AddPetRows(OfferList& /*offers*/) {}

void ServeMallPets(CStandIn& /*server*/) {}

void AddMallPets(StandInPlayer& /*player*/) {}
