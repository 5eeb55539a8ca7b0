#pragma once

#include "2DControl/dialog/UiScope.h"
#include "net/msg/Couple.h"

/// Puts applications to become a couple or intimate friends, and changes of ring, to the player, and reports how the
/// player's own have ended. Each question keeps its own data, so an answer is always to the one that is shown.
class CCoupleExchange final : public CUiComponent {
public:
    explicit CCoupleExchange(CUiScope& screen);

private:
    void OnLoverApplyNotify(const LoverApplyNotice& notice);
    void OnLoverApplyResult(const LoverApplyResult& outcome);
    void OnRingChangeNotify(const RingChangeNotice& notice);
    void OnRingChangeResult(const RingChangeResult& outcome);
};
