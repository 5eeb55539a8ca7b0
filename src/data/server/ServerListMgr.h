#pragma once

#include "base/Singleton.h"
#include "net/msg/ServerList.h"

struct ServerArea {
    uint16_t id = 0;
    std::string name;
    /// Gaps in the server's numbering are filled with entries that are not open.
    std::vector<ServerEntry> servers;
};

/// The areas and their servers. Areas 0 to 5 always exist, each at the index of its id; the server can add area 6 and
/// the PK line, area 8, and no other. An index or position that does not exist gives 0 or an empty text. Main thread.
class CServerListMgr final : public CSingleton<CServerListMgr> {
public:
    CServerListMgr();

    /// Adds to the lists; the selection screen passes the message on. The last part closes the message box.
    void OnServerList(const ServerListAck& ack);
    /// Empties the lists of areas 0 to 5 and of the PK line.
    void ClearServers();
    void SetAreaName(size_t area, std::string_view name);

    const std::string& GetRegionName() const { return m_strRegion; }
    size_t GetAreaCount() const { return m_areas.size(); }
    uint16_t GetAreaId(size_t area) const { return GetArea(area).id; }
    const std::string& GetAreaName(size_t area) const { return GetArea(area).name; }
    size_t GetServerCount(size_t area) const { return GetArea(area).servers.size(); }
    const ServerEntry& GetServer(size_t area, size_t position) const;
    uint16_t GetServerIndex(size_t area, size_t position) const { return GetServer(area, position).serverIndex; }
    const std::string& GetServerName(size_t area, size_t position) const { return GetServer(area, position).name; }

    const ServerArea* FindArea(uint16_t id) const;
    bool IsServerOpen(uint16_t areaId, uint16_t serverIndex) const;

private:
    void CreateDefaultAreas();
    void AddServer(const ServerEntry& entry);
    void AddAreasUpTo(uint16_t id);
    const ServerArea& GetArea(size_t area) const;

    std::vector<ServerArea> m_areas;
    std::string m_strRegion;
};
