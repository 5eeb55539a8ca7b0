#include "state/matchlobby/StateMatchLobby.h"
#include "dialog/card/CardOpener.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlNumLabel.h"
#include "2DControl/effects/TweenEffects.h"
#include "data/item/ItemBagMgr.h"
#include "data/mail/MailList.h"
#include "data/partner/PartnerTeamMgr.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomData.h"
#include "dialog/angel/AngelNavigation.h"
#include "dialog/event/EventEnquiry.h"
#include "dialog/item/ItemDlg.h"
#include "dialog/mail/MailDlg.h"
#include "dialog/options/OptionDlg.h"
#include "dialog/partner/PartnerInfoDlg.h"
#include "net/msg/Friend.h"
#include "net/msg/Mail.h"
#include "net/msg/Partner.h"
#include "net/msg/Player.h"
#include "net/msg/ServerList.h"
#include "sound/PlaySE.h"
#include "sound/SoundEffectMgr.h"
#include "sound/SoundTables.h"
#include "state/web/WebPages.h"
#include "system/InstanceMgr.h"
#include "system/config/ClientConfig.h"
#include "system/config/ServerConfig.h"
#include "system/input/KeyMapper.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

namespace {

constexpr std::string_view kPictures = "MatchLobby\\";
constexpr int kEffectWindows = 4;
constexpr uint32_t kMailPollMs = 300'000;
constexpr uint32_t kStageNoticeMs = 30'000;
constexpr Color kStageNoticeColor = 0xFFFFFF00;
constexpr int kConnectedSound = 3;

constexpr std::string_view kStageNotice =
    "即将举行NPC闯关大赛，战胜他们即可领取丰富奖品，连过五关还能获得精美大奖，请舞者们做好准备~！";

bool IsPartnerMatch(uint16_t kind) {
    return kind == Area::kPartnerMatch;
}

/// Where the server's seat leads: the partner match plays in a game room.
std::optional<StateId> RoomScreenOf(uint16_t kind) {
    switch (kind) {
    case Area::kMatch: return StateId::MatchRoom;
    case Area::kStageMatch: return StateId::MatchRoomStage;
    case Area::kPartnerMatch: return StateId::Room;
    default: return std::nullopt;
    }
}

}  // namespace

void CStateMatchLobby::Load2DInterface() {
    m_wKind = CRoomData::Get().m_wAreaId;
    CUIPicMgr::Get().LoadPics(kPictures);
    LoadLayout("MatchLobby\\QelLobby.xml");
}

void CStateMatchLobby::Initialize() {
    EnterLobby();
    BindControls();
    RequestChannel();
}

void CStateMatchLobby::MainStep() {
    CSoundEffectMgr::Get().PlayScreenBgm(BgmKind::kSecond);
    if (m_matchEnd) UpdateMatchCountdown();
    if (!std::exchange(m_bFirstFrameDone, true)) {
        StartEntryEffects();
        PlaySE(Se::kInterfaceIn);
    }
}

void CStateMatchLobby::Leave() {
    CMailList::Get().Clear();
    CQelUIMgr::Get().CloseScreenLayout();
    CUIPicMgr::Get().UnloadPics(kPictures);
}

void CStateMatchLobby::OnNetMsg(const CMsg& msg) {
    CServerConfig::Get().OnNetMsg(msg);
    m_rooms.OnNetMsg(msg);
    CScreen::OnNetMsg(msg);
}

void CStateMatchLobby::OnEscape() {
    if (Dialogs().IsEmpty() && Find("returnlubbysel").IsEnabled()) OnReturnClick();
}

void CStateMatchLobby::BindControls() {
    m_players.Bind();
    m_ownPanel.Bind();
    m_tuneName.Bind();
    m_chat.Attach({});
    // The chat bar's loudspeaker is not offered here, nor the key-sequence record and gold leaves.
    for (const char* unused : {"LoudSpeaker", "VQcharperformance", "charY"}) HideCtrl(unused);
    Listen(m_players.OnMenu, [this](const std::string& name, PlayerTab) { m_menu.OpenPlayerPopMenu(name, false); });
    for (auto* whisper : {&m_players.OnActivate, &m_menu.OnWhisper, &m_chat.OnSpeakerClick}) {
        Listen(*whisper, [this](const std::string& name) { m_chat.StartWhisper(name); });
    }
    Listen(m_join.OnEntered, [this] { EnterRoom(); });
    m_join.OffersHouseRooms(false);

    const auto bonus = Find<CCtlNumLabel>("bonus").SetVisible(m_wKind != Area::kStageMatch);
    bonus.Call(&CCtlNumLabel::ShowValue, 0u);
    ShowCtrl("partnermode", IsPartnerMatch(m_wKind));
    ShowGameModeMarks(CRoomData::Get().m_byMatchMode);
    BindPanelButtons();
    ListenForServices();
    ListenForMatch();
}

void CStateMatchLobby::OnSignUpClick() {
    OpenEventEnquiry(Dialogs());
}

void CStateMatchLobby::BindPanelButtons() {
    OnClick("returnlubbysel", [this] { OnReturnClick(); }).SetTipText("返回");
    OnClick("setting", [this] { OnSettingClick(); }).SetTipText("选项");
    OnClick("SignUp", [this] { OnSignUpClick(); }).SetTipText("赛事查询");
    OnClick("PartnerButton", [this] { Open<CPartnerInfoDlg>(); }).SetVisible(IsPartnerMatch(m_wKind));
    OnClick("DetailButton",
            [this] { OpenOwnCard(*this, {.whisper = [this](const std::string& to) { m_chat.StartWhisper(to); }}); });
    OnClick("ItemsButton", [this] { Open<CItemDlg>().Then([this] { OpenNextDialog(*this, ClosedDlg::Other); }); });
    m_mail.Bind();
    Find("NotesButtonFlash").Hide().Disable();
    Listen(m_mail.OnClosed, [this] { m_bUnreadMail = HasUnreadMail(); });
    OnClick("help", [this] { OnHelpClick(); }).Hide().Disable();
    OnClick("web1", [this] { OnWebClick(); }).Hide();
}

void CStateMatchLobby::ListenForServices() {
    Listen(CPlayerInfoMgr::Get().m_onOwnRecord, &CStateMatchLobby::OnPlayerInfoAck);
    OnMessage<GradeAck>([this](const GradeAck& ack) {
        // Grades of other players are for the player card.
        if (ack.result == 0 && ack.name.empty()) Find<CCtlLabel>("charduanwei").SetNumber(ack.grade);
    });
    OnMessage(this, &CStateMatchLobby::OnMailListAck);
    Every(kMailPollMs, [this] {
        if (m_mail.IsMailOpen()) return;
        Send(MailListReq{});
        CMailList::Get().Clear();
    });
    OnMessage<BagListAck>([this] { OnItemEquipAck(); });
    OnMessage(this, &CStateMatchLobby::OnLevelRewardAck);
    OnMessage(this, &CStateMatchLobby::OnOnlineRewardAck);
    OnMessage<FriendListAck>([] { Send(NameSlotsReq{}); });
    OnMessage<NameSlotsAck>(OnNameSlotsAck);
}

void CStateMatchLobby::ListenForMatch() {
    OnMessage(this, &CStateMatchLobby::OnMatchTimeAck);
    OnMessage(this, &CStateMatchLobby::OnBonusAck);
    OnMessage<MatchSignedUpNotice>([this] { OnSignedUpAck(); });
    OnMessage<LeaveChannelAck>([this] {
        CPartnerTeamMgr::Get().SetSignedUp(false);
        EnableCtrl("returnlubbysel");
        OnReturnClick();
    });
    OnMessage<PartnerCancelSignUpAck>([this] { OnPartnerNoticeAck(); });
    OnMessage<PartnerLeftChannelNotice>([this] { Notice("您的搭档已经离开频道了！", OnPartnerLeftAnswer); });
    if (m_wKind == Area::kStageMatch) {
        const auto announce = [this] {
            m_chat.AddChatLine(ChatList::Main, {std::string(kStageNotice), kStageNoticeColor});
        };
        After(0, announce);
        Every(kStageNoticeMs, announce);
    }
}

void CStateMatchLobby::OnSettingClick() {
    if (!Dialogs().IsOpen<COptionDlg>()) Open<COptionDlg>();
}

void CStateMatchLobby::OnHelpClick() {
    OpenWebPage(WebPage::kGuide, {});
}

void CStateMatchLobby::OnWebClick() {
    OpenWebPage(WebPage::kMobile, "id=" + EscapeQueryValue(CClientConfig::Get().Session().accountName));
}

void CStateMatchLobby::OnPlayerInfoAck(const CPlayerInfo& own) {
    const bool keyboard = own.m_byDevice == InputDeviceMode::Keyboard;
    CKeyMapper::Get().SetDeviceFilter(keyboard ? InputDevice::Keyboard : InputDevice::DanceMat);
}

void CStateMatchLobby::OnMailListAck(const MailListAck& ack) {
    for (const MailRecord& mail : ack.mails) {
        CMailList::Get().Put(mail);
        if (!mail.read) m_bUnreadMail = true;
    }
    Send(ItemListReq{});
    Send(BagListReq{});
}

void CStateMatchLobby::OnLevelRewardAck(const LevelRewardNotice& notice) {
    m_levelReward = notice.level;
}

void CStateMatchLobby::OnOnlineRewardAck(const OnlineRewardNotice& notice) {
    m_onlineReward = notice.minutes;
}

void CStateMatchLobby::OnNameSlotsAck(const NameSlotsAck& ack) {
    for (size_t slot = 0; slot < ack.names.size(); ++slot) {
        if (ack.names[slot]) CRoomData::Get().m_astrNameSlot[slot] = *ack.names[slot];
    }
}

void CStateMatchLobby::OnMatchTimeAck(const MatchTimeAck& ack) {
    m_matchEnd = ack.endTime;
}

void CStateMatchLobby::OnBonusAck(const MatchBonusAck& ack) {
    Find<CCtlNumLabel>("bonus").Call(&CCtlNumLabel::ShowValue, static_cast<uint32_t>(std::max(ack.bonus, 0)));
}

void CStateMatchLobby::OnSignedUpAck() {
    DisableCtrl("returnlubbysel");
}

void CStateMatchLobby::OnPartnerNoticeAck() {
    if (CPartnerTeamMgr::Get().GetLastResult() == 0) LeaveForSelection();
    else Notice(CPartnerTeamMgr::Get().GetNoticeText());
}

void CStateMatchLobby::OnPartnerLeftAnswer() {
    CPartnerTeamMgr::RequestCancelSignUp();
}

void CStateMatchLobby::RequestChannel() {
    Send(GradeReq{});
    Send(OwnRecordReq{});
    Send(PlayerListReq{});
    Send(FriendListReq{});
    if (!IsPartnerMatch(m_wKind)) CServerConfig::Get().RequestUpdate();
    Send(MailListReq{});
    if (!IsPartnerMatch(m_wKind)) Send(MatchBonusReq{});
    WaitForServer("与服务器连接中……", [this] { m_bConnecting = false; });
    PlaySE(kConnectedSound);
    if (!IsPartnerMatch(m_wKind)) Send(MatchTimeReq{});
    if (IsPartnerMatch(m_wKind)) {
        Send(PartnerMatchEnterReq{});
        CPartnerTeamMgr::Get().SetSignedUp(true);
    }
}

void CStateMatchLobby::ShowGameModeMarks(uint8_t mode) {
    for (int index = 0; index < 4; ++index) {
        const bool shown = index == mode;
        ShowCtrl(Format("gamemode%d", index), shown && m_wKind == Area::kMatch);
        ShowCtrl(Format("matchgamemode%d", index), shown && m_wKind == Area::kStageMatch);
    }
}

void CStateMatchLobby::UpdateMatchCountdown() {
    const auto face = FaceOfCountdown(*m_matchEnd, NormalTimer().Now(), m_nCountdownSecond);
    if (!face) return;
    Find<CCtlNumLabel>("time_minute").Call(&CCtlNumLabel::ShowValue, face->minutes);
    Find<CCtlNumLabel>("time_second").Call(&CCtlNumLabel::ShowValue, face->seconds);
    if (face->sound) PlaySE(*face->sound);
}

void CStateMatchLobby::OnItemEquipAck() {
    const CPlayerInfo* own = OwnPlayer();
    if (!own) return;
    SetCtrlTip("ChatSendButton", HornTip());
    if (std::exchange(m_bConnecting, false)) {
        CQelUIMgr::Get().CloseMessageBox();
        if (std::exchange(CClientConfig::Get().Session().optionsRequested, false)) Open<COptionDlg>();
    }
    CPlayerRow::Find(Find<CCtlReportList>("AllUserList").Get(), own->m_szName, kMatchLobbyLists.pictures)
        .SetStatusPicture(4, *own);

    if (!Dialogs().IsEmpty()) return;
    const auto offerMail = [this](std::string_view text) {
        m_mail.ShowUnread(true);
        Ask(MessageKind::YesNo, text, [this] { CMailDlg::OpenFor(*this); });
    };
    if (m_levelReward && *m_levelReward >= 0) {
        offerMail(Format("恭喜您，您的等级达到%d级，我们已将您的奖品通过短信发送给您，请注意查收！",
                         *std::exchange(m_levelReward, std::nullopt)));
    } else if (m_onlineReward && *m_onlineReward >= 0) {
        offerMail(Format("恭喜您，您的在线时长超过%d分钟，我们已将您的奖品通过短信发送给您，请注意查收！",
                         *std::exchange(m_onlineReward, std::nullopt)));
    } else if (m_bUnreadMail) {
        offerMail("尊敬的玩家，您的信箱中有新邮件，需要现在查看吗？");
    } else {
        m_mail.ShowUnread(m_bUnreadMail);
    }
}

void CStateMatchLobby::StartEntryEffects() {
    for (int window = 1; window <= kEffectWindows; ++window) FindEffect(Format("tranwin%d1", window)).Restart();
}

void CStateMatchLobby::StartExitEffects() {
    // Both change the same windows, so an entry that is still under way would hold the exit back.
    for (int window = 1; window <= kEffectWindows; ++window) {
        FindEffect<CTweenEffect>(Format("tranwin%d1", window)).Call(&CTweenEffect::SnapToEnd);
        FindEffect(Format("tranwin%d2", window)).Restart();
    }
}

void CStateMatchLobby::EnterRoom() {
    const auto room = RoomScreenOf(m_wKind);
    if (!room || IsLeaving()) return;
    StartExitEffects();
    PlaySE(Se::kInterfaceOut);
    const bool partner = IsPartnerMatch(m_wKind);
    LeaveTo(*room, {.waitText = "进入舞台中……",
                    .fadeMs = partner ? 0u : 1000u,
                    .exitEffect = partner ? EffectRef<>{} : FindEffect("tranwin12")});
}

void CStateMatchLobby::OnReturnClick() {
    // While signed up, the player is asked to withdraw first; the server's answer leads out.
    if (CPartnerTeamMgr::Get().IsSignedUp()) {
        return Ask(MessageKind::OkCancel, "您是否需要取消报名？", OnCancelSignUpAnswer);
    }
    LeaveForSelection();
}

void CStateMatchLobby::OnCancelSignUpAnswer() {
    CPartnerTeamMgr::RequestCancelSignUp();
}

void CStateMatchLobby::LeaveForSelection() {
    if (IsLeaving()) return;
    StartExitEffects();
    PlaySE(Se::kInterfaceOut);
    LeaveTo(StateId::LobbySel, {.waitText = "退回服务器选择界面……",
                                .exitEffect = FindEffect("tranwin12"),
                                .lastStep = [] { Send(LeaveChannelReq{}); }});
}
