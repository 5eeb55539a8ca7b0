#include "dialog/invite/InviteDlg.h"

#include "2DControl/controls/CtlButton.h"
#include "2DControl/dialog/ResultTexts.h"
#include "base/Gbk.h"
#include "data/family/FamilyMgr.h"
#include "data/player/FriendNameList.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/lobby/PlayerRow.h"
#include "net/msg/Lobby.h"
#include "system/InstanceMgr.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

namespace {

constexpr RowPictures kRowPictures{"InviteDlg\\", "LabWoman.an", "LabMan.an"};
constexpr std::array kListNames = {"AllUserList", "FriendList", "FamilyList"};

namespace Column {
constexpr int kGender = 2, kLevel = 4, kName = 5;
}

const CResultTexts kRefusals({{StageInviteRefusal::kLevelTooLow, "该玩家未满10级，请继续邀请其他玩家吧"},
                              {StageInviteRefusal::kTooPoor, "该玩家G币少于200，请继续邀请其他玩家吧"}});

bool IsInLobby(const CPlayerInfo& player) {
    return player.m_bOnline && player.m_byLocation == kInLobby;
}

}  // namespace

CPlayerInfo* FindPlayerByName(std::vector<CPlayerInfo>& players, std::string_view name) {
    const auto found = std::ranges::find_if(
        players, [name](const CPlayerInfo& player) { return Gbk::EqualNoCase(player.m_szName, name); });
    return found == players.end() ? nullptr : &*found;
}

bool PlayerSortGreater(const CPlayerInfo& a, const CPlayerInfo& b) {
    return a.m_nFriendOrder > b.m_nFriendOrder;
}

CInviteDlg::CInviteDlg() : CDlgBase({.effects = DlgEffect::All, .closeOnEscape = true}) {}

void CInviteDlg::Load() {
    // The game room's pictures do not include these.
    CUIPicMgr::Get().LoadPics(kRowPictures.folder);
    LoadDlgLayout("InviteDlg\\InviteDlg.xml");
    m_tab = Find<CCtlTab>("ListTab");
    m_tab.Call(&CCtlTab::SelectTab, kAll);
    for (size_t button = 0; button < m_closeButtons.size(); ++button) {
        m_closeButtons[button] = OnClick(button == 0 ? "Close" : "Close1", [this] { Close(); }).Disable();
    }
    OnClick("Invite", [this] { OnInvite(); });
    for (const char* button : {"Close", "Close1", "Invite"})
        Find<CCtlButton>(button).Call(&CCtlButton::EnableHoverSound, false);
    for (size_t page = 0; page < m_lists.size(); ++page) m_lists[page] = Find<CCtlReportList>(kListNames[page]);

    OnMessage(this, &CInviteDlg::OnPlayerList);
    OnMessage(this, &CInviteDlg::OnFriendList);
    OnMessage<StageInviteRefusal>(OnInviteResult);
    Send(PlayerListReq{});
}

void CInviteDlg::OnPlayerList(const PlayerListAck& ack) {
    for (const PlayerData& listed : ack.players) {
        if (listed.m_byLocation != kInLobby) continue;
        CPlayerInfo& kept = m_players.emplace_back(listed);
        kept.m_bOnline = true;
    }
    if (ack.more) return;
    for (const std::string& name : CFriendNameList::Get().GetNames()) {
        if (CPlayerInfo* player = FindPlayerByName(m_players, name)) player->m_bFriend = true;
    }
    std::ranges::sort(m_players, PlayerSortGreater);
    FillLists();
}

void CInviteDlg::OnFriendList(const FriendListAck& ack) {
    if (ack.result != 0) return;
    for (const FriendRow& entry : ack.friends) {
        if (CPlayerInfo* player = FindPlayerByName(m_players, entry.name)) player->m_bFriend = true;
    }
    FillLists();
}

void CInviteDlg::FillLists() {
    for (const auto& list : m_lists) list.Call(&CCtlReportList::DeleteAllItems);
    for (const CPlayerInfo& player : m_players) {
        if (!IsInLobby(player)) continue;
        AppendRow(kAll, player, player.m_szName);
        if (player.m_bFriend) AppendRow(kFriends, player, player.m_szName);
    }
    // The family keeps the order of its members.
    const CPlayerInfo* own = OwnPlayer();
    if (own && own->m_bFamilyMember) {
        for (const FamilyMember& member : CFamilyMgr::Get().m_ownFamily.members) {
            const CPlayerInfo* cached = CPlayerInfoMgr::Get().FindPlayer(member.name);
            const CPlayerInfo* kept = FindPlayerByName(m_players, member.name);
            if (cached && kept && IsInLobby(*cached)) AppendRow(kFamily, *cached, kept->m_szName);
        }
    }
    for (const auto& button : m_closeButtons) button.Enable();
}

void CInviteDlg::AppendRow(Page page, const CPlayerInfo& player, std::string_view name) const {
    const CPlayerRow row = CPlayerRow::Append(m_lists[page].Get(), name, kRowPictures);
    row.SetGenderPicture(Column::kGender, player);
    row.SetLevelCell(Column::kLevel, player);
    row.SetNameCell(Column::kName, name, player.m_wLevel);
}

void CInviteDlg::OnInviteResult(const StageInviteRefusal& refusal) {
    kRefusals.Show(refusal.code);
}

void CInviteDlg::OnInvite() {
    const int page = m_tab ? m_tab.Get()->GetCurSel() : kPageCount;
    if (page < 0 || page >= kPageCount) return;
    CCtlReportList* list = m_lists[static_cast<size_t>(page)].Get();
    const int row = list ? list->GetSelectedItem() : CCtlListCtrl::kNoRow;
    const auto name = list ? list->GetCellText(row, Column::kName) : std::nullopt;
    if (!name) return;
    const std::string invited(Gbk::Cut(*name, kMaxNicknameBytes));
    Send(StageInviteReq{invited});
    Notice("已向玩家" + invited + "发送邀请");
}
