#include "dialog/task/TaskRewards.h"

namespace {

constexpr float kIconScale = 0.8f;

}  // namespace

const CResultTexts kSubmitRefusals({{1, "任务未完成"}, {2, kTaskHandedInText}});

std::string TaskRewardNotice(CohabitPrize kind) {
    return Format("任务完成,获得物品【%s】,请到兑换界面查看.", StarItemName(kind));
}

void ShowStarIcon(const CUiScope& scope, std::string_view star, std::string_view cupidHeart, CohabitPrize kind) {
    for (const auto& [name, shown] :
         {std::pair{star, kind == CohabitPrize::Star}, std::pair{cupidHeart, kind == CohabitPrize::CupidHeart}}) {
        scope.Find(name).With([](Ctl2D::CCtlBase& icon) { icon.SetScale({kIconScale, kIconScale}); }).SetVisible(shown);
    }
}
