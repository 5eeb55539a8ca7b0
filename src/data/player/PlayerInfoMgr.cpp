/*
 * Feeds the player cache from server messages and holds state that the screens share about the own
 * player. The constructor registers a handler for each message type in m_messages, and
 * OnNetMessage dispatches to them. Handlers find or create cached players by name; those that
 * concern only the own player do nothing until OnOwnRecord has made a record the own one through
 * MakeOwn. Honour answers go on to m_honours, while task answers update m_aDailyTask and
 * m_mapLoveTasks, which must be filled before a state can find its task.
 */
#include "data/player/PlayerInfoMgr.h"

#include "2DControl/dialog/Notices.h"
#include "base/Gbk.h"
#include "data/DataTables.h"
#include "data/family/FamilyMgr.h"
#include "data/partner/PartnerTeamMgr.h"
#include "net/msg/FlashSale.h"
#include "net/msg/Friend.h"
#include "net/msg/Lobby.h"
#include "net/msg/Player.h"
#include "net/msg/RoomGame.h"
#include "net/msg/Shop.h"
#include "net/msg/ShopNotices.h"
#include "net/msg/Task.h"
#include "system/InstanceMgr.h"

// The stamp starts at the present time, so the first pet status request falls due one full period
// after construction rather than at once.
CPlayerInfoMgr::CPlayerInfoMgr() : m_dwStamp(Clock::Now()) {
    m_messages.On(this, &CPlayerInfoMgr::OnOwnRecord);
    m_messages.On(this, &CPlayerInfoMgr::OnPlayerList);
    m_messages.On(this, &CPlayerInfoMgr::OnPlayerInfo);
    m_messages.On(this, &CPlayerInfoMgr::OnHonourEquip);
    m_messages.On<CallGuardianAck>([this](const CallGuardianAck& ack) {
        if (ack.result == 0 && GetOwn()) GetOwn()->m_byGuardian = ack.guardian;
    });
    // The own record does not carry the title that the player shows; only this answer tells of a new one.
    m_messages.On<OwnTitleAck>([this](const OwnTitleAck& ack) {
        if (ack.result == 0 && GetOwn()) GetOwn()->m_byTitle = ack.title;
    });
    ListenForFriends();
    ListenForTasks();
    ListenForPurse();
    m_messages.On(this, &CPlayerInfoMgr::UpdatePromoterFlags);
}

void CPlayerInfoMgr::UpdatePromoterFlags(const PromoterFlagsNotice& notice) {
    // The flags are stored only for a player already in the cache; a notice about anyone else is
    // dropped, not turned into a new record.
    CPlayerInfo* player = FindPlayer(notice.name);
    if (!player) return;
    player->m_byStudent = notice.student;
    player->m_byPromoter = notice.promoter;
}

void CPlayerInfoMgr::ListenForPurse() {
    m_messages.On<BalancesAck>([this](const BalancesAck& ack) {
        CPlayerInfo* own = GetOwn();
        if (!own) return;
        own->m_nDiscountCard = ack.discountCard;
        // These are absolute balances that replace the held ones, unlike CPlayerInfo::Credit and
        // Pay, which change a balance by an amount.
        own->m_nMCoin = ack.mCoins;
        own->m_nGCoin = ack.gCoins;
        own->m_nPPoint = ack.points;
        own->m_nYPoint = ack.goldLeaves;
    });
    m_messages.On<LevelDiscountNotice>([this](const LevelDiscountNotice& notice) {
        if (CPlayerInfo* own = GetOwn()) own->m_byLevelDiscount = notice.percent;
    });
    // The level's discount goes with the first purchase that succeeds, in the mall or at the flash sale.
    const auto spendLevelDiscount = [this](const BuyAck& ack) {
        if (CPlayerInfo* own = GetOwn(); own && ack.result == 0) own->m_byLevelDiscount = 0;
    };
    // One handler serves both answers, so SaleBuyAck has to remain usable as a BuyAck.
    m_messages.On<BuyAck>(spendLevelDiscount);
    m_messages.On<SaleBuyAck>(spendLevelDiscount);
}

void CPlayerInfoMgr::OnOwnRecord(const OwnRecordAck& ack) {
    if (ack.result != 0) return;
    m_nAccountId = ack.accountId;

    // A list may have brought the name into the cache first.
    CPlayerInfo& own = FindOrAddPlayer(ack.player.m_szName);
    // Compares addresses and must do so before MakeOwn, after which the two would be equal. With
    // no own record yet GetOwn is null, so the record counts as new.
    const bool isNew = &own != GetOwn();
    own.m_szUserId = std::to_string(ack.accountId);
    own.ApplyOwnRecord(ack.player);
    CPartnerTeamMgr::Get().SetOwnTeam(ack.player.team, own.m_szName);

    if (isNew) {
        // The record is filled and made the own one before the listeners run, so they can already
        // reach it through GetOwn.
        MakeOwn(own);
        RequestPlayerInfo(own.m_szName);
        m_onOwnRecordCreated.Invoke();
    }
    if (!own.m_szFamilyName.empty()) CFamilyMgr::Get().RefreshOwnFamily(own.m_szFamilyName, own.m_nFamilyId);
    // Runs for first and repeated records alike, after m_onOwnRecordCreated when the record is
    // new.
    m_onOwnRecord.Invoke(own);
}

void CPlayerInfoMgr::OnPlayerList(const PlayerListAck& ack) {
    for (const PlayerData& listed : ack.players) {
        CPlayerInfo* player = FindPlayer(listed.m_szName);
        // Honours are asked for only when the list brings in an uncached player, so repeated lists
        // do not repeat the request.
        if (!player) {
            player = &AddOrUpdatePlayer(CPlayerInfo(listed));
            RequestPlayerInfo(listed.m_szName);
        }
        // For a cached player just these fields are refreshed. Assigning the whole listed record
        // would wipe what fuller records have supplied, and of the items in effect only the status
        // is taken.
        player->m_wLevel = listed.m_wLevel;
        player->m_bySex = listed.m_bySex;
        player->m_byLocation = listed.m_byLocation;
        player->m_inEffect[BagPosition::Status] = listed.m_inEffect[BagPosition::Status];
        player->m_byStudent = listed.m_byStudent;
        player->m_byPromoter = listed.m_byPromoter;
        player->m_nFriendOrder = listed.m_nFriendOrder;
        player->m_bOnline = true;
    }
}

void CPlayerInfoMgr::RequestPlayerInfo(const std::string& name) {
    Send(PlayerInfoReq{name});
}

void CPlayerInfoMgr::OnPlayerInfo(const PlayerInfoAck& ack) {
    if (ack.result == 0) m_honours.Apply(ack);
    else if (ack.result == PlayerInfoAck::kUnknownPlayer) Notice("玩家信息错误");
}

void CPlayerInfoMgr::OnHonourEquip(const HonourEquipNotice& notice) {
    for (const HonourRow& row : notice.honours) {
        // The flag is only raised here, never lowered, so a later row without a change cannot hide
        // an earlier one before the badges are redrawn.
        if (m_honours.SetHonourEquipped(notice.name, row.id, row.equipped)) m_bHonourChanged = true;
    }
}

void CPlayerInfoMgr::ListenForFriends() {
    m_messages.On<FriendListAck>([this](const FriendListAck& ack) {
        for (const FriendRow& row : ack.friends) MarkFriend(row);
    });
    m_messages.On<AddFriendAck>([this](const AddFriendAck& ack) {
        if (ack.result == 0) MarkFriend({ack.name});
    });
    m_messages.On<RemoveFriendAck>([this](const RemoveFriendAck& ack) {
        if (CPlayerInfo* player = FindPlayer(ack.name); player && ack.result == 0) player->m_bFriend = false;
    });
    m_messages.On<BlacklistAck>([this](const BlacklistAck& ack) {
        for (const std::string& name : ack.names) MarkBlacklisted(name);
    });
    m_messages.On<AddToBlacklistAck>([this](const AddToBlacklistAck& ack) {
        if (ack.result == 0) MarkBlacklisted(ack.name);
        else if (ack.result == AddToBlacklistAck::kIsSpouse) Notice("对不起，无法将结婚伴侣加入黑名单！");
    });
    m_messages.On<RemoveFromBlacklistAck>([this](const RemoveFromBlacklistAck& ack) {
        if (CPlayerInfo* player = FindPlayer(ack.name); player && ack.result == 0) player->m_bBlacklisted = false;
    });
}

void CPlayerInfoMgr::MarkFriend(const FriendRow& row) {
    // Has to be asked before FindOrAddPlayer, which would make the answer false every time.
    const bool isNew = !FindPlayer(row.name);
    CPlayerInfo& player = FindOrAddPlayer(row.name);
    player.m_bFriend = true;
    // Friend and blacklisted exclude each other: this clears one mark as it sets the other, and
    // MarkBlacklisted does the reverse.
    player.m_bBlacklisted = false;
    // A cached player keeps its own values. The row built from AddFriendAck names only the player,
    // so copying it would overwrite them with defaults.
    if (!isNew) return;
    player.m_byStudent = row.student;
    player.m_byPromoter = row.promoter;
    player.m_nFriendOrder = row.intimacy;
}

void CPlayerInfoMgr::MarkBlacklisted(const std::string& name) {
    CPlayerInfo& player = FindOrAddPlayer(name);
    player.m_bFriend = false;
    player.m_bBlacklisted = true;
}

void CPlayerInfoMgr::ListenForTasks() {
    m_messages.On<DailyTaskStatesAck>([this](const DailyTaskStatesAck& ack) {
        for (const TaskStateRow& row : ack.tasks) {
            // States for tasks that are not held are ignored; being listed at all marks a held
            // task as taken, whatever its state.
            if (DailyTask* task = FindHeldTask(row.id)) {
                task->m_bTaken = true;
                task->m_byState = row.state;
            }
        }
    });
    m_messages.On<DailyTaskDoneNotice>([this](const DailyTaskDoneNotice& notice) {
        if (DailyTask* task = FindHeldTask(notice.id)) task->m_byState = DailyTask::kDone;
    });

    m_messages.On(this, &CPlayerInfoMgr::OnLoveTaskList);
    m_messages.On<LoveTaskStatesAck>([this](const LoveTaskStatesAck& ack) {
        for (const TaskStateRow& row : ack.tasks) SetLoveTaskState(row.id, static_cast<CohabitTaskState>(row.state));
    });
    const auto onDone = [this](const auto& notice) { SetLoveTaskState(notice.id, CohabitTaskState::Done); };
    m_messages.On<LoveTaskDoneNotice>(onDone);
    m_messages.On<LoveTaskDoneSecondNotice>(onDone);
}

DailyTask* CPlayerInfoMgr::FindHeldTask(int32_t id) {
    const auto index = static_cast<size_t>(id / 100);
    // Id 312 is looked for at index 3 and must match the id held there. The sign check matters
    // because -1 / 100 is 0 and an unfilled entry has the id -1, so -1 would otherwise match an
    // empty first entry.
    return id >= 0 && index < m_aDailyTask.size() && m_aDailyTask[index].m_nId == id ? &m_aDailyTask[index] : nullptr;
}

void CPlayerInfoMgr::OnLoveTaskList(const LoveTaskListAck& ack) {
    // While the guide tasks run, the list is dropped whole: the map stays as it is and
    // m_bTasksPending is not cleared.
    if (m_bTasksLocked) return;
    m_mapLoveTasks.clear();
    for (const int32_t id : ack.ids) {
        // Copies the table's task into the map and marks the copy, leaving the table itself
        // unchanged. An id that the table lacks is skipped.
        if (const CCohabitTaskInfo* task = FindDailyTask(id)) (m_mapLoveTasks[id] = *task).prizeKind = m_byTaskMark;
    }
    m_bTasksPending = false;
}

void CPlayerInfoMgr::SetLoveTaskState(int32_t id, CohabitTaskState state) {
    // Uses find rather than the index operator, so a state for an unlisted id does not create an
    // empty task.
    if (const auto task = m_mapLoveTasks.find(id); task != m_mapLoveTasks.end()) task->second.state = state;
}

void CPlayerInfoMgr::LoadTables() {
    Load3DEffectTable();
    m_honours.LoadHonourTable(kHallBlankHonours);
    m_rainbow.LoadRainbowMissions();
    m_rainbow.LoadRainbowSingle();
    m_rainbow.LoadRainbowColor();
}

void CPlayerInfoMgr::Load3DEffectTable() {
    const auto lines = ReadDataTable("3dEft.txt");
    // An unreadable table keeps the ids loaded earlier; the set is cleared only once there are
    // lines to replace it.
    if (!lines) return;
    m_setEffectIds.clear();
    for (const std::string& line : *lines) {
        if (const int32_t id = LeadingInt(line)) m_setEffectIds.insert(id);
    }
}

void CPlayerInfoMgr::RequestCertificate() const {
    // Nobody remembered is nobody to ask for.
    if (m_strVisitName.empty()) return;
    // m_nVisitSex starts at -1, which matches neither sex, so nothing is sent until a screen has
    // set it.
    if (m_nVisitSex == kFemale || m_nVisitSex == kMale) Send(CertificateReq{m_strVisitName});
}

void CPlayerInfoMgr::SendCertificateText(const std::string& title, const std::string& content) {
    if (!title.empty() && !content.empty()) Send(CertificateTextReq{title, content});
}

void CPlayerInfoMgr::UseHornItem(HornSize size) {
    if (GetOwn()) GetOwn()->UseHornItem(size);
}

bool CPlayerInfoMgr::TakePetStatusTurn(uint32_t now, uint32_t periodMs) {
    const CPlayerInfo* own = OwnPlayer();
    // The unsigned difference stays right when the clock wraps: a stamp of 4294967196 and a now of
    // 100 give 200. Exactly periodMs is not yet due, and a refusal leaves the stamp alone, so a
    // pet taken out later can be due at once.
    if (now - m_dwStamp <= periodMs || !own || !own->GetCurPet()) return false;
    m_dwStamp = now;
    return true;
}
