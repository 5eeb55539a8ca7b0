// The item bag: using, taking off, deleting and selling owned items, and buying room for more.

#include <algorithm>

#include "data/item/TitleCards.h"
#include "net/msg/Chat.h"
#include "net/msg/Item.h"
#include "net/msg/Mail.h"
#include "net/msg/RoomGame.h"
#include "sample/figures/Wardrobe.h"
#include "standin/Channels.h"
#include "standin/Families.h"
#include "standin/Players.h"
#include "standin/Rooms.h"
#include "standin/StandIn.h"
#include "standin/Whereabouts.h"

namespace {

constexpr int32_t kWardrobeCardSlots = 8;
constexpr int32_t kChest = 101216;
constexpr int32_t kRiceBall = 101148;
constexpr int32_t kWardrobeCard = 100866;
constexpr int32_t kFirstDrink = 101000, kLastDrink = 101002;
constexpr int32_t kDrinkAmount = 50;
constexpr int32_t kChestPrize = 100000;
constexpr int16_t kChestGCoins = 500;
constexpr int32_t kVoucher = 101036;
constexpr uint8_t kNoTitle = 255;
constexpr BagPosition kToolPosition{22};  ///< Keeps nothing in effect.

ChangedBagItem Changed(const CBagItem& item) {
    return {item.slot, item.code, item.count, item.expiry, item.name, item.levelLimit, item.equipped};
}

/// Puts the item in effect at its position, in place of whatever was, or takes it off.
void Toggle(StandInPlayer& player, CBagItem& item) {
    const bool wear = !item.equipped;
    if (wear) {
        for (CBagItem& other : player.bag) {
            if (other.slot == item.slot) other.equipped = false;
        }
    }
    item.equipped = wear;
    const auto position = static_cast<BagPosition>(item.slot);
    if (!CItemsInEffect::HasSlot(position)) return;
    if (wear) player.sheet.m_inEffect[position] = item.code;
    else player.sheet.m_inEffect.Clear(position);
}

/// The slot of the figure that a sample garment dresses, -1 for a code that is none.
int GarmentSlotOf(int32_t code) {
    const auto garment = std::ranges::find(kSampleGarments, code, &SampleGarment::code);
    return garment != std::end(kSampleGarments) ? garment->slot : -1;
}

/// Puts on a garment of the wardrobe (one that the mall has just sold), in place of what its slot held.
void WearGarment(StandInPlayer& player, CBagItem& garment) {
    const int slot = GarmentSlotOf(garment.code);
    std::erase_if(player.sheet.worn, [slot](int32_t worn) { return GarmentSlotOf(worn) == slot; });
    player.sheet.worn.push_back(garment.code);
    for (CBagItem& other : player.clothes)
        other.equipped = &other == &garment || (other.equipped && GarmentSlotOf(other.code) != slot);
}

void Use(CSession& session, const UseItemReq& request) {
    StandInPlayer& player = PlayerOf(session);
    if (const auto kept = UseWardrobeItem(player, request.code)) return session.Send(*kept);
    const auto item = std::ranges::find(player.bag, request.code, &CBagItem::code);
    if (item == player.bag.end()) {
        const auto garment = std::ranges::find(player.clothes, request.code, &CBagItem::code);
        if (garment == player.clothes.end() || GarmentSlotOf(garment->code) < 0) return session.Send(UseItemAck{-3});
        WearGarment(player, *garment);
        session.Send(UseItemAck{0, {Changed(*garment)}});
        return OfferWardrobeSale(session, *garment);
    }
    Toggle(player, *item);
    UseItemAck ack{0, {Changed(*item)}};
    CByteWriter trailing;
    if (item->code >= kFirstDrink && item->code <= kLastDrink) trailing.Write(kDrinkAmount);
    if (item->code == kWardrobeCard)
        trailing.Write(static_cast<uint16_t>(player.sheet.m_wWardrobeSpace + kWardrobeCardSlots));
    ack.trailing = trailing.Take();
    session.Send(ack);
    if (item->code == kChest)
        session.Send(ChestAck{.kind = ChestAck::kItemPrize,
                              .item = kChestPrize,
                              .itemName = "小喇叭",
                              .numbers = {1},
                              .gCoins = kChestGCoins});
    if (item->code == kRiceBall) session.Send(FoodEatenNotice{kRiceBall});
}

void Delete(CSession& session, const DeleteItemReq& request) {
    std::vector<CBagItem>& bag = PlayerOf(session).bag;
    const auto item = std::ranges::find(bag, request.code, &CBagItem::code);
    if (item == bag.end()) return session.Send(DeleteItemAck{1});
    bag.erase(item);
    session.Send(DeleteItemAck{0});
}

void Sell(CSession& session, const SellItemReq& request) {
    if (SellWardrobePiece(session, request.slot)) return;
    std::vector<CBagItem>& bag = PlayerOf(session).bag;
    const auto item =
        std::ranges::find_if(bag, [&](const CBagItem& i) { return static_cast<uint16_t>(i.slot) == request.slot; });
    if (item == bag.end()) return session.Send(SellItemAck{request.slot, 1});
    bag.erase(item);
    session.Send(SellItemAck{request.slot, 0});
}

/// Where the radar finds a player: a person in the area and line of his channel, or in none while he is between
/// channels; computer players in the first line of the first area, or in none while at home in a love house. The
/// client's area list is in the order of the area ids, and an area's lines in the order of their numbers.
void FindPlayer(CSession& session, const RadarReq& request) {
    constexpr int32_t kNoChannel = -1;
    const StandInPlayer& own = PlayerOf(session);
    if (!own.sheet.m_inEffect.Has(BagPosition::Radar)) return session.Send(RadarAck{request.name, RadarAck::kNoRadar});
    const StandInPlayer* found = PlayersOf(session).Find(request.name);
    if (!found) return session.Send(RadarAck{request.name, RadarAck::kUnknown});
    if (WhereIs(session.Server(), *found).place == Whereabouts::Place::Offline)
        return session.Send(RadarAck{found->Name(), RadarAck::kOffline});
    if (!found->session) {
        // The housemate is in no channel while she is at home.
        const int32_t area = WhereIs(session.Server(), *found).InChannel() ? 0 : kNoChannel;
        return session.Send(RadarAck{found->Name(), RadarAck::kFound, area, area});
    }
    const ChannelSeat& seat = found->session->State<ChannelSeat>();
    if (!seat.entered) return session.Send(RadarAck{found->Name(), RadarAck::kFound, kNoChannel, kNoChannel});
    session.Send(RadarAck{found->Name(), RadarAck::kFound, seat.areaId, seat.serverIndex});
}

/// A call card goes on every screen.
void Call(CSession& from, const CMsg& notice) {
    for (const auto& session : from.Server().Sessions()) {
        if (!session->Account().empty()) session->Send(notice);
    }
}

/// Each bag for its lucky coins: a bracelet by the player's sex, fat red bags, the new-year greeting.
void OpenLuckyBag(CSession& session, const LuckyBagReq& request) {
    constexpr int32_t kCosts[] = {1250, 2500, 5000};
    PlayerSheet& sheet = PlayerOf(session).sheet;
    if (request.bag >= std::size(kCosts) || sheet.m_nLuckyCoins < kCosts[request.bag])
        return session.Send(LuckyBagAck{1});
    sheet.m_nLuckyCoins -= kCosts[request.bag];
    const int32_t prizes[] = {sheet.IsMale() ? 12829 : 12828, 100966, 101227};
    session.Send(LuckyBagAck{0, prizes[request.bag]});
}

/// The title byte of the card's row, or none; the room sees it over the head. A row that the player's record has not
/// unlocked is refused, as is a card that has no titles.
void ChooseTitle(CSession& session, const TitleChoiceReq& request) {
    constexpr uint8_t kRefused = 1;
    StandInPlayer& player = PlayerOf(session);
    const TitleCard* card = FindTitleCard(request.card);
    if (!card) return session.Send(OwnTitleAck{kRefused});
    if (request.row && *request.row >= UnlockedTitleRows(*card, player.sheet))
        return session.Send(OwnTitleAck{kRefused});
    const bool shown = request.row.has_value();
    player.sheet.m_byTitle = shown ? TitleByteOf(*card, *request.row) : kNoTitle;
    session.Send(OwnTitleAck{0, player.sheet.m_byTitle});
    if (StandInRoom* room = session.Server().State<CStandInRooms>().RoomOf(player))
        room->Tell(TitleNotice{player.Name(), player.sheet.m_byTitle});
}

void SendBackgroundCard(CSession& session) {
    const CItemsInEffect& inEffect = PlayerOf(session).sheet.m_inEffect;
    session.Send(
        BackgroundCardAck{inEffect.Has(BagPosition::BackgroundCard) ? inEffect[BagPosition::BackgroundCard] : 0});
}

}  // namespace

void AddBagItems(StandInPlayer& player) {
    player.certificate = 101271;
    std::vector<CBagItem> tools = {
        Tool(BagPosition::Radar, 100141, 5, "超级雷达", true),
        Tool(kToolPosition, 100050, 3, "横幅"),
        Tool(kToolPosition, 100887, 2, "爱心横幅"),
        Tool(kToolPosition, 101046, 2, "呼叫卡"),
        Tool(kToolPosition, 101175, 2, "超级呼叫卡"),
        Tool(kToolPosition, 100052, 3, "喜帖"),
        Tool(kToolPosition, 100725, 2, "生日卡"),
        Tool(BagPosition::TitleCard, 100935, 1, "等级称号卡", true),
        Tool(BagPosition::TitleCard, 100958, 1, "人气称号卡"),
        Tool(kToolPosition, 100054, 1, "拼图称号卡"),
        Tool(kToolPosition, 100970, 1, "福袋"),
        Tool(kToolPosition, 101035, 1, "以旧换新卡"),
        Tool(kToolPosition, 202093, 1, "小果实", false, Currency::GCoins),
        Tool(kToolPosition, 101000, 2, "苹果汁", false, Currency::GCoins),
        Tool(kToolPosition, 101148, 2, "勇气饭团", false, Currency::GCoins),
        Tool(kToolPosition, kChest, 1, "神秘宝箱"),
        Tool(kToolPosition, 101115, 1, "活动礼包"),
        Tool(kToolPosition, 101256, 10, "雪花"),
        Tool(kToolPosition, 101271, 1, "情侣登记证", true),
        Tool(kToolPosition, 101272, 1, "新情侣登记证"),
        Tool(BagPosition::AntiKick, 100897, 1, "防踢卡", true),
        Tool(kToolPosition, kWardrobeCard, 1, "衣柜扩充卡"),
        // Title cards whose titles open with the player's charm and MVP levels.
        Tool(BagPosition::TitleCard, 100938, 1, "魅力称号卡"),
        Tool(BagPosition::TitleCard, 100937, 1, "MVP称号卡"),
    };
    for (const CBagItem& tool : tools) {
        if (tool.equipped && CItemsInEffect::HasSlot(static_cast<BagPosition>(tool.slot)))
            player.sheet.m_inEffect[static_cast<BagPosition>(tool.slot)] = tool.code;
    }
    player.bag.insert(player.bag.end(), tools.begin(), tools.end());
}

void ServeBag(CStandIn& server) {
    server.On<UseItemReq>(Use);
    server.On<DeleteItemReq>(Delete);
    server.On<SellItemReq>(Sell);
    server.On<BackgroundCardReq>(SendBackgroundCard);
    server.On<RadarReq>(FindPlayer);
    server.On<TitleChoiceReq>(ChooseTitle);
    server.On<LuckyBagReq>(OpenLuckyBag);
    server.On<FruitLotteryReq>([](CSession& session, const FruitLotteryReq& request) {
        std::vector<CBagItem>& bag = PlayerOf(session).bag;
        const auto fruit = std::ranges::find(bag, request.code, &CBagItem::code);
        if (fruit == bag.end()) return session.Send(FruitLotteryAck{2});
        bag.erase(fruit);
        session.Send(FruitLotteryAck{0, 0});
    });
    server.On<CallCardReq>([](CSession& from, const CallCardReq& card) {
        Call(from, CallNotice{{0, PlayerOf(from).Name(), card.to, false, 0, card.text}});
    });
    server.On<SuperCallCardReq>([](CSession& from, const SuperCallCardReq& card) {
        Call(from, SuperCallNotice{{0, PlayerOf(from).Name(), card.to, true, 1, card.text}});
    });
    server.On<ConvertClothesReq>([](CSession& session, const ConvertClothesReq& request) {
        std::vector<CBagItem>& clothes = PlayerOf(session).clothes;
        const auto garment = std::ranges::find(clothes, request.code, &CBagItem::code);
        if (garment == clothes.end()) return session.Send(ConvertClothesAck{-1});
        if (garment->priceKind == Currency::GCoins) return session.Send(ConvertClothesAck{-3});
        if (garment->equipped) return session.Send(ConvertClothesAck{-5});
        clothes.erase(garment);
        PlayerOf(session).bag.push_back(Tool(kToolPosition, kVoucher, 1, "Tarvio抵用券"));
        session.Send(ConvertClothesAck{0});
    });
    server.On<EventGiftReq>([](CSession& session) { session.Send(EventGiftAck{0, 5130}); });
    server.On<PrizeExchangeReq>([](CSession& session) { session.Send(PrizeExchangeAck{0}); });
}
