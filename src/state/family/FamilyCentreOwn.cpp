/*
 * Shows the own family's page in two views, the data with its edit boxes and the paged lists of
 * members and applicants, and handles saving, quitting and dismissing. The record in CFamilyMgr is
 * the single source: message handlers sort its lists, set the item count and page of a pager, and
 * the pager's callback redraws the rows. Bind connects all this once and must run before any of
 * the show methods. Edits to the data are sent to the server and not written to the local record
 * here.
 */
#include "state/family/FamilyCentreOwn.h"

#include <algorithm>

#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlEdit.h"
#include "2DControl/controls/CtlReportList.h"
#include "2DControl/controls/CtlStatic.h"
#include "2DControl/dialog/ResultTexts.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/security/SecurityPassword.h"
#include "dialog/lobby/PlayerRow.h"
#include "net/msg/Player.h"
#include "state/family/StateFamilyCenter.h"
#include "system/InstanceMgr.h"

using namespace Ctl2D;

namespace {

constexpr Color kCounterShadow = 0xFFFAFFF2;
constexpr RowPictures kMemberPictures{"FamilyCenter\\", "sex0.an", "sex1.an"};
constexpr LevelStyle kMemberLevels{};

// These replies do nothing on the refusals that they do not list.
const CResultTexts kSaveReplies({{0, "家族信息修改成功！"},
                                 {-1, "对不起，您不是族长！"},
                                 {-2, "对不起，您的家族介绍过长！"}},
                                kOtherResultsPassInSilence);
// Serves quitting and dismissing alike, since both send FamilyQuitReq and get the same reply.
const CResultTexts kQuitRefusals({{-2, "没有家族解散卡,请去商城购买"},
                                  {-3, "数据库错误"},
                                  {-4, "家族中还有其他成员，无法解散！"}},
                                 kOtherResultsPassInSilence);

// False as well while there is no record of the own player.
bool IsHead() {
    const CPlayerInfo* own = OwnPlayer();
    return own && own->m_byFamilyRole == FamilyDuty::kHead;
}

/// The gender, name and level cells that both lists have; the name is the row's key.
CPlayerRow AppendPerson(CCtlReportList* list, const FamilyMember& person, int nameColumn) {
    const CPlayerRow row = CPlayerRow::Append(list, "", kMemberPictures);
    // A value above kMale, meaning that no gender is known, leaves the picture cell as the row was
    // created.
    if (person.sex <= kMale) row.SetPicture(0, person.sex == kMale ? "sex1.an" : "sex0.an");
    row.SetNameCell(nameColumn, person.name, person.level, kMemberLevels);
    row.SetLevelCell(nameColumn + 1, person.level, kMemberLevels);
    return row;
}

}  // namespace

// The tuples compare duty first and level only between equal duties: (2,10), (3,5), (2,30) becomes
// (3,5), (2,30), (2,10). Equal people keep their order, so repeated sorting does not shuffle rows.
// The comparison has to stay strict, as the sort requires.
void SortFamilyMembers(std::vector<FamilyMember>& members) {
    std::ranges::stable_sort(members, [](const FamilyMember& a, const FamilyMember& b) {
        return std::tie(a.duty, a.level) > std::tie(b.duty, b.level);
    });
}

void SortFamilyApplicants(std::vector<FamilyMember>& applicants) {
    std::ranges::stable_sort(applicants, std::greater{}, &FamilyMember::level);
}

void CFamilyCentreOwn::Bind() {
    // The position in this list is the view number: 0 is the data, 1 the members, and Select takes
    // the same numbers.
    m_views.Bind({"familyinfo", "memberadmin"}, [this](int view) {
        if (view == 0) ShowDataView();
        else ShowMemberView();
    });
    m_views.Select(0);
    ShowCtrl("Family2.0");
    HideCtrl("Family2.1");
    for (const char* edit : {"editfamilyinfo", "editslogan"}) {
        Find<CCtlEdit>(edit).With([](CCtlEdit& box) {
            box.SetSingleLine(false);
            box.SetText("");
        });
    }
    Find<CCtlButton>("IsOpen").SetChecked(true);
    OnClick("SaveInfo", [this] { OnSaveInfoClick(); });
    OnClick("enterfrommyfamily", [this] { m_centre.List().AskToEnterOwnRoom(); });
    // Both ways out start hidden; which of them suits the player depends on the role, and
    // ShowMyFamily leaves that to the screen.
    HideCtrl("exitfamily");
    HideCtrl("dibandfamily");
    OnClick("exitfamily", [this] {
        const CPlayerInfo* own = OwnPlayer();
        // Checked at the click, because the membership may have ended since the button was shown.
        if (own && own->m_bFamilyMember)
            Ask(MessageKind::OkCancel, "确定要退出家族吗？", [] { Send(FamilyQuitReq{}); });
    });
    OnClick("dibandfamily", [this] {
        if (!IsHead()) return;
        // Dismissing gives up the family: it waits for the security password.
        Ask(MessageKind::OkCancel, "确定要解散该家族？", [] { CSecurityPassword::Get().Send(FamilyQuitReq{}); });
    });
    for (const char* counter : {"memberlistcur", "memberlisttotal", "applylistcur", "applylisttotal"}) {
        Find<CCtlLabel>(counter).With([](CCtlLabel& label) { label.SetShadow(OutlineKind::Thin, kCounterShadow); });
    }
    // These callbacks are the sole callers of the two refresh methods, so a list is redrawn by
    // moving its pager and not by filling rows directly.
    m_memberPages.Bind({.previous = "memberpageup", .next = "memberpagedown", .wraps = true},
                       [this] { RefreshMembers(); });
    m_applicantPages.Bind({.previous = "applypageup", .next = "applypagedown", .wraps = true},
                          [this] { RefreshApplicants(); });
    const auto members = Find<CCtlReportList>("formalmember");
    Listen(members, &CCtlReportList::OnRightClick, [this](CCtlBase*, int row) { OpenFormalPopMenu(row); });
    const auto applicants = Find<CCtlReportList>("applymember");
    Listen(applicants, &CCtlReportList::OnRightClick, [this](CCtlBase*, int row) { OpenApplyPopMenu(row); });

    OnMessage<FamilySaveInfoAck>([](const FamilySaveInfoAck& ack) {
        kSaveReplies.Show(ack.result);
        // After a successful save the family's detail is requested anew, since the local record
        // still holds the old texts.
        if (ack.result == 0) Send(FamilyDetailReq{CFamilyMgr::Get().m_ownFamily.name});
    });
    OnMessage(this, &CFamilyCentreOwn::OnQuitAck);
    OnMessage<FamilyMembersAck>([this] {
        // A long list comes in several messages. While more are due nothing is drawn, and the last
        // one sorts the whole and shows it from the first page. The handler reads CFamilyMgr and
        // not the message, so the manager must have taken the message in before.
        if (CFamilyMgr::Get().m_bMoreMembers) return;
        SortFamilyMembers(CFamilyMgr::Get().m_ownFamily.members);
        ShowMembersFrom(0);
    });
    OnMessage<FamilyApplicantsAck>([this] {
        if (CFamilyMgr::Get().m_bMoreApplicants) return;
        SortFamilyApplicants(CFamilyMgr::Get().m_ownFamily.applicants);
        ShowApplicantsFrom(0);
    });
    BindMemberReplies();
}

void CFamilyCentreOwn::ShowMyFamily() {
    const FamilyRecord& family = CFamilyMgr::Get().m_ownFamily;
    // The position of a text is the number of its label, from familyinfo0 for the name to
    // familyinfo7, so inserting a line shifts all labels after it. The place counts from 0: the
    // family at place 0 is shown as 1, and an unranked one gets a text instead.
    const std::string texts[] = {family.name,
                                 Format("%d", family.level),
                                 Format("%d/%d", family.memberCount, family.capacity),
                                 Format("%d", family.honour),
                                 family.place == FamilyRecord::kUnranked ? "排行榜外" : Format("%d", family.place + 1),
                                 Format("%d", family.popularity),
                                 family.leader,
                                 Format("%d", family.mCoins)};
    for (size_t i = 0; i < std::size(texts); ++i) {
        Find<CCtlLabel>(Format("familyinfo%d", static_cast<int>(i))).SetText(texts[i]);
    }
    Find("familyinfo8").SetPicture(Format("FamilyCenter\\check%d.an", family.level));
    Find<CCtlEdit>("editfamilyinfo").SetText(family.introduction);
    Find<CCtlEdit>("editslogan").SetText(family.slogan);
    m_centre.ShowQuitButton();
}

void CFamilyCentreOwn::ShowDataView() {
    m_views.Select(0);
    ShowCtrl("Family2.0");
    HideCtrl("Family2.1");
    Find<CCtlEdit>("editfamilyinfo").SetText("");
    Find<CCtlEdit>("editslogan").SetText("");
    // The open switch is set here and not in ShowMyFamily, which refreshes the texts and leaves
    // the player's tick alone.
    Find<CCtlButton>("IsOpen").SetChecked(CFamilyMgr::Get().m_ownFamily.open);
    ShowMyFamily();
}

void CFamilyCentreOwn::ShowMemberView() {
    m_views.Select(1);
    HideCtrl("Family2.0");
    ShowCtrl("Family2.1");
    SortAndRefreshMembers();
}

// Sorts before paging, because the pages are cut from the list in its present order.
void CFamilyCentreOwn::SortAndRefreshMembers() {
    FamilyRecord& family = CFamilyMgr::Get().m_ownFamily;
    SortFamilyMembers(family.members);
    SortFamilyApplicants(family.applicants);
    ShowMembersFrom(0);
    ShowApplicantsFrom(0);
}

void CFamilyCentreOwn::ShowMembersFrom(int page) {
    // The count goes in before the page, so that the page is chosen against the list as it is now,
    // for instance after an expulsion has emptied the last page.
    m_memberPages.SetItemCount(CFamilyMgr::Get().m_ownFamily.members.size());
    m_memberPages.SetPage(page);
}

void CFamilyCentreOwn::ShowApplicantsFrom(int page) {
    m_applicantPages.SetItemCount(CFamilyMgr::Get().m_ownFamily.applicants.size());
    m_applicantPages.SetPage(page);
}

void CFamilyCentreOwn::OnSaveInfoClick() {
    Send(FamilySaveInfoReq{.open = Find<CCtlButton>("IsOpen").IsChecked(),
                           .introduction = Find<CCtlEdit>("editfamilyinfo").GetText(),
                           .slogan = Find<CCtlEdit>("editslogan").GetText()});
}

void CFamilyCentreOwn::OnQuitAck(const FamilyQuitAck& ack) {
    if (ack.result != 0) {
        kQuitRefusals.Show(ack.result);
        return;
    }
    // The role tells which text fits, so it is read before the new player record is requested; by
    // then the role of head would be gone.
    Notice(IsHead() ? "解散家族成功！" : "退出家族成功");
    CFamilyMgr::Get().ResetOwnFamily();
    Send(OwnRecordReq{});
    m_centre.ShowJoinButton(CStateFamilyCenter::JoinButton::Apply);
    // The player has no family page any more, so someone still on it is taken to the list of
    // families.
    m_centre.SwitchTab(CStateFamilyCenter::kOwnTab, CStateFamilyCenter::kListTab);
}

void CFamilyCentreOwn::RefreshMembers() {
    // The name sits in column 2, with the title before it and level, points and duty picture after
    // it. OpenFormalPopMenu reads the name back from that column.
    FillPeople(CFamilyMgr::Get().m_ownFamily.members, m_memberPages, "formalmember", "memberlist", 2,
               [](const CPlayerRow& row, const FamilyMember& member) {
                   if (!member.title.empty()) row.SetText(1, member.title);
                   row.SetText(4, Format("%d", member.points));
                   row.SetPicture(5, Format("duty%d.an", member.duty));
               });
}

void CFamilyCentreOwn::RefreshApplicants() {
    // Applicants have no cells of their own, hence the empty filler, which FillPeople tests before
    // calling.
    FillPeople(CFamilyMgr::Get().m_ownFamily.applicants, m_applicantPages, "applymember", "applylist", 1, {});
}

void CFamilyCentreOwn::FillPeople(const std::vector<FamilyMember>& people, const CPager& pages, std::string_view list,
                                  std::string_view counters, int nameColumn, const RowFiller& extra) {
    const auto rows = Find<CCtlReportList>(list);
    rows.Call(&CCtlReportList::DeleteAllItems);
    // Pages count from 0 inside the pager and from 1 on screen.
    Find<CCtlLabel>(Format("%scur", counters)).SetNumber(pages.GetPage() + 1);
    Find<CCtlLabel>(Format("%stotal", counters)).SetNumber(pages.GetPageCount());
    for (int slot = 0; slot < kRowsPerPage; ++slot) {
        const auto index = pages.ItemAt(slot);
        // The last page may be short: with 23 people the third page fills slots 0 to 2 and stops
        // at slot 3. An empty list stops at slot 0 and stays blank.
        if (!index) break;
        const CPlayerRow row = AppendPerson(rows.Get(), people[*index], nameColumn);
        if (extra) extra(row, people[*index]);
    }
}
