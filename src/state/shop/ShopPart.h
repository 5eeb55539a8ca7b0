#pragma once

#include "2DControl/dialog/UiScope.h"

class CStateShop;

/// One part of the item mall's screen: its controls, bound by the screen's loader in the order that the screen
/// declares its parts, and its own messages. A part reaches the others through the screen.
class CShopPart : public CUiComponent {
public:
    /// On the loader thread: finds and binds the part's controls.
    virtual void Bind() {}
    /// On the main thread, at the end of the screen's Initialize.
    virtual void Start() {}

protected:
    explicit CShopPart(CStateShop& shop);

    CStateShop& m_shop;
};
