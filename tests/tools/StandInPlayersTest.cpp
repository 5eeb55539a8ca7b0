#include <gtest/gtest.h>

#include "StandInClientTest.h"
#include "net/msg/Card.h"
#include "net/msg/Chat.h"
#include "net/msg/Family.h"
#include "net/msg/Friend.h"
#include "net/msg/KeySeq.h"
#include "net/msg/Login.h"
#include "net/msg/Partner.h"
#include "net/msg/Player.h"
#include "net/msg/Refine.h"
#include "net/msg/Room.h"
#include "net/msg/Shop.h"
#include "platform/Clock.h"
#include "standin/Players.h"
#include "standin/Rooms.h"
#include "standin/StandIn.h"

namespace {

using StandInPlayers = CStandInClientTest;

TEST_F(StandInPlayers, TheLoudspeakerDialogCountsTheHornsOfTheBag) {
    // A new account's bag holds three small horns and three big ones.
    const SpeakerPricesAck prices = Ask<SpeakerPricesAck>(SpeakerPricesReq{SpeakerPage::Speaker});
    EXPECT_EQ(prices.horns[0].owned, 3);
    EXPECT_EQ(prices.horns[1].owned, 3);
}

TEST_F(StandInPlayers, ANewAccountGetsANameOfItsOwnAndAFamily) {
    const PlayerSheet own = Ask<OwnRecordAck>(OwnRecordReq{}).player;
    EXPECT_EQ(own.m_szName, "leo");
    // The last fields of the record arrive, so nothing before them was read out of step.
    EXPECT_EQ(own.m_nLuckyCoins, 3000);
    EXPECT_EQ(own.m_nFlowersReceived, 120);
    EXPECT_EQ(Ask<PlayerListAck>(PlayerListReq{}).players.size(), 11u);
    // Five of the directory, and nine whom the channel's lists do not show.
    EXPECT_EQ(Ask<FamilyDetailAck>(FamilyDetailReq{own.m_szFamilyName}).family.memberCount, 14);
    EXPECT_EQ(Ask<FamilyApplicantsAck>(FamilyApplicantsReq{own.m_nFamilyId}).people.size(), 2u);
    // An account with a computer player's name gets a name of its own.
    EXPECT_EQ(m_server.State<CPlayerDirectory>().OfAccount("美嘉").sheet.m_szName, "美嘉2");
}

// The title window unlocks its charm and MVP titles by the levels of the own record, so every record of the player
// carries those of his card: "leo"'s 144 charm points are charm level 2, and his level 12 is MVP level 6.
TEST_F(StandInPlayers, TheOwnRecordAndTheRoomCarryTheCharmAndMvpLevelsOfTheCard) {
    const auto levels = [](const PlayerSheet& sheet) {
        return std::pair{int{sheet.m_byCharmLevel}, int{sheet.m_byMvpLevel}};
    };
    const PlayerCardAck card = Ask<PlayerCardAck>(PlayerCardReq{"leo"});
    EXPECT_EQ(card.card.charm, 144);
    EXPECT_EQ(levels(card.sheet), std::pair(2, 6));
    EXPECT_EQ(levels(Ask<OwnRecordAck>(OwnRecordReq{}).player), std::pair(2, 6)) << "asked for";
    EXPECT_EQ(levels(Ask<OwnRecordAck>(PartnerCreateReq{"duo"}).player), std::pair(2, 6)) << "after founding a team";
    // A room's record of him goes into the client's own record too.
    const IntoRoomAck room = Ask<IntoRoomAck>(IntoRoomReq{m_server.State<CStandInRooms>().All().begin()->first});
    ASSERT_EQ(room.result, 0);
    EXPECT_EQ(room.places.at(room.settings.ownPlace).player.m_byMvpLevel, 6);
}

// The hall's panel shows the record's fame and the match lobby its fame points: both figures start alike, for a
// player who has played before and for one who never has.
TEST_F(StandInPlayers, TheOwnRecordsTwoFameFiguresStartAlike) {
    const PlayerSheet leo = Ask<OwnRecordAck>(OwnRecordReq{}).player;
    EXPECT_GT(leo.m_nFamePoints, 0);
    EXPECT_EQ(leo.m_nFame, leo.m_nFamePoints);
    const PlayerSheet& newbie = m_server.State<CPlayerDirectory>().OfAccount("newbie-alike").sheet;
    EXPECT_EQ(newbie.m_nFamePoints, 0);
    EXPECT_EQ(newbie.m_nFame, 0);
}

TEST_F(StandInPlayers, BlacklistingEndsAFriendship) {
    EXPECT_NE(Ask<AddFriendAck>(AddFriendReq{"nobody"}).result, 0);
    EXPECT_EQ(Ask<AddFriendAck>(AddFriendReq{"美嘉"}).result, 0);
    EXPECT_EQ(Ask<FriendListAck>(FriendListReq{}).friends.size(), 3u);
    EXPECT_EQ(Ask<AddToBlacklistAck>(AddToBlacklistReq{"美嘉"}).result, 0);
    EXPECT_EQ(Ask<FriendListAck>(FriendListReq{}).friends.size(), 2u);
    EXPECT_EQ(Ask<BlacklistAck>(BlacklistReq{}).names, std::vector<std::string>{"美嘉"});
}

TEST_F(StandInPlayers, ARequestThatNoFamilyAnswersIsReported) {
    std::vector<MsgId> unanswered;
    m_server.Unanswered.Add([&](CSession&, const CMsg& msg) { unanswered.push_back(msg.Id()); });
    constexpr MsgId kNobodys = 64999;
    m_pClient->Send(CMsg(kNobodys, {}));
    Ask<OwnRecordAck>(OwnRecordReq{});
    EXPECT_EQ(unanswered, std::vector{kNobodys});
}

TEST_F(StandInPlayers, ALongListOfClothesComesInParts) {
    std::vector<CBagItem>& clothes = m_server.State<CPlayerDirectory>().OfAccount("leo").clothes;
    clothes.clear();
    for (int32_t code = 1; code <= 150; ++code) clothes.push_back({.code = code});

    const auto first = Ask<ItemListAck>(ItemListReq{});
    const auto second = Ask<ItemListAck>(ItemListReq{first.items.back().code});
    EXPECT_TRUE(first.first && first.more && !second.first && !second.more);
    EXPECT_EQ(first.items.size() + second.items.size(), 150u);
}

}  // namespace

TEST_F(StandInPlayers, AlchemySpendsWhatTheClientShowsAndRefusesWhatIsNotOwned) {
    const RefineDataAck stock = Ask<RefineDataAck>(RefineDataReq{});
    const auto owned = [&](uint8_t kind) {
        const auto pair = std::ranges::find(stock.stock, kind, &RefineStockPair::kind);
        return pair == stock.stock.end() ? 0 : pair->count;
    };
    EXPECT_EQ(owned(0), 40);
    EXPECT_EQ(owned(23), 1);
    EXPECT_EQ(owned(26), 1);
    EXPECT_EQ(owned(25), 0);

    // Recipe 31, a rice ball: 20 each of kinds 0, 1 and 19.
    const auto attempt = [&](const RefineReq& request) { return Ask<RefineAck>(request).result; };
    const RefineReq ball{.itemCode = 101149, .recipe = 31};
    EXPECT_EQ(attempt({.itemCode = 17593, .recipe = 31}), RefineAck::kShortOfMaterials);
    EXPECT_EQ(attempt({.itemCode = 101149, .highStones = 2, .recipe = 31}), RefineAck::kShortOfStones);
    RefineReq kept = ball;
    kept.protection = RefineProtection::KeepStone;
    EXPECT_EQ(attempt(kept), RefineAck::kFailed);
    EXPECT_EQ(attempt(kept), RefineAck::kShortOfMagicStones);
    RefineReq doubled = ball;
    doubled.lowStones = 1;
    doubled.extraMultiple = 1;
    const RefineAck made = Ask<RefineAck>(doubled);
    EXPECT_EQ(made.result, RefineAck::kMade);
    EXPECT_EQ(made.progress, 1);
    EXPECT_EQ(attempt(ball), RefineAck::kShortOfMaterials);

    const int32_t mCoins = Ask<BalancesAck>(BalancesReq{}).mCoins;
    const BuyAck bought = Ask<BuyAck>(BuyReq{101184});
    EXPECT_EQ(bought.result, 0);
    EXPECT_EQ(bought.itemCode, 101184);
    EXPECT_EQ(Ask<BalancesAck>(BalancesReq{}).mCoins, mCoins - 300);
    EXPECT_EQ(Ask<BuyAck>(BuyReq{100000}).result, -1);
    const RefineDataAck after = Ask<RefineDataAck>(RefineDataReq{});
    EXPECT_EQ(after.progress, 1);
    EXPECT_EQ(std::ranges::find(after.stock, 21, &RefineStockPair::kind)->count, 2);
    EXPECT_EQ(std::ranges::find(after.stock, 0, &RefineStockPair::kind), after.stock.end());
}
