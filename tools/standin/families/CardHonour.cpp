/*
 * Gives players their starting badges, puzzle pieces, angel rank, honours and family badges, and
 * answers the card's requests about them. ServeCardHonour seeds the players that the directory
 * holds when it runs, and after that whoever logs in; a set of names in the server's state lets a
 * name be seeded only once. The seeded values live in the player and his sheet, where the three
 * handlers read and change them without going back to the sample collections. A later login
 * therefore does not undo a merge or a new rank.
 */
#include <map>
#include <set>

#include "data/angel/AngelPoints.h"
#include "net/msg/Angel.h"
#include "net/msg/Family.h"
#include "net/msg/Pieces.h"
#include "standin/Families.h"
#include "standin/Players.h"
#include "standin/StandIn.h"

namespace {

constexpr int32_t kPiecesMissing = 1;
constexpr int32_t kTooFewPoints = 1;

/// What the card's collections hold for one sample player.
struct Collection {
    uint16_t badgeBits = 0;
    // One mask for each set, a bit to a piece. MergePuzzle takes the first seven sets as whole at
    // 0x3F, six pieces, and the last at 0xFFF, twelve.
    std::array<uint16_t, 8> puzzles{};
    uint8_t angelLevel = 0;
    int32_t angelPoints = 0;
    uint8_t honourSlots = 5;
    std::vector<HonourRow> honours;  ///< Besides those every player has.
    std::vector<FamilyBadge> familyBadges;
};

/// A newcomer's: a set ready to merge, one half done and the big one complete; honours to put on.
Collection NewcomerCollection() {
    // Set 0 has all six bits and set 7 all twelve, so both can be merged at once. Set 1 holds
    // 0x15, bits 0, 2 and 4, which is three pieces of six and is refused.
    return {.badgeBits = 0b1001'0000'0010'0101,
            .puzzles = {0x3F, 0x15, 0, 0, 0, 0, 0, 0xFFF},
            .angelLevel = 3,
            .angelPoints = 2000,
            .honourSlots = 6,
            .honours = {{.id = 100003, .progress = 20, .target = 20},
                        {.id = 100004, .progress = 10, .target = 10},
                        {.id = 100168, .progress = 1, .target = 1},
                        {.id = 100005, .progress = 40, .target = 100}},
            .familyBadges = {{0, 3}, {4, 12}, {7, 1}}};
}

/// Sample players by nickname.
const std::map<std::string, Collection, std::less<>>& SampleCollections() {
    static const std::map<std::string, Collection, std::less<>> samples = [] {
        std::map<std::string, Collection, std::less<>> seeded;
        std::vector<FamilyBadge> many;
        // Twelve badges, whose second value climbs in threes from 1 for badge 0 to 34 for badge
        // 11.
        for (uint8_t badge = 0; badge < 12; ++badge) many.push_back({badge, static_cast<uint16_t>(badge * 3 + 1)});
        seeded["小月"] = {.badgeBits = 0x0FFF,
                          .puzzles = {0, 0, 0x2B, 0, 0, 0x3F, 0, 0},
                          .angelLevel = 5,
                          .angelPoints = 5000,
                          .honourSlots = 7,
                          .honours = {{.id = 100003, .progress = 20, .equipped = 1, .target = 20},
                                      {.id = 100006, .progress = 100, .equipped = 1, .target = 100},
                                      {.id = 100168, .progress = 1, .equipped = 1, .target = 1}},
                          .familyBadges = many};
        seeded["夜风"] = {.badgeBits = 0xF003,
                          .angelLevel = 10,
                          .angelPoints = 30000,
                          .honourSlots = 6,
                          .familyBadges = {{2, 5}, {9, 40}}};
        // Fields left out keep the defaults of Collection: five honour slots, no honours, and zero
        // for the seven puzzle sets after the first.
        seeded["阿峰"] = {
            .badgeBits = 0x0101, .puzzles = {0x07}, .angelLevel = 1, .angelPoints = 50, .familyBadges = {{1, 2}}};
        return seeded;
    }();
    return samples;
}

/// Who has been given a collection already: the server lasts across logins.
struct CSeeded {
    std::set<std::string> names;
};

void Seed(CStandIn& server, StandInPlayer& player) {
    // The insertion is test and mark in one. A second pass for the same name would append the
    // honours again, bring back merged pieces and reset a certified rank.
    if (!server.State<CSeeded>().names.insert(player.Name()).second) return;
    const auto sample = SampleCollections().find(player.Name());
    // The sample table is asked first, so a computer player listed there gets his own row. Other
    // computer players and beginners get an empty collection with five slots; whoever remains gets
    // the newcomer's.
    const Collection collection = sample != SampleCollections().end()         ? sample->second
                                  : player.IsComputer() || IsBeginner(player) ? Collection{}
                                                                              : NewcomerCollection();
    PlayerSheet& sheet = player.sheet;
    sheet.m_wBadgeBits = collection.badgeBits;
    sheet.m_awPuzzlePieces = collection.puzzles;
    sheet.m_byStepLevel = collection.angelLevel;
    sheet.m_nStepValue = collection.angelPoints;
    player.honourSlots = collection.honourSlots;
    // Appended, where the other values are overwritten, so that honours already in the list stay.
    player.honours.insert(player.honours.end(), collection.honours.begin(), collection.honours.end());
    player.familyBadges = collection.familyBadges;
}

void SendFamilyBadges(CSession& session, const FamilyBadgesReq& request) {
    const StandInPlayer* player = PlayersOf(session).Find(request.name);
    // An unknown name is answered with an empty list, the same as a player without badges.
    session.Send(FamilyBadgesAck{.badges = player ? player->familyBadges : std::vector<FamilyBadge>{}});
}

/// A whole set becomes its prize; the pieces are gone.
void MergePuzzle(CSession& session, const CardPuzzleMergeReq& request) {
    PlayerSheet& sheet = PlayerOf(session).sheet;
    if (request.set >= sheet.m_awPuzzlePieces.size()) return session.Send(CardPuzzleMergeAck{kPiecesMissing});
    const uint16_t whole = request.set == sheet.m_awPuzzlePieces.size() - 1 ? 0xFFF : 0x3F;
    uint16_t& pieces = sheet.m_awPuzzlePieces[request.set];
    if ((pieces & whole) != whole) return session.Send(CardPuzzleMergeAck{kPiecesMissing});
    // With the mask cleared, a repeated request for this set fails the test above and brings no
    // second mail.
    pieces = 0;
    PostMail(session, PlayerOf(session), "系统", "拼图奖励", "恭喜你集齐了一套拼图！");
    session.Send(CardPuzzleMergeAck{0});
}

/// The next rank is certified once the points gathered reach it, as the card offers it; the points stay, since the
/// ranks are steps along them. The top rank has no next one.
void Certify(CSession& session, const AngelCertifyReq& request) {
    PlayerSheet& sheet = PlayerOf(session).sheet;
    const std::optional<uint32_t> needed = AngelPointsToLeave(sheet.m_byStepLevel);
    // Ranks go up one at a time: from rank 3 only a request for 4 can pass. The sign is tested
    // before the cast, because -1 as an unsigned number is 4294967295 and would satisfy any
    // threshold.
    if (request.level != sheet.m_byStepLevel + 1 || !needed || sheet.m_nStepValue < 0 ||
        static_cast<uint32_t>(sheet.m_nStepValue) < *needed)
        return session.Send(AngelCertifyAck{kTooFewPoints});
    sheet.m_byStepLevel = request.level;
    session.Send(AngelCertifyAck{0});
}

}  // namespace

void ServeCardHonour(CStandIn& server) {
    for (StandInPlayer& player : server.State<CPlayerDirectory>().All()) Seed(server, player);
    server.LoggedIn.Add([](CSession& session) { Seed(session.Server(), PlayerOf(session)); });
    server.On<FamilyBadgesReq>(SendFamilyBadges);
    server.On<CardPuzzleMergeReq>(MergePuzzle);
    server.On<AngelCertifyReq>(Certify);
}
