#include <algorithm>

#include "net/msg/StarRecords.h"
#include "sample/figures/Wardrobe.h"
#include "standin/Families.h"
#include "standin/Players.h"
#include "standin/StandIn.h"
#include "standin/StarAgencies.h"

// The stars' records and the agencies' rankings. A star levels up once its experience reaches a hundred times the
// square of its level, as the sample's table of star levels has it, and may leave the agency only while idle. Each
// ranking has 25 agencies, all ahead of the sample's own, which is 57th in both and shows there what it has taken.
namespace {

constexpr int32_t kNoSuchStar = 1, kTooLittleExp = 2, kNotIdle = 2;
constexpr int32_t kTopLevel = 100;
constexpr int64_t kExpPerLevelSquared = 100;
constexpr int32_t kRankedAgencies = 25, kOwnRank = 57;

StarSheet* FindStar(StandInPlayer& player, const std::string& name) {
    const auto found = std::ranges::find(player.stars, name, &StarSheet::name);
    return found == player.stars.end() ? nullptr : &*found;
}

void LevelUp(CSession& session, const StarLevelUpReq& request) {
    StarSheet* star = FindStar(PlayerOf(session), request.starName);
    if (!star) return session.Send(StarLevelUpAck{.result = kNoSuchStar});
    if (star->level >= kTopLevel || star->exp < kExpPerLevelSquared * star->level * star->level) {
        return session.Send(StarLevelUpAck{.result = kTooLittleExp});
    }
    ++star->level;
    for (size_t kind = 0; kind < star->attr.size(); ++kind) star->attr[kind] += star->growth[kind];
    session.Send(StarLevelUpAck{.starName = star->name, .level = star->level, .attr = star->attr});
}

void CancelContract(CSession& session, const StarCancelContractReq& request) {
    StandInPlayer& player = PlayerOf(session);
    const StarSheet* star = FindStar(player, request.starName);
    if (!star) return session.Send(StarCancelContractAck{kNoSuchStar});
    if (star->state != StarState::Idle) return session.Send(StarCancelContractAck{kNotIdle});
    StandInAgency& agency = session.Server().State<CStarAgencies>().Of(player);
    for (ShelfRow& shelf : agency.shelves) {
        if (shelf.starId == star->id) shelf = {.slot = shelf.slot};
    }
    std::erase_if(player.starItems, [&](const StarItemRow& item) { return item.starName == request.starName; });
    std::erase_if(player.stars, [&](const StarSheet& each) { return each.name == request.starName; });
    session.Send(StarCancelContractAck{});
}

/// The agency at `position` (from 0): the higher, the more it has sold and the higher its level.
StarRankRow RankedAgency(int32_t position, bool sales) {
    static constexpr std::array<std::string_view, 5> kNames = {"星光", "银河", "极光", "彩虹", "流星"};
    const auto n = static_cast<size_t>(position);
    return {.name = Format("%s经纪%d", kNames[n % kNames.size()], position + 1),
            .position = position,
            .value = static_cast<uint8_t>(position % 3),
            .extra = sales ? 300000 - position * 11000 : 50 - position};
}

template <class Ack>
void SendRanking(CSession& session, int32_t page, bool sales) {
    Ack ack;
    ack.total = kRankedAgencies;
    ack.ownName = PlayerOf(session).Name();
    ack.ownRank = kOwnRank;
    const StandInAgency& agency = session.Server().State<CStarAgencies>().Of(PlayerOf(session));
    ack.ownExtra = sales ? agency.takings : agency.level;
    ack.page = page;
    const size_t rows = StarRankingAck::RowsOnPage(ack.total, page);
    for (size_t row = 0; row < rows; ++row) {
        ack.rows.push_back(RankedAgency(page * StarRankingAck::kPageSize + static_cast<int32_t>(row), sales));
    }
    session.Send(ack);
}

}  // namespace

void ShapeRecordStars(StandInPlayer& player) {
    const auto woman = std::ranges::find_if(player.stars, [](const StarSheet& star) { return star.gender != 1; });
    if (woman != player.stars.end()) {
        woman->exp = static_cast<int32_t>(kExpPerLevelSquared * woman->level * woman->level);
    }
    const auto man = std::ranges::find_if(player.stars, [](const StarSheet& star) { return star.gender == 1; });
    if (man == player.stars.end()) return;
    auto owned = [&](int32_t code) {
        return std::ranges::any_of(player.starItems, [&](const StarItemRow& row) {
            return row.starName == man->name && row.itemCode == code;
        });
    };
    for (const SampleStarCostume& costume : kSampleStarCostumes) {
        if (costume.male && costume.onSale && !owned(costume.code)) {
            player.starItems.push_back({man->name, costume.type, costume.code, 0, 30});
        }
    }
    // Two have run out: one the mall sells, which can be renewed, and one of the default outfit, which it does not.
    for (StarItemRow& row : player.starItems) {
        if (row.starName == man->name && row.itemCode == kSampleStarCostumes[3].code) row.remaining = 0;
    }
    player.starItems.push_back({man->name, 3, kSampleStarMaleOutfit[3], 0, 0});
}

void ServeStarRecords(CStandIn& server) {
    server.On<StarLevelUpReq>(LevelUp);
    server.On<StarCancelContractReq>(CancelContract);
    server.On<StarLevelRankReq>([](CSession& session, const StarLevelRankReq& request) {
        SendRanking<StarLevelRankAck>(session, request.value, false);
    });
    server.On<StarSellRankReq>([](CSession& session, const StarSellRankReq& request) {
        SendRanking<StarSellRankAck>(session, request.value, true);
    });
}
