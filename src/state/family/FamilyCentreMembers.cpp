/*
 * Runs the right-click menus of the member and applicant lists and applies the server's replies to
 * the lists held by CFamilyMgr. A menu opening reads the name from the clicked row, picks entries
 * by the two duties and binds each to an action on that name. The action asks for confirmation or
 * opens a dialog, and what the reply will need is kept in m_selected, m_expelTarget or
 * m_savedApplicant. When the reply arrives, its handler edits the local list from that note, sorts
 * it and redraws the current page, so the note has to be written before the request goes out.
 */
#include <algorithm>

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlPopMenu.h"
#include "2DControl/controls/CtlReportList.h"
#include "2DControl/dialog/ResultTexts.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/security/SecurityPassword.h"
#include "dialog/card/CardOpener.h"
#include "dialog/family/FamilyTextDlg.h"
#include "net/msg/Player.h"
#include "state/family/FamilyCentreOwn.h"
#include "state/family/StateFamilyCenter.h"
#include "system/InstanceMgr.h"
#include "system/files/Pack.h"

// The menus of the member and applicant lists, and what the server says to their requests.

using namespace Ctl2D;

namespace {

// The entries are named from 0, so five of them run from Formal_Pop0 to Formal_Pop4. Five is also
// the longest list that MemberActionsFor returns, the head's menu on a vice head or a manager.
constexpr int kMemberEntries = 5, kApplicantEntries = 3;

struct ActionEntry {
    MemberAction action;
    std::string_view caption;
};

constexpr ActionEntry kActionCaptions[] = {
    {MemberAction::PlayerInfo, "玩家信息"},        {MemberAction::ChangeTitle, "修改头衔"},
    {MemberAction::TransferHead, "转让族长"},      {MemberAction::DemoteViceHead, "罢免副族长"},
    {MemberAction::AppointViceHead, "任命副族长"}, {MemberAction::AppointManager, "任命管理员"},
    {MemberAction::DemoteManager, "罢免管理员"},   {MemberAction::Expel, "开除成员"},
};

// The result of the search is dereferenced without a test for the end, so a new MemberAction needs
// its row in kActionCaptions before a menu can offer it.
std::string_view CaptionOf(MemberAction action) {
    return std::ranges::find(kActionCaptions, action, &ActionEntry::action)->caption;
}

// These replies do nothing on the refusals that they do not list.
const CResultTexts kDutyRefusals({{-1, "指令不对！"}, {-2, "权限不对！"}, {-3, "头衔长度不对！"}},
                                 kOtherResultsPassInSilence);
const CResultTexts kTitleRefusals({{-1, "头衔长度不对！"}, {-2, "对不起，您没有头衔修改权限！"}},
                                  kOtherResultsPassInSilence);
const CResultTexts kTransferRefusals({{-1, "数据库错误"},
                                      {-2, "对不起，您不具有转让家族长的权限！"},
                                      {-3, "目标不是副族长，无法转让！"}},
                                     kOtherResultsPassInSilence);
const CResultTexts kExpelRefusals(
    {{-1, "对不起，您没有这项权限"}, {-2, "对不起，未找到该成员"}, {-3, "删除错误,无法删除"}, {-5, "数据库错误"}},
    kOtherResultsPassInSilence);
// Looked up by the count of the reply: an answer to an application carries its refusal as a
// negative count, not in a result field.
const CResultTexts kApproveRefusals({{-1, "对不起，您没有这项权限"},
                                     {-3, "对不起已经达到家族人口上限,请购买家族扩充卡"},
                                     {-5, "数据库错误"}},
                                    kOtherResultsPassInSilence);

// Without a record of the own player the duty falls back to the lowest one, which leaves the menus
// with the fewest entries.
uint8_t OwnDuty() {
    const CPlayerInfo* own = OwnPlayer();
    return own ? own->m_byFamilyRole : FamilyDuty::kMember;
}

// The pointer leads into the vector itself. Sorting may put another person behind it, and adding
// or erasing may leave it dangling, so finish with it before any of these.
FamilyMember* FindIn(std::vector<FamilyMember>& people, std::string_view name) {
    const auto found = std::ranges::find(people, name, &FamilyMember::name);
    return found != people.end() ? &*found : nullptr;
}

/// The card takes the gender that the family's lists give, or 1 for a name they do not hold.
uint8_t GenderInLists(std::string_view name) {
    const FamilyMember* person = CFamilyMgr::Get().FindMember(name);
    return person ? person->sex : uint8_t{1};
}

// A name that is not there changes nothing; of two equal names only the first goes.
void EraseFirst(std::vector<FamilyMember>& people, std::string_view name) {
    const auto found = std::ranges::find(people, name, &FamilyMember::name);
    if (found != people.end()) people.erase(found);
}

/// What the server is told to make of a member, and the duty and title that the list then shows.
struct DutyChange {
    // A format text with one %s, which RunMemberAction fills with the member's name.
    std::string_view question;
    uint8_t duty;
    std::string_view title;
    bool viceHead;  ///< 7565, else 7563.
    // Sent as the direction of the request: true raises the member to the duty, false takes it
    // away.
    bool appoint;
};

// Demotion goes down one step, from vice head to manager and from manager to member, and an
// ordinary member's title becomes empty. The actions that come back as nullopt have their own
// branches in RunMemberAction.
std::optional<DutyChange> DutyChangeOf(MemberAction action) {
    using FamilyDuty::kManager, FamilyDuty::kMember, FamilyDuty::kViceHead;
    switch (action) {
    case MemberAction::AppointViceHead:
        return DutyChange{"确定要将%s任命为副族长吗？", kViceHead, "副族长", true, true};
    case MemberAction::DemoteViceHead: return DutyChange{"确定要将%s降职为管理员吗？", kManager, "管理员", true, false};
    case MemberAction::AppointManager: return DutyChange{"确定要将%s任命为管理员吗？", kManager, "管理员", false, true};
    case MemberAction::DemoteManager: return DutyChange{"确定要将%s降职为普通成员吗？", kMember, "", false, false};
    default: return std::nullopt;
    }
}

}  // namespace

// The order of the result is the order on screen, since entry i of the menu takes action i. A vice
// head who clicks a manager gets the card and then the demotion; on the head or on another vice
// head the same player gets the card alone.
std::vector<MemberAction> MemberActionsFor(uint8_t ownDuty, uint8_t targetDuty) {
    using enum MemberAction;
    using FamilyDuty::kHead, FamilyDuty::kManager, FamilyDuty::kMember, FamilyDuty::kViceHead;
    const auto known = [](uint8_t duty) {
        return duty == kHead || duty == kViceHead || duty == kManager || duty == kMember;
    };
    // Tested first because the branches below end in catch-alls: an unknown target duty would
    // otherwise be taken for an ordinary member in the head's switch.
    if (!known(ownDuty) || !known(targetDuty)) return {};
    if (ownDuty == kHead) {
        switch (targetDuty) {
        case kHead: return {PlayerInfo, ChangeTitle};
        case kViceHead: return {PlayerInfo, ChangeTitle, TransferHead, DemoteViceHead, Expel};
        case kManager: return {PlayerInfo, ChangeTitle, AppointViceHead, DemoteManager, Expel};
        default: return {PlayerInfo, AppointManager, Expel};
        }
    }
    if (ownDuty == kViceHead && targetDuty == kMember) return {PlayerInfo, AppointManager};
    if (ownDuty == kViceHead && targetDuty == kManager) return {PlayerInfo, DemoteManager};
    return {PlayerInfo};
}

void CFamilyCentreOwn::LoadMemberMenus() {
    {
        // The braces end the pack's scope as soon as the layout has been read.
        const CPackScope pack(kUiPack);
        CQelUIMgr::Get().CreatePopMenu("FamilyCenter\\PopMenu.xml");
    }
    // The hall's menu of places has the same names, and the layer holds one menu layout at a time.
    HideCtrlRange("Formal_Pop", 0, kMemberEntries - 1);
    // After loading, the entries of both menus are hidden, and the callers bring back through
    // ShowEntry just those that the duty allows.
    HideCtrlRange("Apply_Pop", 0, kApplicantEntries - 1);
}

// Binding and caption are set at each opening because an entry has no fixed meaning: Formal_Pop1
// changes the title when the head clicks a manager, but appoints a manager when the head clicks an
// ordinary member.
void CFamilyCentreOwn::ShowEntry(const std::string& entry, std::string_view caption, std::function<void()> action) {
    OnClick(entry, std::move(action));
    Find<CCtlButton>(entry).SetText(caption).SetActive(true);
}

void CFamilyCentreOwn::OpenFormalPopMenu(int row) {
    LoadMemberMenus();
    Find<CCtlPopMenu>("Formal_Pop_Menu").With([](CCtlPopMenu& menu) { menu.ResetPosition(); }).SetActive(true);
    HideCtrl("Apply_Pop_Menu");
    const auto list = Find<CCtlReportList>("formalmember");
    // The name is taken now: a new member list may arrive, and sort the rows, before the player answers.
    const std::string name = list ? list.Get()->GetCellText(row, 2).value_or("") : "";
    // Column 2 is where RefreshMembers puts the name; both places have to change together. The
    // duty comes from the record, not from the row.
    const FamilyMember* member = FindIn(CFamilyMgr::Get().m_ownFamily.members, name);
    if (!member) return;
    const std::vector<MemberAction> actions = MemberActionsFor(OwnDuty(), member->duty);
    for (size_t i = 0; i < actions.size() && i < kMemberEntries; ++i) {
        const MemberAction action = actions[i];
        // Action and name are captured by value, as the click comes long after this function has
        // returned.
        ShowEntry(Format("Formal_Pop%d", static_cast<int>(i)), CaptionOf(action),
                  [this, action, name] { RunMemberAction(action, name); });
    }
}

void CFamilyCentreOwn::OpenApplyPopMenu(int row) {
    LoadMemberMenus();
    Find<CCtlPopMenu>("Apply_Pop_Menu").With([](CCtlPopMenu& menu) { menu.ResetPosition(); }).SetActive(true);
    HideCtrl("Formal_Pop_Menu");
    const auto list = Find<CCtlReportList>("applymember");
    // Column 1 here, since applicants have no title column before the name.
    const std::string name = list ? list.Get()->GetCellText(row, 1).value_or("") : "";
    const uint8_t duty = OwnDuty();
    if (duty != FamilyDuty::kMember && duty != FamilyDuty::kManager && duty != FamilyDuty::kViceHead &&
        duty != FamilyDuty::kHead) {
        return;
    }
    ShowEntry("Apply_Pop0", "玩家信息", [this, name] { OpenPlayerCard(*this, name, GenderInLists(name)); });
    // Ordinary members may look at an applicant's card but get no entries to approve or refuse.
    if (duty == FamilyDuty::kMember) return;
    // The applicant is looked up when the entry is clicked and copied before the question appears,
    // so the copy survives a new applicant list that arrives while the question is open. If the
    // name is no longer listed the copy is empty: the request still goes out by name, and
    // OnApproveAck then leaves the lists' contents alone.
    const auto answer = [this, name](bool approve) {
        const FamilyMember* applicant = FindIn(CFamilyMgr::Get().m_ownFamily.applicants, name);
        const std::optional<FamilyMember> saved = applicant ? std::optional(*applicant) : std::nullopt;
        Ask(MessageKind::OkCancel, approve ? "确定要通过该玩家的家族申请吗?" : "确定要拒绝该玩家的家族申请吗?",
            [this, name, saved, approve] {
                // Stored on OK only, so that a cancelled question does not replace the applicant
                // of an earlier request.
                m_savedApplicant = saved;
                Send(FamilyApplicationReq{.approve = approve, .name = name});
            });
    };
    ShowEntry("Apply_Pop1", "批准加入", [answer] { answer(true); });
    ShowEntry("Apply_Pop2", "拒绝加入", [answer] { answer(false); });
}

void CFamilyCentreOwn::RunMemberAction(MemberAction action, const std::string& name) {
    HideCtrl("Formal_Pop_Menu");
    HideCtrl("Apply_Pop_Menu");
    // Just a carrier for the name. The level, points and sex are fillers that the reply handlers
    // do not read, and the duty is overwritten below for appointments and demotions. For a title
    // change it stays unused, because OnTitleChangeAck touches the title alone.
    const FamilyMember chosen{.name = name, .level = 0, .points = -1, .sex = 255, .duty = FamilyDuty::kHead};
    switch (action) {
    case MemberAction::PlayerInfo: return OpenPlayerCard(*this, name, GenderInLists(name));
    case MemberAction::ChangeTitle:
        m_selected = chosen;
        Open<CFamilyNickNameAmendDlg>(name);
        return;
    case MemberAction::TransferHead:
        // Handing the family over waits for the security password.
        return Ask(MessageKind::OkCancel, Format("确定要将家族长转让给%s吗？", name), [this, chosen] {
            m_selected = chosen;
            CSecurityPassword::Get().Send(FamilyHeadTransferReq{chosen.name});
        });
    case MemberAction::Expel:
        return Ask(MessageKind::OkCancel, Format("确定要开除%s吗?", name), [this, name] {
            // The name is kept for OnExpelAck, which removes the row by it.
            m_expelTarget = name;
            Send(FamilyExpelReq{name});
        });
    default: break;
    }
    const std::optional<DutyChange> change = DutyChangeOf(action);
    if (!change) return;
    // The change is copied into the callback, which outlives this call. Its texts are views of
    // string literals and stay valid.
    Ask(MessageKind::OkCancel, Format(change->question, name), [this, chosen, change = *change] {
        m_selected = chosen;
        m_selected.duty = change.duty;
        m_selected.title = change.title;
        // Vice head changes and manager changes are different messages. Demoting a vice head
        // counts as the former, although the member ends up a manager.
        if (change.viceHead) Send(FamilyViceHeadReq{change.appoint, chosen.name});
        else Send(FamilyManagerReq{change.appoint, chosen.name});
    });
}

// Both duty replies go to one handler, which needs nothing but the result; whom it concerns and
// what changes is in m_selected.
void CFamilyCentreOwn::BindMemberReplies() {
    OnMessage<FamilyManagerAck>([this](const FamilyManagerAck& ack) { OnDutyChangeAck(ack.result); });
    OnMessage<FamilyViceHeadAck>([this](const FamilyViceHeadAck& ack) { OnDutyChangeAck(ack.result); });
    OnMessage(this, &CFamilyCentreOwn::OnTitleChangeAck);
    OnMessage(this, &CFamilyCentreOwn::OnTransferHeadAck);
    OnMessage(this, &CFamilyCentreOwn::OnExpelAck);
    OnMessage(this, &CFamilyCentreOwn::OnApproveAck);
}

// Sorting follows the edit because a new duty moves the row: a member made manager rises above the
// ordinary members. The page stays where it was, so the changed person may end up on another one.
// A name that has left the list is passed over without a redraw.
void CFamilyCentreOwn::EditMember(std::string_view name, const std::function<void(FamilyMember&)>& edit) {
    std::vector<FamilyMember>& members = CFamilyMgr::Get().m_ownFamily.members;
    FamilyMember* member = FindIn(members, name);
    if (!member) return;
    edit(*member);
    SortFamilyMembers(members);
    ShowMembersFrom(m_memberPages.GetPage());
}

void CFamilyCentreOwn::OnDutyChangeAck(int32_t result) {
    if (result != 0) {
        kDutyRefusals.Show(result);
        return;
    }
    EditMember(m_selected.name, [this](FamilyMember& member) {
        member.duty = m_selected.duty;
        member.title = m_selected.title;
    });
    Notice("操作成功！");
}

void CFamilyCentreOwn::OnTitleChangeAck(const FamilyTitleAck& ack) {
    if (ack.result != 0) {
        kTitleRefusals.Show(ack.result);
        return;
    }
    // The title comes from the reply, so the list shows what the server accepted.
    m_selected.title = ack.text;
    EditMember(m_selected.name, [&ack](FamilyMember& member) { member.title = ack.text; });
    Notice("头衔修改成功！");
}

void CFamilyCentreOwn::OnTransferHeadAck(const FamilyHeadTransferAck& ack) {
    if (ack.result != 0) {
        kTransferRefusals.Show(ack.result);
        return;
    }
    std::vector<FamilyMember>& members = CFamilyMgr::Get().m_ownFamily.members;
    // The old head is found by duty, so this must come before the heir receives that duty; with
    // two heads in the list the search could strip the wrong one.
    const auto head = std::ranges::find(members, FamilyDuty::kHead, &FamilyMember::duty);
    if (head != members.end()) {
        head->duty = FamilyDuty::kMember;
        head->title.clear();
    }
    if (FamilyMember* heir = FindIn(members, m_selected.name)) {
        heir->duty = FamilyDuty::kHead;
        heir->title = "家族长";
    }
    SortFamilyMembers(members);
    ShowMembersFrom(m_memberPages.GetPage());
    Notice("家族长转让成功");
    // The player has just given up the family, so the button to dismiss it makes way for the one
    // to quit.
    HideCtrl("dibandfamily");
    ShowCtrl("exitfamily");
    // OwnDuty and IsHead read the role from the player's record, not from the member list edited
    // above, so that record is asked for again.
    Send(OwnRecordReq{});
}

void CFamilyCentreOwn::OnExpelAck(const FamilyExpelAck& ack) {
    if (ack.result != 0) {
        kExpelRefusals.Show(ack.result);
        return;
    }
    Notice(Format("开除%s成功", ack.text));
    std::vector<FamilyMember>& members = CFamilyMgr::Get().m_ownFamily.members;
    // The notice shows the name from the reply, while the row is found by the name kept when the
    // request was sent.
    EraseFirst(members, m_expelTarget);
    SortFamilyMembers(members);
    ShowMembersFrom(m_memberPages.GetPage());
}

void CFamilyCentreOwn::OnApproveAck(const FamilyApplicationAck& ack) {
    // A negative count is a refusal code; from 0 up it is the number of people answered for.
    if (ack.count < 0) {
        kApproveRefusals.Show(ack.count);
        return;
    }
    FamilyRecord& family = CFamilyMgr::Get().m_ownFamily;
    if (ack.approved) {
        Notice(Format("通过了%d个人的加入申请", ack.count));
        // A count of 0 let nobody in.
        if (ack.count > 0 && m_savedApplicant) {
            const FamilyMember& applicant = *m_savedApplicant;
            // The new row is built from the saved copy, since the reply is read only for its count
            // and verdict. With a count of 1 the applicant keeps name, level and sex and starts as
            // an ordinary member with 0 points and no title.
            family.members.push_back({.name = applicant.name,
                                      .level = applicant.level,
                                      .points = 0,
                                      .sex = applicant.sex,
                                      .duty = FamilyDuty::kMember});
            SortFamilyMembers(family.members);
            ShowMembersFrom(m_memberPages.GetPage());
        }
    } else {
        Notice(Format("拒绝了%d个人的加入申请", ack.count));
    }
    // Approved or refused, the applicant leaves the waiting list. The name belongs to the saved
    // copy, so it outlives the erased entry.
    if (m_savedApplicant) EraseFirst(family.applicants, m_savedApplicant->name);
    SortFamilyApplicants(family.applicants);
    ShowApplicantsFrom(m_applicantPages.GetPage());
}
