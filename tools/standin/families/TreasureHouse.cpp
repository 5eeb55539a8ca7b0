/*
 * Answers the treasure house requests from one TreasureDay per account, which DayOf fetches or
 * creates. LayJars fills a board from the prize cycle, Smash opens a single jar and books its
 * prize, and a flip reveals the whole board without booking anything. A devil found by Smash
 * blocks both Smash and Refresh until DriveAway is paid. Refresh lays new jars but leaves hammers,
 * chances, finds and vouchers as they are. Prices come off the coins on the player's sheet, and
 * the checks stand before the changes, so a refused request costs nothing.
 */
#include <algorithm>
#include <map>

#include "data/item/TreasurePrizes.h"
#include "net/msg/TreasureHouse.h"
#include "sample/figures/Wardrobe.h"
#include "standin/Families.h"
#include "standin/Players.h"
#include "standin/StandIn.h"

// The treasure house. Each account keeps its own day: the jars with what lies hidden in them, the counters and today's
// finds. The prizes come in a fixed cycle, so that a player meets each of them in a few smashes: an item, nothing, an
// extra chance, a voucher and then the devil; the gold jar, in the middle of every board, holds the wings. The wings
// and the exchanged prizes come by mail.
namespace {

constexpr int kGoldJar = 4;
constexpr int32_t kItemPrize = 100717;
// Item codes and the TreasurePrize marks share this one range of numbers; Smash tells them apart
// by comparing with the marks.
constexpr int32_t kPrizeCycle[] = {kItemPrize, TreasurePrize::kNothing, TreasurePrize::kExtraChance,
                                   TreasurePrize::kVoucher, TreasurePrize::kDevil};

/// 10000, 20000 and 40000 G coins, then 100 M coins.
constexpr int32_t kRefreshGCoins[] = {10000, 20000, 40000};
constexpr int32_t kRefreshMCoins = 100;
constexpr int32_t kDriveAwayMCoins = 100;
// Both codes must stay among kSampleGarments, because MailWings takes the name from the row it
// finds there.
constexpr int32_t kMaleWings = 17285, kFemaleWings = 17287;

struct TreasureDay {
    std::array<int32_t, kTreasureBadges> badges{1, 2, 3, 0, 0, 0, 0};
    int32_t hammers = 20;
    // A smash needs used < available. Extra chances and purchases raise available and leave used
    // alone.
    int32_t used = 0, available = 5;
    TreasureJars hidden{};
    std::array<bool, kTreasureJars> opened{};
    bool flipped = false;
    int32_t loginDays = 3;
    std::vector<int32_t> finds;
    int32_t vouchers = 9;
    int32_t refreshes = 0;
    int32_t purchases = 0;
    bool devil = false;
    // Counts on over refreshes, so a new board goes on in the cycle where the last one stopped.
    size_t nextPrize = 0;

    // The default values are set before this body runs, so the first board starts at the head of
    // the cycle.
    TreasureDay() { LayJars(); }

    void LayJars() {
        hidden.fill(0);
        opened.fill(false);
        flipped = false;
        // The gold jar is filled outside the cycle and uses up no turn. On a new day jars 0 to 3
        // take the item, nothing, the extra chance and the voucher, and jar 5 takes the devil.
        hidden[kGoldJar] = TreasurePrize::kWings;
        for (int jar = 0; jar < kTreasureJars; ++jar) {
            if (jar != kGoldJar) hidden[static_cast<size_t>(jar)] = NextPrize();
        }
    }
    // The modulo wraps the growing count: with five entries, turn 5 gives entry 0 again, the item.
    int32_t NextPrize() { return kPrizeCycle[nextPrize++ % std::size(kPrizeCycle)]; }

    /// What the player sees of a jar: its prize once opened, else 0, or 2 for the gold jar.
    int32_t Shown(int jar) const {
        const auto index = static_cast<size_t>(jar);
        if (opened[index]) return hidden[index];
        return jar == kGoldJar ? TreasurePrize::kGoldJar : TreasurePrize::kUnopened;
    }
    // The board goes out through this view, so an unopened jar does not give away its prize.
    TreasureJars ShownJars() const {
        TreasureJars jars{};
        for (int jar = 0; jar < kTreasureJars; ++jar) jars[static_cast<size_t>(jar)] = Shown(jar);
        return jars;
    }
};

struct TreasureDays {
    std::map<int32_t, TreasureDay> byAccount;
};

TreasureDay& DayOf(CSession& session) {
    // operator[] makes a fresh day on an account's first request. References into a std::map stay
    // valid when other accounts are added, so callers may hold on to the result while they work.
    return session.Server().State<TreasureDays>().byAccount[PlayerOf(session).accountId];
}

void SendInfo(CSession& session) {
    const TreasureDay& day = DayOf(session);
    TreasureInfoAck ack{.badges = day.badges,
                        .hammers = day.hammers,
                        .chancesUsed = day.used,
                        .chancesAvailable = day.available,
                        .jars = day.ShownJars(),
                        .loginDays = day.loginDays,
                        .vouchers = day.vouchers,
                        .refreshes = day.refreshes,
                        .bought = day.purchases > 0 ? 1 : 0};
    // The loop stops at whichever list ends first; with more finds than the ack has places, the
    // earliest are shown.
    for (size_t find = 0; find < day.finds.size() && find < ack.finds.size(); ++find) ack.finds[find] = day.finds[find];
    session.Send(ack);
}

/// The gold jar's prize: the sample's wings for the player's sex.
void MailWings(CSession& session) {
    StandInPlayer& player = PlayerOf(session);
    const int32_t code = player.sheet.IsMale() ? kMaleWings : kFemaleWings;
    const auto wings = std::ranges::find(kSampleGarments, code, &SampleGarment::code);
    PostMail(session, player, "藏宝屋", "金罐子奖励", "恭喜你砸到了金罐子，翅膀送给你。",
             {code, std::string(wings->name), std::string(kForever)});
}

TreasureSmashAck Refused(int32_t result) {
    TreasureSmashAck ack;
    ack.result = result;
    return ack;
}

TreasureSmashAck Smash(CSession& session, int32_t jar) {
    TreasureDay& day = DayOf(session);
    // The devil is checked first, so he is reported even when chances or hammers have run out too.
    if (day.devil) return Refused(TreasureSmashAck::kDevilThere);
    // The range test must come before opened is read, as || stops at the first true part. After a
    // flip no jar can be smashed until Refresh lays a new board.
    if (jar < 0 || jar >= kTreasureJars || day.flipped || day.opened[static_cast<size_t>(jar)])
        return Refused(TreasureSmashAck::kNoChance);
    if (day.used >= day.available) return Refused(TreasureSmashAck::kChancesUsedUp);
    if (day.hammers <= 0) return Refused(TreasureSmashAck::kNoHammer);
    --day.hammers;
    ++day.used;
    day.opened[static_cast<size_t>(jar)] = true;
    const int32_t prize = day.hidden[static_cast<size_t>(jar)];
    // An empty jar is recorded as well, as kNothing.
    day.finds.push_back(prize);
    // This gives back the chance just spent, but not the hammer: from 0 used of 5 the smash leads
    // to 1 of 6, again five left.
    if (prize == TreasurePrize::kExtraChance) ++day.available;
    if (prize == TreasurePrize::kVoucher) ++day.vouchers;
    if (prize == TreasurePrize::kDevil) day.devil = true;
    if (prize == TreasurePrize::kWings) MailWings(session);
    return {{0, prize}};
}

TreasureRefreshAck Refresh(CSession& session) {
    TreasureDay& day = DayOf(session);
    TreasureRefreshAck ack;
    if (day.devil) {
        ack.result = TreasureRefreshAck::kDevilThere;
        return ack;
    }
    PlayerSheet& sheet = PlayerOf(session).sheet;
    // The count of refreshes picks the price: at 0, 1 and 2 it is 10000, 20000 and 40000 G coins,
    // from 3 on 100 M coins. The same test keeps the array index below in range.
    const bool gCoins = day.refreshes < std::ssize(kRefreshGCoins);
    // A reference, so that the subtraction below changes the sheet itself.
    int32_t& purse = gCoins ? sheet.m_nGCoin : sheet.m_nMCoin;
    const int32_t price = gCoins ? kRefreshGCoins[day.refreshes] : kRefreshMCoins;
    if (purse < price) {
        ack.result = TreasureRefreshAck::kTooPoor;
        return ack;
    }
    purse -= price;
    ++day.refreshes;
    day.LayJars();
    ack.value = day.ShownJars();
    return ack;
}

TreasureBuyAck Buy(CSession& session, int32_t count) {
    TreasureDay& day = DayOf(session);
    // A size that no button asks for buys nothing.
    if (count < 1 || count > kTreasureMostBought) return {TreasureBuyAck::kTooPoor};
    if (day.purchases >= kTreasureMostBought) return {TreasureBuyAck::kNoMoreToday};
    // 50 M coins for one chance, 25 for each more.
    const int32_t price = 50 + 25 * (count - 1);
    int32_t& mCoins = PlayerOf(session).sheet.m_nMCoin;
    if (mCoins < price) return {TreasureBuyAck::kTooPoor};
    mCoins -= price;
    ++day.purchases;
    day.available += count;
    return {0, count};
}

int32_t Exchange(CSession& session, int32_t prize) {
    TreasureDay& day = DayOf(session);
    // The number becomes an index into the table, so it is checked before the row is read. An
    // unknown prize gets the same answer as too few vouchers.
    if (prize < 0 || prize >= kTreasurePrizeCount) return TreasureExchangeAck::kTooFewVouchers;
    StandInPlayer& player = PlayerOf(session);
    const TreasurePrizeRow& row = TreasurePrizes(player.sheet.IsMale())[static_cast<size_t>(prize)];
    if (day.vouchers < row.vouchers) return TreasureExchangeAck::kTooFewVouchers;
    day.vouchers -= row.vouchers;
    PostMail(session, player, "藏宝屋", "兑换奖品", "你用兑换券兑换的道具到了。",
             {row.code, std::string(row.name), std::string(kForever)});
    return 0;
}

int32_t DriveAway(CSession& session) {
    TreasureDay& day = DayOf(session);
    int32_t& mCoins = PlayerOf(session).sheet.m_nMCoin;
    if (mCoins < kDriveAwayMCoins) return TreasureDevilAck::kTooPoor;
    mCoins -= kDriveAwayMCoins;
    day.devil = false;
    return 0;
}

}  // namespace

void ServeTreasureHouse(CStandIn& server) {
    server.On<TreasureInfoReq>(SendInfo);
    server.On<TreasureFlipReq>([](CSession& session) {
        TreasureDay& day = DayOf(session);
        // Setting opened makes ShownJars reveal every prize, and flipped bars Smash; LayJars
        // clears both at the next refresh. No hammer, chance or find changes.
        day.flipped = true;
        day.opened.fill(true);
        session.Send(TreasureFlipAck{0, day.ShownJars()});
    });
    server.On<TreasureRefreshReq>([](CSession& session) { session.Send(Refresh(session)); });
    server.On<TreasureExchangeReq>([](CSession& session, const TreasureExchangeReq& request) {
        session.Send(TreasureExchangeAck{{Exchange(session, request.prize)}});
    });
    server.On<TreasureBuyReq>(
        [](CSession& session, const TreasureBuyReq& request) { session.Send(Buy(session, request.count)); });
    server.On<TreasureSmashReq>(
        [](CSession& session, const TreasureSmashReq& request) { session.Send(Smash(session, request.jar)); });
    server.On<TreasureDevilReq>([](CSession& session) { session.Send(TreasureDevilAck{{DriveAway(session)}}); });
}
