#pragma once

#include "2DControl/dialog/UiScope.h"
#include "net/msg/Card.h"

class CPlayerInfo;
class CPlayerInformationDlg;
struct AddToBlacklistAck;
struct RadarAck;

/// The card's main page: friends, the blacklist and the radar for another player; the privacy switches and the
/// profile for the own player; whisper, mail and the love house for either.
class CCardMainPage final : public CUiComponent {
public:
    explicit CCardMainPage(CPlayerInformationDlg& card);

    void Bind();
    /// The shown player's reply has arrived.
    void ShowShownPlayer(const CPlayerInfo& shown, const CardValues& values);

private:
    void BindOwnCard();
    void BindActions();
    void ListenForReplies();
    /// Sends to the target; nothing without one.
    template <class Request>
    void SendForTarget() const;
    void AskBlacklist();
    void OnBlacklisted(const AddToBlacklistAck& ack);
    void OnUnlisted(const std::string& name);
    void OnCohabitInfo();
    void SaveProfile();

    CPlayerInformationDlg& m_card;
    bool m_bBillsOpen = false, m_bInvitesOpen = false, m_bInfoOpen = false;
};
