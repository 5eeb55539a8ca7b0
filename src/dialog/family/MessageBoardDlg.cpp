/*
 * Shows the family's posts in pages and sends the player's requests about them. The parts of a
 * list gather in m_received, are sorted into m_shown and reach the list control a page at a time,
 * where each row carries its post's id. Selecting, pinning, deleting and reading start from that
 * id, not from the row number. Requests go out through Await, which puts up a waiting box, and the
 * reply handlers take it down; a change that succeeds asks for the whole list again. Searching
 * filters m_received without a request.
 */
#include "dialog/family/MessageBoardDlg.h"

#include <algorithm>

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlButton.h"
#include "2DControl/dialog/ResultTexts.h"
#include "base/Gbk.h"
#include "data/family/FamilyMgr.h"
#include "data/player/PlayerInfoMgr.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

namespace {

constexpr std::string_view kPictures = "MessageBoardDlg\\";
constexpr std::string_view kProbePicture = "MessageBoardDlg\\pin.an";
constexpr const char* kWaiting = "请稍候……";
constexpr const char* kNoTitle = "请先输入标题";
constexpr const char* kBoard = "WinMessageBoard";
constexpr const char* kWriting = "WinIsuue";
constexpr const char* kReading = "WinReply";
constexpr const char* kSearching = "WinSearch";
constexpr const char* kPageLabels = "PGRankNum%d";
constexpr int kPageLabelCount = 7;
// A threshold, not a limit: the cell may end one byte past it when a two-byte character straddles
// it.
constexpr size_t kTitleCellBytes = 20;
constexpr std::string_view kReplyMark = "RE:";
/// How the page labels look until the first list has come.
constexpr Color kFirstLabelColor = 0xFFFFFCA5;

// Each reply closes the waiting box and does nothing more on the refusals that it does not list.
const CResultTexts kPostReplies({{1, "家族留言条数已经达到你的家族留言板所能装载留言最大条数"}, {-1, "数据库错误"}},
                                kOtherResultsPassInSilence);
// Shared by deleting and reading; deleting adds a row of its own for result 3.
const CResultTexts::Row kPostRefusals[] = {{1, "不存在当前留言"}, {2, "传入参数错误"}, {-1, "数据库错误"}};
const CResultTexts kDeleteReplies({{3, "不是本家族成员或职能不符"}}, kPostRefusals, kOtherResultsPassInSilence);
const CResultTexts kTextReplies({}, kPostRefusals, kOtherResultsPassInSilence);

const char* const kButtons[] = {"GetBack",
                                "closeMB",
                                "BnPrimeInMesBdDlg",
                                "BnNextInMesBdDlg",
                                "DelFamMes",
                                "putter",
                                "CancelPutter",
                                "UpdataFamMes",
                                "issue",
                                "SearchMotif",
                                "BnIsuue_inIssueDlg",
                                "BnCancel_inIssueDlg",
                                "BnReply_inReplyDlg",
                                "BnCancel_inReplyDlg",
                                "BnSearch_inSearch",
                                "BnCancel_inSearch"};

}  // namespace

// Sorts by falling id, then moves the pinned posts to the front. Ids 4 (pinned), 9, 6 (pinned) and
// 7 become 9, 7, 6, 4 and then 6, 4, 9, 7.
std::vector<FamilyBoardPost> BoardOrder(std::vector<FamilyBoardPost> posts) {
    std::ranges::stable_sort(posts, std::greater{}, &FamilyBoardPost::id);
    // Has to be the stable form: a plain partition could lose the order by id inside both groups.
    std::stable_partition(posts.begin(), posts.end(), [](const FamilyBoardPost& post) { return post.pinned; });
    return posts;
}

// The length is tested before a character is added, so a character is taken whole or not at all.
// After 19 Latin letters a two-byte character still goes in, which gives 21 bytes; after 20
// letters nothing more does. The result points into the caller's title and must not outlive it.
std::string_view BoardTitleCell(std::string_view title) {
    size_t kept = 0;
    for (std::string_view ch : Gbk::Chars(title)) {
        if (kept >= kTitleCellBytes) break;
        kept += ch.size();
    }
    return title.substr(0, kept);
}

// The mark takes 3 of the 40 bytes, which leaves 37 for the old title. A title that already has
// the mark comes back whole, so answers to answers do not pile up marks; the test is for capitals,
// so "re:" gets a mark in front.
std::string BoardReplyTitle(std::string_view title) {
    if (title.starts_with(kReplyMark)) return std::string(title);
    return std::string(kReplyMark) + std::string(Gbk::Cut(title, FamilyBoardPost::kMaxTitleBytes - kReplyMark.size()));
}

// Both sides are put in upper case before comparing. The key is cut to 63 bytes here as well, so
// the rule holds for callers that pass an uncut key.
bool BoardTitleMatches(std::string_view title, std::string_view key) {
    return Gbk::Contains(Gbk::ToUpper(title), Gbk::ToUpper(Gbk::Cut(key, CMessageBoardDlg::kMaxKeyBytes)));
}

// The probe is made once, before anything is loaded, and its answer is kept for the destructor:
// after loading, a new probe could no longer tell whose pictures they are.
CMessageBoardDlg::CMessageBoardDlg()
    : CDlgBase({.layout = "MessageBoardDlg\\MessageBoardDlg.xml"}),
      m_bOwnsPictures(!CUIPicMgr::Get().HasPic(kProbePicture)) {
    // The family room keeps the board's pictures; a board opened elsewhere brings its own.
    if (m_bOwnsPictures) CUIPicMgr::Get().LoadPics(kPictures);
}

CMessageBoardDlg::~CMessageBoardDlg() {
    if (m_bOwnsPictures) CUIPicMgr::Get().UnloadPics(kPictures);
}

void CMessageBoardDlg::Load() {
    for (const char* name : kButtons) Find<CCtlButton>(name).Call(&CCtlButton::EnableHoverSound, true);
    OnClick("GetBack", [this] { Close(); });
    OnClick("closeMB", [this] { Close(); });

    m_list = Find<CCtlReportList>("FamMesList");
    m_list.With([](CCtlReportList& list) {
        list.SetMultiSelect(false);
        list.EnableDoubleClick(true);
    });
    Listen(m_list, &CCtlReportList::OnSelect, [this] { OnSelect(); });
    Listen(m_list, &CCtlReportList::OnDblClick, [this] { OnRead(); });

    // The labels keep the look they have here until the first list comes.
    const auto labels = FindAll<CCtlButton>(kPageLabels, kPageLabelCount);
    for (int label = 0; label < kPageLabelCount; ++label) {
        const bool first = label == 0;
        labels[static_cast<size_t>(label)].With([&](CCtlButton& button) {
            button.EnableHoverSound(true);
            button.SetText(Format("%d", label + 1));
            button.SetChecked(first);
            button.SetTextColor(first ? kFamilyDlgPageLook.selected : kFirstLabelColor);
            button.SetShadow(first ? OutlineKind::Thin : OutlineKind::None, kFamilyDlgPageLook.shadowColor);
        });
    }
    // Turning a page deletes the rows and the selection with them, so the post buttons go back to
    // their state without a selection.
    m_pages.Bind({.labels = kPageLabels,
                  .labelCount = kPageLabelCount,
                  .turn = FamilyPages::BlockTurn::ToBlockStart,
                  .look = kFamilyDlgPageLook,
                  .previousBlock = "BnPrimeInMesBdDlg",
                  .nextBlock = "BnNextInMesBdDlg",
                  .greysButtons = true},
                 [this](int page) {
                     ShowPage(page);
                     ResetPostButtons();
                 });
    HideCtrlRange("LBSnPutter_", 0, kRowsPerPage - 1);
    ResetPostButtons();

    // Pinning and unpinning are one request, with 1 or 0 as its second value. Without a selected
    // post nothing is sent and no waiting box opens.
    OnClick("putter", [this] {
        if (const auto id = SelectedPostId()) Await(FamilyBoardPinReq{*id, 1});
    });
    OnClick("CancelPutter", [this] {
        if (const auto id = SelectedPostId()) Await(FamilyBoardPinReq{*id, 0});
    });
    OnClick("DelFamMes", [this] {
        if (const auto id = SelectedPostId()) Await(FamilyBoardDeleteReq{*id});
    });
    OnClick("UpdataFamMes", [this] { OnRefresh(); });
    BindWindows();
    BindReplies();

    // Comes after BindReplies, so that OnList is in place before the first list is asked for.
    AskForList();
    Find<CCtlLabel>("LB_FMBdIsuue_Name").SetText(OwnName());
}

void CMessageBoardDlg::BindWindows() {
    for (const char* window : {kWriting, kReading, kSearching}) HideCtrl(window);
    for (const char* time : {"LB_FMBdIsuue_Time", "LB_FMBdReply_Time"}) HideCtrl(time);
    m_title = Find<CCtlEdit>("Edit_FMBdIssue_Title");
    m_text = Find<CCtlEdit>("Edit_FMBdIssue_Content");
    m_readTitle = Find<CCtlEdit>("Edit_FMBdReply_Title");
    m_readText = Find<CCtlEdit>("Edit_FMBdReply_Content");
    m_search = Find<CCtlEdit>("Edit_FMBdSearch_Title");
    for (const auto& box : {m_text, m_readText}) box.Call(&CCtlEdit::SetSingleLine, false);

    OnClick("issue", [this] { OpenWriting("", false); });
    OnClick("BnIsuue_inIssueDlg", [this] { OnSend(); });
    OnClick("BnCancel_inIssueDlg", [this] { CloseWindow(kWriting); });
    // The reading window is hidden directly: CloseWindow would enable the board between the two
    // windows. The reply's title is made from the stored title, not from the text in the box.
    OnClick("BnReply_inReplyDlg", [this] {
        HideCtrl(kReading);
        OpenWriting(BoardReplyTitle(m_strReadTitle), true);
    });
    OnClick("BnCancel_inReplyDlg", [this] { CloseWindow(kReading); });
    // Each search starts with an empty key. The post buttons go off here and come on again through
    // OnSelect.
    OnClick("SearchMotif", [this] {
        m_strKey.clear();
        m_search.SetText("");
        ResetPostButtons();
        OpenWindow(kSearching);
        m_search.Call(&CCtlEdit::SetFocus);
    });
    OnClick("BnSearch_inSearch", [this] { OnSearch(); });
    OnClick("BnCancel_inSearch", [this] { CloseWindow(kSearching); });
}

void CMessageBoardDlg::BindReplies() {
    // A reply closes the waiting box and leaves the screen under the dialog as it is, so that the room's buttons
    // cannot open a second dialog over this one.
    OnMessage(this, &CMessageBoardDlg::OnList);
    // In these handlers the waiting box is closed first, because what follows may open another
    // one: a notice, or the new waiting box of AskForList. Closing afterwards would take that one
    // down instead.
    OnMessage<FamilyBoardPostAck>([this](const FamilyBoardPostAck& ack) {
        CQelUIMgr::Get().CloseMessageBox();
        if (ack.result != 0) return static_cast<void>(kPostReplies.Show(ack.result));
        AskForList();
    });
    // Pinning changes the order of the whole board, so the list is fetched again instead of being
    // altered in place.
    OnMessage<FamilyBoardPinAck>([this](const FamilyBoardPinAck& ack) {
        CQelUIMgr::Get().CloseMessageBox();
        if (ack.result != 0) return Notice("对不起，您没有这项权限");
        ResetPostButtons();
        AskForList();
    });
    OnMessage<FamilyBoardDeleteAck>([this](const FamilyBoardDeleteAck& ack) {
        CQelUIMgr::Get().CloseMessageBox();
        if (ack.result != 0) return static_cast<void>(kDeleteReplies.Show(ack.result));
        ResetPostButtons();
        AskForList();
    });
    // OnRead has already opened the reading window with an empty text box; a refusal leaves the
    // box empty.
    OnMessage<FamilyBoardTextAck>([this](const FamilyBoardTextAck& ack) {
        CQelUIMgr::Get().CloseMessageBox();
        if (ack.result != 0) return static_cast<void>(kTextReplies.Show(ack.result));
        m_readText.SetText(ack.text);
    });
}

// Every request sent through here needs a handler that closes the box on refusal as well as on
// success, or the board stays blocked. BindReplies sets them; for lists it is OnList, after the
// last part.
void CMessageBoardDlg::Await(const CMsg& request) {
    Send(request);
    ShowWaiting(kWaiting);
}

// Must be paired with CloseWindow, which enables the board again; hiding the window alone would
// leave the board disabled.
void CMessageBoardDlg::OpenWindow(std::string_view window) {
    DisableCtrl(kBoard);
    ShowCtrl(window);
}

void CMessageBoardDlg::CloseWindow(std::string_view window) {
    EnableCtrl(kBoard);
    HideCtrl(window);
}

// A list may come in several parts, all but the last marked with more. Parts of 20, 20 and 5 posts
// are shown once, as 45. The old list is cleared when the first part of the next one comes, not
// when that is asked for, and the waiting box stays up between parts.
void CMessageBoardDlg::OnList(const FamilyBoardListAck& ack) {
    if (m_bNewList) m_received.clear();
    m_bNewList = false;
    m_received.insert(m_received.end(), ack.posts.begin(), ack.posts.end());
    if (ack.more) return;
    m_bNewList = true;
    // Passes a copy: m_received has to stay whole, since OnSearch filters it and OnRead looks
    // titles up in it.
    ShowPosts(m_received);
    CQelUIMgr::Get().CloseMessageBox();
}

void CMessageBoardDlg::ShowPosts(std::vector<FamilyBoardPost> posts) {
    m_shown = BoardOrder(std::move(posts));
    // Rounds up to whole pages: 13 posts give (13 + 5) / 6 = 3 pages, 12 give 2 and none give 0.
    m_pages.Reset(static_cast<int>((m_shown.size() + kRowsPerPage - 1) / kRowsPerPage));
    m_pages.Show();
}

// Pages count from 0. With 13 posts, page 2 starts at index 12 and shows one row, numbered 13: the
// numbers run on through the pages, while the pin marks go by the row on the page. All marks are
// hidden first, as a shorter page would otherwise keep some from the page before.
void CMessageBoardDlg::ShowPage(int page) {
    HideCtrlRange("LBSnPutter_", 0, kRowsPerPage - 1);
    m_list.Call(&CCtlReportList::DeleteAllItems);
    CCtlReportList* list = m_list.Get();
    const size_t first = static_cast<size_t>(page) * kRowsPerPage;
    // Testing list here lets a missing control end the loop before its first row.
    for (size_t k = first; list && k < first + kRowsPerPage && k < m_shown.size(); ++k) {
        const FamilyBoardPost& post = m_shown[k];
        const int row = list->InsertItem(Format("%d", static_cast<int>(k + 1)));
        list->SetItemText(row, 1, post.author);
        list->SetItemText(row, 2, BoardTitleCell(post.title));
        list->SetItemText(row, 3, FamilyDateText(post.time));
        // The id ties a row to its post; the row number changes with page, order and search.
        list->SetItemData(row, post.id);
        ShowCtrl(Format("LBSnPutter_%d", row), post.pinned);
    }
}

// The state without a selection: the pin button is visible but disabled, and its counterpart is
// hidden.
void CMessageBoardDlg::ResetPostButtons() {
    DisableCtrl("DelFamMes");
    ShowCtrl("putter");
    DisableCtrl("putter");
    HideCtrl("CancelPutter");
}

std::optional<int32_t> CMessageBoardDlg::SelectedPostId() const {
    const CCtlReportList* list = m_list.Get();
    return list ? list->GetItemData(list->GetSelectedItem()) : std::nullopt;
}

// The pointer leads into the vector passed in and is good only until that vector changes; null
// when no post has the id.
const FamilyBoardPost* CMessageBoardDlg::FindPost(const std::vector<FamilyBoardPost>& posts, int32_t id) const {
    const auto found = std::ranges::find(posts, id, &FamilyBoardPost::id);
    return found != posts.end() ? &*found : nullptr;
}

// Shows the pin or the unpin button by the post's state in m_shown; a post not found there counts
// as not pinned. All three buttons are enabled first and disabled again for a player without a
// duty.
void CMessageBoardDlg::OnSelect() {
    const auto id = SelectedPostId();
    if (!id) return;
    EnableCtrl("DelFamMes");
    const FamilyBoardPost* post = FindPost(m_shown, *id);
    const bool pinned = post && post->pinned;
    ShowCtrl("CancelPutter", pinned);
    EnableCtrl("CancelPutter");
    ShowCtrl("putter", !pinned);
    EnableCtrl("putter");
    // Any duty may try; the server decides.
    const CPlayerInfo* own = OwnPlayer();
    // Without a player record the buttons go off, as for a plain member.
    if (own && own->m_byFamilyRole != FamilyDuty::kMember) return;
    for (const char* button : {"DelFamMes", "putter", "CancelPutter"}) DisableCtrl(button);
}

// The throttle limits just this button; the lists fetched after a reply do not pass through it.
void CMessageBoardDlg::OnRefresh() {
    if (!m_refresh.Accept()) return Notice(CClickThrottle::kTooFastText);
    AskForList();
}

// Serves new posts and replies with the same boxes, so the title box must be set to enabled or
// disabled at each opening. The focus goes to the first box that can be written in.
void CMessageBoardDlg::OpenWriting(std::string_view title, bool titleFixed) {
    m_title.SetText(title);
    m_title.SetEnabled(!titleFixed);
    m_text.SetText("");
    m_text.SetEnabled(true);
    Find<CCtlLabel>("LB_FMBdIsuue_Name").SetText(OwnName());
    OpenWindow(kWriting);
    (titleFixed ? m_text : m_title).Call(&CCtlEdit::SetFocus);
}

// Both checks come before the window closes, so after either notice the player still has what was
// written.
void CMessageBoardDlg::OnSend() {
    const std::string title = m_title.GetText();
    if (title.empty()) return Notice(kNoTitle);
    const std::string text = m_text.GetText();
    if (text.empty()) return Notice("留言内容不能为空");
    CloseWindow(kWriting);
    Await(FamilyBoardPostReq{title, text});
}

// Opens the window at once and leaves the text to the reply. The box is emptied before the
// request, so that the text of the post read before does not stand under the new title.
void CMessageBoardDlg::OnRead() {
    const auto id = SelectedPostId();
    if (!id) return;
    m_readText.SetText("");
    m_readText.SetEnabled(false);
    Await(FamilyBoardTextReq{*id});
    // Takes the whole title for the reply, since the list's cell may hold a shortened one. It is
    // copied, as the next list replaces m_received.
    const FamilyBoardPost* post = FindPost(m_received, *id);
    m_strReadTitle = post ? post->title : std::string();
    m_readTitle.SetText(m_strReadTitle);
    m_readTitle.SetEnabled(false);
    const CCtlReportList* list = m_list.Get();
    Find<CCtlLabel>("LB_FMBdReply_Name").SetText(list->GetCellText(list->GetSelectedItem(), 1).value_or(""));
    OpenWindow(kReading);
}

// Searches the whole last list, not the posts on show, so a second search does not narrow the
// first. The hits stay until another search or list replaces them; with no hits the board has 0
// pages. An empty key leaves the window open.
void CMessageBoardDlg::OnSearch() {
    m_strKey = Gbk::Cut(m_search.GetText(), kMaxKeyBytes);
    if (m_strKey.empty()) return Notice(kNoTitle);
    std::vector<FamilyBoardPost> hits;
    std::ranges::copy_if(m_received, std::back_inserter(hits),
                         [this](const FamilyBoardPost& post) { return BoardTitleMatches(post.title, m_strKey); });
    ShowPosts(std::move(hits));
    CloseWindow(kSearching);
}
