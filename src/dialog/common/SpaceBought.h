#pragma once

struct ExpandBagAck;

/// Takes the cost of more item or wardrobe space from the own G coins, gives the record its new capacity and tells the
/// player; or tells why nothing was bought.
void ApplySpaceBought(const ExpandBagAck& ack);
