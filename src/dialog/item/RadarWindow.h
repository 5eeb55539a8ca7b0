#pragma once

#include "2DControl/dialog/UiScope.h"

/// The radar's window over the bag: a nickname in, where that player is out.
class CRadarWindow final : public CUiComponent {
public:
    explicit CRadarWindow(CUiScope& owner) : CUiComponent(owner) {}

    void Bind();
    void Open();

private:
    void CloseWindow();
};
