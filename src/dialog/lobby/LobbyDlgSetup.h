#pragma once

#include "2DControl/dialog/DlgBase.h"

/// The lobby's small dialogs snap open: a short fade, and a stretch to their full height.
inline DlgSetup SnappingDlg(std::string layout, std::string closeButton = {}) {
    constexpr uint32_t kMs = 140;
    return {.layout = std::move(layout),
            .effects = DlgEffect::Fade | DlgEffect::Scale,
            .closeButton = std::move(closeButton),
            .motion = {.fadeMs = kMs, .scaleMs = kMs, .startScale = {1.0f, 0.6f}}};
}
