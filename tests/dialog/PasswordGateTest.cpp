// Every spend of the mall's purchase and gift dialogs, each opened by the mall's own buttons, of the hall's pet
// window, of the family shop, of the own house's wardrobe and plant choice, and of the photo booth waits for the
// security password of an account that has one: the password dialog comes first, a cancel sends nothing, and the
// password lets the spend go once.
#include <algorithm>
#include <functional>

#include "base/Format.h"
#include "data/player/PlayerInfo.h"
#include "data/security/SecurityPassword.h"
#include "data/shop/ItemInfoMgr.h"
#include "dialog/house/HouseCabinetDlg.h"
#include "dialog/house/PhotoSticker.h"
#include "dialog/pet/PetInfoDlg.h"
#include "net/msg/Family.h"
#include "net/msg/Item.h"
#include "net/msg/OutfitBag.h"
#include "net/msg/Pet.h"
#include "net/msg/PhotoBooth.h"
#include "net/msg/Plant.h"
#include "net/msg/Shop.h"
#include "net/msg/ShopGifts.h"
#include "shop/MallFixture.h"
#include "support/SpendGate.h"

namespace {

/// Where the spend is made: a dialog of the mall, the hall's pet window, the family shop, the own house (reached from
/// the hall by its "MyHouse"), or the photo booth, which the love house opens and which stands here on a screen of its
/// own.
enum class Place { Mall, Pets, FamilyShop, House, Booth };

struct GateCase {
    const char* name;
    Place place;
    /// From the mall's first page, or the house's, to the open dialog; the pet window opens on its one pet. In the
    /// house,
    /// "{expired}" is the wardrobe cell of its expired piece.
    const char* open;
    /// What the player does to spend, the first time and once the password has been cancelled.
    const char* spend;
    const char* again;
    MsgId sent;
    /// The pet window's one pet.
    CPetInfo (*pet)() = nullptr;
};

constexpr const char* kCoats = "click Shop_1\nclick upper\nwait 1500\n";
constexpr const char* kPets = "click Shop_5\nclick Petavt\nwait 1500\n";
constexpr const char* kSuits = "click Shop_1\nclick suit\nwait 1500\n";
constexpr const char* kToFriend = "click PlayerName\ntype 小月\nclick ok";
// The pets of the server's lists for the pet window's spends, which none of the newcomer's allows: one that waits to be
// claimed, and one whose time has run out (the newcomer's expired pet is a monster, which is not kept for good).
CPetInfo AwayPet() {
    return {
        .m_nCode = 3, .m_szName = "圆圆", .m_nKind = 1000003, .m_szExpiry = "2027年3月1日", .m_state = PetState::Away};
}
CPetInfo ExpiredPet() {
    return {.m_nCode = 5,
            .m_szName = "团团",
            .m_nKind = 1000001,
            .m_szExpiry = "2026年12月1日",
            .m_state = PetState::Resting,
            .m_bExpired = true};
}

const GateCase kCases[] = {
    {"Buy", Place::Mall, "{coats}click buynormal_1", "click ok", "click ok", BuyReq::kId},
    {"GoldLeafBuy", Place::Mall, "{coats}click jj\nwait 1500\nclick buynormal_1", "click ok", "click ok", BuyReq::kId},
    {"PetBuy", Place::Mall, "{pets}click buynormal_1", "click ok\nclick Petname\ntype Lucky\nclick nameok",
     "click nameok", BuyReq::kId},
    {"OnsaleBuy", Place::Mall, "click female\nwait 500\nclick Shop_1\nclick glasses\nwait 1500\nclick buynormal_1",
     "click ok", "click ok", BuyReq::kId},
    {"PackBuy", Place::Mall, "{suits}click buysuit_1", "click ok", "click ok", BuyReq::kId},
    {"Gift", Place::Mall, "{coats}click presentnormal_1", kToFriend, "click ok", GiftReq::kId},
    {"PetGift", Place::Mall, "{pets}click presentnormal_1", kToFriend, "click ok", GiftReq::kId},
    {"PackGift", Place::Mall, "{suits}click presentsuit_1", kToFriend, "click ok", GiftReq::kId},
    {"BuyAll", Place::Mall, "{coats}click fitnormal_1\nwait 300\nclick BuyAll", "click ok", "click ok",
     OutfitPurchaseReq::kId},
    {"Cart", Place::Mall, "{coats}click shoppingbag_2\nwait 300\nclick gouwuche", "click ok", "click ok",
     OutfitPurchaseReq::kId},
    {"PetAbandon", Place::Pets, "", "click yiqi\nclick Dialog-OK", "click yiqi\nclick Dialog-OK", PetAbandonReq::kId,
     AwayPet},
    {"PetRenewal", Place::Pets, "", "click xufei\nclick Dialog-OK", "click xufei\nclick Dialog-OK", PetRenewReq::kId,
     ExpiredPet},
    {"FamilyBuy", Place::FamilyShop, "", "click buynormal_3\nclick confirmPay", "click buynormal_3\nclick confirmPay",
     FamilyBuyReq::kId},
    {"WardrobeRenewal", Place::House, "{wardrobe}click {expired} double\nexpect-shown RenewWin", "click renew",
     "click renew", RenewItemReq::kId},
    // The own house's choice opens on a flower paid in G coins; the next entry is paid in M coins.
    {"SowingWithMCoins", Place::House, "", "{sow}", "{sow}", PlantSeed::kId},
    {"BoothPhoto", Place::Booth, "", "click btn_TakePhoto\nclick Dialog-OK", "click btn_TakePhoto\nclick Dialog-OK",
     BoothPhotoReq::kId},
};

constexpr const char* kWardrobe = "click yigui\nexpect-shown HouseCabinetWin\nwait 1000\n";
constexpr const char* kSow = R"(click plant
click plantPlant
expect-shown win_plantui
expect-text name 一品梅
click rightarrow
click M
click planting)";

std::string Script(std::string_view text, std::string_view expiredCell = {}) {
    std::string script(text);
    for (const auto& [mark, page] : {std::pair<std::string_view, std::string_view>{"{coats}", kCoats},
                                     {"{pets}", kPets},
                                     {"{suits}", kSuits},
                                     {"{wardrobe}", kWardrobe},
                                     {"{sow}", kSow},
                                     {"{expired}", expiredCell}}) {
        for (size_t at = script.find(mark); at != std::string::npos; at = script.find(mark, at + page.size()))
            script.replace(at, mark.size(), page);
    }
    return script;
}

class PasswordGateTest : public CMallTest, public testing::WithParamInterface<GateCase> {
protected:
    /// Opens the case's dialog; then says whether it is still open.
    std::function<bool()> Open(const GateCase& gate) {
        if (gate.place == Place::Pets) {
            Play(R"(
                include to-hall-secure.txt
                expect-shown guangyun0
                click-at 440 300
                expect-text roomname0 "一起来跳舞"
                click ComeBack
                wait 1000
            )");
            Play("mute 11010\nclick Pet\nexpect-sent 11010");
            Client().Push(PetListAck{.pets = {gate.pet()}});
            Play("expect-shown PetInfo");
            return [] { return CStateMgr::Get().GetCurrentState()->Dialogs().Find<CPetInfoDlg>() != nullptr; };
        }
        if (gate.place == Place::FamilyShop) {
            // The own family's shop, from its room, on the message boards that the home family does not own yet.
            Play(R"(
                include to-hall-secure.txt
                click hallhouse
                click Formal_Pop0
                wait-state 23
                expect-shown Family1
                wait 1500
                click-row RankList 0 double
                wait-state 24
                wait 1500
                click FamilyShop
                wait-state 25
                wait 1000
                click CBMessageBoard_InFS
                expect-enabled buynormal_3
            )");
            return [] { return CStateMgr::Get().GetCurrentId() == StateId::FamilyShop; };
        }
        if (gate.place == Place::House) {
            Play(R"(
                include to-hall-secure.txt
                click hallrank
                click Apply_Pop2
                wait 8000
                expect-shown housepanel
                click MyHouse
                wait-state 15
                expect-shown Win_help
                wait 1000
                click helpColse
                click OnOpen
                expect-shown yigui
            )");
            SyncCatalogue();
            std::string open = gate.open;
            if (constexpr std::string_view kMark = "{wardrobe}"; open.starts_with(kMark)) {
                Play(kWardrobe);
                m_expiredCell = ExpiredCell();
                open.erase(0, kMark.size());
            }
            Play(Script(open, m_expiredCell) + "\nwait 300");
            return [] { return CStateMgr::Get().GetCurrentId() == StateId::MyHouse; };
        }
        if (gate.place == Place::Booth) {
            IState& screen = StartOnBlankScreen(StateId::MyHouse, "secure-bo");
            CPlayerInfo& own = FetchOwnRecord();
            CSecurityPassword::Get().OnLoggedIn(true);
            SyncCatalogue();
            m_partner.FillDefaultAvatar();
            screen.Open<CPhotoSticker>(true, own, m_partner);
            Play("expect-shown Window");
            return [] { return CStateMgr::Get().GetCurrentState()->Dialogs().Find<CPhotoSticker>() != nullptr; };
        }
        CStateShop& mall = EnterMall(true);
        Play("wait 1500\n" + Script(gate.open) + "\nwait 300");
        return [&mall] { return mall.Purchases().IsOpen(); };
    }

    void SyncCatalogue() {
        CItemInfoMgr::Get().SyncItemInfo();
        EXPECT_TRUE(Client().WaitUntil([] { return CItemInfoMgr::Get().IsReady(); }));
    }

    /// The open wardrobe's cell that shows its expired piece, paged to.
    std::string ExpiredCell() {
        const auto* wardrobe = CStateMgr::Get().GetCurrentState()->Dialogs().Find<CHouseCabinetDlg>();
        if (!wardrobe) return {};
        const auto& shown = wardrobe->ShownClothes();
        const auto found = std::ranges::find_if(shown, [](const CBagItem& e) { return e.expired; });
        if (found == shown.end()) return {};
        const auto index = static_cast<int>(found - shown.begin());
        while (wardrobe->ClothesPage() - 1 < index / Wardrobe::kCells) Play("click rightarrow\nwait 20");
        return Format("CabinetButton%d", index % Wardrobe::kCells + 1);
    }

    std::string m_expiredCell;
    CPlayerInfo m_partner{"莉莉"};
};

TEST_P(PasswordGateTest, ThePasswordComesFirstACancelSendsNothingAndThePasswordSendsOnce) {
    const GateCase& gate = GetParam();
    const std::function<bool()> isOpen = Open(gate);
    ASSERT_TRUE(isOpen());
    // The second spend is made in the same dialog: a cancelled password that had closed it would fail there.
    Play(GatedSpend(Script(gate.spend, m_expiredCell), Script(gate.again, m_expiredCell), gate.sent));
}

INSTANTIATE_TEST_SUITE_P(Dialogs, PasswordGateTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<GateCase>& info) { return std::string(info.param.name); });

}  // namespace
