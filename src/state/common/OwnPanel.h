#pragma once

#include <optional>

#include "2DControl/dialog/UiScope.h"
#include "base/Geometry.h"

class CChatBar;
class CPlayerInfo;

/// Which games a panel's rate of wins counts.
enum class WinRate {
    AllModes,   ///< Wins and losses in both kinds of play.
    NoteModes,  ///< Only the note-chart modes, where draws count as games too.
};

/// Where a panel stands. The match lobby's counts only the note-chart modes, shows other figures in some labels and
/// greets nobody.
enum class OwnPanelKind { Hall, Match };

/// The line that greets a famous player, and how it is written.
struct FameAnnouncement {
    std::string text;
    Color color;
    bool bold;
    bool clearsSecondByte;  ///< The quieter bands leave the cache's second announcement byte clear.
};

/// Nothing below the lowest band. An arrival of someone else is announced only in the two lowest bands.
std::optional<FameAnnouncement> FameAnnouncementFor(std::string_view name, int32_t fame, bool ownEntrance);

/// The own player's name, level, experience, record, grade and money, and their figure; and, in the hall and the
/// lobby, the announcement of famous players as they come in. Labels that a layout leaves out, and the figure, are
/// optional.
class COwnPanel final : public CUiComponent {
public:
    COwnPanel(CUiScope& screen, CChatBar& chat, OwnPanelKind kind = OwnPanelKind::Hall)
        : CUiComponent(screen), m_chat(chat), m_kind(kind) {}

    /// Once the layout is loaded. The panel fills when the own record arrives, and greets the own player once.
    void Bind();
    /// Into the main chat list.
    void AnnounceArrival(const CPlayerInfo& player, bool ownEntrance);
    /// With the pet, after the bag or the pet has changed.
    void ShowFigure(CPlayerInfo& own);

private:
    void ShowRecord(const CPlayerInfo& own);
    void ShowExperience(const CPlayerInfo& own);
    void ShowMoney(const CPlayerInfo& own);
    void AnnounceOwnEntrance(const CPlayerInfo& own);
    WinRate Rate() const { return m_kind == OwnPanelKind::Match ? WinRate::NoteModes : WinRate::AllModes; }

    CChatBar& m_chat;
    OwnPanelKind m_kind;
    bool m_bFirstShow = false;  ///< Until the first own record after binding.
};

/// Wins in a hundred games; 0 before the first game.
double WinPercent(const CPlayerInfo& player, WinRate rate);
