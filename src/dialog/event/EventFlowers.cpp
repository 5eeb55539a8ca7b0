/*
 * Runs the flower-giving part of the event dialog: choosing a match, giving flowers to one of its
 * two players and paging through the own records. OnBuyClick selects the match and requests its
 * supporters and the records; OnSupporters and OnRecords store the answers and draw them.
 * OnGiveClick checks amount and player before sending, and a successful OnGive requests the match
 * list and repeats OnBuyClick to refresh the view. BindFlowers must run first, as the other
 * methods work on the controls it finds.
 */
#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlEdit.h"
#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlReportList.h"
#include "2DControl/dialog/ResultTexts.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/security/SecurityPassword.h"
#include "dialog/event/EventInquiresDlg.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

namespace {

/// Flowers are given in hundreds.
constexpr int32_t kFlowerUnit = 100;
// Used both by the check before sending and for the server's result 9.
constexpr const char* kNotHundreds = "鲜花非100 的倍数";
constexpr const char* kNoPlayer = "没有参赛选手";

// A gift answer that is not listed does nothing.
const CResultTexts kGiveResults({{0, "献花成功"},
                                 {3, kNoPlayer},
                                 {4, "鲜花少于最小值"},
                                 {5, "玩家鲜花太少"},
                                 {6, "比赛没有找到"},
                                 {9, kNotHundreds},
                                 {10, "赌博未开放"},
                                 {12, "总鲜花数到达上限"},
                                 {14, "参赛选手不能献花"}},
                                kOtherResultsPassInSilence);

PictureFrames RecordFrames(std::string_view name) {
    PictureFrames frames;
    CUIPicMgr::Get().GetPicFormat(&frames, "EventInquires\\%s.an", name);
    return frames;
}

std::string_view RecordPicture(const EventFlowerRecord& record) {
    switch (record.state) {
    case EventRecordState::kNotBegun: return "BetNotBegin";
    case EventRecordState::kPlaying: return "BetPlaying";
    // A finished match counts as won when the winner's name equals the supported player's.
    case EventRecordState::kFinished: return record.winnerName == record.supportedName ? "BetWin" : "BetLose";
    default: return "empty";
    }
}

std::string OwnNickname() {
    const CPlayerInfo* own = OwnPlayer();
    return own ? std::string(own->m_szName) : std::string();
}

}  // namespace

void CEventInquiresDlg::BindFlowers() {
    OnClick("DownBtn", [this] { OnDropDownClick(); });
    m_playerChooser = Find<CCtlReportList>("Bet_list");
    Listen(m_playerChooser, &CCtlReportList::OnSelect, [this](CCtlBase*, int item) { OnPlayerSelect(item); });
    m_playerChooser.SetVisible(false);
    OnClick("Ok", [this] { OnGiveClick(); });
    m_supporterList = Find<CCtlReportList>("BetPlayerList");
    // A giver's name, flowers and unit stand a tab apart.
    m_supporterList.With([](CCtlReportList& list) { list.SetAlign(TextFlags::Center | TextFlags::ExpandTabs); });
    m_redPlayer = Find<CCtlLabel>("BetPlayerRed");
    m_bluePlayer = Find<CCtlLabel>("BetPlayerBlue");
    m_redFlowers = Find<CCtlLabel>("PrizeAllRed");
    m_blueFlowers = Find<CCtlLabel>("PrizeAllBlue");
    m_chosenPlayer = Find<CCtlLabel>("BetPlayerName");
    m_flowerAmount = Find<CCtlEdit>("BetPlayerCost");
    m_matchFlowers = Find<CCtlLabel>("CurAllPrize");

    m_recordTexts = FindAll<CCtlLabel>("BetTimes%d", kRecordRows);
    for (const auto& text : m_recordTexts) text.With([](CCtlLabel& label) { label.SetSingleLine(false); });
    m_recordStates = FindAll("BetStatus%d", kRecordRows);
    for (const auto& state : m_recordStates) state.Call(&CCtlBase::SetStretch, true);
    m_recordPager.Bind([this] { return static_cast<int>(std::ssize(m_records)); }, [this] { DrawRecords(); });
}

void CEventInquiresDlg::OnBuyClick(int row) {
    // Kept so that OnGive can open the same row again after a gift.
    m_nLastBuyRow = row;
    m_chosenPlayer.SetText("");
    m_flowerAmount.SetText("");
    ShowView("Gamble");
    // The row counts from the top of the page shown: a first index of 10 and row 2 mean match 12.
    // An index past the last match sends no supporters request.
    const int index = m_matchPager.FirstIndex() + row;
    if (index < std::ssize(m_matches)) {
        // The match's own number: a supporter list never changes which match the gift goes to.
        Send(EventSupportersReq{m_matches[static_cast<size_t>(index)].matchId});
        m_nSelectedMatch = index;
    }
    Send(EventRecordsReq{OwnNickname()});
}

void CEventInquiresDlg::OnDropDownClick() const {
    m_playerChooser.With([](CCtlBase& list) { list.SetVisible(!list.IsVisible()); });
}

void CEventInquiresDlg::OnPlayerSelect(int item) {
    if (const EventMatchEntry* match = SelectedMatch()) {
        // Item 0 is the red player and any other the blue one, which is the order in which
        // DrawSupporters fills the chooser.
        m_chosenPlayer.SetText(item == 0 ? match->redName : match->blueName);
    }
    m_playerChooser.SetVisible(false);
}

void CEventInquiresDlg::OnGiveClick() {
    const int32_t flowers = ParseFlowerAmount(m_flowerAmount.GetText());
    // An amount of 250 leaves 50 and stops here; 300 leaves 0 and goes on.
    if (flowers % kFlowerUnit != 0) return Notice(kNotHundreds);
    const std::string player = m_chosenPlayer.GetText();
    const EventMatchEntry* match = SelectedMatch();
    if (player.empty() || !match) return Notice(kNoPlayer);
    // The flowers are the player's to lose on the match, so the gift passes the security password.
    CSecurityPassword::Get().Send(EventGiveReq{match->matchId, player, flowers});
}

void CEventInquiresDlg::OnGive(const EventGiveAck& ack) {
    kGiveResults.Show(ack.result);
    if (ack.result != 0) return;
    Send(EventMatchListReq{});
    // Empties the player and amount fields and requests supporters and records again; a negative
    // row means there is none to reopen.
    if (m_nLastBuyRow >= 0) OnBuyClick(m_nLastBuyRow);
}

const EventMatchEntry* CEventInquiresDlg::SelectedMatch() const {
    // Checked on every call because the index is kept apart from the list, and a newer m_matches
    // may be shorter. The pointer returned is good only until m_matches changes.
    if (m_nSelectedMatch < 0 || m_nSelectedMatch >= std::ssize(m_matches)) return nullptr;
    return &m_matches[static_cast<size_t>(m_nSelectedMatch)];
}

void CEventInquiresDlg::OnSupporters(const EventSupportersAck& ack) {
    // A failed answer keeps the earlier supporters and total, and the view is drawn from those.
    if (ack.result == 0) {
        m_nFlowerTotal = ack.flowerTotal;
        m_supporters = ack.supporters;
    }
    DrawSupporters();
}

void CEventInquiresDlg::DrawSupporters() const {
    static const EventMatchEntry kNone;
    // With no match selected, a default entry takes its place, so the drawing below needs no null
    // checks.
    const EventMatchEntry& match = SelectedMatch() ? *SelectedMatch() : kNone;
    m_redPlayer.SetText(match.redName);
    m_bluePlayer.SetText(match.blueName);
    m_playerChooser.With([&](CCtlReportList& chooser) {
        chooser.DeleteAllItems();
        chooser.InsertItem(match.redName);
        chooser.InsertItem(match.blueName);
    });
    m_redFlowers.SetText(Format("%d", match.redFlowers));
    m_blueFlowers.SetText(Format("%d", match.blueFlowers));
    // Widened before the addition, so that two large totals do not overflow.
    m_matchFlowers.SetText(Format("%d", int64_t{match.redFlowers} + match.blueFlowers));
    m_supporterList.With([&](CCtlReportList& list) {
        list.DeleteAllItems();
        int redRow = 0, blueRow = 0;
        for (const EventSupporterEntry& supporter : m_supporters) {
            // One blank row per supporter leaves enough rows for either column. Red, blue, red
            // make three rows: the red givers take rows 0 and 1, the blue one row 0, and row 2
            // stays empty. A giver whose supported name matches neither player gets no text.
            list.InsertItem("");
            const std::string text = Format("%s\t%d\t朵", supporter.giverName, supporter.flowers);
            // Each side's givers fill their own column from the top.
            if (supporter.supportedName == match.redName) list.SetItemText(redRow++, 0, text);
            else if (supporter.supportedName == match.blueName) list.SetItemText(blueRow++, 1, text);
        }
        list.UpdateScrollBar();
    });
}

void CEventInquiresDlg::OnRecords(const EventRecordsAck& ack) {
    if (ack.result == 0) m_records = ack.records;
    DrawRecords();
}

void CEventInquiresDlg::DrawRecords() const {
    // All rows are emptied first, since this page may fill fewer of them than the one before.
    const PictureFrames empty = RecordFrames("empty");
    for (int row = 0; row < kRecordRows; ++row) {
        m_recordTexts[static_cast<size_t>(row)].SetText("");
        m_recordStates[static_cast<size_t>(row)].SetBackgroundFrames(empty);
    }
    const int first = m_recordPager.FirstIndex();
    // Seven records and a first index of 5 leave at most 2 rows to fill; a first index past the
    // end gives a negative count, which becomes 0.
    const int shown = std::clamp(static_cast<int>(std::ssize(m_records)) - first, 0, kRecordRows);
    for (int row = 0; row < shown; ++row) {
        const EventFlowerRecord& record = m_records[static_cast<size_t>(first + row)];
        // The three lines rely on BindFlowers having turned off the label's single-line mode.
        m_recordTexts[static_cast<size_t>(row)].SetText(
            Format("%s\n%s\n%d朵", record.recordText, record.supportedName, record.flowers));
        m_recordStates[static_cast<size_t>(row)].SetBackgroundFrames(RecordFrames(RecordPicture(record)));
    }
    m_recordPager.DrawTabs();
}
