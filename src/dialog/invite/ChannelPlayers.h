#pragma once

#include <array>
#include <vector>

#include "2DControl/CtlHandle.h"
#include "2DControl/controls/CtlReportList.h"
#include "data/player/PlayerInfo.h"
#include "dialog/lobby/PlayerRow.h"

struct PlayerListAck;
struct FriendListAck;

/// The first of `players` with that nickname, ASCII letters compared without case; null if there is none.
CPlayerInfo* FindPlayerByName(std::vector<CPlayerInfo>& players, std::string_view name);
const CPlayerInfo* FindPlayerByName(const std::vector<CPlayerInfo>& players, std::string_view name);
/// Those sorted by it come by falling intimacy.
bool PlayerSortGreater(const CPlayerInfo& a, const CPlayerInfo& b);

/// The lists of a dialog that chooses a player of the channel who is in no room.
enum class PlayerPage : size_t { All, Friends, Family, Lover };
constexpr size_t kPlayerPageCount = 4;

/// Where a dialog's lists write a player, and whom they take.
struct ChannelListStyle {
    RowPictures pictures;
    int genderColumn = 0, levelColumn = 0, nameColumn = 0;
    /// Levels 191 to 195 as their pictures, and hidden levels hidden; else every level is written out.
    bool levelPictures = true;
    /// By falling intimacy; else in the order of the server's list.
    bool byIntimacy = false;
    /// The player leaves himself out.
    bool leaveOutSelf = false;
    /// A member of the family needs to be in this list as well as known to the player cache.
    bool familyListed = true;
};

/// Gathers the channel's players from every part of their list and marks the friends among them; then fills a
/// dialog's lists of them: all who are in no room, the friends, the family and the lover. A page without a list is left
/// out. Main thread.
class CChannelPlayers {
public:
    explicit CChannelPlayers(const ChannelListStyle& style) : m_style(style) {}

    void SetList(PlayerPage page, CtlHandle<Ctl2D::CCtlReportList> list) { m_lists[static_cast<size_t>(page)] = list; }
    Ctl2D::CCtlReportList* GetList(PlayerPage page) const { return m_lists[static_cast<size_t>(page)].Get(); }

    /// True once the last part has come, and the lists are filled.
    bool OnPlayerList(const PlayerListAck& ack);
    /// True when the lists were filled again.
    bool OnFriendList(const FriendListAck& ack);
    /// Empties the lists and fills them again. True if the lover has a row.
    bool Fill() const;

    /// In the order of the lists.
    const std::vector<CPlayerInfo>& GetPlayers() const { return m_players; }

private:
    void AppendRow(PlayerPage page, const CPlayerInfo& player, std::string_view name) const;
    bool IsListable(const CPlayerInfo& player) const;

    ChannelListStyle m_style;
    /// Copies, gathered over every part of the list.
    std::vector<CPlayerInfo> m_players;
    std::array<CtlHandle<Ctl2D::CCtlReportList>, kPlayerPageCount> m_lists;
};
