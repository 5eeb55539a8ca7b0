/*
 * Pairs refusal codes 1 to 6 with texts that both tables share; the card's table adds code 7.
 */
#include "data/player/PromoterTexts.h"

namespace {

constexpr CResultTexts::Row kRefusals[] = {
    {1, "学员已满"},
    {2, "该玩家不是Tarvio推广员"},
    {3, "被申请玩家需处于同一频道中"},
    {4, "只有距离第一次登录2个月内的玩家才能作为学员"},
    {5, "不满足学员条件"},
    {6, "您只能加入一个推广员系统"},
};

}  // namespace

const CResultTexts kPromoterErrors({}, kRefusals);
const CResultTexts kCardPromoterErrors({{7, "您已经招募过此学员"}}, kRefusals);
