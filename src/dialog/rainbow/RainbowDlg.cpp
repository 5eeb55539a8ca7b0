/*
 * Shows the state of the day's colour task and turns the buttons into requests to the server. Load
 * gathers the cup controls, binds buttons and replies, then draws the state once with Refresh.
 * Draws, submissions, saving, resetting and skipping the wait ask a yes/no question first, and the
 * OnConfirm methods send. A successful answer is stored in the shared CRainbow object where it
 * changes something, and Refresh draws from that object; a refusal shows a text from the table of
 * its request. Saving, resetting, skipping the wait and the M coin draw go through m_spend, whose
 * TakeAnswer their replies have to call.
 */
#include "dialog/rainbow/RainbowDlg.h"

#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlLabel.h"
#include "2DControl/dialog/ResultTexts.h"
#include "base/Gbk.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/msg/Hall.h"
#include "net/msg/Player.h"
#include "system/InstanceMgr.h"

using namespace Ctl2D;

namespace {

constexpr int kCupCount = 7;
// Colours run from 0 to 6 and share their numbers with the cups, so a task value above 6 names no
// colour and is not sent.
constexpr uint8_t kLastColour = kCupCount - 1;
constexpr uint32_t kMinuteMs = 60000;

constexpr std::string_view kPanels[] = {"RainbowTransformBGRoot", "RainbowMissionABGRoot", "RainbowMissionBBGRoot",
                                        "RainbowMissionCompletedBGRoot"};
// The order matters: OnModeBox indexes this array with tag - 1 and stores the same number as the
// RainbowTransform.
constexpr std::string_view kModeBoxes[] = {"RainbowDlg_Free_Transform_chk", "RainbowDlg_GB_Transform_chk",
                                           "RainbowDlg_MB_Transform_chk"};
constexpr std::string_view kSubmit = "RainbowDlg_Mission_Submission", kSave = "RainbowDlg_Mission_Save",
                           kAccept = "RainbowDlg_Mission_Accept", kReset = "RainbowDlg_Mission_Reload",
                           kTransform = "RainbowDlg_Transform";
constexpr std::string_view kFastQuestion = "快速完成了20环任务，您可以提交任务一次获得所有的奖励";

// A refusal that a table does not list shows nothing.
const CResultTexts kAcceptRefusals(
    {{-1, "任务颜色错误"}, {-2, "当前没刷到这个颜色的任务"}, {-3, "该任务已经接受"}, {-4, "数据库错误"}},
    kOtherResultsPassInSilence);
// The codes belong to one request each: -2 means too few M coins for a reset but a colour that was
// not drawn for a submission, so the tables can't be merged.
const CResultTexts kSubmitRefusals({{-1, "任务颜色错误"},
                                    {-2, "当前没刷到这个颜色的任务"},
                                    {-3, "任务未完成"},
                                    {-4, "M币不足"},
                                    {-5, "数据库错误"},
                                    {-6, "当前未接受到这个颜色的任务"},
                                    {-7, "当前做的不是该小任务"},
                                    {-8, "该任务已提交"},
                                    {-9, "小任务编号不对"}},
                                   kOtherResultsPassInSilence);
const CResultTexts kResetRefusals({{-1, "数据库错误"}, {-2, "M币不足"}, {-3, "今天任务已完成"}, {-4, "当前没有接任务"}},
                                  kOtherResultsPassInSilence);
const CResultTexts kTransformRefusals({{-1, "刷新失败"},
                                       {-2, "M币不足"},
                                       {-3, "当前任务已接"},
                                       {-4, "冷却时间未到"},
                                       {-5, "数据库错误"},
                                       {-6, "已经是最高任务"},
                                       {-7, "GB不够"},
                                       {-8, "刷新方式不对"}},
                                      kOtherResultsPassInSilence);
const CResultTexts kSkipWaitRefusals({{-1, "数据库错误"}, {-2, "M币不足"}, {-3, "冷却时间已过"}},
                                     kOtherResultsPassInSilence);
const CResultTexts kSaveRefusals(
    {{-1, "数据库错误"}, {-2, "M币不足"}, {-3, "当前任务已接"}, {-4, "颜色不对，紫色不需要保留"}},
    kOtherResultsPassInSilence);

// Returns the manager's own object, so what a handler stores outlives this dialog. A handler that
// writes has to hold it by reference, as a copy would lose the change.
CRainbow& Rainbow() {
    return CPlayerInfoMgr::Get().Rainbow();
}

uint8_t OwnSex() {
    const CPlayerInfo* own = OwnPlayer();
    return own ? own->m_bySex : kMale;
}

}  // namespace

CRainbowDlg::CRainbowDlg()
    : CDlgBase({.layout = "RainbowDlg\\RainbowDlg.xml", .effects = DlgEffect::All, .closeOnEscape = true}) {}

void CRainbowDlg::Load() {
    for (int cup = 0; cup < kCupCount; ++cup) {
        // Only the cups that the layout has.
        const auto enter = [cup, this](Cups& cups, std::string_view format) {
            // The map keys are the cup numbers, so a cup that the layout lacks leaves a gap and
            // does not shift the others.
            if (const CtlHandle<> control = FindOptional(Format(format, cup))) cups.emplace(cup, control);
        };
        enter(m_cups, "RainbowCup%dBG");
        enter(m_nowCups, "RainbowNowCup%dBG");
        enter(m_nextCups, "RainbowNextCup%dBG");
    }
    BindButtons();
    ListenForReplies();
    DisableCtrl("RainbowDlg_Mission_FastA");
    DisableCtrl("RainbowDlg_Mission_FastB");
    Refresh();
}

void CRainbowDlg::BindButtons() {
    OnClick("RainbowDlg_Close", [this] { OnClose(); });
    for (const std::string_view box : kModeBoxes) {
        const CtlHandle<> control = Find(box);
        const int tag = control ? LeadingInt(control.Get()->GetTagText()) : 0;
        OnClick(control, [this, tag] { OnModeBox(tag); });
    }
    OnClick(kTransform, [this] { OnTransform(); });
    OnClick(kSubmit, [this] { Ask(MessageKind::YesNo, "提交该任务,是否继续?", [this] { OnConfirmSubmit(); }); });
    for (const char* fast : {"RainbowDlg_Mission_FastA", "RainbowDlg_Mission_FastB"})
        OnClick(fast, [this] { Ask(MessageKind::YesNo, kFastQuestion, [this] { OnConfirmSubmit(); }); });
    OnClick("RainbowDlg_FastMissionA_GB_chk",
            [this] { OnFastBox("RainbowDlg_FastMissionA_GB_chk", "RainbowDlg_Mission_FastA"); });
    OnClick("RainbowDlg_FastMissionB_GB_chk",
            [this] { OnFastBox("RainbowDlg_FastMissionB_GB_chk", "RainbowDlg_Mission_FastB"); });
    OnClick(kAccept, [this] { OnAccept(); });
    OnClick(kSave, [this] {
        Ask(MessageKind::YesNo,
            Format("是否愿意花费%dM币保留当前进度？第二天可以从保留处继续变幻任务直到红色为止哦！",
                   Rainbow().m_nSaveResetPrice),
            [this] { OnConfirmSave(); });
    });
    OnClick(kReset, [this] {
        Ask(MessageKind::YesNo, Format("重置任务需要花费%dM币,是否继续?", Rainbow().m_nSaveResetPrice),
            [this] { OnConfirmReset(); });
    });
    OnClick("RainbowDlg_Add", [this] {
        Ask(MessageKind::YesNo, Format("是否花费%dM币跳过等待时间？", Rainbow().m_nSkipWaitPrice),
            [this] { OnConfirmSkipWait(); });
    });
}

void CRainbowDlg::OnAccept() {
    if (Rainbow().m_byRainbowTask <= kLastColour) Send(RainbowAcceptReq{Rainbow().m_byRainbowTask});
}

// Saving, resetting and skipping the wait cost M coins.
void CRainbowDlg::OnConfirmSave() {
    m_spend.Send(RainbowSaveReq{});
}

void CRainbowDlg::OnConfirmReset() {
    m_spend.Send(RainbowResetReq{});
}

void CRainbowDlg::OnConfirmSkipWait() {
    m_spend.Send(RainbowSkipWaitReq{});
}

void CRainbowDlg::ListenForReplies() {
    OnMessage(this, &CRainbowDlg::OnAccepted);
    OnMessage(this, &CRainbowDlg::OnSubmitted);
    OnMessage<RainbowResetAck>([this](const RainbowResetAck& ack) { OnReset(ack.result); });
    OnMessage(this, &CRainbowDlg::OnTransformed);
    OnMessage<RainbowSkipWaitAck>([this](const RainbowSkipWaitAck& ack) { OnWaitSkipped(ack.result); });
    OnMessage<RainbowSaveAck>([this](const RainbowSaveAck& ack) { OnSaved(ack.result); });
    OnMessage(this, &CRainbowDlg::OnWaitTime);
}

void CRainbowDlg::OnWaitTime(const RainbowCooldownAck& ack) {
    Rainbow().m_nCooldownMinutes = static_cast<int32_t>(ack.minutes);
    ShowTimer();
}

void CRainbowDlg::Update() {
    // Once the flag is false this stops calling ShowTimer, so only Refresh or OnWaitTime can set
    // the clock going again.
    if (m_bCooldownRunning) ShowTimer();
}

void CRainbowDlg::Refresh() {
    ShowCups();
    ShowCupRewards();
    ShowStagePanel();
    ShowTimer();
    ShowRedTimes();
}

void CRainbowDlg::ShowRedTimes() {
    Find<CCtlLabel>("RainbowDlgRedTimesBG").SetTextF("%d", Rainbow().m_nRedTimes);
}

void CRainbowDlg::ShowCups() {
    // Cups fill up to the current colour: with task 2 the cups 0, 1 and 2 show, and with task 0
    // just the first.
    for (const auto& [cup, control] : m_cups) control.SetVisible(Rainbow().m_byRainbowTask >= cup);
}

void CRainbowDlg::ShowCupRewards() {
    const CRainbow& rainbow = Rainbow();
    // These are int so that a task of 255 gives a next of 256; cast to uint8_t that would become
    // 0, the first colour, so the text is left empty above UINT8_MAX. At colour 6 next is 7, a
    // number no cup has, so the next cups are all hidden.
    const int now = rainbow.m_byRainbowTask, next = now + 1;
    const CtlHandle<CCtlLabel> nowText = Find<CCtlLabel>("RainbowNowCupMission"),
                               nextText = Find<CCtlLabel>("RainbowNextCupMission");
    nowText.SetText("");
    nextText.SetText("");
    for (const auto& [cup, control] : m_nowCups) control.SetVisible(cup == now);
    nowText.SetText(rainbow.GetRainbowColorRewardText(static_cast<uint8_t>(now), OwnSex()));
    for (const auto& [cup, control] : m_nextCups) control.SetVisible(cup == next);
    // The table has no row past the last colour, which leaves the text empty.
    if (next <= UINT8_MAX) nextText.SetText(rainbow.GetRainbowColorRewardText(static_cast<uint8_t>(next), OwnSex()));
}

void CRainbowDlg::ShowStagePanel() {
    // All panels go first, so that at most one is left whichever stage follows.
    for (const std::string_view panel : kPanels) HideCtrl(panel);
    const CRainbow& rainbow = Rainbow();
    if (!rainbow.m_bAccepted) return ShowTransformPanel();
    switch (rainbow.m_stage) {
    case RainbowStage::Running: return ShowMissionPanel(false);
    case RainbowStage::ReadyToSubmit: return ShowMissionPanel(true);
    case RainbowStage::Completed: return ShowCompletedPanel();
    }
    // Another stage shows no panel and leaves the buttons as they are.
}

// The way has to be picked anew after each Refresh that ends here: the boxes are cleared and the
// draw button stays off until OnModeBox turns it on.
void CRainbowDlg::ShowTransformPanel() {
    ShowCtrl("RainbowTransformBGRoot");
    for (const std::string_view box : kModeBoxes) Find<CCtlButton>(box).SetChecked(false);
    DisableCtrl(kTransform);
    DisableCtrl(kSubmit);
    EnableCtrl(kSave);
    EnableCtrl(kAccept);
    EnableCtrl(kReset);
}

void CRainbowDlg::ShowMissionPanel(bool readyToSubmit) {
    const CRainbow& rainbow = Rainbow();
    // Panels A and B carry the same fast controls, under names that differ in this letter alone.
    const char* letter = readyToSubmit ? "B" : "A";
    ShowCtrl(readyToSubmit ? "RainbowMissionBBGRoot" : "RainbowMissionABGRoot");
    if (!readyToSubmit) {
        // m_byRing counts from 0 and the player sees it from 1: ring 0 reads as 1.
        Find<CCtlLabel>("RainbowMissionNumBG").SetNumber(rainbow.m_byRing + 1);
        Find<CCtlLabel>("RainbowMissionBG").SetText(rainbow.GetRainbowMissionText(rainbow.m_byRing));
        Find<CCtlLabel>("RainbowHortationBG").SetText(rainbow.GetRainbowSingleRewardText(rainbow.m_byRing, OwnSex()));
    }
    Find<CCtlButton>(Format("RainbowDlg_FastMission%s_GB_chk", letter)).SetChecked(false);
    EnableCtrl(Format("RainbowDlg_Mission_Fast%s", letter), m_bFast);
    Find<CCtlLabel>(Format("RainbowFastCost%sBG", letter)).SetTextF("%dM", rainbow.m_nFastCompletePrice);
    EnableCtrl(kSubmit, readyToSubmit);
    DisableCtrl(kSave);
    DisableCtrl(kAccept);
    EnableCtrl(kReset);
}

void CRainbowDlg::ShowCompletedPanel() {
    ShowCtrl("RainbowMissionCompletedBGRoot");
    for (const std::string_view button : {kSubmit, kSave, kAccept, kReset}) DisableCtrl(button);
}

void CRainbowDlg::ShowTimer() {
    const CRainbow& rainbow = Rainbow();
    uint32_t minutes = 0, seconds = 0;
    m_bCooldownRunning = rainbow.m_nWaitStart != 0;
    if (m_bCooldownRunning) {
        const uint32_t length = static_cast<uint32_t>(rainbow.m_nCooldownMinutes) * kMinuteMs;
        // Unsigned: once the wait is over the remainder wraps past the length.
        const uint32_t remaining = length + rainbow.m_nWaitStart - LocalTime().Now();
        // With 5 minutes the length is 300000. At 90 seconds after the start 210000 is left, shown
        // as 00:3:30. One millisecond past the end the remainder is 4294967295, far above the
        // length, so both figures stay 0. A cooldown of 0 minutes gives a length of 0, which no
        // remainder is below, and that is how OnReset and OnWaitSkipped clear the clock without
        // touching the start.
        if (remaining < length) {
            minutes = remaining / kMinuteMs;
            seconds = remaining / 1000 % 60;
        }
    }
    Find<CCtlLabel>("RainbowTimeBG").SetTextF("00:%d:%d", minutes, seconds);
}

void CRainbowDlg::OnModeBox(int tag) {
    // A tag of 0 would become index -1, and 4 would run past the three boxes.
    if (tag < 1 || tag > 3) return;
    for (const std::string_view box : kModeBoxes) Find<CCtlButton>(box).SetChecked(false);
    Find<CCtlButton>(kModeBoxes[tag - 1]).SetChecked(true);
    EnableCtrl(kTransform);
    // OnTransform and OnConfirmTransform read the way from the shared state, not from the boxes.
    Rainbow().m_nRainbowColumn = static_cast<RainbowTransform>(tag - 1);
    ShowBonus();
}

void CRainbowDlg::ShowBonus() {
    const std::optional<RainbowBonus> bonus = Rainbow().GetRainbowColorValues();
    if (!bonus) return;
    // With 30 shown and a value of 5 the labels read 30%+ and 5%; with a value of 0 they read 30%
    // and nothing.
    Find<CCtlLabel>("RainbowBaseBG").SetText(Format("%d%%", bonus->shown) + (bonus->value > 0 ? "+" : ""));
    Find<CCtlLabel>("RainbowBaseAddBG").SetText(bonus->value < 1 ? "" : Format("%d%%", bonus->value));
}

void CRainbowDlg::OnFastBox(std::string_view box, std::string_view button) {
    m_bFast = Find<CCtlButton>(box).IsChecked();
    EnableCtrl(button, m_bFast);
}

void CRainbowDlg::OnTransform() {
    const CRainbow& rainbow = Rainbow();
    const RainbowTransform mode = rainbow.m_nRainbowColumn;
    const std::optional<int32_t> price = rainbow.GetRainbowColorValue();
    // A price that the tables do not know, and a way that has no words, leave the question without a text.
    std::string question;
    if (mode == RainbowTransform::Free) question = "免费的七彩变幻任务,是否继续?";
    else if (mode == RainbowTransform::GCoins && price)
        question = Format("七彩变幻任务需要花费%dG币,是否继续?", *price);
    else if (mode == RainbowTransform::MCoins && price)
        question = Format("七彩变幻任务需要花费%dM币,是否继续?", *price);
    // The question hands on neither way nor price; OnConfirmTransform reads the way again once the
    // player agrees.
    Ask(MessageKind::YesNo, question, [this] { OnConfirmTransform(); });
}

void CRainbowDlg::OnConfirmTransform() {
    constexpr uint32_t kLastWay = 3;
    const auto mode = static_cast<uint32_t>(Rainbow().m_nRainbowColumn);
    // As unsigned, a negative way becomes a huge number, so this one test drops it too.
    if (mode > kLastWay) return;
    if (Rainbow().m_nRainbowColumn == RainbowTransform::MCoins) m_spend.Send(RainbowTransformReq{mode});
    else Send(RainbowTransformReq{mode});
}

void CRainbowDlg::OnConfirmSubmit() {
    const CRainbow& rainbow = Rainbow();
    if (rainbow.m_byRainbowTask > kLastColour) return;
    // The submit button and the fast buttons all end here, so m_bFast alone tells them apart: a
    // fast submission sends ring 0, an ordinary one the ring in progress.
    Send(RainbowSubmitReq{rainbow.m_byRainbowTask, static_cast<uint8_t>(m_bFast),
                          m_bFast ? uint8_t{0} : rainbow.m_byRing});
}

void CRainbowDlg::OnClose() {
    // No balance is changed by this dialog itself, so the current ones are asked for on the way
    // out.
    Send(BalancesReq{});
    Close();
}

void CRainbowDlg::OnAccepted(const RainbowAcceptAck& ack) {
    if (ack.result != 0) return static_cast<void>(kAcceptRefusals.Show(ack.result));
    CRainbow& rainbow = Rainbow();
    // The colour comes from the answer, not from what was requested. m_bAccepted has to be set
    // before Refresh, or the draw panel would show again.
    rainbow.m_byRainbowTask = ack.colour;
    rainbow.m_bAccepted = true;
    rainbow.m_byRing = 0;
    Refresh();
    Notice("接受任务成功");
}

void CRainbowDlg::OnSubmitted(const RainbowSubmitAck& ack) {
    if (ack.result != 0) return static_cast<void>(kSubmitRefusals.Show(ack.result));
    constexpr uint8_t kRings = 20;
    CRainbow& rainbow = Rainbow();
    const bool fast = ack.fast == 1;
    rainbow.m_byRainbowTask = ack.colour;
    rainbow.m_byRing = ack.ring;
    // Set before Refresh because ShowStagePanel picks the panel by it: a fast answer or ring 20
    // draws the completed panel, ring 5 the panel of a running task.
    rainbow.m_stage = fast || ack.ring == kRings ? RainbowStage::Completed : RainbowStage::Running;
    Refresh();
    if (fast) {
        rainbow.m_byRing = kRings - 1;
        rainbow.m_stage = RainbowStage::Completed;
        Notice(kFastQuestion);
    } else {
        rainbow.m_stage = RainbowStage::Running;
        Notice("提交任务成功");
    }
}

void CRainbowDlg::OnReset(int32_t result) {
    // This comes before the result is looked at, so that a refusal counts as the answer to the
    // pending spend as well.
    m_spend.TakeAnswer();
    if (result != 0) return static_cast<void>(kResetRefusals.Show(result));
    CRainbow& rainbow = Rainbow();
    rainbow.m_nCooldownMinutes = 0;
    rainbow.m_byRainbowTask = 0;
    rainbow.m_byRing = 0;
    rainbow.m_stage = RainbowStage::Running;
    // This sends ShowStagePanel back to the draw panel, whatever the stage.
    rainbow.m_bAccepted = false;
    Refresh();
    Notice("重置任务任务成功");
}

void CRainbowDlg::OnTransformed(const RainbowTransformAck& ack) {
    m_spend.TakeAnswer();
    if (ack.result == 0) {
        CRainbow& rainbow = Rainbow();
        rainbow.m_nRainbowColumn = static_cast<RainbowTransform>(ack.mode);
        rainbow.m_byRainbowTask = ack.colour;
        rainbow.m_nRainbowBase = static_cast<int32_t>(ack.bonus);
        rainbow.m_nCooldownMinutes = static_cast<int32_t>(ack.cooldownMinutes);
        Refresh();
        Notice("七彩变幻成功");
    } else {
        kTransformRefusals.Show(ack.result);
    }
    // Asked after a refusal too; the answer arrives in OnWaitTime and renews the cooldown shown.
    Send(RainbowCooldownReq{});
}

void CRainbowDlg::OnWaitSkipped(int32_t result) {
    m_spend.TakeAnswer();
    if (result != 0) return static_cast<void>(kSkipWaitRefusals.Show(result));
    Rainbow().m_nCooldownMinutes = 0;
    Refresh();
    Notice("冷却时间已清除");
}

void CRainbowDlg::OnSaved(int32_t result) {
    m_spend.TakeAnswer();
    if (result != 0) return static_cast<void>(kSaveRefusals.Show(result));
    // No field has changed here, so Refresh draws the same state again, which also clears the mode
    // boxes when the draw panel is up.
    Refresh();
    Notice("保留进度成功！");
}
