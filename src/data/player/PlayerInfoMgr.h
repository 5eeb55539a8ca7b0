#pragma once

#include <set>

#include "base/Singleton.h"
#include "data/player/CohabitTasks.h"
#include "data/player/Honours.h"
#include "data/player/PlayerCache.h"
#include "data/player/Rainbow.h"
#include "net/MessageTable.h"

struct HonourEquipNotice;
struct PromoterFlagsNotice;
struct OwnRecordAck;
struct PlayerListAck;
struct FriendRow;
struct LoveTaskListAck;

/// Items that cannot be given away.
constexpr bool IsItemSetB(int32_t code) {
    return (code >= 101273 && code <= 101282) || (code >= 101305 && code <= 101307);
}

/// What the world boss counts of the day's play, in seconds.
struct PlayTime {
    static constexpr int32_t kFirstHour = 3600;

    int32_t a = 0, b = 0;
    int32_t beyondFirstHour = 0, withinFirstHour = 0;
    uint32_t stamp = 0;  ///< Of the millisecond clock, when the seconds were counted.

    /// Splits `seconds` at the end of the first hour.
    void SetSeconds(int32_t seconds, uint32_t now) {
        beyondFirstHour = seconds > kFirstHour ? seconds - kFirstHour : 0;
        withinFirstHour = std::clamp(seconds, 0, kFirstHour);
        stamp = now;
    }
};

struct DailyTask {
    static constexpr size_t kCount = 5;
    static constexpr uint8_t kAccepted = 0, kDone = 1, kSubmitted = 2;

    int32_t m_nId = -1;  ///< Its hundreds are its index.
    std::string m_szText;
    bool m_bTaken = false;
    uint8_t m_byState = kAccepted;
};

/// The player cache as the server feeds it, and what the screens share about the own player. Main thread, or a screen's
/// loader.
class CPlayerInfoMgr final : public CPlayerCache, public CSingleton<CPlayerInfoMgr> {
public:
    CPlayerInfoMgr();

    /// Own record, player list, friends, blacklist, honours, tasks, the purse and the promoter flags; other messages
    /// are ignored.
    void OnNetMessage(const CMsg& msg) { m_messages.Dispatch(msg); }

    /// Asks for the player's honours.
    static void RequestPlayerInfo(const std::string& name);

    CHonours& Honours() { return m_honours; }
    CRainbow& Rainbow() { return m_rainbow; }
    /// Effects, honours and rainbow tasks.
    void LoadTables();
    void Load3DEffectTable();
    bool Has3DEffect(int32_t id) const { return m_setEffectIds.contains(id); }

    /// Whose house or certificate is about to be shown.
    void SetVisitName(const std::string& name) { m_strVisitName = name; }
    const std::string& GetVisitName() const { return m_strVisitName; }
    /// Does nothing until a name and m_nVisitSex are set.
    void RequestCertificate() const;
    /// Does nothing unless both texts are given.
    static void SendCertificateText(const std::string& title, const std::string& content);

    /// After the own player has used a horn.
    void UseHornItem(HornSize size);

    /// A record has become the own one and is filled: once after logging in and after each ClearPlayers.
    CDelegateList<> m_onOwnRecordCreated;
    /// After every own record.
    CDelegateList<CPlayerInfo&> m_onOwnRecord;

    int32_t m_nAccountId = 0;
    int32_t m_nFriendCount = 0;    ///< Kept by the screens.
    int32_t m_nWardrobeCount = 0;  ///< Of the clothes listed so far.
    int32_t m_nItemInUse = 0;      ///< The couple certificate.
    int32_t m_nVisitSex = -1;
    uint32_t m_dwStamp;  ///< Of the last request for the pet's state.
    /// Whether the own pet's state is due to be asked for: five minutes (or `periodMs`) after any screen last asked,
    /// while the own player has a pet out. If so the stamp moves to `now`.
    bool TakePetStatusTurn(uint32_t now, uint32_t periodMs = kPetStatusPeriodMs);
    static constexpr uint32_t kPetStatusPeriodMs = 300'000;
    bool m_bHonourChanged = false;  ///< Cleared by the screen that redraws the badges.

    // Announcing the own player's arrival.
    bool m_byAnnounce = true;
    bool m_byAnnounceB = false;
    bool m_byAnnounceC = false;  ///< A famous player's arrival may be announced.
    uint32_t m_nAnnounceTime = 0;

    PlayTime m_playTime;
    std::array<DailyTask, DailyTask::kCount> m_aDailyTask;
    std::map<int32_t, CCohabitTaskInfo> m_mapLoveTasks;
    CohabitPrize m_byTaskMark = CohabitPrize::None;  ///< The star item of today's daily tasks, and of the love house's.
    bool m_bTasksPending = true;                     ///< They have yet to be asked for.
    bool m_bTasksLocked = false;                     ///< The guide tasks are running in their place.
    bool m_bLoveTasksAsked = false;                  ///< The love house opens its task dialog on entry.
    /// The hall shows the world boss's notice on its first entry of a run, and clears it.
    bool m_bBossNoticePending = true;

private:
    void ListenForFriends();
    void ListenForTasks();
    /// The money, the discount card and the level's discount of the own record.
    void ListenForPurse();
    void OnOwnRecord(const OwnRecordAck& ack);
    void OnPlayerList(const PlayerListAck& ack);
    void OnPlayerInfo(const PlayerInfoAck& ack);
    void OnHonourEquip(const HonourEquipNotice& notice);
    void UpdatePromoterFlags(const PromoterFlagsNotice& notice);
    void OnLoveTaskList(const LoveTaskListAck& ack);
    void MarkFriend(const FriendRow& row);
    void MarkBlacklisted(const std::string& name);
    DailyTask* FindHeldTask(int32_t id);
    void SetLoveTaskState(int32_t id, CohabitTaskState state);

    CMessageTable m_messages;
    CHonours m_honours;
    CRainbow m_rainbow;
    std::set<int32_t> m_setEffectIds;
    std::string m_strVisitName;
};

/// Null until the own record has arrived.
inline CPlayerInfo* OwnPlayer() {
    return CPlayerInfoMgr::Get().GetOwn();
}

/// Empty until the own record has arrived.
inline std::string OwnName() {
    const CPlayerInfo* own = OwnPlayer();
    return own ? own->m_szName : std::string();
}
