#include <map>

#include "base/Format.h"
#include "platform/Clock.h"
#include "standin/Families.h"
#include "standin/FamilyPeople.h"
#include "standin/StandIn.h"

// The family's sign-in board and treasury: who signed in when, who gave how much and what the treasury paid for.

namespace {

/// On a stepped clock, which the scenarios play on, the calendar stands still on this day and its hours run with the
/// clock; otherwise it is the machine's.
constexpr Clock::DateTime kSteppedDay{.year = 2026, .month = 3, .day = 14, .hour = 0, .minute = 0, .second = 0};
constexpr uint32_t kMsPerSecond = 1000, kSecondsPerDay = 86400;

Clock::DateTime Calendar(int daysAgo = 0) {
    if (!Clock::IsStepped()) return Clock::ToLocalDateTime(Clock::UnixTime() - int64_t{daysAgo} * kSecondsPerDay);
    const auto second = static_cast<int>(Clock::Now() / kMsPerSecond % kSecondsPerDay);
    Clock::DateTime now = kSteppedDay;
    now.day -= daysAgo;
    now.hour = second / 3600;
    now.minute = second / 60 % 60;
    now.second = second % 60;
    return now;
}

/// "yyyymmdd" of a day some days ago.
std::string Day(int daysAgo = 0) {
    const Clock::DateTime day = Calendar(daysAgo);
    return Format("%04d%02d%02d", day.year, day.month, day.day);
}

/// "yyyymmddhhmmss" of now.
std::string Now() {
    const Clock::DateTime now = Calendar();
    return Format("%04d%02d%02d%02d%02d%02d", now.year, now.month, now.day, now.hour, now.minute, now.second);
}

/// The stamp of a sign-in at that time of day: today's once the day has reached it, otherwise yesterday's, so that no
/// one has signed in later than now.
std::string SignedInAt(std::string_view hhmmss) {
    const std::string now = Now();
    std::string today = now.substr(0, 8).append(hhmmss);
    return today <= now ? today : Day(1).append(hhmmss);
}

struct Ledger {
    /// By nickname, the last sign-in; a member without one never signed in.
    std::map<std::string, std::string> signIns;
    std::vector<FamilyDonation> donations;
    std::vector<FamilyPurchase> purchases;
};

/// The home family has signed in in part, has given often enough for three pages and has bought a few things;
/// the others start with nothing.
struct StandInTreasuries {
    StandInTreasuries() {
        Ledger& home = ledgers[kHomeFamilyId];
        home.signIns = {{"晴天", SignedInAt("000000")},
                        {"阿杰", SignedInAt("001500")},
                        {"米粒", Day(1) + "235959"},
                        {"可可", SignedInAt("003000")},
                        {"豆豆", "00000000000000"}};
        const std::pair<std::string_view, int32_t> gifts[] = {
            {"晴天", 500}, {"阿杰", 120}, {"可可", 2000}, {"米粒", 10},  {"小鱼", 60},  {"大熊", 300},
            {"晴天", 80},  {"琪琪", 5},   {"豆豆", 40},   {"阿杰", 700}, {"可可", 150}, {"小鱼", 35}};
        int day = 1;
        for (const auto& [name, amount] : gifts) {
            home.donations.push_back({std::string(name), amount, Format("202603%02d201500", day++)});
        }
        home.purchases = {{"晴天", 2, 800, "20260302193000"},
                          {"阿杰", 202, 600, "20260305210000"},
                          {"晴天", 601, 100, "20260308120000"}};
    }

    std::map<int32_t, Ledger> ledgers;
};

Ledger& LedgerOf(CSession& session, int32_t familyId) {
    return session.Server().State<StandInTreasuries>().ledgers[familyId];
}

/// The sender's family when they are a formal member of the one they name.
FamilyRecord* MembersFamily(CSession& session, int32_t familyId) {
    const PlayerSheet& sheet = PlayerOf(session).sheet;
    if (sheet.m_szFamilyName.empty() || !sheet.m_bFamilyMember || sheet.m_nFamilyId != familyId) return nullptr;
    return ClansOf(session).Find(familyId);
}

/// In two packets when there are more than a few, as a long list comes.
void SendCheckIns(CSession& session, const FamilyCheckInListReq& request) {
    const Ledger& ledger = LedgerOf(session, request.familyId);
    std::vector<CheckInMember> members;
    for (const FamilyMember& member : PeopleOf(session, request.familyId, true)) {
        const auto signedIn = ledger.signIns.find(member.name);
        members.push_back({member.name, member.level,
                           signedIn != ledger.signIns.end() ? signedIn->second : std::string(kNeverSignedIn)});
    }
    const auto half = members.begin() + static_cast<ptrdiff_t>(members.size() / 2);
    const bool twoParts = members.size() > 4;
    FamilyCheckInListAck first{
        .today = Now(), .more = twoParts, .members = {members.begin(), twoParts ? half : members.end()}};
    session.Send(first);
    if (twoParts) session.Send(FamilyCheckInListAck{.first = false, .members = {half, members.end()}});
}

void SignIn(CSession& session) {
    const PlayerSheet& sheet = PlayerOf(session).sheet;
    if (!MembersFamily(session, sheet.m_nFamilyId)) return session.Send(FamilySignInAck{-2});
    std::string& last = LedgerOf(session, sheet.m_nFamilyId).signIns[sheet.m_szName];
    if (last.starts_with(Day())) return session.Send(FamilySignInAck{-3});
    last = Now();
    session.Send(FamilySignInAck{0, last});
}

void Donate(CSession& session, const FamilyDonateReq& request) {
    PlayerSheet& sheet = PlayerOf(session).sheet;
    FamilyRecord* family = MembersFamily(session, request.familyId);
    if (!family) return session.Send(FamilyDonateAck{-3});
    if (request.amount <= 0 || request.amount > sheet.m_nMCoin) return session.Send(FamilyDonateAck{-2});
    sheet.m_nMCoin -= request.amount;
    family->mCoins = std::max(family->mCoins, 0) + request.amount;
    LedgerOf(session, family->id).donations.push_back({sheet.m_szName, request.amount, Now()});
    session.Send(FamilyDonateAck{0, sheet.m_nMCoin});
}

}  // namespace

void NoteFamilyPurchase(CSession& session, int32_t familyId, FamilyPurchase purchase) {
    if (purchase.time.empty()) purchase.time = Now();
    LedgerOf(session, familyId).purchases.push_back(std::move(purchase));
}

void ServeFamilyTreasury(CStandIn& server) {
    server.On<FamilyCheckInListReq>(SendCheckIns);
    server.On<FamilySignInReq>(SignIn);
    server.On<FamilyDonationsReq>([](CSession& session, const FamilyDonationsReq& request) {
        session.Send(FamilyDonationsAck{0, 0, LedgerOf(session, request.familyId).donations});
    });
    server.On<FamilyPurchasesReq>([](CSession& session, const FamilyPurchasesReq& request) {
        session.Send(FamilyPurchasesAck{0, 0, LedgerOf(session, request.familyId).purchases});
    });
    server.On<FamilyDonateReq>(Donate);
}
