#pragma once

#include "2DControl/dialog/UiScope.h"
#include "net/msg/Promoter.h"

/// Puts other players' invitations and applications to the player, and reports the answers to the player's own.
class CPromoterExchange final : public CUiComponent {
public:
    /// Whether a new student makes the open player card ask for its student list again, as in the hall.
    enum class CardStudents : bool { Untouched, Refreshed };

    explicit CPromoterExchange(CUiScope& screen, CardStudents card = CardStudents::Untouched);

private:
    void OnPromoterInviteNotify(const PromoterInviteNotice& notice);
    void OnStudentApplyNotify(const StudentApplyNotice& notice);
    void RefreshCardStudents();

    CardStudents m_card;
    bool m_bInvitationAccepted = false;  ///< Until the server has passed the answer on.
};
