/*
 * Keeps the agency's countdowns in step with the server. When a countdown runs out, its listener
 * only sends a question; the reply either restarts the clock with the seconds still left or
 * finishes the work in the company and star data and tells the screen. The first replies form a
 * chain: facilities lead to technologies, and a good technologies reply asks for the academy, the
 * productions and the star slots. Timer groups must exist before a reply can start a countdown in
 * them, and the keys within a group are star names for studies and owner with star id for
 * productions.
 */
#include "state/star/AgencyClock.h"

#include "base/Math.h"

#include "data/player/PlayerInfoMgr.h"
#include "data/star/AgencyTimers.h"
#include "data/star/SuperStarData.h"
#include "state/star/StateSuperStar.h"
#include "system/InstanceMgr.h"

namespace {

constexpr uint32_t kRefreshSeconds = 300;
/// What a friend's help takes from a study.
constexpr uint32_t kHelpSeconds = 600;

// Null when the player has no star of this name; callers test for it.
StarInfo* FindOwnStar(const std::string& name) {
    return CSuperStarData::Get().OwnStars().Find(name);
}

// Negative values count as nothing left. A plain cast would turn -1 into 4294967295 seconds, a
// countdown of more than a century.
uint32_t SecondsOf(int32_t remaining) {
    return remaining > 0 ? static_cast<uint32_t>(remaining) : 0;
}

void SetOwnMCoins(int32_t mcoins) {
    if (CPlayerInfo* own = OwnPlayer()) own->m_nMCoin = mcoins;
}

}  // namespace

// The parameter type of a handler decides which message it hears, so a new reply needs a handler
// and a line here.
CAgencyClock::CAgencyClock(CStateSuperStar& screen) : CUiComponent(screen), m_screen(screen) {
    OnMessage(this, &CAgencyClock::OnFacilities);
    OnMessage(this, &CAgencyClock::OnFacilityEnded);
    OnMessage(this, &CAgencyClock::OnTechnologies);
    OnMessage(this, &CAgencyClock::OnResearchEnded);
    OnMessage(this, &CAgencyClock::OnResearchSpeedUp);
    OnMessage(this, &CAgencyClock::OnAcademyList);
    OnMessage(this, &CAgencyClock::OnStudyEnded);
    OnMessage(this, &CAgencyClock::OnStudyHelped);
    OnMessage(this, &CAgencyClock::OnProductions);
    OnMessage(this, &CAgencyClock::OnProductionEnded);
    OnMessage(this, &CAgencyClock::OnProductionStarted);
    OnMessage(this, &CAgencyClock::OnProductionSpeedUp);
    OnMessage(this, &CAgencyClock::OnStarRefresh);
}

void CAgencyClock::SetupTimerGroups() {
    CTimerMgr& timers = CTimerMgr::Get();
    for (int32_t group = 0; group < AgencyTimer::kGroups; ++group) {
        // Production keys hold an owner and a star id in one, so this group gets its own ordering;
        // the other groups use the default one.
        if (group == AgencyTimer::kProductions) timers.AddGroupWith(group, ProductionKeyLess);
        else timers.AddGroup(group);
    }
    for (const int32_t facility :
         {AgencyTimer::kScoutUpgrade, AgencyTimer::kAcademyUpgrade, AgencyTimer::kResearchRoomUpgrade}) {
        // The facility is captured by value because the listener is called long after the loop has
        // ended. It changes no level itself: that waits for OnFacilityEnded.
        timers.AddListener(facility, Lifetime(), [facility](const TimerKey&) { Send(FacilityEndedReq{facility}); });
    }
    // The key of a study's countdown is the star's name, which is what the server is asked about.
    timers.AddListener(AgencyTimer::kStudies, Lifetime(),
                       [](const TimerKey& starName) { Send(StudyEndedReq{starName}); });
    timers.AddListener(AgencyTimer::kProductions, Lifetime(), [](const TimerKey& key) {
        // The key is taken apart again into owner and star. The owner matters because a visited
        // friend's productions run in this same group.
        const ProductionOf production = ParseProductionKey(key);
        Send(ProductionEndedReq{.owner = production.owner, .starId = production.starId});
    });
    timers.AddListener(AgencyTimer::kResearch, Lifetime(), [](const TimerKey&) { Send(ResearchEndedReq{}); });
    timers.AddListener(AgencyTimer::kRefresh, Lifetime(), [](const TimerKey&) { Send(StarRefreshReq{}); });
}

void CAgencyClock::RemoveTimerGroups() {
    for (int32_t group = 0; group < AgencyTimer::kGroups; ++group) CTimerMgr::Get().RemoveGroup(group, false);
}

// Facilities.

void CAgencyClock::OnFacilities(const FacilitiesAck& ack) {
    SuperStarCompanyInfo* company = m_screen.Company();
    if (ack.result == 0 && company) {
        for (size_t facility = 0; facility < kFacilityCount; ++facility) {
            company->facilityLevel[facility] = ack.facilities[facility].level;
            const int32_t remaining = ack.facilities[facility].remaining;
            // The facility's index is also the number of its timer group, so the two numberings
            // must stay equal. A facility with nothing remaining starts no countdown.
            if (remaining > 0) CTimerMgr::Get().RestartCountdown(static_cast<int32_t>(facility), SecondsOf(remaining));
        }
    }
    // These two steps run whatever the result was, so a failed facilities reply does not stop the
    // rest of the agency from loading.
    LoadTechnologyEffects();
    Send(TechnologyReq{});
}

void CAgencyClock::OnFacilityEnded(const FacilityEndedAck& ack) {
    SuperStarCompanyInfo* company = m_screen.Company();
    if (ack.result != 0 || !company) return;
    // Only the three facilities have upgrade clocks; the other groups are not theirs to restart.
    const bool isFacility = ack.facility >= 0 && static_cast<size_t>(ack.facility) < kFacilityCount;
    // Time left means that the server does not regard the upgrade as done. With 12 seconds
    // remaining the clock starts again at 12, the level stays and no dialog is told.
    if (ack.remaining > 0) {
        if (isFacility) CTimerMgr::Get().RestartCountdown(ack.facility, SecondsOf(ack.remaining));
        return;
    }
    if (isFacility) {
        int32_t& level = company->facilityLevel[static_cast<size_t>(ack.facility)];
        // The new level is counted up here by one, and the saturating addition keeps it from
        // wrapping at the top of the range.
        level = SaturatingAdd(level, 1);
    }
    m_screen.PostFacilityUpgraded(static_cast<FacilityKind>(ack.facility));
}

// Research.

void CAgencyClock::OnTechnologies(const TechnologyAck& ack) {
    SuperStarCompanyInfo* company = m_screen.Company();
    if (ack.result != 0 || !company) return;
    company->facilityLevel[static_cast<size_t>(FacilityKind::ResearchRoom)] = ack.researchRoomLevel;
    CSuperStarCompanyMgr& companies = CSuperStarCompanyMgr::Get();
    // Read into a fresh list: a second reply must not add the technologies again.
    companies.ClearTechs();
    // The entries' order matters: CompleteResearch uses a technology's number as its position in
    // this list.
    for (TechEntry& entry : TechEntriesAt(m_techTexts, ack.levels)) companies.AddTech(std::move(entry));
    company->researchTech = ack.researchTech;
    if (ack.remaining > 0) CTimerMgr::Get().RestartCountdown(AgencyTimer::kResearch, SecondsOf(ack.remaining));
    m_screen.EnableCtrl("Develop_btn");
    m_screen.EnableCtrl("Detective_btn");
    // These requests wait for a good technologies reply; their own replies fill in the studies and
    // productions and enable the matching buttons.
    Send(AcademyListReq{});
    Send(ProductionsReq{});
    Send(StarSlotsReq{});
}

void CAgencyClock::OnResearchEnded(const ResearchEndedAck& ack) {
    if (ack.result == 0) OnResearchLeft(ack.remaining);
}

void CAgencyClock::OnResearchSpeedUp(const ResearchSpeedUpAck& ack) {
    switch (ack.result) {
    case 0: SetOwnMCoins(ack.mcoins); return OnResearchLeft(ack.remaining);
    // The server no longer has this research running, so it is completed here as well. If none is
    // noted in the company, CompleteResearch just drops the countdown.
    case 1: Notice("研发的科技已完成或不存在"); return CompleteResearch();
    case 2: return Notice("M币不足！");
    default: return;
    }
}

// Shared by the ended and the speed-up replies: seconds left restart the clock, zero or less
// completes the research.
void CAgencyClock::OnResearchLeft(int32_t remaining) {
    if (remaining > 0) return CTimerMgr::Get().RestartCountdown(AgencyTimer::kResearch, SecondsOf(remaining));
    CompleteResearch();
}

void CAgencyClock::CompleteResearch() {
    // The countdown goes first, before the early returns, so it cannot run out later and ask about
    // research that is over.
    CTimerMgr::Get().RemoveDefaultCountdown(AgencyTimer::kResearch);
    SuperStarCompanyInfo* company = m_screen.Company();
    CSuperStarCompanyMgr& companies = CSuperStarCompanyMgr::Get();
    if (!company || company->researchTech < 1) return;
    // researchTech counts from 1 and 0 means no research, so a value of 3 is position 2 in the
    // list. The check above keeps the subtraction from going below zero.
    const auto technology = static_cast<size_t>(company->researchTech) - 1;
    if (technology >= companies.GetTechs().size()) return;
    const std::optional<TechEntry> after =
        TechEntryAfterResearch(m_techTexts, technology, companies.GetTechs()[technology]);
    // Without a following entry the technology and researchTech both stay as they were.
    if (!after) return;
    companies.SetTech(technology, *after);
    // Clearing the number makes a second completion of the same research stop at the check above
    // instead of raising the technology twice.
    company->researchTech = 0;
    m_screen.PostResearchFinished(static_cast<int32_t>(technology));
    Send(StarSlotsReq{});
}

// Studies.

void CAgencyClock::OnAcademyList(const AcademyListAck& ack) {
    SuperStarCompanyInfo* company = m_screen.Company();
    if (ack.result != 0 || !company) return;
    company->facilityLevel[static_cast<size_t>(FacilityKind::Academy)] = ack.academyLevel;
    CTimerMgr& timers = CTimerMgr::Get();
    // As elsewhere here for studies and productions, the group is restarted first and the
    // countdowns are set after it.
    timers.RestartGroup(AgencyTimer::kStudies);
    for (const StudyRow& study : ack.studies) {
        StarInfo* star = FindOwnStar(study.starName);
        // A row for a star the player does not own is passed over and gets no countdown, so no
        // question is ever sent for it from here.
        if (!star) continue;
        star->studyHours = study.hours;
        star->remainSeconds = study.remaining;
        star->studyKind = study.kind;
        // A study with nothing left still gets a countdown, of zero seconds; productions get one
        // only when time remains.
        timers.SetCountdown(AgencyTimer::kStudies, study.starName, SecondsOf(study.remaining));
    }
    m_screen.EnableCtrl("School_btn");
}

void CAgencyClock::OnStudyEnded(const StudyEndedAck& ack) {
    if (ack.result != 0) return;
    // The server's figure replaces the local one when the study still runs; the star's own data is
    // not touched until it ends.
    if (ack.remaining > 0) {
        CTimerMgr& timers = CTimerMgr::Get();
        timers.RestartGroup(AgencyTimer::kStudies);
        timers.SetCountdown(AgencyTimer::kStudies, ack.starName, SecondsOf(ack.remaining));
        return;
    }
    EndStudy(ack.starName, ack.exp);
}

void CAgencyClock::OnStudyHelped(const StudyHelpedPush& push) {
    if (push.kind == StudyHelpedPush::kShortened) {
        // The help is taken off the running countdown directly, 600 seconds for each push: a study
        // with 1500 seconds left goes on with 900.
        return CTimerMgr::Get().ReduceCountdown(AgencyTimer::kStudies, kHelpSeconds, push.starName);
    }
    if (push.kind != StudyHelpedPush::kFinished) return;
    // Removed before the study is ended, or the countdown would later run out and ask about a
    // finished study.
    CTimerMgr::Get().RemoveCountdown(AgencyTimer::kStudies, push.starName);
    EndStudy(push.starName, push.exp);
}

void CAgencyClock::EndStudy(const std::string& starName, int32_t exp) {
    if (StarInfo* star = FindOwnStar(starName)) {
        // The value is the star's new total and replaces the old one; it is not added.
        star->exp = exp;
        star->remainSeconds = 0;
        CSuperStarData::Get().OwnStars().SetState(starName, StarState::Idle);
    }
    // The dialog hears of the change even when the star was not found.
    m_screen.PostStudyChanged();
}

// Productions.

void CAgencyClock::OnProductions(const ProductionsAck& ack) {
    if (ack.result != 0) return;
    CTimerMgr& timers = CTimerMgr::Get();
    timers.RestartGroup(AgencyTimer::kProductions);
    const std::string own = OwnName();
    for (const ProductionRow& production : ack.productions) {
        if (production.remaining > 0) {
            // The countdown is set before the star is looked up, so a production whose star is not
            // known yet still has its clock.
            timers.SetCountdown(AgencyTimer::kProductions, ProductionKey(own, production.starId),
                                SecondsOf(production.remaining));
        }
        StarInfo* star = CSuperStarData::Get().FindStarById(production.starId);
        if (!star) continue;
        star->produceKind = static_cast<ProductKind>(production.kind);
        star->produceAmount = production.amount;
        star->produceMinutes = production.minutes;
        star->remainSeconds = production.remaining;
    }
    m_screen.EnableCtrl("REC_btn");
    // Drawn once after the loop, when the stars carry their new production data.
    m_screen.Panel().ShowProductionPictures();
}

void CAgencyClock::OnProductionEnded(const ProductionEndedAck& ack) {
    if (ack.result == 1) return Notice("未找到该玩家");
    if (ack.result != 0) return;
    if (ack.remaining > 0) {
        CTimerMgr& timers = CTimerMgr::Get();
        timers.RestartGroup(AgencyTimer::kProductions);
        timers.SetCountdown(AgencyTimer::kProductions, ProductionKey(ack.owner, ack.starId), SecondsOf(ack.remaining));
        return;
    }
    // Only the remaining time goes to zero here; the star's state is left as it is, and the
    // pictures are drawn again from the data.
    if (StarInfo* star = CSuperStarData::Get().FindStarById(ack.starId)) star->remainSeconds = 0;
    m_screen.Panel().ShowProductionPictures();
}

void CAgencyClock::OnProductionStarted(const ProductionStartedPush& push) {
    const SuperStarCompanyInfo* company = m_screen.Company();
    // Pushes for other agencies are ignored: only the one on screen has its clocks and pictures
    // kept up to date.
    if (!company || push.owner != company->ownerName) return;
    CTimerMgr& timers = CTimerMgr::Get();
    timers.RestartGroup(AgencyTimer::kProductions);
    timers.SetCountdown(AgencyTimer::kProductions, ProductionKey(push.owner, push.starId), SecondsOf(push.remaining));
    CSuperStarData& data = CSuperStarData::Get();
    if (StarInfo* star = data.FindStarById(push.starId)) {
        star->produceKind = static_cast<ProductKind>(push.kind);
        star->produceAmount = push.amount;
        star->remainSeconds = push.remaining;
        data.SetStarState(push.starId, StarState::Producing);
    } else {
        // A star the client has not met yet is built from the push and filed under the push's
        // owner, so that the pictures can show it.
        StarInfo added;
        added.id = push.starId;
        added.name = push.starName;
        added.produceKind = static_cast<ProductKind>(push.kind);
        added.produceAmount = push.amount;
        added.remainSeconds = push.remaining;
        added.state = StarState::Producing;
        data.AddStar(push.owner, std::move(added));
    }
    m_screen.Panel().ShowProductionPictures();
}

void CAgencyClock::OnProductionSpeedUp(const ProductionSpeedUpAck& ack) {
    switch (ack.result) {
    case 0:
        SetOwnMCoins(ack.mcoins);
        if (ack.remaining > 0) {
            CTimerMgr& timers = CTimerMgr::Get();
            timers.RestartGroup(AgencyTimer::kProductions);
            // The key is made with the player's own name, so the speed-up reaches the player's own
            // productions and not those of a visited friend.
            timers.SetCountdown(AgencyTimer::kProductions, ProductionKey(OwnName(), ack.starId),
                                SecondsOf(ack.remaining));
            return;
        }
        return FinishProduction(ack.starId);
    // The production ended before the request arrived, so it is finished like a successful
    // speed-up and the player is told why.
    case ProductionSpeedUpAck::kFinishedAlready: FinishProduction(ack.starId); return Notice("该明星已经生产完成");
    case 1: return Notice("未找到该明星");
    case 2: return Notice("该明星没有在生产");
    case 4: return Notice("M币不足！");
    case 5: return Notice("加速时间不对");
    default: return;
    }
}

void CAgencyClock::FinishProduction(int32_t starId) {
    // The key must be built exactly as when the countdown was set, or the old one would stay and
    // ask the server again.
    CTimerMgr::Get().RemoveCountdown(AgencyTimer::kProductions, ProductionKey(OwnName(), starId));
    if (StarInfo* star = CSuperStarData::Get().FindStarById(starId)) star->remainSeconds = 0;
    m_screen.Panel().ShowProductionPictures();
}

// Closes the refresh cycle: the countdown runs out, its listener sends the request, and this reply
// starts the countdown again.
void CAgencyClock::OnStarRefresh(const StarRefreshAck&) {
    // Whatever the result says, the next refresh is due in five minutes.
    CTimerMgr::Get().RestartCountdown(AgencyTimer::kRefresh, kRefreshSeconds);
}
