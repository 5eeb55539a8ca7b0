#include "dialog/pet/PetCabinet.h"
#include "dialog/pet/PetInfoDlg.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlScrollBar.h"
#include "avatar/CompanionBuilder.h"
#include "avatar/view/CtlAvtShow.h"
#include "data/chat/WordFilter.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/shop/ItemInfoMgr.h"
#include "dialog/pet/PetGrowth.h"
#include "drive/Controls.h"
#include "net/msg/Hall.h"
#include "net/msg/Pet.h"
#include "net/msg/PetItems.h"
#include "state/State.h"
#include "state/StateMgr.h"
#include "support/ClientTest.h"
#include "support/SpendGate.h"

namespace {

CBagItem Entry(int32_t code, int16_t count, std::string name, bool expired = false, bool equipped = false) {
    return {.code = code,
            .count = count,
            .expiry = "2027-06-30",
            .name = std::move(name),
            .levelLimit = 3,
            .priceKind = Currency::MCoins,
            .expired = expired,
            .equipped = equipped};
}

class PetCabinetTest : public CClientTest {
protected:
    /// The pet window of an owner of the stand-in's pet 1, which the client is told is `pet` alone, resting; the lists
    /// are the test's, the other answers the stand-in's. `before` is played as the window opens.
    CPetInfo& Open(std::vector<CBagItem> items, const std::function<void(CPetInfo&)>& shape = {},
                   std::string_view before = {}) {
        StartOnBlankScreen(StateId::CommunityHall, "petowner1");
        FetchOwnRecord();
        CPetInfo pet;
        pet.m_nCode = 1;
        pet.m_szName = "乐乐";
        pet.m_nKind = 1000006;
        pet.m_szExpiry = "2027年3月1日";
        pet.m_state = PetState::Resting;
        pet.m_byLevel = 8;
        pet.m_byStage = 0;
        pet.m_wSatiety = pet.m_wMood = 60;
        pet.m_nLearnedMotions = 0;
        if (shape) shape(pet);
        Play("mute 11010\nmute 11014");
        if (!before.empty()) Play(before);
        CStateMgr::Get().GetCurrentState()->Open<CPetInfoDlg>();
        Play("expect-sent 11010");
        Client().Push(PetListAck{.pets = {pet}});
        Play("expect-sent 11014");
        Client().Push(PetItemListAck{std::move(items)});
        Play("expect-shown pet_scroll\nwait 20");
        return *OwnPlayer()->m_apPet[0];
    }
    CPetInfo& OpenGrowing(int32_t kind, uint8_t level, uint8_t stage, int32_t learned = 0) {
        // The sample has no figure of the angel bear.
        const std::string_view before = kind == PetKind::kAngelBear ? kNoBear : std::string_view();
        return Open(
            {},
            [&](CPetInfo& pet) {
                pet.m_nKind = kind;
                pet.m_byLevel = level;
                pet.m_byStage = stage;
                pet.m_nLearnedMotions = learned;
            },
            before);
    }
    static constexpr std::string_view kNoBear = R"(allow-missing "file DATAS\PETAVATAR\tianshixiong_bone_1.hrc")";

    static std::string Tip(std::string_view name) {
        const Ctl2D::CCtlBase* control = CQelUIMgr::Get().FindControl(name);
        return control && control->GetTipWindow() ? VisibleText(*control->GetTipWindow()) : std::string();
    }
    void Scroll(int position) {
        dynamic_cast<Ctl2D::CCtlScrollBar&>(*CQelUIMgr::Get().FindControl("pet_scroll")).SetPos(position);
        Play("wait 20");
    }
    /// The motion that the pet on show plays; null for none.
    static const void* PetMotion() {
        const auto* view = dynamic_cast<const Ctl2D::CCtlAvtShow*>(CQelUIMgr::Get().FindControl("PetShow1"));
        CAvatar* model = view ? view->GetModel() : nullptr;
        return model ? model->GetMotionPlayer().GetMotion().get() : nullptr;
    }
};

TEST(PetGrowthTest, OnlyTheGrowingKindsEvolveAtTheirLevelsForTheirFees) {
    const struct {
        int32_t kind;
        uint8_t stage, level;
        bool may;
        int fee;
    } cases[] = {
        {1000122, 1, 19, false, 500},  {1000122, 1, 20, true, 500}, {1000123, 2, 40, true, 1000},
        {1000120, 2, 40, true, 100},   {1000120, 3, 60, false, -1}, {1000121, 0, 50, false, 0},
        {1000123, 2, 39, false, 1000}, {1000006, 1, 60, false, -1},
    };
    for (const auto& c : cases) {
        CPetInfo pet;
        pet.m_nKind = c.kind;
        pet.m_byStage = c.stage;
        pet.m_byLevel = c.level;
        EXPECT_EQ(PetGrowth::MayEvolve(pet), c.may) << c.kind << " " << int{c.stage};
        const auto step = PetGrowth::NextEvolution(c.kind, c.stage);
        EXPECT_EQ(step ? step->fee : -1, c.fee) << c.kind << " " << int{c.stage};
    }
    EXPECT_EQ(PetGrowth::EvolutionPreview(1000122, 1), "maonv2");
    EXPECT_EQ(PetGrowth::EvolutionPreview(1000123, 2), "girl3");
    EXPECT_EQ(PetGrowth::EvolutionPreview(1000120, 1), "");
}

TEST(PetGrowthTest, ClothesTipsAndRenewalBalances) {
    CBagItem hat = Entry(1030001, -1, "小礼帽");
    hat.priceKind = Currency::GCoins;
    EXPECT_EQ(PetClothesTip(hat), "(G币)小礼帽\r\n适用伙伴：可爱型\r\n等级限制：3级\r\n到期时间：2027-06-30");
    // 88 per cent, cut to whole coins before it is taken off.
    EXPECT_EQ(BalanceAfterRenewal(1000, 100), 912);
    EXPECT_EQ(BalanceAfterRenewal(1000, 101), 912);
    EXPECT_EQ(BalanceAfterRenewal(500, 100), 412);
}

TEST_F(PetCabinetTest, TheMotionPageShowsLocksLearnableAndLearnedMotions) {
    // The cat girl at level 30 has learned motions 0 and 5; from offset 4, motions 8 to 11 are locked.
    OpenGrowing(1000122, 30, 1, 1 << 0 | 1 << 5);
    Play("click motion\nexpect-text levelL1 \"已学习\"\nexpect-shown gou1\nexpect-text levelL2 \"双击可学习\"");
    EXPECT_EQ(Tip("CabinetButton1"), "在等待房间中输入“高兴”触发动作，或右键伙伴在动作菜单中选择播放");
    Scroll(4);
    Play(R"(
        expect-text motion1 "求爱"
        expect-text levelL1 "双击可学习"
        expect-shown zhuazi1
        expect-text motion2 "抱"
        expect-text levelL2 "已学习"
        expect-hidden zhuazi2
        expect-text levelL5 " 限制35LV "
        expect-shown yuanquan5
        expect-text levelL8 " 限制45LV "
        shot pet-cabinet-motions.png
    )");
    // A page that starts at 8 has four motions.
    Scroll(8);
    Play("expect-text motion4 \"欢庆\"\nexpect-hidden CabinetButton5");
}

TEST_F(PetCabinetTest, TheBearNamesItsOwnMotionsAndShowsNoStateOrFee) {
    OpenGrowing(1000120, 5, 1, 1);
    Play(R"(
        click motion
        expect-shown gou1
        expect-hidden levelL1
        expect-shown zhuazi2
        expect-shown zhuazi4
        expect-text motion5 "示好"
        expect-shown yuanquan5
        expect-text levelL5 "限制21LV "
        expect-text levelL8 "限制30LV "
        expect-enabled CabinetButton8
    )");
}

TEST_F(PetCabinetTest, LearningAsksOnlyWhatTheLevelAllowsAndTheAnswerNamesTheMotionPlainly) {
    CPetInfo& pet = OpenGrowing(1000122, 20, 1);
    Play("mute 11026\nclick motion\nclick CabinetButton5 double\nexpect-box \"您的伙伴等级不足，尚不能学习该动作\"");
    Play("click Dialog-Close\nclick CabinetButton1 double");
    Play("expect-box \"确定要给“乐乐”学习“高兴”动作吗？\"\nexpect-box \"学费为0 M币\"\nclick Dialog-OK");
    Play("expect-sent 11026 i32:1 u8:0");
    pet.m_byLevel = 21;
    Play("click CabinetButton5 double\nexpect-box \"学费为50 M币\"\nclick Dialog-OK\nexpect-sent 11026 i32:1 u8:4");
    // The pet's name is only text, and another pet's answer leaves it out.
    pet.m_szName = "%d%s";
    Client().Push(PetMotionLearnAck{0, 1, 4});
    Play("expect-box \"您的伙伴：%d%s已经学会了动作：求爱\"\nexpect-sent 11010\nexpect-sent 2086\nclick Dialog-Close");
    Client().Push(PetMotionLearnAck{0, 9, 6});
    Play("expect-box \"您的伙伴：已经学会了动作：胜利\"\nexpect-sent 11010\nexpect-sent 2086\nclick Dialog-Close");
    // 5 and the results without a row show nothing.
    Client().Push(PetMotionLearnAck{5, 0, 0});
    Play("wait 50\nexpect-no-box");
    Client().Push(PetMotionLearnAck{6, 0, 0});
    Play("expect-box \"伙伴已学会该动作，动作可在等待舞台播放\"");
}

TEST_F(PetCabinetTest, AClickOnAMotionThatTheLevelAllowsPreviewsItOnThePet) {
    OpenGrowing(1000122, 20, 1);
    // The cat girl stands idle in her view.
    const void* idle = PetMotion();
    ASSERT_NE(idle, nullptr);
    const auto checked = [](std::string_view name) {
        return dynamic_cast<const Ctl2D::CCtlButton&>(*CQelUIMgr::Get().FindControl(name)).IsChecked();
    };
    // "求爱" wants level 21: the row is checked, and nothing plays.
    Play("click motion\nclick CabinetButton5\nwait 20");
    EXPECT_TRUE(checked("CabinetButton5"));
    EXPECT_EQ(PetMotion(), idle);
    Play("click CabinetButton1\nwait 20");
    EXPECT_TRUE(checked("CabinetButton1"));
    EXPECT_FALSE(checked("CabinetButton5"));
    EXPECT_NE(PetMotion(), idle);
    EXPECT_NE(PetMotion(), nullptr);
}

TEST_F(PetCabinetTest, EvolutionAsksTheFeeShowsThePreviewAndEveryAnswerClosesTheWaitingBox) {
    CPetInfo& pet = OpenGrowing(1000122, 20, 1);
    // The preview plays on the pet until its figure is built again for its new stage.
    Play("click motion\nclick CabinetButton1\nwait 20\nclick cloth");
    const void* preview = PetMotion();
    Play(R"(
        mute 11024
        click elevel1
        expect-shown Petevolution
        expect-text labelevolution "伙伴进化需要500M币，确定要进化吗？"
        expect-shown maonv2
        expect-hidden maonv3
        shot pet-cabinet-evolution.png
        expect-disabled PetInfo
        click evolutioncancel
        expect-hidden Petevolution
        expect-enabled PetInfo
        click elevel1
        click evolutionok
        expect-sent 11024 i32:1
        expect-box "请稍候……"
    )");
    // An answer that no text is kept for shows nothing, but still ends the wait.
    Client().Push(PetUpdateAck{7, 0, 0});
    Play("wait 50\nexpect-no-box\nclick elevel1\nclick evolutionok");
    Client().Push(PetUpdateAck{4, 0, 0});
    Play("expect-box \"您的余额不足\"\nclick Dialog-Close\nclick elevel1\nclick evolutionok");
    Client().Push(PetUpdateAck{0, 1, 2});
    Play("expect-no-box\nexpect-sent 2086\nexpect-disabled elevel1");
    EXPECT_EQ(pet.m_byStage, 2);
    EXPECT_NE(PetMotion(), preview);
}

TEST_F(PetCabinetTest, TheStandInEvolvesAndTeachesOnlyWhatItsOwnRecordAllows) {
    // The client believes the stand-in's panda to be a cat girl ready to grow; the stand-in knows better.
    OpenGrowing(1000122, 40, 2);
    Play("click elevel1\nclick evolutionok\nexpect-box \"未满足进化条件\"\nclick Dialog-Close");
    Play("click motion\nclick CabinetButton1 double\nclick Dialog-OK\nexpect-sent 11026 i32:1 u8:0");
    Play("expect-box \"已经学会了动作：高兴\"\nclick Dialog-Close\nclick CabinetButton1 double\nclick Dialog-OK");
    Play("expect-box \"伙伴已学会该动作，动作可在等待舞台播放\"");
}

TEST_F(PetCabinetTest, ClothesAreWornAtOnceAndNeedAPet) {
    CBagItem middle = Entry(1052005, 2, "裙");
    middle.priceKind = Currency::GoldLeaves;
    // The cat of the sample wears the hat; only the views of what it wears are enabled.
    Open({Entry(1030001, -1, "伙伴小礼帽", false, true), Entry(1040001, -1, "伙伴小T恤", true), middle},
         [](CPetInfo& pet) {
             pet.m_nKind = 1000001;
             pet.m_anPart[0] = 1030001;
             pet.m_anPart[1] = 1040001;
         });
    Play("expect-shown EquipFlagBack1\nexpect-shown ExpireFlag2\nexpect-hidden ExpireFlag1");
    // The buttons over the views stay hidden; they only take their state from what is worn.
    const auto enabled = [](std::string_view name) { return !CQelUIMgr::Get().FindControl(name)->IsDisabled(); };
    EXPECT_TRUE(enabled("EquipButton0"));
    EXPECT_TRUE(enabled("EquipButton1"));
    EXPECT_FALSE(enabled("EquipButton2"));
    Play("shot pet-cabinet-clothes.png");
    EXPECT_EQ(Tip("CabinetButton3"), "裙X2\r\n适用伙伴：\r\n等级限制：中级\r\n到期时间：2027-06-30");
    EXPECT_EQ(Tip("CabinetButton1"), "(M币)伙伴小礼帽\r\n适用伙伴：可爱型\r\n等级限制：3级\r\n到期时间：2027-06-30");
    Play("click CabinetButton1 double\nexpect-sent 11004 i32:1030001 i32:1");
    Play("wait 100");
    OwnPlayer()->m_byPetCount = 0;
    CQelUIMgr::Get().EnableDialogLayer(true);
    Play("click CabinetButton1 double\nexpect-box \"没有携带的伙伴 \"");
}

TEST_F(PetCabinetTest, AnExpiredPieceIsRenewedFromTheCatalogueAtEightyEightPerCent) {
    Open({Entry(1040001, -1, "伙伴小T恤", true)});
    // Before the catalogue has come, there is nothing to price it by.
    Play("click CabinetButton1 double\nexpect-box \"商品列表尚未下载完毕,请稍候再续费\"\nclick Dialog-Close");
    CItemInfoMgr::Get().SyncItemInfo();
    ASSERT_TRUE(Client().WaitUntil([] { return CItemInfoMgr::Get().IsReady(); }));
    const int32_t mCoins = OwnPlayer()->m_nMCoin;
    const CItemInfo* shirt = CItemInfoMgr::Get().FindItemByCode(1040001);
    ASSERT_TRUE(shirt && !shirt->mOptions.empty());
    const CItemPriceOption option = shirt->mOptions.front();
    Play(R"(
        click CabinetButton1 double
        expect-shown RenewWin
        expect-hidden PetInfo
        expect-text ItemName "伙伴小T恤"
        shot pet-cabinet-renewal.png
    )");
    Client().ExpectText("CurPrice", shirt->FormatPriceText(0, 8.8f));
    Client().ExpectText("M_count", Format("%d M", BalanceAfterRenewal(mCoins, option.price)));
    // The window stands over the pet's page, clear of the cabinet's rows, which would show their tips over it.
    const auto onScreen = [](const std::string& name) {
        const Ctl2D::CCtlBase& control = *CQelUIMgr::Get().FindControl(name);
        return control.LocalRectToScreen(Rect::FromSize(0, 0, control.GetWidth(), control.GetHeight()));
    };
    for (int row = 1; row <= 8; ++row) {
        EXPECT_TRUE(onScreen("RenewWin").Intersect(onScreen(Format("CabinetButton%d", row))).IsEmpty()) << row;
    }
    // A refusal that the texts do not list is told as unknown, and closes the window all the same.
    Play("mute 7010\nclick renew\nexpect-sent 7010");
    Client().Push(PetClothesRenewAck{.result = -9});
    Play("expect-box \"未知错误\"\nexpect-hidden RenewWin\nexpect-shown PetInfo\nclick Dialog-Close\nunmute 7010");
    Play("forget-sent\nclick CabinetButton1 double\nexpect-shown RenewWin\nclick renew");
    EXPECT_EQ(Client().ExpectSent<PetClothesRenewReq>().optionId, option.rowId);
    // The stand-in renews it; the cabinet and the balances are asked for again.
    Play("expect-sent 11014\nexpect-sent 2086\nexpect-hidden RenewWin\nexpect-shown PetInfo");
}

TEST_F(PetCabinetTest, ItemsAskFirstAndEachAnswerHasItsText) {
    Open({Entry(1090005, 3, "甜甜糖果"), Entry(1090007, 2, "奶油蛋糕"), Entry(1030001, -1, "伙伴小礼帽")});
    Play(R"(
        click item
        expect-text CabinetLabel1 "X3"
        shot pet-cabinet-items.png
        expect-hidden CabinetButton3
        click CabinetButton1 double
        expect-box "要给乐乐使用甜甜糖果吗? "
        click Dialog-OK
        expect-sent 11004 i32:1090005 i32:1
        expect-box "您的伙伴乐滋滋的吃了糖果，心情值上升10"
        expect-sent 11010
        expect-shown Bubble
        click Dialog-Close
        wait 3100
        expect-hidden Bubble
        click CabinetButton2 double
        click Dialog-OK
        expect-box "乐乐吃了蛋糕后经验值增长了120"
        expect-sent 11010
        expect-hidden Bubble
        click Dialog-Close
        click CabinetButton2 double
        click Dialog-OK
        expect-box "请过60分钟后再试试"
        click Dialog-Close
    )");

    // The upsetting food's news follows the box of its answer; a refusal without a text is told as unknown.
    PetItemUseAck food{0, {{.code = 1090000, .upset = 1}, {.code = 1090005}}};
    Client().Push(food);
    Play(
        "expect-box \"乐滋滋\"\nclick Dialog-Close\nexpect-box \"糟糕！您的伙伴吃坏了肚子，饱食度减少了\"\nclick "
        "Dialog-Close");
    Client().Push(PetItemUseAck{-99});
    Play("expect-box \"未知错误\"\nclick Dialog-Close");
    // A wait for the next cake that leaves out its minutes is not read at all.
    Play("push 11005 i32:-11\nexpect-error \"message 11005 dropped\"\nexpect-no-box");
    Client().Push(PetItemUseAck{-4});
    Play("expect-box \"伙伴无法穿着该服饰，请查看种类限制\"");
}

TEST_F(PetCabinetTest, ANameThatTheFilterChangesIsRefusedAndAGoodOneRenamesThePet) {
    CWordFilter::SetWordList({"笨蛋"});
    Open({Entry(1090011, 1, "伙伴改名卡")});
    Play(R"(
        click item
        click CabinetButton1 double
        expect-shown PetChangename
        expect-text lastpetname "乐乐"
        expect-disabled PetInfo
        click Petname
        type 小笨蛋
        click Changenameok
        expect-box "伙伴名含有非法字符"
        expect-not-sent 11004
        click Dialog-Close
        click Petname
        key Backspace
        key Backspace
        key Backspace
        type 小花
        click Changenameok
        expect-sent 11004 i32:1090011 i32:1 str:"小花"
        expect-box "恭喜!伙伴改名成功!"
        expect-hidden PetChangename
        click Dialog-Close
        expect-enabled PetInfo
    )");
    CWordFilter::SetWordList({});
}

TEST_F(PetCabinetTest, QuotesRenewTheRecordedPieceAndSellTheCheckedRow) {
    Open({Entry(1040001, -1, "伙伴小T恤", true), Entry(1030001, -1, "伙伴小礼帽")});
    Play("mute 7010\nmute 11016\nclick CabinetButton2");
    // A sale quote sells the row that is checked on the page on show; it may end after its price.
    Client().Push(SellPriceNotice{0, "伙伴小礼帽", 30});
    Play("expect-box \"伙伴小礼帽出售价格：30G币\"\nclick Dialog-OK\nexpect-sent 11016 i32:1030001");
    // A renewal quote is about the piece that the double click found.
    CItemInfoMgr::Get().SyncItemInfo();
    ASSERT_TRUE(Client().WaitUntil([] { return CItemInfoMgr::Get().IsReady(); }));
    Play("click CabinetButton1 double\nclick notrenew\nexpect-hidden RenewWin");
    Client().Push(SellPriceNotice{0, "伙伴小T恤", 0, SellPriceNotice::Renewal{30, 4, 50}});
    Play("expect-box \"该物品已到期，花费50积分可继续使用30天\"\nclick Dialog-OK\nexpect-sent 7010 i32:1040001");
    Play("click CabinetButton1 double\nclick notrenew");
    // A renewal quote that ends before its terms, or in them, is dropped: the renewal still waits for its quote.
    for (const char* cut : {"", " i16:30", " i16:30 u8:1", " i16:30 u8:1 i16:60"}) {
        Play(Format("push 5007 i32:0 str:\"伙伴小T恤\" i32:0%s\nexpect-error \"message 5007 dropped\"\nexpect-no-box",
                    cut));
    }
    Client().Push(SellPriceNotice{0, "伙伴小T恤", 0, SellPriceNotice::Renewal{30, 1, 0}});
    Play("expect-box \"该物品不能续费\"\nclick Dialog-Close");
    // A renewal quote that never comes is awaited as long as a waiting box waits: a later quote is a sale's.
    // (The renewal sent above, muted, is given up meanwhile.)
    Play("click CabinetButton1 double\nclick notrenew\nwait 30500");
    Client().ExpectBox(kNoAnswerText);
    Play("click Dialog-Close");
    Client().Push(SellPriceNotice{0, "伙伴小T恤", 30, SellPriceNotice::Renewal{30, 4, 50}});
    Play("expect-box \"伙伴小T恤出售价格：30G币\"");
}

// An evolution costs M coins: it waits for the security password, and an answer that comes again raises nothing.
TEST_F(PetCabinetTest, EvolutionWaitsForTheSecurityPasswordAndARepeatedAnswerRaisesNothing) {
    CPetInfo& pet = OpenGrowing(1000122, 20, 1);
    SwitchSecurityPasswordOn();
    Play("mute 11024");
    Play(GatedSpend("click elevel1\nclick evolutionok", "expect-enabled PetInfo\nclick elevel1\nclick evolutionok",
                    PetEvolveReq::kId));
    Client().Push(PetUpdateAck{0, 1, 2});
    Play("expect-no-box\nexpect-sent 2086");
    EXPECT_EQ(pet.m_byStage, 2);
    Client().Push(PetUpdateAck{0, 1, 3});
    Play("wait 300\nexpect-not-sent 2086");
    EXPECT_EQ(pet.m_byStage, 2) << "a repeated answer raised the pet";
}

}  // namespace
