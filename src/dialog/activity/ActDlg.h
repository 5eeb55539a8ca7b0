#pragma once

#include <array>
#include <deque>
#include <map>

#include "2DControl/controls/CtlReportList.h"
#include "2DControl/dialog/DlgBase.h"
#include "avatar/view/CtlAvtShow.h"
#include "data/activity/ActPrizeTable.h"
#include "net/msg/Activity.h"
#include "net/msg/Item.h"

/// The running activities: a selection page leads to one activity with its dates, hours, level limit and the player's
/// progress, and from there to the exchange of what it gathered for a prize, which the server mails. An activity that
/// collects letters shows the 26 letter items of the bag instead. The activities are CActAddPrizeMgr's.
class CActDlg final : public CDlgBase {
public:
    /// The pages of the activity window; the exchange names the page's activity by it.
    enum Page : int32_t { kFirstActivity = 0, kSecondActivity = 1, kOnline = 2 };
    /// The selection page has this many buttons, for the activities from the second on.
    static constexpr int kSelectionButtons = 4;
    /// The exchange window names and labels this many prizes.
    static constexpr int kListedPrizes = 3;

    CActDlg();

    /// Until the dialog has loaded, messages wait; then they are handled one a frame, in the order they came.
    void OnNetMsg(const CMsg& msg) override;

    int32_t GetPage() const { return m_nPage; }
    int32_t GetPrizeIndex() const { return m_nPrize; }
    int32_t GetExchangeKind() const { return m_nExchangeKind; }
    int32_t GetLetterCount(int letter) const { return m_anLetterCounts.at(static_cast<size_t>(letter)); }

    /// "2026.03.01": the activity's way of writing a date of eight digits; other texts stand as they are.
    static std::string DateText(std::string_view digits);

private:
    struct PrizeClaim {
        bool won = false;
        int32_t error = -2;
        std::string name;
        int32_t itemCode = 0;
    };

    void Load() override;
    void Update() override;
    void OnHide() override;
    void HideAtLoad() const;
    void BindExchangeWindows();
    void BindLetters();
    /// The wheel scrolls the explanation only while the pointer is on its window.
    void OnScrollWindowEvent(Ctl2D::CCtlBase* control) const;

    // The pages.
    void OnActivitySelect(int tag);
    void ShowActivityEvent(int kind);
    void ShowTab1();
    void ShowTab2();
    void ShowTab(Page page);
    void OnOnlinePage();
    /// The dates, hours and level limit of that activity.
    void ShowActivityInfo(int index) const;
    void OnProgressAck(const ActivityProgressAck& ack);

    // The prizes and their exchange.
    const ActPrizeActivity* ShownActivity() const;
    const ActPrizeItem* PrizeAt(int index) const;
    int PrizeCount() const;
    int32_t PlayerCodeOf(const ActPrizeItem& prize) const;
    void UpdateExchangeKind();
    void OnRedeem();
    void FillPrizeList();
    void OnPrizeListClick(int row);
    void OnPrevPrize();
    void OnNextPrize();
    void ShowPagedPrize();
    void ShowPrizeItem(const CtlHandle<Ctl2D::CCtlAvtShow>& view, int32_t code) const;
    void OnConfirmChange();
    void OnAwardSportsPrize();
    void OnItemChoose(int choice);
    void CloseWindow(std::string_view window) const;
    void OnCloseMoShi();
    void OnCloseSportsPrize() const;
    void OnConfirmGetPrize();
    void OnExchangeAnswer(const ActivityExchangeAck& ack);
    void OnPrizeAnswer(const ActivityPrizeAck& ack);
    void ShowPrizeAnswer();

    // The letters.
    void OnItemList(const BagListAck& ack);
    void ShowLetters() const;

    std::deque<CMsg> m_queued;
    Page m_nPage = kFirstActivity;
    int32_t m_nPrize = 0;
    int32_t m_nExchangeKind = 0;
    std::map<int, uint32_t> m_progress;
    PrizeClaim m_claim;
    std::array<int32_t, kLetterCount> m_anLetterCounts{};
    std::vector<CBagItem> m_letters;

    CtlHandle<Ctl2D::CCtlReportList> m_prizeList;
    CtlHandle<Ctl2D::CCtlAvtShow> m_prizeView, m_claimView;
};
