#pragma once

#include "dialog/card/CardPanel.h"

class CPlayerInfo;

/// The card's statistics page: the tallies of both dance modes, the win, hit and judgement rates with their bars,
/// the family contribution and rapport, and the rank with its points, tier and weekly score.
class CCardStatsPage final : public CCardPanel {
public:
    explicit CCardStatsPage(CPlayerInformationDlg& card) : CCardPanel(card) {}

    void Bind() override;

private:
    void Fill(const CPlayerInfo& record);
    void ShowTallies(const CPlayerInfo& record);
    void ShowRates(const CPlayerInfo& record);
    void ShowGrade(const CPlayerInfo& record);
};
