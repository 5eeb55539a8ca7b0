#pragma once

#include <functional>
#include <optional>

#include "net/msg/Shop.h"

class CSession;
class CStandIn;

/// Sells what one family has on offer through the one purchase request (5002): an answer for the family's own
/// products, nothing for the others.
using Seller = std::function<std::optional<BuyAck>(CSession&, const BuyReq&)>;

/// Sellers are asked in the order in which they were added; a product that none of them knows is refused.
void AddSeller(CStandIn& server, Seller seller);
