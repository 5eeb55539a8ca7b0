#pragma once

#include <vector>

#include "2DControl/dialog/UiScope.h"
#include "state/hall/HallTrips.h"

class CDlgHost;

/// The text of a daily task; empty for an id that has none.
std::string_view DailyTaskName(int32_t id);

/// Which notice the bag list brings up, if nothing is in the way.
enum class BagNotice { LevelReward, OnlineReward, NewMail, None };
BagNotice NextBagNotice(int32_t levelReward, int32_t onlineMinutes, bool newMail);

/// The hall's dialogs that a pet's find waits for when the pet comes home.
bool HoldsPetFinds(const CDlgHost& dialogs);
/// The hall's dialogs that keep a waiting find waiting: fewer than those that held it back.
bool KeepsPetFindsWaiting(const CDlgHost& dialogs);
/// The hall's dialogs that keep the bag list's notice for a later list.
bool HoldsBagNotices(const CDlgHost& dialogs);

/// The community hall's small notices: the pet's state, the daily tasks, the mail, prizes for a level or an
/// online time, the world boss's play time and the event texts.
class CHallNotices final : public CUiComponent {
public:
    /// `view` tells where the hall stands; the wedding panel asks about no mail.
    CHallNotices(CUiScope& screen, const HallView& view);

    /// After the first mail list the item list is asked for once.
    bool HasNewMail() const { return m_bNewMail; }
    /// A bag list of the own player: closes the message box unless the bag is open, and shows the own figure.
    void OnBagList();
    /// After a bag list: a waiting notice, unless a dialog or a modal window is in the way.
    void ShowWaitingNotice();

    /// The daily tasks have changed.
    CDelegateList<> OnTasks;
    /// The own figure has changed.
    CDelegateList<> OnOwnFigure;

private:
    void ShowBagNotice();
    void AskAboutMail();

    const HallView& m_view;
    int32_t m_nLevelReward = -1;
    int32_t m_nOnlineMinutes = -1;
    bool m_bNewMail = false;
    bool m_bItemListPending = true;
};
