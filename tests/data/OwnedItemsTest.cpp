/*
 * Replays the replies that list a player's belongings and the shop's goods, and checks the stores
 * they fill: wardrobe, bag, items in effect, shop catalogue and babies. Long lists come in parts,
 * where a handler stores the rows and asks for the next part by the last code or id it received.
 * Unplaced() and Item() write one row of such a list, Item() with the position in front. A last
 * test reads the tables of texts and rewards.
 */
#include "data/DataFixture.h"
#include "data/item/ProInfoTable.h"
#include "data/item/TaskItemTable.h"
#include "data/shop/ItemInfoMgr.h"

namespace {

using OwnedItems = CDataTest;

// Mind the parameter order: calls pass equipped before expired, but the payload carries expired
// ahead of the expiry text and equipped at its very end.
Wire Unplaced(int code, int count, bool equipped = false, bool expired = false, std::string_view expiry = "2030") {
    return Wire().I({code}).W({count}).B({expired}).S(expiry).B({1}).S("name").W({1}).B({equipped});
}

template <class... Rest>
Wire Item(int position, Rest... rest) {
    return Wire().W({position}).Add(Unplaced(rest...));
}

TEST_F(OwnedItems, ClothesArriveInParts) {
    // A part holds its row count, a byte that is 1 on the first part, the rows, and a byte that is
    // 1 while more parts follow. The request for the next part therefore names 12, the last code
    // of this one.
    const Wire first = Wire().I({2}).B({1}).Add(Item(-1, 11, -1, false, false, "永久")).Add(Item(3, 12, -1)).B({1});
    ReceiveAfterEveryCut(7001, first, [&] { return m_bag.GetRecords().empty(); });
    EXPECT_TRUE(WasSent(7000, Wire().I({12})));
    Receive(7001, Wire().I({1}).B({0}).Add(Item(-2, 13, -1)).B({0}));
    EXPECT_TRUE(m_bag.GetRecords().size() == 3 && m_players.m_nWardrobeCount == 2);
    // The three entries share the count -1, so it is the expiry text 永久 that makes 11 the
    // permanent one.
    EXPECT_EQ(m_bag.GetPermanentCodes(), std::vector{11});
    // A part without entries asks for what follows the last entry received.
    Receive(7001, Wire().I({0}).B({0, 1}));
    EXPECT_TRUE(WasSent(7000, Wire().I({13})));

    // A 1 behind the row count starts a new list, so this part without rows clears what was there.
    Receive(7001, Wire().I({0}).B({1, 0}));
    EXPECT_TRUE(m_bag.GetRecords().empty() && m_bag.GetPermanentCodes().empty());
}

TEST_F(OwnedItems, TheBagSetsCountsAndItemsInEffect) {
    CPlayerInfo& own = AddOwn();
    Wire bag = Wire()
                   .I({88})
                   .B({0})
                   .I({9})
                   .Add(Item(4, 100140, 1, true))
                   .Add(Item(90, 100140, 1))
                   .Add(Item(3, 100070, 1, true));
    bag.Add(Item(48, 100988, 1)).Add(Item(48, 100922, 1)).Add(Item(21, 5, 1, true)).Add(Item(-7, 6, 1, true));
    bag.Add(Item(91, 100979, 1)).Add(Item(92, 100980, 1, false, true));
    ReceiveAfterEveryCut(7018, bag, [&] { return HornTip() == "没有喇叭" && m_players.m_nItemInUse == 0; });
    // The same bag a second time must not add up: the tip still counts two, one for each row of
    // 100140.
    Receive(7018, bag);
    EXPECT_EQ(HornTip(), "剩余大喇叭个数: 2");
    EXPECT_EQ(m_partner.GetOwnTeam().ownedCards, 0b100);
    EXPECT_EQ(own.m_nOptionCards, 256u);
    // Positions 21 and -7 have no slot for an item in effect, so the equipped flag alone puts
    // neither item there.
    EXPECT_FALSE(own.m_inEffect.Contains(5) || own.m_inEffect.Contains(6));

    m_players.UseHornItem(HornSize::Small);
    EXPECT_TRUE(own.GetItemCount(100140) == 2 && !own.m_inEffect.Has(BagPosition::Pen));
    m_players.UseHornItem(HornSize::Big);
    m_players.UseHornItem(HornSize::Big);
    EXPECT_EQ(HornTip(), "没有喇叭");
}

TEST_F(OwnedItems, TheBagKeepsTheFestivalsGiftsAndTheRedBagInUse) {
    CPlayerInfo& own = AddOwn();
    own.m_bySex = kMale;
    Wire bag = Wire().I({0}).B({0}).I({6});
    bag.Add(Item(21, 100966, 2, true)).Add(Item(22, 100965, 3)).Add(Item(30, 100965, 1, true));
    bag.Add(Item(23, 202102, 2)).Add(Item(23, 202103, 5)).Add(Item(23, 202102, 1));
    Receive(7018, bag);
    // Only a bag at a position without an item in effect is the one in use; the other keeps its position's slot.
    EXPECT_EQ(own.m_nRedBagInEffect, 100966);
    EXPECT_EQ(own.m_inEffect[BagPosition{30}], 100965);
    // Rows of one code add up across positions: 100965 has 3 at position 22 and 1 at position 30.
    EXPECT_EQ((std::array{own.GetItemCount(100965), own.GetItemCount(100966)}), (std::array{4, 2}));
    // The sex of the own player picks the gift's code: 202102 with 2 + 1 pieces here, 202103 with
    // 5 after the change below.
    EXPECT_EQ(own.GetItemCount(own.FlowerGiftCode()), 3);
    own.m_bySex = kFemale;
    EXPECT_EQ(own.GetItemCount(own.FlowerGiftCode()), 5);

    // A new bag replaces the old one whole: 100965 is not in it and drops to 0, and 100966 is no
    // longer flagged as equipped.
    Receive(7018, Wire().I({0}).B({0}).I({1}).Add(Item(21, 100966, 1)));
    EXPECT_EQ(own.m_nRedBagInEffect, kNoItem);
    EXPECT_EQ(own.GetItemCount(100965), 0);
}

TEST_F(OwnedItems, TheCatalogueIsReadyOnlyWhenRowsAndSuitsAreWhole) {
    const CProInfoTable descriptions;
    CItemInfoMgr shop;
    const auto row = [](int id, int code, std::string_view name) {
        return Wire().I({id}).B({1}).I({code}).B({1}).I({250}).S(name).W({-1, 30, 12}).B({80});
    };
    const auto suit = [](int index, int more, int code) {
        Wire wire = std::move(Wire().I({index, 1}).B({more}).I({code}));
        for (int part = 0; part < 6; ++part) wire.I({5001 + part}).W({1, 7});
        return wire;
    };

    ReceiveAfterEveryCut(5013, Wire().I({9, 0, 1, 0}), [&] { return Sent().empty(); });
    ReceiveAfterEveryCut(5015, Wire().I({2}).B({1}).Add(row(4, 5001, "长发@Wave")).Add(row(6, 300001, "Suit")),
                         [&] { return !shop.FindItemByCode(5001); });
    EXPECT_TRUE(WasSent(5014, Wire().I({6})));
    // Suits that were asked for earlier do not end the download of the rows.
    Receive(5011, suit(0, 0, 300002));
    Receive(5015, Wire().I({1}).B({0}).Add(row(8, 5002, "Coat")));
    Receive(5011, suit(0, 1, 300002));
    // The 5013 and the first part of the rows asked for a 5014 each. The last part of the rows
    // asked for the first 5010, and the suit with its more flag set asked for the second. The
    // early suit sent nothing.
    EXPECT_EQ(TakeSentIds(), (Ids{5014, 5014, 5010, 5010}));
    ReceiveAfterEveryCut(5011, suit(1, 0, 300001), [&] { return !shop.IsReady(); });

    // The row was named "长发@Wave", of which the part behind the @ is kept.
    const CItemInfo& hair = *shop.Lists().FindItemList(256, 1)->at(0);
    EXPECT_EQ(std::tuple(hair.name, hair.price, hair.pieces, hair.days, hair.level, hair.rate),
              std::tuple("Wave", 250, -1, 30, 12, 80));
    // A suit's payload has no names for its parts. The second part has code 5002 and takes its
    // name from that row.
    const SuitPart& part = shop.Lists().FindSuitList(456)->at(0)->parts[1];
    EXPECT_EQ(std::tuple(part.name, part.pieces, part.days), std::tuple("Coat", 1, 7));
}

TEST_F(OwnedItems, BabiesAndTheirThings) {
    const auto baby = [](int id, int carried) {
        return Wire().I({id, 1100000}).B({2, 3, 4}).S("tot").B({carried, 5}).W({6}).B({7, 8});
    };
    const Wire list = Wire().I({0}).B({3}).Add(baby(1, 0)).Add(baby(2, 1)).Add(baby(3, 1));
    ReceiveAfterEveryCut(11501, list, [&] { return m_babies.GetCurrentIndex() == 2; });
    // Babies 2 and 3 are both flagged as carried, and the first of them, at index 1, becomes the
    // current one.
    EXPECT_EQ(m_babies.GetCurrentIndex(), 1u);
    EXPECT_TRUE(m_babies.GetBabies()[1].m_byStamina == 7 && m_babies.GetBabies()[1].m_byCharm == 8);
    Receive(11501, Wire().I({1}));
    // A reply with a result other than 0 empties the babies' places instead of keeping the earlier
    // list.
    EXPECT_EQ(m_babies.GetBabies()[0].m_nCode, kNoBaby);

    Receive(11513, Wire()
                       .I({4})
                       .Add(Unplaced(1120001, 3))
                       .Add(Unplaced(1110000, 1))
                       .Add(Unplaced(1120005, 1))
                       .Add(Unplaced(1000000, 1)));
    EXPECT_TRUE(m_babies.GetFatherItemCount() == 3 && m_babies.GetClothes().size() == 1 &&
                m_babies.GetItems().size() == 1);
}

TEST_F(OwnedItems, TablesOfTextsAndRewards) {
    CProInfoTable descriptions;
    descriptions.Load();
    ASSERT_TRUE(descriptions.FindText(100140));
    EXPECT_EQ(*descriptions.FindText(100140), "向全区的所有玩家喊话一次。");
    EXPECT_FALSE(descriptions.FindText(1));

    // This table has its rows from construction on, while the descriptions above need Load()
    // first.
    const CTaskItemTable rewards;
    EXPECT_TRUE(rewards.GetRewards(true).size() == 26 && rewards.GetRewards(false).size() == 26);
    EXPECT_EQ(rewards.GetRewards(false).front().index, 13);
}

}  // namespace
