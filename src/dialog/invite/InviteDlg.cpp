/*
 * Lets the player pick someone from three lists and sends that person an invitation. Load binds
 * the lists to CChannelPlayers and asks the server for the players; the replies fill the lists and
 * enable the two close buttons. OnInvite reads the nickname back from the selected row, so the
 * name column is also the source of what is sent. A refusal comes later, as a message of its own.
 */
#include "dialog/invite/InviteDlg.h"

#include "2DControl/controls/CtlButton.h"
#include "2DControl/dialog/ResultTexts.h"
#include "base/Gbk.h"
#include "net/msg/Friend.h"
#include "net/msg/Player.h"
#include "system/InstanceMgr.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

namespace {

constexpr RowPictures kRowPictures{"InviteDlg\\", "LabWoman.an", "LabMan.an"};
// In the order of PlayerPage, since Load casts the index to a page. There is no list for the
// lover, so Fill writes no such row here.
constexpr std::array kListNames = {"AllUserList", "FriendList", "FamilyList"};

constexpr int kNameColumn = 5;
constexpr ChannelListStyle kListStyle{
    .pictures = kRowPictures, .genderColumn = 2, .levelColumn = 4, .nameColumn = kNameColumn, .byIntimacy = true};

// An invitation refused for another reason shows nothing.
const CResultTexts kRefusals({{StageInviteRefusal::kLevelTooLow, "该玩家未满10级，请继续邀请其他玩家吧"},
                              {StageInviteRefusal::kTooPoor, "该玩家G币少于200，请继续邀请其他玩家吧"}},
                             kOtherResultsPassInSilence);

}  // namespace

CInviteDlg::CInviteDlg() : CDlgBase({.effects = DlgEffect::All, .closeOnEscape = true}), m_players(kListStyle) {}

void CInviteDlg::Load() {
    // The game room's pictures do not include these.
    CUIPicMgr::Get().LoadPics(kRowPictures.folder);
    LoadDlgLayout("InviteDlg\\InviteDlg.xml");
    m_tab = Find<CCtlTab>("ListTab");
    m_tab.Call(&CCtlTab::SelectTab, static_cast<int>(PlayerPage::All));
    for (size_t button = 0; button < m_closeButtons.size(); ++button) {
        // Disabled until EnableClosing runs, once either reply has filled the lists.
        m_closeButtons[button] = OnClick(button == 0 ? "Close" : "Close1", [this] { Close(); }).Disable();
    }
    OnClick("Invite", [this] { OnInvite(); });
    for (const char* button : {"Close", "Close1", "Invite"})
        Find<CCtlButton>(button).Call(&CCtlButton::EnableHoverSound, false);
    for (size_t page = 0; page < kListNames.size(); ++page)
        m_players.SetList(static_cast<PlayerPage>(page), Find<CCtlReportList>(kListNames[page]));

    OnMessage<PlayerListAck>([this](const PlayerListAck& ack) {
        if (m_players.OnPlayerList(ack)) EnableClosing();
    });
    OnMessage<FriendListAck>([this](const FriendListAck& ack) {
        if (m_players.OnFriendList(ack)) EnableClosing();
    });
    OnMessage<StageInviteRefusal>(OnInviteResult);
    // Sent last, when the lists and the handlers for the replies are in place.
    Send(PlayerListReq{});
}

void CInviteDlg::EnableClosing() const {
    for (const auto& button : m_closeButtons) button.Enable();
}

void CInviteDlg::OnInviteResult(const StageInviteRefusal& refusal) {
    kRefusals.Show(refusal.code);
}

void CInviteDlg::OnInvite() {
    // Without a tab the page becomes kPageCount, which the range check turns away.
    const int page = m_tab ? m_tab.Get()->GetCurSel() : kPageCount;
    if (page < 0 || page >= kPageCount) return;
    CCtlReportList* list = m_players.GetList(static_cast<PlayerPage>(page));
    const int row = list ? list->GetSelectedItem() : CCtlListCtrl::kNoRow;
    const auto name = list ? list->GetCellText(row, kNameColumn) : std::nullopt;
    // A missing list or a cell without text ends here, and nothing is sent.
    if (!name) return;
    const std::string invited(Gbk::Cut(*name, kMaxNicknameBytes));
    Send(StageInviteReq{invited});
    // Shown at once, without waiting for the server. A refusal may still follow through
    // OnInviteResult.
    Notice("已向玩家" + invited + "发送邀请");
}
