#pragma once

#include "2DControl/dialog/AwaitedReply.h"
#include "2DControl/dialog/UiScope.h"
#include "net/msg/Cohabit.h"

/// The family screens and the own house word the invitation differently, and leave the house's state and the roommate
/// board alone; the own house asks for the love house's state once the player may go in.
enum class CohabitVenue { Hall, Family, House };

/// Invitations to share a love house, and the way into it, for the screens outside the house.
class CCohabitExchange final : public CUiComponent {
public:
    CCohabitExchange(CUiScope& screen, CohabitVenue venue);
    ~CCohabitExchange() override;

    /// Asks to enter the love house, and, outside the own house, sets the house data's m_bEntryRequested until the
    /// answer. Nothing is sent while an earlier request is awaited; one that goes unanswered is given up, and the
    /// request cleared.
    void AskToEnter();

    /// The server has let the player into the house. The screen leaves for it, and clears the house data's
    /// m_bEntryRequested when it does.
    CDelegateList<> OnEntered;
    /// The player will not go to the new house just now.
    CDelegateList<> OnPutOff;

private:
    void OnCohabitInviteNotify(const CohabitInviteNotice& notice);
    void OnCohabitInviteResult(const CohabitInviteResult& outcome);
    void OnLoveHouseEnterAck(const LoveHouseEnterReply& reply);
    void RefreshHouse() const;

    CohabitVenue m_venue;
    CAwaitedReply m_entry;
};
