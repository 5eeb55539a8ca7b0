/*
 * Lists families by ranking or search, shows the detail of one, and lets the player apply to it,
 * withdraw or enter its room. CurrentList picks the vector from search mode and ranking, and
 * paging, drawing and row lookup all build on it. The lists live in the family manager and change
 * with its replies, so a row is matched to its record by name, not by index. The join button, the
 * tabs and room entry go through m_centre.
 */
#include "state/family/FamilyCentreList.h"

#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlEdit.h"
#include "2DControl/dialog/ResultTexts.h"
#include "data/family/FamilyMgr.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/msg/Player.h"
#include "state/family/StateFamilyCenter.h"
#include "system/InstanceMgr.h"

using namespace Ctl2D;

namespace {

constexpr const char* kFolder = "FamilyCenter\\";
constexpr Color kTopShadow = 0xFF865ADB;
constexpr uint16_t kFamilyBadges = 50;

// The application and the entry do nothing on the refusals that they do not list; a cancelled application
// tells them as unknown.
const CResultTexts kApplyReplies({{0, "您的申请已经提交给家族族长,请耐心等待回复"},
                                  {1, "您已经有一个家族"},
                                  {2, "您所申请加入的家族不存在"},
                                  {-5, "数据库错误"}},
                                 kOtherResultsPassInSilence);
const CResultTexts kCancelReplies({{0, "您已经成功取消申请，现在可以提交其他申请"},
                                   {1, "您已经是家族正式成员，不能取消申请"},
                                   {2, "您的申请已被拒绝"},
                                   {-100, "数据库错误"}});
const CResultTexts kEnterRefusals(
    {{-5, "对不起，该家族未开放!"}, {-3, "没有这样的家族!"}, {-2, "已在某个会所当中"}, {-1, "数据库错误"}},
    kOtherResultsPassInSilence);

// Rounds up, so one family more than kRowsPerPage needs a second page. An empty list gives zero
// pages.
int PagesOf(size_t count) {
    return static_cast<int>((count + CFamilyCentreList::kRowsPerPage - 1) / CFamilyCentreList::kRowsPerPage);
}

}  // namespace

void CFamilyCentreList::Bind() {
    for (const char* top : {"renqiFamily", "Leader", "highest"}) {
        Find<CCtlLabel>(top).With([](CCtlLabel& label) { label.SetShadow(OutlineKind::Thin, kTopShadow); });
    }
    m_rankList = Find<CCtlReportList>("RankList");
    Listen(m_rankList, &CCtlReportList::OnSelect, [this](CCtlBase*, int row) { OnRankListClick(row); });
    Listen(m_rankList, &CCtlReportList::OnDblClick, [this](CCtlBase*, int row) { OnRankListActivate(row); });
    m_rankList.With([](CCtlReportList& list) { list.EnableDoubleClick(true); });
    OnClick("renqi", [this] { ChooseRanking(Ranking::Popularity); });
    OnClick("rongyu", [this] { ChooseRanking(Ranking::Honour); });
    // Sets the buttons and background as ChooseRanking does for popularity, which is the view
    // shown first.
    Find<CCtlButton>("renqi").SetChecked(true);
    HideCtrl("RankBg2");
    m_pages.Bind({.labels = "RankNum%d",
                  .previousPage = "Pageup",
                  .nextPage = "Pagedown",
                  .previousBlock = "PageupToHome",
                  .nextBlock = "PagedownToEnd"},
                 [this](int) { RefreshRankList(); });
    const auto search = Find<CCtlEdit>("SearchFamily");
    search.SetText("");
    Listen(search, &CCtlEdit::OnEnter, [this] { OnSearch(); });
    OnClick("Search", [this] { OnSearch(); });
    ClearDetail();
    for (const char* button : {"ApplyJoin", "CancelApplyJoin", "seemyfamily"}) HideCtrl(button);
    OnClick("ApplyJoin", [this] { OnApplyJoinClick(); });
    OnClick("CancelApplyJoin", [this] {
        Ask(MessageKind::OkCancel, "确定要取消加入家族申请吗？", [this] {
            Send(FamilyCancelApplyReq{});
            // The button changes as soon as the request is sent; OnCancelApplyAck deals with the
            // result later.
            m_centre.ShowJoinButton(CStateFamilyCenter::JoinButton::Apply);
        });
    });
    OnClick("seemyfamily", [] {
        // The answer takes the same way as a click in the list and ends in OnFamilyDetailAck.
        if (const CPlayerInfo* own = OwnPlayer()) Send(FamilyDetailReq{own->m_szFamilyName});
    });
    OnClick("EnterFamilyRoom", [this] { OnEnterFamilyRoomClick(); });

    // These handlers ignore the message itself and read the family manager, which must have taken
    // in the reply before they run.
    OnMessage<FamilySearchAck>([this] { OnSearchAck(); });
    OnMessage<FamilyPopularityAck>([this] { RefreshRankList(); });
    OnMessage<FamilyHonourAck>([this] { RefreshRankList(); });
    OnMessage<TopFamilyAck>([this] {
        const TopFamily& top = CFamilyMgr::Get().m_topFamily;
        Find<CCtlLabel>("renqiFamily").SetText(top.name);
        Find<CCtlLabel>("Leader").SetText(top.leader);
        Find<CCtlLabel>("highest").SetNumber(top.popularity);
    });
    OnMessage(this, &CFamilyCentreList::OnFamilyDetailAck);
    OnMessage(this, &CFamilyCentreList::OnApplyAck);
    OnMessage(this, &CFamilyCentreList::OnCancelApplyAck);
    OnMessage<FamilyEnterRoomAck>([this](const FamilyEnterRoomAck& ack) {
        if (ack.result == 0) return m_centre.BeginLeave(StateId::FamilyRoom);
        kEnterRefusals.Show(ack.result);
    });
}

// Search mode takes precedence over the ranking. The reference leads into the manager's own data,
// so it should not be kept across messages.
const std::vector<FamilyRecord>& CFamilyCentreList::CurrentList() const {
    const CFamilyMgr& families = CFamilyMgr::Get();
    if (m_bSearchMode) return families.m_searchResults;
    return m_ranking == Ranking::Popularity ? families.m_popularityRanking : families.m_honourRanking;
}

size_t CFamilyCentreList::ShownCount() const {
    // While parts of a search result are still due, the list counts as empty, so no half-filled
    // result is shown.
    return m_bSearchMode && CFamilyMgr::Get().m_bMoreSearchResults ? 0 : CurrentList().size();
}

// With evenIncomplete the whole vector is searched, even while ShownCount still reports zero. The
// first match wins. The pointer leads into the manager's list and holds only until that list
// changes.
const FamilyRecord* CFamilyCentreList::FindShown(std::string_view name, bool evenIncomplete) const {
    const std::vector<FamilyRecord>& list = CurrentList();
    const size_t count = evenIncomplete ? list.size() : ShownCount();
    for (size_t i = 0; i < count; ++i) {
        if (list[i].name == name) return &list[i];
    }
    return nullptr;
}

void CFamilyCentreList::ShowFirstPage() {
    // Starts the pager afresh for a changed list, whereas RefreshRankList alone redraws the page
    // the pager is on.
    m_pages.Reset(PagesOf(ShownCount()));
    RefreshRankList();
}

void CFamilyCentreList::RefreshRankList() {
    m_rankList.Call(&CCtlReportList::DeleteAllItems);
    // The page count is renewed before the page is read, since the list may have changed length
    // since the last drawing.
    m_pages.SetPageCount(PagesOf(ShownCount()));
    const std::vector<FamilyRecord>& list = CurrentList();
    const size_t first = static_cast<size_t>(m_pages.GetPage()) * kRowsPerPage;
    CCtlReportList* rows = m_rankList.Get();
    // Pages count from zero and ranks from one: the second page starts at index kRowsPerPage and
    // shows rank kRowsPerPage + 1. The loop also ends at the shown count, which is zero during an
    // unfinished search, and does nothing if the list control is gone.
    for (size_t i = first; rows && i < first + kRowsPerPage && i < ShownCount(); ++i) {
        const FamilyRecord& family = list[i];
        const int row = rows->InsertItem(Format("%d", static_cast<int>(i + 1)));
        rows->SetItemText(row, 1, family.name);
        rows->SetItemText(row, 2, Format("%d", m_ranking == Ranking::Popularity ? family.popularity : family.honour));
        rows->SetItemText(row, 3, family.slogan);
    }
}

// Leaves m_bSearchMode alone. During a search the rows therefore stay the search results, and only
// the figure in their third column changes between popularity and honour.
void CFamilyCentreList::ChooseRanking(Ranking ranking) {
    m_ranking = ranking;
    const bool popularity = ranking == Ranking::Popularity;
    Find<CCtlButton>("renqi").SetChecked(popularity);
    Find<CCtlButton>("rongyu").SetChecked(!popularity);
    ShowCtrl("RankBg1", popularity);
    ShowCtrl("RankBg2", !popularity);
    ShowFirstPage();
}

void CFamilyCentreList::OnSearch() {
    // The key is cut on a whole character to the twelve bytes of a family name when it is sent.
    const std::string key = Find<CCtlEdit>("SearchFamily").GetText();
    m_pages.Reset(PagesOf(ShownCount()));
    // An empty key is the way back from search results to the rankings.
    if (key.empty()) {
        m_bSearchMode = false;
    } else {
        // Old results are removed and more are marked as due before the request goes out. Search
        // mode itself waits for OnSearchAck, so a ranking on screen stays there until the result
        // is complete.
        CFamilyMgr::Get().m_searchResults.clear();
        CFamilyMgr::Get().m_bMoreSearchResults = true;
        Send(FamilySearchReq{key});
    }
    ChooseRanking(Ranking::Popularity);
}

void CFamilyCentreList::OnSearchAck() {
    const CFamilyMgr& families = CFamilyMgr::Get();
    if (families.m_bMoreSearchResults) return;
    // Without a match the view falls back to the ranking.
    m_bSearchMode = !families.m_searchResults.empty();
    if (!m_bSearchMode) Notice("未找到匹配的家族");
    ShowFirstPage();
}

void CFamilyCentreList::OnRankListClick(int row) {
    const auto name = m_rankList ? m_rankList.Get()->GetCellText(row, 1) : std::nullopt;
    const FamilyRecord* family = name ? FindShown(*name, false) : nullptr;
    if (!family) return;
    // Clicking the family whose detail is already held shows it again without a request.
    if (m_detail && m_detail->id == family->id) return ShowFamilyDetail(*m_detail);
    Send(FamilyDetailReq{family->name});
}

void CFamilyCentreList::OnFamilyDetailAck(const FamilyDetailAck& ack) {
    // A failed lookup leaves the previous detail held and on screen.
    if (ack.result != 0) return Notice("对不起，查找不到该家族！");
    m_detail = ack.family;
    const CPlayerInfo* own = OwnPlayer();
    // Membership is required as well as a matching id before the detail is adopted as the own
    // family's. ShowFamilyDetail below goes by the id alone.
    if (own && own->m_bFamilyMember && ack.family.id == own->m_nFamilyId) {
        CFamilyMgr::Get().AdoptOwnDetail(ack.family, true);
        m_centre.Own().ShowMyFamily();
        m_centre.ShowOwnHeader(ack.family.name, ack.family.popularity);
    }
    ShowFamilyDetail(ack.family);
}

void CFamilyCentreList::ShowFamilyDetail(const FamilyRecord& family) {
    const CPlayerInfo* own = OwnPlayer();
    const bool ownFamily = own && family.id == own->m_nFamilyId;
    const std::string folder = kFolder;
    Find<CCtlLabel>("Info1").SetText(family.name);
    Find("Info2").SetPicture(folder + Format("Level\\levelsmall_%d.an", family.level));
    Find<CCtlLabel>("Info3").SetText(family.leader);
    Find<CCtlLabel>("Info4").SetText(Format("%d/%d", family.memberCount, family.capacity));
    Find("Info5").SetPicture(folder + Format("familylevel%d.an", family.level));
    // A closed family's introduction is shown only to a player whose record carries its id.
    Find<CCtlLabel>("Info6").SetText(family.open || ownFamily ? family.introduction : "未开放");
    // No badge, or one that the client does not know, shows none.
    const bool badge = family.emblem < kFamilyBadges;
    // Emblem 49 loads big49.an, while 50 and above load empty.an.
    Find("Info7").SetPicture(folder + (badge ? Format("Emblem\\big%d.an", family.emblem) : "empty.an"));
}

// Emptying Info1 also disarms the apply and enter buttons, whose handlers return when that label
// has no text.
void CFamilyCentreList::ClearDetail() {
    for (const char* text : {"Info1", "Info3", "Info4", "Info6"}) Find<CCtlLabel>(text).SetText("");
    for (const char* picture : {"Info2", "Info5", "Info7"}) Find(picture).SetPicture("FamilyCenter\\empty.an");
}

void CFamilyCentreList::OnApplyJoinClick() {
    const std::string name = Find<CCtlLabel>("Info1").GetText();
    if (name.empty()) return;
    // The name is captured when the question opens, so choosing another family meanwhile does not
    // redirect the application.
    Ask(MessageKind::OkCancel, Format("确定要加入%s吗?", name), [this, name] {
        Send(FamilyApplyReq{name});
        m_centre.ShowJoinButton(CStateFamilyCenter::JoinButton::Cancel);
    });
}

void CFamilyCentreList::OnApplyAck(const FamilyApplyAck& ack) {
    kApplyReplies.Show(ack.result);
    // Only an accepted application changes the player's record, so a refusal requests nothing.
    if (ack.result != 0) return;
    Send(OwnRecordReq{});
    m_centre.ShowJoinButton(CStateFamilyCenter::JoinButton::Cancel);
}

void CFamilyCentreList::OnCancelApplyAck(const FamilyCancelApplyAck& ack) {
    kCancelReplies.Show(ack.result);
    // Results 0 to 2 mean cancelled, already a member or already refused. In each case the server
    // has settled the application, so the own record is fetched again; a database error settles
    // nothing.
    if (ack.result >= 0 && ack.result <= 2) Send(OwnRecordReq{});
    if (ack.result == 0) {
        m_centre.ShowJoinButton(CStateFamilyCenter::JoinButton::Apply);
        m_centre.ShowOwnHeader("", std::nullopt);
    }
    // The list tab is shown after every result, failures included.
    m_centre.SwitchTab(CStateFamilyCenter::kCreateTab, CStateFamilyCenter::kListTab);
}

void CFamilyCentreList::OnEnterFamilyRoomClick() {
    const std::string name = Find<CCtlLabel>("Info1").GetText();
    // The held detail must belong to the name on screen, because its record, not the label,
    // decides about entry.
    if (name.empty() || !m_detail || m_detail->name != name) return;
    TryToEnter(*m_detail);
}

void CFamilyCentreList::OnRankListActivate(int row) {
    const auto name = m_rankList ? m_rankList.Get()->GetCellText(row, 1) : std::nullopt;
    if (!name || name->empty()) return;
    // The list record is enough to enter, so a double click does not wait for the detail. It may
    // also use results of a search that is still arriving.
    if (const FamilyRecord* family = FindShown(*name, true)) TryToEnter(*family);
}

void CFamilyCentreList::TryToEnter(const FamilyRecord& family) {
    const CPlayerInfo* own = OwnPlayer();
    // A closed family admits only its own people, recognised here by family name. A player without
    // an own record counts as a stranger.
    if (!family.open && (!own || family.name != own->m_szFamilyName)) return Notice("对不起，该家族未开放!");
    m_centre.AskToEnterRoom(family);
}

// Skips the test for an open family, which TryToEnter would waive for the own family anyway.
void CFamilyCentreList::AskToEnterOwnRoom() {
    m_centre.AskToEnterRoom(CFamilyMgr::Get().m_ownFamily);
}
