#pragma once

#include "2DControl/dialog/UiScope.h"
#include "data/star/AgencyTables.h"
#include "net/msg/StarAgency.h"

class CStateSuperStar;
struct StudyHelpedPush;

/// The star agency's clocks: the countdowns of upgrades, studies, productions and research, and the bookkeeping when
/// one ends. A countdown that runs out asks the server whether the work is done; its answer starts the countdown again
/// or finishes the work, and the open dialog hears of what has finished.
class CAgencyClock final : public CUiComponent {
public:
    explicit CAgencyClock(CStateSuperStar& screen);

    /// Creates the timer groups, at the screen's start.
    void Init();
    /// Removes them, as the screen leaves.
    void Remove();

private:
    void OnFacilities(const FacilitiesAck& ack);
    void OnFacilityEnded(const FacilityEndedAck& ack);
    void OnTechnologies(const TechnologyAck& ack);
    void OnResearchEnded(const ResearchEndedAck& ack);
    void OnResearchSpeedUp(const ResearchSpeedUpAck& ack);
    void OnResearchLeft(int32_t remaining);
    void CompleteResearch();
    void OnAcademyList(const AcademyListAck& ack);
    void OnStudyEnded(const StudyEndedAck& ack);
    void OnStudyHelped(const StudyHelpedPush& push);
    void EndStudy(const std::string& starName, int32_t exp);
    void OnProductions(const ProductionsAck& ack);
    void OnProductionEnded(const ProductionEndedAck& ack);
    void OnProductionStarted(const ProductionStartedPush& push);
    void OnProductionSpeedUp(const ProductionSpeedUpAck& ack);
    void FinishProduction(int32_t starId);
    void OnStarRefresh(const StarRefreshAck& ack);

    CStateSuperStar& m_screen;
    TechnologyTexts m_techTexts;
};
