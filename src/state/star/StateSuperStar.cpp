/*
 * Sets up the star agency screen, wires its buttons to dialogs and screen changes, and releases
 * its pictures, timers and company data on the way out. The company store decides which agency is
 * shown: when it is empty the screen requests the player's own company, and when it is filled the
 * screen presents the company found there. Moving between the own agency and a friend's reloads
 * this same screen, with m_bVisitingFriend telling Leave whether to keep the store. The open
 * agency dialog is tracked in m_pDialog, through which news about facilities, studies and research
 * is passed on.
 */
#include "state/star/StateSuperStar.h"

#include "2DControl/QelUIMgr.h"
#include "avatar/dress/DressTables.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/star/SuperStarCompanyMgr.h"
#include "data/star/SuperStarData.h"
#include "dialog/star/AcademyDlg.h"
#include "dialog/star/ApproveDlg.h"
#include "dialog/star/CustomerDlg.h"
#include "dialog/star/DailyGradeDlg.h"
#include "dialog/star/DetectorDlg.h"
#include "dialog/star/ManufactureDlg.h"
#include "dialog/star/RankDlg.h"
#include "dialog/star/RecordDlg.h"
#include "dialog/star/ResearchRoomDlg.h"
#include "dialog/star/SuperStarHelpDlg.h"
#include "sound/SoundEffectMgr.h"
#include "sound/SoundTables.h"
#include "state/hall/HallShared.h"
#include "system/HallCodes.h"
#include "system/InstanceMgr.h"
#include "system/render/UIPicMgr.h"

namespace {

// PreLoad and Leave both walk this one list, so a folder added here is loaded and unloaded in
// step.
constexpr std::array kPictureFolders = {"StateSuperStar\\",
                                        "Room\\",
                                        "SuperStarDialog\\SpeedUpDlg\\",
                                        "SuperStarDialog\\DetectorDlg\\",
                                        "SuperStarDialog\\RecordDlg\\",
                                        "SuperStarDialog\\AcademyDlg\\",
                                        "SuperStarDialog\\ManufactureDlg\\",
                                        "SuperStarDialog\\DailyGradeDlg\\",
                                        "SuperStarDialog\\ResearchRoomDlg\\",
                                        "SuperStarDialog\\CustomerDlg\\",
                                        "SuperStarDialog\\RankDlg\\",
                                        "SuperStarDialog\\HelpDlg\\",
                                        "SuperStarDialog\\ApproveDlg\\"};
constexpr uint32_t kFadeMs = 1000;
constexpr int kStarSlots = 10;

}  // namespace

CStateSuperStar::CStateSuperStar() = default;
CStateSuperStar::~CStateSuperStar() = default;

void CStateSuperStar::PreLoad() {
    for (const char* folder : kPictureFolders) CUIPicMgr::Get().LoadPics(folder);
}

void CStateSuperStar::Initialize() {
    CSoundEffectMgr& sound = CSoundEffectMgr::Get();
    sound.PlayBgm(BgmKind::kStarAgency, true);
    CQelUIMgr::Get().CloseMessageBox();
    LoadLayout("StateSuperStar\\StateSuperStar.xml");
    for (const char* hidden : {"Win_SuperStarBtnLst2", "Back_btn", "Up_btn", "ProduceTipImage", "UpgradeEffect",
                               "Win_HelpStudy", "win3", "win4"}) {
        HideCtrl(hidden);
    }
    // Slots count from 0, so with kStarSlots at 10 the last index passed is 9.
    HideCtrlRange("Produce_", 0, kStarSlots - 1);
    // These start disabled, although their click handlers are attached below; nothing in this
    // function enables them.
    for (const char* waiting : {"Shop_btn", "Detective_btn", "School_btn", "Develop_btn", "REC_btn"}) {
        DisableCtrl(waiting);
    }
    OnClick("Music_On", [] { CSoundEffectMgr::Get().PlayBgm(BgmKind::kStarAgency, true); });
    OnClick("Music_Off", [] { CSoundEffectMgr::Get().StopBgm(); });
    OnClick("Back_btn", [this] { Reload(false); });
    OnClick("Shop_btn", [this] { LeaveTo(StateId::Shop, {.waitText = std::nullopt, .changeBackground = false}); });
    // The friend page and the hall destination are set before LeaveTo, so both are in place when
    // the change of screen is requested.
    OnClick("Close_btn", [this] {
        CSuperStarData::Get().friendPage = 0;
        HallDestination() = HallCode::kPlayZoneBack;
        LeaveTo(StateId::CommunityHall, {.fadeMs = kFadeMs});
    });
    OnClick("School_btn", [this] { OpenAgencyDialog<CAcademyDlg>(); });
    OnClick("Detective_btn", [this] { OpenAgencyDialog<CDetectorDlg>(); });
    OnClick("Develop_btn", [this] { OpenAgencyDialog<CResearchRoomDlg>(); });
    OnClick("REC_btn", [this] { OpenAgencyDialog<CManufactureDlg>(); });
    OnClick("Client_btn", [this] { OpenAgencyDialog<CCustomerDlg>(); });
    OnClick("Score_btn", [this] { OpenAgencyDialog<CDailyGradeDlg>(); });
    OnClick("Record_btn", [this] { OpenRecord(); });
    OnClick("RecordUp_btn", [this] { OpenRecord(); }).SetTipText("当前有明星已经可以升级");
    OnClick("Rank_btn", [this] { OpenAgencyDialog<CRankDlg>(); });
    OnClick("Help_btn", [this] { OpenAgencyDialog<CSuperStarHelpDlg>(); });
    OnClick("BuyApprove", [this] { OpenAgencyDialog<CApproveDlg>(); });
    // The parts bind to controls of the layout, so this must stay after LoadLayout.
    m_street.Bind();
    m_friends.Bind();
    m_panel.Init();
    m_clock.SetupTimerGroups();
    // Must follow the panel's Init: with a company already in the store, this refreshes the
    // panel's labels at once.
    StartCompanyView();
    BuildStarCostumeLists();
    CQelUIMgr::Get().FadeBack();
}

// An empty store means the own agency: the two requests go out and nothing more is shown from
// here.
void CStateSuperStar::StartCompanyView() {
    if (!Company()) {
        Send(CompanyInfoReq{});
        Send(StarRefreshReq{});
        return;
    }
    // A friend's agency, which the friends' panel has put in the store: its street, customers and stars are the
    // street's and the friends' to show.
    HideCtrl("CompanyApprove");
    m_panel.RefreshCompanyLabels();
    m_friends.StartVisit();
}

void CStateSuperStar::MainStep() {
    CSoundEffectMgr::Get().PlayScreenBgm(BgmKind::kStarAgency);
}

void CStateSuperStar::Leave() {
    // Counterpart of PreLoad.
    for (const char* folder : kPictureFolders) CUIPicMgr::Get().UnloadPics(folder);
    // The next screen starts its music afresh, even after Music_Off.
    CSoundEffectMgr::Get().RequestNewTune();
    CSuperStarCompanyMgr& companies = CSuperStarCompanyMgr::Get();
    // Clearing the store makes the next entry find no company and request the own one again. For a
    // visit the store is kept, because StartCompanyView recognises a friend's agency by finding it
    // filled.
    if (!m_bVisitingFriend) {
        companies.Clear();
        Send(LeaveAgencyNotice{});
    } else if (const SuperStarCompanyInfo* company = companies.GetCompany();
               company && company->ownerName == OwnName()) {
        Send(LeaveAgencyNotice{});
    }
    // Pairs with SetupTimerGroups in Initialize.
    m_clock.RemoveTimerGroups();
}

void CStateSuperStar::OpenRecord() {
    // With a dialog already open, going on would attach the listener below to m_pDialog once more.
    if (m_pDialog) return;
    OpenAgencyDialog<CRecordDlg>();
    // The record may have sent stars to the street or called them back.
    if (m_pDialog) Listen(m_pDialog->OnClosed, [this] { m_street.BuildStarActors(); });
}

// Resetting the pointer on close keeps the Post methods from reaching a dialog that is gone, and
// lets OpenRecord work again.
void CStateSuperStar::KeepAgencyDialog(CAgencyDlg& dialog) {
    m_pDialog = &dialog;
    Listen(dialog.OnClosed, [this] { m_pDialog = nullptr; });
}

// Like the two methods below, this drops the news when no agency dialog is open.
void CStateSuperStar::PostFacilityUpgraded(FacilityKind facility) {
    if (m_pDialog) m_pDialog->OnFacilityUpgraded(facility);
}

void CStateSuperStar::PostStudyChanged() {
    if (m_pDialog) m_pDialog->OnStudyChanged();
}

void CStateSuperStar::PostResearchFinished(int32_t technology) {
    if (m_pDialog) m_pDialog->OnResearchFinished(technology);
}

SuperStarCompanyInfo* CStateSuperStar::Company() const {
    return CSuperStarCompanyMgr::Get().GetCompany();
}

// A missing company counts as the own agency, so this is already true while the reply to
// CompanyInfoReq is outstanding.
bool CStateSuperStar::IsOwnAgency() const {
    const SuperStarCompanyInfo* company = Company();
    return !company || company->ownerName == OwnName();
}

// The flag is set before LeaveTo because Leave reads it to choose between clearing and keeping the
// store. Back_btn passes false, so the store is emptied and the own agency is requested afresh.
void CStateSuperStar::Reload(bool visitingFriend) {
    m_bVisitingFriend = visitingFriend;
    LeaveTo(StateId::SuperStar, {.fadeMs = kFadeMs});
}
