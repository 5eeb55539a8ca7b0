/*
 * Drives the shop's try-on and checks what each click leaves behind: the codes that the preview
 * wears, the rows kept for buying, the recently-tried lists and the parts on the avatar's model.
 * The plain tests at the top need no client and feed small rows of their own to the lookup tables,
 * the recent lists and the recommendation picker. The fixture tests log in, pass through the hall
 * and enter the shop first, then call the screen's try-on and preview objects directly through
 * `m_shop`. Much of the outcome hangs on two values in the shop's context, the price kind and the
 * shown gender, so the tests set these before they try anything on.
 */
#include "2DControl/QelUIMgr.h"
#include "avatar/dress/DressTables.h"
#include "avatar/view/CtlAvtShow.h"
#include "base/Format.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/shop/ItemInfoMgr.h"
#include "state/StateMgr.h"
#include "state/shop/StateShop.h"
#include "support/ClientTest.h"

namespace {

using Ctl2D::CCtlAvtShow;

// These select a gender's codes and its view, and are the values that the context's gender takes.
// The gender button takes a bool instead: true shows the man, false the woman.
constexpr int32_t kMale = 1, kFemale = 0;
// A recent list's key is the price kind plus the list's number: 255 + 32001 = 32256 for what a man
// tried in this currency.
constexpr int32_t kMCoins = 255, kPoints = 1020;

// The species cannot be worked out from the code: 1000012 and 1000017 share species 12, while
// 1000016 between them has 16. A code without a species gives an empty optional, not 0, because 0
// is the species of 1000000.
TEST(ShopTryOnTables, PetsHaveTheirSpecies) {
    const std::pair<int32_t, std::optional<int32_t>> cases[] = {
        {1000000, 0},  {1000002, 3},  {1000006, 5},  {1000010, 10}, {1000012, 12}, {1000017, 12}, {1000016, 16},
        {1000120, 19}, {1000130, 29}, {1000169, 30}, {1000144, 43}, {1000145, 76}, {1000167, 98}, {1000168, 44},
        {1000172, 48}, {1000216, 66}, {1000230, 75}, {1000019, {}}, {1000217, {}}, {1000231, {}}, {5, {}}};
    for (const auto& [code, species] : cases) EXPECT_EQ(PetSpeciesOf(code), species) << code;
}

// Men's and women's kinds go to different lists: the dress kinds 50 and 150, which the fixture
// uses too, land in 32001 and 32000. Kinds such as 10 and 66 have no list.
TEST(ShopTryOnTables, KindsKeepTheirRecentList) {
    const std::pair<int32_t, std::optional<int32_t>> cases[] = {
        {0, 33001},   {57, 33001},  {2, 32001},   {50, 32001},  {8, 34001}, {65, 34001}, {151, 33000},
        {105, 32000}, {150, 32000}, {158, 34000}, {165, 34000}, {10, {}},   {66, {}},    {200, {}}};
    for (const auto& [kind, list] : cases) EXPECT_EQ(RecentListOfKind(kind), list) << kind;
}

TEST(ShopRecentLists, HoldTwentyNewestFirstAndMoveATriedAgainItem) {
    // The recent lists keep pointers to these rows. A std::list never moves its elements as it
    // grows, so the addresses stay good; a growing vector would break them.
    std::list<CItemInfo> rows;
    for (int32_t code = 1; code <= 25; ++code) rows.push_back({.code = code, .kind = 2});
    CShopLists lists;
    for (const CItemInfo& row : rows) lists.PushRecentItem(kMCoins + 32001, row);
    // Taken once and read again after the next push, so the pointer has to lead to the live list
    // and not to a snapshot.
    const ItemList* recent = lists.FindItemList(kMCoins + 32001);
    ASSERT_EQ(recent->size(), 20u);
    EXPECT_EQ(recent->front()->code, 25);
    // 25 pushes into 20 places drop codes 1 to 5, so the oldest one left is 6.
    EXPECT_EQ(recent->back()->code, 6);

    // The tenth row has code 10, which is still listed among 25 to 6. It moves to the front and
    // nothing is dropped.
    lists.PushRecentItem(kMCoins + 32001, *std::next(rows.begin(), 9));
    EXPECT_EQ(recent->size(), 20u);
    EXPECT_EQ((*recent)[0]->code, 10);
    EXPECT_EQ((*recent)[1]->code, 25);
    // The size alone would not show a duplicate: adding 10 again and dropping 6 also leaves twenty
    // entries.
    EXPECT_EQ(std::ranges::count(*recent, 10, &CItemInfo::code), 1);

    // Only the recently-tried keys are written.
    lists.PushRecentItem(kMCoins + 2, rows.front());
    lists.PushRecentSuit(kMCoins + 200, rows.front());
    EXPECT_TRUE(lists.FindItemList(kMCoins + 2)->empty());
    EXPECT_TRUE(lists.FindSuitList(kMCoins + 200)->empty());
    // The suit list's bare number, without a price kind added, is a key that is written too.
    lists.PushRecentSuit(31001, rows.front());
    EXPECT_EQ(lists.FindSuitList(31001)->size(), 1u);
}

TEST(ShopRecommendations, TakeTheFirstRowForSaleOfEachCodeUpToThree) {
    // One option, whatever it holds, puts a GCoins or MCoins row up for sale. The Points row with
    // code 4 is picked without any.
    const CItemPriceOption option{};
    std::list<CItemInfo> rows = {
        {.code = 1, .currency = Currency::GCoins}, {.code = 1, .currency = Currency::GCoins, .gOptions = {option}},
        {.code = 2, .currency = Currency::MCoins}, {.code = 3, .currency = Currency::MCoins, .mOptions = {option}},
        {.code = 4, .currency = Currency::Points}, {.code = 5, .currency = Currency::GCoins, .gOptions = {option}}};
    // Gives the row's address, so the comparison tells apart the two rows that share code 1.
    const auto row = [&](size_t index) { return &*std::next(rows.begin(), static_cast<long>(index)); };
    // In the first case 9 has no row, 1 skips its row without a price and takes the next, 2 has no
    // price, and 3 and 4 fill the three places before 5 is reached. A code asked for twice is
    // picked twice.
    const std::pair<std::vector<int32_t>, ItemList> cases[] = {
        {{9, 1, 2, 3, 4, 5}, {row(1), row(3), row(4)}},
        {{5, 5}, {row(5), row(5)}},
        {{2, 8}, {}},
        {{}, {}},
    };
    for (const auto& [codes, picked] : cases) EXPECT_EQ(PickRecommended(codes, rows), picked) << codes.size();
}

/// The mall of "petowner", a man whose hungry pet is out, with garments of kinds that the sample lacks.
class ShopTryOnTest : public CClientTest {
protected:
    virtual std::string_view Account() const { return "petowner"; }
    // Runs with the player logged in but before the shop is requested, so a change to the player
    // is in place when the screen is built.
    virtual void BeforeMall() {}

    void SetUp() override {
        Client().LogIn(Account());
        Client().RequestState(StateId::CommunityHall);
        Client().WaitState(StateId::CommunityHall);
        Play("wait 2000");
        BeforeMall();
        Client().RequestState(StateId::Shop);
        Client().WaitState(StateId::Shop);
        // The cast to a reference throws if another state is current, so a failed entry stops the
        // test here.
        m_shop = &dynamic_cast<CStateShop&>(*CStateMgr::Get().GetCurrentState());
        m_shop->Context().priceKind = kMCoins;

        // A one-piece dress, a full head and an accessory of a kind that has no part slot.
        CDressTable<DressRecord>& dress = CDressTables::Get().dress;
        // Each added record borrows the model of an existing entry and differs in its part kind,
        // which decides the slots that the garment takes or covers.
        dress.Set(kDress, {.model = GetDressTable()[30202].model, .partKind = 50});
        dress.Set(kFullHead, {.model = GetDressTable()[30101].model, .partKind = 51});
        dress.Set(kOddPart, {.model = GetDressTable()[30701].model, .partKind = 70});
        dress.Set(kWomansDress, {.model = GetDressTable()[31202].model, .partKind = 150});
    }

    CShopTryOn& TryOn() { return m_shop->TryOn(); }
    const CItemInfo* Row(int32_t code) { return CItemInfoMgr::Get().FindItemByCode(code); }
    // Follows the view shown now: after a switch of gender this is the other avatar.
    CAvatar& Avatar() { return *m_shop->Preview().CurrentView().Get()->GetModel(); }
    const ItemList& Recent(int32_t key) { return *CItemInfoMgr::Get().Lists().FindItemList(key); }

    static constexpr int32_t kDress = 30290, kFullHead = 30190, kOddPart = 30790, kWomansDress = 31290;
    CStateShop* m_shop = nullptr;
};

TEST_F(ShopTryOnTest, AGarmentIsWornRememberedAndKeptForTheWholeOutfit) {
    const CItemInfo* jacket = Row(30201);
    ASSERT_TRUE(jacket);
    TryOn().OnSlotTryOn(jacket);
    EXPECT_EQ(TryOn().WornCodes(kMale)[2], 30201);
    EXPECT_EQ(TryOn().TriedCodes(kMale)[2], 30201);
    EXPECT_EQ(TryOn().TryOnItems()[2], jacket);
    EXPECT_EQ(Recent(kMCoins + 32001).front(), jacket);
    // Becomes the newest remembered item, which lets the check after the try-on in points see that
    // nothing was put before it.
    TryOn().OnSlotTryOn(Row(30501));
    Play("wait 300");
    Shot("mall-tryon-garment");

    // Tried in points, it is worn but neither remembered nor bought.
    m_shop->Context().priceKind = kPoints;
    TryOn().OnSlotTryOn(Row(30301));
    EXPECT_EQ(TryOn().WornCodes(kMale)[3], 30301);
    EXPECT_EQ(TryOn().TryOnItems()[3], nullptr);
    EXPECT_EQ(Recent(kMCoins + 32001).front(), Row(30501));

    // The other gender's try-on changes only that gender's preview.
    m_shop->Context().priceKind = kMCoins;
    m_shop->Preview().OnGenderButton(false);
    EXPECT_TRUE(m_shop->Preview().View(kFemale).IsVisible());
    EXPECT_FALSE(m_shop->Preview().View(kMale).IsVisible());
    TryOn().OnSlotTryOn(Row(31201));
    EXPECT_EQ(TryOn().WornCodes(kFemale)[2], 31201);
    EXPECT_EQ(TryOn().WornCodes(kMale)[2], 30201);
    // The rows to buy are one set for the own gender, so the woman's top in the same slot 2 leaves
    // the man's jacket there.
    EXPECT_EQ(TryOn().TryOnItems()[2], jacket);
    Play("wait 300");
    Shot("mall-tryon-female-top");

    m_shop->Preview().OnGenderButton(true);
    TryOn().OnUndoTryOn();
    EXPECT_EQ(TryOn().WornCodes(kMale), OwnPlayer()->m_anEquip);
    EXPECT_TRUE(std::ranges::all_of(TryOn().TryOnItems(), [](const CItemInfo* item) { return !item; }));
}

TEST_F(ShopTryOnTest, ADressCoversThePantsAndAFullHeadTheFaceUntilAPartOfThemIsTried) {
    // The sample has no such row, so the test makes one. Its address is what the try-on keeps, so
    // it must live as long as it is worn.
    const CItemInfo dress{.code = kDress, .kind = 50, .currency = Currency::MCoins};
    TryOn().OnSlotTryOn(&dress);
    EXPECT_TRUE(TryOn().IsDressWorn(kMale));
    EXPECT_EQ(TryOn().TryOnItems()[2], &dress);
    EXPECT_FALSE(Avatar().GetPart(3));

    // Pants cannot go under a one-piece dress: the dress comes off whole, its row leaves slot 2,
    // and the avatar gets a top again that is not for buying.
    TryOn().OnSlotTryOn(Row(30301));
    EXPECT_FALSE(TryOn().IsDressWorn(kMale));
    EXPECT_TRUE(Avatar().GetPart(2));
    EXPECT_TRUE(Avatar().GetPart(3));
    EXPECT_EQ(TryOn().TryOnItems()[2], nullptr);
    EXPECT_EQ(TryOn().TryOnItems()[3], Row(30301));

    const CItemInfo head{.code = kFullHead, .kind = 51, .currency = Currency::MCoins};
    TryOn().OnSlotTryOn(&head);
    EXPECT_TRUE(TryOn().IsHeadWorn(kMale));
    // The full head is drawn as part 1 and takes the face, part 0, away. Trying hair, which also
    // belongs in slot 1, brings the face back.
    EXPECT_FALSE(Avatar().GetPart(0));
    EXPECT_TRUE(Avatar().GetPart(1));
    EXPECT_EQ(Recent(kMCoins + 33001).front(), &head);
    Play("wait 300");
    Shot("mall-tryon-full-head");

    TryOn().OnSlotTryOn(Row(30102));
    EXPECT_FALSE(TryOn().IsHeadWorn(kMale));
    EXPECT_TRUE(Avatar().GetPart(0));
    EXPECT_EQ(TryOn().WornCodes(kMale)[1], 30102);
}

TEST_F(ShopTryOnTest, ASuitReplacesTheOutfitAndPassesOverAPartWithoutASlot) {
    CItemInfo suit{.code = 500002, .kind = ItemKind::kMaleSuit, .currency = Currency::MCoins};
    // The loop below runs to the size of the suit's parts, so this array needs at least as many
    // entries. The odd part stands in the middle to show that the parts after it are still put on.
    const int32_t parts[] = {30102, 30202, kOddPart, 30302, 30502, kNoItem};
    for (size_t i = 0; i < suit.parts.size(); ++i) suit.parts[i].code = parts[i];
    TryOn().OnSlotTryOn(Row(30201));
    TryOn().OnSuitTryOn(&suit);
    EXPECT_EQ(TryOn().TryOnSuit(), &suit);
    EXPECT_EQ(TryOn().TryOnItems()[2], nullptr);
    EXPECT_EQ(CItemInfoMgr::Get().Lists().FindSuitList(kMCoins + 31001)->front(), &suit);
    EXPECT_TRUE(Avatar().GetPart(5));
    EXPECT_FALSE(Avatar().GetPart(7));
    // The suit's parts are not what the preview wears.
    EXPECT_EQ(TryOn().WornCodes(kMale)[2], 30201);
    Play("wait 300");
    Shot("mall-tryon-suit");

    // Once a garment has taken the place of each of its parts the suit is forgotten.
    for (const int32_t code : {30101, 30201, 30301, 30501}) TryOn().OnSlotTryOn(Row(code));
    // The four garments take slots 1, 2, 3 and 5, those of the suit's wearable parts. The part
    // without a slot and the empty entry do not keep the suit alive.
    EXPECT_EQ(TryOn().TryOnSuit(), nullptr);
}

TEST_F(ShopTryOnTest, TheOtherGenderStartsInItsBareBodyAndPutsItBackAfterADress) {
    EXPECT_EQ(TryOn().WornCodes(kFemale)[3], 900010);
    m_shop->Preview().OnGenderButton(false);
    const CItemInfo dress{.code = kWomansDress, .kind = 150, .currency = Currency::MCoins};
    TryOn().OnSlotTryOn(&dress);
    EXPECT_TRUE(TryOn().IsDressWorn(kFemale));
    EXPECT_FALSE(Avatar().GetPart(3));

    TryOn().OnSlotTryOn(Row(31201));
    EXPECT_FALSE(TryOn().IsDressWorn(kFemale));
    // The bare body's own part is drawn again once the top has pushed the dress out; its code in
    // slot 3 was 900010 before the dress too.
    EXPECT_TRUE(Avatar().GetPart(3));
    EXPECT_EQ(TryOn().WornCodes(kFemale)[3], 900010);
    // Nothing of it is the player's to buy.
    EXPECT_TRUE(std::ranges::all_of(TryOn().TryOnItems(), [](const CItemInfo* item) { return !item; }));
}

TEST_F(ShopTryOnTest, OnlyTheOwnGenderFillsTheCart) {
    const auto cartButtons = [&](bool enabled) {
        for (int slot = 1; slot <= 8; ++slot) {
            EXPECT_EQ(m_shop->Find(Format("shoppingbag_%d", slot)).IsEnabled(), enabled) << slot;
        }
    };
    m_shop->Preview().OnGenderButton(false);
    cartButtons(false);
    m_shop->Preview().OnGenderButton(true);
    cartButtons(true);
}

TEST_F(ShopTryOnTest, AFlashSaleProductShowsItsGenderUnlessItIsForBoth) {
    // For a product for both genders the shown gender stays as it is; the woman's product below
    // switches the preview first.
    TryOn().OnSaleTryOn(Row(30201), ItemGender::Both);
    EXPECT_EQ(m_shop->Context().gender, kMale);
    EXPECT_EQ(TryOn().WornCodes(kMale)[2], 30201);
    TryOn().OnSaleTryOn(Row(31201), ItemGender::Female);
    EXPECT_EQ(m_shop->Context().gender, kFemale);
    EXPECT_TRUE(m_shop->Preview().View(kFemale).IsVisible());
    EXPECT_EQ(TryOn().WornCodes(kFemale)[2], 31201);
    // It is not remembered with what was tried from the lists.
    EXPECT_TRUE(Recent(kMCoins + 32000).empty());
}

// A later reply starts the six seconds anew. The second comes at 3000 ms, so at 8000 ms only five
// have passed and no box is up, though the first reply is eight seconds old; at 9100 ms the box
// shows the second reply's text.
TEST_F(ShopTryOnTest, APetDiscountRefusalShowsSixSecondsAfterTheLastReply) {
    m_shop->Preview().PostPetNotice(1);
    Play("wait 3000");
    m_shop->Preview().PostPetNotice(2);
    Play("wait 5000");
    EXPECT_FALSE(Client().BoxText());
    Play("wait 1100");
    EXPECT_EQ(Client().BoxText(), "您的伙伴行动力不高于50，无法再次打折 ");

    // Closed first, or the old box would still be there when the reply 0, which is no refusal, is
    // checked.
    CQelUIMgr::Get().CloseMessageBox();
    m_shop->Preview().PostPetNotice(0);
    Play("wait 6100");
    EXPECT_FALSE(Client().BoxText());
}

/// A woman's mall, with a baby and without a pet: the newcomer's carried pet is put to rest.
class ShopTryOnWomanTest : public ShopTryOnTest {
protected:
    std::string_view Account() const override { return "girl-shopper"; }
    void BeforeMall() override {
        CPlayerInfo& own = *OwnPlayer();
        own.CarryPet(CPetInfo{.m_nCode = kNoPet});
        own.m_nBabyCode = 1;
        own.m_pBaby = CBabyInfo{.m_nCode = 1, .m_nKind = 1100001, .m_byCarried = 1, .m_byState = 2};
    }
};

TEST_F(ShopTryOnWomanTest, TheOwnGenderIsTheFirstPreviewAndTheManIsBare) {
    // The controls' names do not tell the gender: "AvtMan" holds the own gender's view, here the
    // woman's, and "AvtWoman" the other's.
    EXPECT_EQ(m_shop->Preview().View(kFemale).Get(), m_shop->Find<CCtlAvtShow>("AvtMan").Get());
    EXPECT_EQ(m_shop->Preview().View(kMale).Get(), m_shop->Find<CCtlAvtShow>("AvtWoman").Get());
    EXPECT_TRUE(m_shop->Find("AvtMan").IsVisible());
    EXPECT_EQ(TryOn().WornCodes(kFemale), OwnPlayer()->m_anEquip);

    m_shop->Preview().OnGenderButton(true);
    EXPECT_TRUE(m_shop->Find("AvtWoman").IsVisible());
    EXPECT_FALSE(m_shop->Find("AvtMan").IsVisible());
    EXPECT_EQ(TryOn().WornCodes(kMale)[0], 900001);
    EXPECT_EQ(TryOn().WornCodes(kMale)[5], 900006);
    EXPECT_EQ(TryOn().WornCodes(kMale)[6], kNoItem);
    EXPECT_FALSE(m_shop->Find("shoppingbag_1").IsEnabled());

    // Without a pet there is no pet preview, and the pet shop is silent; the baby stays.
    EXPECT_FALSE(TryOn().CurrentPet());
    // Longer than the 59.6 seconds within which a hungry pet's bubble appears, so the silence is
    // not just an early look.
    Play("click Shop_5\nwait 70000");
    EXPECT_FALSE(m_shop->Find("Bubble").IsVisible());
    EXPECT_FALSE(m_shop->Preview().PetView().Get()->GetModel());
    EXPECT_TRUE(m_shop->Find("AvtBaby").IsVisible());
    Shot("mall-tryon-baby");
}

TEST_F(ShopTryOnTest, APetIsTriedBesideTheAvatarAndWearsWhatFitsIt) {
    ASSERT_TRUE(TryOn().CurrentPet());
    EXPECT_EQ(TryOn().CurrentPet()->m_nKind, 1000006);
    EXPECT_EQ(TryOn().PetSpecies(), 5);

    TryOn().OnSlotTryOn(Row(1000001));
    EXPECT_EQ(TryOn().CurrentPet()->m_nKind, 1000001);
    EXPECT_EQ(TryOn().PetSpecies(), 1);
    EXPECT_TRUE(m_shop->Preview().PetView().IsVisible());
    // Tried after the pet, since pet garments have to fit the species of the pet shown, now 1 and
    // no longer 5.
    TryOn().OnSlotTryOn(Row(1040001));
    TryOn().OnSlotTryOn(Row(1030001));
    Play("wait 300");
    Shot("mall-tryon-pet");
    // A pet item changes nothing that the avatar wears.
    EXPECT_EQ(TryOn().WornCodes(kMale), OwnPlayer()->m_anEquip);

    TryOn().OnUndoTryOn();
    EXPECT_EQ(TryOn().CurrentPet()->m_nKind, 1000006);
}

TEST_F(ShopTryOnTest, TheHungryPetSpeaksUpInThePetShop) {
    // As the pet shop's tab does.
    m_shop->Context().topTab = 5;
    // The tab is set in the context without a click, so the pet's view has to be shown by hand.
    m_shop->Preview().PetView().Show();
    const auto bubble = m_shop->Find("Bubble");
    const auto text = m_shop->Find<Ctl2D::CCtlLabel>("labeltext");
    // The waits add up to one cycle: the bubble opens between 59.4 and 59.6 seconds, shows the
    // face alone until some time between 64.9 and 65.2, then the words, and is gone by 68.2.
    Play("wait 59400");
    EXPECT_FALSE(bubble.IsVisible());
    Play("wait 200");
    EXPECT_TRUE(bubble.IsVisible());
    Play("wait 5300");
    EXPECT_EQ(text.GetText(), "");
    EXPECT_TRUE(m_shop->Find("expre").IsVisible());
    Shot("mall-tryon-hungry-face");
    Play("wait 300");
    EXPECT_FALSE(m_shop->Find("expre").IsVisible());
    EXPECT_EQ(text.GetText(), "主人，我好饿啊!\n去商城给我买点吃的好吗~ ");
    Shot("mall-tryon-hungry-pet");
    Play("wait 3000");
    EXPECT_FALSE(bubble.IsVisible());

    // The next cycle's bubble goes when the pet shop is left.
    Play("wait 90000");
    EXPECT_TRUE(bubble.IsVisible());
    m_shop->Context().topTab = 1;
    Play("wait 100");
    EXPECT_FALSE(bubble.IsVisible());
}

}  // namespace
