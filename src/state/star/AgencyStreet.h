#pragma once

#include "2DControl/dialog/UiScope.h"

class CStateSuperStar;

/// The star agency's street: the customers who walk, buy and are served, and the stars who sign there.
class CAgencyStreet final : public CUiComponent {
public:
    explicit CAgencyStreet(CStateSuperStar& screen);

private:
    CStateSuperStar& m_screen;
};
