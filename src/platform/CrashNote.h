#pragma once

#include <filesystem>

/// From now on a crash of any thread appends its signal and the faulting address to `log`; the system then ends the
/// process as it would have. Call it before other threads start.
void InstallCrashNote(const std::filesystem::path& log);
