#include "state/star/AgencyPanel.h"

#include "state/star/StateSuperStar.h"

CAgencyPanel::CAgencyPanel(CStateSuperStar& screen) : CUiComponent(screen), m_screen(screen) {}
