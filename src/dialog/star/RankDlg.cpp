#include "dialog/star/RankDlg.h"

#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlLabel.h"
#include "base/Log.h"
#include "data/star/SuperStarData.h"
#include "net/msg/StarRecords.h"
#include "system/InstanceMgr.h"

using namespace Ctl2D;

namespace {

static_assert(CRankDlg::kPageSize == StarRanking::kPageSize);
constexpr int kNameHeight = 15;
/// Tabs of rankings that the agency has not got; hidden, and they only unselect the two it has.
constexpr std::array<std::string_view, 5> kOtherTabs = {"Btn_RankAll", "Btn_RankMonth", "Btn_RankWeek", "Btn_RankDay",
                                                        "Btn_RankFriends"};
constexpr std::array<std::string_view, 3> kOwnRow = {"Lab_RankList_NoName_No", "Lab_RankList_NoName_Name",
                                                     "Lab_RankList_NoName_Money"};

/// A first page of a ranking of twelve, as the shape of the replies that the dialog reads by hand.
template <class Ack>
Ack ExampleReply() {
    Ack ack;
    ack.total = 12;
    ack.ownName = "example";
    ack.ownRank = 57;
    for (int32_t position = 0; position < StarRankingAck::kPageSize; ++position) {
        ack.rows.push_back({.name = "example", .position = position, .extra = 100 - position});
    }
    return ack;
}

}  // namespace

CRankDlg::CRankDlg() : CAgencyDlg({.effects = DlgEffect::All, .closeButton = "Btn_RankCancel"}) {}

StarRanking& CRankDlg::Shown() const {
    CSuperStarData& agency = CSuperStarData::Get();
    return m_kind == Kind::Sales ? agency.sellRanking : agency.levelRanking;
}

void CRankDlg::Load() {
    static const bool known = (CMessageTable::Know(ExampleReply<StarLevelRankAck>()),
                               CMessageTable::Know(ExampleReply<StarSellRankAck>()), true);
    (void)known;
    LoadDlgLayout("SuperStarDialog\\RankDlg\\RankDlg.xml");
    HideCtrl("Lab_RankPage");
    for (std::string_view name : kOwnRow) HideCtrl(name);
    for (std::string_view tab : {"Btn_RankLevel", "Btn_RankSell"}) OnClick(tab, [this, tab] { OnTabClick(tab); });
    OnClick("Btn_RankRef", [this] { RequestFirstPage(); });
    m_pager.Bind(
        {.previous = "Btn_RankPrePage", .next = "Btn_RankNextPage", .label = "Lab_RankPage", .emptyHasNoPages = true},
        [this] { OnPageTurned(); });
    m_kind = Kind::Level;
    for (std::string_view tab : kOtherTabs) OnClick(tab, [this, tab] { OnTabClick(tab); }).Hide();
    HideCtrl("Lab_RankPage");
    Request();
    Find<CCtlButton>("Btn_RankLevel").SetChecked(true);
}

void CRankDlg::OnNetMsg(const CMsg& msg) {
    // The rows that follow depend on the page asked for, so these two are read here rather than by a table.
    const bool level = msg.Id() == StarLevelRankAck::kId;
    if (level || msg.Id() == StarSellRankAck::kId) {
        try {
            OnRankingReply(level ? Kind::Level : Kind::Sales, msg);
        } catch (const CBadInput& error) {
            LogError("CRankDlg::OnNetMsg", "message %d dropped: %s", msg.Id(), error.what());
        }
    }
    CAgencyDlg::OnNetMsg(msg);
}

void CRankDlg::OnRankingReply(Kind kind, const CMsg& msg) {
    CAwaitedAnswers<int32_t>& pending = PendingPages(kind);
    // A refusal names no page: it answers the oldest asked, and changes nothing.
    if (msg.Reader().I32() != 0) return (void)pending.Take();
    // Rows say their places, so a reply is that of the oldest page asked that it reads as: its rows are on that page,
    // or it has none and the ranking ends before that page.
    std::optional<StarRankingAck> read;
    const auto readsAs = [&msg, &read](int32_t page) {
        try {
            read = StarRankingAck::Read(msg, page);
        } catch (const CBadInput&) {
            return false;
        }
        const int64_t first = int64_t{page} * kPageSize;
        return read->rows.empty() ||
               (read->rows.front().position >= first && read->rows.front().position < first + kPageSize);
    };
    Awaited awaited = Awaited::Unasked;
    const std::optional<int32_t> page = pending.TakeFor(readsAs, &awaited);
    // The page of a request given up is not known any more: its rows are not put on another.
    if (awaited == Awaited::Late) return;
    OnRanking(kind, page ? *read : StarRankingAck::Read(msg, m_pager.GetPage()));
}

void CRankDlg::OnTabClick(std::string_view tab) {
    CtlHandle<CCtlButton> levelTab = Find<CCtlButton>("Btn_RankLevel"), sellTab = Find<CCtlButton>("Btn_RankSell");
    levelTab.SetChecked(false);
    sellTab.SetChecked(false);
    if (tab == "Btn_RankLevel" || tab == "Btn_RankSell") {
        const bool isLevel = tab == "Btn_RankLevel";
        (isLevel ? levelTab : sellTab).SetChecked(true);
        m_kind = isLevel ? Kind::Level : Kind::Sales;
        RequestFirstPage();
    }
}

void CRankDlg::RequestFirstPage() {
    m_nListedPage = 0;
    m_pager.SetPage(0);
    Request();
}

void CRankDlg::Request() {
    const int32_t page = m_pager.GetPage();
    PendingPages(m_kind).Begin(page);
    if (m_kind == Kind::Sales) Send(StarSellRankReq{page});
    else Send(StarLevelRankReq{page});
}

void CRankDlg::OnRanking(Kind kind, const StarRankingAck& ack) {
    if (ack.result != 0) return;
    CSuperStarData& agency = CSuperStarData::Get();
    StarRanking& ranking = kind == Kind::Sales ? agency.sellRanking : agency.levelRanking;
    ranking.total = ack.total;
    ranking.own = {ack.ownValue, std::to_string(ack.ownRank), ack.ownName, std::to_string(ack.ownExtra)};
    for (const StarRankRow& row : ack.rows) {
        if (kind == Kind::Sales) agency.SetSellRankEntry(row.value, row.position, row.name, std::to_string(row.extra));
        else agency.SetLevelRankEntry(row.value, row.position, row.name, std::to_string(row.extra));
    }
    if (kind != m_kind) return;  // Another tab is shown now; the entries wait in the agency's data.
    m_pager.SetItemCount(static_cast<size_t>(std::max(ranking.total, 0)));
    m_nListedPage = m_pager.GetPage();
    ShowCtrl("Lab_RankPage");
    ShowList();
}

void CRankDlg::OnPageTurned() {
    const int page = m_pager.GetPage();
    const bool forward = page > m_nListedPage;
    m_nListedPage = page;
    // A page back has come already; a page forward is asked for and shown when it comes.
    if (forward) Request();
    else ShowList();
}

void CRankDlg::ShowList() {
    HideCtrlRange("Lab_RankNo", 0, 2);
    for (int row = 0; row < kPageSize; ++row) {
        for (const char* column : {"Lab_RankList_No_%d", "Lab_RankList_Name_%d", "Lab_RankList_Money_%d"}) {
            Find<CCtlLabel>(Format(column, row)).SetText("").Hide();
        }
    }
    const StarRanking& ranking = Shown();
    ShowCtrl("Lab_RankLevelTitle", m_kind == Kind::Level);
    if (ranking.total == 0) return;

    const int64_t first = int64_t{m_pager.GetPage()} * kPageSize;
    const int64_t last = std::min<int64_t>(first + kPageSize, ranking.total);
    for (int64_t position = first; position < last; ++position) {
        const auto entry = ranking.GetRankEntry(static_cast<int32_t>(position));
        if (!entry) continue;
        const auto row = static_cast<int>(position - first);
        Find<CCtlLabel>(Format("Lab_RankList_No_%d", row)).SetText(entry->rankText).Show();
        for (int mark = 0; mark < 3; ++mark) {
            if (entry->rankText != std::to_string(mark + 1)) continue;
            ShowCtrl(Format("Lab_RankNo%d", mark));
            HideCtrl(Format("Lab_RankList_No_%d", mark));
        }
        Find<CCtlLabel>(Format("Lab_RankList_Name_%d", row))
            .SetText(entry->nameText)
            .With([](CCtlLabel& label) { label.SetFontHeight(kNameHeight); })
            .Show();
        Find<CCtlLabel>(Format("Lab_RankList_Money_%d", row))
            .SetTextF(m_kind == Kind::Sales ? "$ %s" : "%s 级", entry->extraText)
            .Show();
    }

    const bool beyond = ranking.IsOwnRankBeyondList();
    for (std::string_view name : kOwnRow) ShowCtrl(name, beyond);
    if (!beyond) return;
    Find<CCtlLabel>(kOwnRow[0]).SetText(ranking.own.rankText);
    Find<CCtlLabel>(kOwnRow[1]).SetText(ranking.own.nameText);
    Find<CCtlLabel>(kOwnRow[2]).SetText(ranking.own.extraText);
}
