#include "2DControl/dialog/Notices.h"
#include "data/DataFixture.h"
#include "data/server/ServerListMgr.h"

using ServerList = CDataTest;

TEST_F(ServerList, GapsAreFilledAndUnknownAreasDropped) {
    const auto server = [](int area, int index) { return Wire().W({area, index}).S("one").I({200, 50, 2, 0}); };
    CServerListMgr servers;
    servers.SetAreaName(6, "stage");
    servers.SetAreaName(7, "beyond");
    ShowWaiting();
    const Wire list = Wire().I({3}).B({0}).Add(server(2, 3)).Add(server(6, 0)).Add(server(9, 0)).S("east");
    servers.OnServerList(list.As(1003).As<ServerListAck>());

    EXPECT_EQ(BoxText(), "(no box)");
    EXPECT_EQ(servers.GetAreaCount(), 7u);
    EXPECT_EQ(servers.GetAreaName(6), "stage");
    EXPECT_EQ(servers.GetServerCount(2), 4u);
    EXPECT_TRUE(!servers.IsServerOpen(2, 1) && servers.IsServerOpen(2, 3) && !servers.IsServerOpen(9, 0));
    EXPECT_EQ(
        servers.GetServerName(2, 0) + servers.GetServerName(2, 4) + servers.GetAreaName(10) + servers.GetRegionName(),
        "oneeast");

    servers.ClearServers();
    EXPECT_TRUE(servers.GetServerCount(2) == 0 && servers.GetServerCount(6) == 1);
}
