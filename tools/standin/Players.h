#pragma once

#include <list>
#include <set>

#include "net/msg/Family.h"
#include "net/msg/Item.h"
#include "net/msg/Player.h"
#include "net/msg/Star.h"

class CSession;
class CStandIn;

/// The period of goods that never run out, as the bag and the wardrobe show it.
constexpr std::string_view kForever = "永久";

/// Everything that the server knows of one player. It lasts as long as the server, across logins.
struct StandInPlayer {
    int32_t accountId = 0;
    std::string account;          ///< Empty for a computer player.
    CSession* session = nullptr;  ///< While the account is logged in.

    /// Goes into messages as it is, but for the charm and MVP levels that `SheetOf` adds. Whoever changes the
    /// experience keeps the level in step.
    PlayerSheet sheet;
    std::vector<CBagItem> clothes, bag;
    std::vector<CBagItem> petItems;  ///< The pets' clothes and items (families/PetCabinet.cpp).
    int32_t certificate = 0;         ///< The couple certificate in use.
    std::vector<CBabyInfo> babies;
    std::vector<HonourRow> honours;
    uint8_t honourSlots = 5;  ///< How many honours the player can show at once.
    std::vector<FamilyBadge> familyBadges;
    std::set<std::string> friends, blacklist;
    std::vector<StarSheet> stars;        ///< Of the player's star agency.
    std::vector<StarItemRow> starItems;  ///< What those stars own and wear.
    /// A computer player who has only a name, a card and an agency, and is never online.
    bool neverOnline = false;

    const std::string& Name() const { return sheet.m_szName; }
    bool IsComputer() const { return account.empty(); }
    /// Computer players always are, but for those who never come: the friends that some accounts have.
    bool IsOnline() const { return session || (IsComputer() && !neverOnline); }
    /// Null if the player keeps no pet of that id.
    CPetInfo* FindPet(int32_t id);
    /// The fame that an answer tells the player of ("获得%d知名度"). It counts in both of the record's fame figures:
    /// the hall's and the dance place's panels show the one, the card, the match lobby and the rankings the other.
    void GainFame(int32_t points) {
        sheet.m_nFame += points;
        sheet.m_nFamePoints += points;
    }
};

/// The computer players, then everyone who has ever logged in. Reach it as `server.State<CPlayerDirectory>()`.
class CPlayerDirectory {
public:
    CPlayerDirectory();

    /// Addresses are stable.
    std::list<StandInPlayer>& All() { return m_players; }
    /// In any letter case; null if nobody has the name.
    StandInPlayer* Find(std::string_view name);
    /// An account's first use makes it a player, named after it.
    StandInPlayer& OfAccount(const std::string& account);

private:
    StandInPlayer& Add(StandInPlayer player);
    std::string FreeName(std::string_view wanted);

    std::list<StandInPlayer> m_players;
};

CPlayerDirectory& PlayersOf(CSession& session);
/// The player of that name, or a new one who has no account and is never online, with the next account id.
StandInPlayer& FindOrAddOffline(CPlayerDirectory& players, std::string_view name, uint8_t sex, uint16_t level);
/// A permanent tool of the bag, bought with M coins unless `price` says otherwise.
CBagItem Tool(BagPosition position, int32_t code, int16_t count, std::string name, bool inEffect = false,
              Currency price = Currency::MCoins);
/// What the item bag has to show a newcomer.
void AddBagItems(StandInPlayer& player);
/// An account named "newbie..." is a beginner, who has just begun: whatever keeps what a player has done (his card,
/// his tasks, his wings, his agency and its stars) shows nothing done yet. Every other account is a player of some
/// standing, made from the same sample.
bool IsBeginner(const StandInPlayer& player);
/// A player's charm and MVP points, and their levels. No game here awards either, so both grow with his level; a
/// beginner has been no game's MVP.
struct CharmAndMvp {
    int32_t charm = 0, mvp = 0;
    uint8_t charmLevel = 0, mvpLevel = 0;
};
CharmAndMvp CharmAndMvpOf(const StandInPlayer& player);
/// The player's record as it goes to the clients: the sheet, with the charm and MVP levels of `CharmAndMvpOf`, so
/// that his own record, his place in a room and his card carry the same.
PlayerSheet SheetOf(const StandInPlayer& player);
/// Only for a session that has logged in.
StandInPlayer& PlayerOf(CSession& session);

/// What one game's results give a player.
struct GameOutcome {
    bool keySequence = false;  ///< Counted with the key-sequence games rather than the note-chart ones.
    bool won = false;
    int32_t experience = 0;
    /// The judgements, which the statistics page adds up; a key-sequence Great or Cool counts as good.
    int32_t perfect = 0, good = 0, bad = 0, miss = 0;
};
/// Adds experience to a record, the level in step with it by the client's own table; the levels gained.
uint8_t AddExperience(PlayerSheet& sheet, int32_t experience);
/// Adds a game to the player's record, the level in step with the new experience by the client's own table; the
/// levels that the game has gained.
uint8_t AddGame(StandInPlayer& player, const GameOutcome& outcome);

// The families that the players belong to.
constexpr int32_t kHomeFamilyId = 1;
constexpr int32_t kRivalFamilyId = 2;
constexpr std::string_view kHomeFamilyName = "星光舞团";
constexpr std::string_view kRivalFamilyName = "午夜节拍";
/// The small emblems of their members, as the sample draws them.
constexpr int16_t kHomeFamilyEmblem = 5, kRivalFamilyEmblem = 2;
