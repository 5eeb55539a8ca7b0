#pragma once

#include <map>

#include "2DControl/dialog/DlgBase.h"
#include "dialog/security/PendingSpend.h"

struct RainbowAcceptAck;
struct RainbowCooldownAck;
struct RainbowSubmitAck;
struct RainbowTransformAck;

/// The day's rainbow task: a colour of seven cups is drawn and drawn again (free, for G or for M coins, with a
/// cooldown between draws), its task accepted and worked through ring by ring, reset or saved for the next day. The
/// server keeps the rules; the dialog shows the state in CPlayerInfoMgr's CRainbow and sends one request a button.
class CRainbowDlg final : public CDlgBase {
public:
    CRainbowDlg();

private:
    void Load() override;
    void Update() override;
    void BindButtons();
    void ListenForReplies();

    /// Everything that the state shows, after Load and after each answer that changed it.
    void Refresh();
    void ShowCups();
    void ShowCupRewards();
    void ShowStagePanel();
    void ShowTransformPanel();
    void ShowMissionPanel(bool readyToSubmit);
    void ShowCompletedPanel();
    /// The cooldown left, counted from the moment the state arrived.
    void ShowTimer();
    void ShowRedTimes();
    void ShowBonus();

    void OnModeBox(int tag);
    void OnFastBox(std::string_view box, std::string_view button);
    void OnAccept();
    void OnTransform();
    void OnConfirmTransform();
    void OnConfirmSubmit();
    void OnConfirmSave();
    void OnConfirmReset();
    void OnConfirmSkipWait();
    void OnClose();

    void OnAccepted(const RainbowAcceptAck& ack);
    void OnSubmitted(const RainbowSubmitAck& ack);
    void OnReset(int32_t result);
    void OnTransformed(const RainbowTransformAck& ack);
    void OnWaitSkipped(int32_t result);
    void OnSaved(int32_t result);
    void OnWaitTime(const RainbowCooldownAck& ack);

    using Cups = std::map<int, CtlHandle<>>;
    Cups m_cups, m_nowCups, m_nextCups;
    bool m_bFast = false;
    bool m_bCooldownRunning = false;
    /// What is paid in M coins, one at a time.
    CPendingSpend m_spend{*this};
};
