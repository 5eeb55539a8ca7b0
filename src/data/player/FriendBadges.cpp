#include "data/player/FriendBadges.h"

#include "2DControl/dialog/Notices.h"
#include "2DControl/dialog/ResultTexts.h"
#include "base/Format.h"
#include "net/msg/Player.h"

namespace {

// The other results of wearing a badge show nothing.
const CResultTexts kWearRefusals(
    {{-5, "栏位已满"}, {-4, "徽章信息错误"}, {-3, "该徽章已卸载"}, {-2, "该徽章已装备"}, {-1, "该徽章未获得"}},
    kOtherResultsPassInSilence);

}  // namespace

std::string_view FriendBadgeName(int32_t honour) {
    const int64_t index = int64_t{honour} - kFirstFriendBadge;
    if (index < 0 || index >= static_cast<int64_t>(kFriendTitles.size())) return "error";
    return kFriendTitles[static_cast<size_t>(index)];
}

void ShowHonourWearRefusal(const HonourWearAck& ack) {
    if (ack.result == HonourWearAck::kOtherWorn)
        return Notice(Format("请卸下当前的密友徽章(%s)，再进行替换。", FriendBadgeName(ack.honour)));
    kWearRefusals.Show(ack.result);
}
