/*
 * Carries an exchange from choosing a prize to showing the server's answer, and draws the letters
 * held in the bag. Clicking a row or paging sets the current prize and its exchange kind, and
 * confirming sends these with the page. The exchange answer brings a notice and a new request for
 * the progress, while a prize answer is stored as a claim and then shown in a window above the
 * exchange window. Opening an exchange window disables the main window, so it has to be closed
 * through the path that enables the main window again.
 */
#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlLabel.h"
#include "2DControl/dialog/ResultTexts.h"
#include "data/activity/ActAddPrizeMgr.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/activity/ActDlg.h"
#include "net/msg/Hall.h"
#include "sound/PlaySE.h"
#include "system/InstanceMgr.h"

// The exchange windows of the activity dialog, and its letters.

using namespace Ctl2D;

namespace {

constexpr int kPrizeSound = 256;
constexpr Color kLetterColor = 0xFF3E074C, kLetterOutline = 0xFFFFFFFF;
constexpr int kSportsChoices = 3;

namespace Column {
// Column 0 is filled by InsertItem itself; these are the columns that are set afterwards.
constexpr int kName = 1, kCost = 2;
}

/// How the exchange window writes the prizes of an activity: what each costs, and their names for him and for her.
struct PrizeWording {
    std::array<std::string_view, CActDlg::kListedPrizes> costs;
    std::array<std::array<std::string_view, 2>, CActDlg::kListedPrizes> names;  ///< Male, female.
};

// Indexed by page, so the order must follow the first two values of the Page enum. The online page
// has no entry, and its list stays empty.
constexpr std::array kPrizeWordings = {
    PrizeWording{{"普通点数:", "自由点数:", "反键点数:"},
                 {{{"花蕾吉他(14天)", "花蕾吉他(14天)"},
                   {"菲菲天使熊(14天)", "菲菲天使熊(14天)"},
                   {"呼啦夜空伞(14天)", "呼啦夜空伞(14天)"}}}},
    PrizeWording{{"兑换:", "兑换:", "兑换:"},
                 {{{"恋爱物语 男装(7天)", "恋爱物语 女装(7天)"},
                   {"恋爱物语 男裤(7天)", "恋爱物语 女裤(7天)"},
                   {"恋爱物语 男鞋(7天)", "恋爱物语 女鞋(7天)"}}}},
};

constexpr std::array kSportsLabels = {"LongRun",  "LongRun_Introduction",  "ShortRun", "ShortRun_Introduction",
                                      "TugOfWar", "TugOfWar_Introduction", "Relay",    "Relay_Introduction"};
// Those of a prize's rewards that paging hides.
constexpr std::array kPagedLabels = {"LabelMystery", "LabelGMoney",     "LabelSpecialPrize",
                                     "LabelMVPzhi",  "LabelJingyanzhi", "LabelDuanweizhi"};

const CResultTexts kExchangeRefusals({{1, "您还未达到换取所需条件，请继续努力吧~"},
                                      {-1, "活动限制数据库错误"},
                                      {-2, "每天最多只能兑换2次"},
                                      {-3, "同一奖品一天只能兑换1次"}},
                                     "您今天已经兑换过了奖品，请明天兑换吧~");
const CResultTexts kClaimRefusals({{-4, "很抱歉，商品信息错误"},
                                   {-3, "很抱歉，活动无此奖品，不能换取该奖品"},
                                   {-2, "很抱歉，您未达到兑换条件，不能换取该奖品"},
                                   {-1, "很抱歉，您已兑换过当天的奖品了，不能再次兑换"}},
                                  "很抱歉，未找到此活动");

/// The prizes and rows of the male player are for a gender byte of 1 only.
bool IsMalePlayer() {
    // Without a player record the answer is false, and the female names and item codes are used.
    const CPlayerInfo* own = OwnPlayer();
    return own && own->m_bySex == kMale;
}

}  // namespace

void CActDlg::BindExchangeWindows() {
    OnClick("redeem", [this] { OnRedeem(); });
    // The layout may do without the paging buttons; the other buttons bound here are looked up as
    // required ones.
    if (const auto prev = FindOptional("prev")) OnClick(prev, [this] { OnPrevPrize(); });
    if (const auto next = FindOptional("next")) OnClick(next, [this] { OnNextPrize(); });
    OnClick("confirmChange", [this] { OnConfirmChange(); });
    OnClick("cancelChange", [this] { CloseWindow("MoShiClass"); });
    OnClick("closeMoShi", [this] { OnCloseMoShi(); });
    OnClick("confirmGetPrize", [this] { OnConfirmGetPrize(); });
    OnClick("close26letter", [this] { CloseWindow("show26letter"); });
    for (const char* close : {"CloseSP", "GobackSP"}) OnClick(close, [this] { OnCloseSportsPrize(); });
    OnClick("AwardSP", [this] { OnAwardSportsPrize(); });
    // The controls are numbered from 1, while the handler takes a choice from 0.
    OnClickEach(
        "itemChoose%d", kSportsChoices, [this](int number) { OnItemChoose(number - 1); }, 1);
    for (int choice = 1; choice <= kSportsChoices; ++choice) {
        DisableCtrl(Format("prizeShow%d", choice));
        HideCtrl(Format("itemName%d", choice));
        // The first box starts checked, so there is a choice even if none is ever clicked.
        Find<CCtlButton>(Format("itemChoose%d", choice)).SetChecked(choice == 1).Disable();
    }
    for (const char* label : kSportsLabels) HideCtrl(label);
    HideCtrl("CupNeeded");
}

void CActDlg::BindLetters() {
    for (int letter = 1; letter <= kLetterCount; ++letter) {
        Find<CCtlLabel>(Format("NumLetter%d", letter))
            .SetTextColor(kLetterColor)
            .Call(&CCtlLabel::SetShadow, OutlineKind::Thin, kLetterOutline);
        HideCtrl(Format("LabelLetterInterogation%d", letter));
        // Disabled because the picture only displays a letter; the item layout is the one that the
        // prize views use as well.
        Find<CCtlAvtShow>(Format("ItemLetter%d", letter)).Disable().Call(&CCtlAvtShow::SetLayoutMode, ShowLayout::Item);
    }
}

const ActPrizeActivity* CActDlg::ShownActivity() const {
    const std::vector<ActPrizeActivity>& activities = CActAddPrizeMgr::Get().GetTable().activities;
    // Checked because the table may hold fewer activities than there are pages. The pointer leads
    // into the shared table, so the caller does not own it.
    return static_cast<size_t>(m_nPage) < activities.size() ? &activities[static_cast<size_t>(m_nPage)] : nullptr;
}

const ActPrizeItem* CActDlg::PrizeAt(int index) const {
    const ActPrizeActivity* activity = ShownActivity();
    // The sign is tested before the cast, which would turn -1 into a huge index. Callers rely on
    // the null to tell that there is no such prize.
    if (!activity || index < 0 || static_cast<size_t>(index) >= activity->prizes.size()) return nullptr;
    return &activity->prizes[static_cast<size_t>(index)];
}

int CActDlg::PrizeCount() const {
    const ActPrizeActivity* activity = ShownActivity();
    return activity ? static_cast<int>(activity->prizes.size()) : 0;
}

int32_t CActDlg::PlayerCodeOf(const ActPrizeItem& prize) const {
    return prize.CodeFor(IsMalePlayer());
}

void CActDlg::UpdateExchangeKind() {
    const ActPrizeItem* prize = PrizeAt(m_nPrize);
    // A kind of 0 stands for no prize at this place; it also replaces the kind left from an
    // earlier page or prize.
    m_nExchangeKind = prize ? prize->ExchangeKind() : 0;
}

void CActDlg::ShowPrizeItem(const CtlHandle<CCtlAvtShow>& view, int32_t code) const {
    view.Call(&CCtlAvtShow::ShowItem, code, IsMalePlayer());
}

void CActDlg::OnRedeem() {
    const ActPrizeActivity* activity = ShownActivity();
    const bool letters = activity && activity->kind == ActPrizeActivity::kLetters;
    Find(letters ? "show26letter" : "MoShiClass").Show().Enable();
    // The main window stays disabled while the exchange is open; CloseWindow enables it again.
    DisableCtrl("ActDlg");
    // The letters are drawn from the counts of the last bag answer; nothing is requested here.
    if (letters) return ShowLetters();
    FillPrizeList();
}

void CActDlg::FillPrizeList() {
    CCtlReportList* list = m_prizeList.Get();
    if (!list) return;
    // Done before the page is checked, so that a page without wording does not keep the rows of
    // the one shown before.
    list->DeleteAllItems();
    if (static_cast<size_t>(m_nPage) < kPrizeWordings.size()) {
        const PrizeWording& wording = kPrizeWordings[static_cast<size_t>(m_nPage)];
        const size_t sex = IsMalePlayer() ? 0 : 1;
        if (const ActPrizeItem* first = PrizeAt(0)) ShowPrizeItem(m_prizeView, PlayerCodeOf(*first));
        // The window has words for its first three prizes only.
        for (int index = 0; index < std::min(PrizeCount(), kListedPrizes); ++index) {
            const auto at = static_cast<size_t>(index);
            // The prize's id doubles as the number in the cost text: an id of 30 on the first page
            // reads "普通点数:30".
            const std::string cost = std::string(wording.costs[at]) + std::to_string(PrizeAt(index)->id);
            const int row = list->InsertItem(cost);
            list->SetItemText(row, Column::kName, wording.names[at][sex]);
            list->SetItemText(row, Column::kCost, cost);
        }
    }
    list->SelectItem(0);
    // Called directly, so that the prize, its picture and the exchange kind match row 0. With an
    // empty list the prize stays as it was and only the kind is worked out.
    OnPrizeListClick(0);
}

void CActDlg::OnPrizeListClick(int row) {
    const CCtlReportList* list = m_prizeList.Get();
    const ActPrizeItem* prize = PrizeAt(row);
    // The row must exist both in the table and in the list, as the list can be shorter than the
    // activity's prizes.
    if (list && prize && row < list->GetRowCount()) {
        m_nPrize = row;
        Find<CCtlLabel>("Labelidx").SetTextF("奖品%d", row + 1);
        ShowPrizeItem(m_prizeView, PlayerCodeOf(*prize));
        m_prizeView.Show();
    }
    UpdateExchangeKind();
}

void CActDlg::OnPrevPrize() {
    const int count = PrizeCount();
    if (count == 0) return;
    // Wraps to the end, and also brings back an index beyond it: with 3 prizes, 0 becomes 3 and
    // then 2.
    if (m_nPrize <= 0 || m_nPrize > count) m_nPrize = count;
    --m_nPrize;
    ShowPagedPrize();
}

void CActDlg::OnNextPrize() {
    const int count = PrizeCount();
    if (count == 0) return;
    // Wraps to the start: with 3 prizes, 2 is raised to 3 and becomes 0.
    if (++m_nPrize >= count) m_nPrize = 0;
    ShowPagedPrize();
}

void CActDlg::ShowPagedPrize() {
    if (const ActPrizeItem* prize = PrizeAt(m_nPrize)) ShowPrizeItem(m_prizeView, PlayerCodeOf(*prize));
    for (const char* label : kPagedLabels) HideCtrl(label);
    Find<CCtlLabel>("Labelidx").SetTextF("奖品%d", m_nPrize + 1).Show();
    m_prizeList.Call(&CCtlListCtrl::SelectItem, m_nPrize);
    UpdateExchangeKind();
}

void CActDlg::OnConfirmChange() {
    // Page and prize go out as indices from 0. The kind is the stored one, which is why each
    // change of page or prize has to refresh it.
    Send(ActivityExchangeReq{static_cast<uint32_t>(m_nPage), static_cast<uint32_t>(m_nPrize),
                             static_cast<uint32_t>(m_nExchangeKind)});
}

void CActDlg::OnAwardSportsPrize() {
    // Stays 0, the first choice, if no box is checked; otherwise the first checked box counts.
    int choice = 0;
    for (int box = 0; box < kSportsChoices; ++box) {
        if (Find<CCtlButton>(Format("itemChoose%d", box + 1)).IsChecked()) {
            choice = box;
            break;
        }
    }
    Send(ActivityExchangeReq{static_cast<uint32_t>(m_nPage), static_cast<uint32_t>(choice + m_nPrize * kSportsChoices),
                             0});
}

void CActDlg::OnItemChoose(int choice) {
    for (int box = 0; box < kSportsChoices; ++box) {
        // Unchecks the other boxes, so that the boxes behave like a radio group and the award
        // finds a single choice.
        Find<CCtlButton>(Format("itemChoose%d", box + 1)).SetChecked(box == choice);
    }
    if (const ActPrizeItem* prize = PrizeAt(m_nPrize + choice)) Find<CCtlLabel>("CupNeeded").SetNumber(prize->id);
}

void CActDlg::CloseWindow(std::string_view window) const {
    Find(window).Hide().Disable();
    EnableCtrl("ActDlg");
}

void CActDlg::OnCloseMoShi() {
    Find<CCtlLabel>("Labelidx").SetTextF("奖品%d", 1).Show();
    // Closing returns to the first prize, whereas cancelChange merely shuts the window and keeps
    // the current one.
    m_nPrize = 0;
    UpdateExchangeKind();
    CloseWindow("MoShiClass");
}

void CActDlg::OnCloseSportsPrize() const {
    for (const char* label : kSportsLabels) HideCtrl(label);
    HideCtrlRange("itemName", 1, kSportsChoices);
    CloseWindow("SportsPrize");
    // Back to the state in which BindExchangeWindows leaves these boxes.
    for (int box = 1; box <= kSportsChoices; ++box) DisableCtrl(Format("itemChoose%d", box));
    HideCtrl("CupNeeded");
}

void CActDlg::OnConfirmGetPrize() {
    Find("GetPrize").Hide().Disable();
    // The exchange window was disabled under the claim window and is usable again. The main window
    // is left alone here, as it comes back when the exchange window is closed.
    EnableCtrl("MoShiClass");
    HideCtrl("NameOfAct");
    HideCtrl("NameOfPrize");
    m_claim.name.clear();
    m_claimView.Hide().Call(&CCtlAvtShow::Clear);
    m_claim.itemCode = 0;
    m_prizeList.Call(&CCtlListCtrl::SelectItem, m_nPrize);
    // Asks for the bag again, whose answer rebuilds the letter counts.
    Send(BagListReq{});
}

void CActDlg::OnExchangeAnswer(const ActivityExchangeAck& ack) {
    if (ack.result != 0) kExchangeRefusals.Show(ack.result);
    else
        Notice(ack.kind == ActivityExchangeAck::kCharmKind ? "活动魅力值奖励兑换成功" : "系统已送出奖品，请去邮箱查看");
    // Sent after a refusal too. The progress answer redraws the tab but keeps the current prize.
    Send(ActivityListReq{});
}

void CActDlg::OnPrizeAnswer(const ActivityPrizeAck& ack) {
    m_claim.won = ack.result == 0;
    if (!m_claim.won) {
        // Name and item code keep their old values on a refusal; ShowPrizeAnswer returns before it
        // would read them.
        m_claim.error = ack.error;
        return;
    }
    m_claim.name = ack.name;
    const ActPrizeItem* prize = PrizeAt(m_nPrize);
    // The item comes from the prize currently selected on this page, in the variant for the
    // player's gender; the answer itself supplies just the name here.
    m_claim.itemCode = prize ? PlayerCodeOf(*prize) : 0;
}

void CActDlg::ShowPrizeAnswer() {
    if (!m_claim.won) {
        kClaimRefusals.Show(m_claim.error);
        return;
    }
    Find("GetPrize").Show().Enable();
    DisableCtrl("MoShiClass");
    const ActPrizeActivity* activity = ShownActivity();
    Find<CCtlLabel>("NameOfAct").SetText(activity ? activity->title : "").Hide();
    Find<CCtlLabel>("NameOfPrize").SetText(m_claim.name).Show();
    ShowPrizeItem(m_claimView, m_claim.itemCode);
    m_claimView.Show();
    PlaySE(kPrizeSound);
}

void CActDlg::OnItemList(const BagListAck& ack) {
    m_letters.clear();
    // Letters that are missing from the new bag have to fall back to 0, as the loop below touches
    // only those that are present.
    m_anLetterCounts.fill(0);
    for (const CBagItem& item : ack.items) {
        const int32_t letter = item.code - kFirstLetterItem;
        // The bag holds other items as well. Codes from kFirstLetterItem on map to 0, 1, 2 and so
        // forth, and anything outside the range of letters is passed over.
        if (letter < 0 || letter >= kLetterCount) continue;
        m_letters.push_back(item);
        m_anLetterCounts[static_cast<size_t>(letter)] = item.count;
    }
    // Drawn even while the letter window is shut, so that it is up to date when it opens.
    ShowLetters();
}

void CActDlg::ShowLetters() const {
    const bool male = IsMalePlayer();
    for (int letter = 0; letter < kLetterCount; ++letter) {
        // Counts are indexed from 0 and controls from 1: letter 0 is drawn in ItemLetter1.
        const auto mark = Find(Format("LabelLetterInterogation%d", letter + 1));
        const auto view = Find<CCtlAvtShow>(Format("ItemLetter%d", letter + 1));
        const auto number = Find<CCtlLabel>(Format("NumLetter%d", letter + 1));
        const int32_t count = m_anLetterCounts[static_cast<size_t>(letter)];
        // The question mark and the picture with its number exclude each other, so a letter that
        // has been used up loses its old picture here.
        mark.SetVisible(count <= 0);
        view.SetVisible(count > 0);
        number.SetVisible(count > 0);
        if (count <= 0) continue;
        view.Call(&CCtlAvtShow::ShowItem, kFirstLetterItem + letter, male);
        number.SetTextF("X%d", count);
    }
}
