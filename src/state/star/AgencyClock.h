#pragma once

#include "2DControl/dialog/UiScope.h"

class CStateSuperStar;

/// The star agency's clocks: the countdowns of upgrades, studies, productions and research, and the bookkeeping when
/// one ends.
class CAgencyClock final : public CUiComponent {
public:
    explicit CAgencyClock(CStateSuperStar& screen);

private:
    CStateSuperStar& m_screen;
};
