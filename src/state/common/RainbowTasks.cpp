/*
 * Handles one server answer: result 0 stores the state with the current local time before the
 * dialog opens, -1 shows an error, and other results pass silently.
 */
#include "state/common/RainbowTasks.h"

#include "data/player/PlayerInfoMgr.h"
#include "dialog/rainbow/RainbowDlg.h"
#include "net/msg/Hall.h"
#include "system/InstanceMgr.h"

void OnRainbowTasks(CUiScope& screen, const RainbowTasksAck& ack) {
    if (ack.result == 0) {
        CPlayerInfoMgr::Get().Rainbow().SetState(ack.bytes, ack.values, LocalTime().Now());
        screen.Open<CRainbowDlg>();
    } else if (ack.result == -1) {
        screen.Notice("数据库错误");
    }
}
