/*
 * Gathers the channel's players part by part and turns them into the rows of a dialog's lists.
 * OnPlayerList copies those in the lobby into m_players; the last part also marks the friends,
 * sorts if the style asks for it and calls Fill. OnFriendList adds further friend marks and fills
 * again. Fill rebuilds the lists from m_players, but takes the records of the family and the lover
 * from CPlayerInfoMgr.
 */
#include "dialog/invite/ChannelPlayers.h"

#include <algorithm>
#include <utility>

#include "base/Gbk.h"
#include "data/family/FamilyMgr.h"
#include "data/player/FriendNameList.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/msg/Friend.h"
#include "net/msg/Player.h"

using namespace Ctl2D;

namespace {

// Both tests matter for cached records, whose player may have gone offline or entered a room
// since.
bool IsInLobby(const CPlayerInfo& player) {
    return player.m_bOnline && player.m_byLocation == kInLobby;
}

}  // namespace

const CPlayerInfo* FindPlayerByName(const std::vector<CPlayerInfo>& players, std::string_view name) {
    const auto found = std::ranges::find_if(
        players, [name](const CPlayerInfo& player) { return Gbk::EqualNoCase(player.m_szName, name); });
    return found == players.end() ? nullptr : &*found;
}

CPlayerInfo* FindPlayerByName(std::vector<CPlayerInfo>& players, std::string_view name) {
    // The const view picks the other overload; without it this function would call itself. Casting
    // const away is allowed because the caller's vector is not const.
    return const_cast<CPlayerInfo*>(FindPlayerByName(std::as_const(players), name));
}

bool PlayerSortGreater(const CPlayerInfo& a, const CPlayerInfo& b) {
    // Equal orders must give false, as the sort demands a strict order. Players of equal order
    // come in no fixed sequence.
    return a.m_nFriendOrder > b.m_nFriendOrder;
}

bool CChannelPlayers::OnPlayerList(const PlayerListAck& ack) {
    for (const PlayerData& listed : ack.players) {
        if (listed.m_byLocation != kInLobby) continue;
        CPlayerInfo& kept = m_players.emplace_back(listed);
        // Fill drops whoever is not online, so a listed player is marked so here.
        kept.m_bOnline = true;
    }
    // Marking and sorting wait for the last part, when every player has been gathered.
    if (ack.more) return false;
    for (const std::string& name : CFriendNameList::Get().GetNames()) {
        if (CPlayerInfo* player = FindPlayerByName(m_players, name)) player->m_bFriend = true;
    }
    if (m_style.byIntimacy) std::ranges::sort(m_players, PlayerSortGreater);
    Fill();
    return true;
}

bool CChannelPlayers::OnFriendList(const FriendListAck& ack) {
    if (ack.result != 0) return false;
    for (const FriendRow& entry : ack.friends) {
        // Marks are only added, and only to players gathered so far.
        if (CPlayerInfo* player = FindPlayerByName(m_players, entry.name)) player->m_bFriend = true;
    }
    Fill();
    return true;
}

bool CChannelPlayers::IsListable(const CPlayerInfo& player) const {
    if (!IsInLobby(player)) return false;
    const CPlayerInfo* own = OwnPlayer();
    return !m_style.leaveOutSelf || !own || player.m_szName != own->m_szName;
}

// False does not mean empty lists: the pages for all and for friends are filled before the first
// early return.
bool CChannelPlayers::Fill() const {
    for (const auto& list : m_lists) list.Call(&CCtlReportList::DeleteAllItems);
    for (const CPlayerInfo& player : m_players) {
        if (!IsListable(player)) continue;
        AppendRow(PlayerPage::All, player, player.m_szName);
        if (player.m_bFriend) AppendRow(PlayerPage::Friends, player, player.m_szName);
    }
    const CPlayerInfo* own = OwnPlayer();
    if (!own) return false;
    // The family keeps the order of its members.
    if (own->m_bFamilyMember) {
        for (const FamilyMember& member : CFamilyMgr::Get().m_ownFamily.members) {
            const CPlayerInfo* cached = CPlayerInfoMgr::Get().FindPlayer(member.name);
            const CPlayerInfo* kept = FindPlayerByName(m_players, member.name);
            // The cached record decides whether the member is in the lobby. With familyListed the
            // member must also be among the gathered players.
            if (!cached || !IsListable(*cached) || (m_style.familyListed && !kept)) continue;
            AppendRow(PlayerPage::Family, *cached, kept ? kept->m_szName : cached->m_szName);
        }
    }
    if (own->m_szPartnerName.empty() || !m_lists[static_cast<size_t>(PlayerPage::Lover)]) return false;
    const CPlayerInfo* lover = CPlayerInfoMgr::Get().FindPlayer(own->m_szPartnerName);
    if (!lover || !IsListable(*lover)) return false;
    AppendRow(PlayerPage::Lover, *lover, lover->m_szName);
    return true;
}

void CChannelPlayers::AppendRow(PlayerPage page, const CPlayerInfo& player, std::string_view name) const {
    const CPlayerRow row = CPlayerRow::Append(GetList(page), name, m_style.pictures);
    row.SetGenderPicture(m_style.genderColumn, player);
    if (m_style.levelPictures) row.SetLevelCell(m_style.levelColumn, player);
    else row.SetText(m_style.levelColumn, LevelText(player.m_wLevel));
    row.SetNameCell(m_style.nameColumn, name, player.m_wLevel);
}
