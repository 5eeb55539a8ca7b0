#pragma once

#include "2DControl/dialog/ResultTexts.h"

/// What the buyer is told of a bill (5017), its success included. Every shop dialog in which a friend may pay uses it.
const CResultTexts& BillReplyTexts();

/// The bills of a purchase that went out before one was refused.
std::string PartlyBilledText(int count);
