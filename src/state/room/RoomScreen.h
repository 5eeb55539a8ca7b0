#pragma once

#include <span>

#include "data/chat/ChatBar.h"
#include "state/common/PetOuting.h"
#include "state/common/PlayerMenu.h"
#include "state/common/Screen.h"
#include "state/room/PetActionMenu.h"
#include "state/room/RoomCast.h"
#include "state/room/StartRules.h"

/// What the three waiting rooms differ in.
struct RoomVariant {
    std::string_view layout;
    StateId lobby = StateId::Lobby;  ///< Where leaving goes.
    /// The game room shows its own start and ready buttons; the match rooms leave the start to the server.
    bool ownStart = true;
    int openingSound = 231;
    int leaveSound = 230;
    /// The match rooms open three doors on their first frame and close them on the way out, which then waits for the
    /// first door as well as for the fade.
    bool doors = false;
    /// Sent out of a room whose layout lacks one of its doors, the room leaves at once, and in silence unless this is
    /// set.
    bool leaveSoundWithoutDoors = true;
    /// The stage match's first seat holds its mascot, which shows the master's mark and idles in its own motions; the
    /// stage match's figures also stand and take their switches as its room has them.
    bool mascotSeat = false;
    /// The match rooms' heads show the family's emblem and the plant tips too.
    bool headMarks = false;
    /// The match rooms' seats mark a player who has a pet with them, and show each player's photo sticker.
    bool seatExtras = false;
    /// The game room's chat bar is named as the lobbies' are, keeps a record of its main list and has the loudspeaker;
    /// the match rooms' names its main list as the play screens do and has neither.
    bool lobbyChat = true;
    /// The game room steps its figures' hand and item trails, their timed action effects and the sparkles of the
    /// sparkling clouds; the match rooms leave them be.
    bool figureTrails = true;
    /// The match rooms' new figures take the switches of only some of their players' display flags.
    bool fewSwitches = false;
};

/// The shared part of the game room and the two match rooms: seats and spectators as figures on the room's stage,
/// the seats' panel, teams, chat, the player menu, leaving, and the start of a game. The variants add their own panel
/// and rules through the hooks below.
class CRoomScreen : public CScreen {
public:
    /// The room is given back first; nothing once a game is starting.
    void EnterStarAgency() override;
    explicit CRoomScreen(RoomVariant variant) : m_variant(variant) {}
    const CRoomCast& Cast() const { return m_cast; }

protected:
    void Load2DInterface() override;
    void Initialize() override;
    void MainStep() override;
    void Leave() override;
    void OnEscape() override;

    // Hooks.

    /// After the shared controls have been bound.
    virtual void BindPanel() {}
    /// The start and ready buttons and what else depends on who is master, after the seats' marks.
    virtual void RefreshButtons() = 0;
    /// Nothing for a room whose rules the screen does not know.
    virtual std::optional<StartRule> RuleOfRoom() const;
    /// The song, the stage and the mode, on entry and whenever one changes.
    virtual void ShowRoomSettings() {}

    // Shared behaviour, for the variants.

    void RefreshSeats();
    void ShowSeat(size_t seat, bool closed);
    void ShowSeatNames();
    /// The seats' faces, made again only for a player who has changed.
    void ShowPortraits();
    /// Each seat's photo sticker, where the room shows them.
    void UpdatePhotoStickers();
    void HideTeamMarks();
    void SetTeam(Team team);
    void OnTeamButton(Team team);
    void OnTeamChangeBC(const TeamNotice& notice);
    void OnSeatButton(size_t seat);
    /// A seat button sends the place as a byte, the master's double click on a figure as four.
    void SendSeatRequest(uint8_t place, bool wide);
    void OnSeatMenu(size_t seat);
    void OnReadyButton();
    void OnSendMailButton();
    void OnSettingButton();
    void ShowStartFailure(int32_t code);
    /// Checks the split into teams and sends the start, or tells the master why not.
    void OnStartButtonClick();
    /// Once the server has started the game: keeps what the play screen needs, with the seats' groups of a match (0
    /// where the start names none), and leaves for `next`.
    void StartGame(StateId next, std::span<const uint8_t> groups = {});
    /// The play screen that a started game leads to: the rooms of the note charts and the key-sequence mode.
    void GoToPlay(StateId next);
    void OnLeaveRoomButton();
    /// The activity box's locker.
    void OpenWardrobe();
    /// The activity box's way to the community: out of the room and into the hall.
    void LeaveForHall();
    /// `answered`: the server has granted the own request to leave, rather than sent the player out.
    void LeaveToLobby(bool answered = false);
    bool MayLeave() const;
    void OnChatListClick();
    std::string_view MainChatList() const;

    static StartSeats SeatsOfRoom();
    const RoomVariant& Variant() const { return m_variant; }

    CRoomCast m_cast{*this};
    CChatBar m_chat{*this};
    CPlayerMenu m_menu{*this};
    CPetOuting m_petOuting{*this, {.addsMoney = true}};
    CPetActionMenu m_petActions{*this};
    bool m_bStarting = false;  ///< A game has started; the screen is on its way to play.
    bool m_bOpened = false;    ///< The doors have been opened, and the opening sounded.
    /// The room's layout is loaded and bound: not so for a player who was no longer in the room as it came in, whom
    /// the room sends straight back.
    bool m_bBuilt = false;

private:
    /// What the room does each frame once it stands.
    void StepBuiltRoom();
    void BindShared();
    void BindSeats();
    void ListenForPlaces();
    void ListenForGame();
    void OnPlayerEnter(const IntoRoomNotice& notice);
    void OnPlayerLeave(const PlayerLeftNotice& notice);
    void OnSlotStates();
    void OnRoomRefresh();
    void OnRoomNameBC();
    void OnTitleBC(const TitleNotice& notice);
    void OnOwnTitleAck(const OwnTitleAck& ack);
    void OnPlayerMoved(const PlaceChange& change);
    void OnSong(const SongNotice& notice);
    void OnOutfitChanged(const OutfitNotice& notice);
    void OnRedressBC(const RedressNotice& notice);
    /// The figure, and the seat's portrait, in what the record now says.
    void Redress(size_t place, RedressCause cause);
    void OnStartAck(const StartGameAck& ack);
    void OnTitle(size_t place, uint8_t title, bool own);
    void AnnounceArrival(size_t place);

    RoomVariant m_variant;
    std::array<const CPlayerInfo*, kSeatCount> m_portraits{};
};
