#pragma once

class CInstallation;

// Each module adds one kind of content. Main.cpp says in which order they run.

/// Everything under sample/packs/ and sample/loose/.
void AddHandWrittenFiles(CInstallation& game);
/// The general lines of platform.ini.
void AddSettings(CInstallation& game);
