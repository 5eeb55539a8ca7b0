#pragma once

#include <cstdint>
#include <string_view>

#include "net/msg/Couple.h"

/// What an application's result says, the same whether the applicant hears of it at once or once the other has
/// answered: "sent" for 0, else why the server refused. Empty for a code that the kind has no text for.
std::string_view ApplyResultText(BondKind kind, int32_t result);

/// The end of a relation, as both wedding dialogs tell it; empty for a code without a text.
std::string_view BreakUpResultText(BondKind kind, int32_t result);
