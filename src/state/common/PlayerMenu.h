#pragma once

#include <optional>

#include "2DControl/dialog/UiScope.h"
#include "dialog/mail/MailDlg.h"
#include "net/msg/Rights.h"

bool MayConfuse(const RightsSelfStatusAck& own, const RightsTargetStatusAck& target);
bool MayRescue(const RightsSelfStatusAck& own, const RightsTargetStatusAck& target);

/// What differs between the menus of the hall's lobbies, the match lobby and the love house.
struct PlayerMenuStyle {
    std::string_view layout = "StateCommunityHall\\SpreadPopMenu.xml";
    /// On the own figure.
    bool babyCard = true;
    /// Becoming a student or recruiting one, and the rights game.
    bool studentsAndRights = true;
    /// The couple certificate and the interaction motions, for anyone. For another player the card and the mail entry
    /// are left as the layout shows them; the shown entries stand one under the other from the top, and the menu is
    /// kept on the screen by the reach of its entries as laid out.
    bool houseEntries = false;
};

constexpr PlayerMenuStyle kMatchLobbyMenu{
    .layout = "MatchLobby\\SpreadPopMenu.xml", .babyCard = false, .studentsAndRights = false};
constexpr PlayerMenuStyle kLoveHouseMenu{
    .layout = "My3dHouse\\PopMenu.xml", .studentsAndRights = false, .houseEntries = true};

/// Where a menu that is opened at `mouse` goes so that an entry at `reach` (as laid out, the entry's size included)
/// stays on the screen.
Vec2 HouseMenuPlace(Point mouse, Vec2 reach);

/// The pop-up menu of what may be done about another player.
class CPlayerMenu final : public CUiComponent {
public:
    explicit CPlayerMenu(CUiScope& screen, const PlayerMenuStyle& style = {});

    /// At the pointer. `rightsGame` adds confusing and rescuing, which the server's answers then enable.
    void OpenPlayerPopMenu(const std::string& name, bool rightsGame);

    CDelegateList<const std::string&> OnWhisper;
    /// What the mail entry does with the player's name; the waiting rooms refuse it.
    std::function<void(const std::string&)> m_sendMail = [this](const std::string& name) {
        CMailDlg::OpenFor(*this, name);
    };
    /// What the card's mail request does; the mail entry's action when null.
    std::function<void(const std::string&)> m_cardMail;

    /// The shown entries of the house's menu stand this far apart.
    static constexpr float kHouseEntryStep = 27;

private:
    void BindRelations(const std::string& name, bool isOther, std::optional<bool> mail);
    void BindRightsGame(const std::string& name, bool offered);
    /// Shows or hides the entry, or leaves it as laid out when `shown` is empty.
    void AddEntry(const char* control, std::optional<bool> shown, Action action);
    void BindHouseEntries();
    /// The house's placement and stacking, once every entry is bound.
    void ArrangeHouseMenu(const CtlHandle<>& menu);
    void OnPromoterRequestAck(std::string_view text);

    PlayerMenuStyle m_style;
    CtlHandle<> m_menu, m_confuse, m_rescue;
    std::vector<CtlHandle<>> m_entries;  ///< In the order in which they stand.
    RightsSelfStatusAck m_ownRights;
    bool m_bEverOpened = false;
};
