/*
 * Runs the waiting rooms of a match, where the server gives the time and this side shows the
 * countdown until the game begins. BindPanel fits the shared room panel to a match, registers the
 * message handlers and then asks the server for the match's data. From then on MainStep drives the
 * countdown, and a successful MatchStartAck leads to OnMatchStartAck, which starts the game. The
 * stage room reuses this and replaces the requests, the timed signals, the escape list and the
 * start. Note speed and hit effect live in CRoomData, which the button handlers change directly.
 */
#include "state/room/StateMatchRoom.h"

#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlComboButton.h"
#include "2DControl/controls/CtlNumLabel.h"
#include "2DControl/dialog/EscapeHearers.h"
#include "base/Log.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomData.h"
#include "dialog/card/PlayerInformationDlg.h"
#include "dialog/house/CohabitHouseInfoDlg.h"
#include "dialog/item/ItemDlg.h"
#include "dialog/lobby/RiskResultDlg.h"
#include "dialog/options/OptionDlg.h"
#include "dialog/pet/PetInfoDlg.h"
#include "dialog/refine/RefineDlg.h"
#include "dialog/room/MusicSelDlg.h"
#include "net/msg/Hall.h"
#include "note/play/ScrollSpeed.h"
#include "platform/Clock.h"
#include "sound/PlaySE.h"
#include "system/InstanceMgr.h"
#include "system/config/ClientConfig.h"

using namespace Ctl2D;

namespace {

constexpr std::string_view kMatchModes[] = {"普通模式", "反键模式", "激战模式", "ShowTime"};
/// By NoteDirection.
constexpr std::string_view kNoteDirections[] = {"向上", "倾斜", "向下"};
/// The two views of the board, of which the one clicked is shown chosen.
constexpr std::string_view kViewModes[] = {"Lean", "Normal"};
constexpr int32_t kHitEffects = 11;
constexpr int kHitEffectMarks = 12;

constexpr RoomVariant kMatchRoom{.layout = "Room\\QelMatchRoom.xml",
                                 .lobby = StateId::MatchLobby,
                                 .ownStart = false,
                                 .doors = true,
                                 .leaveSoundWithoutDoors = false,
                                 .headMarks = true,
                                 .seatExtras = true,
                                 .lobbyChat = false,
                                 .figureTrails = false,
                                 .fewSwitches = true};
// Shares the layout file and the lobby with kMatchRoom; what differs is the two sounds and the
// mascot seat, which kMatchRoom leaves at RoomVariant's defaults.
constexpr RoomVariant kStageRoom{.layout = "Room\\QelMatchRoom.xml",
                                 .lobby = StateId::MatchLobby,
                                 .ownStart = false,
                                 .openingSound = 3,
                                 .leaveSound = 3,
                                 .doors = true,
                                 .mascotSeat = true,
                                 .headMarks = true,
                                 .seatExtras = true,
                                 .lobbyChat = false,
                                 .figureTrails = false,
                                 .fewSwitches = true};

/// The back key goes to the first of these that is open, in this order rather than the newest first: the songs, the
/// player's card, the house that it showed, the settings, the items, the pet, the pet's outing and the alchemy.
using MatchRoomEscapeHearers = EscapeHearers<CMusicSelDlg, CPlayerInformationDlg, CCohabitHouseInfoDlg, COptionDlg,
                                             CItemDlg, CPetInfoDlg, CRiskResultDlg, CRefineDlg>;
using StageRoomEscapeHearers = EscapeHearers<CMusicSelDlg, CPlayerInformationDlg, CCohabitHouseInfoDlg, COptionDlg,
                                             CItemDlg, CPetInfoDlg, CRiskResultDlg>;

/// The stage match's player in the second seat signals five seconds after entering, and with twenty seconds left.
constexpr uint8_t kSignallingSeat = 1;
constexpr uint32_t kFirstSignalSecond = 5;
constexpr uint32_t kSecondSignalLeft = 20;

std::optional<StartRule> MatchRule(bool showTimeAllowed) {
    const CRoomData& room = CRoomData::Get();
    // The flag goes before the room's kind: where ShowTime is not allowed, a room with the flag
    // set has no rule at all, even if its kind is Normal.
    if (room.m_bShowTime) return showTimeAllowed ? std::optional(StartRule::ShowTime) : std::nullopt;
    switch (room.m_roomKind) {
    case RoomMode::Normal: return StartRule::Normal;
    case RoomMode::MaleFemalePK: return StartRule::MenAgainstWomen;
    case RoomMode::Partner: return StartRule::Couples;
    default: return std::nullopt;
    }
}

/// A new state for one of the own pets; true when it is the current one, whose figure is then shown anew. Only the
/// first eight of the own pets are looked at.
bool TakeOwnPetState(const PetUpdateAck& ack) {
    constexpr size_t kPetsLookedAt = 8;
    CPlayerInfo* own = OwnPlayer();
    if (ack.result != 0 || !own) return false;
    for (std::optional<CPetInfo>& pet : std::span(own->m_apPet).first<kPetsLookedAt>()) {
        if (!pet || pet->m_nCode != ack.pet) continue;
        // The state is stored for whichever pet matches; the result only tells whether the figure
        // must be redrawn. The comparison is by address, so it relies on GetCurPet pointing into
        // this same array.
        pet->m_state = static_cast<PetState>(ack.value);
        return own->GetCurPet() == &*pet;
    }
    return false;
}

}  // namespace

CStateMatchRoom::CStateMatchRoom() : CStateMatchRoom(kMatchRoom) {}

CStateMatchRoom::CStateMatchRoom(RoomVariant variant) : CRoomScreen(variant) {
    ShowCornerLoadingPicture();
}

void CStateMatchRoom::BindPanel() {
    const CRoomData& room = CRoomData::Get();
    for (const char* hidden : {"look", "play", "start", "ready", "tools"}) HideCtrl(hidden);
    for (const char* disabled : {"leaveroom", "songselect", "tools", "invite", "changeroomname", "roomangel"})
        DisableCtrl(disabled);
    for (const char* team : {"teamA", "teamB", "teamC", "teamFreedom"}) DisableCtrl(team);
    // A match names no level for its song, and it offers neither the covers, the two views of the board nor the cheer
    // bands' marks.
    for (const char* hidden : {"songlevel", "disabble", "revdis", "Lean", "Normal"}) HideCtrl(hidden);
    HideCtrlRange("Cheerband", 0, static_cast<int>(kSeatCount) - 1);
    for (const std::string_view view : kViewModes) OnClick(view, [this, view] { OnViewModeButton(view); });
    // The room writes nothing into these: they keep what the layout gives them, and a layout must have them.
    for (const char* label : {"dancemode1", "hiteftname", "CheerbandAmount"}) Find<CCtlLabel>(label);
    ShowMatchModes();
    // The start is the server's, but the rules stay in place for a master who has the button.
    OnClick("start", [this] { OnStartButtonClick(); });
    OnClick("ready", [this] { OnReadyButton(); });
    OnClick("songpre", [this] { OnSongSpeedButton(-1); });
    OnClick("songnext", [this] { OnSongSpeedButton(1); });
    OnClick("eftpre", [this] { OnHitEffectButton(-1); });
    OnClick("eftnext", [this] { OnHitEffectButton(1); });
    // Only the end time is stored here; the flag lets MainStep begin drawing, and a later notice
    // simply moves the end.
    OnMessage<MatchTimeAck>([this](const MatchTimeAck& notice) {
        m_nCountdownEnd = notice.endTime;
        m_bCountdown = true;
    });
    OnMessage<MatchStartAck>([this](const MatchStartAck& ack) {
        if (ack.result == 0) OnMatchStartAck(ack);
    });
    // The arrows come from the room's key catcher.
    m_cast.HearKeysFrom(Find("shortcut"));
    ListenForOwnPets();
    m_tuneName.Bind();
    BindNoteDirection();
    SetHitEffect(room.m_nHitEffect);
    ShowRoomSettings();
    // Sent last, once the handlers for the time and the start are in place to receive what comes
    // back.
    AskForMatch();
}

bool CStateMatchRoom::TakesEscapeOver(const CDlgBase& dialog) const {
    // Must use the same list as OnEscape; a dialog claimed here but missing there would not be
    // handed the key by this room.
    return MatchRoomEscapeHearers::Includes(dialog);
}

void CStateMatchRoom::OnEscape() {
    PassEscape(MatchRoomEscapeHearers::FirstOpen(Dialogs()));
}

void CStateMatchRoom::PassEscape(CDlgBase* hearer) {
    if (hearer) return hearer->OnEscape();
    // With none of the listed dialogs open, the back key acts as the leave button.
    OnLeaveRoomButton();
}

void CStateMatchRoom::ListenForOwnPets() {
    // The own pets changed elsewhere: the figure shows the current one again.
    OnMessage<PetChangedNotice>([this] {
        const CPlayerInfo* own = OwnPlayer();
        if (own && own->GetCurPet()) m_cast.UpdatePet(CRoomData::Get().m_byOwnSlot, true);
    });
    OnMessage<PetUpdateAck>([this](const PetUpdateAck& ack) {
        if (TakeOwnPetState(ack)) m_cast.UpdatePet(CRoomData::Get().m_byOwnSlot, true);
    });
}

void CStateMatchRoom::ShowMatchModes() {
    const uint8_t shown = CRoomData::Get().m_byMatchMode;
    for (int mode = 0; mode < static_cast<int>(std::size(kMatchModes)); ++mode)
        Find<CCtlLabel>(Format("matchmode%d", mode)).SetText(kMatchModes[mode]).SetVisible(mode == shown);
}

void CStateMatchRoom::OnViewModeButton(std::string_view clicked) {
    for (const std::string_view view : kViewModes) Find<CCtlButton>(view).SetChecked(view == clicked);
}

void CStateMatchRoom::BindNoteDirection() {
    OnClick("chose", [this] { OnChoseButton(); });
    OnItemClick("chose_list", [this](int index) { OnNoteDirectionChosen(index); });
    const auto list = Find<CCtlComboButton>("chose_list");
    list.With([this](CCtlComboButton& combo) {
        for (int index = 0; index < static_cast<int>(std::size(kNoteDirections)); ++index) {
            combo.SetItemText(index, kNoteDirections[index]);
            // The stage match's buttons have an outline of their own.
            CCtlButton* button = combo.GetButton(index);
            if (m_bSceneFixed && button) button->SetShadow(OutlineKind::Thin, 0xff593e0a);
        }
    });
    list.Hide();
    UpdateNoteDirection();
}

void CStateMatchRoom::OnChoseButton() {
    const auto list = Find("chose_list");
    list.SetVisible(!list.IsVisible());
}

void CStateMatchRoom::OnNoteDirectionChosen(int index) {
    if (index < 0 || index >= static_cast<int>(std::size(kNoteDirections))) return;
    const auto direction = static_cast<NoteDirection>(index);
    CClientConfig::Get().SetNoteDirection(direction);
    // The play screen reads the scroll from the session.
    CClientConfig::Get().Session().downScroll = direction == NoteDirection::Down;
    Find<CCtlLabel>("CurChose").SetText(kNoteDirections[index]);
    HideCtrl("chose_list");
}

// Called from MainStep as well, so a change of the room's play mode reaches the button and the
// label without a notice of its own.
void CStateMatchRoom::UpdateNoteDirection() {
    // The move-up and drum charts, and the reversed keys, have one direction only.
    const PlayMode mode = CRoomData::Get().m_playMode;
    const bool fixed = mode == PlayMode::Reverse || mode == PlayMode::MoveUp || mode == PlayMode::Drum;
    EnableCtrl("chose", !fixed);
    // The stored choice itself becomes upward, and it stays so after the room goes back to a mode
    // with a free choice.
    if (fixed) CClientConfig::Get().SetNoteDirection(NoteDirection::Up);
    // A stored value outside the names, even a negative one, becomes a large unsigned number, and
    // std::min then lands on the last name: 7 is shown as index 2.
    const auto direction = static_cast<size_t>(CClientConfig::Get().GetNoteDirection());
    Find<CCtlLabel>("CurChose")
        .SetText(fixed ? "默认" : kNoteDirections[std::min(direction, std::size(kNoteDirections) - 1)]);
}

void CStateMatchRoom::AskForMatch() {
    // This signal carries the default value of the message; the stage room leaves it out here and
    // sends its own by the clock.
    Send(MatchSignalReq{});
    Send(MatchRoomInfoReq{});
    Send(MatchTimeReq{});
}

std::optional<StartRule> CStateMatchRoom::RuleOfRoom() const {
    return MatchRule(true);
}

void CStateMatchRoom::MainStep() {
    CRoomScreen::MainStep();
    // Until the panel is built there are no controls for the steps below to write to.
    if (!m_bBuilt) return;
    UpdateNoteDirection();
    if (m_bCountdown) UpdateCountdown();
}

void CStateMatchRoom::UpdateCountdown() {
    const auto face = FaceOfCountdown(m_nCountdownEnd, NormalTimer().Now(), m_nBeepCount);
    if (!face) return;
    Find<CCtlNumLabel>("time_minute").SetNumber(static_cast<int>(face->minutes));
    Find<CCtlNumLabel>("time_second").SetNumber(static_cast<int>(face->seconds));
    if (face->sound) PlaySE(*face->sound);
}

void CStateMatchRoom::RefreshButtons() {
    const CRoomData& room = CRoomData::Get();
    for (const char* button : {"start", "ready"}) Find(button).SetActive(false);
    for (const char* button : {"songselect", "changeroomname"}) DisableCtrl(button);
    const bool spectator = room.IsSpectator();
    EnableCtrl("songpre", !spectator);
    EnableCtrl("songnext", !spectator);
    // A spectator can take a seat only while one is free: with kSeatCount players the button is
    // disabled.
    if (spectator) EnableCtrl("play", room.CountPlayers() < static_cast<int>(kSeatCount));
    else EnableCtrl("look");
    if (room.m_wAreaId == Area::kMatch) {
        for (const char* team : {"teamA", "teamB", "teamC", "teamFreedom"}) DisableCtrl(team);
    }
}

void CStateMatchRoom::ShowRoomSettings() {
    ShowSongInfo();
    // The stage room skips this, since its own BindPanel sets the scene once.
    if (!m_bSceneFixed) OnSceneChangeBC();
}

void CStateMatchRoom::ShowSongInfo() {
    // A match never shows its song.
    Find<CCtlLabel>("songname").SetText(" 赛事指定歌曲 ");
    Find<CCtlLabel>("songid").SetText(" ");
    Find<CCtlLabel>("songspeed").SetTextF("%.1f", CScrollSpeed::FactorOf(CRoomData::Get().m_byNoteSpeed));
}

void CStateMatchRoom::OnSceneChangeBC() {
    SetScene(CRoomData::Get().m_nScene, CRoomData::Get().m_byRoomOption != 0);
}

void CStateMatchRoom::SetScene(int32_t scene, bool hidden) {
    // Clearing the marks first leaves at most one showing. A hidden scene shows only the random
    // mark, and a number without a mark shows none and is logged.
    HideCtrlRange("scene", 0, CMusicSelDlg::kLastScene);
    ShowCtrl("randomscene", hidden);
    if (hidden) return;
    // The server also has scenes that no mark shows.
    if (scene < 0 || scene > CMusicSelDlg::kLastScene)
        return LogWarning("CStateMatchRoom::SetScene", "scene %d has no mark", scene);
    ShowCtrl(Format("scene%d", scene));
}

void CStateMatchRoom::OnHitEffectButton(int step) {
    SetHitEffect(CRoomData::Get().m_nHitEffect + step);
}

void CStateMatchRoom::SetHitEffect(int32_t effect) {
    CRoomData& room = CRoomData::Get();
    // C++ keeps the sign in a remainder, so the count is added before the second one: stepping
    // back from 0 gives (-1 + 11) % 11 = 10, and stepping on from 10 gives 0.
    room.m_nHitEffect = (effect % kHitEffects + kHitEffects) % kHitEffects;
    HideCtrlRange("hiteft", 1, kHitEffectMarks);
    ShowCtrl(Format("hiteft%d", room.m_nHitEffect + 1));
}

void CStateMatchRoom::OnSongSpeedButton(int step) {
    CRoomData& room = CRoomData::Get();
    const int count = CScrollSpeed::kOptionCount;
    // The sum is an int, so stepping back from 0 gives -1 rather than wrapping to 255; it ends at
    // count - 1, and the result is stored only when back in range.
    room.m_byNoteSpeed = static_cast<uint8_t>(((room.m_byNoteSpeed + step) % count + count) % count);
    Find<CCtlLabel>("songspeed").SetTextF("%.1f", CScrollSpeed::FactorOf(room.m_byNoteSpeed));
}

void CStateMatchRoom::OnMatchStartAck(const MatchStartAck& ack) {
    CRoomData& room = CRoomData::Get();
    room.m_teamLayout = TeamLayout::Free;
    room.ClearActivityPrizes();
    // The span borrows the groups from `ack` and holds only while that message lives; without
    // groups an empty one is passed.
    StartGame(StateId::GameplayMatch, ack.groups ? std::span<const uint8_t>(*ack.groups) : std::span<const uint8_t>{});
}

CStateMatchRoom_Stage::CStateMatchRoom_Stage() : CStateMatchRoom(kStageRoom) {
    // Set in the constructor, so BindPanel has to run after construction: the base part of it
    // already reads the flag for the button outlines and for skipping the scene.
    m_bSceneFixed = true;
}

void CStateMatchRoom_Stage::BindPanel() {
    // The base binds first and, through this room's own AskForMatch, already sends its two
    // requests.
    CStateMatchRoom::BindPanel();
    FindOptional("Cairen").Hide();
    Find<CCtlLabel>("roomname").With([](CCtlLabel& label) { label.SetShadow(OutlineKind::Shadow, 0xff920052); });
    // The stage's mark is set once: this room takes no notice of a change.
    SetScene(CRoomData::Get().m_nScene, CRoomData::Get().m_byRoomOption != 0);
    // Zero stands for not entered yet in UpdateCountdown, which counts the first signal's five
    // seconds from here.
    m_nEnterTime = NormalTimer().Now();
}

bool CStateMatchRoom_Stage::TakesEscapeOver(const CDlgBase& dialog) const {
    // This list ends before CRefineDlg, so that dialog is neither claimed here nor looked for in
    // OnEscape.
    return StageRoomEscapeHearers::Includes(dialog);
}

void CStateMatchRoom_Stage::OnEscape() {
    PassEscape(StageRoomEscapeHearers::FirstOpen(Dialogs()));
}

void CStateMatchRoom_Stage::AskForMatch() {
    Send(MatchRoomInfoReq{});
    Send(MatchTimeReq{});
}

std::optional<StartRule> CStateMatchRoom_Stage::RuleOfRoom() const {
    return MatchRule(false);
}

void CStateMatchRoom_Stage::UpdateCountdown() {
    const uint32_t now = NormalTimer().Now();
    // Past the end the unsigned subtraction below would wrap to a huge number of seconds;
    // returning also leaves the digits as last drawn.
    if (Clock::HasPassed(now, m_nCountdownEnd)) return;
    const uint32_t left = (m_nCountdownEnd - now) / 1000;
    if (CRoomData::Get().m_byOwnSlot == kSignallingSeat && m_nEnterTime != 0) {
        // Whole seconds are compared, so the signal goes out on a step between 5000 and 5999 ms
        // after entering, and the state keeps later steps in that second from repeating it.
        if (m_nSignalState == 0 && (now - m_nEnterTime) / 1000 == kFirstSignalSecond) {
            Send(MatchSignalReq{0});
            m_nSignalState = 1;
        }
        // Goes out only after the first signal. 20999 ms left still counts as 20, so the window
        // opens there and closes below 20000.
        if (m_nSignalState == 1 && left == kSecondSignalLeft) {
            Send(MatchSignalReq{1});
            m_nSignalState = 2;
        }
    }
    CStateMatchRoom::UpdateCountdown();
}

void CStateMatchRoom_Stage::OnMatchStartAck(const MatchStartAck& ack) {
    CRoomData& room = CRoomData::Get();
    // The prizes are read only together with the round values; otherwise the room keeps what it
    // had. Index 1 is the men's, 0 the women's.
    if (ack.roundValues) {
        room.m_nStageRoundValue = *ack.roundValues;
        room.m_nStageRewardItem[1] = ack.menPrizes;
        room.m_nStageRewardItem[0] = ack.womenPrizes;
    }
    room.m_teamLayout = TeamLayout::Free;
    StartGame(StateId::GameplayMatchStage,
              ack.groups ? std::span<const uint8_t>(*ack.groups) : std::span<const uint8_t>{});
}
