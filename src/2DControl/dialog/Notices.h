#pragma once

#include <string_view>

// The message box for code that wants no answer. Main thread, or a screen's loader.

/// A text with a Close button.
void Notice(std::string_view text);

/// A box without buttons that blocks the screen until CloseMessageBox. With an empty text it shows no panel.
void ShowWaiting(std::string_view text = {});
