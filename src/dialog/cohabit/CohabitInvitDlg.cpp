/*
 * Lists players on four tabbed pages and sends an invitation to the selected one with the chosen
 * house type. Load binds the pages and asks for the players; when m_players reports that an answer
 * completes its lists, Refresh fills them and opens a page. Selecting a row stores a name for
 * OnInvite, while a double click stores it, raises the card flag and closes the dialog. Whoever
 * opened the dialog reads the outcome through its getters.
 */
#include "dialog/cohabit/CohabitInvitDlg.h"

#include "2DControl/controls/CtlButton.h"
#include "net/msg/Cohabit.h"
#include "net/msg/Friend.h"
#include "net/msg/Player.h"
#include "system/InstanceMgr.h"

using namespace Ctl2D;

namespace {

constexpr RowPictures kRowPictures{"CohabitDlg\\CohabitInvitDlg\\", "InviteDlg28.an", "InviteDlg27.an"};
namespace Column {
constexpr int kKey = 0, kName = 3;
}
constexpr ChannelListStyle kListStyle{.pictures = kRowPictures,
                                      .genderColumn = 1,
                                      .levelColumn = 2,
                                      .nameColumn = Column::kName,
                                      .levelPictures = false,
                                      .leaveOutSelf = true,
                                      .familyListed = false};

struct Page {
    PlayerPage page;
    std::string_view tab, list;
};
// PageOf uses the enum value as an index, so these entries must stand in the order of PlayerPage's
// values.
constexpr std::array kPages = {
    Page{PlayerPage::All, "allpeople", "AllUserList"}, Page{PlayerPage::Friends, "friend", "FriendUserList"},
    Page{PlayerPage::Family, "family", "FamilyList"}, Page{PlayerPage::Lover, "lover", "CoupleList"}};

const Page& PageOf(PlayerPage page) {
    return kPages[static_cast<size_t>(page)];
}

}  // namespace

CCohabitInvitDlg::CCohabitInvitDlg() : CDlgBase({.closeOnEscape = true}), m_players(kListStyle) {}

void CCohabitInvitDlg::Load() {
    LoadDlgLayout("CohabitDlg\\CohabitInvitDlg\\CohabitInvitDlg.xml");
    OnClick("close", [this] { Close(); });
    OnClick("bnt_OK", [this] { OnInvite(); });
    for (const Page& page : kPages) {
        const auto list = Find<CCtlReportList>(page.list);
        list.Hide().Disable();
        m_players.SetList(page.page, list);
        // The handlers capture their page by value, because the loop variable is gone by the time
        // a row is clicked.
        Listen(list, &CCtlListCtrl::OnSelect, [this, page](CCtlBase*, int row) { OnRowSelected(page.page, row); });
        Listen(list, &CCtlListCtrl::OnDblClick, [this, page](CCtlBase*, int row) { OnRowActivated(page.page, row); });
        OnClick(page.tab, [this, page] { ShowPage(page.page); });
    }
    OnClickEach(
        "housetype%d", kHouseTypes, [this](int type) { OnHouseType(type); }, 1);
    // Checks the first button, in step with the initial value of m_byHouseType.
    OnHouseType(1);

    OnMessage<PlayerListAck>([this](const PlayerListAck& ack) {
        if (m_players.OnPlayerList(ack)) Refresh();
    });
    OnMessage<FriendListAck>([this](const FriendListAck& ack) {
        if (m_players.OnFriendList(ack)) Refresh();
    });
    Send(PlayerListReq{});
}

void CCohabitInvitDlg::Refresh() {
    // The lists are full again; a lover who can be invited comes first.
    const bool loverListed = m_players.Fill();
    const Page& shown = PageOf(loverListed ? PlayerPage::Lover : PlayerPage::All);
    Find<CCtlButton>(shown.tab).SetChecked(true);
    Find(shown.list).Show().Enable();
}

// The selection is dropped because its row may be on the page being left; an invitation then needs
// a new choice.
void CCohabitInvitDlg::ShowPage(PlayerPage shown) {
    m_strSelected.clear();
    for (const Page& page : kPages) {
        Find<CCtlButton>(page.tab).SetChecked(page.page == shown);
        Find(page.list).SetActive(page.page == shown);
    }
}

void CCohabitInvitDlg::OnRowSelected(PlayerPage page, int row) {
    // A selection reported by a list whose tab is not checked must not replace the name chosen on
    // the open page.
    if (!Find<CCtlButton>(PageOf(page).tab).IsChecked()) return;
    const CCtlReportList* list = m_players.GetList(page);
    if (const auto name = list ? list->GetCellText(row, Column::kName) : std::nullopt) m_strSelected = *name;
}

void CCohabitInvitDlg::OnRowActivated(PlayerPage page, int row) {
    const CCtlReportList* list = m_players.GetList(page);
    const auto name = list ? list->GetCellText(row, Column::kKey) : std::nullopt;
    if (!name) return;
    m_strSelected = *name;
    if (m_strSelected.empty()) return;
    m_bCardRequest = true;
    SetClosed();
}

// Keeps the buttons exclusive by setting all three: type 2 checks housetype2 and unchecks 1 and 3.
void CCohabitInvitDlg::OnHouseType(int type) {
    for (int button = 1; button <= kHouseTypes; ++button) {
        Find<CCtlButton>(Format("housetype%d", button)).SetChecked(button == type);
    }
    m_byHouseType = static_cast<uint8_t>(type);
}

void CCohabitInvitDlg::OnInvite() {
    if (m_strSelected.empty()) return Notice("请选择邀请对象");
    // The request takes name and type from the members when OK is pressed. The dialog then closes
    // without waiting for an answer.
    Ask(MessageKind::OkCancel, Format("您确定邀请%s成为您的同屋伙伴吗？", m_strSelected), [this] {
        Send(CohabitInviteReq{m_strSelected, m_byHouseType});
        Close();
    });
}
