#pragma once

#include "2DControl/controls/CtlReportList.h"
#include "2DControl/dialog/DlgBase.h"

struct IntoRoomNotice;
struct PlayerLeftNotice;

/// Lists the players of the room and uses the own room item on the one chosen. The list follows the room's comings
/// and goings while it is open.
class CCheerbandDlg final : public CDlgBase {
public:
    CCheerbandDlg();
    ~CCheerbandDlg() override;

private:
    void Load() override;
    void AddRow(size_t slot);
    void OnPlayerEntered(const IntoRoomNotice& notice);
    void OnPlayerLeft(const PlayerLeftNotice& notice);
    void OnOk();
    void Select(int row);

    CtlHandle<Ctl2D::CCtlReportList> m_list;
    std::vector<size_t> m_slots;  ///< The room slot of each row, in row order.
    int m_nSelected = 0;
};
