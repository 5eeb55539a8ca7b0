#pragma once

#include "2DControl/dialog/DlgBase.h"

struct RainbowTasksAck;

/// The carnival: a scrolling list of side features and the way into the angels' wish pool. It only chooses: the
/// choice goes into `CAngelDlgMgr` and the dialog closes, and its screen opens the feature (`OpenNextDialog`). The
/// rainbow tasks come by the screen's answer to their request; the star agency is a screen of its own.
class CCarnieDlg final : public CDlgBase {
public:
    CCarnieDlg();

    static constexpr int kPages = 3;
    static constexpr int kListButtons = 4;

private:
    void Load() override;

    void Choose(int32_t next);
    void OnPageChange(int page);
    void OnListButton(int button);
    void OnRainbowTasks();
    void OnRainbowTasksAck(const RainbowTasksAck& ack);
    void OnStarAgency();

    int32_t m_nPage = 0;
};
