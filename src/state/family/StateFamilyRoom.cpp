/*
 * Runs the screen of one family's room, the family being the one that CFamilyMgr remembers as
 * visited. Load2DInterface binds buttons, notice and views, and Initialize then fills the profile,
 * attaches the chat, starts the furniture and people parts and sends the requests. The side panel
 * changes in two steps: SwitchView records the new view and slides the old one out, and
 * OnViewClosed swaps the windows once that transition has ended. What a visitor may open is worked
 * out from the player's record at the moment of the click, not stored.
 */
#include "state/family/StateFamilyRoom.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlLabel.h"
#include "2DControl/dialog/ResultTexts.h"
#include "data/chat/ChatSysMgr.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/event/EventEnquiry.h"
#include "dialog/family/BadgeExchangeDlg.h"
#include "dialog/family/CheckInDlg.h"
#include "dialog/family/FamilyFortuneDlg.h"
#include "dialog/family/FamilyTextDlg.h"
#include "dialog/family/MessageBoardDlg.h"
#include "dialog/lobby/PlayerRow.h"
#include "sound/SoundEffectMgr.h"
#include "state/common/ActivityBox.h"
#include "system/InstanceMgr.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

namespace {

constexpr const char* kPictures = "FamilyRoom\\";
/// The room's own pictures and those of the dialogs that it opens.
constexpr std::array kPictureFolders = {"MessageBoardDlg\\", "CheckInDlg\\",    "FamilyFortuneDlg\\",
                                        "AfficheAmend\\",    "BadgeExchange\\", kPictures};

// The closing and opening transitions of the three side views, and the windows that they show.
constexpr std::array kViewOut = {"tranwin12", "tranwin22", "tranwin32"};
constexpr std::array kViewIn = {"tranwin11", "tranwin21", "tranwin31"};
// The three view arrays share the numbering of the View enum. Entry 2 of each belongs to the
// profile: "tranwin32", "tranwin31" and "HouseUserShape".
constexpr std::array kViewWindows = {"DisposalWin", "HouseListWin", "HouseUserShape"};

constexpr int kSignInBoards = 5, kMessageBoards = 5, kNoticeBoards = 3, kClocks = 3, kTreasuries = 3;
/// The variants of the pieces that are buttons.
constexpr std::pair<const char*, int> kFurnitureButtons[] = {{"BnFamCheckIn%d", kSignInBoards},
                                                             {"BnFamBBS%d", kMessageBoards},
                                                             {"clockshow%d", kClocks},
                                                             {"BnFamFortune%d", kTreasuries}};
// Indexed by notice board. The array takes its size from kNoticeBoards, so a further board needs a
// colour here too; a shorter list would still compile and leave the last entry value-initialised.
constexpr std::array<Color, kNoticeBoards> kNoticeShadows = {0xFF002F08, 0xFF2D0000, 0xFF410040};
constexpr Color kHeadNameShadow = 0xFF86B544;
constexpr std::array kProfileNumbers = {"ShapeLevel", "ShapeGMoney", "ShapeMMoney", "ShapeHonor"};

constexpr CFamilyScreen::OwnFigureView kOwnFigure{.offset = {-5, 2, 0}, .scale = 2.4f, .yaw = -20};

/// They sound when the pointer comes over them, not when they are clicked.
constexpr std::array kQuietButtons = {"FamilyCenter",  "MyFamily",      "FamilyShop",   "ReturnToHall",  "afficheamend",
                                      "BadgeExchange", "familyrank",    "familyhouse",  "familywedding", "familyfamily",
                                      "RoomDisposal",  "CloseDisposal", "SaveDisposal", "roomlist",      "usershape",
                                      "updatelist",    "listpageup",    "listpagedown"};

const CResultTexts kNoticeRefusals = {{kFamilyDatabaseError, "数据库错误"}, {1, "当前家族信息错误"}};
const CResultTexts kNoticeEditResults = {{0, "公告已修改"}, {-1, "您不是族长，不可以修改"}, {-2, "您输入的字符过长"}};

void Quieten(CCtlButton& button) {
    button.EnableHoverSound(true);
    button.EnableClickSound(false);
}

}  // namespace

std::string FamilyRoomLevelText(int32_t level) {
    return LevelText(level, {.unknown = kUnknownLevel, .masterMark = false});
}

CFamilyRoomPart::CFamilyRoomPart(CStateFamilyRoom& room) : CUiComponent(room), m_room(room) {}

CStateFamilyRoom::CStateFamilyRoom() : CFamilyScreen({.centreTab = &CFamilyMgr::m_tabFromRoom}) {}

int32_t CStateFamilyRoom::ViewedId() const {
    return CFamilyMgr::Get().m_nVisitedId;
}

const std::string& CStateFamilyRoom::ViewedName() const {
    return CFamilyMgr::Get().m_strVisitedName;
}

bool CStateFamilyRoom::IsOwnFamily() const {
    const CPlayerInfo* own = OwnPlayer();
    // The record is read only after IsInFamily has accepted it, and the ids are compared after
    // that. A member of another family fails on the id.
    return IsInFamily(own) && own->m_nFamilyId == ViewedId();
}

uint8_t CStateFamilyRoom::OwnDuty() const {
    const CPlayerInfo* own = OwnPlayer();
    // Without a player record the visitor counts as a plain member, the duty that opens none of
    // the managing functions here.
    return own ? own->m_byFamilyRole : FamilyDuty::kMember;
}

bool CStateFamilyRoom::IsOwnManager() const {
    // OwnDuty speaks of the visitor's own family, wherever they are. The head of family 7 who
    // visits the room of family 9 still has the duty kHead, and only IsOwnFamily keeps them from
    // managing room 9.
    return IsOwnFamily() && (OwnDuty() == FamilyDuty::kHead || OwnDuty() == FamilyDuty::kViceHead);
}

void CStateFamilyRoom::PreLoad() {
    for (const char* folder : kPictureFolders) CUIPicMgr::Get().LoadPics(folder);
    CFamilyScreen::PreLoad();
}

void CStateFamilyRoom::Leave() {
    // The chat manager may be gone or may already serve another bar, so its interface is released
    // only while it still points at this room's m_chat.
    if (CChatSysMgr* chat = CChatSysMgr::TryGet(); chat && chat->GetBar() == &m_chat) chat->ReleaseUI();
    // Walks the same list as PreLoad, which keeps loading and unloading in step. A new dialog with
    // pictures of its own needs its folder in kPictureFolders and nothing more.
    for (const char* folder : kPictureFolders) CUIPicMgr::Get().UnloadPics(folder);
    CFamilyScreen::Leave();
}

void CStateFamilyRoom::Load2DInterface() {
    CQelUIMgr::Get().CloseMessageBox();
    LoadLayout("FamilyRoom\\FamilyRoom.xml");
    SetCurrentUIFolder(kPictures);
    ShowCtrl("WinMain");
    BindNavigation();
    BindDialogButtons();
    BindNotice();
    BindViews();
    BindPlaceMenus();
    for (const char* name : kQuietButtons) Find<CCtlButton>(name).With(Quieten);
    m_furniture.Bind();
    m_people.Bind();
    ShowOwnAvatar(kOwnFigure);
}

void CStateFamilyRoom::BindNavigation() {
    OnClick("ReturnToHall", [this] { OnReturnToHallClick(); }).SetTipText("返回");
    OnClick("FamilyCenter", [this] { OnFamilyCenterClick(); });
    OnClick("MyFamily", [this] { OnMyFamilyClick(); });
    OnClick("FamilyShop", [this] { OnFamilyShopClick(); });
}

void CStateFamilyRoom::BindDialogButtons() {
    // Each piece of furniture exists in several variants, and each variant is a button of its own.
    // All variants of a kind do the same, so the handlers drop the number.
    OnClickEach("BnFamBBS%d", kMessageBoards, [this](int) { OnMessageBoardClick(); });
    OnClickEach("BnFamCheckIn%d", kSignInBoards, [this](int) { OnCheckInClick(); });
    OnClickEach("BnFamFortune%d", kTreasuries, [this](int) { OnFortuneClick(); });
    OnClickEach("clockshow%d", kClocks, [this](int) { OnClockClick(); });
    // kFurnitureButtons repeats the formats and counts of the four calls above; a new kind of
    // clickable furniture has to be entered in both places.
    for (const auto& [group, count] : kFurnitureButtons) {
        for (const auto& button : FindAll<CCtlButton>(group, count)) button.With(Quieten);
    }
    OnClick("afficheamend", [this] { OnNoticeEditClick(); });
    OnClick("BadgeExchange", [this] { OnBadgeExchangeClick(); });
    OnClick("familyrank", [this] { OnEventInquiryClick(); }).SetTipText("赛事查询").SetVisible(false);
}

void CStateFamilyRoom::OnReturnToHallClick() {
    ExitToHall(HallCode::kFamilyBack);
}

void CStateFamilyRoom::OnFamilyCenterClick() {
    ExitToCentre(FamilyCentreTab::AllFamilies);
}

void CStateFamilyRoom::OnMyFamilyClick() {
    if (!RefuseWithoutFamily()) ExitToCentre(FamilyCentreTab::OwnFamily);
}

void CStateFamilyRoom::OnFamilyShopClick() {
    ExitTo(StateId::FamilyShop);
}

void CStateFamilyRoom::OnMessageBoardClick() {
    Open<CMessageBoardDlg>();
}

void CStateFamilyRoom::OnCheckInClick() {
    if (!IsOwnFamily()) return Notice("对不起，无法查看其它家族点将台！");
    Open<CCheckInDlg>();
}

void CStateFamilyRoom::OnFortuneClick() {
    if (!IsOwnFamily()) return Notice("对不起，无法查看其它家族金库！");
    // A donation takes the player's coins.
    Open<CFamilyFortuneDlg>().Then([this] { ShowMCoins(); });
}

void CStateFamilyRoom::OnNoticeEditClick() {
    if (!IsOwnManager()) return Notice("对不起，您没有相应权限！");
    Open<CAfficheAmendDlg>();
}

void CStateFamilyRoom::OnBadgeExchangeClick() {
    // The button stays checked for as long as the dialog is open; the continuation clears it when
    // the dialog is done.
    Find<CCtlButton>("BadgeExchange").SetChecked(true);
    Open<CBadgeExchangeDlg>().Then([this] { Find<CCtlButton>("BadgeExchange").SetChecked(false); });
}

void CStateFamilyRoom::OnEventInquiryClick() {
    OpenEventEnquiry(Dialogs());
}

void CStateFamilyRoom::OnClockClick() {
    Send(FamilyClockReq{});
}

void CStateFamilyRoom::BindNotice() {
    for (int board = 0; board < kNoticeBoards; ++board) {
        Find<CCtlLabel>(Format("affichedetail%d", board)).With([board](CCtlLabel& label) {
            label.SetText("");
            label.SetShadow(OutlineKind::Thin, kNoticeShadows[static_cast<size_t>(board)]);
            label.SetScrollMode(ScrollMode::Marquee);
        });
    }
    // Gives the first board a text from the cache until the server answers the request that
    // Initialize sends. OnNoticeAck refreshes that cache and hands the new text to the furniture.
    Find<CCtlLabel>("affichedetail0").SetText(CFamilyMgr::Get().m_ownFamily.notice);
    // Registered while loading, before Initialize sends FamilyRoomNoticeReq, so the handlers are
    // in place when the answers come.
    OnMessage(this, &CStateFamilyRoom::OnNoticeAck);
    OnMessage(this, &CStateFamilyRoom::OnNoticeEditAck);
    OnMessage<FamilyClockAck>([this](const FamilyClockAck& ack) { Notice(ack.text); });
}

void CStateFamilyRoom::BindViews() {
    // One handler serves all three effects, because OnViewClosed learns from m_nPreviousView and
    // m_nView which view went and which one comes.
    for (const char* effect : kViewOut) OnEffectFinish(effect, [this] { OnViewClosed(); });
    OnClick("roomlist", [this] { OnRoomListClick(); });
    OnClick("usershape", [this] { OnUserShapeClick(); });
    HideCtrl("DisposalWin");
    HideCtrl("HouseListWin");
    ShowCtrl("HouseUserShape");
    Find<CCtlButton>("RoomDisposal").SetChecked(false);
    Find<CCtlLabel>("HeadName").With([](CCtlLabel& label) { label.SetShadow(OutlineKind::Thin, kHeadNameShadow); });
    for (const char* name : kProfileNumbers) {
        Find<CCtlLabel>(name).With([](CCtlLabel& label) { label.SetShadow(OutlineKind::Thin, 0xFF000000); });
    }
}

void CStateFamilyRoom::Initialize() {
    ShowProfile();
    // Only the head and the vice head may change the notice; the button still asks whose room it is.
    const CPlayerInfo* own = OwnPlayer();
    ShowCtrl("afficheamend", IsInFamily(own) && (OwnDuty() == FamilyDuty::kHead || OwnDuty() == FamilyDuty::kViceHead));
    m_chat.Attach({});
    Listen(m_chat.OnSpeakerClick, [this](const std::string& name) { m_chat.StartWhisper(name); });

    m_furniture.Start();
    m_people.Start();
    Send(FamilyRoomNoticeReq{});
    // The summary's answer is the people list's.
    Send(FamilyDetailReq{ViewedName()});
    FindEffect("tranwin01").Start();
    // This is kViewIn[kProfileView]. It belongs with the window that BindViews leaves visible and
    // with the starting value of m_nView, so a different first view means changing all three.
    FindEffect("tranwin31").Start();
    FindEffect("tranwin41").Start();
}

void CStateFamilyRoom::ShowProfile() {
    const CPlayerInfo* own = OwnPlayer();
    // Without a player record the labels keep whatever the layout gave them.
    if (!own) return;
    Find<CCtlLabel>("HeadName").SetText(own->m_szName);
    Find<CCtlLabel>("ShapeLevel").SetText(FamilyRoomLevelText(own->m_wLevel));
    Find<CCtlLabel>("ShapeGMoney").SetNumber(own->m_nGCoin);
    // Kept apart from the other numbers because OnFortuneClick writes this one again after the
    // treasury dialog.
    ShowMCoins();
    Find<CCtlLabel>("ShapeHonor").SetNumber(own->m_nFamilyContribution);
}

void CStateFamilyRoom::ShowMCoins() {
    if (const CPlayerInfo* own = OwnPlayer()) Find<CCtlLabel>("ShapeMMoney").SetNumber(own->m_nMCoin);
}

void CStateFamilyRoom::MainStep() {
    CSoundEffectMgr::Get().PlayScreenBgm(BgmKind::kLobby);
    ServeActivityBox(Dialogs());
}

// Views.

void CStateFamilyRoom::SwitchView(int view) {
    // Both numbers serve as array indexes later without another check, so a view out of range is
    // dropped before either changes.
    if (view < kDisposalView || view > kProfileView) return;
    m_nPreviousView = m_nView;
    m_nView = view;
    // From the profile to the people list, m_nPreviousView becomes 2 and m_nView 1; "tranwin32"
    // starts, and at its end OnViewClosed shows HouseListWin and restarts "tranwin21". Asking for
    // the current view starts nothing.
    if (m_nPreviousView != m_nView) FindEffect(kViewOut[static_cast<size_t>(m_nPreviousView)]).Start();
}

void CStateFamilyRoom::OnRoomListClick() {
    // The page is set before the view slides in. If the list is already open, SwitchView does
    // nothing visible and the click just leads back to the first page.
    m_people.ShowFirstPage();
    SwitchView(kPeopleView);
}

void CStateFamilyRoom::OnUserShapeClick() {
    SwitchView(kProfileView);
}

void CStateFamilyRoom::OnViewClosed() {
    // While the screen leaves its views only slide out.
    if (IsLeaving()) return;
    FindEffect(kViewOut[static_cast<size_t>(m_nPreviousView)]).Reset();
    for (size_t view = 0; view < kViewWindows.size(); ++view) {
        ShowCtrl(kViewWindows[view], view == static_cast<size_t>(m_nView));
    }
    // The button's check follows two of the views only: the disposal view sets it, the profile
    // clears it, and the people list leaves it as it was.
    if (m_nView == kDisposalView) Find<CCtlButton>("RoomDisposal").SetChecked(true);
    if (m_nView == kProfileView) Find<CCtlButton>("RoomDisposal").SetChecked(false);
    FindEffect(kViewIn[static_cast<size_t>(m_nView)]).Restart();
}

// Leaving.

void CStateFamilyRoom::OnExit() {
    // The id is read from CFamilyMgr at this moment, so m_nVisitedId has to keep naming this room
    // until the message has been sent.
    Send(FamilyLeaveRoomReq{ViewedId()});
}

EffectRef<> CStateFamilyRoom::StartClosing() {
    // The same effect as for a change of view, so OnViewClosed is called at its end as well;
    // IsLeaving makes it return before it opens a view again.
    FindEffect(kViewOut[static_cast<size_t>(m_nView)]).Start();
    FindEffect("tranwin02").Start();
    const EffectRef<> closing = FindEffect("tranwin42");
    closing.Start();
    return closing;
}

// The notice.

void CStateFamilyRoom::OnNoticeAck(const FamilyRoomNoticeAck& ack) {
    // Any result but 0 is a refusal: its message is shown, and both the board and the cached text
    // stay as they were.
    if (ack.result != 0) {
        kNoticeRefusals.Show(ack.result);
        return;
    }
    m_furniture.ShowNotice(ack.text);
    CFamilyMgr::Get().m_ownFamily.notice = ack.text;
}

void CStateFamilyRoom::OnNoticeEditAck(const FamilyNoticeAck& ack) {
    kNoticeEditResults.Show(ack.result);
    // The boards are not filled from the text the player typed. The notice is requested again, and
    // its answer passes through OnNoticeAck, which updates board and cache together.
    if (ack.result == 0) Send(FamilyRoomNoticeReq{});
}
