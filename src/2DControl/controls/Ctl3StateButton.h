#pragma once

#include "2DControl/controls/CtlButton.h"

namespace Ctl2D {

/// The check box. It clicks on the press, and has toggled IsChecked by the time a listener hears of it.
class CCtl3StateButton final : public CCtlButton {
public:
    CtlType GetType() const override { return CtlType::CheckBox; }
    bool OnInput(const UIEvent& event) override;
    void SetVisible(bool visible) override;
    void SetEnabled(bool enabled) override;

private:
    void OnClickSink(int code) override;
    void OnLeftDown(const UIEvent& event) override;
    void OnLeftUp(const UIEvent& event, bool wasPressed, bool inside) override;

    /// The press that brought the box back must not also toggle it.
    bool m_bJustShown = false;
    bool m_bJustEnabled = false;
};

}  // namespace Ctl2D
