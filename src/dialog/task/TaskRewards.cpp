/*
 * Handles the answer to a task hand-in for both task dialogs and switches the pair of star icons.
 * The caller passes its own dialog, whose layout must have the notice controls, and uses the
 * returned bool to put its task page away.
 */
#include "dialog/task/TaskRewards.h"

#include "2DControl/controls/CtlLabel.h"
#include "2DControl/dialog/ResultTexts.h"
#include "net/msg/Hall.h"
#include "net/msg/Player.h"
#include "system/InstanceMgr.h"

namespace {

constexpr float kIconScale = 0.8f;

// Both task dialogs show nothing for a refusal that is not listed.
const CResultTexts kSubmitRefusals({{1, "任务未完成"}, {2, kTaskHandedInText}}, kOtherResultsPassInSilence);

}  // namespace

bool TakeSubmitResult(CUiScope& dialog, const DailyTaskSubmitAck& ack) {
    if (ack.result != 0) {
        kSubmitRefusals.Show(ack.result);
        return false;
    }
    dialog.ShowCtrl("WinNotice");
    // In a success, `value` is the kind of star item won; a kind that is neither leaves the
    // brackets in the text empty.
    const std::string_view star = StarItemName(static_cast<CohabitPrize>(ack.value));
    dialog.Find<Ctl2D::CCtlLabel>("NoticeInfo").SetTextF("任务完成,获得物品【%s】,请到兑换界面查看.", star);
    Send(DailyTaskStatesReq{});
    Send(OwnRecordReq{});
    return true;
}

void ShowStarIcon(const CUiScope& scope, std::string_view star, std::string_view cupidHeart, CohabitPrize kind) {
    // Each icon is compared with the kind on its own, so a kind that is neither hides both.
    for (const auto& [name, shown] :
         {std::pair{star, kind == CohabitPrize::Star}, std::pair{cupidHeart, kind == CohabitPrize::CupidHeart}}) {
        scope.Find(name).With([](Ctl2D::CCtlBase& icon) { icon.SetScale({kIconScale, kIconScale}); }).SetVisible(shown);
    }
}
