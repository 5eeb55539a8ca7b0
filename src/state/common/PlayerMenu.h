#pragma once

#include "2DControl/dialog/UiScope.h"
#include "net/msg/Rights.h"

bool MayConfuse(const RightsSelfStatusAck& own, const RightsTargetStatusAck& target);
bool MayRescue(const RightsSelfStatusAck& own, const RightsTargetStatusAck& target);

/// The pop-up menu of what may be done about another player.
class CPlayerMenu final : public CUiComponent {
public:
    explicit CPlayerMenu(CUiScope& screen);

    /// At the pointer. `rightsGame` adds confusing and rescuing, which the server's answers then enable.
    void OpenPlayerPopMenu(const std::string& name, bool rightsGame);

    CDelegateList<const std::string&> OnWhisper;
    /// What the mail entry does; the waiting rooms refuse it.
    std::function<void()> m_sendMail = [] { NotBuiltYet("mail"); };

private:
    void BindRelations(const std::string& name, bool isOther);
    void BindRightsGame(const std::string& name, bool offered);
    void AddEntry(const char* control, bool shown, Action action);
    void OnPromoterRequestAck(std::string_view text);

    CtlHandle<> m_menu, m_confuse, m_rescue;
    RightsSelfStatusAck m_ownRights;
    bool m_bEverOpened = false;
};
