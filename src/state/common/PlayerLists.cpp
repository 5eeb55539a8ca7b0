/*
 * Fills the four player lists of a lobby from server messages and from the shared player cache.
 * Bind connects the controls and then the message handlers; a handler that concerns one player
 * first changes that player's cache record and then redraws the rows found by name, so the order
 * of steps inside it matters. Online players are drawn from their cache record, the others get a
 * row with little more than a coloured name. m_style.relations picks the columns and contents of
 * the lists, and code that writes a cell must use the constants that belong to that list.
 */
#include "state/common/PlayerLists.h"

#include "data/family/FamilyMgr.h"
#include "data/notice/FriendAddedQueue.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/lobby/FriendDlgs.h"
#include "state/common/RelationAnswers.h"
#include "system/InstanceMgr.h"

using namespace Ctl2D;

namespace {

// Indexed by the value of PlayerTab, so the order must follow that enum.
constexpr std::array kListNames = {"AllUserList", "FriendList", "FamilyList", "BlackList"};

namespace UserColumn {
// The list of everyone when relations are shown. Column 0 is missing from both sets of constants
// because it holds the name that the click handlers in BindList read back.
constexpr int kRole = 1, kIntimacy = 2, kLevel = 3, kLocation = 4, kName = 5;
}
/// The other three lists, and all four without relations. That of the hall's friends has the intimacy in place of the
/// level.
namespace Column {
constexpr int kGender = 1, kLevel = 2, kIntimacy = 2, kLocation = 3, kName = 4;
}

using IntimacySteps = std::array<int32_t, 5>;
// The steps must ascend, since GradeOf runs a binary search over them.
constexpr IntimacySteps kTotalSteps = {50, 200, 500, 1000, 3000}, kFriendSteps = {30, 100, 500, 1500, 3000};

/// From 1; nothing beyond the last step.
std::optional<int> GradeOf(int32_t intimacy, const IntimacySteps& steps) {
    // Tested first, because the search below would run to the end for such a value and give a
    // grade 6.
    if (intimacy >= steps.back()) return std::nullopt;
    // upper_bound finds the first step above the value, so a value equal to a step already has the
    // next grade: with kFriendSteps, 29 gives 1, 30 gives 2 and 2999 gives 5.
    return static_cast<int>(std::ranges::upper_bound(steps, intimacy) - steps.begin()) + 1;
}

// Null both for a name the cache does not know and for a player it knows as offline, so callers
// treat the two alike.
CPlayerInfo* FindOnline(std::string_view name) {
    CPlayerInfo* player = CPlayerInfoMgr::Get().FindPlayer(name);
    return player && player->m_bOnline ? player : nullptr;
}

void FillMemberRow(const CPlayerRow& row, const CPlayerInfo& player) {
    row.SetGenderPicture(Column::kGender, player);
    row.SetLevelCell(Column::kLevel, player);
    row.SetLocationCell(Column::kLocation, player);
    row.SetNameCell(Column::kName, player.m_szName, player.m_wLevel);
    row.SetDanceMatMark(Column::kName, player);
}

void FillUserRow(const CPlayerRow& row, const CPlayerInfo& player, bool relations) {
    if (!relations) {
        FillMemberRow(row, player);
        return row.SetStatusPicture(Column::kName, player);
    }
    row.SetRolePicture(UserColumn::kRole, player);
    // Going by the tooltip below, m_nFriendOrder holds the summed intimacy of the online friends.
    // A sum of 320 is grade 3 and picks qinmi3.an; from 3000 on the handshake takes its place.
    const auto grade = GradeOf(player.m_nFriendOrder, kTotalSteps);
    row.SetPicture(UserColumn::kIntimacy, grade ? Format("qinmi%d.an", *grade) : "shakehand.an");
    row.SetTip(Format("在线好友亲密度总值:%d", player.m_nFriendOrder));
    row.SetLevelCell(UserColumn::kLevel, player);
    row.SetLocationCell(UserColumn::kLocation, player);
    row.SetNameCell(UserColumn::kName, player.m_szName, player.m_wLevel);
    row.SetStatusPicture(UserColumn::kName, player);
}

void FillFriendRow(const CPlayerRow& row, const CPlayerInfo& player, bool relations) {
    if (!relations) return FillMemberRow(row, player);
    // The column numbers are those of the plain layout with other contents: the role stands where
    // the gender would be, and the intimacy where the level would be.
    row.SetRolePicture(Column::kGender, player);
    const auto grade = GradeOf(player.m_nIntimacy, kFriendSteps);
    // Below the last step the picture is blank and the grade is written as text, so 120 shows Lv3.
    // From 3000 on there is only the handshake and no text is set, which is enough because the row
    // has just been made.
    row.SetPicture(Column::kIntimacy, grade ? "empty.an" : "shakehand.an");
    if (grade) row.SetText(Column::kIntimacy, Format("Lv%d", *grade));
    row.SetTip(Format("我与该好友亲密度:%d", player.m_nIntimacy));
    row.SetLocationCell(Column::kLocation, player);
    row.SetText(Column::kName, player.m_szName);
    row.SetDanceMatMark(Column::kName, player);
}

/// What is left of the row of a player who has left the channel.
void ShowDeparted(const CPlayerRow& row, std::string_view name, Color color) {
    // Column 0 is left alone, so a click on the row still finds the player's name.
    for (const int column : {Column::kGender, Column::kLevel, Column::kName}) row.SetPicture(column, "empty.an");
    for (const int column : {Column::kLevel, Column::kLocation}) row.SetText(column, "");
    row.SetText(Column::kName, name, color);
}

/// Partners and players on a dance mat come right below the own player; nothing for the end of the list.
std::optional<int> ArrivalRow(const PlayerData& player, bool relations) {
    const CPlayerInfo* own = OwnPlayer();
    // Tested before the device, so a partner who plays on a dance mat still gets row 1.
    if (relations && own && (player.m_szName == own->m_szPartnerName || player.m_szName == own->m_szLoverName))
        return 1;
    if (player.m_byDevice != InputDeviceMode::DanceMat) return std::nullopt;
    // An online partner keeps row 1, which moves a player on a dance mat down to row 2.
    return relations && own && FindOnline(own->m_szPartnerName) ? 2 : 1;
}

}  // namespace

// The lists are bound before ShowTab, which switches them on and off, and the two notice controls
// are stored before Update, which sets their visibility.
void CPlayerLists::Bind() {
    for (size_t tab = 0; tab < m_lists.size(); ++tab) BindList(static_cast<PlayerTab>(tab));
    m_tabs.Bind({"AllUserButton", "FriendButton", "FamilyButton", "BlacklistButton"},
                [this](int tab) { OnListTabClick(static_cast<PlayerTab>(tab)); });
    ShowTab(PlayerTab::All);
    OnClick("AddFriend", [this] { Open<CAddFriendDlg>(); });
    m_newFriendsButton = OnClick("FriendNotice", [this] { Open<CFriendNoticeDlg>(); });
    m_newFriendsMark = FindOptional("lbl_friendbold");
    Update();

    OnMessage(this, &CPlayerLists::OnUserList);
    OnMessage(this, &CPlayerLists::OnUserArrived);
    OnMessage(this, &CPlayerLists::OnChannelLeaveAck);
    OnMessage(this, &CPlayerLists::OnUserStatusAck);
    OnMessage(this, &CPlayerLists::OnLevelHiding);
    OnMessage(this, &CPlayerLists::OnPromoterFlags);
    OnMessage(this, &CPlayerLists::OnFriendList);
    // The message is only the signal here: the members are read from CFamilyMgr.
    OnMessage<FamilyMembersAck>([this] { RebuildFamilyList(); });
    OnMessage<BlacklistAck>([this](const BlacklistAck& ack) {
        // A failed answer leaves the rows as they are. A good one replaces the whole list, so the
        // old rows go before the names are appended.
        if (ack.result != 0) return;
        Clear(PlayerTab::Blacklist);
        for (const std::string& name : ack.names) AppendToBlacklist(name);
    });
    ListenForResults();
}

void CPlayerLists::Update() {
    // The notice shows while added friends wait in the queue, but not while the dialog about them
    // is already open. Both are read anew on each call, so nobody has to reset the controls.
    const bool news = CFriendAddedQueue::Get().GetCount() > 0 && !Dialogs().IsOpen<CFriendNoticeDlg>();
    m_newFriendsMark.SetVisible(news);
    m_newFriendsButton.SetVisible(news);
}

void CPlayerLists::BindList(PlayerTab tab) {
    const auto index = static_cast<size_t>(tab);
    m_lists[index] = Find<CCtlReportList>(kListNames[index]);
    Listen(m_lists[index], &CCtlReportList::OnRightClick, [this, tab](CCtlBase*, int row) {
        // The tab is captured instead of the control, and the list is looked up at the time of the
        // click. If cell 0 of the row gives no name, the click is dropped.
        if (const auto name = List(tab)->GetCellText(row, 0)) OnMenu.Invoke(*name, tab);
    });
    Listen(m_lists[index], &CCtlReportList::OnDblClick, [this, tab](CCtlBase*, int row) {
        if (const auto name = List(tab)->GetCellText(row, 0)) OnActivate.Invoke(*name);
    });
}

void CPlayerLists::ListenForResults() {
    OnMessage<AddFriendAck>([this](const AddFriendAck& ack) {
        if (!TellAddFriendResult(ack)) return;
        if (m_style.relations) CPlayerInfoMgr::Get().ReorderPlayers();
        // Nobody is a friend and blacklisted at once.
        RowOf(PlayerTab::Blacklist, ack.name).Delete();
        // The friends list is not edited here; OnFriendList rebuilds it from the answer to this
        // request.
        Send(FriendListReq{});
    });
    OnMessage<RemoveFriendAck>([](const RemoveFriendAck& ack) {
        if (TellRemoveFriendResult(ack)) Send(FriendListReq{});
    });
    OnMessage<AddToBlacklistAck>([this](const AddToBlacklistAck& ack) {
        if (!TellAddToBlacklistResult(ack)) return;
        // Both lists are changed on the spot: nothing is asked from the server, unlike after
        // adding or removing a friend.
        AppendToBlacklist(ack.name);
        RowOf(PlayerTab::Friends, ack.name).Delete();
    });
    OnMessage<RemoveFromBlacklistAck>([this](const RemoveFromBlacklistAck& ack) {
        if (TellRemoveFromBlacklistResult(ack)) RowOf(PlayerTab::Blacklist, ack.name).Delete();
    });
}

void CPlayerLists::OnListTabClick(PlayerTab tab) {
    // While added friends are waiting, a click on the friends tab opens their notice instead of
    // the list.
    if (tab != PlayerTab::Friends || CFriendAddedQueue::Get().GetCount() == 0) return ShowTab(tab);
    // m_tab has not changed, so this puts the tab selection back on the list that is still shown.
    ShowTab(m_tab);
    Open<CFriendNoticeDlg>();
}

void CPlayerLists::ShowTab(PlayerTab tab) {
    m_tab = tab;
    m_tabs.Select(static_cast<int>(tab));
    // The index is the tab's value, so exactly one list is active.
    for (size_t index = 0; index < m_lists.size(); ++index) m_lists[index].SetActive(index == static_cast<size_t>(tab));
    FindOptional("qingMiDu").SetVisible(tab == PlayerTab::Friends);
}

void CPlayerLists::Clear(PlayerTab tab) const {
    if (CCtlReportList* list = List(tab)) {
        list->DeleteAllItems();
        list->UpdateScrollBar();
    }
}

void CPlayerLists::OnUserList(const PlayerListAck& ack) {
    // The list may come in several messages. Those with more set just keep it pending; the last
    // one draws all the rows, and does so from the cache, not from the message.
    m_bListPending = ack.more;
    if (m_bListPending) return;
    // Done before the rows are made, since they are appended in the order in which GetPlayers
    // yields the players.
    if (m_style.relations) CPlayerInfoMgr::Get().ReorderPlayers();
    Clear(PlayerTab::All);
    for (const CPlayerInfo& player : CPlayerInfoMgr::Get().GetPlayers()) {
        if (player.m_bOnline) FillUserRow(Append(PlayerTab::All, player.m_szName), player, m_style.relations);
    }
}

void CPlayerLists::OnUserArrived(const ChannelArrivalNotice& notice) {
    // The arrival is dropped whole, without touching the cache. This also holds before the first
    // list has come, as the flag starts out true.
    if (m_bListPending) return;
    CPlayerInfo record(notice.player);
    record.m_bOnline = true;
    // From here on player is the cached record and record is what the notice said. Changes for the
    // lists go into player, while record is still needed for the copies below and for ArrivalRow.
    CPlayerInfo& player = CPlayerInfoMgr::Get().AddOrUpdatePlayer(record);
    // A record that was cached while its player was away knows none of these.
    player.m_byLocation = kInLobby;
    player.m_byStudent = record.m_byStudent;
    player.m_byPromoter = record.m_byPromoter;
    player.m_inEffect[BagPosition::LevelHiding] = record.m_inEffect[BagPosition::LevelHiding];
    CPlayerInfoMgr::Get().ReorderPlayers();

    const std::string& name = player.m_szName;
    // Removes a row left from before, so that a repeated arrival does not list the player twice.
    RowOf(PlayerTab::All, name).Delete();
    const auto row = ArrivalRow(record, m_style.relations);
    const CPlayerRow listed =
        row ? CPlayerRow::Insert(List(PlayerTab::All), *row, name, m_style.pictures) : Append(PlayerTab::All, name);
    FillUserRow(listed, player, m_style.relations);

    if (m_style.relations) Send(FriendListReq{});
    RebuildFamilyList();
    for (const PlayerTab tab : {PlayerTab::Friends, PlayerTab::Blacklist}) {
        // With relations OnFriendList rebuilds this list from the answer to the request above.
        // FillMemberRow would write the gender into the role's column and the level into that of
        // the intimacy.
        if (tab == PlayerTab::Friends && m_style.relations) continue;
        const CPlayerRow known = RowOf(tab, name);
        FillMemberRow(known, player);
        // The name may still have the colour of an offline or departed player.
        known.SetText(Column::kName, name, kWhite);
    }
    // Invoked once the rows are in place, so a listener already finds the newcomer in the list of
    // everyone.
    OnArrival.Invoke(player);
    CPlayerInfoMgr::RequestPlayerInfo(name);
}

void CPlayerLists::OnChannelLeaveAck(const ChannelLeaveNotice& notice) {
    CPlayerInfo* player = CPlayerInfoMgr::Get().FindPlayer(notice.name);
    if (!player) return;
    // Must come before RebuildFamilyList, which sorts the members by this flag and would otherwise
    // keep the player among those online.
    player->m_bOnline = false;
    RowOf(PlayerTab::All, player->m_szName).Delete();
    if (m_style.relations) Send(FriendListReq{});
    else ShowDeparted(RowOf(PlayerTab::Friends, player->m_szName), player->m_szName, m_style.departed);
    RebuildFamilyList();
    ShowDeparted(RowOf(PlayerTab::Blacklist, player->m_szName), player->m_szName, m_style.departed);
}

void CPlayerLists::OnUserStatusAck(const UserStatusNotice& notice) {
    CPlayerInfo* player = CPlayerInfoMgr::Get().FindPlayer(notice.name);
    if (!player) return;
    // Both asked for first: a notice that ends before what these lists read is dropped before anything changes.
    const uint8_t location = notice.Location();
    // Without status items the cached value is written back unchanged, and the notice is not read
    // beyond its location.
    const int32_t status = m_style.statusItems ? notice.StatusItem() : player->m_inEffect[BagPosition::Status];
    player->m_byLocation = location;
    player->m_inEffect[BagPosition::Status] = status;
    for (const PlayerTab tab : {PlayerTab::All, PlayerTab::Friends, PlayerTab::Family}) {
        const CPlayerRow row = RowOf(tab, player->m_szName);
        const bool everyone = tab == PlayerTab::All;
        const int nameColumn = everyone ? UserNameColumn() : Column::kName;
        row.SetText(nameColumn, player->m_szName);
        row.SetStatusPicture(nameColumn, *player);
        // The location is column 4 in the list of everyone with relations and column 3 in the
        // other cases; the friends list has it in column 3 in both styles.
        row.SetLocationCell(everyone && m_style.relations ? UserColumn::kLocation : Column::kLocation, *player);
    }
}

void CPlayerLists::OnLevelHiding(const LevelHidingNotice& notice) {
    CPlayerInfo* player = CPlayerInfoMgr::Get().FindPlayer(notice.name);
    if (!player) return;
    // Stored first, because the level cell is drawn from the record.
    player->m_inEffect[BagPosition::LevelHiding] = notice.card;
    RowOf(PlayerTab::All, player->m_szName)
        .SetLevelCell(m_style.relations ? UserColumn::kLevel : Column::kLevel, *player);
}

void CPlayerLists::OnPromoterFlags(const PromoterFlagsNotice& notice) {
    // The player cache has taken the flags; without relations the column holds the gender.
    const CPlayerInfo* player = CPlayerInfoMgr::Get().FindPlayer(notice.name);
    if (player && m_style.relations) RowOf(PlayerTab::All, player->m_szName).SetRolePicture(UserColumn::kRole, *player);
}

void CPlayerLists::OnFriendList(const FriendListAck& ack) {
    // On failure the old rows and the old friend count stay.
    if (ack.result != 0) return;
    Clear(PlayerTab::Friends);
    // Offline friends are counted too.
    CPlayerInfoMgr::Get().m_nFriendCount = static_cast<int32_t>(ack.friends.size());
    if (m_style.relations) CPlayerInfoMgr::Get().ReorderPlayers();
    for (const FriendRow& entry : ack.friends) {
        CPlayerInfo* player = FindOnline(entry.name);
        if (!player) {
            AppendOffline(PlayerTab::Friends, entry.name, m_style.offlineFriend);
            continue;
        }
        // The hall lists the friends that come later first.
        if (!m_style.relations) {
            FillFriendRow(Append(PlayerTab::Friends, player->m_szName), *player, false);
            continue;
        }
        // FillFriendRow reads the intimacy from the record, so it has to be there before the row
        // is filled.
        player->m_nIntimacy = entry.intimacy;
        // Offline friends are appended, so inserting at row 0 also keeps the online ones above
        // them. With A online, B offline and C online the rows end up as C, A, B; without
        // relations they stay A, B, C.
        FillFriendRow(CPlayerRow::Insert(List(PlayerTab::Friends), 0, player->m_szName, m_style.pictures), *player,
                      true);
    }
    RebuildFamilyList();
}

void CPlayerLists::RebuildFamilyList() {
    const CFamilyMgr& family = CFamilyMgr::Get();
    // A partly received member list is not drawn. The old rows stay until a call finds the list
    // complete, whichever handler makes it.
    if (family.m_bMoreMembers) return;
    Clear(PlayerTab::Family);
    // Two passes put the online members above the offline ones, each group in the family's own
    // order.
    for (const FamilyMember& member : family.m_ownFamily.members) {
        if (const CPlayerInfo* player = FindOnline(member.name))
            FillMemberRow(Append(PlayerTab::Family, player->m_szName), *player);
    }
    for (const FamilyMember& member : family.m_ownFamily.members) {
        if (!FindOnline(member.name)) AppendOffline(PlayerTab::Family, member.name, m_style.offlineOther);
    }
}

void CPlayerLists::AppendToBlacklist(const std::string& name) {
    if (const CPlayerInfo* player = FindOnline(name))
        FillMemberRow(Append(PlayerTab::Blacklist, player->m_szName), *player);
    else AppendOffline(PlayerTab::Blacklist, name, m_style.offlineOther);
}

int CPlayerLists::UserNameColumn() const {
    return m_style.relations ? UserColumn::kName : Column::kName;
}

CPlayerRow CPlayerLists::Append(PlayerTab tab, std::string_view name) const {
    return CPlayerRow::Append(List(tab), name, m_style.pictures);
}

void CPlayerLists::AppendOffline(PlayerTab tab, std::string_view name, Color color) const {
    // Writes to the plain layout's name column, so it does not suit the list of everyone with
    // relations, where the name is in column 5.
    Append(tab, name).SetText(Column::kName, name, color);
}

void CPlayerLists::RefreshOwnStatus() const {
    const CPlayerInfo* own = OwnPlayer();
    // Without an own player an empty row stands in, which tests as false, so nothing is drawn.
    if (const CPlayerRow row = own ? RowOf(PlayerTab::All, own->m_szName) : CPlayerRow{nullptr, -1}) {
        row.SetStatusPicture(UserNameColumn(), *own);
    }
}
