/*
 * Feeds family replies to the data layer as hand-built payloads and checks what m_family and
 * m_players hold afterwards, then tries the shop file parser, the picture names and the date
 * texts. ReceiveAfterEveryCut checks that shortened payloads leave the state untouched and ends by
 * delivering the complete one, so the lines after it can read the result.
 */
#include "data/DataFixture.h"
#include "platform/FileSystem.h"

namespace {

using Family = CDataTest;

TEST_F(Family, RepliesAddToTheirLists) {
    const Wire ranking = Wire().I({0}).B({1}).I({5}).S("a very long family name").B({3}).I({800}).B({0, 1}).S("go");
    ReceiveAfterEveryCut(7536, ranking, [&] { return m_family.m_popularityRanking.empty(); });
    Receive(7536, ranking);
    Receive(7538, ranking);
    // The complete 7536 has arrived twice by now, once at the end of the cuts and once by itself,
    // so its single row stands in the list twice.
    ASSERT_EQ(m_family.m_popularityRanking.size(), 2u);
    EXPECT_EQ(m_family.m_popularityRanking[1].name, "a very long ");
    EXPECT_TRUE(m_family.m_popularityRanking[0].popularity == 800 && m_family.m_honourRanking.at(0).honour == 800);

    ReceiveAfterEveryCut(7528, Wire().I({1, 5}).S("a").I({1, 2}).S("go").B({0, 0}),
                         [&] { return m_family.m_searchResults.empty(); });
    EXPECT_TRUE(m_family.m_searchResults[0].popularity == 2 && !m_family.m_bMoreSearchResults);
    ReceiveAfterEveryCut(7540, Wire().I({0, 5}).S("a").S("boss").W({9}), [&] { return m_family.m_topFamily.id == -1; });
    Receive(7540, Wire().I({-1}));
    EXPECT_EQ(BoxText() + m_family.m_topFamily.leader, "数据库错误boss");

    // A row count of -3 yields no rows, yet the flag behind it is still taken.
    Receive(7548, Wire().I({0, -3}).B({1}));
    EXPECT_TRUE(m_family.m_bMoreApplicants);
    Receive(7548, Wire().I({0, 2}).S("abc").I({4}).B({0}).S("new").I({4}).B({0}).B({0}));
    ReceiveAfterEveryCut(7550, Wire().I({0, 1}).S("abc").I({20, 7}).B({1, 2}).S("t").B({0}),
                         [&] { return !m_players.FindPlayer("abc"); });
    // The 7 points of abc come from 7550. The other member came with 7548 alone, which leaves
    // points at -1.
    EXPECT_TRUE(m_family.FindMember("abc")->points == 7 && m_family.FindMember("new")->points == -1);
    EXPECT_FALSE(m_family.FindMember("ABC") || m_players.FindPlayer("new"));
}

TEST_F(Family, TheRoomListsHostsFirst) {
    const auto person = [](int family, int duty, const char* name, int level) {
        return Wire().I({family}).B({duty}).S(name).W({level}).B({0});
    };
    // Family 5 is the host. Its rows sort by falling duty, then by falling level: a with duty 255
    // precedes b despite its level of 1, and b at level 8 precedes c at level 3.
    m_family.m_nVisitedId = 5;
    Receive(7586, Wire().I({2}).B({1}).Add(person(5, 1, "c", 3)).Add(person(6, 255, "d", 90)));
    Receive(7586,
            Wire().I({3}).B({0}).Add(person(5, 1, "b", 8)).Add(person(7, 0, "f", 50)).Add(person(5, 255, "a", 1)));
    Receive(7586, Wire().I({1}).B({0}).Add(person(8, 1, "e", 2)));
    std::string order;
    for (const FamilyRoomEntry& entry : m_family.m_roomList) order += entry.name;
    // The guests are sorted as the hosts are.
    EXPECT_EQ(order, "abcdef");
    // A part that counts more rows than it has is dropped whole.
    Receive(7586, Wire().I({3}).B({0}).Add(person(5, 0, "g", 1)).Add(person(5, 0, "h", 1)));
    EXPECT_EQ(m_family.m_roomList.size(), 6u);
}

TEST_F(Family, TheShopKeepsWhatItReadBeforeAFault) {
    Bytes file = FileSystem::ReadPath(SampleGameDir() / "FamilyShop.dat").value();
    WriteFile("FamilyShop.dat", file);
    ASSERT_TRUE(m_family.LoadShopFile(".\\FamilyShop.dat"));
    EXPECT_EQ(m_family.m_shop[5].at(1).name, "聚会彩灯");

    FamilyShopCatalogue shop;
    EXPECT_FALSE(ParseFamilyShop(ByteView(file).first(file.size() - 1), shop));
    EXPECT_EQ(shop[5].size(), 10u);
    // The clocks' section number, after four sign-in boards, four message boards and two notice boards.
    file[4 + 2 * (8 + 4 * 168) + (8 + 2 * 168)] = 5;
    // The changed byte lies at 4 + 2 * 680 + 344 = 1708, since a section takes 8 bytes plus 168
    // per article behind a 4-byte head. The catalogue is reused from the parse above, so an empty
    // shop[3] also shows that parsing starts afresh.
    EXPECT_FALSE(ParseFamilyShop(file, shop));
    EXPECT_TRUE(shop[2].size() == 2 && shop[3].empty());

    const std::pair<int, const char*> pictures[] = {{200, "SignIn_small\\check200"},
                                                    {250, "Message_small\\message50"},
                                                    {300, "Message_small\\message100"},
                                                    {801, "Prop_small\\prop201"}};
    // The picture number is the code less a base for its kind: 250 - 200 gives message50, and 801
    // - 600 gives prop201.
    for (const auto& [code, name] : pictures) {
        EXPECT_EQ(FamilyArticlePicture(FamilyArticleOfCode(code)), Format("FamilyShop\\%s.png", name));
    }
}

}  // namespace

namespace {

TEST(FamilyTexts, DatesAreShownFromFourteenDigits) {
    EXPECT_EQ(FamilyDateText("20260314093005"), "2026-03-14  09:30");
    EXPECT_EQ(FamilyDateText("20260314093005", false), "2026-03-14");
    // Anything else is shown as it came.
    for (const std::string_view odd : {"", "2026031409300", "202603140930051", "2026-03-14 09:3"}) {
        EXPECT_EQ(FamilyDateText(odd), odd) << odd;
    }
}

TEST_F(Family, TheOwnDetailKeepsTheRostersAndTheNotice) {
    m_family.m_ownFamily = {.slogan = "old", .notice = "meet at eight", .members = {{.name = "abc"}}};
    const FamilyRecord detail{.name = "home", .slogan = "new", .notice = "", .emblem = 4, .id = 7, .open = false};
    // With false the old slogan stays, with true the new one is taken. The notice survives this
    // call although the detail brings an empty one.
    m_family.AdoptOwnDetail(detail, false);
    EXPECT_EQ(m_family.m_ownFamily.name + m_family.m_ownFamily.slogan + m_family.m_ownFamily.notice,
              "homeoldmeet at eight");
    EXPECT_TRUE(m_family.m_ownFamily.id == 7 && !m_family.m_ownFamily.open && m_family.FindMember("abc"));
    m_family.AdoptOwnDetail(detail, true);
    EXPECT_EQ(m_family.m_ownFamily.slogan, "new");
}

}  // namespace
