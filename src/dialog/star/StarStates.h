#pragma once

#include <array>
#include <string_view>

#include "base/Geometry.h"
#include "net/msg/Star.h"

/// How the agency's star lists show a star's state: its text and colour.
struct StarStateLook {
    std::string_view text;
    Color colour = 0;
};

/// The look of a state; an empty text and colour 0 (the column's own colour) for one outside the four.
StarStateLook GetStarStateLook(StarState state);

/// The states in the order in which a star list shows them.
using StarStateOrder = std::array<StarState, 4>;
/// The academy puts the studying stars first.
constexpr StarStateOrder kAcademyStateOrder = {StarState::Studying, StarState::Idle, StarState::OnTheStreet,
                                               StarState::Producing};
/// The manufacture puts the producing stars first.
constexpr StarStateOrder kManufactureStateOrder = {StarState::Producing, StarState::Idle, StarState::Studying,
                                                   StarState::OnTheStreet};
