#pragma once

#include <optional>
#include <string_view>

#include "base/Delegate.h"

class CNoticeDlg;
class CUiScope;

/// Which play-time notice a player gets at `quarters` quarter hours online, when the last one was given at
/// `lastQuarters`: 0 is the strongest, 4 the mildest; none if nothing new is due.
std::optional<int> PlayTimeNoticeKind(int quarters, int lastQuarters);

/// The play-time notice of the result dialogs: the box of a notice that is due, with the seconds that it has left, for
/// a minute. The last quarter hour told is the client's, whichever dialog told it.
class CPlayTimeNotice {
public:
    static constexpr uint32_t kShownMs = 60'000;

    /// The notice that `minutes` online call for, if one is due.
    void Offer(CUiScope& scope, int minutes);
    void Update(uint32_t now);

private:
    std::optional<uint32_t> m_stamp;
    int m_nKind = 0;
    /// The notice's own box, which may wait behind a question of the player's; good while the watch lasts.
    CNoticeDlg* m_pBox = nullptr;
    CLifetime::Watch m_box;
};
