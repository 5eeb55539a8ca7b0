#pragma once

#include <string>
#include <vector>

#include "dialog/star/AgencyDlg.h"
#include "dialog/star/FacilityUpgrade.h"
#include "dialog/star/SpeedUpDlg.h"

namespace Ctl2D {
class CCtlReportList;
}  // namespace Ctl2D

struct TechEntry;

/// One level of a technology: its name, the research-room level it needs, its price and how long its research runs.
struct TechRow {
    std::string text;
    int32_t requiredRoomLevel = 0;  ///< Read as its low byte.
    int32_t mCoinCost = 0;
    int32_t researchSeconds = 0;
};

/// The rows of TechnologyInfo.txt: a word, then three numbers; a line without them is skipped.
std::vector<TechRow> ParseTechRows(const std::vector<std::string>& lines);

/// The research room, where the agency researches its technologies one at a time, cancels or speeds up the research,
/// and upgrades the room.
class CResearchRoomDlg final : public CAgencyWaitDlg {
public:
    CResearchRoomDlg();

    void OnFacilityUpgraded(FacilityKind facility) override { m_upgrade.OnFacilityUpgraded(facility); }
    void OnResearchFinished(int32_t technology) override;

private:
    enum class SpeedUpPurpose { None, Upgrade, Research };

    void RegisterReplies() override;
    void LoadLayout() override;
    void Update() override;

    /// The row of the technology's next level; null for a technology or a row that is not held.
    const TechRow* RowOf(size_t technology) const;
    const TechEntry* EntryOf(size_t technology) const;
    /// The technology under research, from 0; nothing when none is, or it is not held.
    std::optional<size_t> Researched() const;
    void ShowListRow(size_t technology);
    void ShowTechnology(int row);
    void ShowResearch(size_t technology, uint32_t secondsLeft);
    void ResetResearchPanel();
    int SelectedRow() const;
    Ctl2D::CCtlReportList* List() const;

    void OnResearch();
    void OnResearchReply(const ResearchAck& ack);
    void OnCancel();
    void OnCancelReply(const CancelResearchAck& ack);
    void OnUpgradeSpeedUp() { OpenSpeedUp(SpeedUpPurpose::Upgrade); }
    void OnResearchSpeedUp() { OpenSpeedUp(SpeedUpPurpose::Research); }
    void OpenSpeedUp(SpeedUpPurpose purpose);
    void OnSpeedUpChosen(int row);

    std::vector<TechRow> m_techRows;
    SpeedUpPurpose m_speedUpPurpose = SpeedUpPurpose::None;
    CSpeedUpDlg m_speedUp{*this, "WinResearchRoomDlg"};
    CFacilityUpgrade m_upgrade;
};
