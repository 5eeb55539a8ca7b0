#include <iterator>
#include <map>
#include <set>

#include "StandInRoomPair.h"
#include "avatar/motion/MotionLists.h"
#include "net/msg/Channel.h"
#include "net/msg/Chat.h"
#include "net/msg/Friend.h"
#include "net/msg/KeySeq.h"
#include "net/msg/Lobby.h"
#include "net/msg/Login.h"
#include "net/msg/Match.h"
#include "net/msg/Play.h"
#include "net/msg/PlayItems.h"
#include "net/msg/Player.h"
#include "net/msg/Room.h"
#include "net/msg/RoomGame.h"
#include "net/msg/ServerList.h"
#include "net/msg/StageMatch.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "standin/Players.h"
#include "standin/Rooms.h"
#include "standin/StandIn.h"
#include "state/play/MatchItems.h"
#include "support/TestPaths.h"
#include "system/config/SongInfo.h"

namespace {

using StandInPlay = CStandInRoomPair;

TEST_F(StandInPlay, TheGameStartsWhenBothHaveLoadedAndEveryReportIsScoredForBoth) {
    m_first.link->Send(GameReadyReq{});
    Settle();
    EXPECT_TRUE(m_first.Take<GameStartNotice>().empty());
    m_second.link->Send(GameReadyReq{});
    Until([this] { return !m_first.Take<GameStartNotice>().empty(); });
    Until([this] { return !m_second.Take<GameStartNotice>().empty(); });

    m_first.link->Send(StepReport{.step = 0, .length = 2.0f, .tallies = {3, 2, 1, 4}, .life = 900});
    std::vector<StepProgressNotice> told;
    Until([&] { return !(told = m_second.Take<StepProgressNotice>()).empty(); });
    EXPECT_EQ(told[0].place, m_first.slot);
    EXPECT_EQ(told[0].score, 3 * 100 + 2 * 50 + 10);
    EXPECT_EQ(told[0].life, 900);
    EXPECT_FLOAT_EQ(told[0].stepTime, 2.0f);
    Until([&] { return !(told = m_first.Take<StepProgressNotice>()).empty(); });
    const uint8_t firstSlot = told[0].place;

    // The results follow the second player's end, and rank the one who scored first.
    m_first.link->Send(SongEndReq{});
    Settle();
    EXPECT_TRUE(m_first.Take<GameResultsNotice>().empty());
    m_second.link->Send(SongEndReq{});
    std::vector<GameResultsNotice> results;
    Until([&] { return !(results = m_second.Take<GameResultsNotice>()).empty(); });
    const std::vector<GameResultEntry> rows = results[0].ReadEntries({});
    ASSERT_EQ(rows.size(), 4u);
    const auto rowOf = [&](uint8_t slot) { return std::ranges::find(rows, slot, &GameResultEntry::place); };
    ASSERT_NE(rowOf(firstSlot), rows.end());
    EXPECT_EQ(rowOf(firstSlot)->perfect, 3);
    EXPECT_LT(rowOf(firstSlot)->rank, rowOf(m_second.slot)->rank);
}

TEST_F(StandInPlay, TheComputerPlayersDanceEveryStepWithThePlayersAndAreGivenWhatTheRoomSaw) {
    for (RoomPlayer* player : {&m_first, &m_second}) player->link->Send(GameReadyReq{});
    Until([this] { return !m_second.Take<GameStartNotice>().empty(); });
    // Both report the same steps; the computer players dance each once, as many notes as the first report has. The
    // last steps of a song are all reported as the step after the last.
    const struct {
        uint32_t step;
        GradeTallies tallies;
    } kSteps[] = {{0, {3, 2, 1, 4}}, {1, {8, 0, 0, 0}}, {3, {0, 1, 2, 3}}, {3, {2, 0, 0, 1}}};
    for (const auto& [step, tallies] : kSteps) {
        for (RoomPlayer* player : {&m_first, &m_second})
            player->link->Send(StepReport{.step = step, .length = 1.5f, .tallies = tallies, .maxCombo = 4});
    }
    for (RoomPlayer* player : {&m_first, &m_second}) player->link->Send(SongEndReq{});
    std::vector<GameResultsNotice> results;
    Until([&] { return !(results = m_first.Take<GameResultsNotice>()).empty(); });

    std::map<uint8_t, GameResultEntry> seen;
    std::map<uint8_t, int> steps;
    for (const StepProgressNotice& progress : m_first.Take<StepProgressNotice>()) {
        GameResultEntry& row = seen[progress.place];
        row.perfect += progress.Tallies().perfect;
        row.cool += progress.Tallies().cool;
        row.bad += progress.Tallies().bad;
        row.miss += progress.Tallies().miss;
        row.score = progress.score;
        ++steps[progress.place];
    }
    const std::vector<GameResultEntry> rows = results[0].ReadEntries({});
    ASSERT_EQ(rows.size(), 4u);
    for (const GameResultEntry& row : rows) {
        const GameResultEntry& shown = seen[row.place];
        EXPECT_EQ(std::tie(row.perfect, row.cool, row.bad, row.miss, row.score),
                  std::tie(shown.perfect, shown.cool, shown.bad, shown.miss, shown.score))
            << "seat " << int(row.place);
        EXPECT_EQ(steps[row.place], 4) << "seat " << int(row.place);
        EXPECT_EQ(row.experience, row.score / 100);
        if (row.place == m_first.slot || row.place == m_second.slot) continue;
        // A computer player dances each note of the songs, never missing one, so his combo is all of them.
        EXPECT_EQ(row.perfect + row.cool, 10 + 8 + 6 + 3);
        EXPECT_GT(row.perfect, row.cool);
        EXPECT_EQ(row.maxCombo, row.perfect + row.cool);
    }
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
        EXPECT_EQ(rows[i].rank, i + 1);
        EXPECT_GE(rows[i].score, rows[i + 1].score);
    }
}

TEST_F(StandInPlay, AGameThatEveryPersonLeavesIsOverAndTheRoomCanBeJoinedAndPlayedAgain) {
    for (RoomPlayer* player : {&m_first, &m_second}) player->link->Send(GameReadyReq{});
    Until([this] { return !m_first.Take<GameStartNotice>().empty(); });
    m_first.link->Send(StepReport{.step = 0, .length = 1.0f, .tallies = {3, 0, 0, 0}});
    // Both leave in the middle of the song, as a player who closes the game does; the computer players stay.
    for (RoomPlayer* player : {&m_first, &m_second}) {
        player->link->Send(LeaveRoomReq{});
        Until([player] { return !player->Take<LeaveRoomAck>().empty(); });
    }
    const uint8_t number = m_server.State<CStandInRooms>().All().begin()->first;
    EXPECT_EQ(m_server.State<CStandInRooms>().Find(number)->status, RoomStatus::Waiting);

    m_first.link->Send(IntoRoomReq{number});
    std::vector<IntoRoomAck> entered;
    Until([&] { return !(entered = m_first.Take<IntoRoomAck>()).empty(); });
    ASSERT_EQ(entered[0].reason, 0) << "the room is not playing";
    m_first.slot = entered[0].settings.ownPlace;
    m_first.link->Send(GameReadyReq{});
    Until([this] { return !m_first.Take<GameStartNotice>().empty(); });
    // The new game counts only its own steps.
    m_first.link->Send(StepReport{.step = 0, .length = 1.0f, .tallies = {1, 0, 0, 0}});
    m_first.link->Send(SongEndReq{});
    std::vector<GameResultsNotice> results;
    Until([&] { return !(results = m_first.Take<GameResultsNotice>()).empty(); });
    const std::vector<GameResultEntry> rows = results[0].ReadEntries({});
    const auto own = std::ranges::find(rows, m_first.slot, &GameResultEntry::place);
    ASSERT_NE(own, rows.end());
    EXPECT_EQ(own->perfect, 1);
}

// A room that its last person leaves in the middle of a game closes with the game: a room that opens under its number
// later has games of its own.
TEST_F(StandInPlay, ARoomClosedInTheMiddleOfAGameLeavesNoGameToTheNextRoomOfItsNumber) {
    const uint8_t number = CreateRoom("mine");
    m_first.link->Send(GameReadyReq{});
    Until([this] { return !m_first.Take<GameStartNotice>().empty(); });
    m_first.link->Send(LeaveRoomReq{});
    Until([this] { return !m_first.Take<LeaveRoomAck>().empty(); });
    ASSERT_EQ(m_server.State<CStandInRooms>().Find(number), nullptr);

    ASSERT_EQ(CreateRoom("again"), number);
    m_first.link->Send(GameReadyReq{});
    Settle();
    EXPECT_EQ(m_first.Take<GameStartNotice>().size(), 1u) << "the new room's game starts";
}

// The same for a stage match's challenge: a stray request for the round's rows in the new room neither judges the old
// challenge nor ends it there, with its results and games in the records of the new room's players.
TEST_F(StandInPlay, ARoomClosedInTheMiddleOfAChallengeLeavesNoChallengeToTheNextRoomOfItsNumber) {
    m_first.link->Send(EnterChannelReq{.areaId = Area::kStageMatch});
    Until([this] { return !m_first.Take<EnterChannelAck>().empty(); });
    const uint8_t number = CreateRoom("mine");
    m_first.link->Send(RoundSongReq{0});
    Until([this] { return !m_first.Take<RoundSongAck>().empty(); });
    m_first.link->Send(LeaveRoomReq{});
    Until([this] { return !m_first.Take<LeaveRoomAck>().empty(); });

    ASSERT_EQ(CreateRoom("again"), number);
    const PlayerSheet& sheet = m_server.State<CPlayerDirectory>().OfAccount(m_first.account).sheet;
    const int32_t losses = sheet.m_nLosses;
    m_first.link->Send(ResultRowsReq{.stageMatch = 1});
    Settle();
    EXPECT_TRUE(m_first.Take<StageRowsNotice>().empty());
    EXPECT_TRUE(m_first.Take<StageResultNotice>().empty());
    EXPECT_EQ(sheet.m_nLosses, losses) << "the old challenge is counted as a game lost in the new room";
}

// The stage screen takes the score of the own progress for the own dancer's and compares it with the round's target
// for the poses after the song: it is the round's, as the stand-in judges the round by it.
TEST_F(StandInPlay, AChallengesProgressCarriesTheScoreOfTheRoundAlone) {
    m_first.link->Send(EnterChannelReq{.areaId = Area::kStageMatch});
    Until([this] { return !m_first.Take<EnterChannelAck>().empty(); });
    CreateRoom("mine");
    m_first.link->Send(RoundSongReq{0});
    Until([this] { return !m_first.Take<RoundSongAck>().empty(); });
    const auto reportScore = [this](const GradeTallies& tallies) {
        m_first.link->Send(StepReport{.step = 0, .length = 1.0f, .tallies = tallies, .life = 900});
        std::vector<StepProgressNotice> told;
        Until([&] { return !(told = m_first.Take<StepProgressNotice>()).empty(); });
        EXPECT_EQ(told[0].place, m_first.slot);
        EXPECT_EQ(told[0].life, 900);
        return told[0].score;
    };
    EXPECT_EQ(reportScore({.perfect = 1}), 100);
    EXPECT_EQ(reportScore({.perfect = 1, .cool = 1}), 250) << "a round's reports add up";

    // Alone on the stage: the end of the song brings the rows and the prize, which the dialog that they open asks for
    // again in vain; the choice brings the next round.
    m_first.link->Send(SongEndReq{});
    Until([this] { return !m_first.Take<StagePrizeAck>().empty(); });
    EXPECT_EQ(m_first.Take<StageRowsNotice>().size(), 1u);
    m_first.link->Send(ResultRowsReq{.stageMatch = 1});
    Settle();
    EXPECT_TRUE(m_first.Take<StageRowsNotice>().empty());
    EXPECT_TRUE(m_first.Take<StagePrizeAck>().empty());
    m_first.link->Send(StageChoiceReq{1});
    Until([this] { return !m_first.Take<StageVerdictNotice>().empty(); });
    EXPECT_EQ(reportScore({.cool = 1}), 50) << "the second round starts from nothing";
}

TEST_F(StandInPlay, AMatchHandsOutFiveSongsAndGoesFromRoundToRound) {
    for (uint8_t round = 0; round < kMatchRoundCount; ++round) {
        m_first.link->Send(RoundSongReq{round});
        std::vector<RoundSongAck> songs;
        Until([&] { return !(songs = m_first.Take<RoundSongAck>()).empty(); });
        EXPECT_EQ(songs[0].result, 0);
        EXPECT_NE(songs[0].keys[0], songs[0].keys[1]);
    }
    m_second.link->Send(RoundSongReq{0});
    m_first.link->Send(MatchReadyReq{});
    Settle();
    EXPECT_TRUE(m_first.Take<MatchStartNotice>().empty());
    m_second.link->Send(MatchReadyReq{});
    Until([this] { return !m_first.Take<MatchStartNotice>().empty(); });
    for (RoomPlayer* player : {&m_first, &m_second}) player->link->Send(GameReadyReq{});
    Until([this] { return !m_second.Take<GameStartNotice>().empty(); });

    // A combo is told to the others only.
    m_first.link->Send(ComboReq{2});
    std::vector<ComboNotice> combos;
    Until([&] { return !(combos = m_second.Take<ComboNotice>()).empty(); });
    EXPECT_EQ(combos[0].value, 2);
    EXPECT_TRUE(m_first.Take<ComboNotice>().empty());
    m_second.link->Send(ExpressionReq{5});
    std::vector<ExpressionNotice> expressions;
    Until([&] { return !(expressions = m_first.Take<ExpressionNotice>()).empty(); });
    EXPECT_EQ(expressions[0].value, 5);

    for (RoomPlayer* player : {&m_first, &m_second}) player->link->Send(SongEndReq{});
    Until([this] { return !m_first.Take<NextRoundNotice>().empty(); });
    EXPECT_TRUE(m_first.Take<GameResultsNotice>().empty());
}

/// The sample's installation with a song list that has only its third and second songs, in that order.
class StandInSongList : public testing::Test {
protected:
    StandInSongList() {
        namespace fs = std::filesystem;
        fs::copy(SampleGameDir() / "standin", m_game.Path() / "standin", fs::copy_options::recursive);
        std::vector<CSongInfo> songs;
        const Bytes sampleList = *FileSystem::ReadPath(SampleGameDir() / "music/Songlist.dat");
        CByteReader sample(sampleList);
        CFieldIo(sample).List<uint16_t>(songs);
        std::erase_if(songs, [](const CSongInfo& song) { return song.header.songId != 2 && song.header.songId != 3; });
        std::ranges::stable_partition(songs, [](const CSongInfo& song) { return song.header.songId == 3; });
        CByteWriter list;
        CFieldIo(list).List<uint16_t>(songs);
        fs::create_directories(m_game.Path() / "music");
        EXPECT_TRUE(FileSystem::SavePath(m_game.Path() / "music/Songlist.dat", list.Data()));

        m_pServer = std::make_unique<CStandIn>(m_game.Path(), 0);
        m_player.link->Handlers().Add([this](const CMsg& msg) { m_player.heard.push_back(msg); });
        m_player.link->Connect("127.0.0.1", m_pServer->Port(), m_pServer->CertificatePem());
        Ask<LoginAck>(LoginReq{"ann", "secret"});
    }

    /// CTest's time limit ends the wait for an answer that never comes.
    template <class Answer>
    Answer Ask(const CMsg& request) {
        while (m_player.link->State() == LinkState::Connecting) m_pServer->Poll(1);
        m_player.link->Send(request);
        for (;;) {
            m_pServer->Poll(1);
            m_player.link->Poll();
            if (const std::vector<Answer> answers = m_player.Take<Answer>(); !answers.empty()) return answers[0];
        }
    }
    KeyBlockBytes KeyFile(const char* name) const {
        return CByteReader(*FileSystem::ReadPath(m_game.Path() / "standin/music" / name)).Read<KeyBlockBytes>();
    }

    CTempDir m_game;
    std::unique_ptr<CStandIn> m_pServer;
    RoomPlayer m_player;
};

TEST_F(StandInSongList, TheStandInPlaysTheSongsThatTheInstallationLists) {
    // A new room has the list's first song, and a start sends that song's key blocks.
    const CreateRoomAck room = Ask<CreateRoomAck>(CreateRoomReq{"mine"});
    EXPECT_EQ(room.settings.songId, SongIdToWire(3));
    EXPECT_EQ(Ask<FavouriteSongsAck>(FavouriteSongsReq{}).songs, std::vector{SongIdToWire(3)});
    const StartGameAck start = Ask<StartGameAck>(StartGameReq{});
    EXPECT_EQ(start.matChart, KeyFile("3-mat.key"));
    EXPECT_EQ(start.keyboardChart, KeyFile("3-keyboard.key"));

    // A match plays the listed songs in turn.
    const std::pair<uint8_t, int32_t> rounds[] = {{0, 3}, {1, 2}, {2, 3}};
    for (const auto& [round, song] : rounds) {
        const RoundSongAck ack = Ask<RoundSongAck>(RoundSongReq{round});
        EXPECT_EQ(ack.songCode, SongIdToWire(song)) << int{round};
        EXPECT_EQ(ack.keys[1], KeyFile(song == 3 ? "3-keyboard.key" : "2-keyboard.key")) << int{round};
    }
}

class StandInComputerMaster : private SteppedClock, public StandInPlay {};

TEST_F(StandInComputerMaster, StartsAMomentAfterEveryPersonSeatedIsReadyUnlessOneChangesTheirMind) {
    const auto started = [this](RoomPlayer& player) { return player.Take<StartGameAck>().size(); };
    m_first.link->Send(ReadyReq{});
    Settle();
    Clock::Advance(10'000);
    Settle();
    EXPECT_EQ(started(m_first), 0u) << "the second player is not ready";

    // Both are ready, then the first is not: the pending start is held back.
    m_second.link->Send(ReadyReq{});
    Settle();
    m_first.link->Send(ReadyReq{});
    Settle();
    Clock::Advance(10'000);
    Settle();
    EXPECT_EQ(started(m_first) + started(m_second), 0u);

    m_first.link->Send(ReadyReq{});
    Settle();
    Clock::Advance(1'000);
    Settle();
    EXPECT_EQ(started(m_first), 0u) << "the master waits a moment";
    Clock::Advance(2'000);
    std::vector<StartGameAck> acks;
    Until([&] { return !(acks = m_second.Take<StartGameAck>()).empty(); });
    EXPECT_EQ(acks[0].result, 0);
    EXPECT_TRUE(acks[0].seed.has_value());
    Until([&] { return started(m_first) == 1; });
    Clock::Advance(10'000);
    Settle();
    EXPECT_EQ(started(m_first), 0u) << "one start only";

    // Back in the room after the game, each is asked to be ready again.
    m_first.link->Send(RoomRefreshReq{});
    std::vector<RoomRefreshAck> refreshed;
    Until([&] { return !(refreshed = m_first.Take<RoomRefreshAck>()).empty(); });
    for (const uint8_t slot : {m_first.slot, m_second.slot}) EXPECT_FALSE(refreshed[0].places[slot].player.m_byReady);
}

// A player who is ready, then not, then ready again within the moment is given the whole moment from his last ready.
TEST_F(StandInComputerMaster, WaitsTheWholeMomentFromTheLastReady) {
    m_second.link->Send(ReadyReq{});
    Settle();
    m_first.link->Send(ReadyReq{});
    Settle();
    Clock::Advance(1'000);
    m_first.link->Send(ReadyReq{});
    Settle();
    Clock::Advance(1'000);
    m_first.link->Send(ReadyReq{});
    Settle();
    Clock::Advance(1'500);
    Settle();
    ASSERT_TRUE(m_first.Take<StartGameAck>().empty()) << "the first ready's moment started the room";
    Clock::Advance(1'500);
    Until([this] { return !m_first.Take<StartGameAck>().empty(); });
}

using StandInMatchCountdown = StandInComputerMaster;

// A match room that its last person leaves while it counts down takes the countdown with it: the room that opens
// under its number is neither started when the old count ends nor told the old end.
TEST_F(StandInMatchCountdown, AClosedRoomsCountdownNeitherStartsNorTimesTheNextRoomOfItsNumber) {
    const auto countdownEnd = [this] {
        m_first.link->Send(MatchTimeReq{});
        std::vector<MatchTimeAck> acks;
        Until([&] { return !(acks = m_first.Take<MatchTimeAck>()).empty(); });
        return acks[0].endTime;
    };
    const uint8_t number = CreateRoom("mine");
    const uint32_t firstEnd = countdownEnd();
    m_first.link->Send(LeaveRoomReq{});
    Until([this] { return !m_first.Take<LeaveRoomAck>().empty(); });
    ASSERT_EQ(m_server.State<CStandInRooms>().Find(number), nullptr);

    Clock::Advance(10'000);
    ASSERT_EQ(CreateRoom("again"), number);
    const uint32_t nextEnd = countdownEnd();
    EXPECT_GT(nextEnd, firstEnd) << "the new room is told the old room's end";
    Clock::Advance(firstEnd - Clock::Now());
    Settle();
    EXPECT_TRUE(m_first.Take<MatchStartAck>().empty()) << "the old countdown started the new room's match";
    EXPECT_EQ(m_server.State<CStandInRooms>().Find(number)->status, RoomStatus::Waiting);
    // Its own countdown still starts it; after an early start there is none to wait for.
    if (HasFailure()) return;
    Clock::Advance(nextEnd - Clock::Now());
    Until([this] { return !m_first.Take<MatchStartAck>().empty(); });
}

class StandInMatchResults : public StandInComputerMaster {
protected:
    /// The first player's room begins a match and plays it to the start of its last round, after which the results
    /// come once the last song has had time to end.
    void PlayToTheLastRound() {
        m_first.link->Send(RoundSongReq{0});
        Until([this] { return !m_first.Take<RoundSongAck>().empty(); });
        m_first.link->Send(GameReadyReq{});
        Until([this] { return !m_first.Take<GameStartNotice>().empty(); });
        for (uint8_t round = 1; round < kMatchRoundCount; ++round) {
            m_first.link->Send(SongEndReq{});
            Until([this] { return !m_first.Take<NextRoundNotice>().empty(); });
        }
    }

    /// Longer than any song of the sample with the pictures and intros before it.
    static constexpr uint32_t kLongerThanAnyRoundMs = 30 * 60'000;
};

// A match room that its last person leaves in its last round takes the wait for the results with it: a room opened
// under its number is not given the old match's results in the middle of its own match, and its own come in time.
TEST_F(StandInMatchResults, AClosedRoomsMatchGivesNoResultsToTheNextRoomOfItsNumber) {
    const uint8_t number = CreateRoom("mine");
    PlayToTheLastRound();
    m_first.link->Send(LeaveRoomReq{});
    Until([this] { return !m_first.Take<LeaveRoomAck>().empty(); });
    ASSERT_EQ(m_server.State<CStandInRooms>().Find(number), nullptr);

    ASSERT_EQ(CreateRoom("again"), number);
    m_first.link->Send(RoundSongReq{0});
    Until([this] { return !m_first.Take<RoundSongAck>().empty(); });
    m_first.link->Send(GameReadyReq{});
    Until([this] { return !m_first.Take<GameStartNotice>().empty(); });
    Clock::Advance(kLongerThanAnyRoundMs);
    Settle();
    EXPECT_TRUE(m_first.Take<GameResultsNotice>().empty())
        << "the old match's results ended the new room's first round";
    if (HasFailure()) return;

    for (uint8_t round = 1; round < kMatchRoundCount; ++round) {
        m_first.link->Send(SongEndReq{});
        Until([this] { return !m_first.Take<NextRoundNotice>().empty(); });
    }
    Clock::Advance(kLongerThanAnyRoundMs);
    Until([this] { return !m_first.Take<GameResultsNotice>().empty(); });
}

class StandInStageChallenge : public StandInMatchResults {
protected:
    /// The first player alone in a stage match's room of her own, of that kind, at the start of the challenge.
    void BeginAlone(RoomMode kind = RoomMode::Normal) {
        m_first.link->Send(EnterChannelReq{.areaId = Area::kStageMatch});
        Until([this] { return !m_first.Take<EnterChannelAck>().empty(); });
        CreateRoom("mine");
        m_first.link->Send(SetRoomModeReq{.mode = {.roomKind = kind}});
        m_first.link->Send(RoundSongReq{0});
        Until([this] { return !m_first.Take<RoundSongAck>().empty(); });
    }
    /// Enough for any round's target.
    void DanceWell() { m_first.link->Send(StepReport{.tallies = {.perfect = 5}, .life = 900}); }
    /// The ids that the first player has heard since the last call, in their order.
    std::vector<MsgId> HeardIds() {
        std::vector<MsgId> ids;
        for (const CMsg& msg : m_first.heard) ids.push_back(msg.Id());
        m_first.heard.clear();
        return ids;
    }
};

// Alone on the stage of an ordinary challenge: each song's end brings the round's rows, since the screen opens no
// dialog to ask for them. The last song's end is not told; once it has had time to end, the challenge's result comes
// and then its last rows, which let the table show. Nothing is answered after the end.
TEST_F(StandInStageChallenge, ALoneChallengeEndsAfterItsLastSongWithTheResultAndThenTheRows) {
    BeginAlone();
    for (uint8_t round = 0; round + 1u < kMatchRoundCount; ++round) {
        DanceWell();
        m_first.link->Send(SongEndReq{});
        Until([this] { return !m_first.Take<StageRowsNotice>().empty(); });
        m_first.link->Send(StageChoiceReq{1});
        Until([this] { return !m_first.Take<StageVerdictNotice>().empty(); });
    }
    DanceWell();
    Settle();
    const std::vector<MsgId> during = HeardIds();
    EXPECT_EQ(std::ranges::find(during, StageResultNotice::kId), during.end())
        << "the challenge ended during its last song";

    Clock::Advance(kLongerThanAnyRoundMs);
    Settle();
    const std::vector<MsgId> heard = HeardIds();
    const auto result = std::ranges::find(heard, StageResultNotice::kId);
    const auto rows = std::ranges::find(heard, StageRowsNotice::kId);
    ASSERT_NE(result, heard.end()) << "the challenge did not end";
    ASSERT_NE(rows, heard.end()) << "the end brought no rows";
    EXPECT_LT(result, rows) << "the rows came before the result";
    EXPECT_EQ(std::ranges::count(heard, StagePrizeAck::kId), 1) << "the last stage passed wins its piece";

    m_first.link->Send(ResultRowsReq{.stageMatch = 1});
    Settle();
    EXPECT_TRUE(m_first.heard.empty()) << "a request after the end was answered";
}

// In a room of another kind a single dancer strikes a pose after the song, and the dialog that follows asks for the
// rows.
TEST_F(StandInStageChallenge, ALoneDancerOfAnotherKindOfRoomIsGivenTheRowsWhenTheDialogAsks) {
    BeginAlone(RoomMode::MaleFemalePK);
    DanceWell();
    m_first.link->Send(SongEndReq{});
    Settle();
    EXPECT_TRUE(m_first.Take<StageRowsNotice>().empty());
    m_first.link->Send(ResultRowsReq{.stageMatch = 1});
    Until([this] { return !m_first.Take<StageRowsNotice>().empty(); });
}

// The stage match's lobby seats its players in a room whose first seat, and mastery, are its mascot's: the computer
// dancer whose progress the stage shows against theirs. The room closes with its last player, freeing the mascot.
TEST_F(StandInStageChallenge, TheMatchSeatsTheMascotFirstAsMasterAndThePlayersAfterIt) {
    // A player who signed up under a mascot's name is no mascot.
    m_server.State<CPlayerDirectory>().OfAccount(std::string(kMascotNames[0]));
    for (RoomPlayer* player : {&m_first, &m_second}) {
        player->link->Send(LeaveRoomReq{});
        player->link->Send(EnterChannelReq{.areaId = Area::kStageMatch});
        Until([player] { return !player->Take<EnterChannelAck>().empty(); });
        player->Take<LeaveRoomAck>();
    }
    const IntoRoomAck entered = SeatBothAtThePeriodsEnd();
    EXPECT_EQ(std::set<uint8_t>({m_first.slot, m_second.slot}), std::set<uint8_t>({1, 2}));
    const RoomPlace& first = entered.places[0];
    ASSERT_EQ(first.state, SlotState::Occupied);
    EXPECT_NE(std::ranges::find(kMascotNames, first.player.m_szName), std::end(kMascotNames)) << first.player.m_szName;
    EXPECT_NE(first.player.m_szName, kMascotNames[0]) << "the player of that name was seated as the mascot";
    EXPECT_EQ(entered.settings.masterPlace, 0);

    m_first.link->Send(RoundSongReq{0});
    Until([this] { return !m_first.Take<RoundSongAck>().empty(); });
    m_first.link->Send(StepReport{.tallies = {.perfect = 1}, .life = 900});
    std::vector<StepProgressNotice> told;
    Until([&] {
        std::ranges::move(m_second.Take<StepProgressNotice>(), std::back_inserter(told));
        return told.size() >= 2;
    });
    EXPECT_TRUE(std::ranges::any_of(told, [](const StepProgressNotice& progress) { return progress.place == 0; }))
        << "the computer dancer keeps no pace";

    CStandInRooms& rooms = m_server.State<CStandInRooms>();
    const uint8_t number = entered.settings.roomNumber;
    for (RoomPlayer* player : {&m_first, &m_second}) {
        player->link->Send(LeaveRoomReq{});
        Until([player] { return !player->Take<LeaveRoomAck>().empty(); });
    }
    EXPECT_EQ(rooms.Find(number), nullptr) << "the mascot kept the room";
    EXPECT_EQ(rooms.RoomOf(*m_server.State<CPlayerDirectory>().Find(first.player.m_szName)), nullptr);
}

TEST_F(StandInPlay, TheFamilyGamesComputerPlayersStandAtTheirSeatsInTheirFamiliesTeams) {
    // The rivals on side B, the home family's member on side A.
    std::map<std::string, std::pair<uint8_t, Team>> seen;
    for (const auto& [number, room] : m_server.State<CStandInRooms>().All()) {
        if (room.settings.name != "家族对抗") continue;
        for (const RoomPlace& place : room.Places()) {
            if (place.state != SlotState::Occupied) continue;
            seen[place.player.m_szName] = {place.number, place.player.m_byTeam};
            EXPECT_EQ(place.player.m_pose.position, CStandInRooms::SeatPose(place.number, false).position)
                << place.player.m_szName;
        }
    }
    const std::map<std::string, std::pair<uint8_t, Team>> expected = {
        {"墨影", {0, Team::B}}, {"紫萱", {1, Team::B}}, {"豆芽", {2, Team::A}}};
    EXPECT_EQ(seen, expected);
}

TEST_F(StandInPlay, WhoeverComesBackHearsTheSceneAndTheSongBandThatTheMasterChose) {
    m_first.link->Send(CreateRoomReq{"ours"});
    std::vector<CreateRoomAck> created;
    Until([&] { return !(created = m_first.Take<CreateRoomAck>()).empty(); });
    m_second.link->Send(IntoRoomReq{created[0].settings.roomNumber});
    Until([this] { return !m_second.Take<IntoRoomAck>().empty(); });

    m_first.link->Send(SetSongReq{ModeFamily::None, created[0].settings.songId, 1, uint8_t(LevelBand::From5To9)});
    m_first.link->Send(SetSceneReq{7});
    Until([this] { return !m_second.Take<SceneNotice>().empty(); });
    m_second.link->Send(RoomRefreshReq{});
    std::vector<RoomRefreshAck> refreshed;
    Until([&] { return !(refreshed = m_second.Take<RoomRefreshAck>()).empty(); });
    EXPECT_EQ(refreshed[0].settings.scene, 7);
    EXPECT_EQ(refreshed[0].settings.levelBand, LevelBand::From5To9);
    EXPECT_EQ(refreshed[0].settings.difficulty, 1);
}

TEST_F(StandInPlay, APlayerAddedAsAFriendHearsWhoAddedThem) {
    const auto nameOf = [this](RoomPlayer& player) {
        player.link->Send(OwnRecordReq{});
        std::vector<OwnRecordAck> own;
        Until([&] { return !(own = player.Take<OwnRecordAck>()).empty(); });
        return own[0].player.m_szName;
    };
    const std::string first = nameOf(m_first), second = nameOf(m_second);
    m_first.link->Send(AddFriendReq{second});
    std::vector<AddedAsFriendNotice> told;
    Until([&] { return !(told = m_second.Take<AddedAsFriendNotice>()).empty(); });
    EXPECT_EQ(told[0].name, first);
    // Nobody hears of a friendship that was refused, nor of one with a computer player.
    m_first.link->Send(AddFriendReq{second});
    m_first.link->Send(AddFriendReq{"小月"});
    size_t answers = 0;
    Until([&] { return (answers += m_first.Take<AddFriendAck>().size()) == 3; });
    Settle();
    EXPECT_TRUE(m_second.Take<AddedAsFriendNotice>().empty());
}

TEST_F(StandInPlay, APlayerWhoGoesToWatchLeavesASeatThatTheLobbiesSeeFree) {
    m_first.link->Send(EnterChannelReq{0, 0});
    Until([this] { return !m_first.Take<EnterChannelAck>().empty(); });
    const uint8_t number = m_server.State<CStandInRooms>().All().begin()->first;
    const auto seated = [&] {
        std::vector<ListedRoomCounts> counts;
        Until([&] { return !(counts = m_first.Take<ListedRoomCounts>()).empty(); });
        EXPECT_EQ(counts.back().number, number);
        return counts.back().players;
    };
    m_second.link->Send(SeatReq{9});
    EXPECT_EQ(seated(), 3);
    m_second.link->Send(SeatReq{5});
    EXPECT_EQ(seated(), 4);
}

TEST_F(StandInPlay, AnItemBattleHasItemTablesAndItsItemsAndDancesReachThePlayers) {
    for (const auto& [number, room] : m_server.State<CStandInRooms>().All())
        m_server.State<CStandInRooms>().Find(number)->settings.roomKind = RoomMode::Battle;
    m_first.link->Send(RoundSongReq{1});
    std::vector<RoundSongAck> songs;
    Until([&] { return !(songs = m_first.Take<RoundSongAck>()).empty(); });
    // Six rows of twelve columns, each byte an item that belongs in its slot.
    const Bytes& table = songs[0].itemTable;
    ASSERT_EQ(table.size(), 2u + 6 * 12);
    EXPECT_EQ(table[0], 6);
    EXPECT_EQ(table[1], 12);
    for (size_t i = 2; i < table.size(); ++i) EXPECT_TRUE(MatchItem::SlotOf(table[i])) << i;

    // An item reaches both, its user too; one that names another user is dropped.
    m_first.link->Send(ItemUseReq{m_second.slot, m_first.slot, 3, 0});
    m_first.link->Send(ItemUseReq{m_first.slot, m_second.slot, 3, 0});
    for (RoomPlayer* player : {&m_first, &m_second}) {
        std::vector<ItemUseNotice> used;
        Until([&] { return !(used = player->Take<ItemUseNotice>()).empty(); });
        ASSERT_EQ(used.size(), 1u);
        EXPECT_EQ(used[0].user, m_first.slot);
        EXPECT_EQ(used[0].target, m_second.slot);
    }
    m_second.link->Send(ItemHitReq{m_first.slot, m_second.slot, 3, 0});
    m_second.link->Send(ItemEndReq{m_second.slot, 3, 50});
    std::vector<ItemHitNotice> hits;
    Until([&] { return !(hits = m_first.Take<ItemHitNotice>()).empty(); });
    EXPECT_EQ(hits[0].target, m_second.slot);
    std::vector<ItemEndNotice> ends;
    Until([&] { return !(ends = m_first.Take<ItemEndNotice>()).empty(); });
    EXPECT_EQ(ends[0].slot, m_second.slot);

    // A dance is told to the others only.
    m_second.link->Send(ShowTimeStartReq{.firstMove = 3, .moveCount = 2, .level = 1, .grades = {3, 3, 2}});
    std::vector<ShowTimeNotice> dances;
    Until([&] { return !(dances = m_first.Take<ShowTimeNotice>()).empty(); });
    EXPECT_EQ(dances[0].slot, m_second.slot);
    EXPECT_EQ(dances[0].firstMove, 3);
    EXPECT_EQ(dances[0].moveCount, 2);
    EXPECT_EQ(dances[0].level, 1);
    Settle();
    EXPECT_TRUE(m_second.Take<ShowTimeNotice>().empty());
}

}  // namespace
