/*
 * Builds the message that carries the player's own record, feeds it to the handlers and checks
 * what reaches the player, the pets, the baby and the partner team. The message is put together
 * from blocks that a test can swap, so the same builder makes full, lean and oversized records.
 * Most numbers in it equal their position, so a value read from the wrong place shows at once. The
 * remaining tests need no message: they check balances, avatar slots and the ladders that turn
 * points into levels.
 */
#include "data/DataFixture.h"
#include "data/player/DressInfo.h"
#include "data/player/Levels.h"

namespace {

// An aggregate without constructors: tests replace blocks by position or by name, so the order of
// the fields matters. A replacement has to be a complete block, since Build appends it unchanged.
struct OwnRecord {
    // The first number is the count of the item codes that follow.
    Wire worn = Wire().I({5, 5003, 5150, 5161, 5040, 8448});
    Wire family = Wire().S("clan").I({38}).W({39}).B({40}).I({41}).B({1}).S("motto").B({44});
    int pets = 2;
    Wire baby = Wire().I({55}).S("tot").I({1100001}).B({3}).W({400}).B({5, 6});
    Wire team = Wire().I({64}).S("duo").W({301}).B({0}).W({7, 8}).I({0}).S("mate");

    /// Most values are their own position in the message.
    Wire Build() const {
        Wire wire = Wire().I({0, 4242}).S("me").B({1, 5}).S("spouse").B({7}).S("dear").I({9}).B({1});
        // 11000 breaks the rule of positions because the player stores a level worked out from it,
        // 11. The 700 further down does the same for the grade, 3.
        wire.I({11000, 12, 13, 14, 15}).B({16, 17}).I({18, 19, 20, 21, 22, 23}).W({24, 25}).I({26}).B({3, 28}).I({29});
        wire.B({30})
            .I({31, 32, 33, 34})
            .Add(worn)
            .Add(family)
            .I({700, 46})
            .W({47})
            .I({48})
            .W({49, 1, 2, 3, 4, 5, 6, 50, 51});
        wire.I({52}).B({pets});
        // Pet 1 is the one in use if there is one, so a record with a single pet has none. The
        // last argument runs from 9 down to 1 and starts again, so the highest value belongs to
        // pet 0, not to the current pet.
        for (int i = 0; i < pets; ++i) wire.I({500 + i}).Add(PetBlock("pet", i == 1, 9 - i % 9)).B({0}).I({3, 4});
        wire.Add(baby)
            .B({56, 57})
            .I({58})
            .B({59})
            .I({60, 61, 62, 63})
            .Add(team)
            .B({65, 66, 67, 68, 69})
            .I({70})
            .B({71});
        // The 2 is a count of pairs, each a value and the number of its rank. Rank 6 fills the
        // last of six places; rank 7 has no place and is dropped.
        return wire.I({72, 2}).I({900}).B({6}).I({901}).B({7}).I({75, 76, 77, 78, 79, 80});
    }
};

using PlayerRecord = CDataTest;

TEST_F(PlayerRecord, OwnRecordFillsEveryField) {
    // The condition is what must hold while the message is incomplete: no player and no team may
    // exist from a part of it.
    ReceiveAfterEveryCut(2001, OwnRecord().Build(),
                         [&] { return m_players.GetPlayers().empty() && !m_partner.HasTeam(); });
    ASSERT_TRUE(OwnPlayer());
    const CPlayerInfo& p = *OwnPlayer();
    using Values = std::vector<int>;
    EXPECT_EQ(p.m_szUserId + p.m_szName + p.m_szPartnerName + p.m_szLoverName + p.m_szFamilyText,
              "4242mespousedearmotto");
    // Collecting the fields as int lets members of different widths be compared in one go, and a
    // failure prints them all.
    EXPECT_EQ((Values{p.m_byRing, p.m_byLoverState, p.m_nIntimacy, p.m_nWins, p.m_nLosses, p.m_nWins2, p.m_nLosses2,
                      p.m_byCharmLevel, p.m_byMvpLevel, p.m_nPerfects, p.m_nMisses, p.m_nGCoin, p.m_nMCoin,
                      p.m_wItemSpace, p.m_wWardrobeSpace, p.m_nPPoint, p.m_bySkinTone, p.m_nFame}),
              (Values{5, 7, 9, 12, 13, 14, 15, 16, 17, 18, 21, 22, 23, 24, 25, 26, 28, 29}));
    EXPECT_EQ((Values{p.m_nFamilyId,         p.m_wFamilyEmblem,       p.m_byFamilyRole, p.m_nFamilyContribution,
                      p.m_byFamilyFlag,      p.m_nWeeklyScore,        p.m_wBadgeBits,   p.m_nYPoint,
                      p.m_awPuzzlePieces[0], p.m_awPuzzlePieces[7],   p.m_wLuck,        p.m_nPetCode,
                      p.m_byGuardian,        p.m_nOnlineMinutes,      p.m_nFamePoints,  p.m_byPromoter,
                      p.m_byStudent,         p.m_abyExchangeCount[1], p.m_nStepValue,   p.m_byStepLevel,
                      p.m_nHuntPoints,       p.m_nLoginInt76,         p.m_nLuckyCoins,  p.m_nPuzzlesExchanged,
                      p.m_nFlowersReceived,  p.m_nRedPacketsGiven}),
              (Values{38, 39, 40, 41, 44, 46, 47, 48, 49, 50, 51, 52, 56,
                      58, 60, 66, 67, 69, 70, 71, 72, 76, 77, 78, 79, 80}));
    EXPECT_EQ((Values{p.m_wLevel, p.m_wGrade, p.m_wFameLevel}), (Values{11, 3, 2}));

    // 900001 and 900005 are nowhere in the message: they are the defaults of slots that nothing
    // fills. 31 and 34 come from the record's own codes, and 5150 and 5003 from the list of worn
    // items.
    EXPECT_EQ(Values(p.m_anEquip.begin(), p.m_anEquip.begin() + 7),
              (Values{900001, 31, 5150, 5003, 900005, 34, kNoItem}));
    EXPECT_EQ(p.m_anEquip[14], 5161);
    EXPECT_EQ(p.m_abyFeature, Features(1));
    EXPECT_EQ(p.m_anRank, (std::array{-1, -1, -1, -1, -1, 900}));

    ASSERT_TRUE(p.GetCurPet() && p.m_pBaby);
    EXPECT_EQ((Values{p.GetCurPet()->m_nCode, p.m_byPetCount, p.m_byMaxPetLevel}), (Values{501, 2, 9}));
    EXPECT_EQ(p.GetCurPet()->m_anPart, (std::array{100, 101, 103, 108, 104, 105, 111, 110, 106, 102, 109, 107, 112}));
    EXPECT_EQ((Values{p.m_pBaby->m_nCode, p.m_pBaby->m_wExp, p.m_pBaby->m_byCharm, p.m_pBaby->m_byStamina}),
              (Values{55, 400, 5, 6}));

    const PartnerTeamInfo& team = m_partner.GetOwnTeam();
    // The team block names only mate. The second member is the player's own name, taken from the
    // start of the record.
    EXPECT_EQ(team.name + "/" + team.firstMember + "/" + team.secondMember, "duo/mate/me");
    EXPECT_EQ(team.exchangeCounters[1], 8);
    EXPECT_TRUE(WasSent(7549, Wire().I({38})));
    EXPECT_EQ(TakeSentIds(), (Ids{14000, 7545, 7549}));
}

TEST_F(PlayerRecord, ALeanerRecordKeepsWhatItDoesNotCarry) {
    Receive(2001, OwnRecord().Build());
    const CPlayerInfo* own = OwnPlayer();
    // Drops the requests that the first record caused, so the final check sees only what the
    // second one sends, which is nothing.
    Sent().clear();
    // In order: no worn items, no family, one pet that is not in use, no baby and no team.
    Receive(2001, OwnRecord{Wire().I({0}), Wire().S(""), 1, Wire().I({-1}), Wire().I({0})}.Build());

    ASSERT_EQ(OwnPlayer(), own);
    // Family, baby and the second pet outlast a record without them, but the current pet, the
    // features and the team do not. Slot 3 falls back from the worn 5003 to the record's own 33.
    EXPECT_EQ(own->m_nFamilyId, 38);
    EXPECT_TRUE(own->m_apPet[1] && own->m_pBaby);
    EXPECT_FALSE(own->GetCurPet() || own->m_abyFeature.any() || m_partner.HasTeam());
    EXPECT_EQ(own->m_anEquip[3], 33);
    EXPECT_EQ(TakeSentIds(), Ids{});
}

TEST_F(PlayerRecord, BecomesOwnThoughAlreadyCachedAndSkipsSurplusPets) {
    m_players.FindOrAddPlayer("other");
    // The record says "me", so names must match without regard to case. The reference is used
    // after the entry has moved to the front, so moving it must not change its address.
    const CPlayerInfo& listed = m_players.FindOrAddPlayer("ME");
    Receive(2001, OwnRecord{.pets = 20}.Build());
    EXPECT_EQ(OwnPlayer(), &listed);
    EXPECT_EQ(&m_players.GetPlayers().front(), &listed);
    EXPECT_EQ(listed.m_byPetCount, 16);
    // This value comes after the pets. It is right only if the four pets beyond the sixteenth were
    // read and thrown away, not left in the message.
    EXPECT_EQ(listed.m_nLoginInt76, 76);
}

TEST_F(PlayerRecord, ARidingCostumeTakesTheHandItemOff) {
    CPlayerInfo player;
    player.FillDefaultAvatar();
    // Set beforehand to show that SetWornItems adds feature 9 without clearing what is already
    // there.
    player.m_abyFeature.set(6);
    player.SetWornItems(std::array{16569, 17379});
    EXPECT_EQ(player.m_anEquip[4], 900011);
    EXPECT_EQ(player.m_abyFeature, Features().set(6).set(9));
}

TEST(Balances, ServerAmountsStopAtTheEndsOfTheRange) {
    CPlayerInfo own;
    // Addresses are compared because Balance must return the field itself: the cases below write
    // through it.
    EXPECT_EQ(&own.Balance(Currency::GCoins), &own.m_nGCoin);
    EXPECT_EQ(&own.Balance(Currency::MCoins), &own.m_nMCoin);
    EXPECT_EQ(&own.Balance(Currency::Points), &own.m_nPPoint);
    EXPECT_EQ(&own.Balance(Currency::GoldLeaves), &own.m_nYPoint);

    struct Case {
        Currency currency;
        int32_t balance, amount, credited, paid;
    };
    // Results stop at the ends and never wrap: 0 less INT32_MIN would be 2147483648 and becomes
    // INT32_MAX. The sign of an amount is not refused, so paying -200 from 100 leaves 300.
    const Case cases[] = {
        {Currency::GCoins, 1000, 300, 1300, 700},
        {Currency::GCoins, INT32_MAX, 1, INT32_MAX, INT32_MAX - 1},
        {Currency::MCoins, INT32_MAX, INT32_MAX, INT32_MAX, 0},
        {Currency::Points, INT32_MIN, 1, INT32_MIN + 1, INT32_MIN},
        {Currency::GoldLeaves, INT32_MIN, INT32_MIN, INT32_MIN, 0},
        {Currency::GCoins, 0, INT32_MIN, INT32_MIN, INT32_MAX},
        {Currency::MCoins, -5, INT32_MAX, INT32_MAX - 5, INT32_MIN},
        {Currency::GoldLeaves, 100, -200, -100, 300},
        {Currency::GCoins, INT32_MAX, -1, INT32_MAX - 1, INT32_MAX},
    };
    for (const Case& c : cases) {
        CPlayerInfo credited, paid;
        credited.Balance(c.currency) = paid.Balance(c.currency) = c.balance;
        credited.Credit(c.currency, c.amount);
        paid.Pay(c.currency, c.amount);
        EXPECT_EQ(credited.Balance(c.currency), c.credited) << c.balance << " + " << c.amount;
        EXPECT_EQ(paid.Balance(c.currency), c.paid) << c.balance << " - " << c.amount;
    }
}

TEST(WornSlots, LaterKindsShareTheSlotsAndKindsWithoutOneAreLeftOff) {
    // Women's kinds are the men's plus 100; the four accessory kinds from 58 fill the slots that follow the body's.
    const std::pair<int32_t, std::optional<size_t>> kinds[] = {
        {0, 0},
        {4, 4},
        {19, 19},
        {116, 16},
        {50, 2},
        {151, 1},
        {57, 7},
        {58, 11},
        {63, 16},
        {65, 18},
        {165, 18},
        {20, std::nullopt},
        {49, std::nullopt},
        {52, std::nullopt},
        {56, std::nullopt},
        {66, std::nullopt},
        {99, std::nullopt},
        {-1, std::nullopt},
    };
    // Kinds 0 to 19 are their own slots. From 58 the slot is the kind less 47, so 58 gives 11 and
    // 165, taken as 65, gives 18. Kinds 50 and 51 go to slots 2 and 1, in reverse.
    for (const auto& [kind, slot] : kinds) EXPECT_EQ(AvatarSlotOfKind(kind), slot) << kind;
}

TEST(Ladders, StepsBeginAtTheirThresholds) {
    // A threshold belongs to the level it opens: 199 is still level 1 and 200 is level 2. Negative
    // experience gives 0xFFFF, the value that LevelText prints as question marks.
    const std::pair<int, int> levels[] = {{-1, 0xFFFF}, {0, 1}, {199, 1}, {200, 2}, {59650599, 197}, {59650600, 198}};
    for (const auto& [exp, level] : levels) EXPECT_EQ(LevelOfExp(exp), level) << exp;
    const std::pair<int, int> fame[] = {{36791, 42}, {36792, 43}, {38570, 43}, {729722, 79}, {729723, 80}};
    for (const auto& [points, level] : fame) EXPECT_EQ(FameLevelOfPoints(points), level) << points;
    const std::pair<int, int> grades[] = {{0, 1}, {300, 2}, {990099, 99}, {990100, 100}};
    for (const auto& [points, grade] : grades) EXPECT_EQ(GradeOfPoints(points), grade) << points;
    // Levels 0, 198 and 0xFFFF have no threshold and give 0 each; the sum checks all three at
    // once.
    EXPECT_EQ(LevelThreshold(0) + LevelThreshold(198) + LevelThreshold(0xFFFF), 0);
}

TEST(Ladders, CharmAndIntimacyStartAtStepZero) {
    // Unlike experience, negative charm simply counts as step 0. The ladder ends at 48, and more
    // points change nothing. Fame, checked last, starts at 1.
    const std::pair<int, int> charm[] = {{-5, 0},    {14, 0},     {15, 1},     {3639, 12},
                                         {3640, 13}, {99039, 47}, {99040, 48}, {500000, 48}};
    for (const auto& [points, level] : charm) EXPECT_EQ(CharmLevelOfPoints(points), level) << points;
    const std::pair<int, int> intimacy[] = {{0, 0}, {29, 0}, {30, 1}, {2139, 14}, {2140, 15}, {7539, 23}, {7540, 24}};
    for (const auto& [points, level] : intimacy) EXPECT_EQ(IntimacyLevelOfPoints(points), level) << points;
    EXPECT_EQ(FameLevelOfPoints(0), 1);
}

}  // namespace
