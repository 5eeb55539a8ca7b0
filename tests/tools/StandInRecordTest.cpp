#include <map>
#include <ranges>
#include <tuple>

#include "StandInRoomPair.h"
#include "data/player/Levels.h"
#include "net/msg/Card.h"
#include "net/msg/KeySeq.h"
#include "net/msg/Play.h"
#include "net/msg/Player.h"
#include "standin/Families.h"
#include "standin/Players.h"

// Whatever a game's results tell a player goes into his record: the card, the own record and the rooms then say the
// same as the results did.

namespace {

/// What the results told one player.
struct Told {
    bool keySequence = false;
    bool won = false;
    int32_t experience = 0;
    uint8_t levels = 0;
};

class StandInRecord : public CStandInRoomPair {
protected:
    /// Waits for the results and takes them, the own record having come after them: a client adds the results' levels
    /// to the room's records and then takes its own record as it comes, so the record must not come first.
    template <class Results>
    std::vector<Results> TakeResultsBeforeOwnRecord(RoomPlayer& player) {
        // The place of the last message of the id among those heard, -1 for none.
        const auto last = [&](MsgId id) {
            const auto found = std::ranges::find(player.heard.rbegin(), player.heard.rend(), id, &CMsg::Id);
            return static_cast<int>(player.heard.rend() - found) - 1;
        };
        Until([&] { return last(Results::kId) >= 0; });
        Settle();
        EXPECT_GT(last(OwnRecordAck::kId), last(Results::kId)) << "the own record follows the results";
        return player.Take<Results>();
    }

    PlayerSheet CardOf(RoomPlayer& asker, const std::string& name) {
        asker.link->Send(PlayerCardReq{name});
        std::vector<PlayerCardReply> cards;
        Until([&] { return !(cards = asker.Take<PlayerCardReply>()).empty(); });
        return cards[0].Read(name).sheet;
    }

    /// The card before the game and after it, and the own record that followed the results.
    void ExpectRecorded(RoomPlayer& player, const std::string& name, const PlayerSheet& before, const Told& told) {
        SCOPED_TRACE(name);
        const PlayerSheet after = CardOf(player, name);
        EXPECT_EQ(after.m_nExp, before.m_nExp + told.experience);
        EXPECT_EQ(LevelOfExp(after.m_nExp), LevelOfExp(before.m_nExp) + told.levels);
        const auto pair = [&](const PlayerSheet& sheet) {
            return told.keySequence ? std::pair{sheet.m_nWins2, sheet.m_nLosses2}
                                    : std::pair{sheet.m_nWins, sheet.m_nLosses};
        };
        const auto other = [&](const PlayerSheet& sheet) {
            return told.keySequence ? std::pair{sheet.m_nWins, sheet.m_nLosses}
                                    : std::pair{sheet.m_nWins2, sheet.m_nLosses2};
        };
        EXPECT_EQ(pair(after).first, pair(before).first + (told.won ? 1 : 0));
        EXPECT_EQ(pair(after).second, pair(before).second + (told.won ? 0 : 1));
        EXPECT_EQ(other(after), other(before)) << "the other kind of game is counted apart";
        // The top bar's record, and the level that the rooms and lists show.
        const std::vector<OwnRecordAck> own = player.Take<OwnRecordAck>();
        ASSERT_FALSE(own.empty()) << "the own record follows the results";
        EXPECT_EQ(own.back().player.m_nExp, after.m_nExp);
        EXPECT_EQ(own.back().player.m_nWins2, after.m_nWins2);
        EXPECT_EQ(m_server.State<CPlayerDirectory>().Find(name)->sheet.m_wLevel, LevelOfExp(after.m_nExp));
    }

    /// A note-chart song: enough for ann to pass the next level's threshold, while bob trails the computer players.
    /// The results that ann is told.
    std::vector<GameResultsNotice> PlaySteps() {
        for (RoomPlayer* player : {&m_first, &m_second}) player->link->Send(GameReadyReq{});
        Until([this] { return !m_second.Take<GameStartNotice>().empty(); });
        m_first.link->Send(StepReport{.step = 0, .length = 2.0f, .tallies = {3000, 0, 0, 0}, .life = 900});
        m_second.link->Send(StepReport{.step = 0, .length = 2.0f, .tallies = {0, 0, 1, 2999}, .life = 900});
        for (RoomPlayer* player : {&m_first, &m_second}) player->link->Send(SongEndReq{});
        return TakeResultsBeforeOwnRecord<GameResultsNotice>(m_first);
    }

    /// Bars at the top level, all of the best grade; then one bad bar of the other player.
    VQResultsNotice::Read PlayBars(RoomPlayer& player, int bars, RoomPlayer& other) {
        CStandInRooms& rooms = m_server.State<CStandInRooms>();
        BeginKeySequenceGame(rooms.RoomOf(m_server.State<CPlayerDirectory>().OfAccount(player.account)));
        for (int bar = 0; bar < bars; ++bar) {
            player.link->Send(VQBarReport{
                {.slot = player.slot, .levelBefore = 10, .grade = 0, .halfBar = static_cast<uint16_t>(4 + 2 * bar)}});
        }
        other.link->Send(VQBarReport{{.slot = other.slot, .levelBefore = 1, .grade = 3, .halfBar = 4}});
        Settle();
        // Whoever plays with the player asks too, or the results wait for him.
        if (rooms.RoomOf(m_server.State<CPlayerDirectory>().OfAccount(other.account)) ==
            rooms.RoomOf(m_server.State<CPlayerDirectory>().OfAccount(player.account)))
            other.link->Send(ResultRowsReq{});
        player.link->Send(ResultRowsReq{});
        return TakeResultsBeforeOwnRecord<VQResultsNotice>(player)[0].ReadRows(false);
    }

    static Told KeySequenceTold(const VQResultsNotice::Read& results, uint8_t slot, bool won) {
        const auto row = std::ranges::find(results.rows, slot, &VQResultRow::slot);
        return {.keySequence = true, .won = won, .experience = row->experience, .levels = row->levels};
    }
};

TEST_F(StandInRecord, ANoteChartGameAddsItsExperienceLevelAndWinOrLoss) {
    const PlayerSheet annBefore = CardOf(m_first, "ann"), bobBefore = CardOf(m_second, "bob");
    const std::vector<GameResultsNotice> results = PlaySteps();
    TakeResultsBeforeOwnRecord<GameResultsNotice>(m_second);
    Settle();

    const std::vector<GameResultEntry> rows = results[0].ReadEntries({});
    ASSERT_EQ(rows.size(), 4u);
    const auto told = [&](uint8_t slot) {
        const GameResultEntry& row = *std::ranges::find(rows, slot, &GameResultEntry::place);
        return Told{.won = row.rank <= 2, .experience = row.experience, .levels = row.levelGain};
    };
    EXPECT_EQ(told(m_first.slot).experience, 3000);
    EXPECT_EQ(told(m_first.slot).levels, 1) << "21000 and 3000 pass 23400, where level 13 begins";
    EXPECT_TRUE(told(m_first.slot).won);
    EXPECT_FALSE(told(m_second.slot).won);
    ExpectRecorded(m_first, "ann", annBefore, told(m_first.slot));
    ExpectRecorded(m_second, "bob", bobBefore, told(m_second.slot));
    // A computer player's level rises with his results too, since every room shows the levels that they gave.
    for (const GameResultEntry& row : rows) {
        const StandInPlayer* player = m_server.State<CStandInRooms>().All().begin()->second.places[row.place];
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->sheet.m_wLevel, LevelOfExp(player->sheet.m_nExp)) << player->Name();
    }
}

TEST_F(StandInRecord, AKeySequenceGameCountsWithTheKeySequenceGames) {
    const PlayerSheet annBefore = CardOf(m_first, "ann"), bobBefore = CardOf(m_second, "bob");
    // 25 bars of 10000 points give 2500 experience, past ann's next level.
    const VQResultsNotice::Read results = PlayBars(m_first, 25, m_second);
    ASSERT_EQ(results.rows.size(), 4u);
    const Told ann = KeySequenceTold(results, m_first.slot, true);
    EXPECT_EQ(ann.experience, 2500);
    EXPECT_EQ(ann.levels, 1);
    ExpectRecorded(m_first, "ann", annBefore, ann);
    // Bob asks for the same results, and then learns his record.
    m_second.link->Send(ResultRowsReq{});
    TakeResultsBeforeOwnRecord<VQResultsNotice>(m_second);
    Settle();
    ExpectRecorded(m_second, "bob", bobBefore, KeySequenceTold(results, m_second.slot, false));
    // Asking again adds nothing.
    m_first.link->Send(ResultRowsReq{});
    Until([&] { return !m_first.Take<VQResultsNotice>().empty(); });
    EXPECT_EQ(CardOf(m_first, "ann").m_nWins2, annBefore.m_nWins2 + 1);
}

// The placements that a game's results give, by the seats' teams and scores.
TEST(StandInPlaces, AreEachPlayersWithoutTeamsAndEachTeamsByItsBestPlayer) {
    struct Case {
        const char* name;
        size_t seated;  ///< The first seats.
        std::array<Team, kSeatCount> teams;
        SeatScores scores;
        std::array<uint8_t, kSeatCount> places;
    };
    using enum Team;
    const Case cases[] = {
        {"no teams, equal scores in seat order", 4, {}, {10, 30, 30, 5}, {3, 1, 2, 4, 0, 0}},
        {"two teams: A's best beats B's", 4, {A, B, A, B}, {10, 40, 50, 45}, {1, 2, 1, 2, 0, 0}},
        {"two teams: equal bests go to A", 4, {A, B, A, B}, {20, 20, 0, 5}, {1, 2, 1, 2, 0, 0}},
        {"three teams: C leads and A trails B", 6, {A, A, B, B, C, C}, {10, 5, 20, 1, 30, 0}, {3, 3, 2, 2, 1, 1}},
        {"a seat without a score is not placed", 4, {A, B, A, B}, {10, 40, std::nullopt, 30}, {2, 1, 0, 1, 0, 0}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        std::array<StandInPlayer, kSeatCount> players;
        StandInRoom room;
        for (uint8_t slot = 0; slot < test.seated; ++slot) {
            players[slot].sheet.m_byTeam = test.teams[slot];
            room.places[slot] = &players[slot];
        }
        EXPECT_EQ(PlacesOf(room, test.scores), test.places);
    }
}

// The team of a room's best player wins as a whole, in either kind of game: its members share the first placement.
TEST_F(StandInRecord, InARoomOfTeamsTheWholeTeamOfTheBestPlayerWins) {
    for (const bool keySequence : {false, true}) {
        SCOPED_TRACE(keySequence ? "key sequence" : "note chart");
        CStandInRooms& rooms = m_server.State<CStandInRooms>();
        StandInRoom& room = *rooms.Find(rooms.All().begin()->first);
        // Ann and a computer player against Bob and the other.
        std::map<uint8_t, Team> teams{{m_first.slot, Team::A}, {m_second.slot, Team::B}};
        for (uint8_t slot = 0; slot < kSeatCount; ++slot) {
            if (room.places[slot] && room.places[slot]->IsComputer())
                teams[slot] = std::ranges::count(teams | std::views::values, Team::A) == 1 ? Team::A : Team::B;
        }
        ASSERT_EQ(teams.size(), 4u);
        std::map<uint8_t, PlayerSheet> before;
        for (const auto& [slot, team] : teams) {
            room.places[slot]->sheet.m_byTeam = team;
            before[slot] = room.places[slot]->sheet;
        }

        std::map<uint8_t, uint8_t> placements;
        if (keySequence) {
            for (const VQResultRow& row : PlayBars(m_first, 25, m_second).rows) placements[row.slot] = row.placement;
        } else {
            const std::vector<GameResultEntry> rows = PlaySteps()[0].ReadEntries({});
            for (const GameResultEntry& row : rows) placements[row.place] = row.rank;
            // The rooms that show the rows as they come show each team's together, the winners first.
            EXPECT_TRUE(std::ranges::is_sorted(rows, {}, &GameResultEntry::rank));
        }
        Settle();
        for (const auto& [slot, team] : teams) {
            const StandInPlayer& player = *room.places[slot];
            SCOPED_TRACE(player.Name());
            const bool won = team == Team::A;
            EXPECT_EQ(placements[slot], won ? 1 : 2);
            const auto record = [&](const PlayerSheet& sheet) {
                return keySequence ? std::pair{sheet.m_nWins2, sheet.m_nLosses2}
                                   : std::pair{sheet.m_nWins, sheet.m_nLosses};
            };
            EXPECT_EQ(record(player.sheet), std::pair(record(before[slot]).first + (won ? 1 : 0),
                                                      record(before[slot]).second + (won ? 0 : 1)));
        }
        for (RoomPlayer* player : {&m_first, &m_second}) player->heard.clear();
    }
}

// A request for the results of a key-sequence game that is not being played is answered by nothing and counts for no
// one: before the room's first game, and in the middle of a note-chart game, which goes on to its own results.
TEST_F(StandInRecord, AResultRequestOutsideAKeySequenceGameCountsForNoOne) {
    CStandInRooms& rooms = m_server.State<CStandInRooms>();
    StandInRoom& room = *rooms.Find(rooms.All().begin()->first);
    const auto records = [&room] {
        std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t, int32_t>> all;
        for (const StandInPlayer* player : room.places) {
            if (player)
                all.emplace_back(player->sheet.m_nWins, player->sheet.m_nLosses, player->sheet.m_nWins2,
                                 player->sheet.m_nLosses2, player->sheet.m_nExp);
        }
        return all;
    };
    const auto before = records();
    const auto strayRequest = [&](const char* when) {
        SCOPED_TRACE(when);
        m_first.link->Send(VQBarReport{{.slot = m_first.slot, .levelBefore = 10, .grade = 0, .halfBar = 4}});
        m_first.link->Send(ResultRowsReq{});
        Settle();
        EXPECT_TRUE(m_first.Take<VQResultsNotice>().empty());
        EXPECT_EQ(records(), before);
    };

    room.settings.modeFamily = ModeFamily::SkyDance;
    strayRequest("before the room's first game");
    room.settings.modeFamily = ModeFamily::None;
    for (RoomPlayer* player : {&m_first, &m_second}) player->link->Send(GameReadyReq{});
    Until([this] { return !m_second.Take<GameStartNotice>().empty(); });
    strayRequest("in a note-chart game");
    EXPECT_EQ(room.status, RoomStatus::Playing);
    for (RoomPlayer* player : {&m_first, &m_second}) player->link->Send(SongEndReq{});
    Until([this] { return !m_first.Take<GameResultsNotice>().empty(); });
}

TEST_F(StandInRecord, TheFamilyGameIsWonByTheWholeSideWithTheHigherTotal) {
    IntoRoomAck entered;
    const StandInRoom* family = EnterFamilyGame(entered);
    ASSERT_NE(family, nullptr);
    const StandInRoom& room = *family;
    std::map<std::string, PlayerSheet> before;
    for (const StandInPlayer* player : room.places) {
        if (player) before[player->Name()] = player->sheet;
    }
    const PlayerSheet annBefore = CardOf(m_first, "ann");

    const VQResultsNotice::Read results = PlayBars(m_first, 30, m_second);
    ASSERT_EQ(results.rows.size(), 4u);
    std::array<int32_t, 2> totals{};
    for (const VQResultRow& row : results.rows) totals[room.TeamAt(row.slot) == Team::A ? 0 : 1] += row.score;
    ASSERT_NE(totals[0], totals[1]);
    const Team winner = totals[0] > totals[1] ? Team::A : Team::B;
    for (const VQResultRow& row : results.rows) {
        const StandInPlayer& player = *room.places[row.slot];
        SCOPED_TRACE(player.Name());
        const PlayerSheet& was = before.at(player.Name());
        const bool won = room.TeamAt(row.slot) == winner;
        EXPECT_EQ(player.sheet.m_nWins2, was.m_nWins2 + (won ? 1 : 0));
        EXPECT_EQ(player.sheet.m_nLosses2, was.m_nLosses2 + (won ? 0 : 1));
        EXPECT_EQ(player.sheet.m_nExp, was.m_nExp + row.experience);
        EXPECT_EQ(player.sheet.m_wLevel, was.m_wLevel + row.levels);
        if (row.slot == m_first.slot)
            ExpectRecorded(m_first, "ann", annBefore, KeySequenceTold(results, row.slot, won));
    }
}

}  // namespace
