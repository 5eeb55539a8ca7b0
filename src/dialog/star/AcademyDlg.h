#pragma once

#include <memory>
#include <optional>

#include "dialog/star/AgencyDlg.h"
#include "dialog/star/FacilityUpgrade.h"
#include "dialog/star/SpeedUpDlg.h"

namespace Ctl2D {
class CCtlReportList;
}  // namespace Ctl2D

struct StarInfo;

/// What the academy's upgrade needs of a level, and the highest star level that normal study reaches at that level.
struct AcademyLevelRow : FacilityLevelRow {
    int32_t normalStudyCap = 0;  ///< Read as its low byte.
};

/// The academy, where the agency's idle stars study for hours in a normal or an efficient classroom, a study is
/// stopped, and the academy itself is upgraded.
class CAcademyDlg final : public CAgencyWaitDlg {
public:
    CAcademyDlg();

    void OnFacilityUpgraded(FacilityKind facility) override;
    void OnStudyChanged() override { RefreshStarList(); }

private:
    void RegisterReplies() override;
    void LoadLayout() override;
    void Update() override;

    // The star list.
    void RefreshStarList();
    void AddStarRows(StarState state);
    /// The own star named in the row's name column; null without one.
    StarInfo* StarOfRow(int row) const;
    void UpdateStudyRow(int row, const StarInfo& star);
    void OnStarRowClick(int row);
    void OnSelectAll();
    void OnPrevious();
    void OnNext();
    void EnableClassrooms(bool enabled) const;
    Ctl2D::CCtlReportList* StarList() const;

    // Studies and their ends.
    void OnStop(int button);
    void OnStopAll();
    void OnStopReply(const StopStudyAck& ack);
    void OnStopAllReply(const StopAllStudiesAck& ack);
    void ReadStoppedStar(const StoppedStudy& stopped);

    // The classroom window.
    void OnNormalClassroom() { OpenClassroom(StudyKind::Normal); }
    void OnEfficientClassroom() { OpenClassroom(StudyKind::Efficient); }
    void OpenClassroom(StudyKind kind);
    /// The cap's notice, or nothing when the star may study there.
    std::optional<std::string> RefusalOf(const StarInfo& star) const;
    int32_t StudyHours() const;
    void OnTimeUp() { SetStudyHours(StudyHours() + 1); }
    void OnTimeDown() { SetStudyHours(StudyHours() - 1); }
    /// Within the classroom's hours; otherwise nothing changes.
    void SetStudyHours(int32_t hours);
    /// What the study of each star of the classroom gives and costs for that many hours.
    void UpdateClassroomTotals(int32_t hours);
    void OnStudy();
    void OnStudyReply(const StudyAck& ack);
    void OnClassroomClose();
    /// The classroom stays open over the academy, which it keeps disabled.
    void OnSpendDropped() override;

    /// The highest star level that normal study reaches now; nothing where the table lacks the row.
    std::optional<int32_t> NormalStudyCap() const;
    void RefreshTip();
    void OnUpgradeSpeedUp() { m_speedUp.Show(); }

    StudyKind m_studyKind = StudyKind::Normal;
    std::vector<AcademyLevelRow> m_levelRows;
    CSpeedUpDlg m_speedUp{*this, "WinAcademyDlg"};
    CFacilityUpgrade m_upgrade;
};
