#include "standin/families/MallRows.h"

void AddBrowsingRows(OfferList& /*offers*/) {}
