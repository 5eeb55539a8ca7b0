#pragma once

#include <array>

#include "system/Screens.h"

// What the parts of the community hall's screen share.

namespace HallTiming {
constexpr uint32_t kFadeMs = 1000;
}

/// The room-list view's four panels: in, then out.
inline constexpr std::array kRoomListPanelsIn = {"tranwin11", "tranwin21", "tranwin31", "tranwin41"};
inline constexpr std::array kRoomListPanelsOut = {"tranwin12", "tranwin22", "tranwin32", "tranwin42"};

inline CHandOverState& HallHandOver() {
    return IScreens::Get().HandOver();
}

/// The code of the trip that is asked for or under way; the state manager keeps it across screens.
inline int32_t& HallDestination() {
    return HallHandOver().hallDestination;
}
