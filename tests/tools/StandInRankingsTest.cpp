#include <algorithm>
#include <map>
#include <numeric>
#include <optional>
#include <string>
#include <tuple>

#include "StandInClientTest.h"
#include "data/angel/AngelPoints.h"
#include "data/player/Levels.h"
#include "net/msg/Card.h"
#include "net/msg/Mail.h"
#include "net/msg/RankReward.h"
#include "net/msg/Rankings.h"
#include "standin/Players.h"

namespace {

class StandInRankings : public CStandInClientTest {
protected:
    explicit StandInRankings(const std::string& account = "leo") : CStandInClientTest(account) {}

    /// The experience of the level ranking's 11th dancer, which brings "leo" far enough up the level ranking for the
    /// sum of his places to put him in the overall one, past whose end his own figures leave him.
    static constexpr int32_t kTopExperience = 40'000'000;

    /// The entries of a ranking's first `pages` pages, in order.
    template <class Req, class Ack>
    auto FirstPages(int32_t pages) {
        decltype(Ack::entries) ranking;
        for (int32_t page = 0; page < pages; ++page) {
            const Ack ack = Ask<Ack>(Req{page});
            ranking.insert(ranking.end(), ack.entries.begin(), ack.entries.end());
        }
        return ranking;
    }
};

/// "leo", a newcomer of level 12, stands in the level ranking where his experience puts him among the computer
/// dancers, with his own experience, and his own place says the same.
TEST_F(StandInRankings, TheLevelRankingPlacesThePlayerByHisOwnExperience) {
    const StandInPlayer& own = *m_server.State<CPlayerDirectory>().Find("leo");
    const auto ranking = FirstPages<LevelRankReq, LevelRankAck>(50);
    ASSERT_EQ(ranking.size(), 500u);
    EXPECT_TRUE(std::ranges::is_sorted(ranking, std::greater{}, &LevelRankEntry::experience));
    EXPECT_EQ(std::ranges::count(ranking, own.Name(), &LevelRankEntry::nickname), 1);
    const auto mine = std::ranges::find(ranking, own.Name(), &LevelRankEntry::nickname);
    ASSERT_NE(mine, ranking.end());
    EXPECT_EQ(mine->experience, own.sheet.m_nExp);
    EXPECT_EQ(mine->rank, mine - ranking.begin() + 1);

    const OwnRankAck place = Ask<OwnRankAck>(OwnRankReq{RankKind::Level});
    ASSERT_EQ(place.notRanked, 0);
    CByteReader level(place.entry);
    EXPECT_EQ(ReadRecord<LevelRankEntry>(level).rank, mine->rank);
    // He pushes the last dancer out: the client pages no further than place 500.
    EXPECT_TRUE(Ask<LevelRankAck>(LevelRankReq{50}).entries.empty());
    EXPECT_EQ(std::ranges::count(ranking, "舞者500", &LevelRankEntry::nickname), 0);
}

/// One row of a ranking of one or two figures: the figure that it is ranked by, and what its columns show.
struct FigureRow {
    int32_t rank;
    std::string nickname;
    int32_t ranked;
    std::pair<int32_t, int32_t> shown;
};

FigureRow RowOf(const LevelRankEntry& entry) {
    return {entry.rank, entry.nickname, entry.experience, {entry.experience, 0}};
}
FigureRow RowOf(const TwoValueRankEntry& entry, bool byFirst) {
    return {entry.rank, entry.nickname, byFirst ? entry.value1 : entry.value2, {entry.value1, entry.value2}};
}
FigureRow RowOf(const OneValueRankEntry& entry) {
    return {entry.rank, entry.nickname, entry.value, {entry.value, 0}};
}

class StandInOwnFigures : public StandInRankings {
protected:
    /// Every row of a ranking, and the own row that its own place gives; no own row where he is not ranked.
    template <class Req, class Ack, class ToRow>
    std::pair<std::vector<FigureRow>, std::optional<FigureRow>> Ranking(RankKind kind, ToRow toRow) {
        std::vector<FigureRow> rows;
        for (const auto& entry : FirstPages<Req, Ack>(kPagedRankPlaces / kRankPageSize)) rows.push_back(toRow(entry));
        const OwnRankAck own = Ask<OwnRankAck>(OwnRankReq{kind});
        if (own.notRanked != 0) return {rows, std::nullopt};
        CByteReader entry(own.entry);
        return {rows, toRow(ReadRecord<typename decltype(Ack::entries)::value_type>(entry))};
    }
    std::pair<std::vector<FigureRow>, std::optional<FigureRow>> Ranking(RankKind kind) {
        switch (kind) {
        case RankKind::Level: return Ranking<LevelRankReq, LevelRankAck>(kind, [](const auto& e) { return RowOf(e); });
        case RankKind::Angel:
            return Ranking<AngelRankReq, AngelRankAck>(kind, [](const auto& e) { return RowOf(e, false); });
        case RankKind::Win: return Ranking<WinRankReq, WinRankAck>(kind, [](const auto& e) { return RowOf(e, true); });
        case RankKind::Charm: return Ranking<CharmRankReq, CharmRankAck>(kind, [](const auto& e) { return RowOf(e); });
        case RankKind::Online:
            return Ranking<OnlineRankReq, OnlineRankAck>(kind, [](const auto& e) { return RowOf(e); });
        case RankKind::Famous:
            return Ranking<FamousRankReq, FamousRankAck>(kind, [](const auto& e) { return RowOf(e); });
        default: return Ranking<AdmireRankReq, AdmireRankAck>(kind, [](const auto& e) { return RowOf(e); });
        }
    }
};

/// In each ranking the own row shows the figures of his card, and stands where that figure falls among the others:
/// below everyone who has more, above everyone else, the ranking still falling from its first place to its last.
TEST_F(StandInOwnFigures, EachRankingPlacesThePlayerByTheFiguresOfHisCard) {
    const PlayerCardAck card = Ask<PlayerCardAck>(PlayerCardReq{"leo"});
    const PlayerSheet& sheet = card.sheet;
    const int32_t wins = sheet.m_nWins + sheet.m_nWins2;
    const struct {
        RankKind kind;
        std::pair<int32_t, int32_t> shown;
    } cases[] = {
        {RankKind::Level, {sheet.m_nExp, 0}},
        {RankKind::Angel, {sheet.m_byStepLevel, sheet.m_nStepValue}},
        {RankKind::Win, {wins, wins + sheet.m_nLosses + sheet.m_nLosses2}},
        {RankKind::Charm, {card.card.charm, 0}},
        // The hours online, which his own record gives the card.
        {RankKind::Online, {m_server.State<CPlayerDirectory>().Find("leo")->sheet.m_nOnlineMinutes / 60, 0}},
        {RankKind::Famous, {sheet.m_nFamePoints, 0}},
        {RankKind::Admire, {card.card.sendCount, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        const auto [rows, own] = Ranking(c.kind);
        ASSERT_LE(rows.size(), size_t{kPagedRankPlaces});
        EXPECT_TRUE(std::ranges::is_sorted(rows, std::greater{}, &FigureRow::ranked));
        const auto mine = std::ranges::find(rows, "leo", &FigureRow::nickname);
        ASSERT_NE(mine, rows.end());
        EXPECT_EQ(std::ranges::count(rows, "leo", &FigureRow::nickname), 1);
        EXPECT_EQ(mine->shown, c.shown);
        EXPECT_EQ(mine->rank, mine - rows.begin() + 1);
        // Everyone above him has more; the next one has no more than he.
        if (mine != rows.begin()) {
            EXPECT_GT(std::prev(mine)->ranked, mine->ranked);
        }
        ASSERT_TRUE(own);
        EXPECT_EQ(own->rank, mine->rank);
        EXPECT_EQ(own->shown, c.shown);
    }
}

/// The card's charm level is the one that the charm ranking's level column reads from the same points: "leo"'s 144
/// points are level 2 on both, and a dancer of more points has the level of his own.
TEST_F(StandInOwnFigures, TheCardShowsTheCharmLevelOfTheCharmRanking) {
    const auto [rows, own] = Ranking(RankKind::Charm);
    ASSERT_TRUE(own);
    const PlayerCardAck mine = Ask<PlayerCardAck>(PlayerCardReq{"leo"});
    EXPECT_EQ(mine.card.charm, 144);
    EXPECT_EQ(own->shown.first, mine.card.charm);
    EXPECT_EQ(mine.sheet.m_byCharmLevel, 2);
    EXPECT_EQ(mine.sheet.m_byCharmLevel, CharmLevelOfPoints(own->shown.first));
    const PlayerCardAck other = Ask<PlayerCardAck>(PlayerCardReq{"夜风"});
    ASSERT_GT(other.card.charm, mine.card.charm);
    EXPECT_EQ(other.sheet.m_byCharmLevel, CharmLevelOfPoints(other.card.charm));
}

/// A figure below that of a ranking's last dancer leaves the player out of that ranking, with the own row of no place,
/// and so out of the overall one.
TEST_F(StandInOwnFigures, AFigureBelowTheLastPlaceLeavesThePlayerOut) {
    PlayerSheet& sheet = m_server.State<CPlayerDirectory>().Find("leo")->sheet;
    sheet.m_nWins = sheet.m_nWins2 = 0;
    const auto [rows, own] = Ranking(RankKind::Win);
    EXPECT_EQ(std::ranges::count(rows, "leo", &FigureRow::nickname), 0);
    EXPECT_FALSE(own);
    EXPECT_NE(Ask<OwnRankAck>(OwnRankReq{RankKind::Integrate}).notRanked, 0);
    EXPECT_TRUE(Ranking(RankKind::Charm).second);
}

/// Everyone's place in each of the seven rankings that the overall one shows, by name.
using PlacesByName = std::map<std::string, int32_t>;

class StandInOverallRanking : public StandInRankings {
protected:
    explicit StandInOverallRanking(const std::string& account = "leo") : StandInRankings(account) {}

    template <class Req, class Ack>
    PlacesByName PlacesIn() {
        PlacesByName places;
        for (const auto& entry : FirstPages<Req, Ack>(50)) places.emplace(entry.nickname, entry.rank);
        return places;
    }
    std::array<PlacesByName, IntegrateRankEntry::kStandings> PlacesInTheSeven() {
        return {PlacesIn<LevelRankReq, LevelRankAck>(),   PlacesIn<AngelRankReq, AngelRankAck>(),
                PlacesIn<WinRankReq, WinRankAck>(),       PlacesIn<CharmRankReq, CharmRankAck>(),
                PlacesIn<OnlineRankReq, OnlineRankAck>(), PlacesIn<FamousRankReq, FamousRankAck>(),
                PlacesIn<AdmireRankReq, AdmireRankAck>()};
    }
    std::vector<IntegrateRankEntry> Overall() {
        const int32_t total = Ask<RankTotalAck>(RankTotalReq{}).total;
        auto overall = FirstPages<IntegrateRankReq, IntegrateRankAck>((total + kRankPageSize - 1) / kRankPageSize);
        EXPECT_EQ(std::ssize(overall), total);
        return overall;
    }
    /// The own row of the overall ranking; empty when the player has no place there.
    std::optional<IntegrateRankEntry> OwnOverall() {
        const OwnRankAck own = Ask<OwnRankAck>(OwnRankReq{RankKind::Integrate});
        if (own.notRanked != 0) return std::nullopt;
        CByteReader entry(own.entry);
        return ReadRecord<IntegrateRankEntry>(entry);
    }
};

class StandInNewcomerOverallRanking : public StandInOverallRanking {
protected:
    StandInNewcomerOverallRanking() : StandInOverallRanking("newbie7") {}
};

/// What the overall ranking orders by: the sum of the seven places, then the level place, then the name.
using OverallKey = std::tuple<int32_t, int32_t, std::string>;

OverallKey KeyOf(const std::array<int32_t, IntegrateRankEntry::kStandings>& places, const std::string& name) {
    return {std::accumulate(places.begin(), places.end(), 0), places[0], name};
}

/// Each place that a row of the overall ranking gives is the place at which that ranking's own pages show the dancer,
/// and the rows go by the sum of those places. The list has everyone who stands in all seven, the own player where his
/// sum puts him among the others, and his own row says the same; one whose sum falls past the last dancer's is out of
/// the list, with the own row of no place.
TEST_F(StandInOverallRanking, EveryPlaceOfTheOverallRankingIsThePlaceThatItsRankingShows) {
    PlayerSheet& sheet = m_server.State<CPlayerDirectory>().Find("leo")->sheet;
    const struct {
        const char* what;
        int32_t experience;
        bool listed;
    } cases[] = {
        {"his own figures", sheet.m_nExp, false},
        {"a top dancer's experience", kTopExperience, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sheet.m_nExp = c.experience;
        const auto seven = PlacesInTheSeven();
        std::map<std::string, OverallKey> inAllSeven;
        for (const auto& [name, levelPlace] : seven[0]) {
            std::array<int32_t, IntegrateRankEntry::kStandings> places{};
            for (size_t column = 0; column < seven.size(); ++column) {
                const auto place = seven[column].find(name);
                places[column] = place != seven[column].end() ? place->second : 0;
            }
            if (std::ranges::find(places, 0) == places.end()) inAllSeven.emplace(name, KeyOf(places, name));
        }
        ASSERT_TRUE(inAllSeven.contains("leo"));
        const OverallKey mine = inAllSeven.at("leo");

        const auto overall = Overall();
        ASSERT_GE(overall.size(), 90u);
        EXPECT_EQ(std::ranges::count(overall, "leo", &IntegrateRankEntry::nickname), c.listed ? 1 : 0);
        EXPECT_EQ(overall.size(), inAllSeven.size() - (c.listed ? 0 : 1));
        for (const IntegrateRankEntry& entry : overall) {
            EXPECT_EQ(entry.rank, &entry - overall.data() + 1);
            for (size_t column = 0; column < seven.size(); ++column) {
                const auto place = seven[column].find(entry.nickname);
                ASSERT_NE(place, seven[column].end()) << entry.nickname << " in column " << column;
                EXPECT_EQ(entry.standings[column], place->second) << entry.nickname << " in column " << column;
            }
        }
        const auto key = [](const IntegrateRankEntry& entry) { return KeyOf(entry.standings, entry.nickname); };
        EXPECT_TRUE(std::ranges::is_sorted(overall, std::less{}, key));
        EXPECT_EQ(c.listed, KeyOf(overall.back().standings, overall.back().nickname) >= mine);

        const auto own = OwnOverall();
        ASSERT_EQ(own.has_value(), c.listed);
        if (!own) continue;
        const auto listed = std::ranges::find(overall, "leo", &IntegrateRankEntry::nickname);
        ASSERT_NE(listed, overall.end());
        EXPECT_EQ(own->rank, listed->rank);
        EXPECT_EQ(own->standings, listed->standings);
        EXPECT_EQ(KeyOf(own->standings, "leo"), mine);
        // Above him everyone whose sum is smaller, below him everyone else.
        EXPECT_EQ(own->rank,
                  1 + std::ranges::count_if(inAllSeven, [&](const auto& other) { return other.second < mine; }));
    }
}

/// A beginner has done nothing to be ranked for: no ranking lists him, the overall one included, and his own row in
/// each is the one of no place.
TEST_F(StandInNewcomerOverallRanking, LeavesOutAPlayerWhoIsMissingFromARanking) {
    for (const PlacesByName& places : PlacesInTheSeven()) EXPECT_FALSE(places.contains("newbie7"));
    const auto overall = Overall();
    EXPECT_EQ(std::ranges::count(overall, "newbie7", &IntegrateRankEntry::nickname), 0);
    EXPECT_FALSE(OwnOverall());
    for (int kind = 0; kind < kRankKinds; ++kind) {
        EXPECT_NE(Ask<OwnRankAck>(OwnRankReq{static_cast<RankKind>(kind)}).notRanked, 0) << kind;
    }
}

/// The own row of a ranking comes in the layout of that ranking's rows, which the client reads it by.
TEST_F(StandInRankings, TheOwnPlaceComesInTheLayoutOfItsRanking) {
    m_server.State<CPlayerDirectory>().Find("leo")->sheet.m_nExp = kTopExperience;
    const std::pair<RankKind, size_t> kinds[] = {
        {RankKind::Integrate, 60}, {RankKind::Level, 32},  {RankKind::Angel, 36},  {RankKind::Win, 36},
        {RankKind::Charm, 32},     {RankKind::Online, 32}, {RankKind::Famous, 32}, {RankKind::Admire, 32}};
    for (const auto& [kind, bytes] : kinds) {
        const OwnRankAck own = Ask<OwnRankAck>(OwnRankReq{kind});
        ASSERT_EQ(own.notRanked, 0) << static_cast<int>(kind);
        EXPECT_EQ(own.entry.size(), bytes) << static_cast<int>(kind);
    }
}

/// The angel ranking's two numbers are a rank and the points behind it: each dancer stands at the rank that his points
/// have reached, the first at the top rank and the ranking falling by points to the last.
TEST_F(StandInRankings, TheAngelRankingGivesEachDancerTheRankHisPointsReach) {
    const auto ranking = FirstPages<AngelRankReq, AngelRankAck>(11);
    ASSERT_EQ(ranking.size(), 101u);
    EXPECT_TRUE(std::ranges::is_sorted(ranking, std::greater{}, &TwoValueRankEntry::value2));
    EXPECT_EQ(ranking.front().value1, kTopAngelRank);
    EXPECT_EQ(ranking.back().value1, 0);
    for (const TwoValueRankEntry& entry : ranking) {
        if (entry.nickname == "leo") continue;  // At the rank that he has certified.
        ASSERT_GE(entry.value1, 0) << entry.nickname;
        ASSERT_LE(entry.value1, kTopAngelRank) << entry.nickname;
        const auto rank = static_cast<uint8_t>(entry.value1);
        const auto points = static_cast<uint32_t>(entry.value2);
        if (rank > 0) {
            EXPECT_GE(points, *AngelPointsToLeave(rank - 1)) << entry.nickname;
        }
        if (rank < kTopAngelRank) {
            EXPECT_LT(points, *AngelPointsToLeave(rank)) << entry.nickname;
        }
    }
}

// The packs go by the place in the overall ranking: one who stands in none of its places ("未上榜") is told so for
// each pack, and one who stands there has the encouragement pack once; the winner and the star packs are not due.
TEST_F(StandInOverallRanking, OnlyAPlayerInTheOverallRankingClaimsItsPacks) {
    PlayerSheet& sheet = m_server.State<CPlayerDirectory>().Find("leo")->sheet;
    const auto claim = [this](RankPack pack) { return Ask<RankRewardDrawAck>(RankRewardDrawReq{pack}).result; };
    ASSERT_FALSE(OwnOverall());
    EXPECT_EQ(claim(0), -3);
    EXPECT_EQ(claim(1), -4);
    EXPECT_EQ(claim(2), -5);
    sheet.m_nExp = kTopExperience;
    ASSERT_TRUE(OwnOverall());
    ASSERT_LE(OwnOverall()->rank, 100);
    EXPECT_EQ(claim(0), 0);
    EXPECT_EQ(claim(0), -1) << "once";
    EXPECT_EQ(claim(1), -2);
    EXPECT_EQ(claim(2), -2);

    // The claimed pack is in the mail, as the client says: a mail for each prize, which saves as the pack showed it.
    const RankPrizesAck pack = Ask<RankPrizesAck>(RankPrizesReq{0});
    const MailListAck box = Ask<MailListAck>(MailListReq{});
    ASSERT_EQ(box.mails.size(), pack.prizes.size());
    for (size_t i = 0; i < pack.prizes.size(); ++i) {
        const RankPrize& prize = pack.prizes[i];
        EXPECT_EQ(box.mails[i].title, "鼓励礼包");
        EXPECT_EQ(box.mails[i].attachedItem, prize.code);
        ASSERT_EQ(Ask<MailSaveAck>(MailSaveReq{box.mails[i].id}).result, 0) << prize.name;
        const CBagItem& saved = m_server.State<CPlayerDirectory>().Find("leo")->bag.back();
        EXPECT_EQ(saved.code, prize.code);
        EXPECT_EQ(saved.count, prize.count) << prize.name;
        EXPECT_EQ(saved.expiry, prize.days == -1 ? "永久" : std::to_string(prize.days) + "天") << prize.name;
    }
}

}  // namespace
