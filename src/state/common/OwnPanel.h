#pragma once

#include "2DControl/dialog/UiScope.h"

class CPlayerInfo;

/// Which games a panel's rate of wins counts.
enum class WinRate {
    AllModes,   ///< Wins and losses in both kinds of play.
    NoteModes,  ///< Only the note-chart modes, where draws count as games too.
};

/// The own player's name, level, experience, record and money, and their figure. Labels that a layout leaves out, and
/// the figure, are optional.
class COwnPanel final : public CUiComponent {
public:
    explicit COwnPanel(CUiScope& screen, WinRate rate = WinRate::AllModes) : CUiComponent(screen), m_rate(rate) {}

    /// Once the layout is loaded. The panel fills when the own record arrives.
    void Bind();

private:
    void ShowRecord(const CPlayerInfo& own);
    void ShowExperience(const CPlayerInfo& own);
    void ShowMoney(const CPlayerInfo& own);
    void ShowFigure(const CPlayerInfo& own);

    WinRate m_rate;
};

/// Wins in a hundred games; 0 before the first game.
double WinPercent(const CPlayerInfo& player, WinRate rate);
