#pragma once

#include "app/SysRoot.h"
#include "system/config/ClientConfig.h"

/// Runs the client in the installation folder that FileSystem has, until the player quits or a fatal error ends it. A
/// fatal error is shown to the player and leaves the log behind; the result is then false.
bool RunClient(const LaunchArguments& arguments, RootOverrides overrides = {});
