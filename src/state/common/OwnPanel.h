#pragma once

#include "2DControl/dialog/UiScope.h"

class CPlayerInfo;

/// The own player's name, level, experience, record and money, and their figure.
class COwnPanel final : public CUiComponent {
public:
    explicit COwnPanel(CUiScope& screen) : CUiComponent(screen) {}

    /// Once the layout is loaded. The panel fills when the own record arrives.
    void Bind();

private:
    void ShowRecord(const CPlayerInfo& own);
    void ShowExperience(const CPlayerInfo& own);
    void ShowMoney(const CPlayerInfo& own);
    void ShowFigure(const CPlayerInfo& own);
};
