#include "state/star/AgencyFriends.h"

#include "state/star/StateSuperStar.h"

CAgencyFriends::CAgencyFriends(CStateSuperStar& screen) : CUiComponent(screen), m_screen(screen) {}
