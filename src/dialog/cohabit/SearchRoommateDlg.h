#pragma once

#include <optional>

#include "2DControl/controls/CtlEdit.h"
#include "2DControl/controls/CtlReportList.h"
#include "2DControl/dialog/DlgBase.h"
#include "dialog/common/FriendPicker.h"
#include "net/msg/Cohabit.h"
#include "net/msg/Mail.h"
#include "system/render/PictureRecord.h"

/// The board where players look for someone to share a love house with: read the posts, put up or edit the own one,
/// and answer one by mail. The posts are CRecruitPostList's, which the hall fills; the dialog adds the own post.
class CSearchRoommateDlg final : public CDlgBase {
public:
    CSearchRoommateDlg();

    /// The mail backgrounds, "NewMailBG0" to "NewMailBG16"; the first is plain paper.
    static constexpr int kPaperCount = 17;

    /// Null until a post is chosen.
    const RecruitPost* GetSelectedPost() const { return m_selected ? &*m_selected : nullptr; }
    bool IsEditing() const { return m_bEditing; }
    uint8_t GetPaper() const { return m_byPaper; }

private:
    void Load() override;
    void BindBoard();
    void BindMail();
    void FillList();
    void ShowLaunchButtons();

    void OnPostChosen(int row);
    void OnLaunchClick();
    void OnLaunchEditClick();
    void OnContent(const RoommatePostReadAck& ack);
    void OnSubmitClick();
    void OnCancelClick();
    void OnPostResult(const RoommatePostNewAck& ack);
    void OnEditResult(const RoommatePostEditAck& ack);
    /// The compose window open (the board then waits) or closed.
    void ShowCompose(bool shown);

    void OnReplyClick();
    void OnSendMail();
    void OnMailResult(const MailSendAck& ack);
    void OnMailClose();

    bool m_bEditing = false;
    std::optional<RecruitPost> m_selected;
    uint8_t m_byPaper = 0;
    PictureRecord m_malePicture, m_femalePicture;

    CtlHandle<Ctl2D::CCtlReportList> m_list;
    CtlHandle<Ctl2D::CCtlEdit> m_title, m_content, m_address, m_mailTitle, m_mailText;
    CFriendPicker m_friends{*this, {"Friend", "WinMap1", "FriendList", "EditMailAddress", 0xFF7A000E}};
};
