/*
 * Checks the cache of player records and what hangs on it: list order, friend and blacklist marks,
 * tasks, honours, rainbow rewards and the own purse. Replies either update the record found by
 * name or add a new one, depending on their kind, and some need the own record to exist first.
 * Order() prints the names in cache order with a space behind each, which lets a test compare the
 * whole list at once.
 */
#include "data/DataFixture.h"

namespace {

class PlayerCache : public CDataTest {
protected:
    std::string Order() const {
        std::string names;
        for (const CPlayerInfo& player : m_players.GetPlayers()) names += player.m_szName + " ";
        return names;
    }
    static Wire Listed(std::string_view name, int device, int intimacy) {
        return Wire().S(name).W({12}).B({1, device, 7}).I({100100}).B({2, 3}).I({1, intimacy});
    }
};

TEST_F(PlayerCache, ListsOrderPlayersWithoutMovingTheirRecords) {
    CPlayerInfo& own = AddOwn();
    own.m_szPartnerName = "spouse";
    own.m_szLoverName = "c";
    Wire list = Wire().I({5}).B({0}).Add(Listed("a", 1, 5)).Add(Listed("b", 1, 9)).Add(Listed("c", 1, 0));
    ReceiveAfterEveryCut(2011, list.Add(Listed("spouse", 1, 5)).Add(Listed("mat", 0, 1)),
                         [&] { return Order() == "me "; });
    // The spouse, named in the own record, and the player with device 0 are placed ahead of the
    // ordinary players a, b and c, although they came last in the reply.
    EXPECT_EQ(Order(), "me spouse mat a b c ");
    // Parentheses matter here: this is the id 14000 five times, one for each new player, where
    // braces would list 5 and 14000.
    EXPECT_EQ(TakeSentIds(), Ids(5, 14000));

    const CPlayerInfo* a = m_players.FindPlayer("A");
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->m_bOnline && a->IsLevelHidden() && a->m_byLocation == 7 && a->m_byStudent == 2);
    m_players.ReorderPlayers();
    // The lover leads despite an intimacy of 0. The others follow by falling intimacy, 9, 5, 5 and
    // 1, and in the tie the spouse stays ahead of a, as before the reordering.
    EXPECT_EQ(Order(), "me c b spouse a mat ");
    // Pointers to records must survive a reordering, since callers may hold them across it.
    EXPECT_EQ(m_players.FindPlayer("a"), a);
    EXPECT_EQ(OwnPlayer(), &own);
}

TEST_F(PlayerCache, ADanceMatRecordLosesNeitherMoneyNorMarks) {
    AddOwn().m_nGCoin = 500;
    Receive(2062, Wire().I({0}).S("pest"));
    for (const char* name : {"me", "pest"}) {
        CPlayerInfo record(name);
        record.m_byDevice = InputDeviceMode::DanceMat;
        // The record is fresh and has neither the 500 coins nor the blacklist mark, so a plain
        // overwrite would lose both.
        m_players.AddOrUpdatePlayer(record);
    }
    EXPECT_EQ(Order(), "me pest ");
    EXPECT_EQ(OwnPlayer()->m_nGCoin, 500);
    EXPECT_TRUE(m_players.FindPlayer("pest")->m_bBlacklisted);
}

TEST_F(PlayerCache, FriendsAndBlacklistExcludeEachOther) {
    const auto marks = [&](const char* name) {
        const CPlayerInfo* player = m_players.FindPlayer(name);
        return !player ? "absent" : std::string(player->m_bFriend ? "F" : "") + (player->m_bBlacklisted ? "B" : "");
    };
    ReceiveAfterEveryCut(2060, Wire().I({0, 2}).S("a").S("b"), [&] { return Order().empty(); });
    ReceiveAfterEveryCut(2032, Wire().I({0, 2}).S("a").B({1, 2}).I({30}).S("c").B({1, 2}).I({40}),
                         [&] { return marks("a") == "B"; });
    EXPECT_EQ(marks("a") + marks("b") + marks("c"), "FBF");
    // The blacklist had already put a into the cache, and its order stays 0 although 30 was sent.
    // The newly added c takes its 40.
    EXPECT_EQ(m_players.FindPlayer("a")->m_nFriendOrder, 0);
    EXPECT_EQ(m_players.FindPlayer("c")->m_nFriendOrder, 40);

    Receive(2034, Wire().S("d").I({1}));
    Receive(2034, Wire().S("e").I({0}));
    Receive(2036, Wire().S("a").I({0}));
    Receive(2064, Wire().S("b").I({0}));
    // Two of the four print nothing: a and b lose their marks but keep their records. The refused
    // d was not added at all, and e is a friend.
    EXPECT_EQ(marks("a") + marks("b") + marks("d") + marks("e"), "absentF");
    Receive(2062, Wire().I({-1}));
    EXPECT_EQ(BoxText(), "对不起，无法将结婚伴侣加入黑名单！");
}

TEST_F(PlayerCache, TasksTakeOnlyIdsThatHaveAnEntry) {
    m_players.m_aDailyTask[2].m_nId = 203;
    // Four pairs of id and state. Just 203 was given an entry above, and 900 and -1 must not end
    // up in some unused entry.
    Receive(12103, Wire().B({4}).I({203}).B({2}).I({204}).B({1}).I({900}).B({1}).I({-1}).B({1}));
    EXPECT_EQ(m_players.m_aDailyTask[2].m_byState, 2);
    EXPECT_FALSE(m_players.m_aDailyTask[0].m_bTaken);

    Receive(13032, Wire().I({501, 604, 707}));
    Receive(13061, Wire().I({604}));
    m_players.m_bTasksLocked = true;
    // While the tasks are locked, a new list is ignored. The map keeps 501 and 604, and 707 from
    // the first list never got in.
    Receive(13032, Wire().I({502, 601, 701}));
    ASSERT_EQ(m_players.m_mapLoveTasks.size(), 2u);
    EXPECT_EQ(m_players.m_mapLoveTasks.at(501).text, "在爱的小屋中种植一盆苹果树");
    EXPECT_EQ(m_players.m_mapLoveTasks.at(604).state, CohabitTaskState::Done);
}

TEST_F(PlayerCache, HonoursFollowTheSampleTable) {
    m_players.LoadTables();
    const CHonours& honours = m_players.Honours();
    EXPECT_EQ(honours.Table().GetHonourTexts(100101)->text, "");
    EXPECT_EQ(honours.Table().GetHonourTexts(1002)->name, "百战百胜");

    Wire ack = Wire().I({0}).S("a").B({6}).I({4}).I({100168, 3}).B({1}).I({3}).I({100002, 1}).B({0}).I({3});
    Receive(14001, ack.I({100003, 7}).B({0}).I({0}).I({4242, 1}).B({1}).I({1}));
    EXPECT_EQ(honours.GetHonourSlots("a"), 6);
    // One of three, as a whole percentage: 1 * 100 / 3 = 33. The entry after it in the reply has a
    // goal of 0, which must not be divided by.
    EXPECT_EQ(honours.FindHonourProgress("a", &HonourLists::m_vecAll, 1002), 33);
    // The reply flags 4242 as done too, but it does not appear in the list.
    EXPECT_EQ(honours.GetHonourLists("a")->m_vecDone, (std::vector<HonourEntry>{{100168, 100, 1}}));

    Receive(14004, Wire().S("a").B({0}).I({2}).I({100001, 0}).B({1}).I({0}).I({100169, 0}).B({1}).I({0}));
    // Both entries arrive as 0 of 0 and still count as 100 percent, because they are flagged as
    // done.
    EXPECT_EQ(honours.GetHonourLists("a")->m_vecEquipped,
              (std::vector<HonourEntry>{{100001, 100, 1}, {100169, 100, 1}}));
    EXPECT_TRUE(m_players.m_bHonourChanged);
}

TEST_F(PlayerCache, RainbowRewardsAreWordedFromTheSampleTables) {
    m_players.LoadTables();
    CRainbow& rainbow = m_players.Rainbow();
    EXPECT_EQ(rainbow.GetRainbowSingleRewardText(0, kMale), "50G币");
    EXPECT_EQ(rainbow.GetRainbowSingleRewardText(20, kMale), "250G币+20M币+小喇叭");
    EXPECT_EQ(rainbow.GetRainbowColorRewardText(0, kFemale), "200G币+彩色铅笔");
    // Indexes outside the tables, 7 for the colours and -1 for the missions, give an empty text.
    EXPECT_EQ(rainbow.GetRainbowColorRewardText(7, kFemale) + rainbow.GetRainbowMissionText(-1), "");

    rainbow.m_nRainbowColumn = RainbowTransform::MCoins;
    rainbow.m_nRainbowBase = 5;
    EXPECT_EQ(rainbow.GetRainbowColorValue(), 50);
    EXPECT_EQ(rainbow.GetRainbowColorValues()->value, 25);
    EXPECT_TRUE(m_players.Has3DEffect(100953));
}

TEST_F(PlayerCache, ThePurseAndTheLevelDiscountGoIntoTheOwnRecordUntilAPurchaseAndFlagsIntoAnyone) {
    // Before the own record there is nowhere to keep them.
    Receive(2087, Wire().I({101037, 1, 2, 3, 4}));
    Receive(5027, Wire().B({70}));
    CPlayerInfo& own = AddOwn();
    // The two replies above were dropped, not kept for later, so the new own record starts without
    // a card.
    EXPECT_EQ(own.m_nDiscountCard, kNoItem);

    ReceiveAfterEveryCut(2087, Wire().I({101037, 20000, 50000, 1000, 100}), [&] { return own.m_nYPoint == 0; });
    EXPECT_EQ(std::tuple(own.m_nDiscountCard, own.m_nMCoin, own.m_nGCoin, own.m_nPPoint),
              std::tuple(101037, 20000, 50000, 1000));
    ReceiveAfterEveryCut(5027, Wire().B({70}), [&] { return own.m_byLevelDiscount == 0; });
    EXPECT_EQ(own.m_byLevelDiscount, 70);
    // The first purchase spends it, in the mall or at the flash sale; a refused one does not.
    Receive(5003, Wire().I({-3}));
    EXPECT_EQ(own.m_byLevelDiscount, 70);
    Receive(5003, Wire().I({0, 0, 30201}));
    EXPECT_EQ(own.m_byLevelDiscount, 0);
    Receive(5027, Wire().B({70}));
    Receive(59001, Wire().I({0, 5, 30201}));
    EXPECT_EQ(own.m_byLevelDiscount, 0);

    m_players.FindOrAddPlayer("Mika");
    ReceiveAfterEveryCut(4528, Wire().S("mika").B({1, 0}),
                         [&] { return m_players.FindPlayer("Mika")->m_byStudent == 0; });
    EXPECT_EQ(m_players.FindPlayer("Mika")->m_byPromoter, 0);
    // Flags for an unknown name add no record, whereas the differently cased "mika" above reached
    // "Mika".
    Receive(4528, Wire().S("nobody").B({1, 1}));
    EXPECT_FALSE(m_players.FindPlayer("nobody"));
}

}  // namespace
