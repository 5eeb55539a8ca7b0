#pragma once

#include "2DControl/dialog/RadioGroup.h"
#include "dialog/lobby/PlayerRow.h"
#include "net/msg/Friend.h"
#include "net/msg/Lobby.h"
#include "net/msg/Player.h"

class CPlayerInfo;

enum class PlayerTab { All, Friends, Family, Blacklist };

/// What differs between the lists of the hall's lobbies and those of the match lobby.
struct PlayerListStyle {
    RowPictures pictures = kHallRowPictures;
    /// Promoters, students and intimacy are shown, partners come first, and the friends are asked for again when
    /// someone comes or goes. Without relations all four lists have the same columns, and a friend's row changes by
    /// itself.
    bool relations = true;
    /// A status change carries the player's status item; the match lobby takes only the location from it.
    bool statusItems = true;
    Color offlineFriend = 0xFF888888;
    Color offlineOther = 0xFF888888;  ///< Family members and blacklisted players.
    Color departed = 0xFF656565;      ///< Of those who have just left the channel.
};

constexpr PlayerListStyle kMatchLobbyLists{.pictures = {"MatchLobby\\", "female.an", "male.an"},
                                           .relations = false,
                                           .statusItems = false,
                                           .offlineFriend = 0xFF515151,
                                           .offlineOther = 0xFF656565,
                                           .departed = 0xFF515151};

/// The four lists of a lobby and their tabs: everyone in the channel, friends, family and blacklist. It keeps the
/// player cache up to date with arrivals and departures, and reports the results of friend and blacklist requests.
class CPlayerLists final : public CUiComponent {
public:
    explicit CPlayerLists(CUiScope& screen, const PlayerListStyle& style = {}) : CUiComponent(screen), m_style(style) {}

    /// Once the layout is loaded. The screen asks the server for the lists.
    void Bind();

    /// The own row's status picture, after the bag has changed.
    void RefreshOwnStatus() const;

    /// A right click on a player.
    CDelegateList<const std::string&, PlayerTab> OnMenu;
    /// A double click on a player.
    CDelegateList<const std::string&> OnActivate;
    CDelegateList<const CPlayerInfo&> OnArrival;

private:
    void Update() override;
    void BindList(PlayerTab tab);
    void ListenForResults();
    void OnListTabClick(PlayerTab tab);
    void ShowTab(PlayerTab tab);

    void OnUserList(const PlayerListAck& ack);
    void OnUserArrived(const ChannelArrivalNotice& notice);
    void OnChannelLeaveAck(const ChannelLeaveNotice& notice);
    void OnUserStatusAck(const UserStatusNotice& notice);
    void OnLevelHiding(const LevelHidingNotice& notice);
    void OnPromoterFlags(const PromoterFlagsNotice& notice);
    void OnFriendList(const FriendListAck& ack);
    void RebuildFamilyList();
    void AppendToBlacklist(const std::string& name);

    Ctl2D::CCtlReportList* List(PlayerTab tab) const { return m_lists[static_cast<size_t>(tab)].Get(); }
    CPlayerRow RowOf(PlayerTab tab, std::string_view name) const {
        return CPlayerRow::Find(List(tab), name, m_style.pictures);
    }
    /// Of the list of everyone, which has other columns when relations are shown.
    int UserNameColumn() const;
    CPlayerRow Append(PlayerTab tab, std::string_view name) const;
    void AppendOffline(PlayerTab tab, std::string_view name, Color color) const;
    void Clear(PlayerTab tab) const;

    PlayerListStyle m_style;
    std::array<CtlHandle<Ctl2D::CCtlReportList>, 4> m_lists;
    CtlHandle<> m_newFriendsMark, m_newFriendsButton;
    CRadioGroup m_tabs{*this};
    PlayerTab m_tab = PlayerTab::All;
    bool m_bListPending = true;  ///< Arrivals are in the list that is still to come.
};
