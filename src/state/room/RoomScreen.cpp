#include "state/room/RoomScreen.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlTextList.h"
#include "2DControl/dialog/DlgBase.h"
#include "2DControl/effects/TweenEffects.h"
#include "base/Log.h"
#include "base/Random.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RandomSong.h"
#include "data/room/RoomData.h"
#include "dialog/angel/AngelNavigation.h"
#include "dialog/house/AvtDepartDlg.h"
#include "dialog/item/ItemDlg.h"
#include "dialog/options/OptionDlg.h"
#include "dialog/pet/PetInfoDlg.h"
#include "dialog/refine/RefineDlg.h"
#include "sound/PlaySE.h"
#include "sound/SoundEffectMgr.h"
#include "state/common/ActivityBox.h"
#include "state/common/RelationAnswers.h"
#include "system/InstanceMgr.h"
#include "system/config/ServerConfig.h"
#include "system/render/SceneMgr.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

namespace {

constexpr uint32_t kFadeMs = 1000;
constexpr int kEntrySound = 3;

/// The picture folders that the waiting rooms show.
constexpr std::string_view kRoomPictures[] = {"Room\\", "Bubble2\\", "Arrow\\"};

/// The doors of the rooms that have them: the first of those that close is the one the way out waits for.
constexpr std::array<std::string_view, 3> kDoorsOpening = {"tranwin11", "tranwin21", "tranwin31"};
constexpr std::array<std::string_view, 3> kDoorsClosing = {"tranwin12", "tranwin22", "tranwin32"};

constexpr std::string_view kFriendChatList = "FriendChatList";
constexpr const char* kRecordChatList = "RecordChatList";

bool IsPlayState(StateId id) {
    return id >= StateId::Teaching && id <= StateId::GamePlayVQ;
}

}  // namespace

void CRoomScreen::Load2DInterface() {
    for (const std::string_view folder : kRoomPictures) CUIPicMgr::Get().LoadPics(folder);
    if (m_variant.headMarks) CUIPicMgr::Get().LoadPics("PlantTip\\");
}

void CRoomScreen::Initialize() {
    CRoomData& room = CRoomData::Get();
    const bool backFromGame = IsPlayState(IScreens::Get().GetPreviousId());
    const bool removed = room.m_byOwnSlot != kNoPlace && room.m_aSlotState[room.m_byOwnSlot] == SlotState::Removed;
    // A player who is no longer in the room sees none of it on the way back: its layout is loaded only once it is
    // known to stay, so nothing of it shows during the fade and no door closes.
    if (removed || (backFromGame && !room.m_bStillInRoom)) return LeaveToLobby();
    LoadLayout(m_variant.layout);
    m_bBuilt = true;
    CQelUIMgr::Get().CloseMessageBox();
    CSceneMgr::Get().Clear();
    m_cast.m_isLeaving = [this] { return IsLeaving(); };
    m_cast.Build({.headMarks = m_variant.headMarks,
                  .figureTrails = m_variant.figureTrails,
                  .fewSwitches = m_variant.fewSwitches,
                  .stageMatch = m_variant.mascotSeat});
    BindShared();
    BindSeats();
    BindPanel();
    ListenForPlaces();
    ListenForGame();
    RefreshSeats();
    if (IScreens::Get().GetPreviousId() != StateId::Web) PlaySE(kEntrySound);
    // The rooms with doors sound their opening on their first frame, with the doors.
    if (!m_variant.doors) PlaySE(m_variant.openingSound);
    // Back from a game, the room as it is now follows: the game asked for it as it ended.
    CQelUIMgr::Get().FadeBack();
}

void CRoomScreen::MainStep() {
    if (m_bBuilt) StepBuiltRoom();
    // The opening sounds on the first frame even in a room that is left unbuilt. A room that is left before its first
    // frame (its player was put out meanwhile) has closed its doors already: opening them now would hold the closing
    // one back for ever.
    if (m_variant.doors && !std::exchange(m_bOpened, true)) {
        if (!IsLeaving()) {
            for (const std::string_view door : kDoorsOpening) FindEffect(door).Restart();
        }
        PlaySE(m_variant.openingSound);
    }
}

void CRoomScreen::StepBuiltRoom() {
    if (!m_bStarting) CSoundEffectMgr::Get().PlayScreenBgm();
    using enum ActivityRequest;
    const ActivityAction actions[] = {
        {Locker, [this] { OpenWardrobe(); }, true},
        {ItemBag, [this] { Open<CItemDlg>().Then([this] { OpenNextDialog(*this, ClosedDlg::Other); }); }},
        {Community, [this] { LeaveForHall(); }},
        {Alchemy, [this] { Open<CRefineDlg>(); }},
    };
    ServeActivityBox(Dialogs(), actions);
}

void CRoomScreen::Leave() {
    CQelUIMgr::Get().CloseScreenLayout();
    CSceneMgr::Get().Clear();
}

void CRoomScreen::OnEscape() {
    if (CDlgBase* dialog = Dialogs().GetNewest()) return dialog->OnEscape();
    OnLeaveRoomButton();
}

std::optional<StartRule> CRoomScreen::RuleOfRoom() const {
    const CRoomData& room = CRoomData::Get();
    if (room.m_bShowTime) return StartRule::ShowTime;
    switch (room.m_roomKind) {
    case RoomMode::MaleFemalePK: return StartRule::MenAgainstWomen;
    case RoomMode::Partner: return StartRule::Couples;
    default: return StartRule::Normal;
    }
}

void CRoomScreen::BindShared() {
    const CRoomData& room = CRoomData::Get();
    const bool lobbyChat = m_variant.lobbyChat;
    m_chat.Attach({.mainList = std::string(MainChatList()),
                   .recordList = lobbyChat ? kRecordChatList : "",
                   .expressionButton = "expression1",
                   .loudSpeakerButton = lobbyChat ? "LoudSpeaker" : "",
                   .actorAt = [this](size_t place) -> IChatActor* { return m_cast.GetActor(place); }});
    // Nothing in the game room shows its record.
    if (lobbyChat) HideCtrl(kRecordChatList);
    m_menu.m_sendMail = [this](const std::string&) { OnSendMailButton(); };
    m_cast.m_isTyping = [this] { return m_chat.IsTyping(); };
    for (const std::string_view list : {MainChatList(), kFriendChatList}) {
        Listen(Find<CCtlTextList>(list), &CCtlTextList::OnSelect, [this](CCtlBase*, int) { OnChatListClick(); });
    }
    Listen(m_menu.OnWhisper, [this](const std::string& name) { m_chat.StartWhisper(name); });
    Listen(m_cast.OnFigureMenu, [this](size_t place) {
        // The stage match's mascot has no menu.
        if (m_variant.mascotSeat && place == CRoomData::Get().m_byMasterSlot) return;
        if (const CPlayerInfo* player = CRoomData::Get().GetPlayer(place))
            m_menu.OpenPlayerPopMenu(player->m_szName, false);
    });
    Listen(m_cast.OnPetMenu, [this](size_t place) {
        const CPlayerInfo* player = CRoomData::Get().GetPlayer(place);
        if (player && OwnPlayer() && player->m_szName == OwnPlayer()->m_szName && player->GetCurPet())
            m_petActions.Open();
    });
    Listen(m_cast.OnFigureDoubleClick, [this](size_t place) {
        if (CRoomData::Get().IsMaster() && place != CRoomData::Get().m_byMasterSlot)
            SendSeatRequest(static_cast<uint8_t>(place), true);
    });

    Find<CCtlLabel>("servername").SetText(room.m_strAreaName);
    Find<CCtlLabel>("channelnum").SetText(room.m_strServerName);
    Find<CCtlLabel>("roomid").SetNumber(room.m_byRoomNumber);
    Find<CCtlLabel>("roomname").SetText(room.m_strRoomName);
    OnClick("leaveroom", [this] { OnLeaveRoomButton(); });
    OnClick("setting", [this] { OnSettingButton(); });
    OnClick("tools", [this] { Open<CItemDlg>().Then([this] { OpenNextDialog(*this, ClosedDlg::Other); }); });
    OnClick("RoomPet", [this] { Open<CPetInfoDlg>().Then([this] { OpenNextDialog(*this, ClosedDlg::Other); }); });
    OnMessage<RoomNameNotice>([this] { OnRoomNameBC(); });
    OnMessage<LeaveRoomAck>([this](const LeaveRoomAck& ack) {
        if (ack.result != 0) return CQelUIMgr::Get().CloseMessageBox();
        LeaveToLobby(true);
    });
    OnMessage<PutOutNotice>([this] { LeaveToLobby(); });
    OnMessage<AddFriendAck>(TellAddFriendResult);
    OnMessage<RemoveFriendAck>(TellRemoveFriendResult);
    OnMessage<AddToBlacklistAck>(TellAddToBlacklistResult);
    OnMessage<RemoveFromBlacklistAck>(TellRemoveFromBlacklistResult);
}

bool CRoomScreen::MayLeave() const {
    const CRoomData& room = CRoomData::Get();
    const CPlayerInfo* own = room.GetPlayerInOwnPlace();
    // The room's rules disable the button itself; a dialog over the room only covers it.
    const CCtlBase* button = Find("leaveroom").Get();
    return button && !button->IsDisabledItself() && !(own && own->m_byReady && !room.IsMaster()) && !m_bStarting;
}

void CRoomScreen::EnterStarAgency() {
    // A room on its way to a game is locked against leaving; the carnival itself has dealt with a ready guest.
    if (m_bStarting || IsLeaving()) return;
    Send(LeaveRoomReq{});
    CScreen::EnterStarAgency();
}

void CRoomScreen::OnLeaveRoomButton() {
    if (!MayLeave()) return;
    Send(LeaveRoomReq{});
    ShowWaiting("退回大厅……");
}

void CRoomScreen::OpenWardrobe() {
    // The room has no wardrobe of its own: the house's comes, with its pictures.
    CUIPicMgr::Get().LoadPics("MyHouseDlg\\");
    OpenHouseWardrobe(*this);
}

void CRoomScreen::LeaveForHall() {
    if (!MayLeave()) return;
    // The seat is given back first; its answer leads to the hall, not to where the room was entered from.
    m_variant.lobby = StateId::CommunityHall;
    OnLeaveRoomButton();
}

void CRoomScreen::LeaveToLobby(bool answered) {
    Departure departure{.fadeMs = kFadeMs};
    bool closing = false;
    // A room that was never built has no doors to close.
    if (m_variant.doors && m_bBuilt) {
        std::array<EffectRef<>, kDoorsClosing.size()> doors;
        std::ranges::transform(kDoorsClosing, doors.begin(),
                               [this](std::string_view door) { return FindEffect(door); });
        // The granted leave closes whichever doors there are; a player sent out goes through the doors only when all
        // of them are there.
        closing = answered || std::ranges::all_of(doors, [](const EffectRef<>& door) { return door.Get() != nullptr; });
        if (closing) {
            // A door still opening would hold the closing one back for ever.
            for (const std::string_view door : kDoorsOpening)
                FindEffect<CTweenEffect>(door).Call(&CTweenEffect::SnapToEnd);
            for (const EffectRef<>& door : doors) door.Restart();
            departure.exitEffect = doors.front();
        }
    }
    if (!m_variant.doors || closing || m_variant.leaveSoundWithoutDoors) PlaySE(m_variant.leaveSound);
    LeaveTo(m_variant.lobby, std::move(departure));
}

std::string_view CRoomScreen::MainChatList() const {
    return m_variant.lobbyChat ? "AllChatList" : "ChatList";
}

void CRoomScreen::OnChatListClick() {
    // A line of chat keeps its speaker's name.
    for (const std::string_view name : {MainChatList(), kFriendChatList}) {
        const CCtlTextList* list = Find<CCtlTextList>(name).Get();
        if (!list || list->IsDisabled()) continue;
        const ListRow* row = list->GetRow(list->GetSelectedItem());
        if (row && !row->tag.empty()) m_chat.StartWhisper(row->tag);
        return;
    }
}

StartSeats CRoomScreen::SeatsOfRoom() {
    StartSeats seats;
    for (size_t seat = 0; seat < kSeatCount; ++seat) {
        if (const CPlayerInfo* player = CRoomData::Get().GetPlayer(seat))
            seats[seat] = SeatedPlayer{static_cast<uint8_t>(player->m_byTeam), player->IsMale()};
    }
    return seats;
}

void CRoomScreen::OnStartButtonClick() {
    CRoomData& room = CRoomData::Get();
    room.m_teamLayout = TeamLayout::Free;
    const auto band = static_cast<uint8_t>(room.m_levelBand);
    const std::optional<StartRule> rule = RuleOfRoom();
    if (!rule) {
        // A mode that the server may know and this client does not: nothing is started.
        LogWarning("CRoomScreen::OnStartButtonClick", "room kind %d has no start rules",
                   static_cast<int>(room.m_roomKind));
        return;
    }
    const SongList& songs = SongsToDrawFrom(CServerConfig::Get(), room.m_playMode, room.m_byDevice);
    const StartDecision decision =
        DecideStart(*rule, SeatsOfRoom(), PairSongCandidates(songs, room.m_byDifficulty), band, [] { return Rand(); });
    if (const auto* refusal = std::get_if<std::string_view>(&decision)) return Notice(*refusal);
    const auto& plan = std::get<StartPlan>(decision);
    room.m_teamLayout = plan.layout;
    switch (plan.request) {
    case StartPlan::Request::Start: return Send(StartGameReq{});
    case StartPlan::Request::PairStart: return Send(*plan.pair);
    case StartPlan::Request::CoupleStart: return Send(CoupleStartReq{});
    }
}

void CRoomScreen::ListenForGame() {
    OnMessage(this, &CRoomScreen::OnStartAck);
    OnMessage<KeySeqStartAck>([this](const KeySeqStartAck& ack) {
        if (ack.result != 0) return;
        CRoomData::Get().m_nRoomSeed = ack.value;
        StartGame(StateId::GamePlayVQ);
    });
    OnMessage(this, &CRoomScreen::OnTitleBC);
    OnMessage(this, &CRoomScreen::OnOwnTitleAck);
}

void CRoomScreen::OnSettingButton() {
    Open<COptionDlg>();
}

void CRoomScreen::OnRoomNameBC() {
    Find<CCtlLabel>("roomname").SetText(CRoomData::Get().m_strRoomName);
}

void CRoomScreen::OnSendMailButton() {
    Notice("游戏等待房间禁止发送短信");
}

void CRoomScreen::OnReadyButton() {
    Send(ReadyReq{});
}

void CRoomScreen::OnTitleBC(const TitleNotice& notice) {
    for (size_t place = 0; place < kPlaceCount; ++place) {
        const CPlayerInfo* player = CRoomData::Get().GetPlayer(place);
        if (player && player->m_szName == notice.name) return OnTitle(place, notice.title, false);
    }
}

void CRoomScreen::OnOwnTitleAck(const OwnTitleAck& ack) {
    if (ack.result == 0) OnTitle(CRoomData::Get().m_byOwnSlot, ack.title, true);
}

void CRoomScreen::OnTitle(size_t place, uint8_t title, bool own) {
    CPlayerInfo* player = CRoomData::Get().GetPlayer(place);
    if (!player) return;
    player->m_byTitle = title;
    m_cast.SetTitle(place, title, own);
}

void CRoomScreen::OnStartAck(const StartGameAck& ack) {
    if (ack.result != 0) return ShowStartFailure(ack.result);
    CRoomData& room = CRoomData::Get();
    GameSong& song = room.m_aGameSong[0];
    // The chart that the play screen opens is that of the way of playing chosen with the channel.
    song.chartKey = room.m_byDevice == InputDeviceMode::DanceMat ? ack.matChart : ack.keyboardChart;
    song.bankKey = ack.bank;
    song.songId = room.m_nSongId;
    if (ack.seed) room.m_nRoomSeed = *ack.seed;
    room.m_teamLayout = LayoutOfGame(SeatsOfRoom());
    for (size_t place = 0; place < kPlaceCount; ++place) {
        if (CPlayerInfo* player = room.GetPlayer(place)) player->m_byMotionStyle = 255;
    }
    StartGame(room.m_specialMode == RoomSpecialMode::SkyDance ? StateId::GamePlayVQ : StateId::Gameplay);
}

void CRoomScreen::ShowStartFailure(int32_t code) {
    Find<CCtlButton>("start").SetChecked(true);
    ShowMsgBox(MessageKind::Close, StartFailureText(code));
}

void CRoomScreen::StartGame(StateId next, std::span<const uint8_t> groups) {
    CRoomData& room = CRoomData::Get();
    for (size_t seat = 0; seat < kSeatCount; ++seat) {
        CPlayerInfo* player = room.GetPlayer(seat);
        // A group is the first or the second; what an earlier match said goes with this start.
        if (player) player->m_byGroup = seat < groups.size() && groups[seat] != 0 ? 1 : 0;
        room.m_aRoster[seat] = player ? RosterEntry{player->m_szName, static_cast<uint8_t>(player->m_byTeam),
                                                    static_cast<uint8_t>(player->m_byDevice)}
                                      : RosterEntry{};
    }
    Find<CCtlButton>("start").SetChecked(false);
    CSoundEffectMgr::Get().StopBgm();
    GoToPlay(next);
}

void CRoomScreen::GoToPlay(StateId next) {
    m_bStarting = true;
    LeaveTo(next, {.waitText = "游戏开始……", .fadeMs = kFadeMs});
}
