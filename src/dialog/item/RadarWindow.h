#pragma once

#include "2DControl/dialog/UiScope.h"

struct RadarAck;

/// What the radar found, as the notice says it; empty for a result that has no text.
std::string RadarText(const RadarAck& ack);

/// The radar's window over the bag: a nickname in, where that player is out.
class CRadarWindow final : public CUiComponent {
public:
    explicit CRadarWindow(CUiScope& owner) : CUiComponent(owner) {}

    void Bind();
    void Open();

private:
    void CloseWindow();
};
