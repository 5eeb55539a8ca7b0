#include "state/star/AgencyStreet.h"

#include "state/star/StateSuperStar.h"

CAgencyStreet::CAgencyStreet(CStateSuperStar& screen) : CUiComponent(screen), m_screen(screen) {}
