/*
 * Chooses the words for the server's answer to a purchase. ShowBuyRefusal gives a few codes their
 * own message boxes and looks the others up in the table from BuyRefusals, one for ordinary
 * purchases and one for the flash sale. OutcomeOf names the place where a bought item went, and
 * WithFame can add the fame line to a text.
 */
#include "dialog/shop/ShopResults.h"

#include <algorithm>
#include <vector>

#include "2DControl/QelUIMgr.h"
#include "base/Format.h"
#include "data/shop/ItemInfo.h"
#include "dialog/shop/BuyRefusals.h"

using namespace ItemKind;

namespace {

constexpr int32_t kWardrobeFull = -4, kItemBarFull = -17, kPerPersonLimit = -103;
/// The shared rows from here down belong to the ordinary purchase alone.
constexpr int32_t kFirstBuyOnlyCode = -30;
constexpr std::string_view kUnknown = "未知错误";

constexpr int32_t kPlainSuccessCode = 100789;
constexpr int32_t kFirstBagCode = 1120000;
constexpr int32_t kFirstPetFood = 1090000, kLastPetFood = 1099999;
constexpr int32_t kFirstPet = 1000000, kLastPet = 1009999;
constexpr int32_t kLastPetKind = 45000;

std::vector<CResultTexts::Row> SaleSharedRows() {
    std::vector<CResultTexts::Row> rows;
    // Codes above -30 are kept: -29 would pass, -30 would not.
    std::ranges::copy_if(SharedBuyRefusals(), std::back_inserter(rows),
                         [](const CResultTexts::Row& row) { return row.code > kFirstBuyOnlyCode; });
    return rows;
}

bool IsBagKind(int32_t kind) {
    return kind == kTool || kind == kPill || kind == kRoomTool || kind == kFurnishing;
}

}  // namespace

std::string WithFame(std::string_view text, int32_t fame, FameRule rule) {
    // Fame of 0 adds no line under either rule; fame of -5 adds one under NonZero but not under
    // Positive.
    const bool told = rule == FameRule::Positive ? fame > 0 : fame != 0;
    std::string shown(text);
    if (told) shown += Format("\n(本次购买使您获得%d知名度)", fame);
    return shown;
}

// A purchase that the server refuses in a way nobody has described is told as unknown, never in an empty box; and
// -20, which once opened a box that nothing closed, is told the same way.
const CResultTexts& BuyRefusals(bool sale) {
    // Both tables are static: built on the first call and then reused, so the returned reference
    // stays valid after the call.
    static const CResultTexts kBuy(
        {
            {-9, "伙伴重名"},
            {-10, "伙伴数已满"},
            {-11, "您所输入的宠物名称不合法！"},
            {-12, "宠物无法赠送。"},
            {-16, "您的培育药水还有很多，请稍后再购买吧"},
            {-19, "仅限女性玩家购买"},
            {-21, "所需代金券数量不足"},
            {-22, "M币不足"},
            {-23, "只能购买服饰类道具"},
            {-24, "不能与其他优惠一同使用"},
        },
        SharedBuyRefusals(), kUnknown);
    static const std::vector<CResultTexts::Row> kSaleShared = SaleSharedRows();
    static const CResultTexts kSale(
        {
            {-9, "伙伴重名"},
            {-10, "伙伴数已满"},
            {-11, "您所输入的宠物名称不合法！"},
            {-12, "宠物无法赠送。"},
            {-16, "您的培育药水还有很多，请稍后再购买吧"},
            {-102, "本件商品已经售罄，欢迎你抢购下一件商品"},
        },
        kSaleShared, kUnknown);
    return sale ? kSale : kBuy;
}

void ShowBuyRefusal(int32_t result, bool sale, int32_t saleLimit) {
    CQelUIMgr& ui = CQelUIMgr::Get();
    // These two boxes come before the sale test, so they serve ordinary and flash-sale purchases
    // alike.
    if (result == kWardrobeFull) return (void)ui.ShowMessageBox(MessageKind::WardrobeFull);
    if (result == kItemBarFull) return (void)ui.ShowMessageBox(MessageKind::ItemBagFull);
    // Outside the sale -103 has no box of its own and goes to the table like other codes.
    if (sale && result == kPerPersonLimit) {
        ui.ShowMessageBox(MessageKind::Close);
        return ui.SetMessageTextF("每人限购%d件，请等待下件商品", saleLimit);
    }
    BuyRefusals(sale).Show(result);
}

// The first match wins, so the order matters. A null item fails each test and ends at the house
// text.
PurchaseOutcome OutcomeOf(const CItemInfo* item, bool pet, bool sale, int32_t fame) {
    if (item && item->code == kPlainSuccessCode) return {"购买成功"};
    // A code from 1120000 up goes to the item bag whatever its kind.
    if (item && (IsBagKind(item->kind) || item->code >= kFirstBagCode)) return {"购买成功 请去道具包查收"};
    if (item && item->code >= kFirstPetFood && item->code <= kLastPetFood) return {"购买成功,请到伙伴食物栏查看 "};
    // What is left counts as wearable if its kind lies outside kPet to 45000 and it is neither
    // festive nor a pet bought with a name.
    if (item && !pet && (item->kind < kPet || item->kind > kLastPetKind) && !item->festive)
        return {kWearQuestion, true};
    // Needs all three: the sale, some fame and a code from 1000000 to 1009999. Without fame the
    // same pet is reported as sent to the house.
    if (sale && fame != 0 && item && item->code >= kFirstPet && item->code <= kLastPet)
        return {"购买成功 请去邮件查收"};
    return {"购买成功 请去我的小屋查收"};
}
