#pragma once

#include "2DControl/dialog/DlgBase.h"

/// The house's music player: the songs by list, four to a page, one of them playing in place of the screen's music.
class CHousePlayerDlg final : public CDlgBase {
public:
    CHousePlayerDlg();

private:
    void Load() override;
};
