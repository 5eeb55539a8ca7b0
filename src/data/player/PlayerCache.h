#pragma once

#include <list>

#include "base/Delegate.h"
#include "data/player/PlayerInfo.h"

/// Nicknames are the same if they differ only in the case of bytes from A to Z, wherever those stand.
bool IsSameNickname(std::string_view a, std::string_view b);

/// Every player that the client has met, in the order in which lists show them. A record keeps its address until it is
/// removed, whatever else happens to it. Main thread, or a screen's loader.
class CPlayerCache {
public:
    /// Null until the own record has arrived, and again after ClearPlayers.
    CPlayerInfo* GetOwn() const { return m_pOwn; }
    CPlayerInfo* FindPlayer(std::string_view name);
    const std::list<CPlayerInfo>& GetPlayers() const { return m_lstPlayers; }

    /// Adds the record, or takes from it what player lists show. The own player's spouse and players on a dance mat
    /// are taken whole and go near the head. Gives the cached record.
    CPlayerInfo& AddOrUpdatePlayer(const CPlayerInfo& record, bool makeOwn = false, bool moveToFront = false);
    /// A player who is not cached yet gets a record with nothing but the name.
    CPlayerInfo& FindOrAddPlayer(std::string_view name);
    void RemovePlayer(std::string_view name);
    /// Removes the own record too: ask for it again.
    void ClearPlayers();
    /// The own player, the intimate friend, then the others by falling intimacy.
    void ReorderPlayers();

    /// Whoever keeps pointers to records drops them here.
    CDelegateList<const CPlayerInfo&> m_onRemoving;
    CDelegateList<> m_onCleared;

protected:
    /// Marks a cached record as the own one and moves it to the head.
    void MakeOwn(CPlayerInfo& record);

private:
    using Iterator = std::list<CPlayerInfo>::iterator;

    Iterator Locate(std::string_view name);
    std::optional<size_t> PreferredIndex(const CPlayerInfo& record, bool makeOwn);
    void MoveTo(Iterator record, size_t index);

    std::list<CPlayerInfo> m_lstPlayers;
    CPlayerInfo* m_pOwn = nullptr;
};
