/*
 * Builds server lists by hand, passes them to a server list manager and checks which areas and
 * servers it keeps, both on the first list and after the servers have been cleared.
 */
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
    // Three servers are announced, each with area and index. Area 9 has no place in the list and
    // is dropped without a message box.
    const Wire list = Wire().I({3}).B({0}).Add(server(2, 3)).Add(server(6, 0)).Add(server(9, 0)).S("east");
    servers.OnServerList(list.As(1003).As<ServerListAck>());

    EXPECT_EQ(BoxText(), "(no box)");
    EXPECT_EQ(servers.GetAreaCount(), 7u);
    EXPECT_EQ(servers.GetAreaName(6), "stage");
    // The one server sent has index 3, so the indexes 0 to 2 before it are filled with closed
    // entries.
    EXPECT_EQ(servers.GetServerCount(2), 4u);
    EXPECT_TRUE(!servers.IsServerOpen(2, 1) && servers.IsServerOpen(2, 3) && !servers.IsServerOpen(9, 0));
    EXPECT_EQ(
        servers.GetServerName(2, 0) + servers.GetServerName(2, 4) + servers.GetAreaName(10) + servers.GetRegionName(),
        "oneeast");

    servers.ClearServers();
    // Clearing empties area 2 but leaves the stage area its server.
    EXPECT_TRUE(servers.GetServerCount(2) == 0 && servers.GetServerCount(6) == 1);
}

// Beyond the stage match's area only the PK line is kept: its contest is signed up for on its own channels, which the
// list is the way to.
TEST_F(ServerList, ThePkLineIsKeptAndListedAnew) {
    const auto server = [](int area, int index) { return Wire().W({area, index}).S("pk").I({100, 6, 0, 0}); };
    CServerListMgr servers;
    servers.SetAreaName(7, "partner");
    servers.SetAreaName(8, "PK星球");
    const Wire list = Wire().I({3}).B({1}).Add(server(7, 0)).Add(server(8, 1)).Add(server(9, 0)).S("");
    servers.OnServerList(list.As(1003).As<ServerListAck>());

    // Area 8 needs the indexes 0 to 8, so there are nine areas. Area 7 among them is an unnamed
    // gap that FindArea() does not return.
    EXPECT_EQ(servers.GetAreaCount(), 9u);
    EXPECT_EQ(servers.GetAreaName(8), "PK星球");
    EXPECT_EQ(servers.GetAreaName(7), "");
    EXPECT_EQ(servers.GetServerCount(7), 0u);
    EXPECT_EQ(servers.FindArea(7), nullptr);
    EXPECT_EQ(servers.FindArea(9), nullptr);
    ASSERT_NE(servers.FindArea(8), nullptr);
    EXPECT_TRUE(servers.IsServerOpen(8, 1) && !servers.IsServerOpen(8, 0) && !servers.IsServerOpen(7, 0));

    servers.ClearServers();
    servers.OnServerList(list.As(1003).As<ServerListAck>());
    // The same list arrives again after the clearing and must not add to old entries: index 1
    // makes two, as before.
    EXPECT_EQ(servers.GetServerCount(8), 2u);
}
