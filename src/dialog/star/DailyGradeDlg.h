#pragma once

#include <memory>

#include "dialog/star/AgencyDlg.h"
#include "dialog/star/TurnoverChart.h"
#include "net/msg/StarProduction.h"

/// The agency's daily report: the takings of the last week as four charts (all, records, films, magazines) and a month
/// calendar whose past days carry their grade, 1 to 8; a second page tells how grades are given.
class CDailyGradeDlg final : public CAgencyWaitDlg {
public:
    CDailyGradeDlg();
    ~CDailyGradeDlg() override;

    int GetShownYear() const { return m_nYear; }
    int GetShownMonth() const { return m_nMonth; }
    const std::vector<uint8_t>& GetGrades() const { return m_grades; }

private:
    enum class Chart { Total, Record, Film, Magazine };

    void RegisterReplies() override;
    void LoadLayout() override;
    void OnDailyGrades(const DailyGradesAck& ack);
    void ShowChart(Chart chart);
    void ShowMonth(int year, int month);
    void ShowGrades();
    void TurnMonth(int by);

    std::array<std::unique_ptr<CTurnoverChart>, 4> m_charts;
    std::vector<uint8_t> m_grades;  ///< Yesterday's first.
    int m_nYear = 0, m_nMonth = 0;
};
