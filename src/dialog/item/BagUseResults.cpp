// How the bag shows what a use did: the answer to the use itself and the notices that some items add.

#include "2DControl/QelUIMgr.h"
#include "2DControl/dialog/NoticeDlg.h"
#include "2DControl/dialog/ResultTexts.h"
#include "base/Bytes.h"
#include "base/Format.h"
#include "base/Log.h"
#include "data/house/CohabitHouseData.h"
#include "data/item/Materials.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/item/BagPages.h"
#include "dialog/item/BagUse.h"
#include "dialog/item/EquippedPanel.h"
#include "net/msg/Chat.h"
#include "net/msg/Player.h"
#include "sound/PlaySE.h"
#include "system/InstanceMgr.h"

namespace {

constexpr int kChestSound = 65;
constexpr int32_t kMoodCards[] = {101314, 101317};
constexpr int32_t kWardrobeCard = 100866;
constexpr uint8_t kGatheringCard = 203;

// A drink whose answer carries the amount gained; charm chooses between the charm and the
// experience wording.
struct Drink {
    int32_t code;
    std::string_view name;
    bool charm;
};
constexpr Drink kDrinks[] = {{101000, "苹果汁", false}, {101001, "橘子汁", false}, {101002, "桃子汁", true}};

// One row of a table that gives an item code its fixed text.
struct CodeText {
    int32_t code;
    std::string_view text;
};

/// Shown before the panel is reset.
constexpr CodeText kChestNotices[] = {
    {101218, "恭喜您已获得了1把“钥匙”和1个“宝箱”,请去邮件查收"},
    {101219, "恭喜您已获得了10把“钥匙”和5个“宝箱”,请去邮件查收"},
    {101193, "恭喜您同居屋已升级至中级同居屋，请去您的爱的小屋查看吧"},
    {101194, "恭喜您同居屋已升级至高级同居屋，请去您的爱的小屋查看吧"},
};
/// Shown after it.
constexpr CodeText kUseNotices[] = {
    {100741, "家族人数上限已扩充至30人"},        {100743, "家族人数上限已扩充至50人"},
    {100745, "家族人数上限已扩充至100人"},       {100797, "家族人数上限已扩充至120人"},
    {100798, "家族人数上限已扩充至150人"},       {100869, "在线时间已清零"},
    {100882, "拆开了鼓鼓的红包，得到了5000G币"}, {100883, "拆开了喜红包，得到2000G币"},
    {100884, "拆开了小红包，得到1000G币"},       {100957, "使用成功，以往的战绩一笔勾销了"},
};

/// The bag's own refusals beside those that the mall and the wardrobe share with it.
const CResultTexts kBagUseRefusals(
    {
        {-4, "物品栏位已满"},
        {-9, "您不是族长，不能使用家族扩展卡"},
        {-10, "您的家族人口已足够多，无法再用此扩充卡扩充"},
        {-11, "数据库错误"},
        {-12, "衣柜容量未满足使用衣柜扩充卡的条件，请先使用G币扩充您的衣柜至96格"},
        {-13, "衣柜容量已达扩充上限"},
        {-14, "10秒以内不能再装备"},
        {-15, "没有同居屋"},
        {-16, "请先将您的爱的小屋升级至中级同居屋后，再使用该卡片"},
        {-17, "您的中级同居屋不能使用该卡片，请购买高级同居屋卡升级吧"},
        {-18, "您的同居屋已是最高级，不能使用该卡片"},
        {-19, "对不起，道具栏已满！"},
        {-20, "只能在同居屋或同居屋等待房间才能装配爱心花盆或皇家花盆"},
        {-22, "道具栏已满，该卡无法使用！"},
        {-33, "没有通过任务，魅力值不能增加"},
        {-37, "已经装备了其他的个人背景卡,该背景卡无法装备"},
        {-100, "目前未开放装备功能"},
    },
    kUseRefusals);
// Each of these has a text among the shared refusals, although something was gained; the list is
// therefore asked for again after the box is shown.
constexpr int32_t kResultsThatChangeTheBag[] = {11, 12, 13};

// Searches from the top and returns an empty view when the code has no row, which callers take to
// mean that there is nothing to tell.
template <size_t N>
std::string_view TextOf(const CodeText (&texts)[N], int32_t code) {
    for (const CodeText& entry : texts) {
        if (entry.code == code) return entry.text;
    }
    return {};
}

/// The pairs of a woman's and a man's form of one gift.
struct Gift {
    int32_t female, male;
    std::string_view name;
};
constexpr Gift kEventGifts[] = {
    {5130, 5132, "逍遥扇"},           {5179, 5416, "蓝翼恶魔/红翼恶魔"}, {11102, 11103, "银质长笛"},
    {11106, 11107, "溜冰鞋"},         {14447, 14451, "卡通喇叭"},        {14448, 14452, "樱花飞舞扇"},
    {15319, 15325, "圣天使法杖"},     {15321, 15327, "小天使法杖"},      {15352, 15353, "狗仔队口罩"},
    {16095, 16096, "彩色棒棒糖项链"}, {16097, 16098, "彩色果味棒棒糖"},
};

// For results that may have changed both the player's own values and the bag's contents.
void RefreshOwnAndBag() {
    Send(OwnRecordReq{});
    Send(BagListReq{});
}

}  // namespace

// Connects the server's answers to their handlers. The order of the first two registrations must
// stay: OnUseResult still needs the position that the second one clears.
void CBagUse::BindResults() {
    OnMessage(this, &CBagUse::OnUseResult);
    // After the handler above, also for an answer too short to read: no answer leaves the bag locked.
    OnMessage<UseItemAnswered>([this] {
        UnlockBag();
        // With the answer dealt with, no position awaits one any more.
        m_session.positionInUse = BagSession::kNone;
    });
    OnMessage(this, &CBagUse::OnChestResult);
    OnMessage(this, &CBagUse::OnValueGain);
    OnMessage<FoodEatenNotice>([this](const FoodEatenNotice& notice) {
        constexpr CodeText kFoods[] = {{101148, "您已吃了勇气饭团恭喜获得100点经验"},
                                       {101149, "您已吃了帅气饭团恭喜获得3点魅力值"},
                                       {101241, "您已吃了勇气饭团恭喜获得10000点经验"}};
        // The notice's result is looked up as a food's item code. An unknown code shows no text,
        // but the bag is still asked for.
        if (const std::string_view text = TextOf(kFoods, notice.result); !text.empty()) Notice(text);
        Send(BagListReq{});
    });
    OnMessage<MaterialGainNotice>([this](const MaterialGainNotice& notice) {
        Notice(Format("恭喜获得炼金素材%s,请去炼金手册查看", MaterialNameOrWing(notice.result)));
        Send(BagListReq{});
    });
    OnMessage<ConstellationSpritesNotice>([this](const ConstellationSpritesNotice& notice) {
        if (notice.result == 3) return Notice("对不起，因为您已经达到携带精灵的上限，无法继续获得！");
        // The success text is only for the gathering card; a success of another kind passes
        // silently.
        if (notice.result != 0 || notice.kind != kGatheringCard) return;
        Notice(Format("恭喜您，万能聚精卡已成功帮您聚集%d个星座精灵！", notice.gained));
        // Both lists are requested, as the success may concern more than the bag's own list.
        Send(ItemListReq{0});
        Send(BagListReq{});
    });
    OnMessage<SpiritLimitAck>([this](const SpiritLimitAck& ack) {
        if (ack.result != 0) return Notice("使用失败！每周你只能使用一次本道具！");
        Notice("使用成功！本周每个模式星座精灵获得上限增加20，本周星座精灵获得总上限增加200！");
        Send(ItemListReq{0});
        Send(BagListReq{});
    });
    OnMessage<PrizeExchangeAck>([this](const PrizeExchangeAck& ack) {
        if (ack.result == 0) {
            Notice("您兑换的奖品已经发送到邮箱中");
            Send(BagListReq{});
        } else if (ack.result == 1) {
            Notice("雪花数量不到10片，不能兑换");
        } else {
            return;
        }
        UnlockBag();
    });
    OnMessage<EventGiftAck>([this](const EventGiftAck& ack) {
        if (ack.result != 0) return;
        // Either form of the gift matches, so 5130 and 5132 both find the same name. A value
        // outside the table is named by its number: 7 becomes 物品7.
        const auto gift = std::ranges::find_if(
            kEventGifts, [&](const Gift& g) { return g.female == ack.value || g.male == ack.value; });
        const std::string name = gift != std::end(kEventGifts) ? std::string(gift->name) : Format("物品%d", ack.value);
        Notice("恭喜您获得" + name + " 请去邮件中查看");
        Send(BagListReq{});
    });
}

// Shows the outcome of the last use sent. The item is identified by the session's codeInUse, not
// by the answer. Result -1 passes without a text, other nonzero results go to the refusal box, and
// only 0 goes on to build the notice, update the record and refresh the bag.
void CBagUse::OnUseResult(const UseItemAck& ack) {
    CPlayerInfo* own = OwnPlayer();
    const int32_t code = m_session.codeInUse;
    if (ack.result == -1) return;
    if (ack.result != 0) return ShowBagUseFailure(*this, ack.result);

    // What the item adds is read before anything changes.
    std::string notice(TextOf(kChestNotices, code));
    // The layout of these bytes depends on the item: a drink is followed by a 32-bit amount, the
    // wardrobe card by a 16-bit capacity. An item is never both, so at most one value is read.
    CByteReader trailing(ack.trailing);
    if (const auto drink = std::ranges::find(kDrinks, code, &Drink::code); drink != std::end(kDrinks)) {
        const int32_t amount = trailing.Read<int32_t>();
        notice = Format(drink->charm ? "您喝下了清爽解渴的%s，\n获得了%d点意想不到的魅力值！"
                                     : "您喝下了清爽解渴的%s，\n获得了%d点意想不到的经验值！",
                        drink->name, amount);
    }
    // A code without a row leaves the notice as it was built above. The tables share no code, so
    // no earlier text is overwritten.
    if (code == kWardrobeCard) notice = Format("衣柜容量已扩充至%d格", trailing.Read<uint16_t>());
    else if (const std::string_view text = TextOf(kUseNotices, code); !text.empty()) notice = text;

    if (own) {
        if (std::ranges::count(kMoodCards, code) != 0) own->m_inEffect[BagPosition::MoodCard] = code;
        else own->m_inEffect.Clear(BagPosition::MoodCard);
        Send(BackgroundCardReq{own->m_szName});
        // Only the expression card's flag is copied to the record here; the lists requested at the
        // end bring the rest up to date.
        for (const ChangedBagItem& entry : ack.changed) {
            if (entry.code == ItemCode::kExpressionCard) own->m_bExpressionCard = entry.flag != 0;
        }
    }
    // Has to run before the position is cleared, which the handler registered after this one does.
    m_panel.ShowModeOf(m_session.positionInUse);
    if (!notice.empty()) Notice(notice);
    RefreshOwnAndBag();
}

namespace {

/// A pot is refused while the roommate has one on; which one they have decides the text, and none gives no text.
std::string_view RoommatePotText() {
    switch (CCohabitHouseData::Get().m_byRoommatePot) {
    case 1: return "您的室友已装备了爱心花盆,请先卸下才可更换花盆";
    case 2: return "您的室友已装备了皇家花盆,请先卸下才可更换花盆";
    default: return {};
    }
}

}  // namespace

// The box is opened on the scope passed in, so other windows can use this with a table of their
// own.
void ShowUseFailure(CUiScope& scope, int32_t result, const CResultTexts& texts) {
    scope.ShowMsgBox(MessageKind::Close).SetText(texts.TextFor(result));
    if (std::ranges::count(kResultsThatChangeTheBag, result) != 0) Send(BagListReq{});
}

void ShowBagUseFailure(CUiScope& scope, int32_t result) {
    constexpr int32_t kRoommateHasAPot = -21;
    // Every other result is told by the table, which joins the bag's own rows with the shared
    // refusals.
    if (result != kRoommateHasAPot) return ShowUseFailure(scope, result, kBagUseRefusals);
    scope.ShowMsgBox(MessageKind::Close).SetText(RoommatePotText());
}

// Tells the outcome of opening a chest. No branch returns early, so the refresh and the unlocking
// at the end are reached for every result, including those without a text.
void CBagUse::OnChestResult(const ChestAck& ack) {
    if (ack.result == 0) {
        PlaySE(kChestSound);
        // An item prize may hold no item; then only the coins are told, in a plain notice instead
        // of the treasure box.
        if (ack.kind == ChestAck::kItemPrize && ack.item != kNoItem) {
            ShowMsgBox(MessageKind::TreasureBox).SetRewardText(ack.item, ack.itemName, true, ack.gCoins);
        } else if (ack.kind == ChestAck::kItemPrize) {
            Notice(Format("您已获得G币%d", ack.gCoins));
        } else if (ack.kind == ChestAck::kValuePrize) {
            constexpr std::pair<uint8_t, std::string_view> kValues[] = {
                {4, "经验值"}, {5, "魅力值"}, {6, "MVP值"}, {7, "段位值"}};
            // Value kind 5 with amount 10 and 200 coins reads 您已获得魅力值10点以及G币200. A kind outside
            // the table shows no notice.
            const auto value = std::ranges::find(kValues, ack.valueKind, &std::pair<uint8_t, std::string_view>::first);
            if (value != std::end(kValues))
                Notice(Format("您已获得%s%d点以及G币%d", value->second, ack.amount, ack.gCoins));
        }
        // Only an opened chest clears the details; after a refusal they stay as they were.
        m_pages.ClearItemDetails();
    } else if (ack.result == 1) {
        ShowMsgBox(MessageKind::WardrobeFull);
    } else if (ack.result == 2) {
        Notice("请去物品商店购买对应的钥匙");
    } else if (ack.result == 4) {
        Notice("道具信息错误");
    } else if (ack.result == 5 || ack.result == 6) {
        Notice("保存物品失败");
    } else if (ack.result == 8) {
        ShowMsgBox(MessageKind::ItemBagFull);
    }
    RefreshOwnAndBag();
    UnlockBag();
}

// Tells what a value card gave. Result -1 unlocks the bag without asking for the list, since the
// card was refused; success does both.
void CBagUse::OnValueGain(const ValueGainAck& ack) {
    if (ack.result == -1) {
        Notice("你的身份是侍从，此卡不能装备");
        return UnlockBag();
    }
    if (ack.result != 0) return;
    // The notice's kind is the index into this array, so the order must not change. Kind 7 with
    // amount 5 gives 恭喜您获得MVP值5.
    constexpr std::string_view kTexts[] = {
        "恭喜您获得魅力值%d", "恭喜您获得知名度%d", "恭喜您获得幸运值%d", "金刚罩使用成功，24小时内不会被抓",
        "恭喜您获得魅力值%d", "恭喜您获得知名度%d", "恭喜您获得幸运值%d", "恭喜您获得MVP值%d"};
    // The shield's text is sent as it stands, the others have the amount put in. A kind of 8 or
    // more is outside the array and gets no text, but the bag is still unlocked and refreshed.
    if (ack.kind == ValueGainAck::kShield) Notice(kTexts[ack.kind]);
    else if (ack.kind < std::size(kTexts)) Notice(Format(kTexts[ack.kind], ack.amount));
    UnlockBag();
    Send(BagListReq{});
}
