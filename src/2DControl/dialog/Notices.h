#pragma once

#include <string_view>

class CNoticeDlg;

// The message box for code that wants no answer. Main thread, or a screen's loader.

/// A text with a Close button.
void Notice(std::string_view text);

/// A box without buttons that blocks the screen until CloseMessageBox, or until it gives up after kWaitingBoxMs (see
/// CNoticeDlg). With an empty text it shows no panel.
CNoticeDlg& ShowWaiting(std::string_view text = {});
