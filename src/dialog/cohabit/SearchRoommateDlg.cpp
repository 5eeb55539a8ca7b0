/*
 * Runs a board of posts by players seeking a roommate, with forms to write or edit one's own post
 * and to answer another's by mail. The posts live in the shared CRecruitPostList, without their
 * contents; choosing a post or editing one's own requests the content, and OnContent puts it where
 * it belongs. m_bEditing tells those two uses apart, and also whether a submitted form is a new
 * post or a change. After a successful post or edit the shared list is updated first and the rows
 * are rebuilt from it.
 */
#include "dialog/cohabit/SearchRoommateDlg.h"

#include "2DControl/controls/CtlLabel.h"
#include "2DControl/dialog/ResultTexts.h"
#include "data/house/RecruitPostList.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/mail/Letters.h"
#include "net/msg/Mail.h"
#include "system/InstanceMgr.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

namespace {

namespace Column {
constexpr int kSex = 1, kNickname = 2, kTime = 3, kTitle = 4;
}

constexpr std::string_view kBadPost = "征集贴信息错误！";
const CResultTexts kPostRefusals({{-1, "数据库错误"}, {1, "失败，玩家已经有征集帖子"}}, "未知错误");

// Gives an empty name when there is no own record, so callers need no null check.
std::string OwnNickname() {
    const CPlayerInfo* own = OwnPlayer();
    return own ? own->m_szName : std::string();
}

}  // namespace

CSearchRoommateDlg::CSearchRoommateDlg()
    : CDlgBase({.layout = "CohabitDlg\\CohabitCollectDlg\\SearchRoommate.xml",
                .effects = DlgEffect::All,
                .closeOnEscape = true}) {}

void CSearchRoommateDlg::Load() {
    m_list = Find<CCtlReportList>("CollectList");
    m_title = Find<CCtlEdit>("CollectTitle");
    m_content = Find<CCtlEdit>("collectInfo");
    m_address = Find<CCtlEdit>("EditMailAddress");
    m_mailTitle = Find<CCtlEdit>("EditMailTitle");
    m_mailText = Find<CCtlEdit>("EditMailText");
    // The text of a post and of a letter may run over several lines, so single-line mode is turned
    // off for both.
    m_content.Call(&CCtlEdit::SetSingleLine, false);
    m_mailText.Call(&CCtlEdit::SetSingleLine, false);
    BindBoard();
    BindMail();

    m_malePicture = CUIPicMgr::Get().GetPic("CohabitDlg\\CohabitCollectDlg\\SearchRoommate15.an");
    m_femalePicture = CUIPicMgr::Get().GetPic("CohabitDlg\\CohabitCollectDlg\\SearchRoommate16.an");
    // Comes after the pictures are fetched and m_list is set, as the rows use both.
    FillList();
}

void CSearchRoommateDlg::BindBoard() {
    for (const char* button : {"Close", "Close_x"}) OnClick(button, [this] { Close(); });
    OnClick("Launch", [this] { OnLaunchClick(); });
    OnClick("LaunchEdit", [this] { OnLaunchEditClick(); });
    ShowLaunchButtons();
    // Stays disabled until OnContent has shown somebody else's post.
    OnClick("Revert", [this] { OnReplyClick(); }).SetEnabled(false);
    OnClick("btn_OK", [this] { OnSubmitClick(); });
    OnClick("btn_cancel", [this] { OnCancelClick(); });
    HideCtrl("win_collectioncohabition");
    // These controls just display the chosen post; the player does not type in them.
    for (const char* shown : {"LaunchName", "Title", "Info"}) DisableCtrl(shown);
    Listen(m_list, &CCtlReportList::OnSelect, [this](CCtlBase*, int row) { OnPostChosen(row); });

    OnMessage(this, &CSearchRoommateDlg::OnContent);
    OnMessage(this, &CSearchRoommateDlg::OnPostResult);
    OnMessage(this, &CSearchRoommateDlg::OnEditResult);
}

void CSearchRoommateDlg::BindMail() {
    HideCtrl("WinSendMail");
    OnClick("SendMail", [this] { OnSendMail(); });
    for (const char* button : {"CloseSend", "CloseSend1"}) OnClick(button, [this] { OnMailClose(); });
    HideCtrlRange("NewMailBG", 0, kPaperCount - 1);
    m_friends.Bind();
    OnMessage(this, &CSearchRoommateDlg::OnMailResult);
}

// A player has one post at most, so either the button for a new one or the one for editing is
// shown, never both.
void CSearchRoommateDlg::ShowLaunchButtons() {
    const bool hasPost = CRecruitPostList::Get().HasOwnPost();
    ShowCtrl("Launch", !hasPost);
    ShowCtrl("LaunchEdit", hasPost);
}

void CSearchRoommateDlg::FillList() {
    CCtlReportList* list = m_list.Get();
    if (!list) return;
    list->DeleteAllItems();
    CRecruitPostList& posts = CRecruitPostList::Get();
    // Runs from the last post to the first, so the post at the end of the list gets the top row.
    // The test comes before the decrement, which lets the unsigned index stop at 0 and skips the
    // loop for an empty list.
    for (size_t index = posts.GetCount(); index-- > 0;) {
        const RecruitPost& post = *posts.GetAt(index);
        const int row = list->AppendRow("");
        list->SetCellPicture(row, Column::kSex, post.sex != 0 ? m_malePicture : m_femalePicture);
        list->SetItemText(row, Column::kNickname, post.nickname);
        list->SetItemText(row, Column::kTime, post.time);
        list->SetItemText(row, Column::kTitle, post.title);
    }
    list->UpdateScrollBar();
}

void CSearchRoommateDlg::OnPostChosen(int row) {
    CRecruitPostList& posts = CRecruitPostList::Get();
    // Reverses the order used by FillList: with 3 posts, row 0 is post 3 - 0 - 1 = 2 and row 2 is
    // post 0. The two formulas must change together. A negative row means no post.
    const RecruitPost* post = row >= 0 ? posts.GetAt(posts.GetCount() - static_cast<size_t>(row) - 1) : nullptr;
    if (!post) return;
    // A copy, so that the answer and a later reply still have the title and nickname if the shared
    // list changes meanwhile.
    m_selected = *post;
    if (post->id < 0) return Notice(kBadPost);
    Send(RoommatePostReadReq{post->id});
}

void CSearchRoommateDlg::OnLaunchClick() {
    ShowCompose(true);
    m_title.SetText("");
    m_content.SetText("");
}

// The form does not open yet. It waits for the post's content, which OnContent fills in because
// m_bEditing is set.
void CSearchRoommateDlg::OnLaunchEditClick() {
    const RecruitPost& own = CRecruitPostList::Get().GetOwnPost();
    if (own.id < 0) {
        m_bEditing = false;
        return Notice(kBadPost);
    }
    Send(RoommatePostReadReq{own.id});
    m_bEditing = true;
}

void CSearchRoommateDlg::OnContent(const RoommatePostReadAck& ack) {
    // Replying is off until the answer proves good, so after a failed read no reply can start.
    DisableCtrl("Revert");
    if (ack.result != 0) return;
    if (m_bEditing) {
        // The answer's content goes into the form, while the title comes from the shared list.
        m_title.SetText(CRecruitPostList::Get().GetOwnPost().title);
        m_content.SetText(ack.content);
        return ShowCompose(true);
    }
    if (!m_selected) return;
    Find<CCtlLabel>("LaunchName").SetText(m_selected->nickname);
    Find<CCtlLabel>("Title").SetText(m_selected->title);
    Find<CCtlLabel>("Info").SetText(ack.content);
    // Nobody replies to a post of their own; the comparison is by nickname.
    EnableCtrl("Revert", m_selected->nickname != OwnNickname());
}

// An empty title or content leaves the form open for correction. Texts within the limits go out as
// a new post or as an edit, depending on m_bEditing.
void CSearchRoommateDlg::OnSubmitClick() {
    const std::string title = m_title.GetText();
    const std::string content = m_content.GetText();
    if (title.empty()) return Notice("帖子标题不能为空");
    if (content.empty()) return Notice("帖子内容不能为空");
    ShowCompose(false);
    // The limits are in bytes, so a Chinese character counts for more than one.
    if (title.size() > RecruitPost::kMaxTitleBytes || content.size() > RecruitPost::kMaxContentBytes)
        return Notice("征集贴标题或者内容超过指定长度！");
    if (!m_bEditing) return Send(RoommatePostNewReq{title, content});
    Send(RoommatePostEditReq{title, content});
    m_bEditing = false;
}

// Clearing the flag matters: otherwise the content of the next post chosen from the list would
// open in the edit form.
void CSearchRoommateDlg::OnCancelClick() {
    ShowCompose(false);
    m_bEditing = false;
}

// The board window is disabled while the form is up, so no other post can be chosen behind it.
void CSearchRoommateDlg::ShowCompose(bool shown) {
    ShowCtrl("win_collectioncohabition", shown);
    EnableCtrl("win1", !shown);
}

void CSearchRoommateDlg::OnPostResult(const RoommatePostNewAck& ack) {
    if (ack.result != 0) {
        kPostRefusals.Show(ack.result);
        return;
    }
    const CPlayerInfo* own = OwnPlayer();
    // The answer brings id, time and title; nickname and sex are added from the own record.
    // Without that record they keep their defaults.
    RecruitPost post{.id = ack.id, .time = ack.time, .title = ack.title};
    if (own) {
        post.nickname = own->m_szName;
        post.sex = own->m_bySex;
    }
    CRecruitPostList::Get().PutUpOwn(std::move(post));
    FillList();
    // The player now has a post, so the button for a new one gives way to the one for editing.
    ShowLaunchButtons();
}

void CSearchRoommateDlg::OnEditResult(const RoommatePostEditAck& ack) {
    if (ack.result != 0) return;
    // The number of posts is unchanged, so unlike after a new post the launch buttons need no
    // update.
    CRecruitPostList::Get().ReviseOwn(ack.id, ack.time, ack.title);
    FillList();
}

// Answering a post by mail.

void CSearchRoommateDlg::OnReplyClick() {
    // The letter form takes over from the board, which stays disabled until the letter is sent or
    // the form closed.
    Find("WinSendMail").SetActive(true);
    DisableCtrl("win1");
    HideCtrl("win_collectioncohabition");
    m_byPaper = OwnLetterPaper();
    // Hides the paper of an earlier reply before showing the current one, as the backgrounds are
    // separate controls.
    HideCtrlRange("NewMailBG", 0, kPaperCount - 1);
    ShowCtrl(Format("NewMailBG%d", m_byPaper));
    if (m_selected) m_address.SetText(m_selected->nickname);
}

void CSearchRoommateDlg::OnSendMail() {
    const std::string receiver = m_address.GetText();
    const CheckedLetter letter = CheckLetter(receiver, m_mailTitle.GetText(), m_mailText.GetText());
    // CheckLetter reports a problem as a text to show; an empty one means that the letter can go.
    // After a refusal the form stays open with its contents.
    if (!letter.refusal.empty()) return Notice(letter.refusal);
    // The form is not closed here but in OnMailResult, once the sending has succeeded.
    SendLetter(receiver, letter, m_byPaper);
}

void CSearchRoommateDlg::OnMailResult(const MailSendAck& ack) {
    ShowLetterResult(ack.result);
    // A failed sending keeps the form and its text, so the player can try again without retyping.
    if (ack.result != 0) return;
    Find("WinSendMail").SetActive(false);
    EnableCtrl("win1");
    HideCtrl("win_collectioncohabition");
    for (const auto& edit : {m_address, m_mailTitle, m_mailText}) edit.SetText("");
}

// Unlike a successful sending, closing leaves the fields filled: title and text are still there at
// the next reply, while the address is replaced by the chosen post's nickname.
void CSearchRoommateDlg::OnMailClose() {
    HideCtrl("WinSendMail");
    EnableCtrl("win1");
    HideCtrl("win_collectioncohabition");
}
