#include <algorithm>
#include <iterator>
#include <span>

#include "StandInRoomPair.h"
#include "net/msg/Channel.h"
#include "net/msg/Match.h"
#include "net/msg/Play.h"
#include "net/msg/RoomGame.h"
#include "net/msg/ServerList.h"
#include "standin/Families.h"

namespace {

using StandInMatch = CStandInRoomPair;

TEST_F(StandInMatch, AShowTimeMatchTellsEachPlayersBonusWithTheProgressAndNoOtherMatchDoes) {
    StandInRoom& room = *m_server.State<CStandInRooms>().Find(m_server.State<CStandInRooms>().All().begin()->first);
    for (const RoomMode kind : {RoomMode::Normal, RoomMode::ShowTime}) {
        room.settings.roomKind = kind;
        m_first.link->Send(RoundSongReq{0});
        Until([this] { return !m_first.Take<RoundSongAck>().empty(); });
        // Grades come as grade - 1: two of the best, one of the worst.
        for (int step = 0; step < 2; ++step)
            m_first.link->Send(StepReport{.step = 0, .length = 1.0f, .tallies = {2, 0, 0, 1}, .grades = {{3, 0, 3}}});
        std::vector<StepProgressNotice> told;
        // The computer players' steps come between; theirs are no show-time dances.
        Until([&] {
            std::ranges::copy_if(m_second.Take<StepProgressNotice>(), std::back_inserter(told),
                                 [this](const StepProgressNotice& progress) { return progress.place == m_first.slot; });
            return told.size() >= 2;
        });
        if (kind == RoomMode::ShowTime) {
            EXPECT_EQ(told[0].bonus, 40);
            EXPECT_EQ(told[1].bonus, 80) << "the bonus adds up";
        } else {
            EXPECT_FALSE(told[0].bonus.has_value());
        }
        EndStandInGame(m_server, room);
    }
}

/// The pair out of their room and into the first match channel, on a clock that moves only when told.
class StandInMatchRoom : private SteppedClock, public CStandInRoomPair {
protected:
    StandInMatchRoom() {
        for (RoomPlayer* player : {&m_first, &m_second}) {
            player->link->Send(LeaveRoomReq{});
            player->link->Send(EnterChannelReq{.areaId = Area::kMatch});
            Until([player] { return !player->Take<EnterChannelAck>().empty(); });
        }
    }

    /// The lobby's period ends and its match seats both players in one room: its number.
    uint8_t BeginMatch() { return SeatBothAtThePeriodsEnd().settings.roomNumber; }

    /// Waits for `condition` while the stand-in's clock moves on, for what it sends a while later.
    void UntilAdvancing(const std::function<bool()>& condition) {
        while (!condition()) {
            Exchange();
            Clock::Advance(100);
        }
    }

    /// The second player leaves the channel, and the first lets the lobby's period run out alone: when it ended.
    uint32_t LetThePeriodEndAlone() {
        m_second.link->Send(LeaveChannelReq{});
        Settle();
        m_first.link->Send(MatchTimeReq{});
        std::vector<MatchTimeAck> period;
        Until([&] { return !(period = m_first.Take<MatchTimeAck>()).empty(); });
        Clock::Advance(period[0].endTime - Clock::Now());
        return period[0].endTime;
    }

    /// `player` is knocked out of the match.
    static void KnockOut(RoomPlayer& player) { player.link->Send(StepReport{.life = StepReport::kOutLife}); }
    /// The match begins for both: each asks for its first song.
    void BeginTheMatchsSongs() {
        for (RoomPlayer* player : {&m_first, &m_second}) {
            player->link->Send(RoundSongReq{0});
            Until([player] { return !player->Take<RoundSongAck>().empty(); });
        }
    }
    /// Whether `player` has heard his way into a room (3003); and whether he heard of anyone coming into it (3004)
    /// before that, while he was not yet in it.
    static bool HeardEntry(const RoomPlayer& player) {
        return std::ranges::any_of(player.heard, [](const CMsg& msg) { return msg.Id() == IntoRoomAck::kId; });
    }
    static bool HeardAnArrivalBeforeHisEntry(const RoomPlayer& player) {
        const auto entry =
            std::ranges::find_if(player.heard, [](const CMsg& msg) { return msg.Id() == IntoRoomAck::kId; });
        return std::any_of(player.heard.begin(), entry,
                           [](const CMsg& msg) { return msg.Id() == IntoRoomNotice::kId; });
    }
    static bool HeardPutOut(const RoomPlayer& player) {
        return std::ranges::any_of(player.heard, [](const CMsg& msg) { return msg.Id() == PutOutNotice::kId; });
    }

    /// The ids that `player` has heard since the last call, in their order.
    static std::vector<MsgId> HeardIds(RoomPlayer& player) {
        std::vector<MsgId> ids;
        for (const CMsg& msg : player.heard) ids.push_back(msg.Id());
        player.heard.clear();
        return ids;
    }
};

// Nobody leaves a match room of his own accord: each player back from its finished match is shown the room once more
// and then put out of it, and the room closes with its last player. In the lobby the next period seats them again.
TEST_F(StandInMatchRoom, APlayerBackFromTheMatchIsShownTheRoomAndPutOutAndTheNextPeriodSeatsHimAgain) {
    CStandInRooms& rooms = m_server.State<CStandInRooms>();
    const StandInPlayer& first = m_server.State<CPlayerDirectory>().OfAccount(m_first.account);
    const StandInPlayer& second = m_server.State<CPlayerDirectory>().OfAccount(m_second.account);
    const uint8_t number = BeginMatch();
    ASSERT_EQ(rooms.RoomOf(first), rooms.RoomOf(second));
    BeginTheMatchsSongs();
    KnockOut(m_first);
    KnockOut(m_second);
    Until([this] { return !m_second.Take<GameResultsNotice>().empty(); });
    Settle();
    m_first.heard.clear();
    m_second.heard.clear();

    m_first.link->Send(RoomRefreshReq{});
    UntilAdvancing([this] {
        return std::ranges::any_of(m_first.heard, [](const CMsg& msg) { return msg.Id() == PutOutNotice::kId; });
    });
    const std::vector<MsgId> heard = HeardIds(m_first);
    ASSERT_GE(heard.size(), 2u);
    EXPECT_EQ(heard[0], RoomRefreshAck::kId) << "the room first, then out of it";
    EXPECT_NE(std::ranges::find(heard, PutOutNotice::kId), heard.begin());
    EXPECT_EQ(rooms.RoomOf(first), nullptr);
    ASSERT_NE(rooms.RoomOf(second), nullptr) << "the other player went with her";
    std::vector<PlayerLeftNotice> left;
    Until([&] { return !(left = m_second.Take<PlayerLeftNotice>()).empty(); });
    EXPECT_EQ(left[0].place, m_first.slot);
    EXPECT_TRUE(m_second.Take<PutOutNotice>().empty());

    m_second.link->Send(RoomRefreshReq{});
    UntilAdvancing([this] { return !m_second.Take<PutOutNotice>().empty(); });
    EXPECT_EQ(rooms.Find(number), nullptr) << "the room outlived its match";

    BeginMatch();
    EXPECT_NE(rooms.RoomOf(first), nullptr);
    EXPECT_EQ(rooms.RoomOf(first), rooms.RoomOf(second));
}

// A player still in the lobby hears nothing of a room: each one seated at the period's end hears his own way in first,
// and only then who else comes in.
TEST_F(StandInMatchRoom, EachPlayerSeatedAtThePeriodsEndHearsHisWayInBeforeAnyoneElseComingIn) {
    m_first.link->Send(MatchTimeReq{});
    std::vector<MatchTimeAck> period;
    Until([&] { return !(period = m_first.Take<MatchTimeAck>()).empty(); });
    m_first.heard.clear();
    m_second.heard.clear();
    Clock::Advance(period[0].endTime - Clock::Now());
    for (RoomPlayer* player : {&m_first, &m_second}) {
        Until([player] { return HeardEntry(*player); });
        EXPECT_FALSE(HeardAnArrivalBeforeHisEntry(*player)) << player->account;
    }
}

// A match room's seats are its wide ones for whoever sits in it: those seated at the period's end, and a player who
// moves to another seat or goes to watch and comes back.
TEST_F(StandInMatchRoom, APlayerWhoChangesSeatInAMatchRoomStandsOnItsWideSeat) {
    const IntoRoomAck entered = SeatBothAtThePeriodsEnd();
    for (const RoomPlace& place : entered.places) {
        if (place.state == SlotState::Occupied && place.number < kSeatCount) {
            EXPECT_EQ(place.player.m_pose.position, CStandInRooms::SeatPose(place.number, true).position)
                << place.player.m_szName;
        }
    }
    for (const uint8_t place : {uint8_t{5}, uint8_t{9}, uint8_t{4}}) {
        m_second.link->Send(SeatReq{place});
        std::vector<PlayerMovedNotice> moved;
        Until([&] { return !(moved = m_first.Take<PlayerMovedNotice>()).empty(); });
        EXPECT_EQ(moved[0].change.to, place);
        if (place < kSeatCount) {
            EXPECT_EQ(moved[0].pose.position, CStandInRooms::SeatPose(place, true).position) << "seat " << int{place};
        }
    }
}

// Only the match's end sends its players back: one who is back in the room while it goes on waits there for its end,
// however long, and goes back to the lobby a while after it.
TEST_F(StandInMatchRoom, APlayerBackBeforeTheMatchsEndWaitsForIt) {
    BeginMatch();
    BeginTheMatchsSongs();
    KnockOut(m_first);
    m_first.link->Send(RoomRefreshReq{});
    Until([this] { return !m_first.Take<RoomRefreshAck>().empty(); });
    m_first.heard.clear();
    for (int wait = 0; wait < 100; ++wait) {
        Exchange();
        Clock::Advance(100);
    }
    EXPECT_FALSE(HeardPutOut(m_first)) << "put out while his match goes on";
    const StandInPlayer& first = m_server.State<CPlayerDirectory>().OfAccount(m_first.account);
    ASSERT_NE(m_server.State<CStandInRooms>().RoomOf(first), nullptr);

    KnockOut(m_second);
    Until([this] { return !m_second.Take<GameResultsNotice>().empty(); });
    UntilAdvancing([this] { return HeardPutOut(m_first); });
    EXPECT_EQ(m_server.State<CStandInRooms>().RoomOf(first), nullptr);
}

// A match against nobody would be won with nothing pressed. A player alone in the match's period meets a computer
// dancer instead, who dances every step with him and is scored for it, so that one who presses nothing loses; the
// dancer goes with the player, and the room closes.
TEST_F(StandInMatchRoom, APlayerAloneMeetsAComputerDancerWhoOutscoresOneWhoPressesNothing) {
    m_first.heard.clear();
    LetThePeriodEndAlone();
    Until([this] { return HeardEntry(m_first); });
    EXPECT_FALSE(HeardAnArrivalBeforeHisEntry(m_first)) << "told of the rival before his own way in";
    const std::vector<IntoRoomAck> entered = m_first.Take<IntoRoomAck>();
    m_first.slot = entered[0].settings.ownPlace;
    CStandInRooms& rooms = m_server.State<CStandInRooms>();
    StandInPlayer& own = m_server.State<CPlayerDirectory>().OfAccount(m_first.account);
    StandInRoom* room = rooms.RoomOf(own);
    ASSERT_NE(room, nullptr);
    const uint8_t number = room->settings.roomNumber;
    std::vector<const StandInPlayer*> seated;
    std::ranges::copy_if(std::span(room->places).first(kSeatCount), std::back_inserter(seated), std::identity{});
    ASSERT_EQ(seated.size(), 2u);
    const auto rival = std::ranges::find_if(seated, &StandInPlayer::IsComputer);
    ASSERT_NE(rival, seated.end()) << "nobody to dance against";
    const auto rivalPlace = static_cast<uint8_t>(room->PlaceOf(**rival));

    m_first.link->Send(RoundSongReq{0});
    m_first.link->Send(MatchReadyReq{});
    m_first.link->Send(GameReadyReq{});
    Until([this] { return !m_first.Take<GameStartNotice>().empty(); });
    // Every note missed.
    m_first.link->Send(StepReport{.step = 0, .length = 1.0f, .tallies = {0, 0, 0, 8}});
    std::vector<StepProgressNotice> progress;
    Until([&] {
        std::ranges::copy_if(m_first.Take<StepProgressNotice>(), std::back_inserter(progress),
                             [&](const StepProgressNotice& step) { return step.place == rivalPlace; });
        return !progress.empty();
    });
    EXPECT_GT(progress[0].score, 0) << "the rival danced the step";

    const int32_t wins = own.sheet.m_nWins, losses = own.sheet.m_nLosses;
    for (size_t round = 0; round + 1 < kMatchRoundCount; ++round) {
        m_first.link->Send(SongEndReq{});
        Until([this] { return !m_first.Take<NextRoundNotice>().empty(); });
    }
    std::vector<GameResultsNotice> results;
    UntilAdvancing([&] { return !(results = m_first.Take<GameResultsNotice>()).empty(); });
    const std::vector<GameResultEntry> rows = results[0].ReadEntries({});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].place, rivalPlace);
    EXPECT_EQ(rows[1].place, m_first.slot);
    EXPECT_EQ(rows[1].rank, 2);
    EXPECT_EQ(own.sheet.m_nWins, wins);
    EXPECT_EQ(own.sheet.m_nLosses, losses + 1);

    m_first.link->Send(RoomRefreshReq{});
    UntilAdvancing([this] { return !m_first.Take<PutOutNotice>().empty(); });
    EXPECT_EQ(rooms.Find(number), nullptr) << "the rival kept the room open";
}

// The computer dancer of a player alone dances on by himself once the player is knocked out, a step like the player's
// last one each second that it took, while the songs run on.
TEST_F(StandInMatchRoom, TheComputerDancerOfAPlayerAloneDancesOnOnceHeIsKnockedOut) {
    LetThePeriodEndAlone();
    Until([this] { return HeardEntry(m_first); });
    m_first.slot = m_first.Take<IntoRoomAck>()[0].settings.ownPlace;
    m_first.link->Send(RoundSongReq{0});
    m_first.link->Send(MatchReadyReq{});
    m_first.link->Send(GameReadyReq{});
    Until([this] { return !m_first.Take<GameStartNotice>().empty(); });
    m_first.link->Send(StepReport{.step = 0, .length = 2.0f, .tallies = {0, 0, 0, 8}});
    KnockOut(m_first);
    // The rival's scores as the room sees them while the clock moves on by `ms`.
    const auto rivalScores = [this](uint32_t ms) {
        std::vector<int32_t> scores;
        for (uint32_t passed = 0; passed < ms; passed += 100) {
            Exchange();
            Clock::Advance(100);
        }
        Settle();
        for (const StepProgressNotice& step : m_first.Take<StepProgressNotice>())
            if (step.place != m_first.slot) scores.push_back(step.score);
        return scores;
    };
    const std::vector<int32_t> first = rivalScores(100);
    ASSERT_EQ(first.size(), 1u) << "the step that the player danced";
    // Two seconds apart from the moment the room takes in the knock-out, which on a slow machine may be a few of the
    // clock's steps after it was sent: three steps, and not a fourth, fall within seven seconds.
    const std::vector<int32_t> later = rivalScores(7'000);
    ASSERT_EQ(later.size(), 3u) << "one each two seconds";
    EXPECT_LT(first.back(), later[0]);
    EXPECT_LT(later[0], later[1]);
    EXPECT_LT(later[1], later[2]);
}

// While every computer dancer is in a room, a player alone in the period is seated nowhere: he stays in the lobby and
// is told the next period.
TEST_F(StandInMatchRoom, APlayerAloneWhileNoComputerDancerIsFreeWaitsForTheNextPeriod) {
    CPlayerDirectory& players = m_server.State<CPlayerDirectory>();
    CStandInRooms& rooms = m_server.State<CStandInRooms>();
    StandInRoom& busy = *rooms.Open(FindOrAddOffline(players, "小雪", kFemale, 20), {.name = "练习"});
    rooms.Seat(busy, FindOrAddOffline(players, "阿豪", kMale, 20), 1);
    rooms.Seat(busy, FindOrAddOffline(players, "大卫", kMale, 20), 2);

    const uint32_t ended = LetThePeriodEndAlone();
    std::vector<MatchTimeAck> next;
    Until([&] { return !(next = m_first.Take<MatchTimeAck>()).empty(); });
    EXPECT_GT(next[0].endTime, ended);
    EXPECT_TRUE(m_first.Take<IntoRoomAck>().empty());
    EXPECT_EQ(rooms.RoomOf(players.OfAccount(m_first.account)), nullptr);
}

// Only a plain match's room holds one match: the game rooms keep those who come back to them.
TEST_F(StandInMatch, AGameRoomKeepsWhoeverComesBackFromItsGame) {
    m_first.link->Send(RoomRefreshReq{});
    Until([this] { return !m_first.Take<RoomRefreshAck>().empty(); });
    Settle();
    EXPECT_TRUE(m_first.Take<PutOutNotice>().empty());
    EXPECT_NE(m_server.State<CStandInRooms>().RoomOf(m_server.State<CPlayerDirectory>().OfAccount(m_first.account)),
              nullptr);
}

}  // namespace
