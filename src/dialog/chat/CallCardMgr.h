#pragma once

#include "2DControl/dialog/DlgHost.h"
#include "base/Singleton.h"
#include "net/MessageTable.h"
#include "net/msg/Chat.h"

/// Slides a call's card in, holds it for 15 seconds and fades it out. A new call replaces it. Main thread.
class CCallCardMgr final : public CSingleton<CCallCardMgr> {
public:
    CCallCardMgr();

    void OnNetMsg(const CMsg& msg) { m_messages.Dispatch(msg); }
    void Update();
    /// Takes the card away at once: before the interface goes, or before a screen unloads the card's pictures.
    void DismissCard() { m_card.DismissAll(); }

private:
    enum class Phase { SlideIn, Hold, FadeOut };

    void OnCall(const CallCard& call, bool super);
    void Begin(Phase phase, int steps);

    CDlgHost m_card;
    Phase m_phase = Phase::SlideIn;
    int m_nStepsLeft = 0;
    uint32_t m_nStamp = 0;
    CMessageTable m_messages;
};
