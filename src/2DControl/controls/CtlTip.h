#pragma once

#include <array>

#include "2DControl/controls/CtlLabel.h"

namespace Ctl2D {

/// A tooltip window with one text.
class CCtlTipBase : public CCtlStatic, public ITip {
public:
    CCtlTipBase();

    void SetLabelText(std::string_view text) override { m_pLabel->SetText(text); }
    bool HasContent() const override;
    void SetLabelColor(uint32_t argb) override { m_pLabel->SetTextColor(argb); }
    void SetLabelRect(const Rect& rect) override;
    bool SetTranslucent() override;
    CCtlLabel& GetLabel() const { return *m_pLabel; }

protected:
    CCtlLabel& AddLabel(const Rect& rect);

private:
    CCtlLabel* m_pLabel;
};

/// The root of a tooltip layout. It has twelve more labels, in the places of an item's details, hidden until a screen
/// shows them.
class CCtlTip final : public CCtlTipBase {
public:
    static constexpr size_t kDetailCount = 12;

    CCtlTip();

    CCtlLabel& GetDetail(size_t index) const { return *m_details.at(index); }

private:
    std::array<CCtlLabel*, kDetailCount> m_details;
};

}  // namespace Ctl2D
