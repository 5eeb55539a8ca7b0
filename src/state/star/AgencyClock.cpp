#include "state/star/AgencyClock.h"

#include "state/star/StateSuperStar.h"

CAgencyClock::CAgencyClock(CStateSuperStar& screen) : CUiComponent(screen), m_screen(screen) {}
