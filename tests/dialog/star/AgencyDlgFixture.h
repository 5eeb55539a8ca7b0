#pragma once

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlReportList.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/star/SuperStarCompanyMgr.h"
#include "data/star/SuperStarData.h"
#include "data/timer/TimerMgr.h"
#include "state/State.h"
#include "support/ClientTest.h"
#include "system/render/UIPicMgr.h"

/// A facility dialog of the star agency on a blank screen, with an agency of level 9 whose facilities stand at level
/// 1, star levels of 100 experience each, and the timer groups that the agency's screen keeps.
class AgencyDlgTest : public CClientTest {
protected:
    void SetUp() override {
        m_pScreen = &StartOnBlankScreen(StateId::SuperStar);
        FetchOwnRecord().m_nMCoin = 5000;
        Play("wait 200");  // The own stars' list, empty for this account.
        for (const char* folder : {"SuperStarDialog\\SpeedUpDlg\\", "SuperStarDialog\\AcademyDlg\\",
                                   "SuperStarDialog\\ResearchRoomDlg\\", "SuperStarDialog\\DetectorDlg\\"}) {
            CUIPicMgr::Get().LoadPics(folder);
        }
        SuperStarCompanyInfo& company = CSuperStarCompanyMgr::Get().MakeCompany();
        company.ownerName = OwnPlayer()->m_szName;
        company.level = 9;
        company.takings = 50000;
        company.facilityLevel = {1, 1, 1};
        std::vector<StarLevelRow>& levels = CSuperStarData::Get().levelRows;
        levels.clear();
        for (int32_t level = 1; level <= 60; ++level) levels.push_back({level, (level - 1) * 100, 100, 50, 10});
        for (int32_t group = 0; group < 8; ++group) CTimerMgr::Get().AddGroup(group);
    }

    /// Opens the dialog on the blank screen and lets it load.
    template <class Dialog>
    Dialog& OpenDialog() {
        Dialog& dialog = *m_pScreen->Open<Dialog>().operator->();
        Play("wait 500");
        return dialog;
    }

    StarInfo& AddStar(std::string name, int32_t level, StarState state = StarState::Idle, int32_t exp = -1) {
        StarInfo star;
        star.id = ++m_nNextId;
        star.name = std::move(name);
        star.level = level;
        star.exp = exp >= 0 ? exp : (level - 1) * 100 + 50;
        star.state = state;
        const std::string key = star.name;
        CSuperStarData::Get().AddStar(OwnPlayer()->m_szName, std::move(star));
        return *CSuperStarData::Get().OwnStars().Find(key);
    }

    static const Ctl2D::CCtlReportList& List(std::string_view name) {
        return *dynamic_cast<const Ctl2D::CCtlReportList*>(CQelUIMgr::Get().FindControl(name));
    }
    static std::string Cell(std::string_view list, int row, int column) {
        return List(list).GetCellText(row, column).value_or("?");
    }

    /// The speed-up panel with no row chosen, as a player leaves it who clicked its selected row away.
    static void DeselectSpeedUpRow() {
        dynamic_cast<Ctl2D::CCtlReportList&>(*CQelUIMgr::Get().FindControl("SP:CostList")).ClearSelection();
    }

    IState* m_pScreen = nullptr;
    int32_t m_nNextId = 100;
};
