#pragma once

#include "2DControl/dialog/ResultTexts.h"

/// The refusals of a rescue, from the hall's player menu (63410) as from the friend page (63426).
std::span<const CResultTexts::Row> RescueRefusals();
