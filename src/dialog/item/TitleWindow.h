#pragma once

#include "2DControl/dialog/UiScope.h"
#include "net/msg/Shapes.h"

struct OwnTitleAck;

/// A title card's window: its titles, grey where the player has not yet come so far, one of which is shown over the
/// head. The card is kept here, apart from the bag's selection.
class CTitleWindow final : public CUiComponent {
public:
    explicit CTitleWindow(CUiScope& owner) : CUiComponent(owner) {}

    void Bind();
    /// A card without titles, or the puzzle card with none open, opens nothing.
    void Open(int32_t card);

private:
    void OnChooseTitle();
    void OnTitleChanged(const OwnTitleAck& ack);
    void OnCloseTitle();
    /// The wheel scrolls the titles once the window has been pressed.
    void OnTitleWindowPress(Ctl2D::CCtlBase* pressed);

    int32_t m_nCard = kNoItem;
    size_t m_nUnlocked = 0;
};
