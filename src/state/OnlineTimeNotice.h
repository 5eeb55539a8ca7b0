#pragma once

#include <cstdint>
#include <string_view>

#include "base/Delegate.h"

class CNoticeDlg;

/// What a player who has been online for `quarters` of an hour is told, the last notice having come at `lastQuarters`.
/// Empty if no notice is due.
std::string_view OnlineTimeText(int32_t quarters, int32_t lastQuarters);

/// Reminds the player of the time spent online, in a box that cannot be closed and counts a minute down. Main thread.
class COnlineTimeNotice {
public:
    void Restart() { m_nLastQuarters = 0; }
    void OnOnlineMinutes(int32_t minutes);
    void Update();

private:
    int32_t m_nLastQuarters = 0;
    std::string_view m_text;
    uint32_t m_nStart = 0;
    /// The notice's own box, which may wait behind a question of the player's; good while the watch lasts.
    CNoticeDlg* m_pBox = nullptr;
    CLifetime::Watch m_box;  ///< Expires if another box takes the notice's place.
};
