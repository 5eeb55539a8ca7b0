#pragma once

#include <optional>

#include "2DControl/dialog/UiScope.h"
#include "base/Geometry.h"

class CChatBar;
class CPlayerInfo;

/// The line that greets a famous player, and how it is written.
struct FameAnnouncement {
    std::string text;
    Color color;
    bool bold;
    bool clearsSecondByte;  ///< The quieter bands leave the cache's second announcement byte clear.
};

/// Nothing below the lowest band. An arrival of someone else is announced only in the two lowest bands.
std::optional<FameAnnouncement> FameAnnouncementFor(std::string_view name, int32_t fame, bool ownEntrance);

/// The own player's name, level, experience, record, grade and money, and their figure; and the announcement of
/// famous players as they come in.
class COwnPanel final : public CUiComponent {
public:
    COwnPanel(CUiScope& screen, CChatBar& chat) : CUiComponent(screen), m_chat(chat) {}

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

    CChatBar& m_chat;
    bool m_bFirstShow = false;  ///< Until the first own record after binding.
};
