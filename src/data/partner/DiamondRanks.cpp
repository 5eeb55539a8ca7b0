/*
 * Maps partner card codes to rows of a static table and to effect numbers by plain subtraction, so
 * the order of the rows is the order of the codes.
 */
#include "data/partner/DiamondRanks.h"

#include "data/partner/PartnerTeamInfo.h"

namespace {

constexpr DiamondRank kRanks[] = {
    {"天使", "30天", "700", "X200", "X200", ""},        {"绿钻", "30天", "", "X20", "X0", ""},
    {"双绿钻", "30天", "100", "X20", "X0", "绿钻"},     {"超绿钻", "30天", "200", "X20", "X0", "双绿钻"},
    {"红钻", "30天", "250", "X40", "X0", ""},           {"双红钻", "30天", "300", "X40", "X0", "红钻"},
    {"超红钻", "30天", "350", "X40", "X0", "双红钻"},   {"银钻", "30天", "400", "X60", "X10", ""},
    {"双银钻", "30天", "450", "X60", "X10", "银钻"},    {"超银钻", "30天", "500", "X60", "X10", "双银钻"},
    {"金钻", "30天", "550", "X100", "X30", ""},         {"双金钻", "30天", "600", "X100", "X30", "金钻"},
    {"超金钻", "30天", "650", "X100", "X30", "双金钻"},
};
// Stops the build if rows and card codes differ in number, which would let the index below leave
// the table.
static_assert(std::size(kRanks) == kPartnerCardCount);

constexpr int kAngelEffect = 104, kFirstDiamondEffect = 92;

}  // namespace

std::span<const DiamondRank> DiamondRanks() {
    return kRanks;
}

const DiamondRank* FindDiamondRank(int32_t code) {
    return IsPartnerCard(code) ? &kRanks[code - kFirstPartnerCard] : nullptr;
}

int DiamondRankEffect(int32_t code) {
    // The first card gives 104, the second 92 + 0 = 92 and the thirteenth 92 + 11 = 103.
    return code == kFirstPartnerCard ? kAngelEffect : kFirstDiamondEffect + (code - kFirstPartnerCard - 1);
}
