#pragma once

#include "avatar/view/CtlAvtShow.h"

struct StarInfo;

// A star of the agency as a figure: built from the star costumes on the fixed face and hands.

/// Shows the star in what it wears, waiting. False, and the view left as it was, when the figure cannot be built.
bool CreateStarModel(Ctl2D::CCtlAvtShow& view, const StarInfo& star);
/// Shows a figure record made by MakeStarFigure, waiting in a loop.
bool ShowStarFigure(Ctl2D::CCtlAvtShow& view, const CPlayerInfo& figure);
