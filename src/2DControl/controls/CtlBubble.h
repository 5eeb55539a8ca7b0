#pragma once

#include "2DControl/controls/BubbleSizes.h"
#include "2DControl/controls/CtlButton.h"

namespace Ctl2D {

/// One message of a CChatBubble. The newest floats about its home, and each older one after its newer neighbour.
class CCtlBubble final : public CCtlButton {
public:
    /// `folder` holds the pictures, whatever the current UI folder.
    bool Create(std::string_view folder, int size, const Rect& rect);
    /// The stack hands input to OnDragInput, newest bubble first.
    bool OnInput(const UIEvent&) override { return false; }
    bool OnDragInput(const UIEvent& event);
    void OnUpdate() override;

    void SetText(std::string_view text) override { m_pTextLabel->SetText(text); }
    void SetTextColor(Color color) override { m_pTextLabel->SetTextColor(color); }
    /// Shows the message; its font and alignment are set on it.
    CCtlLabel& GetTextLabel() const { return *m_pTextLabel; }

    /// Null makes it the newest, at home where it stands.
    void SetNewer(const CCtlBubble* newer);
    /// How far above its newer neighbour it settles.
    float GetStackOffset() const;
    /// Moves the home, and waits to arrive there before it drifts again.
    void MoveHome(float dy);

private:
    void OnLeftDown(const UIEvent& event) override;
    void Float();
    void MoveStep();

    CCtlLabel* m_pTextLabel = nullptr;
    const CCtlBubble* m_pNewer = nullptr;
    int m_nSize = 0;
    Vec2 m_grabOffset;
    Vec2 m_home;
    bool m_bArrived = false;
    bool m_bDrifting = false;
    uint32_t m_nDriftStamp = 0;
    uint32_t m_nMoveStamp = 0;
};

}  // namespace Ctl2D
