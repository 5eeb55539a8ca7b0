/*
 * Answers, from constant tables and simple arithmetic, what a pet is good for, whether an event or
 * the buyer's sex rules a product out, and what to ask before vouchers are spent. No state is kept
 * between calls. An empty refusal means no objection, so callers test for emptiness and show
 * anything else.
 */
#include "dialog/shop/BuyChecks.h"

#include <algorithm>
#include <array>
#include <span>

#include "base/Format.h"

namespace {

struct PetGift {
    int32_t first, last;
    std::string_view text;
};

// Both ends of a range belong to it. Codes between the rows, such as 1000306, have no text. The
// search takes the first match, so a row that overlapped an earlier one would be hidden by it.
constexpr std::array<PetGift, 19> kPetGifts{{
    {1000000, 1000001, "经验附加  "},
    {1000015, 1000015, "经验附加  "},
    {1000305, 1000305, "经验附加  "},
    {1000308, 1000308, "经验附加  "},
    {1000310, 1000310, "经验附加  "},
    {1000002, 1000002, "蓄力强化 "},
    {1000008, 1000008, "蓄力强化 "},
    {1000017, 1000017, "蓄力强化 "},
    {1000003, 1000003, "Bad，Miss抵消 "},
    {1000009, 1000010, "Bad，Miss抵消 "},
    {1000307, 1000307, "Bad，Miss抵消 "},
    {1000309, 1000309, "Bad，Miss抵消 "},
    {1000004, 1000005, "抵挡道具攻击 "},
    {1000016, 1000016, "抵挡道具攻击 "},
    {1000006, 1000007, "购物折扣 "},
    {1000011, 1000014, "开朗活泼，心情值减少速度减半"},
    {1000018, 1000018, "开朗活泼，心情值减少速度减半"},
    {1000122, 1000122, "性感妖娆的猫女，可以进化2次"},
    {1000123, 1000123, "可爱无敌的小公主，可以进化2次"},
}};

constexpr std::array<int32_t, 2> kValentineCodes = {202102, 202103};
constexpr std::array<int32_t, 2> kNewYearCodes = {100965, 100966};
constexpr int32_t kRedBagEvent = 1, kFlowerEvent = 2;

constexpr std::array<int32_t, 4> kMenOnly = {101251, 201251, 301251, 401251};
constexpr std::array<int32_t, 4> kWomenOnly = {101250, 201250, 301250, 401250};
constexpr uint8_t kFemale = 0, kMale = 1;

bool Contains(std::span<const int32_t> codes, int32_t code) {
    return std::ranges::find(codes, code) != codes.end();
}

}  // namespace

std::string_view PetAbilityText(int32_t petCode) {
    const auto gift = std::ranges::find_if(
        kPetGifts, [petCode](const PetGift& each) { return petCode >= each.first && petCode <= each.last; });
    return gift != kPetGifts.end() ? gift->text : std::string_view{};
}

// Each event kind refuses the other event's items, and any other kind refuses both. IsEventItem
// relies on the latter: it asks with kind 0 to learn whether a code is in either list.
std::string_view EventRefusal(int32_t eventKind, int32_t productCode) {
    const bool valentine = Contains(kValentineCodes, productCode), newYear = Contains(kNewYearCodes, productCode);
    if (eventKind == kRedBagEvent) return valentine ? "不在情人节活动期间!" : "";
    if (eventKind == kFlowerEvent) return newYear ? "不在新年活动期间！" : "";
    return valentine || newYear ? "不在活动期间！" : "";
}

std::string_view SexRefusal(uint8_t sex, int32_t productCode) {
    if (sex == kFemale && Contains(kMenOnly, productCode)) return "女生购买无效!";
    if (sex == kMale && Contains(kWomenOnly, productCode)) return "男生购买无效!";
    return {};
}

std::string VoucherQuestion(int32_t price, int vouchers) {
    // With 2 vouchers 1000 is covered: a price of 800 gets the no-change question, while one of
    // 1200 is told that 200 M coins remain.
    const int32_t covered = kVoucherWorth * vouchers;
    if (price <= covered) return "代金券总额大于购买物品金额，不找零，是否继续";
    return Format("代金券总额小于购买物品金额，仍需扣除%dM币，是否继续", price - covered);
}
