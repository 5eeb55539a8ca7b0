#pragma once

#include "2DControl/dialog/UiScope.h"

class CStateFamilyCenter;

/// One tab of the family centre, which reaches the others through the screen.
class CFamilyCentrePart : public CUiComponent {
public:
    /// Once the layout is loaded.
    virtual void Bind() = 0;

protected:
    explicit CFamilyCentrePart(CStateFamilyCenter& centre);

    CStateFamilyCenter& m_centre;
};
