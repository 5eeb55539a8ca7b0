#pragma once

#include "base/LogXml.h"

/// This computer, for the log's header. What cannot be found out is "Unknown" or 0.
MachineDescription DescribeMachine();
