/*
 * Runs the promoter and student windows of the own card and the exchange of study points. Most
 * buttons only send a request, and the window opens or closes when the answer arrives. At most one
 * of the main windows is meant to be up at a time: `OpenPromoterWindow` hides the others and
 * disables the information window, and `ClosePromoterWindows` undoes both. The own player's
 * promoter bytes decide which role buttons show, and they are read again on each tick. A student
 * picked from the list is stored in the card, where the student menu and the card's opener read
 * the name.
 */
#include "dialog/card/CardPromoter.h"

#include <algorithm>

#include "2DControl/QelUIMgr.h"
#include "2DControl/UiLayer.h"
#include "2DControl/controls/CtlEdit.h"
#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlPopMenu.h"
#include "2DControl/controls/CtlProgressBar.h"
#include "2DControl/controls/CtlReportList.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/player/PromoterTexts.h"
#include "dialog/card/PlayerInformationDlg.h"
#include "system/InstanceMgr.h"
#include "system/Screens.h"
#include "system/files/Pack.h"

using namespace Ctl2D;

namespace {

constexpr std::string_view kStudentMenu = "PlayerInformationDlg\\PopMenu.xml";
constexpr const char* kRoleButtons[] = {"Spreader", "Accepter", "SpreaderApply", "AccepterApply", "PointChange"};
constexpr const char* kWindows[] = {"SpreaderApplyWindow", "AccepterApplyWindow", "SpreaderWindow", "AccepterWindow",
                                    "PointChangeWindow"};
constexpr const char* kCloseButtons[] = {"SAColse", "AAClose", "AClose", "SClose", "PCClose"};
/// Yesterday's online time counts up to four hours.
constexpr int32_t kOnlineHoursShown = 4;

/// The role buttons that fit the own player: the first of his promoter bytes that is set decides.
std::vector<const char*> RoleButtonsOf(const CPlayerInfo& own) {
    // The order of the tests settles overlaps: a player with both the promoter and the student
    // byte set gets "PointChange" and "Accepter" but not "Spreader".
    if (own.m_byPromoter) return {"PointChange", "Accepter"};
    if (own.m_byStudent) return {"PointChange", "Spreader"};
    if (own.m_byMayBecomeStudent) return {"PointChange", "AccepterApply", "SpreaderApply"};
    return {"PointChange", "SpreaderApply"};
}

// Shows one of two fixed texts, for success as well as failure; which nonzero result came back
// makes no difference here.
void Refused(std::string_view success, std::string_view failure, int32_t result) {
    Notice(result == 0 ? success : failure);
}

// Unlike `Refused`, this looks up the failure text by the result code.
void Told(std::string_view success, int32_t result) {
    Notice(result == 0 ? success : kCardPromoterErrors.TextFor(result));
}

}  // namespace

void CCardPromoter::Bind() {
    for (const char* window : kWindows) HideCtrl(window);
    for (const char* close : kCloseButtons) OnClick(close, [this] { ClosePromoterWindows(); });
    // These three buttons open nothing themselves. Their windows need data from the server and
    // open in the handlers of the replies, so a failed query leaves the card as it was.
    OnClick("Spreader", [] { Send(OwnPromoterReq{}); });
    OnClick("Accepter", [] { Send(StudentListReq{}); });
    OnClick("PointChange", [] { Send(StudyPointsReq{}); });
    OnClick("SpreaderApply", [this] { OpenPromoterWindow("SpreaderApplyWindow"); });
    OnClick("AccepterApply", [this] { OpenPromoterWindow("AccepterApplyWindow"); });
    BindApplications();
    BindPromoterWindow();
    BindStudentWindow();
    BindExchange();
    BindReplies();
    RefreshRoleButtons();
}

// The own record and the current screen can change without any message to this panel, so the
// buttons are worked out afresh on every tick.
void CCardPromoter::Update() {
    RefreshRoleButtons();
}

void CCardPromoter::RefreshRoleButtons() const {
    // Everything is hidden first, so that a button of an earlier role cannot linger and the early
    // return below leaves none visible.
    for (const char* button : kRoleButtons) HideCtrl(button);
    const StateId screen = IScreens::Get().GetCurrentId();
    const CPlayerInfo* own = OwnPlayer();
    if (!own || !m_card.IsOwnCard() || (screen != StateId::CommunityHall && screen != StateId::Room)) return;
    for (const char* button : RoleButtonsOf(*own)) ShowCtrl(button);
}

void CCardPromoter::ClosePromoterWindows() const {
    for (const char* window : kWindows) HideCtrl(window);
    EnableCtrl("WinPlayerInfo");
}

// Any path that hides a window opened here must enable "WinPlayerInfo" again, or the card stays
// blocked.
void CCardPromoter::OpenPromoterWindow(std::string_view window) const {
    for (const char* other : kWindows) HideCtrl(other);
    DisableCtrl("WinPlayerInfo");
    ShowCtrl(window);
}

void CCardPromoter::BindApplications() {
    // The window stays open until the answer arrives; its handler closes it for either result.
    OnClick("SpreaderApplyWindow_OK", [] { Send(BecomePromoterReq{}); });
    OnClick("SpreaderApplyWindow_Cancel", [this] {
        HideCtrl("SpreaderApplyWindow");
        EnableCtrl("WinPlayerInfo");
    });
    OnClick("AccepterApplyWindow_OK", [this] { OnApplyToPromoter(); });
    OnClick("AccepterApplyWindow_Cancel", [this] {
        Find<CCtlEdit>("SpreaderName").SetText("");
        EnableCtrl("WinPlayerInfo");
        HideCtrl("AccepterApplyWindow");
    });
}

// The names go as typed: the server judges them.

void CCardPromoter::OnApplyToPromoter() {
    Send(ApplyStudentReq{Find<CCtlEdit>("SpreaderName").GetText()});
}

void CCardPromoter::OnEnlistStudent() {
    Send(InviteStudentReq{Find<CCtlEdit>("E_AccepterName").GetText()});
}

void CCardPromoter::BindPromoterWindow() {
    ShowStudentPage(true);
    HideCtrl("EnlistWindow");
    // One pass per tab: "A_MyAccepter" leads to the students and "A_SpreaderDetail" to the
    // details. Both also put away the enlist window.
    for (const bool students : {true, false}) {
        OnClick(students ? "A_MyAccepter" : "A_SpreaderDetail", [this, students] {
            ShowStudentPage(students);
            HideCtrl("EnlistWindow");
        });
    }
    OnClick("A_ShowEnlist", [this] {
        DisableCtrl("AccepterWindow");
        ShowCtrl("EnlistWindow");
        EnableCtrl("EnlistWindow");
    });
    OnClick("E_Enlist", [this] { OnEnlistStudent(); });
    OnClick("E_Cancel", [this] {
        HideCtrl("EnlistWindow");
        EnableCtrl("AccepterWindow");
    });
    OnClick("A_quit", [this] {
        // The window is blocked while the question is open, so both answers have to enable it
        // again.
        DisableCtrl("AccepterWindow");
        Ask(
            "辞去推广员会解除与所有学员的关系，您确定要辞去推广员身份吗？",
            [this] {
                Send(ResignPromoterReq{});
                EnableCtrl("AccepterWindow");
            },
            [this] { EnableCtrl("AccepterWindow"); });
    });
    const auto list = Find<CCtlReportList>("AccepterList");
    Listen(list, &CCtlReportList::OnSelect, [this](CCtlBase*, int row) { OnStudentChosen(row); });
}

// The two pages are exact opposites. For true, the student list shows together with the button
// that leads to the details; for false, the details show with the button that leads back.
void CCardPromoter::ShowStudentPage(bool students) const {
    ShowCtrl("MyAccepterWindow", students);
    ShowCtrl("A_SpreaderDetail", students);
    ShowCtrl("A_MyAccepterBG", students);
    ShowCtrl("SpreaderDetailWindow", !students);
    ShowCtrl("A_MyAccepter", !students);
    ShowCtrl("A_SpreaderDetailBG", !students);
}

void CCardPromoter::OnStudentChosen(int row) {
    const auto list = Find<CCtlReportList>("AccepterList");
    const CCtlReportList* shown = list.Get();
    // There is no name when the list control is missing or the row has no such cell, and then no
    // menu opens.
    const std::optional<std::string> name = shown ? shown->GetCellText(row, 0) : std::nullopt;
    if (!name) return;
    // The choice is stored before the menu opens, because both menu actions read it back from the
    // card.
    m_card.SetChosenStudent(*name);
    OpenStudentMenu();
}

void CCardPromoter::OpenStudentMenu() {
    {
        // The pack is open only while the menu is created; the scope ends before the buttons are
        // bound.
        const CPackScope pack(kUiPack);
        CQelUIMgr::Get().CreatePopMenu(kStudentMenu);
    }
    OnClick("PopBtn_AccepterInfo", [this] {
        HideCtrl("Pop_Menu");
        // `OpenPlayerCard` listens to this event when its screen has given a `studentInfo`
        // handler.
        m_card.OnStudentInfo.Invoke();
    }).Show();
    OnClick("PopBtn_FireAccepter", [this] {
        // The name is copied, so the question and the request concern the same student even if the
        // card's choice changes meanwhile. The menu is hidden only on a yes.
        const std::string student = m_card.GetChosenStudent();
        Ask(Format("是否要解除与%s的学员关系？", student), [this, student] {
            Send(DismissStudentReq{student});
            HideCtrl("Pop_Menu");
        });
    }).Show();
    OnClick("PopBtn_SpInfo", [this] { HideCtrl("Pop_Menu"); }).Hide();
    const auto menu = Find<CCtlPopMenu>("Pop_Menu");
    menu.Call(&CCtlPopMenu::MoveToMouse);
    menu.Show().Enable();
}

void CCardPromoter::BindStudentWindow() {
    ShowPromoterPage(true);
    OnClick("S_MySpreader", [this] { ShowPromoterPage(true); });
    OnClick("S_AccepterDetail", [this] { ShowPromoterPage(false); });
    OnClick("S_Quit", [this] {
        // The name comes from the label that `OnOwnPromoter` fills.
        Ask(Format("是否要解除与%s的推广员关系？", Find<CCtlLabel>("S_SpreaderName").GetText()),
            [] { Send(LeavePromoterReq{}); });
    });
}

void CCardPromoter::ShowPromoterPage(bool promoter) const {
    ShowCtrl("MySpreaderWindow", promoter);
    ShowCtrl("S_AccepterDetail", promoter);
    ShowCtrl("AccepterDetailWindow", !promoter);
    ShowCtrl("S_MySpreader", !promoter);
}

void CCardPromoter::BindExchange() {
    OnClick("PC_TypeNext", [this] { OnPointTypeNext(); });
    OnClick("PC_TypePrevious", [this] { OnPointTypePrevious(); });
    OnClick("PC_CountNext", [this] { OnPointCountNext(); });
    OnClick("PC_CountPrevious", [this] { OnPointCountPrevious(); });
    OnClick("PC_Change", [this] { OnExchangeClick(); });
    // Starts from a default choice, so that the labels and the picture agree with `m_choice`
    // before the first click.
    Choose({}, true);
}

void CCardPromoter::OnPointTypeNext() {
    Choose(m_choice.NextKind(), true);
}

void CCardPromoter::OnPointTypePrevious() {
    Choose(m_choice.PreviousKind(), true);
}

void CCardPromoter::OnPointCountNext() {
    // A new amount keeps the kind, so the pictures can stay as they are.
    Choose(m_choice.NextStep(), false);
}

void CCardPromoter::OnPointCountPrevious() {
    Choose(m_choice.PreviousStep(), false);
}

// The one place where `m_choice` changes, so the labels cannot drift from what will be exchanged.
// With `pictureToo` and kind 2, "PC_Label_2" shows and the other kinds' pictures are hidden.
void CCardPromoter::Choose(ExchangeChoice choice, bool pictureToo) {
    m_choice = choice;
    Find<CCtlLabel>("PC_Label").SetText(m_choice.Kind().name);
    Find<CCtlLabel>("PC_PointLabel").SetText(m_choice.GainText());
    Find<CCtlLabel>("PC_NeedPoint").SetText(m_choice.Cost());
    if (!pictureToo) return;
    for (int kind = 0; kind < kExchangeKinds; ++kind) ShowCtrl(Format("PC_Label_%d", kind), kind == m_choice.kind);
}

void CCardPromoter::OnExchangeClick() {
    const CPlayerInfo* own = OwnPlayer();
    // Kind 0 is experience, the only kind checked against a cap; without an own player the check
    // is skipped.
    const bool experience = m_choice.kind == 0;
    if (experience && own && IsExperienceCapReached(own->m_wLevel, own->m_nExp, m_choice.GainValue())) {
        Notice("您的经验值已达到上限，请先完成升级任务");
        return;
    }
    // The request is built before the question and captured by value, so clicking on to another
    // kind or amount cannot change what was agreed to.
    const PointExchangeReq request{m_choice.Kind().id, m_choice.CostId()};
    Ask(Format("确定要花费 %s 点学习点数兑换 %s 点 %s 值吗?", m_choice.Cost(), m_choice.Gain(), m_choice.Kind().name),
        [request] { Send(request); });
}

void CCardPromoter::BindReplies() {
    OnMessage<BecomePromoterAck>([this](const BecomePromoterAck& ack) {
        Refused("恭喜您成为Tarvio推广员，可在大厅玩家列表中招募您的学员", "推广员申请失败", ack.result);
        ClosePromoterWindows();
        RefreshRoleButtons();
    });
    OnMessage<InviteStudentAck>([this](const InviteStudentAck& ack) {
        Told("招募请求已发送，等待对方答复", ack.result);
        HideCtrl("EnlistWindow");
        EnableCtrl("AccepterWindow");
    });
    OnMessage<DismissStudentAck>([](const DismissStudentAck& ack) {
        Refused("开除学员成功", "开除学员失败", ack.result);
        // A fresh list takes the place of editing rows here; its reply also opens the student
        // window again.
        if (ack.result == 0) Send(StudentListReq{});
    });
    OnMessage<ResignPromoterAck>([this](const ResignPromoterAck& ack) {
        Refused("推广员辞职成功", "推广员辞职失败", ack.result);
        ClosePromoterWindows();
        RefreshRoleButtons();
    });
    OnMessage<ApplyStudentAck>([this](const ApplyStudentAck& ack) {
        // The typed name is cleared whatever the result.
        Find<CCtlEdit>("SpreaderName").SetText("");
        Told("学员申请已经发送，请等待推广员回应", ack.result);
        ClosePromoterWindows();
    });
    OnMessage<LeavePromoterAck>([this](const LeavePromoterAck& ack) {
        if (ack.result == 0) {
            // The own record is updated here, before `RefreshRoleButtons` reads it, so the
            // student's button goes at once.
            if (CPlayerInfo* own = OwnPlayer()) own->m_byStudent = 0;
        }
        Refused("学员辞职成功", "学员辞职失败", ack.result);
        RefreshRoleButtons();
    });
    OnMessage(this, &CCardPromoter::OnStudentList);
    OnMessage(this, &CCardPromoter::OnOwnPromoter);
    OnMessage<PointExchangeAck>([this](const PointExchangeAck& ack) {
        if (ack.result != 0) return Notice("学习点数兑换失败！");
        Find<CCtlLabel>("PC_CntPoint").SetNumber(ack.value);
    });
    OnMessage<StudyPointsAck>([this](const StudyPointsAck& ack) {
        if (ack.result == 1) return Notice("学习点数查询失败！");
        // Result 1 gives a notice; any other failure is passed over silently and opens no window.
        if (ack.result != 0) return;
        OpenPromoterWindow("PointChangeWindow");
        Find<CCtlLabel>("PC_CntPoint").SetNumber(ack.value);
    });
}

void CCardPromoter::OnStudentList(const StudentListAck& ack) {
    if (ack.result != 0) return Notice("学员员信息查询失败");
    Find<CCtlLabel>("MCount").SetNumber(ack.mcount);
    Find<CCtlLabel>("AccepterCount").SetNumber(static_cast<int>(ack.students.size()));
    Find<CCtlReportList>("AccepterList").With([&](CCtlReportList& list) {
        // The list is emptied first, since each reply carries the whole list and would otherwise
        // add the students twice.
        list.DeleteAllItems();
        for (const StudentListAck::Student& student : ack.students) {
            // The name goes into column 0 as well as column 1; column 0 is the one that
            // `OnStudentChosen` reads.
            const int row = list.AppendRow(student.name);
            list.SetCellText(row, 1, student.name);
            list.SetCellText(row, 2, student.note);
        }
    });
    OpenPromoterWindow("AccepterWindow");
    // On its students, with the tabs to match, whichever page it was closed on.
    ShowStudentPage(true);
}

void CCardPromoter::OnOwnPromoter(const OwnPromoterAck& ack) {
    if (ack.result != 0) {
        // A failed query is taken to mean that there is no promoter any more. With the byte
        // cleared, the next tick replaces the "Spreader" button.
        if (CPlayerInfo* own = OwnPlayer()) own->m_byStudent = 0;
        return Notice("推广员信息查询失败");
    }
    Find<CCtlProgressBar>("MS_OnlineTime").With([&](CCtlProgressBar& online) {
        // The bar stops at 4 hours while the label below keeps the real figure: 6 hours fill the
        // bar and still read as 6.
        online.SetPos(std::clamp(ack.yesterdayHours, 0, kOnlineHoursShown));
        online.SetText(std::to_string(ack.yesterdayPoints));
    });
    Find<CCtlLabel>("S_TotalPoint").SetNumber(ack.totalPoints);
    Find<CCtlLabel>("S_YesterdayPoint").SetNumber(ack.yesterdayPoints);
    Find<CCtlLabel>("S_YesterdayHours").SetNumber(ack.yesterdayHours);
    Find<CCtlLabel>("S_AccepterPoint").SetNumber(ack.pointsFromMe);
    Find<CCtlLabel>("S_SpreaderName").SetText(ack.promoter);
    OpenPromoterWindow("SpreaderWindow");
}
