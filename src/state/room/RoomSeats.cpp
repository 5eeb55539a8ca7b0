/*
 * Keeps the seats' controls, figures and portraits in step with the room data, and sends the seat
 * and team requests that clicks ask for. A click on a seat only sends; the seat changes when a
 * notice comes back through the handlers that ListenForPlaces binds. Those handlers mostly end in
 * RefreshSeats, which works everything out afresh from CRoomData and so can be called after any
 * change. Figures are the cast's business and are built or removed separately. The portraits are
 * the exception to working afresh: m_portraits remembers whose record each one was made from.
 */
#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlButton.h"
#include "avatar/AvatarBuilder.h"
#include "avatar/AvatarPacks.h"
#include "avatar/dress/DressTables.h"
#include "avatar/view/CtlAvtShow.h"
#include "base/Log.h"
#include "data/chat/ChatSysMgr.h"
#include "data/room/RoomData.h"
#include "dialog/card/CardOpener.h"
#include "state/room/RoomScreen.h"
#include "state/room/RoomTitles.h"
#include "system/InstanceMgr.h"
#include "system/files/Pack.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

// The seats' panel, and what the room does when players come, go and change places.

namespace {

constexpr Color kArrivalColor = 0xff72c2ff;
/// Where the pictures of the photo stickers are.
constexpr std::string_view kItemPictures = "Item2D_Pack\\";

/// The team buttons, by team number.
constexpr const char* kTeamButtons[] = {"teamFreedom", "teamA", "teamB", "teamC"};

// Without a record in the own place, the team comes from the room data's separate field, so there
// is still a button to mark.
Team OwnTeam() {
    const CRoomData& room = CRoomData::Get();
    const CPlayerInfo* own = room.GetPlayerInOwnPlace();
    return own ? own->m_byTeam : room.m_byOwnTeam;
}

std::string SeatControl(std::string_view prefix, size_t seat) {
    return Format("%s%d", prefix, static_cast<int>(seat));
}

}  // namespace

void CRoomScreen::BindSeats() {
    for (size_t seat = 0; seat < kSeatCount; ++seat) {
        // Buttons, photo stickers and portrait views are numbered from 1 in the layout, marks and
        // names from 0: seat 0 has AvatarCtl1 and AvatarDatoutie1, but close0, master0 and
        // AvatarName0.
        const std::string button = SeatControl("AvatarCtl", seat + 1);
        OnClick(button, [this, seat] { OnSeatButton(seat); });
        OnRightDown(button, [this, seat] { OnSeatMenu(seat); });
        for (const char* mark : {"close", "charready", "master"}) HideCtrl(SeatControl(mark, seat));
        Find(SeatControl("charready", seat)).SetBackgroundFrames({CUIPicMgr::Get().GetPic("Room\\Room66.an")});
        // These two stay hidden for good in a room without seatExtras, as RefreshSeats shows them
        // only where that is set.
        FindOptional(SeatControl("havepet", seat)).Hide();
        FindOptional(SeatControl("AvatarDatoutie", seat + 1)).Hide();
    }
    if (m_variant.mascotSeat) Find("master0").SetBackgroundFrames({CUIPicMgr::Get().GetPic("Room\\master.an")});
    for (int team = 0; team < static_cast<int>(std::size(kTeamButtons)); ++team)
        OnClick(kTeamButtons[team], [this, team] { OnTeamButton(static_cast<Team>(team)); });
    HideTeamMarks();
    SetTeam(OwnTeam());
}

void CRoomScreen::OnSeatButton(size_t seat) {
    SendSeatRequest(static_cast<uint8_t>(seat), false);
}

void CRoomScreen::SendSeatRequest(uint8_t place, bool wide) {
    Send(SeatReq{place, wide});
}

// The record is looked up at the click, so an empty seat opens nothing. Mail chosen on the card
// ends in the room's own refusal.
void CRoomScreen::OnSeatMenu(size_t seat) {
    const CPlayerInfo* player = CRoomData::Get().GetPlayer(seat);
    if (!player) return;
    OpenPlayerCard(*this, player->m_szName, player->m_bySex,
                   {.whisper = [this](const std::string& to) { m_chat.StartWhisper(to); },
                    .mail = [this](const std::string&) { OnSendMailButton(); }});
}

void CRoomScreen::HideTeamMarks() {
    for (const char* button : kTeamButtons) Find<CCtlButton>(button).SetChecked(false);
}

// Checks one button and unchecks none, so callers run HideTeamMarks first. After that, a team
// without a button, such as 4, leaves no button marked.
void CRoomScreen::SetTeam(Team team) {
    const auto index = static_cast<size_t>(team);
    // The server may know more teams than the room shows.
    if (index >= std::size(kTeamButtons)) {
        LogWarning("CRoomScreen::SetTeam", "team %d is no team", static_cast<int>(index));
        return;
    }
    Find<CCtlButton>(kTeamButtons[index]).SetChecked(true);
}

// The choice is marked at once, ahead of any answer. A later notice for the own place clears the
// marks and sets the team it names.
void CRoomScreen::OnTeamButton(Team team) {
    HideTeamMarks();
    SetTeam(team);
    Send(TeamReq{static_cast<int32_t>(team)});
}

void CRoomScreen::OnTeamChangeBC(const TeamNotice& notice) {
    if (notice.place == CRoomData::Get().m_byOwnSlot) {
        HideTeamMarks();
        SetTeam(notice.team);
    }
    // The own button is dealt with above this check because the own place may be a spectator's;
    // only seats have a name to colour. ShowSeatNames takes its colours from the records, not from
    // the notice.
    if (notice.place >= kSeatCount) return;
    m_cast.SetTeamColor(notice.place, notice.team);
    ShowSeatNames();
}

void CRoomScreen::OnRoomRefresh() {
    m_cast.BuildActors();
    RefreshSeats();
    ShowRoomSettings();
}

// OnSlotStates passes spectators' places as well, which have no such controls and are dropped
// here. The name shows wherever there is a record, whatever `closed` says.
void CRoomScreen::ShowSeat(size_t seat, bool closed) {
    if (seat >= kSeatCount) return;
    ShowCtrl(SeatControl("close", seat), closed);
    ShowCtrl(SeatControl("AvatarName", seat), CRoomData::Get().GetPlayer(seat) != nullptr);
}

void CRoomScreen::ShowSeatNames() {
    PictureFrames teams;
    CUIPicMgr::Get().GetPic("Room\\Team.an", &teams);
    for (size_t seat = 0; seat < kSeatCount; ++seat) {
        const CPlayerInfo* player = CRoomData::Get().GetPlayer(seat);
        const auto label = Find<CCtlLabel>(SeatControl("AvatarName", seat));
        label.SetText(player ? player->m_szName : "");
        if (!player) continue;
        label.SetTextColor(TeamColor(player->m_byTeam));
        const auto team = static_cast<size_t>(player->m_byTeam);
        // The team number picks the frame: team 2 takes the third picture. A team beyond the last
        // frame leaves the label's background as it was.
        if (team < teams.size()) label.SetBackgroundFrames({teams[team]});
    }
}

void CRoomScreen::RefreshSeats() {
    const CRoomData& room = CRoomData::Get();
    bool anyone = false;
    for (size_t seat = 0; seat < kSeatCount; ++seat) {
        ShowSeat(seat, room.m_aSlotState[seat] == SlotState::Closed);
        const CPlayerInfo* player = room.GetPlayer(seat);
        // An occupied slot is not enough: the record must exist and place its player in this very
        // room. As this is true only with a record, the lines below use `player` without asking
        // again.
        const bool present =
            room.m_aSlotState[seat] == SlotState::Occupied && player && player->m_byLocation == room.m_byRoomNumber;
        anyone = anyone || present;
        // The game room marks its master and who is ready. The match rooms mark everyone who is there, and no
        // master but the stage match's mascot.
        const bool mascot = m_variant.mascotSeat && seat == 0;
        // With the master in seat 2 of the game room, master2 shows and charready2 stays hidden
        // whatever the ready flag says, while seat 3 shows charready3 only once its player is
        // ready. In the stage match, seat 0 has the master's mark and each other player present
        // has charready.
        const bool master = present && (m_variant.ownStart ? seat == room.m_byMasterSlot : mascot);
        ShowCtrl(SeatControl("master", seat), master);
        const bool ready = present && (m_variant.ownStart ? !master && player->m_byReady : !mascot);
        ShowCtrl(SeatControl("charready", seat), ready);
        if (m_variant.seatExtras) FindOptional(SeatControl("havepet", seat)).SetVisible(present && player->GetCurPet());
    }
    // Spectators count by their record alone, so a room with nobody seated but one onlooker still
    // enables the layer.
    for (size_t place = kSeatCount; place < kPlaceCount; ++place) anyone = anyone || room.GetPlayer(place);
    CQelUIMgr::Get().EnableScreenLayer(anyone);
    RefreshButtons();
    ShowSeatNames();
    if (m_variant.seatExtras) UpdatePhotoStickers();
    ShowPortraits();
}

void CRoomScreen::UpdatePhotoStickers() {
    // The stage match's mascot shows none.
    for (size_t seat = m_variant.mascotSeat ? 1 : 0; seat < kSeatCount; ++seat) {
        const auto sticker = FindOptional<CCtlLabel>(SeatControl("AvatarDatoutie", seat + 1));
        const CPlayerInfo* player = CRoomData::Get().GetPlayer(seat);
        // An empty seat hides its sticker too, or that of a player who has left would stay. Where
        // a mascot sits, the loop starts at 1 and the first sticker remains as BindSeats hid it.
        if (!player || player->m_nPhotoSticker == kNoItem) {
            sticker.Hide();
            continue;
        }
        sticker.SetPicture(std::string(kItemPictures).append(GetDressTable()[player->m_nPhotoSticker].preview)).Show();
    }
}

void CRoomScreen::ShowPortraits() {
    constexpr Vec3 kHeadOffset{0, -135, 0};
    constexpr float kHeadScale = 5.5f;
    for (size_t seat = 0; seat < kSeatCount; ++seat) {
        const CPlayerInfo* player = CRoomData::Get().GetPlayer(seat);
        const auto view = FindOptional<CCtlAvtShow>(SeatControl("AvatarView", seat + 1)).SetVisible(player != nullptr);
        // Compares record addresses, not contents: new clothes in the same record go unnoticed
        // unless Redress has cleared the entry. The new address is stored even where the layout
        // has no view.
        if (player == std::exchange(m_portraits[seat], player)) continue;
        CCtlAvtShow* show = view.Get();
        if (!show) continue;
        // Cleared before the check for a player, so that a seat just vacated loses its old
        // portrait.
        show->Clear();
        if (!player) continue;
        const CPackScope pack(AvatarPack::kPlayers);
        show->SetViewOffset(kHeadOffset.x, kHeadOffset.y, kHeadOffset.z);
        show->SetViewScale(kHeadScale);
        show->AttachModel(CreateRoomFigure(*player), player->IsMale());
    }
}

// The handlers that take no argument learn what changed from CRoomData, so it must already hold
// the news when they run.
void CRoomScreen::ListenForPlaces() {
    OnMessage(this, &CRoomScreen::OnPlayerEnter);
    OnMessage(this, &CRoomScreen::OnPlayerLeave);
    OnMessage<PlaceStateNotice>([this] { OnSlotStates(); });
    OnMessage<RoomRefreshAck>([this] { OnRoomRefresh(); });
    OnMessage<PlayerMovedNotice>([this](const PlayerMovedNotice& notice) { OnPlayerMoved(notice.change); });
    OnMessage<PlacesSwappedNotice>([this](const PlacesSwappedNotice& notice) {
        m_cast.Remove(notice.change.to);
        OnPlayerMoved(notice.change);
    });
    OnMessage(this, &CRoomScreen::OnTeamChangeBC);
    OnMessage<ReadyNotice>([this] { RefreshSeats(); });
    OnMessage(this, &CRoomScreen::OnSong);
    OnMessage(this, &CRoomScreen::OnOutfitChanged);
    OnMessage(this, &CRoomScreen::OnRedressBC);
    OnMessage<SceneNotice>([this] { ShowRoomSettings(); });
    OnMessage<RoomModeNotice>([this] { ShowRoomSettings(); });
}

void CRoomScreen::OnPlayerEnter(const IntoRoomNotice& notice) {
    if (notice.place >= kPlaceCount) return;
    RefreshSeats();
    // The figure has to exist before the arrival is announced, since AnnounceArrival stays silent
    // for a place without one.
    m_cast.Rebuild(notice.place);
    AnnounceArrival(notice.place);
}

void CRoomScreen::AnnounceArrival(size_t place) {
    const CPlayerInfo* player = CRoomData::Get().GetPlayer(place);
    if (!player || !m_cast.GetActor(place)) return;
    const char* what = place < kSeatCount ? " 进入舞台游戏" : " 进入舞台旁观";
    CChatSysMgr::Get().AddChatLine(player->m_szName + what, kArrivalColor);
}

void CRoomScreen::OnPlayerLeave(const PlayerLeftNotice& notice) {
    if (notice.place >= kPlaceCount) return;
    // The name is read from the figure, so the line must be written before Remove takes the figure
    // away. A place without a figure leaves unannounced.
    if (const CSceneActor* actor = m_cast.GetActor(notice.place))
        CChatSysMgr::Get().AddChatLine(actor->m_szName + " 离开舞台", kArrivalColor);
    m_cast.Remove(notice.place);
    RefreshSeats();
}

// Open and closed places change only their seat's controls. A removed one also loses its figure,
// and the marks, buttons and portraits are worked out again.
void CRoomScreen::OnSlotStates() {
    const CRoomData& room = CRoomData::Get();
    for (size_t place = 0; place < kPlaceCount; ++place) {
        switch (room.m_aSlotState[place]) {
        case SlotState::Open: ShowSeat(place, false); break;
        case SlotState::Closed: ShowSeat(place, true); break;
        case SlotState::Removed:
            m_cast.Remove(place);
            RefreshSeats();
            ShowSeat(place, false);
            break;
        case SlotState::Occupied: break;
        }
    }
}

void CRoomScreen::OnPlayerMoved(const PlaceChange& change) {
    // After a swap the own player can be at either end: with `from` 1 and `to` 4, someone who sat
    // in 4 now has own slot 1, which is `from`.
    const uint8_t own = CRoomData::Get().m_byOwnSlot;
    // The room data has moved the own place already.
    if (change.from == own || change.to == own) m_cast.ResetCamera();
    // Either place may now belong to someone else or to nobody, so neither keeps its old figure
    // when BuildActors runs.
    m_cast.Remove(change.from);
    m_cast.Remove(change.to);
    m_cast.BuildActors();
    RefreshSeats();
    HideTeamMarks();
    SetTeam(OwnTeam());
}

void CRoomScreen::OnOutfitChanged(const OutfitNotice& notice) {
    CPlayerInfo* player = CRoomData::Get().GetPlayer(notice.place);
    if (!player) return;
    // The handler itself brings the record up to date, and does so before Redress, which draws on
    // it. For a figure in a preset outfit the values are stored all the same.
    player->m_byBeforeTeam = notice.beforeTeam;
    player->m_byBodySize = notice.bodySize;
    player->m_anOutfitValue = {notice.firstOutfit, notice.secondOutfit, notice.thirdOutfit};
    player->m_nPhotoSticker = notice.photoSticker;
    // The stage match marks a few items' features as its own.
    player->SetWornItems(notice.items, m_variant.mascotSeat ? StageMatchFeaturesOfItem : FeaturesOfItem);
    player->FillDefaultAvatar();
    // A figure in a preset outfit keeps it; so does one whose style only builds it from the record.
    if (player->m_byMotionStyle == kNoPresetOutfit) Redress(notice.place, RedressCause::Outfit);
}

// Unlike an outfit, a new look is passed on to Redress whatever the motion style.
void CRoomScreen::OnRedressBC(const RedressNotice& notice) {
    CPlayerInfo* player = CRoomData::Get().GetPlayer(notice.place);
    if (!player) return;
    player->m_nLook = notice.look;
    Redress(notice.place, RedressCause::Look);
}

void CRoomScreen::Redress(size_t place, RedressCause cause) {
    m_cast.Redress(place, cause);
    // Forgetting the record makes ShowPortraits see a change: for seat 3, null no longer equals
    // the player's address, so that one portrait is rebuilt and the others are left alone.
    // Spectators have no portrait to forget.
    if (place < kSeatCount) m_portraits[place] = nullptr;
    ShowPortraits();
}

void CRoomScreen::OnSong(const SongNotice& notice) {
    // The notice is the only news of a key-sequence song.
    CRoomData& room = CRoomData::Get();
    // Stored before ShowRoomSettings, so a variant that shows the song finds the new number in the
    // room data.
    if (room.m_specialMode == RoomSpecialMode::SkyDance) room.m_nKeySeqSongId = notice.songId;
    ShowRoomSettings();
}
