/*
 * Holds the numbers and texts of the pet window as functions without state: experience per level,
 * renewal prices, tooltips and bubble heights. The experience table is computed at compile time,
 * and PetExpPercent reads it through PetExpNeeded, which guards the index. Input outside the
 * tables gets a defined answer instead of an error.
 */
#include "dialog/pet/PetRules.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "base/Format.h"
#include "base/Gbk.h"

namespace {

constexpr int kExpTableSize = 50;

// Four linear runs, with entry 0 left at 0. Level 9 needs 30 + 18 * 8 = 174, level 10 starts the
// next run at 204, and level 24 starts the last at 720.
constexpr std::array<int, kExpTableSize> MakeExpTable() {
    std::array<int, kExpTableSize> table{};
    for (int level = 1; level < kExpTableSize; ++level) {
        if (level <= 9) table[level] = 30 + 18 * (level - 1);
        else if (level <= 19) table[level] = 204 + 30 * (level - 10);
        else if (level <= 23) table[level] = 522 + 48 * (level - 20);
        else table[level] = 720 + 60 * (level - 24);
    }
    return table;
}
constexpr std::array<int, kExpTableSize> kExpNeeded = MakeExpTable();
// Pins the ends of the last three runs, so a slip in the formulas stops the build.
static_assert(kExpNeeded[19] == 474 && kExpNeeded[23] == 666 && kExpNeeded[49] == 2220);

struct PriceRun {
    int32_t first, last;
    int32_t price;
};
// Both ends of a run are included. The runs are unsorted but do not overlap, so their order has no
// effect on the price found; keep that when adding one.
constexpr PriceRun kRenewalPrices[] = {
    {1000000, 1000001, 6300}, {1000002, 1000002, 5100}, {1000005, 1000005, 5100}, {1000008, 1000008, 5100},
    {1000003, 1000003, 5300}, {1000004, 1000004, 4900}, {1000006, 1000007, 8800}, {1000011, 1000013, 5200},
    {1000016, 1000016, 5200}, {1000018, 1000018, 5200}, {1000207, 1000209, 5200}, {1000229, 1000230, 5200},
    {1000014, 1000014, 5800}, {1000017, 1000017, 5800}, {1000124, 1000124, 5800}, {1000127, 1000127, 5800},
    {1000015, 1000015, 8500}, {1000123, 1000123, 8500}, {1000135, 1000136, 8500}, {1000122, 1000122, 7600},
    {1000134, 1000134, 7600}, {1000125, 1000126, 6700}, {1000128, 1000131, 7180}, {1000173, 1000173, 7180},
    {1000202, 1000202, 7180}, {1000206, 1000206, 7180}, {1000213, 1000214, 7180}, {1000223, 1000223, 7180},
    {1000231, 1000238, 7180}, {1000132, 1000132, 9800}, {1000133, 1000133, 7000}, {1000137, 1000137, 5380},
    {1000140, 1000140, 5380}, {1000138, 1000139, 5980}, {1000200, 1000201, 5980}, {1000204, 1000205, 5980},
    {1000224, 1000225, 5980}, {1000168, 1000168, 1},    {1000172, 1000172, 1},    {1000169, 1000171, 4180},
    {1000210, 1000212, 4180}, {1000216, 1000216, 5280}, {1000222, 1000222, 5280}, {1000310, 1000310, 18000},
};

constexpr int kFirstPermanentYear = 2031;

}  // namespace

int PetExpNeeded(int level) {
    return level >= 0 && level < kExpTableSize ? kExpNeeded[static_cast<size_t>(level)] : 0;
}

int PetExpPercent(uint8_t level, int32_t exp) {
    // Must come before the test for 0, since PetExpNeeded also answers 0 past the table and a full
    // bar would turn empty.
    if (level >= kExpTableSize) return 100;
    const int needed = PetExpNeeded(level);
    if (needed == 0) return 0;
    // Multiplied in 64 bits, as a large exp times 100 would overflow 32. At level 10, 51 points
    // give 5100 / 204 = 25.
    return static_cast<int>(std::clamp<int64_t>(int64_t{exp} * 100 / needed, 0, 100));
}

int32_t PetRenewalPrice(int32_t kind) {
    for (const PriceRun& run : kRenewalPrices) {
        if (kind >= run.first && kind <= run.last) return run.price;
    }
    return 0;
}

std::string_view SatietyTip(int satiety) {
    if (satiety <= 30) return "饥饿";
    if (satiety < 90) return "暂时不饿";
    return "吃得很撑";
}

std::string_view MoodTip(int mood) {
    if (mood <= 30) return "不高兴";
    if (mood < 70) return "心情一般";
    return "很高兴";
}

std::string PetExpiryTip(std::string_view expiry) {
    // The year is what stands before "年"; the date is shown as it came unless that is a later year.
    const size_t yearEnd = Gbk::Find(expiry, "年");
    // Stays 0 when there is no "年" or no number at the start of the text, so such text is shown
    // unchanged.
    int year = 0;
    if (yearEnd != std::string_view::npos) std::from_chars(expiry.data(), expiry.data() + yearEnd, year);
    return Format("到期日期：%s", year >= kFirstPermanentYear ? std::string_view("永久") : expiry);
}

BubbleHeights BubbleHeightsForStage(int stage) {
    if (stage == 2) return {150, 155, 145};
    if (stage == 3) return {80, 85, 75};
    return {220, 225, 215};
}
