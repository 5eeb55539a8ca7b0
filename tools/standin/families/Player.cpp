/*
 * Answers requests for a player's own record, balances, clothes and bag, for the list of players
 * now in a channel, and for a named player's honours. ServePlayers registers the handlers, which
 * read the shared player list and send one ack per request. Only the login and leave hooks write
 * to that list here, setting and clearing a player's session pointer.
 */
#include "standin/Families.h"
#include "standin/MallStore.h"
#include "standin/Players.h"
#include "standin/StandIn.h"
#include "standin/Whereabouts.h"

void SendOwnRecord(CSession& session) {
    const StandInPlayer& player = PlayerOf(session);
    session.Send(OwnRecordAck{0, player.accountId, SheetOf(player)});
}

void SendBalances(CSession& session) {
    const StandInPlayer& player = PlayerOf(session);
    const PlayerSheet& sheet = player.sheet;
    session.Send(BalancesAck{DiscountCardOf(player), sheet.m_nMCoin, sheet.m_nGCoin, sheet.m_nPPoint, sheet.m_nYPoint});
}

namespace {

constexpr ptrdiff_t kItemsPerPart = 100;

void SendPlayerList(CSession& session) {
    PlayerListAck ack;
    for (const StandInPlayer& player : PlayersOf(session).All()) {
        if (WhereIs(session.Server(), player).InChannel()) ack.players.push_back(player.sheet);
    }
    session.Send(ack);
}

void SendHonours(CSession& session, const PlayerInfoReq& request) {
    const StandInPlayer* player = PlayersOf(session).Find(request.name);
    if (!player) return session.Send(PlayerInfoAck{PlayerInfoAck::kUnknownPlayer});
    session.Send(PlayerInfoAck{0, player->Name(), player->honourSlots, player->honours});
}

void SendClothes(CSession& session, const ItemListReq& request) {
    const std::vector<CBagItem>& clothes = PlayerOf(session).clothes;
    auto from = clothes.begin();
    // The backward search's base() is the element after the match, so with 250 items the parts
    // start at 0, 100 and 200. A code that isn't found yields begin(), and the list starts over.
    if (request.after != 0)
        from = std::ranges::find(clothes.rbegin(), clothes.rend(), request.after, &CBagItem::code).base();
    const auto to = from + std::min(kItemsPerPart, clothes.end() - from);
    session.Send(ItemListAck{from == clothes.begin(), {from, to}, to != clothes.end()});
}

}  // namespace

void ServePlayers(CStandIn& server) {
    server.LoggedIn.Add([](CSession& session) { PlayerOf(session).session = &session; });
    server.Left.Add([](CSession& session) {
        for (StandInPlayer& player : PlayersOf(session).All()) {
            // A player whose pointer already names another session keeps it.
            if (player.session == &session) player.session = nullptr;
        }
    });

    server.On<OwnRecordReq>(SendOwnRecord);
    server.On<BalancesReq>(SendBalances);
    server.On<PlayerListReq>(SendPlayerList);
    server.On<PlayerInfoReq>(SendHonours);
    server.On<ItemListReq>(SendClothes);
    server.On<BagListReq>([](CSession& session) {
        session.Send(BagListAck{PlayerOf(session).certificate, PlayerOf(session).bag});
    });
}
