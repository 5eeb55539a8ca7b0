#pragma once

#include "2DControl/dialog/ResultTexts.h"

// Why a promoter's or a student's request came to nothing; a code without a text is told as unknown.

/// As the screens tell it.
extern const CResultTexts kPromoterErrors;
/// As the player card tells it, which knows one refusal more: the student has been recruited before. While the card
/// is open it alone tells the answers to its requests, on every screen that opens it.
extern const CResultTexts kCardPromoterErrors;
