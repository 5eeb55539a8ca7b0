#pragma once

#include "2DControl/dialog/DlgBase.h"
#include "base/Random.h"

/// The draw after a harvest: numbers roll for a while and settle on the amount drawn, which the player then claims.
class CLingquDlg final : public CDlgBase {
public:
    explicit CLingquDlg(int32_t amount);

private:
    void Load() override;
    void Update() override;
    /// The drawn amount is only ever claimed: the escape key would leave it without a word to the server.
    void OnEscape() override {}
    void Step();
    void Claim(bool claimed);

    int32_t m_nAmount;
    CRand m_rand;
    uint32_t m_dwLoadStamp = 0;
    uint32_t m_dwStepStamp = 0;
    int m_nSteps = 0;
    bool m_bRolling = false;
    bool m_bFinished = false;
};
