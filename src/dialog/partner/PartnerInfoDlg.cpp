#include "dialog/partner/PartnerInfoDlg.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlEdit.h"
#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlReportList.h"
#include "avatar/AvatarBuilder.h"
#include "avatar/AvatarPacks.h"
#include "avatar/view/CtlAvtShow.h"
#include "data/partner/PartnerTeamMgr.h"
#include "data/player/FriendNameList.h"
#include "data/player/Levels.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomData.h"
#include "net/msg/Partner.h"
#include "net/msg/Player.h"
#include "net/msg/ServerList.h"
#include "system/InstanceMgr.h"
#include "system/Screens.h"
#include "system/files/Pack.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

namespace {

constexpr std::string_view kPictures = "Partner\\";
constexpr std::string_view kProbePicture = "Partner\\PartnerInfoDlg\\gems.an";
constexpr std::string_view kEmblemFolder = "Partner\\PartnerInfoDlg\\";
constexpr int kGemLabels = 10, kFirstGemLabel = 2;
constexpr Color kLineShadow = 0xFF906955, kLineColor = 0xFFFFFFFF, kMasterColor = 0xFFFF7600;
constexpr Color kFriendColor = 0xFF7A000E;
constexpr float kEmblemLineY = 118, kLineY = 125;
constexpr int kSameGenderAction = 80, kAloneAction = 3;

constexpr std::string_view kGoneNotice =
    "您所在的队伍已经解散或被队长踢除，请与大厅再次单击“搭档”以建立搭档队伍或等待其他玩家的邀请，谢谢！";

CPartnerTeamMgr& Partners() {
    return CPartnerTeamMgr::Get();
}

bool IsCaptain(const PartnerTeamInfo& team) {
    const CPlayerInfo* own = OwnPlayer();
    return own && own->m_szName == team.firstMember;
}

bool IsMember(const PartnerTeamInfo& team) {
    const CPlayerInfo* own = OwnPlayer();
    return own && own->m_szName == team.secondMember;
}

std::string PointsText(uint16_t points) {
    return points == kUnknownLevel ? std::string("???") : Format("%d", points);
}

}  // namespace

CPartnerInfoDlg::CPartnerInfoDlg()
    : CDlgBase({.layout = "Partner\\PartnerInfoDlg\\dialog.xml", .effects = DlgEffect::All, .closeButton = "btn0"}),
      m_bOwnsPictures(!CUIPicMgr::Get().HasPic(kProbePicture)) {
    // The hall keeps the team's pictures; the partner match's lobby does not.
    if (m_bOwnsPictures) CUIPicMgr::Get().LoadPics(kPictures);
}

CPartnerInfoDlg::~CPartnerInfoDlg() {
    CQelUIMgr::Get().EnableDialogLayer(true);
    if (m_bOwnsPictures) CUIPicMgr::Get().UnloadPics(kPictures);
}

void CPartnerInfoDlg::Load() {
    BindTeamButtons();
    for (const char* line : {"lbl14", "lbl15"})
        Find<CCtlLabel>(line).Call(&CCtlLabel::SetShadow, OutlineKind::Shadow, kLineShadow);
    for (const int hidden : {23, 26, 29, 32, 35, 38, 40, 41, 42}) HideCtrl(Format("lbl%d", hidden));
    Find<CCtlAvtShow>("avt_show").With([](CCtlAvtShow& view) {
        view.SetViewOffset(0, -4, 50);
        view.SetViewScale(2.1f);
    });
    m_rewards.Bind();
    BindInvite();
    ListenForAnswers();

    FillFriendList();
    Partners().RequestTeamInfo();
    WaitForTeam();
}

void CPartnerInfoDlg::BindTeamButtons() {
    OnClick("btn1", [] { CPartnerTeamMgr::RequestContestSignUp(); });
    OnClick("btn2", [] { CPartnerTeamMgr::RequestCancelSignUp(); });
    OnClick("btn3", [this] { OnHandOverClick(); });
    OnClick("btn4", [this] { OnDissolveClick(); });
    OnClick("btn5", [this] { OnLeaveClick(); });
    OnClick("btn6", [this] { ShowCtrl("win_invite"); });
    OnClick("btn7", [this] { OnKickClick(); });
}

void CPartnerInfoDlg::BindInvite() {
    HideCtrl("win_invite");
    HideCtrl("win_friend_lst");
    ShowCtrl("levelEmblem");
    ShowCtrl("levelEmblemMember");
    Listen(Find<CCtlReportList>("friend_list"), &CCtlReportList::OnSelect,
           [this](CCtlBase*, int row) { OnFriendChosen(row); });
    OnClick("friend", [this] { ShowCtrl("win_friend_lst", !Find("win_friend_lst").IsVisible()); });
    OnClick("invite_ok", [this] { OnInviteOk(); });
    OnClick("invite_cancel", [this] { HideCtrl("win_invite"); });
}

void CPartnerInfoDlg::ListenForAnswers() {
    OnMessage<PartnerInfoAck>([this] { OnTeamInfoAck(); });
    OnMessage<PartnerTransferAck>([this] { OnHandOverAck(); });
    OnMessage<PartnerDissolveAck>([this] { OnTeamLeft("您已经成功解散了搭档队伍！"); });
    OnMessage<PartnerLeaveAck>([this] { OnTeamLeft("离开队伍成功！"); });
    OnMessage<PartnerInviteAck>([this] { OnMemberJoined(); });
    OnMessage<PartnerKickAck>([this] { OnKickAck(); });
    OnMessage<PartnerSignUpAck>([this] { OnSignUpAck(); });
    OnMessage<PartnerCancelSignUpAck>([this] { OnCancelSignUpAck(); });
    OnMessage<PartnerDissolvedNotice>([this] { Close(); });
}

void CPartnerInfoDlg::OnShow() {
    ShowCtrl("avt_show");
    for (int entry = 0; entry < CPartnerRewardPage::kEntries; ++entry) ShowCtrl(Format("eft%d", entry));
}

void CPartnerInfoDlg::OnHide() {
    HideCtrl("avt_show");
    for (int entry = 0; entry < CPartnerRewardPage::kEntries; ++entry) HideCtrl(Format("eft%d", entry));
}

void CPartnerInfoDlg::Update() {
    const bool inviting = Find("win_invite").IsVisible();
    if (!inviting) HideCtrl("win_friend_lst");
    EnableCtrl("win_partner_info", !inviting);
}

void CPartnerInfoDlg::WaitForTeam() {
    CQelUIMgr::Get().EnableDialogLayer(false);
}

void CPartnerInfoDlg::OnHandOverClick() {
    Ask(MessageKind::OkCancel, "确定要将队长移交吗？", [] { CPartnerTeamMgr::RequestTransferCaptain(); });
}

void CPartnerInfoDlg::OnDissolveClick() {
    Ask(MessageKind::OkCancel, "确定要解散队伍吗？", [] { CPartnerTeamMgr::RequestDissolveTeam(); });
}

void CPartnerInfoDlg::OnLeaveClick() {
    Ask(MessageKind::OkCancel, Format("确定要离开 %s 队伍吗？", Partners().GetOwnTeam().name),
        [] { CPartnerTeamMgr::RequestLeaveTeam(); });
}

void CPartnerInfoDlg::OnKickClick() {
    Ask(MessageKind::OkCancel,
        Format("确定要将 %s 踢出队伍吗？注意：这么做将减少一半队伍等级", Partners().GetOwnTeam().secondMember),
        [] { CPartnerTeamMgr::RequestKickMember(); });
}

void CPartnerInfoDlg::OnFriendChosen(int row) {
    const auto list = Find<CCtlReportList>("friend_list");
    const CCtlReportList* control = list.Get();
    if (!control) return;
    if (const auto name = control->GetCellText(row, 0)) Find<CCtlEdit>("friend_name").SetText(*name);
    HideCtrl("win_friend_lst");
}

void CPartnerInfoDlg::OnInviteOk() {
    const std::string name = Find<CCtlEdit>("friend_name").GetText();
    if (name.empty()) return Notice("邀请人匿名不能为空！");
    Partners().InviteMember(name);
    HideCtrl("win_invite");
    Notice("邀请已经成功发送，请等待确认！");
}

void CPartnerInfoDlg::FillFriendList() {
    Find<CCtlReportList>("friend_list").With([](CCtlReportList& list) {
        list.DeleteAllItems();
        for (const std::string& name : CFriendNameList::Get().GetNames()) {
            const int row = list.InsertItem(name);
            if (row >= 0) list.SetItemText(row, 0, name, {}, kFriendColor);
        }
    });
}

bool CPartnerInfoDlg::Succeeded() {
    if (Partners().GetLastResult() == 0) return true;
    Notice(Partners().GetNoticeText());
    return false;
}

void CPartnerInfoDlg::OnTeamInfoAck() {
    const int32_t result = Partners().GetLastResult();
    if (result == PartnerInfoAck::kNoTeam || result == PartnerInfoAck::kDatabaseError) {
        Notice(result == PartnerInfoAck::kNoTeam ? kGoneNotice : std::string_view(Partners().GetNoticeText()));
        return Close();
    }
    const CPlayerInfo* own = OwnPlayer();
    if (!own) return;
    const PartnerTeamInfo& team = Partners().GetOwnTeam();
    const CPlayerInfo* mate = team.partner ? &*team.partner : nullptr;
    if (IsCaptain(team)) ShowTeam(team, own, mate);
    else ShowTeam(team, mate ? mate : own, mate ? own : nullptr);
}

void CPartnerInfoDlg::ShowTeam(const PartnerTeamInfo& team, const CPlayerInfo* first, const CPlayerInfo* second) {
    ShowGems();
    Find<CCtlLabel>("lbl0").SetText(team.name);
    Find<CCtlLabel>("lbl12").SetText(team.firstMember);
    Find<CCtlLabel>("lbl13").SetText(team.secondMember.empty() ? std::string("暂无搭档") : team.secondMember);
    Find<CCtlLabel>("lbl16").SetTextF("X %d", team.exchangeCounters[0]);
    Find<CCtlLabel>("lbl17").SetTextF("X %d", team.exchangeCounters[1]);
    Find<CCtlLabel>("lbl1").SetText(PointsText(team.points));
    ShowButtons(team, !team.secondMember.empty());
    ShowAvatars(first, second);
    m_rewards.ShowRewards(team);
    CQelUIMgr::Get().EnableDialogLayer(true);
}

void CPartnerInfoDlg::ShowGems() {
    const int gems = Partners().GetLevelIconCount();
    for (int i = 0; i < kGemLabels; ++i) ShowCtrl(Format("lbl%d", kFirstGemLabel + i), i < gems);
}

void CPartnerInfoDlg::ShowButtons(const PartnerTeamInfo& team, bool hasMember) {
    const bool signedUp = Partners().IsSignedUp();
    const bool inMatch =
        IScreens::Get().GetCurrentId() == StateId::MatchLobby || CRoomData::Get().m_wAreaId == Area::kPartnerMatch;
    if (inMatch) {
        for (int button = 1; button <= 7; ++button) DisableCtrl(Format("btn%d", button));
    } else if (IsCaptain(team)) {
        HideCtrl("btn5");
        ShowCtrl("btn4");
        ShowCtrl("btn1");
        HideCtrl("btn2");
        if (signedUp) {
            DisableCtrl("btn4");
            DisableCtrl("btn1");
        } else {
            EnableCtrl("btn4");
        }
        EnableCtrl("btn3", hasMember && !signedUp);
        EnableCtrl("btn7", hasMember && !signedUp);
        EnableCtrl("btn6", !hasMember && !signedUp);
    } else if (IsMember(team)) {
        Find("btn5").Show().SetEnabled(!signedUp);
        HideCtrl("btn4");
        Find("btn1").Show().Disable();
        HideCtrl("btn2");
        for (const char* button : {"btn3", "btn6", "btn7"}) DisableCtrl(button);
    }
}

void CPartnerInfoDlg::ShowAvatars(const CPlayerInfo* first, const CPlayerInfo* second) {
    const auto view = Find<CCtlAvtShow>("avt_show");
    view.Call(&CCtlAvtShow::Clear);
    if (!first) return;
    const CPackScope pack(AvatarPack::kPlayers);
    if (!second) {
        view.With([&](CCtlAvtShow& show) {
            show.AttachModel(CreateAvatar(*first), first->IsMale());
            show.SetLayoutMode(ShowLayout::Single);
            show.PlayAction(kAloneAction, true);
        });
        ShowMemberLevel(*first, "lbl14", "levelEmblem");
        HideCtrl("lbl15");
        Find("levelEmblemMember").SetPicture(std::string(kEmblemFolder) + "empty.an");
        return;
    }
    // A man and a woman dance as a pair with the man first; the lines follow the figures.
    const bool sameGender = first->m_bySex == second->m_bySex;
    if (!sameGender && first->m_bySex == kFemale) std::swap(first, second);
    view.With([&](CCtlAvtShow& show) {
        show.SetModelPair(CreateAvatar(*first), CreateAvatar(*second), ShowLayout::Partners, first->IsMale(),
                          second->IsMale());
        if (sameGender) show.PlayAction(kSameGenderAction, true);
    });
    ShowMemberLevel(*first, "lbl14", "levelEmblem");
    ShowMemberLevel(*second, "lbl15", "levelEmblemMember");
    ShowCtrl("lbl15");
}

void CPartnerInfoDlg::ShowMemberLevel(const CPlayerInfo& record, std::string_view line, std::string_view emblem) {
    const uint16_t level = record.m_wLevel;
    const bool hasEmblem = level >= kFirstEmblemLevel && level <= kLastEmblemLevel;
    const std::string picture = hasEmblem ? Format("level_pic%d.an", level) : std::string("empty.an");
    Find(emblem).SetPicture(std::string(kEmblemFolder) + picture);

    const auto label = Find<CCtlLabel>(line).SetText("").SetTextColor(IsMasterLevel(level) ? kMasterColor : kLineColor);
    if (hasEmblem) label.SetText(record.m_szName);
    else label.SetTextF("%s\nLevel: %s", record.m_szName, LevelText(level));
    label.With([&](CCtlLabel& control) {
        control.SetPosition({control.GetPosition().x, hasEmblem ? kEmblemLineY : kLineY});
    });
}

void CPartnerInfoDlg::OnHandOverAck() {
    if (!Succeeded()) return;
    Send(OwnRecordReq{});
    Partners().RequestTeamInfo();
    Notice("您已成功的移交了队长！");
    WaitForTeam();
}

void CPartnerInfoDlg::OnTeamLeft(std::string_view notice) {
    if (!Succeeded()) return;
    Send(OwnRecordReq{});
    Notice(notice);
    Close();
}

void CPartnerInfoDlg::OnMemberJoined() {
    if (!Succeeded()) return;
    Partners().RequestTeamInfo();
    Notice(Format("%s 已同意加入您的搭档队伍！", Partners().GetOwnTeam().secondMember));
}

void CPartnerInfoDlg::OnKickAck() {
    if (!Succeeded()) return;
    if (const CPlayerInfo* own = OwnPlayer()) ShowAvatars(own, nullptr);
    Find<CCtlLabel>("lbl1").SetText(PointsText(Partners().GetOwnTeam().points));
    DisableCtrl("btn7");
    DisableCtrl("btn3");
    EnableCtrl("btn6");
}

void CPartnerInfoDlg::OnSignUpAck() {
    if (Succeeded()) DisableCtrl("btn1");
}

void CPartnerInfoDlg::OnCancelSignUpAck() {
    if (!Succeeded()) return;
    Notice("您已经成功取消了本次报名！");
    ShowCtrl("btn1");
    HideCtrl("btn2");
    Partners().RequestTeamInfo();
}
