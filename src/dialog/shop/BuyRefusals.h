#pragma once

#include "2DControl/dialog/ResultTexts.h"

/// The refusals of a purchase (5003) that every buyer tells alike. Each adds the codes that it tells its own way.
std::span<const CResultTexts::Row> SharedBuyRefusals();
