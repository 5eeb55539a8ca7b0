/*
 * Opens the plant dialogs, from choosing a plant through its care to the harvest and the draw, on
 * a blank screen that plays one of two houses. Their data lives in shared singletons: CGrowLog
 * holds the own house's plant, CCohabitHouseData the pots of the love house. Tests therefore call
 * Enter first, fill in the data and then open the dialog that reads it. Most checks go through
 * scripts; where the drawing itself matters, a saved frame is read back and its bright pixels are
 * counted.
 */
#include <fstream>

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlProgressBar.h"
#include "data/house/CohabitHouseData.h"
#include "data/house/GrowLog.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/plant/GetPlantDlg.h"
#include "dialog/plant/LingquDlg.h"
#include "dialog/plant/MyCheckoutDlg.h"
#include "dialog/plant/OtherCheckoutDlg.h"
#include "dialog/plant/PlantDlg.h"
#include "dialog/plant/PlantDoDlg.h"
#include "dialog/plant/PlantViews.h"
#include "net/msg/Plant.h"
#include "platform/Image.h"
#include "state/State.h"
#include "state/StateMgr.h"
#include "support/ClientTest.h"
#include "support/TestPaths.h"
#include "system/render/UIPicMgr.h"

namespace {

// The balances in the scripts start from these: 20000 - 500 gives "19500 G", 3000 - 200 gives
// "2800 M" and 3000 - 400 gives "2600 M".
constexpr int32_t kMCoins = 3000, kGCoins = 20000, kGoldLeaves = 100;

/// The plant dialogs over a screen that stands for one of the two houses, as the house screens open them.
class PlantDlgsTest : public CClientTest {
protected:
    // Has to run before a dialog is opened, because the house flag and the picture folder chosen
    // here decide which house's data and layouts are used. The own record is returned so that a
    // test can change it, as the care test does with the pet.
    CPlayerInfo& Enter(bool ownHouse) {
        StartOnBlankScreen();
        CPlayerInfo& own = FetchOwnRecord();
        CGrowLog::Get().m_bOwnHouse = ownHouse;
        CUIPicMgr::Get().LoadPics(ownHouse ? "MyHousePlant\\" : "Plant\\");
        return own;
    }

    // Opens the dialog on whatever state is current and hands nothing back, so tests reach its
    // controls by name.
    template <class Dialog, class... Args>
    static void Open(Args... args) {
        CStateMgr::Get().GetCurrentState()->Open<Dialog>(args...);
    }

    // A missing control reads as unchecked. An expected false therefore proves something only
    // because the same box is expected to be checked elsewhere in the test.
    static bool IsChecked(std::string_view box) {
        const auto* button = dynamic_cast<const Ctl2D::CCtlButton*>(CQelUIMgr::Get().FindControl(box));
        return button && button->IsChecked();
    }

    // The dialog has to be open and the name has to belong to a progress bar; the cast to a
    // reference throws std::bad_cast for another kind of control.
    static const Ctl2D::CCtlProgressBar& Bar(std::string_view name) {
        return dynamic_cast<const Ctl2D::CCtlProgressBar&>(*CQelUIMgr::Get().FindControl(name));
    }

    /// The pixels of `area` with a channel of 160 or more, in a frame saved as `shot` once `shown` is.
    int BrightPixels(std::string_view shown, std::string_view shot, const Rect& area) {
        // The pause gives the view time to be drawn before the frame is saved.
        Play(Format("expect-shown %s\nwait 300", shown));
        Shot(shot);
        std::ifstream file(ShotDir() / Format("%s.png", shot), std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
        const Image frame = DecodeImage(bytes, shot);
        int bright = 0;
        // The right and bottom edges are not counted: an area 160 wide and 180 high gives 28800
        // pixels at most.
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                const Color pixel = frame.At(x, y);
                // The strongest channel decides and not the average, so that a plain colour counts
                // as bright: (200, 0, 0) does, while a grey of (100, 100, 100) does not. The
                // comparison adds 1 or 0.
                bright += std::max({RedOf(pixel), GreenOf(pixel), BlueOf(pixel)}) >= 160;
            }
        }
        return bright;
    }
    /// Of the view of the entry on show, in the middle of the dialog's left half.
    int BrightPixelsOfPreview(std::string_view shot) {
        return BrightPixels("win_plantui", shot, Rect::FromSize(266, 150, 160, 180));
    }

    /// The single house's one plant.
    static void Grow(uint8_t kind, uint8_t stage, int32_t growth, std::array<uint8_t, 4> conditions,
                     uint8_t wetness = 0) {
        CGrowLog& log = CGrowLog::Get();
        // Replaces the whole record, so nothing is left of a plant from an earlier round. In the
        // conditions 0 means absent, 1 present and 255 unknown.
        log.m_plant = {.kind = kind, .stage = stage, .growth = growth, .conditions = conditions};
        log.m_byWetness = wetness;
    }
};

TEST(PlantViewsTest, TheDialogsShowTheFlowersGrownInABoughtHouseAndNothingForUnknownKinds) {
    using PlantViews::PlantMesh;
    EXPECT_EQ(PlantMesh(20, 2, 0), "101230_hua03.msh");
    EXPECT_EQ(PlantMesh(20, 2, 1), "101231_hua04.msh");
    EXPECT_EQ(PlantMesh(22, 2, 7), "101235_hua08.msh");
    EXPECT_EQ(PlantMesh(10, 1, 2), "101105_hua07.msh");
    EXPECT_EQ(PlantMesh(17, 3, 9), "101209_hua04.msh");
    // Kinds 13 to 16 wear the flowers' looks.
    EXPECT_EQ(PlantMesh(13, 2, 0), "101228_hua01.msh");
    EXPECT_EQ(PlantMesh(16, 2, 1), "101235_hua08.msh");
    // Known kinds run from 1 to 22; the numbers on either side, and the largest that a byte holds,
    // must give an empty name and not read outside a table. Stage 0 has no mesh either.
    for (const uint8_t kind : {0, 23, 255}) EXPECT_EQ(PlantMesh(kind, 2, 0), "") << int{kind};
    EXPECT_EQ(PlantMesh(1, 0, 0), "");
    EXPECT_EQ(PlantKindName(23), "");
    EXPECT_EQ(PlantGrowthPointsOf(23, 0), 0);
    // A bought house grows everything but the four flowers to fewer points.
    EXPECT_EQ(PlantGrowthPointsOf(1, 1), 1125);
    // The second number is the style of the house. The test of the love house's care has style 2
    // and kind 17 and shows the same 325.
    EXPECT_EQ(PlantGrowthPointsOf(17, 2), 325);
    EXPECT_EQ(PlantGrowthPointsOf(22, 2), 800);
}

TEST_F(PlantDlgsTest, TheOwnHouseOpensOnTheFirstFlowerPaidInGCoinsOrFromASeed) {
    Enter(true);
    CGrowLog::Get().m_byGardenStyle = 1;
    Open<CPlantDlg>(1, kMCoins, kGCoins, kGoldLeaves, 100, 1);
    // The first entry is paid in G coins, and the balance shown is what would be left after
    // buying: 20000 - 500 = 19500.
    Play(R"~(
        expect-text name 一品梅
        expect-text GrowUpExp 100点
        expect-text CostMoney 500G
        expect-text moneys "19500 G"
        expect-text LeftPayType G币
        expect-text RightPayType 一品梅
        expect-shown Chk_Zhongzi
        expect-hidden J
        expect-shown PetShow14
        expect-hidden PetShow13
        expect-shown NewLabel
        wait 300
    )~");
    Shot("plant-choice-flower");
    EXPECT_TRUE(IsChecked("M"));
    EXPECT_FALSE(IsChecked("Chk_Zhongzi"));
    // "一品梅" paid with the first option costs G coins.
    Play("click planting\nexpect-sent 13039 u8:19 u8:1 u8:0 u8:1\nexpect-hidden win_plantui");

    // Just the low byte counts as seeds: 0x103 holds 3, one pays for the plant, and 2 are shown as
    // left. With seeds at hand the dialog opens with the seed box checked.
    CGrowLog::Get().m_anSeedCount = {0x103, 0, 0, 0};
    Open<CPlantDlg>(1, kMCoins, kGCoins, kGoldLeaves, 100, 1);
    Play("expect-text CostMoney 1一品梅\nexpect-text moneys 2一品梅");
    EXPECT_TRUE(IsChecked("Chk_Zhongzi"));
    EXPECT_FALSE(IsChecked("M"));
    // The second flower has no seeds in the array, so the dialog falls back to M coins, 3000 - 200
    // = 2800, although the seed box is still shown.
    Play(R"~(
        click rightarrow
        expect-text name 三色堇
        expect-text CostMoney 200M
        expect-text moneys "2800 M"
        expect-shown Chk_Zhongzi
        click planting
        expect-sent 13039 u8:20 u8:1 u8:1 u8:1
    )~");
}

// The previews lie over the dialog's dark background, so that a plant shows in its own bright colours; under it they
// were almost black.
TEST_F(PlantDlgsTest, TheOwnHousesPreviewShowsItsPlantInBrightColours) {
    Enter(true);
    Open<CPlantDlg>(1, kMCoins, kGCoins, kGoldLeaves, 100, 1);
    // The view covers 28800 pixels, so 300 is a low bar: it tells a visible plant from one drawn
    // almost black and leaves room for changes in its looks.
    EXPECT_GT(BrightPixelsOfPreview("plant-preview-own"), 300);
}

TEST_F(PlantDlgsTest, TheLoveHousesPreviewShowsItsPlantInBrightColours) {
    Enter(false);
    Open<CPlantDlg>(4, kMCoins, kGCoins, kGoldLeaves, 80, 0);
    EXPECT_GT(BrightPixelsOfPreview("plant-preview-love"), 300);
}

// The care dialog's views lie over its dark background too, and are narrow enough that a growing plant stands in them
// whole: they show 128 units across, so the narrower a view, the more of a plant's height it holds.
TEST_F(PlantDlgsTest, TheCarePreviewShowsTheWholeGrowingPlantInBrightColoursInBothHouses) {
    // The view of the own pot, in the dialog's left half, and its topmost rows.
    const Rect view = Rect::FromSize(290, 139, 100, 168);
    // No bright pixel may lie in these three rows. If the crown reached them, the plant would be
    // cut off at the edge of the view.
    const Rect top = Rect::FromSize(290, 139, 100, 3);
    for (const bool ownHouse : {true, false}) {
        Enter(ownHouse);
        // The apple tree, the tallest of the growing plants.
        Grow(3, 2, 300, {0, 1, 0, 0});
        // Both houses' records are filled in every round, and the dialog picks the one that
        // belongs to the house entered.
        CCohabitHouseData::Get().m_aPlant[0] = {.kind = 3, .stage = 2, .growth = 30, .conditions = {1, 1, 0, 0}};
        Open<CPlantDoDlg>(1);
        const std::string shot = ownHouse ? "plant-care-preview-own" : "plant-care-preview-love";
        EXPECT_GT(BrightPixels("plantshow1", shot, view), 1500) << shot;
        EXPECT_EQ(BrightPixels("plantshow1", shot + "-top", top), 0) << shot;
        // Closing ends the round cleanly: the next one opens the same dialog, and its control
        // names must not find this one.
        Play("click close\nexpect-hidden plantshow1");
    }
}

// Whatever a plant gives shows in the harvest's frame, the flowers' fruit and the hand-held bouquets and wand too.
TEST_F(PlantDlgsTest, TheHarvestShowsEveryProductInItsFrame) {
    Enter(false);
    const Rect frame = Rect::FromSize(350, 200, 100, 100);
    for (const int32_t code : kPlantProductItemCodes) {
        // A code of 0 stands for no product, so there is nothing to show in the frame.
        if (code == 0) continue;
        Open<CGetPlantDlg>(code, uint8_t{1}, uint8_t{0});
        // The fruit's congratulation is a box of its own, over the frame.
        Play("expect-shown GetPlant");
        // The box has to go before the frame is saved, or its own bright pixels would be counted
        // in place of the product's.
        CQelUIMgr::Get().CloseMessageBox();
        EXPECT_GT(BrightPixels("GetPlant", Format("plant-harvest-%d", code), frame), 200) << code;
        // A refused claim closes the dialog without a click, which clears the screen for the next
        // product.
        Client().Push(PlantClaimOffer{.result = 1});
        Play("expect-hidden lingqu");
    }
}

TEST_F(PlantDlgsTest, TheLoveHouseListWrapsPastTheNewPlayersTreeAndShowsTheRichTreeByTheServersWord) {
    Enter(false);
    CCohabitHouseData::Get().m_byStyle = 0;
    Open<CPlantDlg>(4, kMCoins, kGCoins, kGoldLeaves, 80, 0);
    // The list opens on 星缘树; one step right gives 红玫瑰 and one step left returns, so both arrows
    // work at this point of the list.
    Play(R"~(
        expect-text name 星缘树
        expect-text CostMoney 8000G
        expect-shown PetShow13
        click rightarrow
        expect-text name 红玫瑰
        expect-text CostMoney 400M
        expect-text moneys "2600 M"
        expect-hidden NewLabel
        click leftarrow
        expect-text name 星缘树
    )~");
    // Seven steps and not one long script line: 摇钱树 has to be the seventh entry after 星缘树, which
    // fixes the order of the list.
    for (int i = 0; i < 7; ++i) Play("click rightarrow");
    // The last tree is shown with a cost of 0 and the none1 mark. The balance in gold leaves may
    // fall below zero and is shown as it is, -140. Stepping back must remove the mark again.
    Play(R"~(
        expect-text name 摇钱树
        click rightarrow
        expect-text name 桃子树
        click rightarrow
        expect-text name 富贵树
        expect-text CostMoney 0M
        expect-shown none1
        click J
        expect-text CostMoney 0金叶子
        expect-text moneys "-140 金叶子"
        wait 300
    )~");
    Shot("plant-choice-love");
    Play(R"~(
        click leftarrow
        expect-text name 桃子树
        expect-hidden none1
    )~");
    // Gold leaves pay for the peach tree; the choice sends them.
    Play("click J\nexpect-text CostMoney 80金叶子\nclick planting\nexpect-sent 13039 u8:8 u8:4 u8:6 u8:0");
}

TEST_F(PlantDlgsTest, AFlowerTakesItsWaterFirstAndOnlyThenTheOtherCaresAndMachines) {
    struct Case {
        uint8_t wetness;
        bool wet;
    };
    Enter(true);
    // Water is full at 5. With 3 the watering care and its machine are the ones enabled; with 5
    // they are disabled and the other cares and machines open up.
    for (const Case& c : {Case{3, false}, Case{5, true}}) {
        // Of the conditions {0, 255, 0, 1} the two zeros show gou1 and gou3, while the unknown 255
        // and the present 1 keep gou2 and gou4 hidden.
        Grow(20, 2, 150, {0, 255, 0, 1}, c.wetness);
        Open<CPlantDoDlg>(1);
        Play(Format("expect-text plantname 三色堇\nexpect-text Pro_GrowingWetness_bak %d/5", c.wetness));
        // Adds the wetness to the message of a failing check, since both rounds run the same
        // lines.
        SCOPED_TRACE(c.wetness);
        const auto enabled = [](std::string_view name) { return !CQelUIMgr::Get().FindControl(name)->IsDisabled(); };
        EXPECT_EQ(enabled("CheckPlan1"), !c.wet);
        EXPECT_EQ(enabled("Btn_GrowJiaoShuiQi"), !c.wet);
        for (const char* name : {"CheckPlan2", "CheckPlan3", "CheckPlan4", "Btn_GrowShiFeiJi", "Btn_GrowShouHuoQi"})
            EXPECT_EQ(enabled(name), c.wet) << name;
        EXPECT_FALSE(enabled("DoublePlant"));
        // The bar takes its maximum from the flower's need of 200 points, so 150 stands at three
        // quarters.
        EXPECT_EQ(Bar("Pro_Growing_bak").GetMax(), 200);
        EXPECT_EQ(Bar("Pro_Growing_bak").GetPos(), 150);
        // Marks stay for conditions present or unknown.
        Play("expect-hidden gou4\nexpect-shown gou3\nexpect-hidden gou2\nexpect-shown gou1\nexpect-shown plantshow1");
        Play("click close\nexpect-hidden plantname");
    }
}

TEST_F(PlantDlgsTest, TheCareDialogSendsEachCareAndDestroysOnlyWhenAsked) {
    CPlayerInfo& own = Enter(true);
    // Set here so that the refusal of joint care below does not depend on the pet in the fetched
    // record.
    own.m_nPetCode = kNoPet;
    // The growth lies above the 1500 points that this kind needs: the text shows 2000/1500 as it
    // is, while the bar stops at 1500.
    Grow(1, 2, 2000, {1, 1, 1, 1});
    Open<CPlantDoDlg>(1);
    Play(R"~(
        expect-text plantname 红玫瑰
        expect-text Pro_Growing_bak 2000/1500
        expect-enabled DoublePlant
        expect-disabled Btn_GrowJiaoShuiQi
        expect-disabled Btn_GrowShouHuoQi
        wait 300
    )~");
    Shot("plant-care");
    EXPECT_EQ(Bar("Pro_Growing_bak").GetPos(), 1500);
    Play("click CheckPlan3\nexpect-shown dotype3\nexpect-hidden dotype1\nclick SoloPlant");
    // Care alone goes out with joint 0 and the own name as carer. The joint care further down
    // carries 1, and wideMachines differs between the two as well.
    const PlantCare alone = Client().ExpectSent<PlantCare>();
    EXPECT_EQ(alone.care, PlantCareCode::kCheerUp);
    EXPECT_EQ(alone.joint, 0);
    EXPECT_EQ(alone.carer, own.m_szName);
    EXPECT_TRUE(alone.wideMachines);

    Play("click DoublePlant\nexpect-box 请携带伙伴之后，再一起培养~\nclick Dialog-Close\nexpect-not-sent 13043");
    own.m_nPetCode = 1000120;
    // Changed while the dialog is open: the next request carries the new value, so the machine is
    // read when the care is sent and not when the dialog opens.
    CGrowLog::Get().m_byWateringMachine = 1;
    Play("click CheckPlan4\nclick DoublePlant");
    const PlantCare together = Client().ExpectSent<PlantCare>();
    EXPECT_EQ(together.care, PlantCareCode::kKillInsects);
    EXPECT_EQ(together.joint, 1);
    EXPECT_EQ(together.wateringMachine, 1);
    EXPECT_FALSE(together.wideMachines);
    EXPECT_TRUE(CGrowLog::Get().m_bJointCare);

    // Cancelling the question must send nothing and leave the dialog open, which the next line
    // relies on when it clicks the same button again.
    Play("click CancelPlant\nexpect-box 确定要销毁该植物吗？\nclick Dialog-Cancel\nexpect-not-sent 13074");
    // The pot's record is emptied as the destroy goes out, its conditions unknown.
    Play("click CancelPlant\nclick Dialog-OK\nexpect-sent 13074 u8:1 u8:1\nexpect-hidden plantname");
    EXPECT_EQ(CGrowLog::Get().m_plant.kind, 0);
    EXPECT_EQ(CGrowLog::Get().m_plant.growth, 0);
    EXPECT_EQ(CGrowLog::Get().m_plant.conditions, (std::array<uint8_t, 4>{255, 255, 255, 255}));
}

TEST_F(PlantDlgsTest, TheLoveHousesCareShowsItsOwnPotAndAsksTheHousemate) {
    Enter(false);
    CCohabitHouseData& house = CCohabitHouseData::Get();
    house.m_byStyle = 2;
    house.m_aPlant[0] = {.kind = 17, .stage = 3, .growth = 400, .conditions = {0, 0, 0, 0}};
    // Pots are numbered from 1 and the array from 0, so this is pot 3, the one opened first. Kind
    // 99 is unknown and needs 0 points, hence the text 10/0.
    house.m_aPlant[2] = {.kind = 99, .stage = 2, .growth = 10, .conditions = {0, 0, 0, 0}};
    Open<CPlantDoDlg>(3);
    // A kind that the tables do not know has no name and no model.
    Play("expect-shown plantshow3\nexpect-hidden plantshow1\nexpect-hidden gou1\nclick CheckPlan2\nclick DoublePlant");
    // Joint care in the love house sends 13046 to ask the housemate, where the own house, caring
    // with a pet, sends its care directly.
    Play("expect-sent 13046 u8:3 u8:3\nexpect-text Pro_Growing_bak 10/0\nclick close");
    Open<CPlantDoDlg>(1);
    Play("expect-text plantname 许愿树\nexpect-text Pro_Growing_bak 400/325\nclick SoloPlant");
    EXPECT_EQ(Client().ExpectSent<PlantCare>().house, PlantHouse::Love);
}

TEST_F(PlantDlgsTest, CareResultsNeverCountBelowZero) {
    Enter(true);
    Grow(2, 2, 2990, {0, 0, 0, 0});
    // The fourth number is the plant's growth after the care. This kind needs 3000, so 3100 would
    // leave -100 and is shown as 0, while 2000 in the second dialog leaves 1000.
    Open<CMyCheckoutDlg>(40, 1, 0, 3100, 1);
    Play(R"~(
        expect-text PlantGrow +40点
        expect-text charm +1点
        expect-text GrownUpTime 0点
        expect-shown double
        expect-shown luck
        expect-hidden normal
        wait 300
    )~");
    Shot("plant-care-result");
    Play(R"~(
        click btn_OK
        expect-hidden PlantGrow
    )~");
    Open<CMyCheckoutDlg>(10, 0, 0, 2000, 0);
    Play(
        "expect-text GrownUpTime 1000点\nexpect-text charm +0点\nexpect-shown normal\nexpect-hidden luck\nclick "
        "btn_OK");
    // The result of someone else's care shows its points without a plus sign.
    Open<COtherCheckoutDlg>(25);
    Play("expect-text PlantGrow 25点\nexpect-text charm +1点\nclick btn_OK\nexpect-hidden charm");
}

TEST_F(PlantDlgsTest, TheHarvestNamesItsRewardAndARefusedClaimLetsThePlayerOut) {
    Enter(true);
    Open<CGetPlantDlg>(202094, 20, 0);
    Play(R"~(
        expect-box 恭喜您收获了三色堇果实
        click Dialog-Close
        expect-hidden close
    )~");
    // The box has already named the fruit, so the label must stay empty and not say it twice.
    EXPECT_EQ(dynamic_cast<const Ctl2D::CCtlLabel&>(*CQelUIMgr::Get().FindControl("GetPlantLabel")).GetText(), "");
    // The claim button stays until the answer comes. There is no close button, so the refusal, -1,
    // has to close the dialog itself or the player would be stuck.
    Play(R"~(
        click lingqu
        expect-sent 13082 u8:20 u8:0
        expect-shown lingqu
        push 13083 i32:-1
        expect-hidden lingqu
    )~");
    // This reward has a picture of its own: the peach replaces the GetPlant view, and the apple,
    // the other picture, stays hidden.
    Open<CGetPlantDlg>(2, 8, 1);
    Play(R"~(
        expect-shown peach
        expect-hidden apple
        expect-hidden GetPlant
        expect-text GetPlantLabel 恭喜您和室友收获了桃子头顶标识
        wait 300
    )~");
    Shot("plant-harvest");
    // An accepted claim keeps the dialog open, unlike the refusal above.
    Client().Push(PlantClaimOffer{.result = 0, .value = 5});
    Play("expect-shown lingqu\nexpect-shown peach");
}

TEST_F(PlantDlgsTest, TheDrawRollsAndSettlesOnTheAmountBeforeItMayBeClaimed) {
    Enter(false);
    Open<CLingquDlg>(321);
    // After one second the digits are still rolling, so the claim is disabled; after three they
    // rest on the amount and it can be clicked.
    Play("expect-disabled lingqu\nexpect-hidden close\nexpect-hidden hqian\nwait 1000\nexpect-disabled lingqu");
    Play("wait 2000\nexpect-enabled lingqu\nexpect-text bai 321\nexpect-text hqian 321\nexpect-hidden hua");
    Shot("plant-draw");
    // The second byte tells the house: 0 here for the love house, 1 in the own house's draw below.
    Play("click lingqu\nexpect-sent 13084 u8:1 u8:0\nexpect-hidden lingqu");
}

TEST_F(PlantDlgsTest, TheEscapeKeyLeavesTheHarvestAndTheDrawToTheirClaims) {
    Enter(true);
    Open<CGetPlantDlg>(2, 8, 1);
    // The pause gives the dialog time to close, so that the second check would notice if Escape
    // had worked.
    Play("expect-shown lingqu\nkey Escape\nwait 300\nexpect-shown lingqu");
    Open<CLingquDlg>(321);
    // The draw has to settle before Escape is tried, so that the claim clicked afterwards is
    // enabled and its message proves the dialog still works.
    Play(R"~(
        wait 3000
        expect-enabled lingqu
        key Escape
        wait 300
        click lingqu
        expect-sent 13084 u8:1 u8:1
    )~");
}

// Each house has the six layouts in its own folder, and every control the dialogs look for is in both.
class PlantLayoutsTest : public PlantDlgsTest, public testing::WithParamInterface<bool> {};

TEST_P(PlantLayoutsTest, EveryPlantDialogHasItsLayout) {
    const bool ownHouse = GetParam();
    // Goes into the names of the shots, so that the two runs do not overwrite each other's
    // pictures.
    const std::string house = ownHouse ? "own" : "love";
    Enter(ownHouse);
    // The own house has a single plant; the love house's one is put into its second pot, which is
    // why the dialog opens on pot 1 or 2.
    Grow(4, 2, 300, {1, 0, 0, 1});
    CCohabitHouseData::Get().m_aPlant[1] = {.kind = 5, .stage = 1, .growth = 40, .conditions = {0, 1, 1, 0}};
    Open<CPlantDoDlg>(ownHouse ? 1 : 2);
    Play(ownHouse ? "expect-text plantname 橘子树\nwait 300" : "expect-text plantname 喇叭花树\nwait 300");
    Shot("plant-care-" + house);
    Play("click close");
    Open<CMyCheckoutDlg>(30, 0, ownHouse ? 0 : 1, 330, 0);
    Play("expect-text PlantGrow +30点\nwait 100");
    Shot("plant-care-result-" + house);
    Play("click btn_OK");
    Open<COtherCheckoutDlg>(12);
    Play("expect-text PlantGrow 12点\nwait 100");
    Shot("plant-other-result-" + house);
    Play("click btn_OK");
    Open<CGetPlantDlg>(101001, 4, 0);
    Play("wait 300");
    EXPECT_EQ(dynamic_cast<const Ctl2D::CCtlLabel&>(*CQelUIMgr::Get().FindControl("GetPlantLabel")).GetText(),
              "恭喜您和室友收获了橘子汁（1个）,\n请到邮件箱领取!");
    Shot("plant-harvest-" + house);
    // The claim is refused here to close the dialog, as no claim is tested; the love house and the
    // own house take the same way out.
    Client().Push(PlantClaimOffer{.result = 1});
    Play("expect-hidden lingqu");
    Open<CLingquDlg>(7);
    // The draw needs these three seconds to settle, or the click on lingqu below would meet a
    // disabled button.
    Play("wait 3000\nexpect-text bai 7");
    Shot("plant-draw-" + house);
    Play("click lingqu");
    // One entry back from where each list opens.
    Open<CPlantDlg>(1, kMCoins, kGCoins, kGoldLeaves, 100, 1);
    Play(ownHouse ? "click leftarrow\nexpect-text name 星缘树\nwait 300"
                  : "click leftarrow\nexpect-text name 许愿树\nwait 300");
    Shot("plant-choice-back-" + house);
    Play("click close");
}

// Bool runs the suite once with false and once with true, and the lambda names the runs Love and
// Own, so that a failure tells its house.
INSTANTIATE_TEST_SUITE_P(BothHouses, PlantLayoutsTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Own" : "Love"; });

}  // namespace
