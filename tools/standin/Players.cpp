#include "standin/Players.h"

#include <algorithm>
#include <limits>

#include "base/Gbk.h"
#include "data/player/Levels.h"
#include "sample/figures/Wardrobe.h"
#include "standin/Clans.h"
#include "standin/Families.h"
#include "standin/StandIn.h"

namespace {

constexpr int32_t kFirstAccountId = 10001;
constexpr uint8_t kHead = 255, kViceHead = 2, kMember = 0;
constexpr uint8_t kStandardBody = 2;
/// The honour of the first game played, and the one that counts a player's wins.
constexpr int32_t kFirstGameHonour = 100001, kWinsHonour = 100002;

struct Persona {
    std::string_view name;
    uint8_t sex;
    uint16_t level;
    int32_t exp;
    int32_t familyId;  ///< 0 is none.
    uint8_t role;
    PlantTips plants{};  ///< What the player's plants want, shown over the head in the match rooms.
};

constexpr Persona kComputerPlayers[] = {
    {"小月", kFemale, 32, 380000, kHomeFamilyId, kHead, {1, 0, 0, 1}},
    {"阿峰", kMale, 21, 90000, kHomeFamilyId, kViceHead, {0, 1, 1, 0}},
    {"糖糖", kFemale, 8, 6000, kHomeFamilyId, kMember},
    {"夜风", kMale, 45, 760000, kRivalFamilyId, kHead},
    {"美嘉", kFemale, 15, 33000, kRivalFamilyId, kMember},
    {"阿乐", kMale, 3, 800, 0, kMember},
    // Each computer player is in one place at a time, so the rooms that the others do not hold have players of their
    // own: the master of 飞得更高 (美嘉 is at home in the love houses), and the three of the family game.
    {"晓晓", kFemale, 15, 33000, 0, kMember},
    {"墨影", kMale, 45, 760000, kRivalFamilyId, kMember},
    {"紫萱", kFemale, 15, 33000, kRivalFamilyId, kMember},
    {"豆芽", kFemale, 8, 6000, kHomeFamilyId, kMember},
};

/// One of the sample's looks, less the parts that a player has anyway.
std::vector<CBagItem> Outfit(bool male, size_t number) {
    const auto& outfits = male ? kSampleMaleOutfits : kSampleFemaleOutfits;
    const SampleOutfit& outfit = outfits[1 + number % (std::size(outfits) - 1)];
    std::vector<CBagItem> clothes;
    for (const SampleGarment& garment : kSampleGarments) {
        const auto slot = static_cast<size_t>(garment.slot);
        if (slot >= outfit.size() || garment.code != outfit[slot] || garment.code == outfits[0][slot]) continue;
        clothes.push_back({.slot = static_cast<int16_t>(clothes.size()),
                           .code = garment.code,
                           .count = CBagItem::kNotCounted,
                           .expiry = std::string(kForever),
                           .name = std::string(garment.name),
                           .equipped = true});
    }
    return clothes;
}

/// The games that a player of the level has played before the stand-in started, so that every card has some to show.
void AddPastGames(PlayerSheet& sheet) {
    const int32_t level = sheet.m_wLevel;
    sheet.m_nWins = level * 4;
    sheet.m_nLosses = level * 3;
    sheet.m_nWins2 = level * 2;
    sheet.m_nLosses2 = level;
    sheet.m_nPerfects = level * 300;
    sheet.m_nGoods = level * 120;
    sheet.m_nBads = level * 30;
    sheet.m_nMisses = level * 15;
}

StandInPlayer MakePlayer(const Persona& persona) {
    StandInPlayer player;
    PlayerSheet& sheet = player.sheet;
    sheet.m_szName = persona.name;
    sheet.m_bySex = persona.sex;
    sheet.m_wLevel = persona.level;
    sheet.m_nExp = persona.exp;
    sheet.m_byBodySize = kStandardBody;
    AddPastGames(sheet);
    sheet.m_nFame = sheet.m_nFamePoints = persona.level * 40;
    sheet.m_nGradePoints = persona.level * 150;
    sheet.m_nOnlineMinutes = persona.level * 90;
    sheet.m_wItemSpace = sheet.m_wWardrobeSpace = 60;
    player.clothes = Outfit(persona.sex == kMale, persona.level / 4);
    // What the player wears travels with his record wherever it goes: the own record, the rooms, the card.
    for (const CBagItem& garment : player.clothes) sheet.worn.push_back(garment.code);
    player.honours = {{.id = kFirstGameHonour, .progress = 1, .equipped = 1, .target = 1},
                      {.id = kWinsHonour, .progress = sheet.m_nWins, .target = 100}};
    sheet.m_abyPlantTip = persona.plants;
    if (persona.familyId == 0) return player;

    sheet.m_nFamilyId = persona.familyId;
    sheet.m_szFamilyName = persona.familyId == kHomeFamilyId ? kHomeFamilyName : kRivalFamilyName;
    sheet.m_byFamilyRole = persona.role;
    sheet.m_bFamilyMember = true;
    sheet.m_wFamilyEmblem = persona.familyId == kHomeFamilyId ? kHomeFamilyEmblem : kRivalFamilyEmblem;
    sheet.m_nFamilyContribution = persona.level * 10;
    return player;
}

constexpr auto kGiftPosition = BagPosition{21};

/// A beginner's record: he has never danced, nor been online before, and has earned nothing that a record counts.
void ClearRecord(StandInPlayer& player) {
    PlayerSheet& sheet = player.sheet;
    sheet.m_wLevel = 1;
    sheet.m_nExp = 0;
    sheet.m_nWins = sheet.m_nLosses = sheet.m_nWins2 = sheet.m_nLosses2 = 0;
    sheet.m_nPerfects = sheet.m_nGoods = sheet.m_nBads = sheet.m_nMisses = 0;
    sheet.m_nFame = sheet.m_nFamePoints = sheet.m_nGradePoints = sheet.m_nOnlineMinutes = 0;
    sheet.m_nFamilyContribution = 0;
    sheet.m_nPuzzlesExchanged = sheet.m_nFlowersReceived = 0;
    sheet.m_abyExchangeCount = {};
    // Neither honour is earned before a game, nor can one that is not earned be worn.
    for (HonourRow& honour : player.honours) {
        if (honour.id == kFirstGameHonour || honour.id == kWinsHonour)
            honour = {.id = honour.id, .target = honour.target};
    }
}

/// Far enough along, and rich enough, to try everything.
StandInPlayer MakeNewcomer(const std::string& account, std::string_view name) {
    const uint8_t sex = Gbk::StartsWithNoCase(account, "girl") ? kFemale : kMale;
    StandInPlayer player = MakePlayer({name, sex, 12, 21000, kHomeFamilyId, kMember});
    player.account = account;
    ShapeFamilyAccount(player);
    player.sheet.m_nGCoin = 50000;
    player.sheet.m_nMCoin = 20000;
    player.sheet.m_nPPoint = 1000;
    player.sheet.m_nYPoint = 100;
    player.sheet.m_abyExchangeCount = {20, 20};
    player.sheet.m_nLuckyCoins = 3000;
    player.sheet.m_nPuzzlesExchanged = 7;
    player.sheet.m_nFlowersReceived = 120;
    player.sheet.m_byMayBecomeStudent = 1;  // A newcomer may still study under a promoter.
    player.friends = {"小月", "阿峰"};
    player.bag = {
        Tool(BagPosition::Horn, 100000, 3, "小喇叭", true), Tool(BagPosition::Horn, 100140, 3, "大喇叭", false),
        Tool(BagPosition::Pen, 100070, 5, "彩色铅笔", false), Tool(BagPosition::LetterPaper, 100730, 1, "信纸", true),
        // Two chat motions: "谢谢" and "转".
        Tool(BagPosition{35}, 101284, 1, "谢谢动作", true), Tool(BagPosition{36}, 101285, 1, "转圈动作", true),
        // The festivals' gifts, at positions that keep nothing in effect; the small bag is the one in use.
        Tool(kGiftPosition, 100965, 3, "红包", true), Tool(kGiftPosition, 100966, 1, "大红包", false),
        Tool(kGiftPosition, 202102, 2, "玫瑰", false), Tool(kGiftPosition, 202103, 2, "巧克力", false)};
    // Two garments in the wardrobe, one of each currency, for the trade-in card.
    const std::vector<CBagItem> spare = Outfit(sex == kMale, 2);
    for (size_t i = 0; i < std::min<size_t>(spare.size(), 2); ++i) {
        CBagItem garment = spare[i];
        garment.slot = -1;
        garment.equipped = false;
        garment.priceKind = i == 0 ? Currency::MCoins : Currency::GCoins;
        player.clothes.push_back(garment);
    }
    AddWardrobe(player);
    AddBagItems(player);
    AddAlchemyItems(player.bag);
    AddBabyItems(player);
    AddWeddingItems(player);
    ShapeMallAccount(player);
    AddMallPets(player);
    AddMallStars(player);
    ShapeRecordStars(player);
    AddPets(player);
    AddPetCabinet(player);
    AddWings(player);
    if (IsBeginner(player)) ClearRecord(player);
    return player;
}

}  // namespace

CBagItem Tool(BagPosition position, int32_t code, int16_t count, std::string name, bool inEffect, Currency price) {
    return {.slot = static_cast<int16_t>(position),
            .code = code,
            .count = count,
            .expiry = std::string(kForever),
            .name = std::move(name),
            .priceKind = price,
            .equipped = inEffect};
}

CPlayerDirectory::CPlayerDirectory() {
    for (const Persona& persona : kComputerPlayers) Add(MakePlayer(persona));
}

StandInPlayer& CPlayerDirectory::Add(StandInPlayer player) {
    player.accountId = kFirstAccountId + static_cast<int32_t>(m_players.size());
    return m_players.emplace_back(std::move(player));
}

CPetInfo* StandInPlayer::FindPet(int32_t id) {
    const auto found = std::ranges::find(sheet.pets, id, &CPetInfo::m_nCode);
    return found == sheet.pets.end() ? nullptr : &*found;
}

StandInPlayer* CPlayerDirectory::Find(std::string_view name) {
    for (StandInPlayer& player : m_players) {
        if (Gbk::EqualNoCase(player.Name(), name)) return &player;
    }
    return nullptr;
}

std::string CPlayerDirectory::FreeName(std::string_view wanted) {
    std::string name(Gbk::Cut(wanted, kMaxNicknameBytes));
    for (int number = 2; Find(name); ++number) {
        const std::string suffix = std::to_string(number);
        name = std::string(Gbk::Cut(wanted, kMaxNicknameBytes - suffix.size())) + suffix;
    }
    return name;
}

StandInPlayer& CPlayerDirectory::OfAccount(const std::string& account) {
    for (StandInPlayer& player : m_players) {
        if (!player.IsComputer() && Gbk::EqualNoCase(player.account, account)) return player;
    }
    return Add(MakeNewcomer(account, FreeName(account)));
}

bool IsBeginner(const StandInPlayer& player) {
    return !player.IsComputer() && Gbk::StartsWithNoCase(player.account, "newbie");
}

CharmAndMvp CharmAndMvpOf(const StandInPlayer& player) {
    constexpr int32_t kCharmPerLevel = 12, kMvpPerLevel = 3;
    constexpr int32_t kTopMvpLevel = 40;
    const int32_t level = player.sheet.m_wLevel;
    CharmAndMvp got{.charm = level * kCharmPerLevel};
    // The charm level of those points, by the table that the charm ranking's level column reads them with.
    got.charmLevel = static_cast<uint8_t>(CharmLevelOfPoints(got.charm));
    if (IsBeginner(player)) return got;
    got.mvp = level * kMvpPerLevel;
    got.mvpLevel = static_cast<uint8_t>(std::min(kTopMvpLevel, level / 2));
    return got;
}

PlayerSheet SheetOf(const StandInPlayer& player) {
    PlayerSheet sheet = player.sheet;
    const CharmAndMvp got = CharmAndMvpOf(player);
    sheet.m_byCharmLevel = got.charmLevel;
    sheet.m_byMvpLevel = got.mvpLevel;
    return sheet;
}

CPlayerDirectory& PlayersOf(CSession& session) {
    return session.Server().State<CPlayerDirectory>();
}

StandInPlayer& PlayerOf(CSession& session) {
    return PlayersOf(session).OfAccount(session.Account());
}

StandInPlayer& FindOrAddOffline(CPlayerDirectory& players, std::string_view name, uint8_t sex, uint16_t level) {
    if (StandInPlayer* known = players.Find(name)) return *known;
    int32_t lastId = 0;
    for (const StandInPlayer& player : players.All()) lastId = std::max(lastId, player.accountId);
    StandInPlayer& added = players.All().emplace_back();
    added.accountId = lastId + 1;
    added.sheet.m_szName = name;
    added.sheet.m_bySex = sex;
    added.sheet.m_wLevel = level;
    added.neverOnline = true;
    AddPastGames(added.sheet);
    return added;
}

uint8_t AddGame(StandInPlayer& player, const GameOutcome& outcome) {
    PlayerSheet& sheet = player.sheet;
    int32_t& wins = outcome.keySequence ? sheet.m_nWins2 : sheet.m_nWins;
    int32_t& losses = outcome.keySequence ? sheet.m_nLosses2 : sheet.m_nLosses;
    ++(outcome.won ? wins : losses);
    sheet.m_nPerfects += outcome.perfect;
    sheet.m_nGoods += outcome.good;
    sheet.m_nBads += outcome.bad;
    sheet.m_nMisses += outcome.miss;
    return AddExperience(sheet, outcome.experience);
}

uint8_t AddExperience(PlayerSheet& sheet, int32_t experience) {
    // The experience stops at the largest that a record can hold rather than wrap round.
    const int64_t total = int64_t{std::max(sheet.m_nExp, 0)} + std::max(experience, 0);
    sheet.m_nExp = static_cast<int32_t>(std::min<int64_t>(total, std::numeric_limits<int32_t>::max()));
    const uint16_t before = sheet.m_wLevel;
    sheet.m_wLevel = LevelOfExp(sheet.m_nExp);
    return static_cast<uint8_t>(std::clamp(sheet.m_wLevel - before, 0, 255));
}
