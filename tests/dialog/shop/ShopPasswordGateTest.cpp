// Every spend of the mall's purchase and gift dialogs, each opened by the mall's own buttons, waits for the security
// password of an account that has one: the password dialog comes first, a cancel sends nothing, and the password
// lets the spend go once.
#include "MallFixture.h"
#include "net/msg/OutfitBag.h"
#include "net/msg/Shop.h"
#include "net/msg/ShopGifts.h"

namespace {

struct GateCase {
    const char* name;
    /// From the mall's first page to the open dialog.
    const char* open;
    /// What the player does to spend, the first time and once the password has been cancelled.
    const char* spend;
    const char* again;
    MsgId sent;
};

constexpr const char* kCoats = "click Shop_1\nclick upper\nwait 1500\n";
constexpr const char* kPets = "click Shop_5\nclick Petavt\nwait 1500\n";
constexpr const char* kSuits = "click Shop_1\nclick suit\nwait 1500\n";
constexpr const char* kToFriend = "click PlayerName\ntype 小月\nclick ok";

const GateCase kCases[] = {
    {"Buy", "{coats}click buynormal_1", "click ok", "click ok", BuyReq::kId},
    {"GoldLeafBuy", "{coats}click jj\nwait 1500\nclick buynormal_1", "click ok", "click ok", BuyReq::kId},
    {"PetBuy", "{pets}click buynormal_1", "click ok\nclick Petname\ntype Lucky\nclick nameok", "click nameok",
     BuyReq::kId},
    {"OnsaleBuy", "click female\nwait 500\nclick Shop_1\nclick glasses\nwait 1500\nclick buynormal_1", "click ok",
     "click ok", BuyReq::kId},
    {"PackBuy", "{suits}click buysuit_1", "click ok", "click ok", BuyReq::kId},
    {"Gift", "{coats}click presentnormal_1", kToFriend, "click ok", GiftReq::kId},
    {"PetGift", "{pets}click presentnormal_1", kToFriend, "click ok", GiftReq::kId},
    {"PackGift", "{suits}click presentsuit_1", kToFriend, "click ok", GiftReq::kId},
    {"BuyAll", "{coats}click fitnormal_1\nwait 300\nclick BuyAll", "click ok", "click ok", OutfitPurchaseReq::kId},
    {"Cart", "{coats}click shoppingbag_2\nwait 300\nclick gouwuche", "click ok", "click ok", OutfitPurchaseReq::kId},
};

std::string Script(std::string_view text) {
    std::string script(text);
    for (const auto& [mark, page] : {std::pair{"{coats}", kCoats}, {"{pets}", kPets}, {"{suits}", kSuits}}) {
        if (const size_t at = script.find(mark); at != std::string::npos)
            script.replace(at, std::string_view(mark).size(), page);
    }
    return script;
}

class ShopPasswordGateTest : public CMallTest, public testing::WithParamInterface<GateCase> {};

TEST_P(ShopPasswordGateTest, ThePasswordComesFirstACancelSendsNothingAndThePasswordSendsOnce) {
    const GateCase& gate = GetParam();
    CStateShop& mall = EnterMall(true);
    Play("wait 1500\n" + Script(gate.open) + "\nwait 300");
    ASSERT_TRUE(mall.Purchases().IsOpen());
    Play(gate.spend);
    Play(R"(
        expect-shown SecPassword
        wait 300
        click Cancel
        expect-hidden SecPassword
        wait 300
        expect-not-sent 2155
    )");
    EXPECT_FALSE(Client().WasSent(gate.sent));
    ASSERT_TRUE(mall.Purchases().IsOpen()) << "a cancelled password closed the dialog";

    Play(gate.again);
    Play(R"(
        expect-shown SecPassword
        wait 300
        type abc
        key Enter
        expect-sent 2155
        expect-hidden SecPassword
    )");
    Client().ExpectSent(gate.sent);
    Play("wait 500");
    EXPECT_FALSE(Client().WasSent(gate.sent)) << "sent twice";
    EXPECT_FALSE(Client().IsShown("SecPassword")) << "the password was asked again";
}

INSTANTIATE_TEST_SUITE_P(Dialogs, ShopPasswordGateTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<GateCase>& info) { return std::string(info.param.name); });

}  // namespace
