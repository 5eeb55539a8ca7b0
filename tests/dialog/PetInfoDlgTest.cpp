#include "dialog/pet/PetInfoDlg.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlProgressBar.h"
#include "2DControl/controls/CtlScrollBar.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/security/SecurityPassword.h"
#include "drive/Controls.h"
#include "net/msg/Pet.h"
#include "state/State.h"
#include "state/StateMgr.h"
#include "support/ClientTest.h"

namespace {

struct PetValues {
    PetState state = PetState::Resting;
    uint8_t level = 10;
    int32_t exp = 0;
    uint16_t satiety = 60, mood = 50, actionPoints = 100;
    uint8_t stage = 0;
    bool expired = false;
    std::string expiry = "2027年3月1日";
};

CPetInfo Pet(int32_t id, std::string name, int32_t kind, PetValues values = {}) {
    CPetInfo pet;
    pet.m_nCode = id;
    pet.m_szName = std::move(name);
    pet.m_nKind = kind;
    pet.m_szExpiry = values.expiry;
    pet.m_state = values.state;
    pet.m_byLevel = values.level;
    pet.m_nExp = values.exp;
    pet.m_wSatiety = values.satiety;
    pet.m_wMood = values.mood;
    pet.m_wActionPoints = values.actionPoints;
    pet.m_byStage = values.stage;
    pet.m_bExpired = values.expired;
    pet.m_nLearnedMotions = 0;
    pet.m_nValueH = 0;
    return pet;
}

class PetInfoDlgTest : public CClientTest {
protected:
    /// The window on a screen of its own, for the newcomer's four pets from the stand-in; with `pets` the stand-in is
    /// silent and the window gets those.
    void Open(std::optional<std::vector<CPetInfo>> pets = std::nullopt, std::string_view account = "petkeeper") {
        StartOnBlankScreen(StateId::CommunityHall, account);
        FetchOwnRecord();
        if (pets) Play("mute 11010");
        CStateMgr::Get().GetCurrentState()->Open<CPetInfoDlg>();
        Play("expect-sent 11010");
        if (pets) Client().Push(PetListAck{.pets = std::move(*pets)});
        Play("expect-shown PetInfo\nexpect-sent 11014");
    }

    static int Bar(std::string_view name) {
        return dynamic_cast<const Ctl2D::CCtlProgressBar&>(*CQelUIMgr::Get().FindControl(name)).GetPos();
    }
    static std::string Tip(std::string_view name) {
        const Ctl2D::CCtlBase* control = CQelUIMgr::Get().FindControl(name);
        return control && control->GetTipWindow() ? VisibleText(*control->GetTipWindow()) : std::string();
    }
    static CPlayerInfo& Own() { return *OwnPlayer(); }
};

TEST_F(PetInfoDlgTest, TheNewcomersPetsArePagedEachWithTheMarksOfItsState) {
    Open();
    // The carried one comes first: it cannot be carried again.
    Play(R"(
        expect-text petname "毛球"
        expect-text level "level:10"
        expect-shown xiedaiing
        expect-disabled takeon
        expect-shown PetShow1
        expect-text ability "增加百分之9的经验获取"
        expect-shown pro_hunger
        expect-hidden pro_hunger2
    )");
    EXPECT_EQ(Bar("pro_exp"), 50);
    EXPECT_EQ(Tip("pro_hunger"), "饥饿");
    EXPECT_EQ(Tip("pro_happy"), "很高兴");
    EXPECT_EQ(Tip("PetTip"), "到期日期：永久");
    EXPECT_EQ(Own().m_nPetCode, 1);

    // The cat girl has grown once and has the level to grow again.
    Play(R"(
        click next
        expect-text petname "喵喵"
        expect-shown WinPetJinghua
        expect-hidden WinNormal
        expect-enabled elevel1
        expect-shown resting
        expect-disabled gorest
        expect-disabled goRisk
        expect-hidden PetShow1
        expect-shown PetShow2
    )");
    EXPECT_EQ(Tip("PetTip"), "到期日期：2027年3月1日");

    // The explorer is away: only the recall is offered, with its minutes left.
    Play(R"(
        click next
        expect-text petname "小黑"
        expect-shown callback
        expect-hidden goRisk
        expect-shown risking
        expect-hidden PetShow3
        expect-disabled takeon
    )");

    // The expired monster cannot be bought for good, and its carry time runs down.
    Play(R"(
        click next
        expect-shown guoqi
        expect-hidden xufei
        expect-disabled takeon
        expect-shown win_gift_counter
        expect-text lblGift "05:00"
        wait 1100
        expect-text lblGift "04:59"
        click next
        expect-text petname "毛球"
        click prev
        expect-text petname "矮脚驼"
    )");
}

TEST_F(PetInfoDlgTest, TheBarsTipsAndExpiryFollowTheRecord) {
    const struct {
        uint16_t satiety, mood;
        bool fedBar, gladBar;
        const char *satietyTip, *moodTip;
    } cases[] = {{30, 30, true, true, "饥饿", "不高兴"},
                 {29, 29, false, false, "饥饿", "不高兴"},
                 {31, 69, true, true, "暂时不饿", "心情一般"},
                 {90, 70, true, true, "吃得很撑", "很高兴"}};
    Open(std::vector{Pet(7, "团团", 1000001)});
    for (const auto& c : cases) {
        Client().Push(PetListAck{.pets = {Pet(7, "团团", 1000001, {.satiety = c.satiety, .mood = c.mood})}});
        EXPECT_EQ(Client().IsShown("pro_hunger"), c.fedBar) << c.satiety;
        EXPECT_EQ(Client().IsShown("pro_hunger2"), !c.fedBar) << c.satiety;
        EXPECT_EQ(Client().IsShown("pro_happy"), c.gladBar) << c.mood;
        EXPECT_EQ(Tip(c.fedBar ? "pro_hunger" : "pro_hunger2"), c.satietyTip) << c.satiety;
        EXPECT_EQ(Tip(c.gladBar ? "pro_happy" : "pro_happy2"), c.moodTip) << c.mood;
        EXPECT_EQ(Bar(c.fedBar ? "pro_hunger" : "pro_hunger2"), c.satiety);
    }
    // One pet: nothing to page through.
    Play("expect-hidden prev\nexpect-hidden next");

    // A year from 2031 on is for good; an expired pet may be bought for good, at its kind's price.
    Client().Push(PetListAck{.pets = {Pet(7, "团团", 1000001, {.expired = true, .expiry = "2031年5月1日"})}});
    EXPECT_EQ(Tip("PetTip"), "到期日期：永久");
    Play(R"(
        expect-shown guoqi
        click xufei
        expect-box "您的伙伴已到期，花费6300M币，就能永久拥有伙伴团团!"
        click Dialog-Cancel
    )");
    Client().Push(PetListAck{.pets = {Pet(7, "团团", 1000122, {.level = 19, .stage = 1})}});
    Play("expect-disabled elevel1");
    Client().Push(PetListAck{.pets = {Pet(7, "团团", 1000122, {.level = 20, .stage = 1})}});
    Play("expect-enabled elevel1");
    // The sample has no figure of the angel bear, whatever its stage.
    Play(R"(allow-missing "file DATAS\PETMOTION\003_1_person.mot")");
    Client().Push(PetListAck{.pets = {Pet(7, "团团", 1000120, {.level = 50, .stage = 3})}});
    Play("expect-disabled elevel1");
    EXPECT_EQ(Bar("pro_exp"), 100);
}

TEST_F(PetInfoDlgTest, TheCareRequestsNameThePetAndItsNewState) {
    Open();
    // Exploring sends its state in four bytes, and the stand-in lets only one pet out at a time.
    Play(R"(
        expect-text petname "毛球"
        click goRisk
        expect-box "确定要让伙伴外出探宝吗？（每次探宝需耗费30分钟） "
        click Dialog-OK
        expect-sent 11006 i32:1 hex:03000000
        expect-box "已有伙伴在探险，不能再探险"
        click Dialog-Close
        click next
        click takeon
        expect-sent 11006 i32:2 u8:1
        expect-sent 11010
        expect-shown xiedaiing
        click gorest
        expect-sent 11006 i32:2 u8:0
        expect-sent 11010
        expect-shown resting
        click next
        click callback
        expect-box "您的伙伴正在探险,确定召回吗?  "
        click Dialog-OK
        expect-sent 11022
        expect-sent 11010
        expect-shown xiedaiing
    )");
    // The state that came home is the stand-in's.
    EXPECT_EQ(Own().m_nPetCode, 3);
}

// A refusal that the texts do not list is told as unknown; the recall and the expansion tell only what they name.
TEST_F(PetInfoDlgTest, EachAnswerShowsItsTextAndAnUnlistedRefusalIsUnknown) {
    Open(std::vector{Pet(7, "团团", 1000001, {.state = PetState::Carried})});
    Own().m_nMCoin = 1000;
    const struct {
        CMsg answer;
        const char* box;  ///< Null for none.
    } cases[] = {
        {PetStateAck{-2}, "已有伙伴在探险，不能再携带其他伙伴"},
        {PetStateAck{-9}, "处于饥饿的伙伴不能探险"},
        {PetStateAck{-42}, "未知错误。"},
        {PetAbandonAck{-3}, "数据库错误"},
        {PetAbandonAck{-8}, "未知错误。"},
        {PetRenewAck{.result = 4}, "钱不够! "},
        {PetRenewAck{.result = 9}, "未知错误"},
        {PetRecallAck{-1}, nullptr},
        {PetExpandAck{.storage = 1100, .result = -2}, "已达到最大空间 "},
        {PetExpandAck{.storage = 1100, .result = -3}, nullptr},
        {PetPaymentAck{.result = -1, .amount = 500}, "M币不够"},
        {PetPaymentAck{.result = -7}, "未知错误"},
    };
    for (const auto& c : cases) {
        Client().Push(c.answer);
        Play("wait 50");
        EXPECT_EQ(Client().BoxText().value_or("none"), c.box ? c.box : "none") << c.answer.Id();
        CQelUIMgr::Get().CloseMessageBox();
        Play("wait 50");
    }
    // The payment is taken whatever came of it.
    EXPECT_EQ(Own().m_nMCoin, 500);

    Client().Push(PetRenewAck{.result = 0, .fame = 10});
    Client().ExpectBox("续费成功\n(本次续费使您获得10知名度)");
    Play("expect-sent 11010\nexpect-sent 2000");
    CQelUIMgr::Get().CloseMessageBox();
    Play("wait 200");
    const int32_t coins = Own().m_nGCoin;
    Client().Push(PetExpandAck{.storage = 1200, .result = 0, .cost = 300, .capacity = 200});
    Play("expect-box \"空间扩充至200栏 \"");
    EXPECT_EQ(Own().m_nGCoin, coins - 300);
    EXPECT_EQ(Own().m_anStorageCapacity[1], 200);
    EXPECT_EQ(Own().m_anStorageCapacity[0], 0);
}

TEST_F(PetInfoDlgTest, ASenselessListChangesNothingAndAnEmptyOneAsksForTheRecord) {
    Open(std::vector{Pet(7, "团团", 1000001, {.state = PetState::Carried}), Pet(8, "圆圆", 1000003)});
    // Sixteen whole records and a seventeenth, each sound.
    const CMsg sixteen = PetListAck{.pets = std::vector(16, Pet(9, "多多", 1000001))};
    const CMsg one = PetListAck{.pets = {Pet(9, "多多", 1000001)}};
    Bytes seventeen(sixteen.Payload().begin(), sixteen.Payload().end());
    seventeen[0] = 17;
    seventeen.insert(seventeen.end(), one.Payload().begin() + 1, one.Payload().end());
    Client().Push(CMsg(PetListAck::kId, seventeen));
    Client().ExpectError("more pets than slots");
    const CMsg whole = PetListAck{.pets = {Pet(9, "多多", 1000001)}};
    const ByteView payload = whole.Payload();
    Client().Push(CMsg(PetListAck::kId, Bytes(payload.begin(), payload.end() - 5)));
    Client().ExpectError("the data ends too early");
    Play("wait 50\nexpect-text petname \"团团\"\nexpect-shown next");
    EXPECT_EQ(Own().m_byPetCount, 2);

    Client().Push(PetListAck{});
    Play(R"(
        expect-sent 2000
        expect-hidden petname
        expect-hidden prev
        expect-hidden next
        expect-hidden PetShow1
        expect-disabled takeon
    )");
    EXPECT_EQ(Own().m_byPetCount, 0);
    EXPECT_EQ(Own().GetCurPet(), nullptr);
    // Pets that come back bring back what the empty list had hidden.
    Client().Push(PetListAck{.pets = {Pet(7, "团团", 1000001), Pet(8, "圆圆", 1000003)}});
    Play(
        "expect-text petname \"团团\"\nexpect-shown pro_exp\nexpect-shown pro_pow\nexpect-shown prev\nexpect-shown "
        "next");
}

// A cancelled password sends nothing and leaves the window as it was, to be asked again.
TEST_F(PetInfoDlgTest, AbandonWaitsForTheSecurityPasswordAndResetsTheSelection) {
    Open(std::vector{Pet(7, "团团", 1000001, {.state = PetState::Carried}),
                     Pet(8, "圆圆", 1000003, {.state = PetState::Away})},
         "secure-bo");
    // As the login leaves it for this account.
    CSecurityPassword::Get().OnLoggedIn(true);
    Play(R"(
        click next
        expect-text petname "圆圆"
        expect-hidden PetShow2
        expect-shown claim
        click yiqi
        expect-box "确定要遗弃伙伴圆圆吗?"
        click Dialog-OK
        expect-shown SecPassword
        wait 300
        click Cancel
        expect-hidden SecPassword
        wait 300
        expect-not-sent 11002
        click yiqi
        expect-box "确定要遗弃伙伴圆圆吗?"
        click Dialog-OK
        expect-shown SecPassword
        wait 300
        type abc
        key Enter
        expect-sent 2155
        expect-sent 11002 i32:8
    )");
    Client().Push(PetAbandonAck{0});
    Play("expect-sent 11010");
    const CPetInfoDlg* dialog = CStateMgr::Get().GetCurrentState()->Dialogs().Find<CPetInfoDlg>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetCurrentSlot(), 0);
}

TEST_F(PetInfoDlgTest, TheCarriedPetSpeaksOfItsHungerThenOfItsMoodEachCycle) {
    const struct {
        uint16_t satiety, mood;
        const char *hungerWords, *moodWords;  ///< How each begins; empty for silence.
    } cases[] = {{40, 70, "主人，我好饿啊!", ""},
                 {95, 20, "吃的好撑，好满足啊！", "不开心！"},
                 {41, 71, "", "心情真好，"},
                 {90, 30, "", ""}};
    Open(std::vector{Pet(7, "团团", 1000001, {.state = PetState::Carried})});
    // One case a cycle: the list comes early in it, and the words are read after each has been said.
    for (const auto& c : cases) {
        Client().Push(PetListAck{
            .pets = {Pet(7, "团团", 1000001, {.state = PetState::Carried, .satiety = c.satiety, .mood = c.mood})}});
        Play("wait 35500");
        const std::string hunger = Client().TextOf("labeltext");
        EXPECT_EQ(hunger.substr(0, std::string_view(c.hungerWords).size()), c.hungerWords) << c.satiety;
        EXPECT_EQ(hunger.empty(), *c.hungerWords == 0) << c.satiety;
        // Between the two it is quiet, whatever the values.
        Play("wait 4000\nexpect-hidden Bubble");
        EXPECT_EQ(Client().TextOf("labeltext"), "");
        Play("wait 26000");
        const std::string mood = Client().TextOf("labeltext");
        EXPECT_EQ(mood.substr(0, std::string_view(c.moodWords).size()), c.moodWords) << c.mood;
        EXPECT_EQ(mood.empty(), *c.moodWords == 0) << c.mood;
        Play("wait 2700");
    }
}

TEST_F(PetInfoDlgTest, TheMonstersCountdownStartsOnceAndStopsAtZero) {
    Open(std::vector{Pet(7, "阿驼", 1000145, {.stage = 1})});
    Play("expect-shown win_gift_counter\nexpect-text lblGift \"00:00\"\nexpect-enabled btnGiftCounter");
    // A later list with more minutes does not restart it.
    Client().Push(PetListAck{.pets = {Pet(7, "阿驼", 1000145, {.stage = 1})}, .monsterMinutes = 9});
    Play("wait 1100\nexpect-text lblGift \"00:00\"");
}

TEST_F(PetInfoDlgTest, TheCarriedPetsNewValuesReachThePage) {
    Open(std::vector{Pet(7, "团团", 1000001, {.state = PetState::Carried, .satiety = 50})});
    Client().Push(PetStatusAck{.level = 11, .exp = 117, .satiety = 95, .mood = 10, .actionPoints = 40});
    Play("expect-text level \"level:11\"\nexpect-shown pro_happy2");
    EXPECT_EQ(Bar("pro_exp"), 50);
    EXPECT_EQ(Tip("pro_hunger"), "吃得很撑");
    EXPECT_EQ(Bar("pro_pow"), 40);
}

}  // namespace

TEST_F(PetInfoDlgTest, TheCabinetScrollsAsFarAsTheWindowsStorageAllows) {
    Open();
    // The stand-in's clothes are the hat and the expired shirt: a page from 1 starts with the shirt.
    const auto scroll = [this](int position) {
        dynamic_cast<Ctl2D::CCtlScrollBar&>(*CQelUIMgr::Get().FindControl("pet_scroll")).SetPos(position);
        Play("wait 50");
    };
    Play("expect-hidden ExpireFlag1\nexpect-shown ExpireFlag2");
    scroll(1);
    Play("expect-shown ExpireFlag1\nexpect-hidden CabinetButton2");
    // Grown storage lets the bar go past the first maximum, and the cabinet follows it there.
    Client().Push(PetExpandAck{.storage = 1100, .result = 0, .cost = 0, .capacity = 400});
    Play("expect-box \"空间扩充至400栏 \"");
    CQelUIMgr::Get().CloseMessageBox();
    scroll(396);
    Play("expect-hidden CabinetButton1");
    // A tab keeps the page's start and puts the bar back at the top.
    Play("click item\nclick cloth\nexpect-hidden CabinetButton1");
    scroll(1);
    Play("expect-shown ExpireFlag1");
}
