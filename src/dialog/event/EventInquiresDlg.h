#pragma once

#include <vector>

#include "2DControl/dialog/DlgBase.h"
#include "dialog/event/EventPaging.h"
#include "dialog/family/ClickThrottle.h"
#include "net/msg/Events.h"
#include "system/render/PictureRecord.h"

namespace Ctl2D {
class CCtlButton;
class CCtlEdit;
class CCtlLabel;
class CCtlReportList;
}  // namespace Ctl2D

/// The contest events of the PK line, in three views: the list of matches with their times, states, winners and the
/// flowers given to each side; the sign-up, which only the PK line's second channel takes; and the flowers given to
/// one side of a match that has not begun, with who gave whom how many and the player's own gifts. The escape key
/// does nothing here. Main thread.
class CEventInquiresDlg final : public CDlgBase {
public:
    static constexpr int kMatchRows = 8, kRecordRows = 5;
    static constexpr uint32_t kRefreshMs = 5000;

    CEventInquiresDlg();

    /// The mail button asks the screen that holds the dialog to open the mailbox.
    bool IsMailRequested() const { return m_bMailRequested; }
    void SetMailRequest(bool requested) { m_bMailRequested = requested; }
    /// Closes at once and lets the event pictures go.
    void CloseAndUnload();

private:
    // The views, the sign-up and the refresh (EventInquiresDlg.cpp).
    void Load() override;
    /// Only the dialog's own buttons close it.
    void OnEscape() override {}
    void BindViews();
    void ShowView(std::string_view view) const;
    void OnSignClick();
    void OnSignUpClick();
    void OnBackToListClick();
    void OnRefreshClick();
    void OnMailClick() { m_bMailRequested = true; }
    void OnSignUp(const EventSignUpAck& ack);

    // The list of matches (EventMatchList.cpp).
    void BindMatchList();
    void OnMatchList(const EventMatchListAck& ack);
    void DrawMatchList() const;

    // The flower view (EventFlowers.cpp).
    void BindFlowers();
    void OnBuyClick(int row);
    void OnDropDownClick() const;
    void OnPlayerSelect(int item);
    void OnGiveClick();
    void OnGive(const EventGiveAck& ack);
    void OnSupporters(const EventSupportersAck& ack);
    void OnRecords(const EventRecordsAck& ack);
    /// Of the selected match, or none when the list no longer holds it.
    const EventMatchEntry* SelectedMatch() const;
    void DrawSupporters() const;
    void DrawRecords() const;

    std::vector<EventMatchEntry> m_matches;  ///< In the order shown: the reverse of the reply's.
    std::vector<EventSupporterEntry> m_supporters;
    std::vector<EventFlowerRecord> m_records;
    /// Of the shown matches, unless a supporter list has come since; wide, since the server's counts are summed.
    int64_t m_nFlowerTotal = 0;
    int32_t m_nSignUpTime = 0;
    int m_nSelectedMatch = 0;
    int m_nLastBuyRow = -1;  ///< The row whose flower button was used last, clicked again after a gift.
    CClickThrottle m_refresh{kRefreshMs};
    bool m_bMailRequested = false;

    CEventPager m_matchPager{*this, {"InquireNum%d", "LeftBtn", "RightBtn", "LeftPageBtn", "RightPageBtn", kMatchRows}};
    CEventPager m_recordPager{*this, {"BuyNum%d", "LeftButton", "RightButton", "LeftPage", "RightPage", kRecordRows}};
    CtlHandle<Ctl2D::CCtlReportList> m_matchList, m_supporterList, m_playerChooser;
    std::vector<CtlHandle<Ctl2D::CCtlButton>> m_buyButtons;
    std::vector<CtlHandle<Ctl2D::CCtlLabel>> m_recordTexts;
    std::vector<CtlHandle<>> m_recordStates;
    CtlHandle<Ctl2D::CCtlLabel> m_signUpTime, m_redPlayer, m_bluePlayer, m_redFlowers, m_blueFlowers;
    CtlHandle<Ctl2D::CCtlLabel> m_chosenPlayer, m_matchFlowers, m_prizeCash;
    CtlHandle<Ctl2D::CCtlEdit> m_flowerAmount;
};

/// What the flower box's text gives, read as a whole number the way the player typed it: leading blanks, a sign and
/// digits, anything after them ignored, 0 without digits, and the nearest 32-bit value for one too large.
int32_t ParseFlowerAmount(std::string_view text);
/// "hh:mm" of a time in minutes after midnight.
std::string FormatEventTime(int32_t minutes);
/// The prize pool shown under the list: 0.85 % of the flowers given.
int64_t EventPrizeCash(int64_t flowerTotal);
