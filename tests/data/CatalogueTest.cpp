/*
 * Checks the shop catalogue in two steps. First without a client: a row's tagged name is split
 * into marks and a plain name, and rows are gathered into category lists. Then with a running
 * client: the catalogue is downloaded, kept in iteminfo.dat and setinfo.dat and read back at the
 * next login. Files are emptied or cut in half, and the version is moved on, to see what is
 * fetched again.
 */
#include "data/shop/ItemInfoMgr.h"
#include "platform/FileSystem.h"
#include "support/ClientTest.h"

namespace {

CItemInfo Row(std::string name, int32_t code = 100500, int32_t price = 1, Currency currency = Currency::MCoins) {
    return MakeItemInfo({.code = code, .currency = currency, .price = price, .taggedName = std::move(name)},
                        {"阿飞", "Bee"});
}

std::vector<int32_t> Codes(const ItemList* list) {
    std::vector<int32_t> codes;
    for (const CItemInfo* row : *list) codes.push_back(row->code);
    return codes;
}

TEST(CatalogueRows, TagsBecomeMarksButTrailBytesDoNot) {
    const CItemInfo tagged = Row("5#阿飞^喜庆&热销%$药丸@Name");
    EXPECT_TRUE(tagged.numbered && tagged.brandA && tagged.festive && tagged.hot && tagged.dollar);
    EXPECT_EQ(tagged.OwnOption().number, 5);
    EXPECT_EQ(tagged.kind, ItemKind::kPill);
    EXPECT_EQ(tagged.name, "Name");

    // One `%` tag is taken off the front; the second `%` and the text before it stay in the name.
    EXPECT_EQ(Row("热销%一元%x").name, "一元%x");
    // The second bytes of the last two characters are `@` and `^`.
    for (const char* plain : {"%x", "丂乛"}) EXPECT_EQ(Row(plain).name, plain);
    EXPECT_EQ(CacheChecksum(AsBytes("abc")), 0x17);
}

TEST(CatalogueRows, AreListedOnceWithTheirOffersGathered) {
    std::list<CItemInfo> rows{
        Row("热销%a", 100500, 30), Row("最新%a", 100500, 10), Row("一元%a", 100500),
        Row("b", 100600),          Row("c", 100892),          Row("d", 1000121),
        Row("e", 640001),          Row("f", 600000),          Row("$g", 100700, 1, Currency::GCoins)};
    CShopLists lists;
    lists.BuildCategories(rows);

    EXPECT_EQ(Codes(lists.FindItemList(21256)), (std::vector{100500, 100600}));
    EXPECT_EQ(Codes(lists.FindItemList(25255)), std::vector{100892});
    EXPECT_EQ(Codes(lists.FindItemList(11256)), std::vector{100500});
    EXPECT_EQ(Codes(lists.FindItemList(41255, 2)), std::vector{1000121});
    EXPECT_EQ(Codes(lists.FindSuitList(14255)), std::vector{600000});
    EXPECT_EQ(Codes(lists.FindSuitList(14256)), (std::vector{640001, 600000}));
    EXPECT_EQ(lists.FindItemList(62000), nullptr);
    EXPECT_EQ(lists.FindByCode(100700, Currency::GCoins), nullptr);

    // Three rows were given for code 100500, at prices 30, 10 and 1; the row found for it carries
    // two options, the one at 10 first.
    const auto& options = lists.FindByCode(100500, Currency::MCoins)->mOptions;
    ASSERT_EQ(options.size(), 2u);
    EXPECT_EQ(options[0].price, 10);
}

class CatalogueTest : public CClientTest {
protected:
    CItemInfoMgr& LogInAgain() {
        CItemInfoMgr& catalogue = CItemInfoMgr::Get();
        catalogue.Reset();
        // Forgetting what was sent before makes the expectations that follow a login look at the
        // requests of this synchronisation alone.
        Play("forget-sent");
        catalogue.SyncItemInfo();
        Client().Expect("the catalogue", [&] { return catalogue.IsReady(); });
        return catalogue;
    }
};

TEST_F(CatalogueTest, IsDownloadedInPartsAndThenKeptUntilItsFileIsTorn) {
    StartOnBlankScreen();
    LogInAgain();
    // On the first login 5012 goes out with 0, the rows take two requests of 5014, with 0 and then
    // 16, and the suits are asked for by 5010.
    Play("expect-sent 5012 i32:0\nexpect-sent 5014 i32:0\nexpect-sent 5014 i32:16\nexpect-sent 5010 i32:1");
    const Bytes suits = *FileSystem::Read("setinfo.dat");

    const CItemInfo* suit = LogInAgain().Lists().FindByCode(550001, Currency::MCoins);
    Play("expect-not-sent 5010\nexpect-not-sent 5014");
    ASSERT_NE(suit, nullptr);
    EXPECT_EQ(suit->parts[1].name, "糖果双马尾");

    Bytes items = *FileSystem::Read("iteminfo.dat");
    // Half a file is not used as far as it goes: the rows are asked for from 0 again.
    items.resize(items.size() / 2);
    FileSystem::Save("iteminfo.dat", items);
    EXPECT_EQ(LogInAgain().FindItemByCode(31101)->price, 600);
    Play("expect-sent 5014 i32:0");

    // The version's answer comes between the parts of the suits.
    FileSystem::Save("setinfo.dat", ByteView(suits).first(suits.size() / 2));
    LogInAgain();
    EXPECT_EQ(FileSystem::Read("setinfo.dat"), suits);

    // A new version sends every suit again.
    Play("mute 5012");
    // LogInAgain cannot be used here, as it waits for a catalogue that is ready only after the
    // muted answer has been pushed by hand.
    CItemInfoMgr::Get().Reset();
    CItemInfoMgr::Get().SyncItemInfo();
    Play("push 5013 i32:2 i32:0 i32:1 i32:0");
    Client().Expect("the update", [] { return CItemInfoMgr::Get().IsReady(); });
    EXPECT_EQ(FileSystem::Read("setinfo.dat"), suits);
}

// A part of the rows or of the suits that never comes: the synchronisation is not asked for again while the server
// may still be answering, and is begun anew from the files once it has been silent as long as a waiting box waits.
TEST_F(CatalogueTest, ALostPartIsAskedForAgainOnceTheWaitIsOver) {
    StartOnBlankScreen();
    LogInAgain();
    for (const char* muted : {"5014", "5010"}) {
        SCOPED_TRACE(muted);
        // Emptying one file leaves the other to be read back, so the muted message is the one that
        // the synchronisation hangs on.
        FileSystem::Save(muted == std::string_view("5014") ? "iteminfo.dat" : "setinfo.dat", Bytes{});
        CItemInfoMgr& catalogue = CItemInfoMgr::Get();
        catalogue.Reset();
        Play(Format("mute %s\nforget-sent", muted));
        catalogue.SyncItemInfo();
        Play(Format("expect-sent %s\nforget-sent\nwait 20000", muted));
        // This second call comes after 20000 of silence and must not begin anew; the one after the
        // unmuting, at 30100, starts again with 5012.
        catalogue.SyncItemInfo();
        Play("wait 100\nexpect-not-sent 5012\nwait 10000");
        EXPECT_FALSE(catalogue.IsReady());
        Play(Format("unmute %s", muted));
        catalogue.SyncItemInfo();
        Play("expect-sent 5012");
        Client().Expect("the catalogue", [&] { return catalogue.IsReady(); });
        EXPECT_NE(catalogue.FindItemByCode(31101), nullptr);
    }
}

}  // namespace
