#pragma once

#include "2DControl/dialog/UiScope.h"

class CStateSuperStar;

/// The company panel and the ten star slots of the star agency's screen, with the collections from the shelves.
class CAgencyPanel final : public CUiComponent {
public:
    explicit CAgencyPanel(CStateSuperStar& screen);

private:
    CStateSuperStar& m_screen;
};
