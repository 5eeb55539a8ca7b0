#pragma once

#include "2DControl/controls/CtlEdit.h"
#include "net/msg/Login.h"
#include "state/common/Screen.h"

/// Takes the account and password, connects, and leaves for the selection screen once the server has accepted them.
class CStateLogin final : public CScreen {
public:
    CStateLogin();

private:
    void Load2DInterface() override;
    void Initialize() override;
    void MainStep() override;
    void Leave() override;

    void BeginLogin();
    void WatchLink();
    void OnLoginAck(const LoginAck& ack);
    /// Says why, and lets the player try again.
    void Fail(std::string_view text);
    void GiveUp();

    enum class Step { Typing, Connecting, AwaitingAnswer };

    Step m_step = Step::Typing;
    CtlHandle<Ctl2D::CCtlEdit> m_editAccount;
    CtlHandle<Ctl2D::CCtlEdit> m_editPassword;
    uint32_t m_nWaitStamp = 0;
};
