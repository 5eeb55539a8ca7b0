#include "data/server/ServerListMgr.h"

#include <algorithm>

#include "2DControl/QelUIMgr.h"
#include "base/Gbk.h"

namespace {

constexpr uint16_t kDefaultAreaCount = 6;
constexpr uint16_t kLastAreaId = 6;
constexpr size_t kMaxAreaNameBytes = 259;

/// The areas up to the stage match's, and the PK line, where alone the contest takes its sign-up: without it in the
/// list no player could reach the line. The partner match's area is entered by its challenge, not from the list.
bool IsKeptArea(size_t id) {
    return id <= kLastAreaId || id == Area::kContest;
}

}  // namespace

CServerListMgr::CServerListMgr() {
    CreateDefaultAreas();
}

void CServerListMgr::CreateDefaultAreas() {
    for (uint16_t id = 0; id < kDefaultAreaCount; ++id) m_areas.push_back({id});
}

void CServerListMgr::OnServerList(const ServerListAck& ack) {
    if (!ack.more) CQelUIMgr::Get().CloseMessageBox();
    for (const ServerEntry& entry : ack.servers) AddServer(entry);
    m_strRegion = ack.region;
}

void CServerListMgr::AddServer(const ServerEntry& entry) {
    if (!IsKeptArea(entry.areaId)) return;
    AddAreasUpTo(entry.areaId);

    std::vector<ServerEntry>& servers = m_areas[entry.areaId].servers;
    ServerEntry placeholder = entry;
    placeholder.open = false;
    while (servers.size() < entry.serverIndex) {
        placeholder.serverIndex = static_cast<uint16_t>(servers.size());
        servers.push_back(placeholder);
    }
    servers.push_back(entry);
}

void CServerListMgr::ClearServers() {
    for (size_t area = 0; area < kDefaultAreaCount; ++area) m_areas[area].servers.clear();
    // The PK line is listed anew with the ordinary areas, so that a second visit to the selection shows its channels
    // once.
    if (m_areas.size() > Area::kContest) m_areas[Area::kContest].servers.clear();
}

void CServerListMgr::SetAreaName(size_t area, std::string_view name) {
    // The names come before the servers, so an area beyond the first ones is made for its name.
    if (!IsKeptArea(area)) return;
    AddAreasUpTo(static_cast<uint16_t>(area));
    m_areas[area].name = Gbk::Cut(name, kMaxAreaNameBytes);
}

void CServerListMgr::AddAreasUpTo(uint16_t id) {
    // An area that is not kept, below a kept one, stays empty and is never found.
    while (m_areas.size() <= id) m_areas.push_back({static_cast<uint16_t>(m_areas.size())});
}

const ServerArea& CServerListMgr::GetArea(size_t area) const {
    static const ServerArea kNoArea;
    return area < m_areas.size() ? m_areas[area] : kNoArea;
}

const ServerEntry& CServerListMgr::GetServer(size_t area, size_t position) const {
    static const ServerEntry kNoServer{.open = false};
    return position < GetServerCount(area) ? m_areas[area].servers[position] : kNoServer;
}

const ServerArea* CServerListMgr::FindArea(uint16_t id) const {
    return id < m_areas.size() && IsKeptArea(id) ? &m_areas[id] : nullptr;
}

bool CServerListMgr::IsServerOpen(uint16_t areaId, uint16_t serverIndex) const {
    const std::vector<ServerEntry>& servers = GetArea(areaId).servers;
    const auto found = std::ranges::find(servers, serverIndex, &ServerEntry::serverIndex);
    return found != servers.end() && found->open;
}
