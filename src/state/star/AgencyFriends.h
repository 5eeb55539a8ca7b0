#pragma once

#include "2DControl/dialog/UiScope.h"

class CStateSuperStar;

/// The friends' agencies: the friends panel, the visit, stealing products and helping with a study.
class CAgencyFriends final : public CUiComponent {
public:
    explicit CAgencyFriends(CStateSuperStar& screen);

private:
    CStateSuperStar& m_screen;
};
