#include <map>

#include "StandInRoomPair.h"
#include "net/msg/Channel.h"
#include "net/msg/KeySeq.h"
#include "net/msg/Play.h"
#include "platform/Clock.h"
#include "standin/Players.h"

namespace {

// Helpers for asking and waiting. Take hands over the messages heard so far and removes them, so
// whatever a helper takes is gone for the checks after it.
class StandInKeySequence : public CStandInRoomPair {
protected:
    /// The results that have come to the player, once some have.
    std::vector<VQResultsNotice::Read> Await(RoomPlayer& player) {
        std::vector<VQResultsNotice> results;
        // The condition stores what it takes, since a second Take would not find the same results
        // again.
        Until([&] { return !(results = player.Take<VQResultsNotice>()).empty(); });
        std::vector<VQResultsNotice::Read> read;
        for (const VQResultsNotice& notice : results) read.push_back(notice.ReadRows(false));
        return read;
    }
    // Waits without end unless this request is enough for an answer: the others have asked
    // already, the results have been given before, or the player is the one person in the game.
    VQResultsNotice::Read ResultsFor(RoomPlayer& player) {
        player.link->Send(ResultRowsReq{});
        return Await(player)[0];
    }
    /// Both ask, as both clients' result dialogs do; the first player's results.
    VQResultsNotice::Read ResultsForBoth() {
        // The second player asks first, because ResultsFor waits for an answer that is held until
        // both have asked. His own copy is taken afterwards, so that it is not mistaken for a
        // later answer.
        m_second.link->Send(ResultRowsReq{});
        const VQResultsNotice::Read results = ResultsFor(m_first);
        Await(m_second);
        return results;
    }
};

// Each person sends his last bar before he asks for the results, so the game waits for everyone's request: a bar that
// comes after another's request counts, for both, and asking twice counts once. A bar after the results counts for
// nothing.
TEST_F(StandInKeySequence, TheResultsWaitForEveryPersonAndCountTheBarsThatCameBeforeHisRequest) {
    BeginKeySequenceGame();
    const StandInPlayer& bob = *m_server.State<CPlayerDirectory>().Find("bob");
    // Wins and losses are added up so that the count rises by one for a finished game, whoever won
    // it.
    const int32_t bobsGames = bob.sheet.m_nWins2 + bob.sheet.m_nLosses2;
    for (RoomPlayer* player : {&m_first, &m_second}) {
        player->link->Send(VQBarReport{{.slot = player->slot, .levelBefore = 1, .grade = 0, .halfBar = 4}});
    }
    // Each bar comes back to its sender, with the computer players' bars after the first of each half-bar.
    size_t heard = 0;
    // Four bars for half-bar 4: two from the people and two from the computer players. They may
    // come in several batches, so the sizes are added up.
    Until([&] { return (heard += m_first.Take<VQBarNotice>().size()) >= 4; });

    // Ann's song is over before Bob's.
    for (int twice = 0; twice < 2; ++twice) m_first.link->Send(ResultRowsReq{});
    Settle();
    EXPECT_TRUE(m_first.Take<VQResultsNotice>().empty()) << "the results wait for bob";
    // Sent after Ann's requests but before Bob's own, so it still has to count in the rows that
    // both are given.
    m_second.link->Send(VQBarReport{{.slot = m_second.slot, .levelBefore = 2, .grade = 1, .halfBar = 6}});
    m_second.link->Send(ResultRowsReq{});
    const std::vector<VQResultsNotice::Read> first = Await(m_first);
    EXPECT_EQ(first.size(), 1u) << "ann asked twice, and is answered once";
    const VQResultsNotice::Read second = Await(m_second)[0];
    ASSERT_EQ(first[0].rows.size(), 4u) << "two people and two computer players";
    ASSERT_EQ(second.rows.size(), first[0].rows.size());
    for (size_t i = 0; i < second.rows.size(); ++i) {
        EXPECT_EQ(second.rows[i].slot, first[0].rows[i].slot);
        EXPECT_EQ(second.rows[i].score, first[0].rows[i].score);
        EXPECT_EQ(second.rows[i].placement, first[0].rows[i].placement);
    }
    const auto row = std::ranges::find(second.rows, m_second.slot, &VQResultRow::slot);
    ASSERT_NE(row, second.rows.end());
    EXPECT_EQ(row->perfect, 1);
    EXPECT_EQ(row->great, 1) << "bob's last bar counts";
    // Grade 0 is worth 1000 and grade 1 is worth 700, times the level before the bar: 1000 * 1 for
    // the first bar and 700 * 2 for the last.
    EXPECT_EQ(row->score, 1000 + 700 * 2);
    EXPECT_EQ(bob.sheet.m_nWins2 + bob.sheet.m_nLosses2, bobsGames + 1);

    m_second.link->Send(VQBarReport{{.slot = m_second.slot, .levelBefore = 3, .grade = 0, .halfBar = 8}});
    // Bob's request alone is answered now, as the results are already made; the late bar has
    // changed neither his score nor his count of games.
    const VQResultsNotice::Read again = ResultsFor(m_second);
    EXPECT_EQ(std::ranges::find(again.rows, m_second.slot, &VQResultRow::slot)->score, row->score);
    EXPECT_EQ(bob.sheet.m_nWins2 + bob.sheet.m_nLosses2, bobsGames + 1);
}

// A bar, and a pet's, comes back to the room scored; one that names a seat other than the sender's own is refused and
// counts for no one.
TEST_F(StandInKeySequence, ABarComesBackScoredAndOneForAnotherSeatIsRefused) {
    const StandInRoom& room = BeginKeySequenceGame();
    // Empty places are null, hence the check before IsComputer. The distance from the first place
    // is the seat number used below.
    const auto computer =
        std::ranges::find_if(room.places, [](auto* player) { return player && player->IsComputer(); });
    ASSERT_NE(computer, room.places.end());
    const struct {
        const char* seat;
        uint8_t slot;
        bool taken;
    } cases[] = {
        {"her own", m_first.slot, true},
        {"bob's", m_second.slot, false},
        {"a computer player's", static_cast<uint8_t>(computer - room.places.begin()), false},
        {"a spectator's", kSeatCount, false},
    };
    // Moves on by two with each case, so that no case reports a half-bar that an earlier one has
    // used.
    uint16_t halfBar = 4;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.seat);
        m_first.link->Send(VQBarReport{
            {.slot = test.slot, .danceIndex = 17, .levelBefore = 3, .grade = 1, .halfBar = halfBar, .weight = -0.01f}});
        m_first.link->Send(VQPetBarReport{.slot = test.slot, .petLevel = 2, .grade = 0, .halfBar = halfBar});
        halfBar += 2;
        Settle();
        std::vector<VQBarNotice> bars = m_second.Take<VQBarNotice>();
        // The computer players' bars reach the room as well; just those for the seat under test
        // matter here.
        std::erase_if(bars, [&](const VQBarNotice& bar) { return bar.slot != test.slot; });
        const std::vector<VQPetBarNotice> pets = m_second.Take<VQPetBarNotice>();
        ASSERT_EQ(bars.size(), test.taken ? 1u : 0u);
        ASSERT_EQ(pets.size(), test.taken ? 1u : 0u);
        if (!test.taken) continue;
        EXPECT_EQ(bars[0].danceIndex, 17);
        // 700 for grade 1 times level 3. The pet's bar below is 1000 for grade 0 times level 2,
        // and both go into the owner's score.
        EXPECT_EQ(bars[0].score, 2100);
        EXPECT_FLOAT_EQ(bars[0].weight, -0.01f);
        EXPECT_EQ(pets[0].score, 2000);
    }
    const VQResultsNotice::Read results = ResultsForBoth();
    const auto rowOf = [&](uint8_t slot) { return *std::ranges::find(results.rows, slot, &VQResultRow::slot); };
    EXPECT_EQ(rowOf(m_first.slot).score, 2100 + 2000);
    // Bob sent no bar, and the one that Ann sent in his seat's name has left no trace in his row.
    EXPECT_EQ(rowOf(m_second.slot).score, 0);
    EXPECT_EQ(rowOf(m_second.slot).great, 0);
}

// Bases are constructed in the order listed, so the clock is stepped before the fixture makes its
// server, and is let go after the server is gone.
class StandInKeySequenceWait : private SteppedClock, public StandInKeySequence {};

// Someone who never asks for the results, or leaves without them, keeps the others waiting only so long; the game
// counts for him all the same.
TEST_F(StandInKeySequenceWait, TheFirstToAskIsAnsweredAfterAWhileWithoutTheOthers) {
    BeginKeySequenceGame();
    const StandInPlayer& bob = *m_server.State<CPlayerDirectory>().Find("bob");
    const int32_t bobsGames = bob.sheet.m_nWins2 + bob.sheet.m_nLosses2;
    m_first.link->Send(ResultRowsReq{});
    // Lets the request reach the server before the clock moves, as the wait is measured from it.
    // At 9,999 ms there is still no answer; one more makes the full 10,000.
    Settle();
    Clock::Advance(9'999);
    Settle();
    EXPECT_TRUE(m_first.Take<VQResultsNotice>().empty());
    Clock::Advance(1);
    EXPECT_EQ(Await(m_first)[0].rows.size(), 4u);
    // The game is in Bob's record although he neither asked nor was sent any results.
    EXPECT_EQ(bob.sheet.m_nWins2 + bob.sheet.m_nLosses2, bobsGames + 1);
    EXPECT_TRUE(m_second.Take<VQResultsNotice>().empty()) << "bob did not ask";
}

TEST_F(StandInKeySequence, TheComputerPlayersDanceEachHalfBarOnceAndANewGameForgetsOneThatHadNoResults) {
    // Both people report each half-bar, which gives the computer players two occasions to dance
    // it; they must take one.
    const auto dance = [this](std::initializer_list<uint16_t> halfBars) {
        for (const uint16_t halfBar : halfBars) {
            for (RoomPlayer* player : {&m_first, &m_second})
                player->link->Send(
                    VQBarReport{{.slot = player->slot, .levelBefore = 2, .grade = 1, .halfBar = halfBar}});
        }
        Settle();
    };
    // Every bar has one grade, so the five counts together are the number of bars danced.
    const auto barsOf = [](const VQResultRow& row) { return row.perfect + row.great + row.cool + row.bad + row.miss; };

    // A game that both leave before its results: nobody asks for them.
    BeginKeySequenceGame();
    dance({4, 6, 8});
    // Drops the bars heard in the abandoned game, which would otherwise be counted in `shown`.
    m_first.heard.clear();
    for (RoomPlayer* player : {&m_first, &m_second}) player->link->Send(GameReadyReq{});
    Settle();
    // The next game: both dance the same two half-bars.
    dance({4, 6});
    std::map<uint8_t, int> shown;
    for (const VQBarNotice& bar : m_first.Take<VQBarNotice>()) ++shown[bar.slot];
    const VQResultsNotice::Read results = ResultsForBoth();
    ASSERT_EQ(results.rows.size(), 4u);
    for (const VQResultRow& row : results.rows) {
        SCOPED_TRACE(int(row.slot));
        EXPECT_EQ(shown[row.slot], 2) << "one bar of each half-bar told to the room";
        EXPECT_EQ(barsOf(row), 2) << "and counted once, in this game alone";
        const bool person = row.slot == m_first.slot || row.slot == m_second.slot;
        // Two bars of grade 1 at level 2, 700 * 2 each, make 2800. With the three bars of the
        // abandoned game it would be 7000.
        if (person) EXPECT_EQ(row.score, 2 * 700 * 2);
        else EXPECT_EQ(row.combo, 2) << "a computer player's combo counts his own bars";
    }
}

TEST_F(StandInKeySequence, TheNextGameHasResultsOfItsOwnAlsoWithoutABar) {
    BeginKeySequenceGame();
    m_first.link->Send(VQBarReport{{.slot = m_first.slot, .levelBefore = 1, .grade = 3, .halfBar = 4}});
    Settle();
    const VQResultsNotice::Read first = ResultsForBoth();
    const auto score = [this](const VQResultsNotice::Read& results) {
        return std::ranges::find(results.rows, m_first.slot, &VQResultRow::slot)->score;
    };
    // One bar of grade 3 at level 1.
    EXPECT_EQ(score(first), 100);
    // The next game starts, and nobody strikes a bar in it.
    CStandInRooms& rooms = m_server.State<CStandInRooms>();
    // Setting the status is enough to begin a new game here, without any message from the clients.
    // The rows must then start from nothing, though no bar arrives to replace the old ones.
    rooms.Find(rooms.All().begin()->first)->status = RoomStatus::Playing;
    const VQResultsNotice::Read next = ResultsForBoth();
    EXPECT_EQ(score(next), 0);
    EXPECT_EQ(std::ranges::find(next.rows, m_first.slot, &VQResultRow::slot)->bad, 0);
}

// A room's results close with it: the first room that opens later under its number has none to give.
TEST_F(StandInKeySequence, AClosedRoomsResultsAreNotGivenInTheNextRoomOfItsNumber) {
    CStandInRooms& rooms = m_server.State<CStandInRooms>();
    CPlayerDirectory& players = m_server.State<CPlayerDirectory>();
    StandInPlayer& ann = players.OfAccount(m_first.account);
    StandInPlayer& bob = players.OfAccount(m_second.account);
    // Takes both players out of their room, which closes it, and seats them in a new one. The
    // slots of the two clients are set along with it, since later reports and checks go by them.
    const auto open = [&] {
        for (StandInPlayer* player : {&ann, &bob}) rooms.Unseat(*player);
        StandInRoom* room = rooms.Open(ann, CreateRoomReq{.name = "新房间", .gameKind = ModeFamily::SkyDance});
        if (room) rooms.Seat(*room, bob, m_second.slot = 1);
        m_first.slot = 0;
        return room;
    };
    StandInRoom* first = open();
    ASSERT_TRUE(first);
    // Copied, because the second open() closes this room and `first` must not be used after that.
    const uint8_t number = first->settings.roomNumber;
    BeginKeySequenceGame(first);
    ResultsForBoth();
    ResultsFor(m_first);  // The same results, asked again in the waiting room.

    const StandInRoom* next = open();
    ASSERT_TRUE(next);
    ASSERT_EQ(next->settings.roomNumber, number) << "the new room takes the closed one's number";
    m_first.link->Send(ResultRowsReq{});
    Settle();
    EXPECT_TRUE(m_first.Take<VQResultsNotice>().empty());
}

TEST_F(StandInKeySequence, TheLobbyListsTheRoomAsWaitingOnceTheResultsAreGiven) {
    // Bob enters a channel so that he is told of changes to the listed rooms.
    m_second.link->Send(EnterChannelReq{0, 0});
    StandInRoom& room = BeginKeySequenceGame();
    // Throws away the changes that the start of the game brought, so that the one counted below
    // comes from its end.
    m_second.Take<ListedRoomChanged>();

    ResultsForBoth();
    Settle();
    EXPECT_EQ(room.status, RoomStatus::Waiting);
    const std::vector<ListedRoomChanged> listed = m_second.Take<ListedRoomChanged>();
    ASSERT_EQ(listed.size(), 1u) << "the lobby hears once that the game is over";
    EXPECT_EQ(listed[0].room.number, room.settings.roomNumber);
    EXPECT_EQ(listed[0].room.status, RoomStatus::Waiting);
    // Asked again, the results change nothing in the lobby.
    ResultsFor(m_second);
    Settle();
    EXPECT_TRUE(m_second.Take<ListedRoomChanged>().empty());
}

// Ann is the one person in this game, so her request alone brings the results. What the room was
// shown is added up here independently and must equal the rows in full.
TEST_F(StandInKeySequence, TheFamilyGamesComputerPlayersAreGivenWhatTheyWereSeenToDance) {
    IntoRoomAck entered;
    const StandInRoom* room = EnterFamilyGame(entered);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(entered.places[m_first.slot].player.m_byTeam, Team::A) << "she dances on her family's side";
    BeginKeySequenceGame(m_server.State<CStandInRooms>().Find(room->settings.roomNumber));
    m_first.heard.clear();

    // A whole song of rows, good and bad, and what the room is shown of every dancer.
    constexpr uint8_t kGrades[] = {0, 1, 4, 0, 2, 3, 0, 0};
    for (uint16_t bar = 0; bar < std::size(kGrades); ++bar) {
        // Half-bars run 4, 6 and so on to 18. The combo is the bar's number where the grade is
        // below 3 and 0 elsewhere: 1, 2, 0, 4, 5, 0, 7, 8, so her row must show the highest, 8.
        m_first.link->Send(VQBarReport{{.slot = m_first.slot,
                                        .levelBefore = 3,
                                        .grade = kGrades[bar],
                                        .halfBar = static_cast<uint16_t>(4 + 2 * bar),
                                        .combo = static_cast<uint8_t>(kGrades[bar] < 3 ? bar + 1 : 0)}});
    }
    Settle();
    std::map<uint8_t, VQResultRow> shown;
    for (const VQBarNotice& bar : m_first.Take<VQBarNotice>()) {
        VQResultRow& row = shown[bar.slot];
        // A grade is the index into this list: 0 is perfect, 4 is miss.
        int32_t* const counts[] = {&row.perfect, &row.great, &row.cool, &row.bad, &row.miss};
        ++*counts[bar.grade];
        row.score += bar.score;
        row.combo = std::max<int32_t>(row.combo, bar.combo);
    }

    const VQResultsNotice::Read results = ResultsFor(m_first);
    ASSERT_EQ(results.rows.size(), 4u);
    std::array<int32_t, 2> totals{};
    for (const VQResultRow& row : results.rows) {
        SCOPED_TRACE(room->places[row.slot]->Name());
        const VQResultRow& seen = shown[row.slot];
        EXPECT_EQ(std::tie(row.perfect, row.great, row.cool, row.bad, row.miss, row.combo, row.score),
                  std::tie(seen.perfect, seen.great, seen.cool, seen.bad, seen.miss, seen.combo, seen.score));
        EXPECT_GT(row.perfect + row.great + row.cool, 0) << "everyone danced";
        // Whole hundreds of the score: 2100 gives 21.
        EXPECT_EQ(row.experience, row.score / 100);
        totals[room->TeamAt(row.slot) == Team::A ? 0 : 1] += row.score;
    }
    // The family with the higher total takes the front places.
    ASSERT_NE(totals[0], totals[1]);
    const Team winner = totals[0] > totals[1] ? Team::A : Team::B;
    std::vector<VQResultRow> byPlace = results.rows;
    std::ranges::sort(byPlace, {}, &VQResultRow::placement);
    for (size_t place = 0; place < byPlace.size(); ++place) {
        EXPECT_EQ(byPlace[place].placement, place + 1);
        // Each side has two dancers, so the winners hold places 1 and 2, indexes 0 and 1, even if
        // a loser has the highest score of all.
        EXPECT_EQ(room->TeamAt(byPlace[place].slot) == winner, place < 2) << place;
    }
}

}  // namespace
