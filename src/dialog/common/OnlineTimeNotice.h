#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/Delegate.h"

class CNoticeDlg;

/// When the strongest notice, from five hours online, comes again.
enum class FiveHourNotice {
    NewQuarter,  ///< Only with a quarter hour beyond the last one told, as every other notice.
    EveryOffer,  ///< Every time it is offered, as after every game.
};

/// Which notice a player gets at `quarters` quarter hours online, when the last one was given at `lastQuarters`: 0 is
/// the strongest, 4 the mildest; none if nothing new is due.
std::optional<int> OnlineTimeNoticeKind(int32_t quarters, int32_t lastQuarters, FiveHourNotice fiveHours);
/// The words of a notice kind.
std::string_view OnlineTimeNoticeText(int kind);

/// Reminds the player of the time spent online, in a box that has no button and counts a minute down. The last
/// quarter hour told belongs to the owner, who may share it between notices or start it afresh. Main thread.
class COnlineTimeNotice {
public:
    static constexpr uint32_t kShownMs = 60'000;

    /// `lastQuarters` outlives the notice.
    COnlineTimeNotice(int32_t& lastQuarters, FiveHourNotice fiveHours)
        : m_lastQuarters(lastQuarters), m_fiveHours(fiveHours) {}
    /// A results dialog's notice, offered after every game. Each kind of results dialog keeps its own last quarter
    /// hour for the whole run of the client, so one dialog's notice does not hold back another's.
    template <class Dialog>
    static COnlineTimeNotice ForResults() {
        static int32_t lastQuarters = 0;
        return {lastQuarters, FiveHourNotice::EveryOffer};
    }

    /// Shows the notice that `minutes` online call for, if one is due.
    void Offer(int32_t minutes, uint32_t now);
    /// Counts the box down and closes it once its minute is up.
    void Update(uint32_t now);

private:
    int32_t& m_lastQuarters;
    FiveHourNotice m_fiveHours;
    int m_nKind = 0;
    uint32_t m_nStart = 0;
    /// The notice's own box, which may wait behind a question of the player's; good while the watch lasts.
    CNoticeDlg* m_pBox = nullptr;
    CLifetime::Watch m_box;  ///< Expires if another box takes the notice's place.
};
