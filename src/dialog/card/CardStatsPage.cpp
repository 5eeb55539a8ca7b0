/*
 * Fills the statistics page from each record the card shows. Bind sets colours and bar ranges
 * once, then every OnRecordShown runs Fill, which writes the tallies, the rates and the grade in
 * turn. Most figures come from the record, but rapport and the family's performance setting come
 * from the card values kept beside it.
 */
#include "dialog/card/CardStatsPage.h"

#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlProgressBar.h"
#include "data/player/Levels.h"
#include "dialog/card/PlayerInformationDlg.h"
#include "dialog/card/ProfileFigures.h"

using namespace Ctl2D;

namespace {

constexpr Color kRateColor = 0xFF99042B, kFigureColor = 0xFF395F86;
// The order must match the rates array in ShowRates, which pairs the two by index. With "pro_" in
// front, the same names address the bars.
constexpr const char* kRates[] = {"winrate", "hitrate", "perfectrate", "goodrate", "badrate", "missrate"};

}  // namespace

void CCardStatsPage::Bind() {
    for (const char* rate : kRates) Find<CCtlLabel>(rate).SetTextColor(kRateColor);
    for (const char* label : {"familyoffer", "privity"}) Find<CCtlLabel>(label).SetTextColor(kFigureColor);
    Find<CCtlProgressBar>("pro_duanwei").Call(&CCtlProgressBar::SetRange, 0, 99);
    // The week's wins and the best score are kept by no record the card is sent.
    for (const char* label : {"weeklywin", "bestscore"}) HideCtrl(label);
    for (const char* rate : kRates)
        Find<CCtlProgressBar>(Format("pro_%s", rate)).Call(&CCtlProgressBar::SetRange, 0, 99);
    Listen(m_card.OnRecordShown, [this](const CPlayerInfo& record) { Fill(record); });
}

void CCardStatsPage::Fill(const CPlayerInfo& record) {
    ShowTallies(record);
    ShowRates(record);
    ShowGrade(record);
}

void CCardStatsPage::ShowTallies(const CPlayerInfo& record) {
    // The record is recognised by its address, not its name. A copy of the shown record would be
    // given the partner's values.
    const CardValues& values = &record == &m_card.Shown() ? m_card.ShownValues() : m_card.PartnerValues();
    // A family that keeps its performances to itself hides them from everyone but the player.
    if (values.performance != 0 && !m_card.IsOwnCard()) {
        Find<CCtlLabel>("performance").SetText("???");
        Find<CCtlLabel>("performancevq").SetText("???");
    } else {
        Find<CCtlLabel>("performance").SetTextF("%d胜%d负", record.m_nWins, record.m_nLosses);
        Find<CCtlLabel>("performancevq").SetTextF("%d胜%d负", record.m_nWins2, record.m_nLosses2);
    }
    Find<CCtlLabel>("rank").SetText("");
    Find<CCtlLabel>("familyoffer").SetNumber(record.m_nFamilyContribution);
    Find<CCtlLabel>("privity").SetNumber(values.rapport);
}

void CCardStatsPage::ShowRates(const CPlayerInfo& record) {
    // Widening the first operand makes the whole sum 64 bits wide, so large counts cannot overflow
    // it.
    const int64_t games =
        int64_t{record.m_nWins} + record.m_nLosses + record.m_nWins2 + record.m_nLosses2 + record.m_nDraws;
    // Draws count as games in the divisor: 30 wins, 15 losses and 5 draws put 30 over 50. A record
    // with m_nGames at zero gets a rate of 0.
    const double winRate = record.m_nGames == 0 ? 0.0 : PercentOf(int64_t{record.m_nWins} + record.m_nWins2, games);
    // The four judgements together are the base of the remaining rates. With 60 perfects, 20
    // goods, 15 bads and 5 misses, the hit rate is taken from 80 of 100.
    const int64_t judged = int64_t{record.m_nPerfects} + record.m_nGoods + record.m_nBads + record.m_nMisses;
    const double rates[] = {winRate,
                            PercentOf(int64_t{record.m_nPerfects} + record.m_nGoods, judged),
                            PercentOf(record.m_nPerfects, judged),
                            PercentOf(record.m_nGoods, judged),
                            PercentOf(record.m_nBads, judged),
                            PercentOf(record.m_nMisses, judged)};
    for (size_t rate = 0; rate < std::size(kRates); ++rate) {
        Find<CCtlLabel>(kRates[rate]).SetText(RateText(rates[rate]));
        Find<CCtlProgressBar>(Format("pro_%s", kRates[rate])).Call(&CCtlProgressBar::SetPos, RateBarOf(rates[rate]));
    }
}

void CCardStatsPage::ShowGrade(const CPlayerInfo& record) {
    Find<CCtlLabel>("duanweidian").SetNumber(record.m_nGradePoints);
    Find<CCtlLabel>("duanwei").SetNumber(record.m_wGrade);
    Find<CCtlProgressBar>("pro_duanwei")
        .Call(&CCtlProgressBar::SetPos, GradeBarOf(record.m_nGradePoints, record.m_wGrade));
    Find<CCtlLabel>("weeklyscore").SetNumber(record.m_nWeeklyScore);
    const int shown = GradePicturesOf(record.m_wGrade);
    // Pictures are numbered from 1. Those past the grade are hidden explicitly, because the
    // previous record may have shown more of them.
    for (int n = 1; n <= kGradePictures; ++n) ShowCtrl(Format("duanweipic%d", n), n <= shown);
    SetCtrlTip("duanweitip", Format("LV: %d", record.m_wGrade));
}
