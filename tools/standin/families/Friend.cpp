/*
 * Gives a married test account its spouse and friends at login, then answers the requests that
 * list, add and remove friends and blacklisted names. Both lists are sets of names in the player's
 * own record. Additions go through Enlist and removals through Strike, which take the list as a
 * pointer to member, so one piece of code serves both lists.
 */
#include "net/msg/Friend.h"

#include <algorithm>

#include "net/msg/Chat.h"
#include "standin/Clans.h"
#include "standin/Families.h"
#include "standin/FamilyPeople.h"
#include "standin/Players.h"
#include "standin/StandIn.h"

namespace {

// Covers every refusal alike: an unknown name, the player's own, one already on the list, or one
// to remove that is not there.
constexpr int32_t kRefused = 1;

// An account whose name begins with "lover" (or "single-lover", who has no love house) is married, and his wife and two
// friends wait in the lobby; one of the friends belongs to his family.
constexpr std::string_view kLoverAccounts = "lover";
struct Companion {
    std::string_view name;
    uint8_t sex;
    uint16_t level;
};
constexpr Companion kSpouse{"晓晴", kFemale, 195}, kFamilyFriend{"阿杰", kMale, 26}, kFriend{"咪咪", kFemale, 196};

StandInPlayer& LobbyPlayer(CPlayerDirectory& players, const Companion& companion) {
    StandInPlayer& player = FindOrAddOffline(players, companion.name, companion.sex, companion.level);
    player.neverOnline = false;
    return player;
}

void BringCompanions(CSession& session) {
    StandInPlayer& player = PlayerOf(session);
    std::string_view account = player.account;
    // "single-lover1" becomes "lover1" here and passes the test below, so such an account gets the
    // same companions.
    if (account.starts_with("single-")) account.remove_prefix(std::string_view("single-").size());
    if (!account.starts_with(kLoverAccounts)) return;
    CPlayerDirectory& players = PlayersOf(session);
    player.sheet.m_szPartnerName = LobbyPlayer(players, kSpouse).Name();
    // Despite its name, `family` is the friend's own sheet, held by reference, so the assignments
    // below change his record in the directory.
    PlayerSheet& family = LobbyPlayer(players, kFamilyFriend).sheet;
    family.m_nFamilyId = player.sheet.m_nFamilyId;
    family.m_szFamilyName = player.sheet.m_szFamilyName;
    family.m_bFamilyMember = player.sheet.m_bFamilyMember;
    family.m_wFamilyEmblem = player.sheet.m_wFamilyEmblem;
    // The family's roster has him too: he is that member, with the level, sex and duty that it gives him.
    if (const FamilyRecord* own = ClansOf(session).Find(player.sheet.m_nFamilyId)) {
        // If the roster does not list him, he keeps the level and sex he already has, and his duty
        // and contribution stay untouched.
        const auto listed = std::ranges::find(own->members, kFamilyFriend.name, &FamilyMember::name);
        if (listed != own->members.end()) {
            family.m_wLevel = static_cast<uint16_t>(listed->level);
            family.m_bySex = listed->sex;
            family.m_byFamilyRole = listed->duty;
            family.m_nFamilyContribution = listed->points;
        }
    }
    // The friends are a set, so a repeated login adds no second entry. Only the player's list
    // changes, not the companions' own.
    for (const Companion& friendly : {kFamilyFriend, kFriend}) {
        player.friends.insert(LobbyPlayer(players, friendly).Name());
    }
}

using NameList = std::set<std::string> StandInPlayer::*;

/// Nobody is on both lists, and nobody on their own. Gives the result.
int32_t Enlist(CSession& session, const std::string& name, NameList list, NameList otherList) {
    StandInPlayer& own = PlayerOf(session);
    const StandInPlayer* other = PlayersOf(session).Find(name);
    // The order matters: the null test guards the rest, and the insertion comes last because it
    // already changes the list. A duplicate fails to insert and returns before the other list is
    // touched. Blacklisting a friend inserts the name here, then erases it from the friends below
    // and gives 0.
    if (!other || other == &own || !(own.*list).insert(other->Name()).second) return kRefused;
    (own.*otherList).erase(other->Name());
    return 0;
}

int32_t Strike(CSession& session, const std::string& name, NameList list) {
    const StandInPlayer* other = PlayersOf(session).Find(name);
    // Erasing gives the number of names removed, so 0 is returned only when the name really was on
    // the list.
    return other && (PlayerOf(session).*list).erase(other->Name()) != 0 ? 0 : kRefused;
}

void SendFriends(CSession& session) {
    FriendListAck ack;
    for (const std::string& name : PlayerOf(session).friends) ack.friends.push_back({name});
    session.Send(ack);
}

void SendBlacklist(CSession& session) {
    const std::set<std::string>& names = PlayerOf(session).blacklist;
    session.Send(BlacklistAck{0, {names.begin(), names.end()}});
}

void AddToBlacklist(CSession& session, const AddToBlacklistReq& request) {
    // The spouse is turned away before Enlist, so neither list changes. Without the test for an
    // empty name, a blank request would match a player whose partner name is blank.
    if (!request.name.empty() && request.name == PlayerOf(session).sheet.m_szPartnerName) {
        return session.Send(AddToBlacklistAck{AddToBlacklistAck::kIsSpouse});
    }
    const int32_t result = Enlist(session, request.name, &StandInPlayer::blacklist, &StandInPlayer::friends);
    session.Send(AddToBlacklistAck{result, request.name});
}

}  // namespace

void ServeFriends(CStandIn& server) {
    server.LoggedIn.Add(BringCompanions);
    server.On<FriendListReq>(SendFriends);
    server.On<AddFriendReq>([](CSession& session, const AddFriendReq& request) {
        const int32_t result = Enlist(session, request.name, &StandInPlayer::friends, &StandInPlayer::blacklist);
        session.Send(AddFriendAck{request.name, result});
        // Whoever has been added hears who added them, if they are there to hear it.
        const StandInPlayer* added = PlayersOf(session).Find(request.name);
        // The result must be tested first: 0 means that Enlist found this name in the directory,
        // so `added` is not null.
        if (result == 0 && added->session) added->session->Send(AddedAsFriendNotice{PlayerOf(session).Name()});
    });
    server.On<RemoveFriendReq>([](CSession& session, const RemoveFriendReq& request) {
        session.Send(RemoveFriendAck{request.name, Strike(session, request.name, &StandInPlayer::friends)});
    });

    server.On<BlacklistReq>(SendBlacklist);
    server.On<AddToBlacklistReq>(AddToBlacklist);
    server.On<RemoveFromBlacklistReq>([](CSession& session, const RemoveFromBlacklistReq& request) {
        session.Send(RemoveFromBlacklistAck{request.name, Strike(session, request.name, &StandInPlayer::blacklist)});
    });
}
