/*
 * Drives one facility's upgrade from the button to the raised level, with the facility's timer
 * group as the mark that an upgrade is running. The player's consent sends the request and
 * restarts the group; the reply takes the cost off and starts the countdown, less the time already
 * gone. A speed-up either shortens that countdown or ends it. The level lives in the shared
 * company record, not here, so it is read anew at each use.
 */
#include "dialog/star/FacilityUpgrade.h"

#include "2DControl/controls/CtlLabel.h"
#include "2DControl/dialog/ResultTexts.h"
#include "base/Math.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/star/SuperStarCompanyMgr.h"
#include "data/timer/TimerMgr.h"

namespace {

/// The technology that shortens upgrades.
constexpr size_t kUpgradeTech = 3;

// An upgrade does nothing on the refusals that it does not list.
const CResultTexts kUpgradeRefusals({{1, "星币不足！"}, {2, "经纪公司等级不够！"}, {3, "升级尚未完成，请稍后"}},
                                    kOtherResultsPassInSilence);

// Can be null, so each user checks it before reading or changing the company.
SuperStarCompanyInfo* Company() {
    return CSuperStarCompanyMgr::Get().GetCompany();
}

}  // namespace

// The look holds views of its texts, not copies, so these must outlive the component.
CFacilityUpgrade::CFacilityUpgrade(CUiScope& host, FacilityUpgradeLook look, Sender send, Sender spend)
    : CUiComponent(host), m_look(std::move(look)), m_send(std::move(send)), m_spend(std::move(spend)) {}

void CFacilityUpgrade::Init(std::vector<FacilityLevelRow> rows) {
    m_rows = std::move(rows);
    OnClick(m_look.upgradeButton, [this] { OnUpgrade(); });
    // The countdown belongs to the timer manager, so an upgrade may already be running when the
    // dialog opens.
    ShowRunning(SecondsLeft() > 0);
    RefreshUpgrade();
}

int32_t CFacilityUpgrade::GetLevel() const {
    const SuperStarCompanyInfo* company = Company();
    return company ? std::max(company->facilityLevel[static_cast<size_t>(Group())], 1) : 1;
}

uint32_t CFacilityUpgrade::SecondsLeft() const {
    return CTimerMgr::Get().GetRemainingSeconds(Group());
}

const FacilityLevelRow* CFacilityUpgrade::NextRow() const {
    const auto level = static_cast<size_t>(GetLevel());
    // Row 0 belongs to level 1, so the index `level` is the next level's row: with 10 rows, level
    // 9 gives the last one and level 10 gives null.
    return level < m_rows.size() ? &m_rows[level] : nullptr;
}

void CFacilityUpgrade::RefreshUpgrade() {
    Find<Ctl2D::CCtlLabel>(m_look.levelLabel).SetNumber(GetLevel());
    bool possible = false;
    if (const FacilityLevelRow* row = NextRow()) {
        // Only the low byte counts as the level: 0x0105 asks for level 5.
        const int32_t need = row->requiredAgencyLevel & 0xFF;
        const SuperStarCompanyInfo* company = Company();
        possible = company && company->level >= need;
        if (!possible) SetCtrlTip(m_look.tipControl, Format("当经济公司达到Lv%d时方可升级！", need));
    } else {
        SetCtrlTip(m_look.tipControl, "已经达到最高等级！");
    }
    EnableCtrl(m_look.upgradeButton, possible);
    // The tip's control is enabled exactly when the button is not, and so gives the reason.
    EnableCtrl(m_look.tipControl, !possible);
}

void CFacilityUpgrade::OnUpgrade() {
    const FacilityLevelRow* row = NextRow();
    if (!row) return;
    Ask(Format(m_look.question, row->upgradeCost), [this] {
        m_send(UpgradeReq{m_look.facility});
        // Starts the clock that OnUpgradeReply() reads as elapsed time; without it the wait for
        // the answer could not be taken off.
        CTimerMgr::Get().RestartGroup(Group());
    });
}

void CFacilityUpgrade::OnUpgradeReply(const UpgradeAck& ack) {
    if (ack.result != 0) {
        kUpgradeRefusals.Show(ack.result);
        return;
    }
    // The amount is the server's, not the table's, and the subtraction stops at the type's limit
    // instead of overflowing.
    if (SuperStarCompanyInfo* company = Company()) company->takings = SaturatingSub(company->takings, ack.value);
    // The level has not risen yet, so this is still the row of the upgrade just started.
    const FacilityLevelRow* row = NextRow();
    if (!row) return;
    CTimerMgr& timers = CTimerMgr::Get();
    const int32_t bonus = CSuperStarCompanyMgr::Get().GetTechValue(kUpgradeTech, 0);
    timers.RestartCountdown(Group(), UpgradeSeconds(row->upgradeSeconds, bonus, timers.GetElapsedSeconds(Group())));
    ShowRunning(true);
}

void CFacilityUpgrade::OnSpeedUpChosen(int row) {
    // The upgrade may have ended while the panel was open; nothing is spent then.
    if (SecondsLeft() == 0) return;
    // Options count from 1, so no row chosen (-1) goes out as 0.
    m_spend(FacilitySpeedUpReq{m_look.facility, row + 1});
}

void CFacilityUpgrade::OnUpgradeSpeedUpReply(const FacilitySpeedUpAck& ack) {
    // An answer that finds no upgrade under way is a repeated or late one: the upgrade has ended, and its level is
    // counted already.
    if (SecondsLeft() == 0) return;
    switch (ack.result) {
    case FacilitySpeedUpAck::kTooLittleMoney: Notice("M币不足！"); return;
    case FacilitySpeedUpAck::kEndedAlready:
        Notice("升级已完成");
        Finish();
        return;
    case 0:
        // The server's balance replaces the count, so nothing is subtracted twice.
        if (CPlayerInfo* own = OwnPlayer()) own->m_nMCoin = ack.mcoins;
        if (ack.remaining > 0) {
            CTimerMgr::Get().RestartCountdown(Group(), static_cast<uint32_t>(ack.remaining));
        } else {
            Finish();
        }
        return;
    default: return;
    }
}

void CFacilityUpgrade::Finish() {
    // With the countdown gone, a repeated speed-up answer finds no time left and cannot raise the
    // level again.
    CTimerMgr::Get().RemoveDefaultCountdown(Group());
    if (SuperStarCompanyInfo* company = Company()) {
        int32_t& level = company->facilityLevel[static_cast<size_t>(Group())];
        level = SaturatingAdd(level, 1);
    }
    RefreshUpgrade();
    ShowRunning(false);
}

// Redraws only: unlike Finish(), it does not raise the level.
void CFacilityUpgrade::OnFacilityUpgraded(FacilityKind facility) {
    if (facility != m_look.facility) return;
    RefreshUpgrade();
    ShowRunning(false);
}

void CFacilityUpgrade::ShowRunning(bool running) {
    ShowCtrl(m_look.upgradeButton, !running);
    for (std::string_view control : m_look.runningControls) ShowCtrl(control, running);
}

void CFacilityUpgrade::Update() {
    if (Find(m_look.timeLabel).IsVisible() && CTimerMgr::Get().HasGroup(Group())) {
        Find<Ctl2D::CCtlLabel>(m_look.timeLabel).SetText(CTimerMgr::FormatTime(SecondsLeft()));
    }
}
