#pragma once

#include "2DControl/dialog/UiScope.h"
#include "net/msg/Promoter.h"

/// Puts other players' invitations and applications to the player, and reports the answers to the player's own.
class CPromoterExchange final : public CUiComponent {
public:
    explicit CPromoterExchange(CUiScope& screen);

private:
    void OnPromoterInviteNotify(const PromoterInviteNotice& notice);
    void OnStudentApplyNotify(const StudentApplyNotice& notice);

    bool m_bInvitationAccepted = false;  ///< Until the server has passed the answer on.
};
