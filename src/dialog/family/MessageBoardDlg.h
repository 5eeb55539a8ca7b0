#pragma once

#include "2DControl/controls/CtlEdit.h"
#include "2DControl/controls/CtlReportList.h"
#include "2DControl/dialog/DlgBase.h"
#include "dialog/family/ClickThrottle.h"
#include "dialog/family/FamilyPageBar.h"
#include "net/msg/Family.h"

// The board's rules, which need no dialog.

/// Pinned posts first, then the others; newest (largest id) first in both.
std::vector<FamilyBoardPost> BoardOrder(std::vector<FamilyBoardPost> posts);
/// A title as its cell shows it: up to the first character end at 20 bytes or more.
std::string_view BoardTitleCell(std::string_view title);
/// "RE:" before the title, which is cut so that the whole keeps to a title's 40 bytes; a reply's title stays as it is.
std::string BoardReplyTitle(std::string_view title);
/// Whether the title holds the key, Latin letters in either case.
bool BoardTitleMatches(std::string_view title, std::string_view key);

/// The family's message board: posts a page at a time, reading, writing, replying and searching; pinning and deleting
/// for those with a duty, as far as the server allows. The server decides whose board it is. Escape leaves it open.
class CMessageBoardDlg final : public CDlgBase {
public:
    static constexpr int kRowsPerPage = 6;
    /// A search key longer than this is cut.
    static constexpr size_t kMaxKeyBytes = 63;

    CMessageBoardDlg();
    ~CMessageBoardDlg() override;

private:
    void Load() override;
    /// Only the board's own close button shuts it.
    void OnEscape() override {}
    void BindWindows();
    void BindReplies();

    /// Sends the request and blocks the board with the waiting box until the reply.
    void Await(const CMsg& request);
    void AskForList() { Await(FamilyBoardListReq{}); }
    /// The reading, writing and search windows each take the board's place while they are open.
    void OpenWindow(std::string_view window);
    void CloseWindow(std::string_view window);

    void OnList(const FamilyBoardListAck& ack);
    /// The first page of these posts.
    void ShowPosts(std::vector<FamilyBoardPost> posts);
    void ShowPage(int page);
    void ResetPostButtons();
    void OnSelect();
    std::optional<int32_t> SelectedPostId() const;
    const FamilyBoardPost* FindPost(const std::vector<FamilyBoardPost>& posts, int32_t id) const;
    void OnRefresh();
    void OpenWriting(std::string_view title, bool titleFixed);
    void OnSend();
    void OnRead();
    void OnSearch();

    std::vector<FamilyBoardPost> m_received;  ///< The last whole list, in the order it came.
    std::vector<FamilyBoardPost> m_shown;
    bool m_bNewList = true;  ///< The next part of a list begins a new one.
    std::string m_strKey, m_strReadTitle;
    CClickThrottle m_refresh;
    bool m_bOwnsPictures = false;

    CtlHandle<Ctl2D::CCtlReportList> m_list;
    CtlHandle<Ctl2D::CCtlEdit> m_title, m_text, m_readTitle, m_readText, m_search;
    CFamilyPageBar m_pages{*this};
};
