/*
 * Lists the player's stars with what they make, and starts or speeds up their productions. A click
 * on a product button opens the setting window for one star and one kind; choosing a duration
 * reckons output, cost and profit, and confirming sends the request, after a question if the goods
 * may not fit the shelves. The answer sets a countdown for that star and rebuilds the list, and
 * the regular update then draws time, amount and bar from it. Stars are remembered by id and
 * looked up at each use, as the table belongs to shared data.
 */
#include "dialog/star/ManufactureDlg.h"

#include "2DControl/controls/CtlComboButton.h"
#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlProgressBar.h"
#include "2DControl/controls/CtlReportList.h"
#include "2DControl/controls/CtlStatic.h"
#include "2DControl/dialog/ResultTexts.h"
#include "base/Math.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/star/AgencyTimers.h"
#include "data/star/SaleIncome.h"
#include "data/star/SuperStarCompanyMgr.h"
#include "data/star/SuperStarData.h"
#include "dialog/star/StarStates.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

namespace {

constexpr std::string_view kFolder = "SuperStarDialog\\ManufactureDlg\\";
constexpr std::string_view kMainWindow = "WinManufactureDlg", kSettingWindow = "WinSettingDlg";
// In the order of the product kinds, which count from 1: a kind's button stands at kind - 1.
constexpr std::array<std::string_view, 3> kProductButtons = {"Record", "Film", "Magazine"};

// The three stock columns must stay together and in the order of the kinds: films, kind 2, go to
// kRecords + 2 - 1, which is kFilms.
enum Column { kName, kLevel, kState, kRecords, kFilms, kMagazines, kProduct, kTimeLeft, kMade };
constexpr Point kProductOffset{9, -1}, kWordOffset{12, -7};
constexpr std::string_view kBusyTime = "---        ---", kBusyMade = "            ---";
constexpr std::string_view kNotCollected = "未收获";

/// Each kind's cost technology: records, films, magazines.
constexpr size_t CostTechOf(ProductKind kind) {
    // Relies on the cost technologies following each other in the order of the kinds: films take
    // the one after kRecordCost.
    return AgencyTech::kRecordCost + static_cast<size_t>(kind) - 1;
}

// A production refused for another reason shows nothing.
const CResultTexts kProduceRefusals(
    {
        {1, "未找到该明星"},
        {2, "有产品未收获，收获了再生产"},
        {3, "非空闲不能生产"},
        {4, "星币不足！"},
        {5, "产品不对"},
        {6, "时间不对"},
        {7, "公司信息错误"},
    },
    kOtherResultsPassInSilence);

constexpr std::string_view kShelfTooSmall =
    "您目前销售该商品的栏位不足以存放此次的产量。请确保生产完成后有足够的空间，否则收获后存放不下的商品会被抛弃，"
    "是否确定要生产？";
constexpr std::string_view kNoFreeShelf =
    "您已经没有多余的货架栏位销售新的商品了。请确保生产完成后有空余的空间，否则收获后只能全部抛弃，是否确定要生产？";

// A star's kind can be a number cast straight from the server's answer, so it is checked before it
// names a picture.
bool IsProduct(ProductKind kind) {
    return kind >= ProductKind::Record && kind <= ProductKind::Magazine;
}

// Null when the control or the slot's button does not exist; the two helpers below then do nothing
// or answer false.
CCtlButton* SubButton(const CtlHandle<CCtlComboButton>& combo, int slot) {
    const CCtlComboButton* buttons = combo.Get();
    return buttons ? buttons->GetButton(slot) : nullptr;
}

void ShowSubButton(const CtlHandle<CCtlComboButton>& combo, int slot, bool visible) {
    if (CCtlButton* button = SubButton(combo, slot)) button->SetVisible(visible);
}

bool IsSubButtonShown(const CtlHandle<CCtlComboButton>& combo, int slot) {
    const CCtlButton* button = SubButton(combo, slot);
    return button && button->IsVisible();
}

}  // namespace

CManufactureDlg::CManufactureDlg() : CAgencyWaitDlg({.closeButton = "Close"}) {}

// The agency's screen holds the pictures of its dialogs, and of the speed-up panel that four of them share.
CManufactureDlg::~CManufactureDlg() = default;

void CManufactureDlg::RegisterReplies() {
    OnMessage(this, &CManufactureDlg::OnProduceReply);
    // The screen reads the speed-up's answer; here it only ends the wait.
    OnMessage<ProductionSpeedUpAck>([] {});
    // Both windows are named because a request can be sent with either in use: production from the
    // setting window, a speed-up over the list.
    LockWhileWaiting({std::string(kMainWindow), std::string(kSettingWindow), "SP"});
    SetEffects(DlgEffect::All);
}

void CManufactureDlg::LoadLayout() {
    LoadDlgLayout("SuperStarDialog\\ManufactureDlg\\ManufactureDlg.xml");

    for (size_t i = 0; i < kProductButtons.size(); ++i) {
        const auto kind = static_cast<ProductKind>(i + 1);
        OnItemClick(kProductButtons[i], [this, kind](int slot) { OnProductButton(slot, kind); });
    }
    OnItemClick("SpeedUp", [this](int slot) { OnSpeedUpButton(slot); });
    OnClick("SettingEnter", [this] { OnSettingEnter(); });
    OnClick("SettingCancel", [this] { OnSettingCancel(); });

    m_speedUp.Init();
    Listen(m_speedUp.listeners, [this](int row) { OnSpeedUpChosen(row); });
    m_speedUp.Hide();

    const CCtlReportList* list = Find<CCtlReportList>("StarList").Get();
    // Without the list one row is assumed, so the pager still gets a page size above zero.
    const int rows = list ? list->GetVisibleRows() : 1;
    for (const std::string_view name : {"Record", "Film", "Magazine", "SpeedUp"}) {
        const CtlHandle<CCtlComboButton> buttons = Find<CCtlComboButton>(name);
        // Each slot starts without buttons; Update() shows those that the state of the star in it
        // allows.
        for (int slot = 0; slot < (buttons ? buttons.Get()->GetButtonCount() : 0); ++slot) {
            ShowSubButton(buttons, slot, false);
        }
    }
    // One bar for each visible row; the number of bars is also the number of slots that Update()
    // goes through.
    m_progressBars = FindAll("Progress%d", rows);
    for (const CtlHandle<>& bar : m_progressBars) bar.Hide();
    HideCtrl(kSettingWindow);

    std::vector<std::string> durations;
    // Row 0 is half an hour, row 3 two hours.
    for (int row = 0; row < kDurationCount; ++row) durations.push_back(Format("%.1f 小时", (row + 1) * 0.5));
    m_durations.Bind({.button = "Dropdown", .list = "ProduceTimeList", .label = "ProduceTime"},
                     [this](int row) { ShowFigures(row); });
    m_durations.SetEntries(std::move(durations));

    m_pager = std::make_unique<CPager>(*this, rows);
    // The list scrolls by whole pages: with 6 visible rows, page 2 starts at row 12.
    m_pager->Bind({.previous = "Previous", .next = "Next", .label = "Page", .labelFormat = "%d"}, [this] {
        Find<CCtlReportList>("StarList")
            .Call(&CCtlReportList::SetTopIndex, m_pager->GetPage() * m_pager->GetPageSize());
    });
    // Comes after the pager is made, because filling the list also tells the pager how many rows
    // there are.
    RefreshStarList();
}

// Builds the list anew, since its order goes by state: a star that starts producing moves to
// another group of rows.
void CManufactureDlg::RefreshStarList() {
    CCtlReportList* list = Find<CCtlReportList>("StarList").Get();
    if (!list) return;
    list->DeleteAllItems();
    list->UpdateScrollBar();
    for (const StarState state : kManufactureStateOrder) AddStarRows(state);
    // The count is taken once all the states have added their rows.
    if (m_pager) m_pager->SetItemCount(static_cast<size_t>(list->GetRowCount()));
}

void CManufactureDlg::AddStarRows(StarState state) {
    // Used without a check: RefreshStarList(), the caller, has already made sure that the list
    // exists.
    CCtlReportList* list = Find<CCtlReportList>("StarList").Get();
    const CUIFolderScope folder(kFolder);
    for (StarInfo* star : CSuperStarData::Get().OwnStars().GetStarsInState(state)) {
        const int row = list->InsertItem("");
        // The id ties the row to its star; clicks and updates find the star by it and not by the
        // row's position.
        list->SetItemData(row, star->id);
        list->SetCellText(row, kName, star->name, {}, star->GetGradeColor());
        list->SetCellText(row, kLevel, Format("Lv.%d", star->level));
        const StarStateLook look = GetStarStateLook(state);
        list->SetCellText(row, kState, look.text, {}, look.colour);
        for (const ProductKind kind : {ProductKind::Record, ProductKind::Film, ProductKind::Magazine}) {
            list->SetCellText(row, kRecords + static_cast<int>(kind) - 1,
                              Format("%d", star->stock[static_cast<size_t>(kind)]));
        }
        // Sets just the pictures, which stay the same while the star produces; the time left and
        // the amount change and are written by UpdateRow().
        if (state == StarState::Producing && IsProduct(star->produceKind)) {
            const int kind = static_cast<int>(star->produceKind);
            list->SetCellAnimation(row, kProduct, Format("Product%d.an", kind), kProductOffset);
            list->SetCellAnimation(row, kTimeLeft, Format("Word%d.an", kind), kWordOffset);
        } else if (state == StarState::Studying || state == StarState::OnTheStreet) {
            // These stars are busy with something else, so the time and amount columns get dashes.
            list->SetCellText(row, kTimeLeft, kBusyTime);
            list->SetCellText(row, kMade, kBusyMade);
        }
    }
}

// Null when the row carries no id or the star is no longer in the table, which callers have to
// expect.
StarInfo* CManufactureDlg::StarOfRow(int row) const {
    const CCtlReportList* list = Find<CCtlReportList>("StarList").Get();
    const std::optional<int32_t> id = list ? list->GetItemData(row) : std::nullopt;
    return id ? CSuperStarData::Get().OwnStars().FindById(*id) : nullptr;
}

// Looked up by id each time, because the star may leave the table while the setting window or its
// question is open.
StarInfo* CManufactureDlg::SettingStar() const {
    return CSuperStarData::Get().OwnStars().FindById(m_nSettingStarId);
}

uint32_t CManufactureDlg::SecondsLeft(int32_t starId) const {
    // The productions share one timer group; the owner's name and the star's id pick out the one
    // countdown.
    return CTimerMgr::Get().GetRemainingSecondsOf(AgencyTimer::kProductions, ProductionKey(OwnName(), starId));
}

void CManufactureDlg::Update() {
    const CCtlReportList* list = Find<CCtlReportList>("StarList").Get();
    if (!list) return;
    const CUIFolderScope folder(kFolder);
    const int top = list->GetTopIndex();
    for (int slot = 0; slot < std::ssize(m_progressBars); ++slot) {
        // A slot is a place on the screen, a row a place in the list: with row 6 on top, slot 2
        // shows row 8.
        StarInfo* star = top + slot < list->GetRowCount() ? StarOfRow(top + slot) : nullptr;
        if (star) {
            UpdateRow(slot, *star);
            continue;
        }
        // A slot past the end of the list may still carry the buttons and bar of a star shown
        // there before, so they are hidden.
        for (const std::string_view name : {"Record", "Film", "Magazine", "SpeedUp"}) {
            ShowSubButton(Find<CCtlComboButton>(name), slot, false);
        }
        m_progressBars[static_cast<size_t>(slot)].Hide();
    }
    if (m_speedUp.IsShown()) m_speedUp.Refresh(SecondsLeft(m_nSpeedUpStarId));
}

void CManufactureDlg::UpdateRow(int slot, StarInfo& star) {
    // Update() has checked the list before it calls this.
    CCtlReportList* list = Find<CCtlReportList>("StarList").Get();
    const int row = list->GetTopIndex() + slot;
    const bool producing = star.state == StarState::Producing;
    if (producing) {
        const uint32_t left = SecondsLeft(star.id);
        // No time left does not end the production here: the star stays in the producing state,
        // marked as not yet collected.
        list->SetCellText(row, kTimeLeft, left == 0 ? std::string(kNotCollected) : CTimerMgr::FormatTime(left));
        list->SetCellText(row, kMade, Format("+%d", ProducedSoFar(left, star.produceMinutes, star.produceAmount)));
        // The bars are kept as plain controls; one that is missing or of another type is passed
        // over.
        if (auto* bar = dynamic_cast<CCtlProgressBar*>(m_progressBars[static_cast<size_t>(slot)].Get())) {
            // The length comes from the server: a bar of any length, within the range of its type.
            const auto length =
                static_cast<int32_t>(std::min<int64_t>(int64_t{std::max(star.produceMinutes, 0)} * 60, INT32_MAX));
            if (IsProduct(star.produceKind)) {
                bar->SetForePicture(Format("Progress%d.an", static_cast<int>(star.produceKind)));
            }
            bar->SetRange(0, length);
            // The bar shows the time gone by: of 3,600 seconds with 900 left it stands at 2,700.
            // The difference is taken in 64 bits and clamped, so a time left above the length
            // gives 0.
            bar->SetPos(static_cast<int32_t>(std::clamp<int64_t>(int64_t{length} - left, 0, length)));
            bar->SetText("");
        }
    }
    // Written again on each update, so a change in stock shows without rebuilding the list.
    for (const ProductKind kind : {ProductKind::Record, ProductKind::Film, ProductKind::Magazine}) {
        list->SetCellText(row, kRecords + static_cast<int>(kind) - 1,
                          Format("%d", star.stock[static_cast<size_t>(kind)]));
    }
    const bool idle = star.state == StarState::Idle;
    for (const std::string_view name : kProductButtons) ShowSubButton(Find<CCtlComboButton>(name), slot, idle);
    // An idle star has the three product buttons and a producing one the speed-up button, as long
    // as its remaining time is not 0; in other states the slot has none of them.
    ShowSubButton(Find<CCtlComboButton>("SpeedUp"), slot, producing && star.remainSeconds != 0);
    m_progressBars[static_cast<size_t>(slot)].SetVisible(producing);
}

void CManufactureDlg::OnProductButton(int slot, ProductKind kind) {
    const CCtlReportList* list = Find<CCtlReportList>("StarList").Get();
    if (!list) return;
    const std::string_view button = kProductButtons[static_cast<size_t>(kind) - 1];
    // A click can arrive for a slot whose button is hidden, so what is visible decides and not the
    // click alone.
    if (!IsSubButtonShown(Find<CCtlComboButton>(button), slot)) {
        // The speed-up button stands where the magazine's does.
        if (kind == ProductKind::Magazine && IsSubButtonShown(Find<CCtlComboButton>("SpeedUp"), slot)) {
            OnSpeedUpButton(slot);
        }
        return;
    }
    if (const StarInfo* star = StarOfRow(list->GetTopIndex() + slot)) OpenSetting(*star, kind);
}

void CManufactureDlg::OpenSetting(const StarInfo& star, ProductKind kind) {
    // Star and kind are set first, because ShowFigures() below reads both.
    m_nSettingStarId = star.id;
    m_productKind = kind;
    Find("Product").SetPicture(std::string(kFolder).append(Format("Word%d.an", static_cast<int>(kind))));
    Find<CCtlStatic>(kSettingWindow).Call(&CCtlStatic::EnableWheelScroll, true);
    m_durations.Select(0);
    m_durations.SetUnfolded(false);
    ShowFigures(0);
    ShowCtrl(kSettingWindow);
    // The main window stays disabled until OnSettingCancel(), which also closes the window on
    // confirming, enables it again.
    DisableCtrl(kMainWindow);
}

std::optional<ProductionTerms> CManufactureDlg::TermsOf(ProductKind kind) const {
    const CSuperStarCompanyMgr& company = CSuperStarCompanyMgr::Get();
    const CompanyLevelRow* row = company.GetCurrentLevelRow();
    // No row for the company's level means no terms, which is not the same as an output of 0.
    if (!row) return std::nullopt;
    return ProductionTerms{.outputPerHalfHour = static_cast<uint32_t>(row->output),
                           .outputBonus = company.GetTechValue(AgencyTech::kOutput, 0),
                           .costCut = company.GetTechValue(CostTechOf(kind), 0)};
}

void CManufactureDlg::ShowFigures(int durationRow) {
    const StarInfo* star = SettingStar();
    const std::optional<ProductionTerms> terms = TermsOf(m_productKind);
    // Without a row of the company's level there is nothing to reckon with.
    if (!terms) {
        // Cleared as well, since OnSettingEnter() adds it to the stock and would otherwise use the
        // figure of an earlier setting.
        m_nShownOutput = 0;
        Find<CCtlLabel>("ProduceOutput").SetText("");
        Find<CCtlLabel>("ProduceCost").SetText("");
        Find<CCtlLabel>("ProduceProfit").SetText("");
        return;
    }
    // Attributes count from 0 and kinds from 1: records use the first attribute, films the second,
    // magazines the third.
    const float attribute = star ? star->attr[static_cast<size_t>(m_productKind) - 1] : 0.0f;
    const ProductionFigures figures = CalcProduction(durationRow, *terms, attribute);
    m_nShownOutput = figures.output;
    Find<CCtlLabel>("ProduceOutput").SetTextF("%d", figures.output);
    // The star may be gone; the output above is still shown, while cost and profit are left as
    // they are.
    if (!star) return;
    Find<CCtlLabel>("ProduceCost").SetTextF("%d星币", figures.cost);
    Find<CCtlLabel>("ProduceProfit").SetTextF("%d星币", figures.profit);
}

void CManufactureDlg::OnSettingCancel() {
    Find<CCtlStatic>(kSettingWindow).Call(&CCtlStatic::EnableWheelScroll, false);
    m_durations.Select(0);
    m_durations.SetUnfolded(false);
    HideCtrl(kSettingWindow);
    EnableCtrl(kMainWindow);
}

void CManufactureDlg::OnSettingEnter() {
    const StarInfo* star = SettingStar();
    if (!star) return;
    // The stock is indexed by the kind itself, unlike the attributes, which start one lower.
    const int32_t stock = star->stock[static_cast<size_t>(m_productKind)];
    // Goods with no stock need a free slot of their own; goods already in stock are measured
    // against the shelf's capacity alone.
    if (stock == 0 && !CSuperStarCompanyMgr::Get().HasFreeStarSlot()) {
        Ask(kNoFreeShelf, [this] { Produce(); });
        return;
    }
    const std::optional<uint32_t> capacity = CSuperStarCompanyMgr::Get().GetShelfCapacity();
    // With 200 in stock, 350 to come and room for 500, the 550 do not fit and the player is asked.
    // An unknown capacity raises no question.
    if (capacity && *capacity < m_nShownOutput + static_cast<uint32_t>(stock)) {
        Ask(kShelfTooSmall, [this] { Produce(); });
        return;
    }
    Produce();
}

void CManufactureDlg::Produce() {
    // Looked up again, as the player may have left the question open for a while.
    const StarInfo* star = SettingStar();
    if (!star) return;
    // Read before the window closes: OnSettingCancel() selects row 0, and the request would then
    // go out with the shortest duration.
    const int duration = m_durations.GetSelection();
    OnSettingCancel();
    // Marks the moment of sending, from which OnProduceReply() reckons how long the answer took.
    MarkRequestSent(AgencyTimer::kProductions);
    SendRequest(ProduceReq{star->id, static_cast<int32_t>(m_productKind), DurationMinutes(duration)});
}

void CManufactureDlg::OnProduceReply(const ProduceAck& ack) {
    // A refusal changes neither the takings nor the star, so the list needs no rebuilding.
    if (ack.result != 0) {
        kProduceRefusals.Show(ack.result);
        return;
    }
    // The server's countdown started when it answered: the time the answer took comes off.
    const uint32_t left = LessReplyDelay(AgencyTimer::kProductions, static_cast<uint32_t>(std::max(ack.remaining, 0)));
    CTimerMgr& timers = CTimerMgr::Get();
    timers.RestartGroup(AgencyTimer::kProductions);
    timers.SetCountdown(AgencyTimer::kProductions, ProductionKey(OwnName(), ack.starId), left);
    // The cost comes off before the star is looked up, so it counts even if the star is not found.
    if (SuperStarCompanyInfo* company = CSuperStarCompanyMgr::Get().GetCompany())
        company->takings = SaturatingSub(company->takings, ack.cost);
    CSuperStarData& stars = CSuperStarData::Get();
    StarInfo* star = stars.FindStarById(ack.starId);
    if (!star) return;
    star->produceKind = static_cast<ProductKind>(ack.kind);
    star->produceAmount = ack.amount;
    star->produceMinutes = ack.minutes;
    star->remainSeconds = ack.remaining;
    // The state changes after the production's figures are in place, so a star in the producing
    // state already has its kind, amount and length.
    stars.SetStarState(ack.starId, StarState::Producing);
    RefreshStarList();
}

void CManufactureDlg::OnSpeedUpButton(int slot) {
    // Checked here too, because this is reached both from the speed-up button and from the
    // magazine button in the same place.
    if (!IsSubButtonShown(Find<CCtlComboButton>("SpeedUp"), slot)) return;
    const CCtlReportList* list = Find<CCtlReportList>("StarList").Get();
    const StarInfo* star = list ? StarOfRow(list->GetTopIndex() + slot) : nullptr;
    if (!star) return;
    // The panel needs the star beyond this call: Update() refreshes its time left and
    // OnSpeedUpChosen() names it to the server.
    m_nSpeedUpStarId = star->id;
    m_speedUp.Show();
}

void CManufactureDlg::OnSpeedUpChosen(int row) {
    // With no row chosen the panel hears -1, which goes to the server as it is.
    if (SecondsLeft(m_nSpeedUpStarId) == 0) return;
    // It costs M coins: it goes out once the security password has been given.
    SendSpend(ProductionSpeedUpReq{m_nSpeedUpStarId, row});
}
