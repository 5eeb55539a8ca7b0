#pragma once

#include "data/player/PlayerInfo.h"
#include "net/msg/Couple.h"

namespace Ctl2D {
class CCtlAvtShow;
}

/// A fresh record of someone whom the server describes by name, sex, body and items: each item in its slot, the rest
/// of the body by default.
CPlayerInfo PartnerRecord(const BondPartner& partner);

/// Shows `player` in `view`, standing still, in place of what it showed.
void ShowPartnerFigure(Ctl2D::CCtlAvtShow* view, const CPlayerInfo& player);
