#include "support/WayOpeners.h"

#include <cstdint>
#include <vector>

#include "2DControl/QelUIMgr.h"
#include "dialog/lobby/RiskResultDlg.h"
#include "state/State.h"
#include "state/StateMgr.h"

void OpenPetOutingResult() {
    constexpr int32_t kCloth = 101133, kCookie = 1090000;
    CStateMgr::Get().GetCurrentState()->Open<CRiskResultDlg>(std::vector<int32_t>{kCloth, kCookie});
}

void OpenPlayTimeNotice() {
    CQelUIMgr::Get().ShowPlayTimeNotice("您累计在线时间已满3小时，请您下线休息，做适当身体活动。");
}
