#pragma once

#include "net/msg/Shapes.h"

// The areas, and the servers in each, which players know as channels.

/// Areas from 5 up are not for ordinary play.
namespace Area {
constexpr uint16_t kMatch = 5;
constexpr uint16_t kStageMatch = 6;
constexpr uint16_t kPartnerMatch = 7;
constexpr uint16_t kContest = 8;
}  // namespace Area

struct ServerEntry {
    static constexpr size_t kMaxNameBytes = 19;

    uint16_t areaId = 0;
    uint16_t serverIndex = 0;
    std::string name;
    int32_t capacity = 0;
    int32_t players = 0;
    int32_t status = 0;  ///< From 2 up, the server's button bears a mark.
    bool open = true;    ///< Not sent: false for what only fills a position in the client's list.

    void Fields(CFieldIo& io) { io(areaId, serverIndex).Text(name, kMaxNameBytes)(capacity, players, status).Skip(4); }
};

using ServerListReq = EmptyMsg<1002>;

struct ServerListAck {
    static constexpr MsgId kId = 1003;
    static constexpr size_t kMaxRegionBytes = 159;
    bool more = false;
    std::vector<ServerEntry> servers;
    std::string region;

    void Fields(CFieldIo& io) {
        ListOf<int32_t>(io, servers, &ServerEntry::Fields, more);
        io.Text(region, kMaxRegionBytes);
    }
};

using AreaNamesReq = EmptyMsg<1018>;

struct AreaNamesAck {
    static constexpr MsgId kId = 1019;
    std::array<std::string, 50> names;

    void Fields(CFieldIo& io) { io(names); }
};

using LeaveChannelReq = EmptyMsg<1009>;
using LeaveChannelAck = EmptyMsg<1010>;
