/*
 * Runs the wing dialog as a chain of requests and answers. Load asks for the list of wings, the
 * list's answer asks for the first wing's info, and that answer stores level and task count before
 * it asks for the tasks of the current tab. The task answers set m_bMainTab, store the states and
 * redraw the five rows through OnScroll. Buying, completing and levelling up don't edit the task
 * states here but ask the server again once answered. Handlers read ShownKind, m_nLevel and
 * m_nMainCount, so info has to arrive before tasks.
 */
#include "dialog/wing/ChibangDlg.h"

#include <algorithm>

#include "2DControl/controls/Ctl3StateButton.h"
#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlProgressBar.h"
#include "2DControl/controls/CtlScrollBar.h"
#include "2DControl/dialog/ResultTexts.h"
#include "avatar/view/CtlAvtShow.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/msg/Item.h"
#include "net/msg/Wing.h"
#include "sound/PlaySE.h"
#include "system/InstanceMgr.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

namespace {

constexpr int kLevelUpEffect = 556, kLevelUpSound = 348;
constexpr uint32_t kLevelUpEffectMs = 1500;
constexpr uint32_t kIconFrameMs = 200;
constexpr int kWingIcons = 7;
// Five rows show at most ten tasks, so position 5 brings tasks 5 to 9 into view and is the last
// one needed.
constexpr int kLastScroll = 5;
// The bar ends at 99, so full growth, 100 percent, is drawn as 99.
constexpr int kBarMax = 99;
constexpr size_t kWingSlot = 8;

namespace TaskState {
// The dialog also has a method named TaskState. Name lookup before `::` ignores functions, so both
// can be used side by side in its methods.
constexpr int32_t kNotBought = 0, kOpen = 1, kCompleted = 2;
}

// Set as the picture of a mark to make it show nothing.
constexpr std::string_view kBlank = "ChibangDlg\\empty.an";
constexpr std::string_view kRefreshing = "是任务刷新中，请稍候再试（0点任务刷新的时候会出现)";

// The task and level-up answers tell nothing for the results that they do not list.
const CResultTexts kTaskAnswers({{0, "成功"}, {1, "钱不够"}, {2, "任务已接受或已完成"}, {4, kRefreshing}},
                                kOtherResultsPassInSilence);
const CResultTexts kLevelUpRefusals({{WingLevelUpAck::kShortOfGrowth, "成长值不足"}, {4, kRefreshing}},
                                    kOtherResultsPassInSilence);

/// Each a control of one task row.
constexpr const char* kRowControls[] = {"Assignment%d", "accomplishM%d", "accomplish%d",
                                        "BuyLable%d",   "AssignmentT%d", "ServerState%d"};
// The row controls that carry a picture. The two left out are the text label and the button, which
// are cleared in their own ways.
constexpr const char* kRowMarks[] = {"Assignment%d", "accomplishM%d", "accomplish%d", "BuyLable%d"};

}  // namespace

CChibangDlg::CChibangDlg()
    : CDlgBase({.layout = "ChibangDlg\\ChinbangDlg.xml",
                .effects = DlgEffect::All,
                .closeButton = "xButton",
                .closeOnEscape = true}) {}

CChibangDlg::~CChibangDlg() {
    // The dialog may go within the effect's running time, and then no Update is left to stop it.
    m_levelUpEffect.Stop();
}

void CChibangDlg::Load() {
    std::vector<PictureRecord> icons;
    // The picture names count from 1, so the frames are IconE1 to IconE7.
    for (int icon = 1; icon <= kWingIcons; ++icon)
        icons.push_back(CUIPicMgr::Get().GetPicFormat(nullptr, "ChibangDlg\\IconE%d.an", icon));
    Find<CCtlStatic>("IcomS").With([&](CCtlStatic& animation) {
        animation.SetFrameInterval(kIconFrameMs);
        animation.SetBackgroundFrames(std::move(icons));
        // The icons belong to the extra tab, and ShowTab shows them when that tab is chosen.
        animation.SetVisible(false);
    });
    Find<CCtlProgressBar>("experienceMap").Call(&CCtlProgressBar::SetRange, 0, kBarMax);
    Find<CCtlScrollBar>("ScrollBar").Call(&CCtlScrollBar::SetRange, 0, kLastScroll);
    BindControls();
    // The handlers stand before the first request goes out, so its answer finds them in place.
    ListenForReplies();
    ClearRows();
    Send(WingListReq{});
}

void CChibangDlg::BindControls() {
    OnClick("upButton", [this] { OnLevelUp(); });
    OnClick("NextButton", [this] { OnNext(); });
    OnClick("BackButton", [this] { OnBack(); });
    OnClick("immediacyButton", [this] { OnCompleteAll(); });
    OnClick("ServerNow", [this] { OnMainTab(); });
    OnClick("ServerNow1", [this] { OnExtraTab(); });
    // The handler gets the row on screen, not the task. OnTaskRow adds the scroll position.
    OnClickEach("ServerState%d", kRows, [this](int row) { OnTaskRow(row); });
    Listen(Find<CCtlScrollBar>("ScrollBar"), &CCtlScrollBar::OnPosChanged,
           [this](CCtlBase*, int position) { OnScroll(position); });
}

void CChibangDlg::ListenForReplies() {
    OnMessage(this, &CChibangDlg::OnWingList);
    OnMessage(this, &CChibangDlg::OnWingInfo);
    OnMessage(this, &CChibangDlg::OnMainTasks);
    OnMessage(this, &CChibangDlg::OnExtraTasks);
    OnMessage(this, &CChibangDlg::OnLevelUpAnswer);
    OnMessage<WingCompleteAck>([this](const WingCompleteAck& ack) { OnCompleteAnswer(ack.result); });
    OnMessage<WingBuyAck>([this](const WingBuyAck& ack) { OnBuyAnswer(ack.result); });
}

void CChibangDlg::OnShow() {
    ShowCtrl("Avt_ChiBang");
}

void CChibangDlg::OnHide() {
    HideCtrl("Avt_ChiBang");
}

void CChibangDlg::Update() {
    m_levelUpEffect.SetTransform({-44.0f, 10.0f, 0.0f}, {0, 0, 0}, {-10.0f, 4.0f, 4.0f});
    // The flag limits this to one Stop per effect, and keeps a start time of 0 from counting
    // before the first level-up.
    if (m_bEffectPlaying && LocalTime().Now() - m_dwEffectStart > kLevelUpEffectMs) {
        m_levelUpEffect.Stop();
        m_bEffectPlaying = false;
    }
}

// Gives 0 while no list has arrived, so callers need no check of their own before building a
// request.
int32_t CChibangDlg::ShownKind() const {
    return m_nWing < m_kinds.size() ? m_kinds[m_nWing] : 0;
}

void CChibangDlg::OnWingList(const WingListAck& ack) {
    ShowTab(true);
    const bool single = ack.kinds.size() == 1;
    EnableCtrl("NextButton", !single);
    DisableCtrl("BackButton");
    m_nWing = 0;
    // Without a wing there is nothing to show. Returning here also keeps a request for kind 0 from
    // being sent.
    if (ack.kinds.empty()) {
        Notice("你还未拥有成长翅膀");
        return Close();
    }
    // Stored before the request, because ShownKind reads the kind from here.
    m_kinds = ack.kinds;
    Send(WingInfoReq{ShownKind()});
}

void CChibangDlg::OnBack() {
    if (m_nWing == 0) return;
    --m_nWing;
    // Stepping from wing 1 to wing 0 switches the button off. The next button can always come on,
    // since the wing just left lies ahead.
    EnableCtrl("BackButton", m_nWing > 0);
    ShowTab(true);
    EnableCtrl("NextButton");
    Send(WingInfoReq{ShownKind()});
}

void CChibangDlg::OnNext() {
    // Written with the addition on the left, because size() - 1 would wrap round to a huge number
    // for an empty list.
    if (m_nWing + 1 >= m_kinds.size()) return;
    ++m_nWing;
    EnableCtrl("NextButton", m_nWing + 1 < m_kinds.size());
    ShowTab(true);
    EnableCtrl("BackButton");
    Send(WingInfoReq{ShownKind()});
}

/// The two tab boxes and the wing icons of the extra tab; the tab flag follows the task lists that arrive.
void CChibangDlg::ShowTab(bool main) {
    Find<CCtlButton>("ServerNow").SetChecked(main);
    Find<CCtlButton>("ServerNow1").SetChecked(!main);
    ShowCtrl("IcomS", !main);
}

void CChibangDlg::OnWingInfo(const WingInfoAck& ack) {
    // Beyond this check the level has an entry in the growth table, so the division by `needed`
    // below never meets a 0.
    Require(ack.level >= 1 && ack.level <= kTopWingLevel, "no such wing level");
    m_nLevel = ack.level;
    // OnBack and OnNext tick the main tab in advance. This sets the boxes back to the tab whose
    // list arrived last, which is also the one asked for below.
    ShowTab(m_bMainTab);
    EnableCtrl("immediacyButton", m_bMainTab);
    // Must be set before the main tasks arrive, since OnMainTasks copies this many states.
    m_nMainCount = GetMainTaskCount(m_nLevel);
    const int32_t needed = GetGrowthNeeded(m_nLevel);
    // A wing at the top can't be raised. This comes after the button was enabled for the main tab
    // and overrides it. Below the top only "upButton" is switched on here, while the scroll bar
    // comes back with the task lists.
    if (m_nLevel == kTopWingLevel) {
        for (const char* control : {"immediacyButton", "upButton", "ScrollBar"}) DisableCtrl(control);
    } else {
        EnableCtrl("upButton");
    }
    // The wing is shown on the men's figure, whoever wears it.
    Find<CCtlAvtShow>("Avt_ChiBang").Call(&CCtlAvtShow::ShowItem, GetWingItemCode(ack.baseCode, m_nLevel), true);
    // At level 1, which needs 75, a growth of 50 gives 66 and a growth of 75 gives 100, which the
    // clamp cuts to 99. A very large growth could give more than an int holds, so the value is
    // clamped as 64 bits before it is narrowed.
    const auto percent = static_cast<int64_t>(static_cast<double>(ack.growth) / needed * 100);
    Find<CCtlLabel>("experienceTxt").SetTextF("%d%s%d", ack.growth, "/", needed);
    Find<CCtlProgressBar>("experienceMap").With([percent](CCtlProgressBar& bar) {
        bar.SetPos(static_cast<int>(std::clamp<int64_t>(percent, bar.GetMin(), bar.GetMax())));
    });
    Find<CCtlLabel>("LevelTxt").SetNumber(m_nLevel);
    // The texts have to be in place before the task answer, as OnScroll reads them.
    FillTaskTexts(m_nLevel, ShownKind());
    if (m_bMainTab) Send(WingMainTasksReq{ShownKind()});
    else Send(WingExtraTasksReq{ShownKind()});
}

void CChibangDlg::FillTaskTexts(int32_t level, int32_t kind) {
    // The whole array is replaced, so a kind or level without texts leaves blank labels and not
    // those of the previous wing.
    m_texts = GetWingTaskTexts(level, kind);
}

void CChibangDlg::OnMainTasks(const WingMainTasksAck& ack) {
    if (m_nLevel == kTopWingLevel) {
        DisableRows();
        return DisableCtrl("immediacyButton");
    }
    // The answer may hold more states than the level has tasks, and only the first m_nMainCount
    // are taken. Fewer would let the copy below run past its end.
    Require(std::ssize(ack.states) >= m_nMainCount, "fewer task states than the level has tasks");
    ClearRows();
    // Set before OnScroll, because TaskState picks its array and its limit by this flag.
    m_bMainTab = true;
    std::copy_n(ack.states.begin(), m_nMainCount, m_mainStates.begin());
    Find<CCtlScrollBar>("ScrollBar").Enable().Call(&CCtlScrollBar::SetPos, 0);
    // Called directly so that the rows are redrawn even if the bar already stood at 0.
    OnScroll(0);
}

void CChibangDlg::OnExtraTasks(const WingExtraTasksAck& ack) {
    ClearRows();
    m_bMainTab = false;
    if (m_nLevel == kTopWingLevel) return DisableRows();
    // The states come as an array of fixed size, so no count has to be checked as for the main
    // tasks.
    m_extraStates = ack.states;
    Find<CCtlScrollBar>("ScrollBar").Enable().Call(&CCtlScrollBar::SetPos, 0);
    OnScroll(0);
}

// Wipes the states of both tabs, so new states must be stored after this call and not before it.
void CChibangDlg::ClearRows() {
    m_mainStates.fill(0);
    m_extraStates.fill(0);
    for (int row = 0; row < kRows; ++row) {
        Find<CCtlButton>(Format("ServerState%d", row)).SetChecked(false);
        Find<CCtlLabel>(Format("AssignmentT%d", row)).SetText("");
        for (const char* mark : kRowMarks) Find(Format(mark, row)).SetPicture(kBlank);
    }
}

// What the rows show stays as it is. OnScroll enables them again, row by row, when it next draws a
// task.
void CChibangDlg::DisableRows() {
    for (int row = 0; row < kRows; ++row) {
        for (const char* control : kRowControls) DisableCtrl(Format(control, row));
    }
}

// The limit on the main tab is the level's task count and not the size of the array: at level 3,
// with 8 tasks, task 7 has a state and task 8 has none.
std::optional<int32_t> CChibangDlg::TaskState(int task) const {
    if (task < 0) return std::nullopt;
    if (m_bMainTab) return task < m_nMainCount ? std::optional(m_mainStates[static_cast<size_t>(task)]) : std::nullopt;
    return task < kExtraTaskCount ? std::optional(m_extraStates[static_cast<size_t>(task)]) : std::nullopt;
}

// Redraws every row for that position. At level 3 on the main tab, position 5 puts tasks 5 to 7 in
// the first three rows and leaves the last two blank.
void CChibangDlg::OnScroll(int position) {
    if (position < 0 || position > kLastScroll) return;
    m_nScroll = position;
    for (int row = 0; row < kRows; ++row) {
        const int task = position + row;
        const std::optional<int32_t> state = TaskState(task);
        for (const char* control : kRowControls) EnableCtrl(Format(control, row), state.has_value());
        const auto mark = [&](const char* format, std::string_view picture) {
            Find(Format(format, row)).SetPicture(picture);
        };
        // A row without a task must be blanked explicitly, or it would keep the pictures and text
        // of the previous position.
        if (!state) {
            for (const char* blank : kRowMarks) mark(blank, kBlank);
            Find<CCtlLabel>(Format("AssignmentT%d", row)).SetText("");
            continue;
        }
        // GetWingTaskTexts puts the extra texts behind all the main slots, so extra task 1 is
        // found at kMainTaskSlots + 1.
        const size_t slot = static_cast<size_t>(m_bMainTab ? task : kMainTaskSlots + task);
        Find<CCtlLabel>(Format("AssignmentT%d", row)).SetText(m_texts[slot]);
        // Picture names count from 1, so task 0 uses task1.an on either tab.
        mark("Assignment%d", Format("ChibangDlg\\task%d.an", task + 1));
        const std::string_view completed = *state == TaskState::kCompleted ? "ChibangDlg\\accomplish.an" : kBlank;
        mark("accomplishM%d", completed);
        mark("accomplish%d", completed);
        // Only an extra task is ever bought. Once completed, it loses this mark and gets the two
        // completion marks.
        const bool bought = !m_bMainTab && *state == TaskState::kOpen;
        mark("BuyLable%d", bought ? "ChibangDlg\\Buy.an" : kBlank);
    }
}

void CChibangDlg::OnTaskRow(int row) {
    for (int other = 0; other < kRows; ++other)
        Find<CCtlButton>(Format("ServerState%d", other)).SetChecked(other == row);
    // Kept in a member because the confirmation comes later, when the handlers build their request
    // from it. With the list scrolled to 5, row 2 selects task 7.
    m_nSelected = m_nScroll + row;
    const std::optional<int32_t> state = TaskState(m_nSelected);
    if (!state) return;
    if (*state == TaskState::kCompleted) return Notice("你已经完成该任务");
    // An extra task takes two payments in turn: it is bought first, and a click on it once it is
    // open offers to complete it.
    if (!m_bMainTab && *state == TaskState::kNotBought) {
        return Ask(MessageKind::OkCancel, Format("是否花费%d%s", GetExtraTaskPrice(m_nLevel), "M币购买任务"),
                   [this] { OnConfirmBuy(); });
    }
    // An extra task in a state that it does not have offers nothing.
    if (!m_bMainTab && *state != TaskState::kOpen) return;
    Ask(MessageKind::OkCancel, Format("是否花费%d%s", GetCompletePrice(m_nLevel), "M币完成此任务"),
        [this] { OnConfirmComplete(); });
}

void CChibangDlg::OnConfirmBuy() {
    // A purchase names the extra task by its plain index, without the offset that completion adds.
    m_spend.Send(WingBuyReq{ShownKind(), m_nSelected});
}

void CChibangDlg::OnConfirmComplete() {
    // Main and extra tasks share one numbering in this request: main tasks go by their index,
    // extra ones are shifted by kFirstExtraTask.
    m_spend.Send(
        WingCompleteReq{ShownKind(), m_bMainTab ? m_nSelected : WingCompleteReq::kFirstExtraTask + m_nSelected});
}

// The price is summed from the states last received, for open tasks only. Three open tasks at
// level 3 cost 3 * 700 = 2100.
void CChibangDlg::OnCompleteAll() {
    int32_t sum = 0;
    for (int task = 0; task < m_nMainCount; ++task) {
        if (m_mainStates[static_cast<size_t>(task)] == TaskState::kOpen) sum += GetCompletePrice(m_nLevel);
    }
    if (sum == 0) return Notice("任务已经全部完成");
    Ask(MessageKind::OkCancel, Format("一共需要%d%s", sum, "M币,是否全部完成(额外任务除外)"),
        [this] { OnConfirmCompleteAll(); });
}

void CChibangDlg::OnConfirmCompleteAll() {
    m_spend.Send(WingCompleteReq{ShownKind(), WingCompleteReq::kAllMainTasks});
}

void CChibangDlg::OnCompleteAnswer(int32_t result) {
    // An answer that m_spend doesn't accept is dropped without a message or a reload.
    if (!m_spend.TakeAnswer()) return;
    kTaskAnswers.Show(result);
    // Asks for the info and not just the tasks, so growth and level are renewed too. OnWingInfo
    // then requests the task list.
    Send(WingInfoReq{ShownKind()});
}

void CChibangDlg::OnBuyAnswer(int32_t result) {
    if (!m_spend.TakeAnswer()) return;
    kTaskAnswers.Show(result);
    // The extra list alone is enough here, as growth and level aren't read again after a purchase.
    Send(WingExtraTasksReq{ShownKind()});
}

void CChibangDlg::OnMainTab() {
    ShowTab(true);
    EnableCtrl("immediacyButton");
    // The boxes change at once, but the rows keep the other tab's tasks until the answer arrives.
    Send(WingMainTasksReq{ShownKind()});
}

void CChibangDlg::OnExtraTab() {
    ShowTab(false);
    DisableCtrl("immediacyButton");
    Send(WingExtraTasksReq{ShownKind()});
}

void CChibangDlg::OnLevelUp() {
    // Growth isn't checked here. The server decides, and a shortage comes back as a refusal that
    // OnLevelUpAnswer shows.
    Send(WingLevelUpReq{ShownKind()});
}

void CChibangDlg::OnLevelUpAnswer(const WingLevelUpAck& ack) {
    std::optional<int32_t> raised;
    if (ack.result == WingLevelUpAck::kDone) {
        StartLevelUpEffect();
        // m_nLevel still holds the old level until the info requested below arrives, hence the +
        // 1. A wing of base 28317 raised from level 2 becomes 28319.
        raised = GetWingItemCode(ack.baseCode, m_nLevel + 1);
    } else {
        kLevelUpRefusals.Show(ack.result);
    }
    ShowTab(true);
    if (raised) {
        // The player's own record gets the new look right away, without waiting for the item list.
        if (CPlayerInfo* own = OwnPlayer()) own->m_anEquip[kWingSlot] = *raised;
        Send(ItemListReq{*raised});
    }
    // Sent after a refusal as well, so the dialog ends up showing the server's state either way.
    Send(WingInfoReq{ShownKind()});
}

void CChibangDlg::StartLevelUpEffect() {
    // Where the wing stands on the avatar view.
    const EffectCamera camera{Matrix::LookAt({0, 0, -100}, {}, {0, 1, 0}), Matrix::Perspective(200, 150, 100, 2000)};
    // A second level-up while the effect still runs starts it afresh, and the time below counts
    // from the new start.
    m_levelUpEffect.Stop();
    m_levelUpEffect.Play(kLevelUpEffect, EffectClass::Always, EffectPass::Overlay, &camera);
    PlaySE(kLevelUpSound);
    m_dwEffectStart = LocalTime().Now();
    m_bEffectPlaying = true;
}
