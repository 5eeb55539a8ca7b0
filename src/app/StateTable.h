#pragma once

#include <memory>

#include "system/Screens.h"

class IState;

/// Null for an id that has no screen.
std::unique_ptr<IState> CreateState(StateId id);
/// Whether CreateState builds a screen for the id.
bool HasState(StateId id);
