/*
 * Pure functions that turn item codes, mail kinds, titles and names into the values and texts the
 * mailbox works with; they keep no state and can be called in any order.
 */
#include "dialog/mail/MailRules.h"

#include <algorithm>
#include <array>

#include "base/Format.h"
#include "base/Gbk.h"
#include "net/msg/Mail.h"

namespace {

// The position decides the index, so the order must stay: 100729 gives 1, 100886 gives 14 and
// 100885, though smaller, gives 15.
constexpr std::array<int32_t, 16> kLetterPapers = {100729, 100730, 100731, 100732, 100733, 100759, 100761, 100763,
                                                   100765, 100767, 100769, 100771, 100773, 100886, 100885, 100974};
constexpr int32_t kStyleOffset = 2;

constexpr std::string_view kCoupleSuffix = "的情侣的宣言";
constexpr std::string_view kBreakUpSuffix = "的解除情侣请求";
/// Shorter titles are taken whole.
constexpr size_t kShortestBreakUpTitle = 14;

constexpr std::string_view kForbiddenInPetNames = "$#@%*|~^";
constexpr size_t kShortestPetName = 4, kLongestPetName = 12;

}  // namespace

uint8_t LetterPaperIndex(int32_t itemCode) {
    const auto* found = std::ranges::find(kLetterPapers, itemCode);
    return found == kLetterPapers.end() ? 0 : static_cast<uint8_t>(found - kLetterPapers.begin() + 1);
}

// Plain paper stays 0 and the others are shifted: index 1 gives 3, index 16 gives 18.
int32_t LetterPaperStyle(uint8_t index) {
    return index == 0 ? 0 : index + kStyleOffset;
}

MailRequest RequestOfKind(uint8_t kind) {
    using namespace MailKind;
    if (kind == kUnpaidBill) return MailRequest::Bill;
    if (kind == kRefusedBill || kind == kPaidBill) return MailRequest::AnsweredBill;
    if (kind == kBreakUp) return MailRequest::BreakUp;
    if (kind >= kFirstCouple && kind <= kLastCouple) return MailRequest::Couple;
    // This test has no upper bound, so it comes last; the kinds matched above never reach it.
    if (kind >= kFirstRingChange) return MailRequest::RingChange;
    return MailRequest::None;
}

std::string RequesterOf(std::string_view title, MailRequest request) {
    // Cuts the title where the suffix begins: "小明的情侣的宣言" gives "小明".
    if (request == MailRequest::Couple) return std::string(title.substr(0, Gbk::Find(title, kCoupleSuffix)));
    if (request == MailRequest::BreakUp && title.size() >= kShortestBreakUpTitle) {
        return std::string(title.substr(0, Gbk::Find(title, kBreakUpSuffix)));
    }
    return std::string(title);
}

std::string_view PetNameRefusal(std::string_view typed, std::string_view filtered) {
    // Searched in the filtered name, so a listed character that the filter puts in refuses the
    // name too. A GBK trail byte can equal '@', '^', '|' or '~', which a plain byte search could
    // mistake for that character.
    const auto forbidden = [filtered](char ascii) { return Gbk::Find(filtered, ascii) != Gbk::npos; };
    if (std::ranges::any_of(kForbiddenInPetNames, forbidden)) return "伙伴名含有非法字符 ";
    if (typed.size() > kLongestPetName) return "伙伴名过长 ";
    // Tested before the minimum length, which an empty name would also fail. Lengths are in bytes:
    // 4 to 12 allow two to six double-byte characters.
    if (typed.empty()) return "伙伴名不能为空! ";
    if (typed.size() < kShortestPetName) return "伙伴名过短 ";
    return {};
}

std::string BillPaidText(int32_t fame) {
    if (fame < 0) return {};
    if (fame == 0) return "帐单支付成功";
    return Format("帐单支付成功\n(本次购买使您获得%d知名度)", fame);
}
