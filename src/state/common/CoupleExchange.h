#pragma once

#include "2DControl/dialog/UiScope.h"
#include "net/msg/Couple.h"

/// What differs between the screens that hold the exchange.
struct CoupleExchangeStyle {
    /// An intimate friend's refusal that has no text of its own is told as an unknown error; else it passes unseen.
    bool explainsEveryRefusal = false;
    /// While the plant or the worm game is open, applications pass unseen and unanswered.
    bool quietDuringMiniGame = false;
};

/// Puts applications to become a couple or intimate friends, and changes of ring, to the player, and reports how the
/// player's own have ended. Each question keeps its own data, so an answer is always to the one that is shown.
class CCoupleExchange final : public CUiComponent {
public:
    explicit CCoupleExchange(CUiScope& screen, CoupleExchangeStyle style = {});

private:
    void OnLoverApplyNotify(const LoverApplyNotice& notice);
    void OnLoverApplyResult(const LoverApplyResult& outcome);
    void OnRingChangeNotify(const RingChangeNotice& notice);
    void OnRingChangeResult(const RingChangeResult& outcome);
    void ShowApplyRefusal(BondKind kind, int32_t result);

    CoupleExchangeStyle m_style;
};
