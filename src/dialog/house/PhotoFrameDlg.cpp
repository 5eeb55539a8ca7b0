/*
 * Shows the window matching m_nFrame, so frame 0 shows PhotoWin1.
 */
#include "dialog/house/PhotoFrameDlg.h"

void CPhotoFrameDlg::Load() {
    for (int frame = 0; frame < kFrameCount; ++frame) ShowCtrl(Format("PhotoWin%d", frame + 1), frame == m_nFrame);
}
