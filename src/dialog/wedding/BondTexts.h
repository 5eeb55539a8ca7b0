#pragma once

#include "2DControl/dialog/ResultTexts.h"
#include "net/msg/Couple.h"

/// What an application's result says, the same whether the applicant hears of it at once or once the other has
/// answered: "sent" for 0, else why the server refused. Null for a kind of relation that there is not.
const CResultTexts* ApplyResults(BondKind kind);

/// The end of a relation, as both wedding dialogs tell it; null for a kind of relation that there is not.
const CResultTexts* BreakUpResults(BondKind kind);
