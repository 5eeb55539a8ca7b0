/*
 * Runs a screen of three sliding panels around one number, m_nTab. Load2DInterface binds controls
 * and effect ends, then Initialize picks the first tab and asks the server for the data. A later
 * tab change only sets m_nTab and starts the old panel's closing transition; the end of that
 * transition calls ShowTab, which makes the new panel visible. While a transition runs, m_nTab is
 * therefore already ahead of what the player sees.
 */
#include "state/family/StateFamilyCenter.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlPopMenu.h"
#include "2DControl/effects/TweenEffects.h"
#include "avatar/AvatarBuilder.h"
#include "avatar/AvatarPacks.h"
#include "avatar/view/CtlAvtShow.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/event/EventEnquiry.h"
#include "sound/SoundEffectMgr.h"
#include "state/common/ActivityBox.h"
#include "system/InstanceMgr.h"
#include "system/files/Pack.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

namespace {

constexpr const char* kPictures = "FamilyCenter\\";
constexpr int kTabs = 3;
constexpr CFamilyScreen::OwnFigureView kOwnFigure{.offset = {-5, 2, 0}, .scale = 2.6f, .yaw = -30};
// The opening and closing transitions of the three panels.
constexpr std::array kPanelIn = {"tranwin21", "tranwin31", "tranwin41"};
// Both arrays are indexed by tab number, so their order has to follow the Tab enum and their
// length has to match kTabs.
constexpr std::array kPanelOut = {"tranwin22", "tranwin32", "tranwin42"};
/// They sound when the pointer comes over them, not when they are clicked.
constexpr std::array kQuietButtons = {
    "ReturnToHall",      "familyhouse",     "familywedding", "familyfamily",    "familyrank",   "Button0",
    "Button1",           "Button2",         "CreatFamily",   "checkname",       "submitcreate", "cancelcreate",
    "ApplyJoin",         "CancelApplyJoin", "seemyfamily",   "EnterFamilyRoom", "Search",       "SaveInfo",
    "enterfrommyfamily", "exitfamily",      "dibandfamily",  "familyinfo",      "memberadmin"};

}  // namespace

CFamilyCentrePart::CFamilyCentrePart(CStateFamilyCenter& centre) : CUiComponent(centre), m_centre(centre) {}

CStateFamilyCenter::CStateFamilyCenter() : CFamilyScreen({.fadesIntoHouse = true, .offersAwards = true}) {}

void CStateFamilyCenter::OnEventQueryClick() {
    OpenEventEnquiry(Dialogs());
}

void CStateFamilyCenter::PreLoad() {
    CUIPicMgr::Get().LoadPics(kPictures);
    CFamilyScreen::PreLoad();
}

void CStateFamilyCenter::Load2DInterface() {
    CQelUIMgr::Get().CloseMessageBox();
    LoadLayout("FamilyCenter\\FamilyCenter.xml");
    SetCurrentUIFolder(kPictures);
    OnEffectFinish("tranwin12", [] {});
    for (int tab = 0; tab < kTabs; ++tab) {
        // The number is captured by value because the handler outlives the loop. OnPanelEffectEnd
        // ignores it and goes by m_nTab, so whichever panel finishes closing, the tab chosen last
        // is the one that appears.
        OnEffectFinish(kPanelOut[static_cast<size_t>(tab)], [this, tab] { OnPanelEffectEnd(tab); });
    }
    for (const char* name : {"ShapeFamilyname", "ShapeFamilyPop"}) {
        Find<CCtlLabel>(name).With([](CCtlLabel& label) {
            label.SetText("");
            label.SetShadow(OutlineKind::Thin, 0xFF000000);
        });
    }
    ShowCtrl("WinMain");
    m_tabs.Bind("Button%d", kTabs, [this](int tab) { OnTabButtonClick(tab); });
    m_tabs.Select(CRadioGroup::kNone);
    OnClick("ReturnToHall", [this] { ExitToHall(HallCode::kFamilyBack); }).SetTipText("返回");
    HideCtrl("bg01");
    HideCtrl("bg02");
    BindPlaceMenus();
    OnClick("familyrank", [this] { OnEventQueryClick(); }).SetTipText("赛事查询").SetVisible(false);
    for (const char* window : {"MyFamily", "JoinFamily", "CancelJoinFamily"}) HideCtrl(window);
    for (CFamilyCentrePart* part : std::initializer_list<CFamilyCentrePart*>{&m_create, &m_list, &m_own}) part->Bind();
    m_caption.Bind();
    {
        // The member menus are found afresh whenever they open; until then they stay hidden.
        const CPackScope pack(kUiPack);
        CQelUIMgr::Get().CreatePopMenu("FamilyCenter\\PopMenu.xml");
    }
    for (const char* menu : {"Formal_Pop_Menu", "Apply_Pop_Menu"}) HideCtrl(menu);
    for (const char* name : kQuietButtons) {
        Find<CCtlButton>(name).With([](CCtlButton& button) {
            button.EnableHoverSound(true);
            button.EnableClickSound(false);
        });
    }
    ShowOwnAvatar(kOwnFigure);
}

void CStateFamilyCenter::Initialize() {
    const StateId previous = IScreens::Get().GetPreviousId();
    CFamilyMgr& families = CFamilyMgr::Get();
    // The room and the shop each have their own field in CFamilyMgr for the tab to open on. After
    // any other screen m_nTab keeps its value, which starts as the list.
    if (previous == StateId::FamilyRoom) m_nTab = static_cast<int>(families.m_tabFromRoom);
    if (previous == StateId::FamilyShop) m_nTab = static_cast<int>(families.m_tabFromShop);
    // The number indexes kPanelIn and kPanelOut unchecked further on, so anything outside 0 to 2
    // becomes the list tab.
    if (m_nTab < 0 || m_nTab >= kTabs) m_nTab = kListTab;
    m_nPreviousTab = m_nTab;
    m_tabs.Select(m_nTab);
    for (int tab = 0; tab < kTabs; ++tab) ShowCtrl(Format("Family%d", tab), tab == m_nTab);
    ShowCtrl("bg02", m_nTab == kOwnTab);
    ShowCtrl("bg01", m_nTab != kOwnTab);
    FindEffect("tranwin01").Start();
    FindEffect("tranwin11").Start();
    if (m_nTab != kCreateTab) FindEffect(kPanelIn[static_cast<size_t>(m_nTab)]).Start();

    Send(TopFamilyReq{});
    // The two rankings are requested only while empty; lists already held in CFamilyMgr are used
    // again.
    if (families.m_popularityRanking.empty()) Send(FamilyPopularityReq{});
    if (families.m_honourRanking.empty()) Send(FamilyHonourReq{});
    // The own family is reset on each entry, and members and applicants are emptied before their
    // requests go out, so no entries of an earlier visit remain.
    families.ResetOwnFamily();
    if (const CPlayerInfo* own = OwnPlayer()) {
        if (!own->m_szFamilyName.empty()) {
            Send(FamilyDetailReq{own->m_szFamilyName});
            families.m_ownFamily.members.clear();
            Send(FamilyMembersReq{own->m_nFamilyId});
            families.m_ownFamily.applicants.clear();
            Send(FamilyApplicantsReq{own->m_nFamilyId});
        }
        ShowQuitButton();
        // A family name alone does not mean membership. No name offers Apply; a name without
        // m_bFamilyMember is a pending application and offers Cancel; a name with it offers
        // SeeOwn.
        ShowJoinButton(own->m_szFamilyName.empty() ? JoinButton::Apply
                       : own->m_bFamilyMember      ? JoinButton::SeeOwn
                                                   : JoinButton::Cancel);
    }
    m_list.RefreshRankList();
    // No closing transition precedes the first panel, so ShowTab does not run for it and the own
    // page has to be filled here.
    if (m_nTab == kOwnTab) m_own.ShowDataView();
}

void CStateFamilyCenter::MainStep() {
    CSoundEffectMgr::Get().PlayScreenBgm(BgmKind::kLobby);
    ServeActivityBox(Dialogs());
}

void CStateFamilyCenter::Leave() {
    CUIPicMgr::Get().UnloadPics(kPictures);
    CFamilyScreen::Leave();
}

void CStateFamilyCenter::OnTabButtonClick(int tab) {
    const CPlayerInfo* own = OwnPlayer();
    // An applicant already carries the family's name, so this refuses both members and applicants.
    // m_nTab has not changed yet, and selecting it puts the mark back on the tab in view.
    if (tab == kCreateTab && own && !own->m_szFamilyName.empty()) {
        m_tabs.Select(m_nTab);
        return Notice("对不起，您已加入或正在申请加入某家族！");
    }
    if (tab == kOwnTab && RefuseWithoutFamily()) return m_tabs.Select(m_nTab);
    m_nPreviousTab = m_nTab;
    m_nTab = tab;
    m_tabs.Select(tab);
    // Going from the list to the own page starts kPanelOut[1], "tranwin32", whose end shows
    // Family2. A click on the current tab starts nothing, so its panel stays where it is.
    if (m_nPreviousTab != m_nTab) FindEffect(kPanelOut[static_cast<size_t>(m_nPreviousTab)]).Start();
}

void CStateFamilyCenter::SwitchTab(int closing, int next) {
    // For callers that know which panel closes: none of the checks of OnTabButtonClick apply, and
    // `closing` has to be 0 to 2 because it is used as an index. m_nPreviousTab may stay as it is,
    // since OnTabButtonClick sets it anew before reading it.
    m_nTab = next;
    FindEffect(kPanelOut[static_cast<size_t>(closing)]).Start();
}

// StartClosing plays the same closing effect as a tab change, so this handler also runs on the way
// out of the screen.
void CStateFamilyCenter::OnPanelEffectEnd(int) {
    // While the screen leaves its panels only slide out.
    if (!IsLeaving()) ShowTab();
}

void CStateFamilyCenter::ShowTab() {
    m_tabs.Select(m_nTab);
    for (int tab = 0; tab < kTabs; ++tab) ShowCtrl(Format("Family%d", tab), tab == m_nTab);
    ShowCtrl("bg02", m_nTab == kOwnTab);
    ShowCtrl("bg01", m_nTab != kOwnTab);
    const auto index = static_cast<size_t>(m_nTab);
    FindEffect(kPanelOut[index]).Reset();
    FindEffect(kPanelIn[index]).Restart();
    switch (m_nTab) {
    case kCreateTab: HideCtrl("Family0.1"); break;
    case kListTab:
        m_list.ShowFirstPage();
        m_list.ClearDetail();
        break;
    default:
        m_own.ShowDataView();
        m_own.SortAndRefreshMembers();
        break;
    }
}

EffectRef<> CStateFamilyCenter::StartClosing() {
    FindEffect(kPanelOut[static_cast<size_t>(m_nTab)]).Start();
    FindEffect("tranwin02").Start();
    const EffectRef<> closing = FindEffect("tranwin12");
    closing.Start();
    return closing;
}

void CStateFamilyCenter::AskToEnterRoom(const FamilyRecord& family) {
    Send(FamilyEnterRoomReq{family.id});
    // Stored at once, without waiting for the answer: CStateFamilyRoom reads its family from these
    // two fields, and also names this id when it reports that the player leaves.
    CFamilyMgr::Get().m_nVisitedId = family.id;
    CFamilyMgr::Get().m_strVisitedName = family.name;
}

void CStateFamilyCenter::ShowOwnHeader(std::string_view name, std::optional<int32_t> popularity) {
    Find<CCtlLabel>("ShapeFamilyname").SetText(name);
    // No popularity clears the label, whereas a popularity of 0 is written as "0".
    Find<CCtlLabel>("ShapeFamilyPop").SetText(popularity ? Format("%d", *popularity) : "");
}

void CStateFamilyCenter::ShowJoinButton(JoinButton shown) {
    ShowCtrl("ApplyJoin", shown == JoinButton::Apply);
    ShowCtrl("CancelApplyJoin", shown == JoinButton::Cancel);
    ShowCtrl("seemyfamily", shown == JoinButton::SeeOwn);
}

void CStateFamilyCenter::ShowQuitButton() {
    const CPlayerInfo* own = OwnPlayer();
    const bool head = own && own->m_byFamilyRole == FamilyDuty::kHead;
    ShowCtrl("dibandfamily", head);
    ShowCtrl("exitfamily", !head);
}
