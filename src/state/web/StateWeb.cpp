/*
 * Shows either a web page or the rankings, as the session's page kind says, and then leads the
 * player on to another screen. Initialize sets up the matching frame and remembers the previous
 * screen, and MainStep opens the page once the fade has ended. The ways out record a next screen
 * or a hall code where they need one, and Target then chooses the destination from the page kind,
 * the recorded next screen and the previous one, in that order.
 */
#include "state/web/StateWeb.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/dialog/DlgBase.h"
#include "data/room/RoomData.h"
#include "net/msg/Channel.h"
#include "net/msg/Friend.h"
#include "platform/Desktop.h"
#include "sound/SoundEffectMgr.h"
#include "state/common/ActivityBox.h"
#include "state/common/ChannelRefusals.h"
#include "state/common/RelationAnswers.h"
#include "state/hall/HallShared.h"
#include "state/web/WebPages.h"
#include "system/HallCodes.h"
#include "system/InstanceMgr.h"
#include "system/config/ClientConfig.h"
#include "system/render/UIPicMgr.h"

namespace {

// PreLoad and Leave both go through this list, so each folder loaded is also unloaded.
constexpr std::array kPictureFolders = {"StateWeb\\", "SuperCallDlg\\"};
constexpr uint32_t kFadeMs = 1000;
/// The screen goes back only to screens of the game.
constexpr StateId kFirstReturn = StateId::Login, kLastReturn = StateId::SuperStar;

/// Any other reason is shown as an empty notice.
const CResultTexts kChannelRefusals({}, kChannelRefusalRows);

uint8_t PageKind() {
    return CClientConfig::Get().Session().webPageKind;
}

bool FromMatchPlay(StateId previous) {
    return previous == StateId::GameplayMatch || previous == StateId::GameplayMatchStage;
}

}  // namespace

void CStateWeb::PreLoad() {
    for (const char* folder : kPictureFolders) CUIPicMgr::Get().LoadPics(folder);
}

void CStateWeb::Initialize() {
    const uint8_t kind = PageKind();
    LoadLayout("StateWeb\\StateWeb.xml");
    CClientConfig::Get().Session().tutorialLesson = SessionValues::kNoLesson;
    BindFrame(kind);
    OnClick("GetReward", [] { CQelUIMgr::Get().OpenRankRewardDlg(); });
    // Bound for every page kind, while Open, which sends the first requests, runs for ranking
    // kinds only.
    m_rankings.Bind();
    if (IsRankingKind(kind)) {
        m_caption.Bind();
        m_rankings.Open();
    }
    BindNavigation();
    const bool rankings = IsRankingKind(kind);
    for (const char* shown : {"RankWin", "rankfamily", "rankhouse", "rankexit"}) ShowCtrl(shown, rankings);
    HideCtrl("rankrank");
    ShowCtrl("NormalWin", !rankings);
    Listen(m_cohabitation.OnEntered, [this] {
        // The hall takes the player on into the house, for which the request stays set.
        LeaveWith(HallCode::kRankingToHouse, StateId::CohabitHouse, true);
    });
    OnMessage(this, &CStateWeb::OnChannelEnterAck);
    OnMessage<AddFriendAck>(TellAddFriendResult);

    // ShowPage, LeaveSequence and Target all depend on this value; ShowPage may replace it after a
    // match.
    m_nPrevState = IScreens::Get().GetPreviousId();
    CQelUIMgr::Get().FadeBack();
    CQelUIMgr::Get().CloseMessageBox();
}

void CStateWeb::BindFrame(uint8_t kind) {
    const WebFrame frame = FrameOf(kind);
    ShowCtrl("close", frame == WebFrame::Normal);
    ShowCtrl("next", frame == WebFrame::NormalNext);
    ShowCtrl("NormalWeb", frame == WebFrame::Normal || frame == WebFrame::NormalNext);
    ShowCtrl("MatchWeb", frame == WebFrame::Match);
    OnClick("close", [this] { OnCloseClick(false); });
    OnClick("next", [this] { OnCloseClick(true); });
    OnClick("enter", [this] { OnEnterClick(); });
    // This button goes straight to Target, without the hall code that OnCloseClick sets and
    // without the range test in LeaveSequence.
    OnClick("back", [this] { LeaveTo(Target(), {.fadeMs = kFadeMs}); });
    for (std::string_view area : {"WebPos", "MatchWebPos", "RankWebPos"}) {
        if (area != PageAreaOf(kind)) HideCtrl(area);
    }
    // The area's name and handle are set before BindPageArea runs, and a rankings page has its
    // area hidden by then.
    m_strArea = PageAreaOf(kind);
    m_pageArea = Find(m_strArea);
    // The rankings have no page of the maker's.
    m_bNoBrowser = kind == WebPage::kRankings;
    if (m_bNoBrowser) m_pageArea.Hide();
    BindPageArea();
}

void CStateWeb::MainStep() {
    CSoundEffectMgr::Get().PlayScreenBgm();
    ServeActivityBox(Dialogs());
    // ShowPage sets the flag itself, so the page opens once per visit, on the first step after the
    // fade.
    if (!m_bPageShown && !CQelUIMgr::Get().IsFading()) ShowPage();
    ShowPageOutcome();
}

void CStateWeb::Leave() {
    for (const char* folder : kPictureFolders) CUIPicMgr::Get().UnloadPics(folder);
}

bool CStateWeb::TakesEscapeOver(const CDlgBase& dialog) const {
    return &dialog == CQelUIMgr::Get().GetOwnedDialog(OwnedDialog::RankReward);
}

// One press closes the reward dialog, if it is open, and also leaves the screen. TakesEscapeOver
// names that same dialog, so that the key is handled here while it is open.
void CStateWeb::OnEscape() {
    if (CDlgBase* reward = CQelUIMgr::Get().GetOwnedDialog(OwnedDialog::RankReward)) reward->SetClosed();
    OnCloseClick(false);
}

void CStateWeb::ShowPage() {
    m_bPageShown = true;
    const uint8_t kind = PageKind();
    SessionValues& session = CClientConfig::Get().Session();
    // The address is built before the query is cleared, since it takes the query in.
    m_strUrl = WebPageAddress(kind, CClientConfig::Get().Launch().areaId, session.webQuery);
    // The query is for the page that it was written for only.
    session.webQuery.clear();
    if (m_pageArea && !m_bNoBrowser) OpenPageInBrowser();

    if (!FromMatchPlay(m_nPrevState)) return;
    // The lobby takes the place of the finished match, so that Target does not name the match as
    // the screen to return to.
    m_nPrevState = StateId::LobbySel;
    if (m_pageArea) {
        // The page area is hidden while the notice is up and shown again by the notice's callback.
        // OnChannelEnterAck does the same around a refusal.
        ShowPageArea(false);
        Notice("本轮大赛已经结束,相关大赛信息请关注官方公告", [this] { ShowPageArea(true); });
    }
    CSoundEffectMgr::Get().RequestNewTune();
}

// Sets what the next screen needs to know before LeaveSequence starts the move. For a blog the
// community hall replaces the lobby that `next` has just chosen.
void CStateWeb::OnCloseClick(bool next) {
    if (next) m_nNextState = StateId::LobbySel;
    switch (PageKind()) {
    case WebPage::kRankings: HallDestination() = HallCode::kRankingBack; break;
    case WebPage::kMerchandise: HallDestination() = HallCode::kShopDirect; break;
    case WebPage::kBlog:
        m_nNextState = StateId::CommunityHall;
        HallDestination() = HallCode::kRankingBack;
        break;
    default: break;
    }
    LeaveSequence();
}

void CStateWeb::OnEnterClick() {
    if (CQelUIMgr::Get().IsFading()) return;
    const CRoomData& room = CRoomData::Get();
    // The layer is disabled only when Send returns true, because the reply is what enables it
    // again in OnChannelEnterAck.
    if (m_channelEntry.Send(EnterChannelReq{room.m_wAreaId, room.m_wServerId}))
        CQelUIMgr::Get().EnableScreenLayer(false);
}

void CStateWeb::OnChannelEnterAck(const EnterChannelAck& ack) {
    // Done before any early return, so that no kind of reply leaves the screen disabled.
    CQelUIMgr::Get().EnableScreenLayer(true);
    // A channel entered late is entered all the same; a late refusal has been told as no answer.
    const bool late = m_channelEntry.Take() == Awaited::Late;
    // There are three outcomes: a refusal shows its reason, or nothing if it came late; an
    // admission stores the match mode and moves to the match lobby; any other result stores the
    // mode and stays here.
    if (ack.result == EnterChannelAck::kRefused) {
        if (late) return;
        ShowPageArea(false);
        Notice(kChannelRefusals.TextFor(ack.reason), [this] { ShowPageArea(true); });
        return;
    }
    CRoomData::Get().m_byMatchMode = ack.MatchMode();
    if (ack.result != EnterChannelAck::kAdmitted) return;
    m_nNextState = StateId::MatchLobby;
    ShowPageArea(false);
    LeaveTo(StateId::MatchLobby, {.fadeMs = kFadeMs});
}

// kNone and None mean "leave as it is", so a caller can pass a hall code, a next screen, or both.
void CStateWeb::LeaveWith(int32_t arrivalCode, StateId next, bool throughHall) {
    if (arrivalCode != HallCode::kNone) HallDestination() = arrivalCode;
    if (next != StateId::None) m_nNextState = next;
    // The redirection would catch whatever screen comes next, so it is set only on the way out.
    if (throughHall && m_nPrevState >= kFirstReturn && m_nPrevState <= kLastReturn && !IsLeaving())
        HallHandOver().hallRedirect = true;
    LeaveSequence();
}

void CStateWeb::LeaveSequence() {
    // Compares positions in StateId, so it depends on the order of the enumerators. Outside the
    // range nothing happens, and the page area stays as it is.
    if (m_nPrevState < kFirstReturn || m_nPrevState > kLastReturn) return;
    ShowPageArea(false);
    LeaveTo(Target(), {.fadeMs = kFadeMs});
}

// A blog leads to the community hall whatever else was recorded; otherwise a recorded next screen
// wins over the previous one.
StateId CStateWeb::Target() const {
    if (PageKind() == WebPage::kBlog) return StateId::CommunityHall;
    if (m_nNextState != StateId::None) return m_nNextState;
    // Back from the top-up page, the player enters the mall a second time, by the id that says so.
    return IsItemMall(m_nPrevState) ? StateId::ShopSecondEntry : m_nPrevState;
}
