#include <cstdio>
#include <limits>
#include <map>
#include <set>

#include "base/Gbk.h"
#include "net/msg/KeySeq.h"
#include "net/msg/Play.h"
#include "standin/Audience.h"
#include "standin/ComputerDancers.h"
#include "standin/Families.h"
#include "standin/Players.h"
#include "standin/Rooms.h"
#include "standin/StandIn.h"

// The key-sequence mode's bars: each player's report goes back to the whole room, the sender included, with a score.
// The room's computer players dance along: each half-bar that a person reports is answered by a bar of theirs, once
// however many people report it. The first client to ask for the results ends the game; every client that asks gets
// the same results, until the room's next game begins. In a festival the players then give each other gifts from the
// results; the first to say that the giving is over gets the room's list, with a gift from each computer player to
// each person.
namespace {

/// The stand-in's own rule: the grade's worth times the level at which the bar was typed.
int32_t ScoreOf(uint8_t grade, uint8_t level) {
    constexpr int32_t kWorth[] = {1000, 700, 400, 100, 0};
    return grade < std::size(kWorth) ? kWorth[grade] * std::max<int32_t>(level, 1) : 0;
}

/// The tallies of a game, by room number and slot, and the results of a room whose game is over.
struct VQGames {
    std::map<uint8_t, std::array<VQResultRow, kSeatCount>> byRoom;
    /// The slots and half-bars that each room's computer players have danced in its game: each half-bar once, with
    /// the first person who reports it, however many people dance it.
    std::map<uint8_t, std::set<std::pair<uint8_t, uint16_t>>> computerBars;
    std::map<uint8_t, VQResultsNotice> results;

    /// What a game of the room has danced so far, not its results.
    void Forget(uint8_t room) {
        byRoom.erase(room);
        computerBars.erase(room);
    }
};

bool ScoresByBonus(const StandInRoom& room) {
    const uint8_t kind = room.settings.keySeqKind;
    if (kind < 2 || kind > 6) return false;
    for (uint8_t slot = 0; slot < kSeatCount; ++slot) {
        if (room.TeamAt(slot) != Team::Free) return false;
    }
    return true;
}

/// The family mode's two sides, as the clients seat them: team A's seats and team B's, three each at most, in seat
/// order; 255 where a turn has no dancer.
using Sides = std::array<std::array<uint8_t, 3>, 2>;
Sides FamilySides(const StandInRoom& room) {
    Sides sides;
    for (auto& side : sides) side.fill(255);
    std::array<size_t, 2> count{};
    for (uint8_t slot = 0; slot < kSeatCount; ++slot) {
        const auto team = static_cast<size_t>(room.TeamAt(slot));
        if (team < 1 || team > 2 || count[team - 1] >= 3) continue;
        sides[team - 1][count[team - 1]++] = slot;
    }
    return sides;
}

void TellRoom(CSession& from, const CMsg& msg) {
    for (CSession* session : from.Server().State<Audience>().inRoom(from)) session->Send(msg);
}

void Tally(VQResultRow& row, const VQBarNotice& bar) {
    int32_t* const counts[] = {&row.perfect, &row.great, &row.cool, &row.bad, &row.miss};
    if (bar.grade < std::size(counts)) ++*counts[bar.grade];
    row.combo = std::max<int32_t>(row.combo, bar.combo);
    row.score += bar.score;
}

/// The emblem that a family wins, and the total that it must pass.
constexpr uint16_t kEmblem = 3;
constexpr int32_t kEmblemTotal = 9999;

/// The game's results, which its end adds to the players' records.
VQResultsNotice ResultsOf(CStandIn& server, StandInRoom& room, std::array<VQResultRow, kSeatCount>& rows, bool pet) {
    std::vector<VQResultRow> seated;
    for (uint8_t slot = 0; slot < kSeatCount; ++slot) {
        if (!room.places[slot]) continue;
        rows[slot].slot = slot;
        rows[slot].experience = rows[slot].score / 100;
        seated.push_back(rows[slot]);
    }
    std::ranges::stable_sort(seated, [](const auto& a, const auto& b) { return a.score > b.score; });
    for (size_t i = 0; i < seated.size(); ++i) seated[i].placement = static_cast<uint8_t>(i + 1);
    const Sides sides = FamilySides(room);
    const auto sideOf = [&](uint8_t slot) -> int {
        for (size_t side = 0; side < 2; ++side) {
            if (std::ranges::find(sides[side], slot) != sides[side].end()) return static_cast<int>(side);
        }
        return -1;
    };
    int winner = -1;
    if (room.IsFamilyGame()) {
        // The family with the higher total takes the places in front, and the emblem if its total is high enough.
        std::array<int32_t, 2> totals{};
        for (const VQResultRow& row : seated) {
            if (sideOf(row.slot) >= 0) totals[static_cast<size_t>(sideOf(row.slot))] += row.score;
        }
        winner = totals[0] == totals[1] ? -1 : totals[0] > totals[1] ? 0 : 1;
        std::ranges::stable_sort(seated, [&](const auto& a, const auto& b) {
            return (winner >= 0 && sideOf(a.slot) == winner) > (winner >= 0 && sideOf(b.slot) == winner);
        });
        for (size_t i = 0; i < seated.size(); ++i) {
            seated[i].placement = static_cast<uint8_t>(i + 1);
            if (winner >= 0 && sideOf(seated[i].slot) == winner && totals[static_cast<size_t>(winner)] > kEmblemTotal) {
                seated[i].firstShort = kEmblem;
                seated[i].secondShort = 1;
            }
        }
    }
    // A family game is won by the side with the higher total, and by both sides when the totals are even.
    SeatOutcomes outcomes;
    for (const VQResultRow& row : seated) {
        const bool won = room.IsFamilyGame() ? winner < 0 || sideOf(row.slot) == winner
                                             : WinsGame(room, row.placement, seated.size());
        const uint16_t bonus = room.IsFamilyGame() ? 0 : row.secondShort;
        outcomes[row.slot] = GameOutcome{.keySequence = true,
                                         .won = won,
                                         .experience = row.experience + bonus + row.extraExperience,
                                         .perfect = row.perfect,
                                         .good = row.great + row.cool,
                                         .bad = row.bad,
                                         .miss = row.miss};
    }
    const std::array<uint8_t, kSeatCount> levels = EndStandInGame(server, room, outcomes);
    for (VQResultRow& row : seated) row.levels = levels[row.slot];
    // The log tells each game's results, for those who watch a game from outside.
    for (const VQResultRow& row : seated) {
        std::fprintf(stderr, "key-sequence results: %s perfect %d great %d cool %d bad %d miss %d combo %d score %d\n",
                     Gbk::ToUtf8(room.places[row.slot]->Name()).c_str(), row.perfect, row.great, row.cool, row.bad,
                     row.miss, row.combo, row.score);
    }
    return VQResultsNotice::Of(seated, pet, 0);
}

/// A computer player's bar like a person's, at a half-bar of its own, after the bars of `danced`.
VQBarNotice ComputerBar(const VQBarReport& report, uint8_t slot, uint16_t halfBar, const VQResultRow& danced) {
    VQBarNotice bar{report};
    bar.slot = slot;
    bar.finishPending = 0;
    bar.halfBar = halfBar;
    bar.grade = ComputerGrade(slot, halfBar);
    bar.score = ScoreOf(bar.grade, report.levelBefore);
    // A computer player has struck every bar so far.
    const int32_t struck = danced.perfect + danced.great + danced.cool + 1;
    bar.combo = static_cast<uint8_t>(std::min<int32_t>(struck, std::numeric_limits<uint8_t>::max()));
    return bar;
}

/// Who dances with a person in a family game: the other side's dancer of the person's turn, on the same half-bar,
/// and both dancers of each following turn that has no person, on the bars that follow.
std::vector<std::pair<uint8_t, uint16_t>> FamilyPartners(const StandInRoom& room, const VQBarReport& report) {
    const Sides sides = FamilySides(room);
    const auto isPerson = [&](uint8_t slot) {
        return slot < kSeatCount && room.places[slot] && !room.places[slot]->IsComputer();
    };
    std::optional<size_t> turn;
    for (const auto& side : sides) {
        for (size_t member = 0; member < side.size(); ++member) {
            if (side[member] == report.slot) turn = member;
        }
    }
    std::vector<std::pair<uint8_t, uint16_t>> bars;
    if (!turn) return bars;
    for (const auto& side : sides) {
        if (side[*turn] != report.slot && side[*turn] < kSeatCount && !isPerson(side[*turn]))
            bars.emplace_back(side[*turn], report.halfBar);
    }
    for (uint16_t ahead = 1; ahead < 3; ++ahead) {
        const size_t next = (*turn + ahead) % 3;
        if (isPerson(sides[0][next]) || isPerson(sides[1][next])) break;
        for (const auto& side : sides) {
            if (side[next] < kSeatCount && room.places[side[next]])
                bars.emplace_back(side[next], static_cast<uint16_t>(report.halfBar + ahead));
        }
    }
    return bars;
}

/// What the players of a room have given since its last results, and whether the room has been told.
struct RoomGifts {
    std::vector<GiftEntry> gifts;
    bool told = false;
};
struct FestivalGifts {
    std::map<uint8_t, RoomGifts> byRoom;
};

constexpr int32_t kRedBag = 100965, kBigRedBag = 100966, kRose = 202102, kChocolate = 202103;
/// The stand-in's own amounts of money in a red bag.
constexpr uint8_t kRedBagAmount = 8, kBigRedBagAmount = 88, kComputerRedBagAmount = 6;
/// In the gift list the lovers' gifts are the flowers (kind A) and the chocolate (kind B).
constexpr int32_t kListedFlowers = 100971, kListedChocolate = 100972;

/// Takes one of the item from the giver's bag; false if there is none.
bool TakeFromBag(StandInPlayer& giver, int32_t item) {
    const auto owned =
        std::ranges::find_if(giver.bag, [&](const CBagItem& i) { return i.code == item && i.count > 0; });
    if (owned == giver.bag.end()) return false;
    --owned->count;
    return true;
}

/// A gift to another player of the giver's room, if the giver has one to give.
void Give(CStandIn& server, CSession& from, int32_t item, const std::string& receiver) {
    StandInPlayer& giver = PlayerOf(from);
    StandInRoom* room = server.State<CStandInRooms>().RoomOf(giver);
    if (!room) return;
    const bool seated = std::ranges::any_of(room->places, [&](const StandInPlayer* player) {
        return player && player != &giver && player->Name() == receiver;
    });
    if (!seated || !TakeFromBag(giver, item)) return;
    RoomGifts& given = server.State<FestivalGifts>().byRoom[room->settings.roomNumber];
    if (std::exchange(given.told, false)) given.gifts.clear();
    GiftEntry gift{.code = item, .giver = giver.Name(), .receiver = receiver};
    if (item == kRedBag || item == kBigRedBag) gift.amount = item == kRedBag ? kRedBagAmount : kBigRedBagAmount;
    else gift.code = item == kRose ? kListedFlowers : kListedChocolate;
    given.gifts.push_back(gift);
}

/// The room's gifts, once, to everybody in it: each computer player gives each person a small red bag, or in the
/// lovers' festival flowers or chocolate to a person of the other sex.
void TellGifts(CStandIn& server, CSession& from, bool redBags) {
    StandInRoom* room = server.State<CStandInRooms>().RoomOf(PlayerOf(from));
    if (!room) return;
    RoomGifts& gifts = server.State<FestivalGifts>().byRoom[room->settings.roomNumber];
    if (std::exchange(gifts.told, true)) return;
    for (const StandInPlayer* computer : room->places) {
        if (!computer || !computer->IsComputer()) continue;
        for (const StandInPlayer* person : room->places) {
            if (!person || person->IsComputer()) continue;
            const bool male = computer->sheet.m_bySex != kFemale;
            if (redBags) gifts.gifts.push_back({kRedBag, computer->Name(), person->Name(), kComputerRedBagAmount});
            else if (male != (person->sheet.m_bySex != kFemale))
                gifts.gifts.push_back({male ? kListedFlowers : kListedChocolate, computer->Name(), person->Name()});
        }
    }
    if (redBags) room->Tell(GiftAmountListNotice::Of(gifts.gifts));
    else room->Tell(GiftListNotice::Of(gifts.gifts));
    gifts.gifts.clear();
}

}  // namespace

void ServeKeySequence(CStandIn& server) {
    server.On<VQBarReport>([&server](CSession& from, const VQBarReport& report) {
        StandInRoom* room = server.State<CStandInRooms>().RoomOf(PlayerOf(from));
        VQBarNotice notice{report};
        notice.score = ScoreOf(report.grade, report.levelBefore);
        TellRoom(from, notice);
        if (!room) return;
        // A bar that comes after the results belongs to a game that is over; the first of the next game forgets them.
        if (server.State<VQGames>().results.contains(room->settings.roomNumber)) {
            if (room->status != RoomStatus::Playing) return;
            server.State<VQGames>().results.erase(room->settings.roomNumber);
        }
        VQGames& games = server.State<VQGames>();
        auto& rows = games.byRoom[room->settings.roomNumber];
        auto& danced = games.computerBars[room->settings.roomNumber];
        if (report.slot < kSeatCount) Tally(rows[report.slot], notice);
        // The sync and crazy modes of a room without teams score by bonus.
        VQBonusNotice bonuses;
        const bool byBonus = ScoresByBonus(*room);
        if (byBonus && notice.score > 0)
            bonuses.entries.push_back({.slot = report.slot, .bonus = notice.score, .ring = 1});
        std::vector<std::pair<uint8_t, uint16_t>> partners;
        if (room->IsFamilyGame()) {
            partners = FamilyPartners(*room, report);
        } else {
            for (uint8_t slot = 0; slot < kSeatCount; ++slot) {
                const StandInPlayer* player = room->places[slot];
                if (player && player->IsComputer()) partners.emplace_back(slot, report.halfBar);
            }
        }
        for (const auto& [slot, halfBar] : partners) {
            if (!danced.emplace(slot, halfBar).second) continue;
            const VQBarNotice bar = ComputerBar(report, slot, halfBar, rows[slot]);
            Tally(rows[slot], bar);
            TellRoom(from, bar);
            if (byBonus && bar.score > 0) bonuses.entries.push_back({.slot = slot, .bonus = bar.score, .ring = 1});
        }
        if (!bonuses.entries.empty()) TellRoom(from, bonuses);
    });
    // A game that ended without its results, when its players left before them, leaves nothing to the next one.
    server.On<GameReadyReq>([&server](CSession& from) {
        if (const StandInRoom* room = server.State<CStandInRooms>().RoomOf(PlayerOf(from)))
            server.State<VQGames>().Forget(room->settings.roomNumber);
    });
    server.On<VQPetBarReport>([&server](CSession& from, const VQPetBarReport& report) {
        const VQPetBarNotice notice{.slot = report.slot,
                                    .danceIndex = report.danceIndex,
                                    .grade = report.grade,
                                    .halfBar = report.halfBar,
                                    .combo = report.combo,
                                    .score = ScoreOf(report.grade, static_cast<uint8_t>(report.petLevel)),
                                    .weight = report.weight};
        TellRoom(from, notice);
        // A pet's perfect bars add to its owner's score and its own, and to what it learns.
        StandInRoom* room = server.State<CStandInRooms>().RoomOf(PlayerOf(from));
        if (!room || report.slot >= kSeatCount || notice.grade != 0) return;
        VQResultRow& row = server.State<VQGames>().byRoom[room->settings.roomNumber][report.slot];
        row.score += notice.score;
        row.petScore += notice.score;
        row.petExperience += notice.score / 100;
    });
    server.On<ResultRowsReq>([&server](CSession& from, const ResultRowsReq& request) {
        StandInRoom* room = server.State<CStandInRooms>().RoomOf(PlayerOf(from));
        // A stage match's dialog asks in the same words; its family answers it.
        if (!room || request.stageMatch != 0) return;
        VQGames& games = server.State<VQGames>();
        const uint8_t number = room->settings.roomNumber;
        // A game that is still being played has not been given its results yet, even if the room's last game was.
        if (!games.results.contains(number) || room->status == RoomStatus::Playing) {
            const bool pet = room->settings.keySeqKind == 7 || room->settings.keySeqKind == 8;
            games.results[number] = ResultsOf(server, *room, games.byRoom[number], pet);
            games.Forget(number);
            server.State<FestivalGifts>().byRoom.erase(number);
        }
        from.Send(games.results.at(number));
        // Each client asks for the results itself, and learns its new record after them.
        SendOwnRecord(from);
    });
    server.On<RedBagGiftReq>([&server](CSession& from, const RedBagGiftReq& gift) {
        if (gift.item == kRedBag || gift.item == kBigRedBag) Give(server, from, gift.item, gift.receiver);
    });
    server.On<FlowerGiftReq>([&server](CSession& from, const FlowerGiftReq& gift) {
        if (gift.item == kRose || gift.item == kChocolate) Give(server, from, gift.item, gift.receiver);
    });
    server.On<RedBagGivingOverReq>([&server](CSession& from) { TellGifts(server, from, true); });
    server.On<FlowerGivingOverReq>([&server](CSession& from) { TellGifts(server, from, false); });
    server.Accept<VQMissedBarReport, VQPetBarPass, CrazyGaugeUseReq>();
}
