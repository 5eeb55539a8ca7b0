#include "data/player/PlayerCache.h"

#include <algorithm>

namespace {

void TakeListedValues(CPlayerInfo& cached, const CPlayerInfo& record) {
    cached.m_bOnline = record.m_bOnline;
    cached.m_bySex = record.m_bySex;
    cached.m_wLevel = record.m_wLevel;
    if (record.m_byLocation != kInLobby) cached.m_byLocation = record.m_byLocation;
    cached.m_inEffect[BagPosition::Status] = record.m_inEffect[BagPosition::Status];
    cached.m_nFame = record.m_nFame;
    cached.m_wFamilyEmblem = record.m_wFamilyEmblem;
    cached.m_szFamilyName = record.m_szFamilyName;
}

/// Being a friend or blacklisted is the own player's choice, of which a newer record knows nothing; nor does it know
/// where the love house has seen the player rest.
void TakeWhole(CPlayerInfo& cached, CPlayerInfo record) {
    record.m_bFriend |= cached.m_bFriend;
    record.m_bBlacklisted |= cached.m_bBlacklisted;
    record.m_byHousePlace = cached.m_byHousePlace;
    cached = std::move(record);
}

}  // namespace

bool IsSameNickname(std::string_view a, std::string_view b) {
    const auto fold = [](char byte) { return byte >= 'A' && byte <= 'Z' ? byte - 'A' + 'a' : byte; };
    return std::ranges::equal(a, b, {}, fold, fold);
}

CPlayerCache::Iterator CPlayerCache::Locate(std::string_view name) {
    return std::ranges::find_if(m_lstPlayers,
                                [&](const CPlayerInfo& player) { return IsSameNickname(player.m_szName, name); });
}

CPlayerInfo* CPlayerCache::FindPlayer(std::string_view name) {
    const Iterator found = Locate(name);
    return found == m_lstPlayers.end() ? nullptr : &*found;
}

CPlayerInfo& CPlayerCache::FindOrAddPlayer(std::string_view name) {
    CPlayerInfo* cached = FindPlayer(name);
    return cached ? *cached : AddOrUpdatePlayer(CPlayerInfo(name));
}

CPlayerInfo& CPlayerCache::AddOrUpdatePlayer(const CPlayerInfo& record, bool makeOwn, bool moveToFront) {
    const std::optional<size_t> index = PreferredIndex(record, makeOwn);
    Iterator cached = Locate(record.m_szName);
    const bool isNew = cached == m_lstPlayers.end();
    // The own record holds far more than any other source knows, and stays at the head.
    const bool isOwn = !isNew && &*cached == m_pOwn;

    if (isNew) cached = m_lstPlayers.insert(m_lstPlayers.end(), record);
    else if (!isOwn && (index || moveToFront)) TakeWhole(*cached, record);
    else TakeListedValues(*cached, record);

    if (moveToFront) MoveTo(cached, 0);
    else if (index && !isOwn) MoveTo(cached, *index);
    if (makeOwn) m_pOwn = &*cached;
    return *cached;
}

std::optional<size_t> CPlayerCache::PreferredIndex(const CPlayerInfo& record, bool makeOwn) {
    if (m_pOwn && !makeOwn && record.m_szName == m_pOwn->m_szPartnerName) return 1;
    if (record.m_byDevice != InputDeviceMode::DanceMat) return std::nullopt;
    if (!m_pOwn) return m_lstPlayers.size();
    const CPlayerInfo* spouse = FindPlayer(m_pOwn->m_szPartnerName);
    return spouse && spouse->m_bOnline ? 2 : 1;
}

void CPlayerCache::MoveTo(Iterator record, size_t index) {
    std::list<CPlayerInfo> lifted;
    lifted.splice(lifted.end(), m_lstPlayers, record);
    const auto steps = static_cast<ptrdiff_t>(std::min(index, m_lstPlayers.size()));
    m_lstPlayers.splice(std::next(m_lstPlayers.begin(), steps), lifted);
}

void CPlayerCache::MakeOwn(CPlayerInfo& record) {
    m_pOwn = &record;
    MoveTo(Locate(record.m_szName), 0);
}

void CPlayerCache::RemovePlayer(std::string_view name) {
    const Iterator found = Locate(name);
    if (found == m_lstPlayers.end()) return;
    m_onRemoving.Invoke(*found);
    if (&*found == m_pOwn) m_pOwn = nullptr;
    m_lstPlayers.erase(found);
}

void CPlayerCache::ClearPlayers() {
    for (const CPlayerInfo& player : m_lstPlayers) m_onRemoving.Invoke(player);
    m_pOwn = nullptr;
    m_lstPlayers.clear();
    m_onCleared.Invoke();
}

void CPlayerCache::ReorderPlayers() {
    m_lstPlayers.sort([](const CPlayerInfo& a, const CPlayerInfo& b) { return a.m_nFriendOrder > b.m_nFriendOrder; });
    if (!m_pOwn) return;
    if (const Iterator lover = Locate(m_pOwn->m_szLoverName); lover != m_lstPlayers.end()) MoveTo(lover, 0);
    MakeOwn(*m_pOwn);
}
