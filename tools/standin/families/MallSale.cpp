#include "standin/Families.h"
#include "standin/families/MallRows.h"

void AddSaleRows(OfferList& /*offers*/) {}

void ServeMallSale(CStandIn& /*server*/) {}
