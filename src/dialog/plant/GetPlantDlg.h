#pragma once

#include "2DControl/dialog/DlgBase.h"

/// The harvest: what the plant gave, and the claim that sends the kind and the mode back. It can only be left by
/// claiming, or when the server refuses the claim.
class CGetPlantDlg final : public CDlgBase {
public:
    CGetPlantDlg(int32_t reward, uint8_t kind, uint8_t mode);

private:
    void Load() override;
    /// The escape key would leave the harvest unclaimed.
    void OnEscape() override {}
    void ShowReward() const;
    void ShowCongratulation();

    int32_t m_nReward;
    uint8_t m_byKind;
    uint8_t m_byMode;
};
