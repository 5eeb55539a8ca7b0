#pragma once

#include <array>
#include <optional>

#include "data/star/StarTable.h"
#include "dialog/security/PendingSpend.h"
#include "dialog/star/AgencyDlg.h"
#include "dialog/star/FacilityUpgrade.h"
#include "dialog/star/SpeedUpDlg.h"

/// What the office's upgrade needs of a level, and how often the scouts report while the office has that level.
struct ScoutLevelRow : FacilityLevelRow {
    int32_t reportInterval = 0;  ///< Seconds.
};

/// The candidate as the agency keeps it: name, gender, attributes, growth and what it wears.
StarInfo ReadReportStar(const ReportStar& report);

/// The talent scout's office: four candidates with their previews, signing one, the next batch by its timer or at
/// once for M coins, and the office's upgrade.
class CDetectorDlg final : public CAgencyDlg {
public:
    CDetectorDlg();
    ~CDetectorDlg() override;

    void OnFacilityUpgraded(FacilityKind facility) override { m_upgrade.OnFacilityUpgraded(facility); }

private:
    void Load() override;
    void Update() override;

    void OnReports(const ScoutReportsAck& ack);
    void OnNewBatch();
    void OnBatchTimerEnd();
    void OnNewBatchReply(const NewBatchAck& ack);
    void SetReports(const ReportStars& reports);
    void ShowReports();
    void OnBuy(size_t place);
    void OnSpeedUpButton() { m_speedUp.Show(); }
    void OnSignReply(const SignStarAck& ack);

    std::array<std::optional<StarInfo>, kReportCount> m_reports;
    int32_t m_batchValue = 0;
    std::vector<ScoutLevelRow> m_levelRows;
    CSpeedUpDlg m_speedUp{*this, "WinDetectorDlg"};
    CFacilityUpgrade m_upgrade;
    /// A signing, paid in M coins: one at a time, and a repeated answer neither signs nor charges again.
    CPendingSpend m_signing{*this};
};
