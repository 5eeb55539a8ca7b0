#pragma once

#include "2DControl/dialog/UiScope.h"
#include "dialog/mail/MailDlg.h"
#include "net/msg/Rights.h"

bool MayConfuse(const RightsSelfStatusAck& own, const RightsTargetStatusAck& target);
bool MayRescue(const RightsSelfStatusAck& own, const RightsTargetStatusAck& target);

/// What differs between the menus of the hall's lobbies and that of the match lobby.
struct PlayerMenuStyle {
    std::string_view layout = "StateCommunityHall\\SpreadPopMenu.xml";
    /// The baby card, becoming a student or recruiting one, and the rights game.
    bool hallEntries = true;
};

constexpr PlayerMenuStyle kMatchLobbyMenu{.layout = "MatchLobby\\SpreadPopMenu.xml", .hallEntries = false};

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

private:
    void BindRelations(const std::string& name, bool isOther);
    void BindRightsGame(const std::string& name, bool offered);
    void AddEntry(const char* control, bool shown, Action action);
    void OnPromoterRequestAck(std::string_view text);

    PlayerMenuStyle m_style;
    CtlHandle<> m_menu, m_confuse, m_rescue;
    RightsSelfStatusAck m_ownRights;
    bool m_bEverOpened = false;
};
