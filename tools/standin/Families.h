#pragma once

#include <optional>
#include <string>
#include <vector>

#include "net/Msg.h"
#include "net/msg/Item.h"
#include "net/msg/RoomTypes.h"
#include "standin/Mailboxes.h"
#include "standin/Players.h"

class CSession;
class CStandIn;
struct CBagItem;
struct ItemOffer;
struct PlayerCardAck;
struct GradeTallies;
struct StandInPlayer;
struct StandInRoom;
struct StandInLoveHouse;
struct StandInSong;

// Each message family adds its handlers to the server, from a file of its own in families/.

/// A request of an id that has two forms, kept unread until its handler knows which form it is.
template <MsgId Id>
struct TwoFormMsg {
    static constexpr MsgId kId = Id;
    Bytes bytes;

    void Fields(CFieldIo& io) { io.Rest(bytes); }
};

void ServeAllFamilies(CStandIn& server);
/// The player's record as the player is told it at login.
void SendOwnRecord(CSession& session);
/// The player's money, with the discount card worn, as the client keeps it in the own record.
void SendBalances(CSession& session);

/// Whether a client may send this before it has logged in.
bool IsLoginRequest(MsgId id);

void ServeLogin(CStandIn& server);
void ServeCatalogue(CStandIn& server);
/// Every row of the sale list, by rising row id; the mall's rows keep to ranges of their own (families/MallRows.h).
std::vector<ItemOffer> CatalogueOffers();
/// The love house: coming in and leaving, its facts, disbanding, decoration and the housemate's chat (LoveHouse.cpp).
void ServeLoveHouse(CStandIn& server);
void ServePastimes(CStandIn& server);
/// The world boss's notice, when the hall asks for it.
void ServeWorldBoss(CStandIn& server);
void ServeActivitySummary(CStandIn& server);
void ServeChat(CStandIn& server);
void ServeChannels(CStandIn& server);
void ServeServerList(CStandIn& server);
void ServePlayers(CStandIn& server);
void ServeFriends(CStandIn& server);
/// The player card: every player's record, and the own profile kept for the next card.
void ServeCard(CStandIn& server);
/// A player's card as the player of the session is shown it: the record with the figures that only the card adds.
PlayerCardAck CardOf(CSession& session, const StandInPlayer& player);
/// The own card's promoter windows: applications, students, the own promoter and study points.
void ServeCardPromoter(CStandIn& server);
/// The card's zodiac: stars, trials and the guardians and angels that they let a player call.
void ServeCardZodiac(CStandIn& server);
/// The card's achievements: what each player owns and the own player's six slots.
void ServeCardEfforts(CStandIn& server);
/// The card's outfit bag: the discount on a whole outfit, and its purchase into the own wardrobe.
void ServeCardOutfit(CStandIn& server);
/// The card's collections: badges, family badges, puzzle sets and angel levels of the sample players, merging a
/// set and the angel certification.
void ServeCardHonour(CStandIn& server);
void ServeSocial(CStandIn& server);
/// The rights status of the player whose card asks for its background; registered after the bag, whose answer goes
/// first.
void ServeCardRights(CStandIn& server);
/// The mailboxes, and what mails bring: gifts, bills and requests.
void ServeMail(CStandIn& server);
/// Into the player's mailbox.
void PostMail(CSession& session, StandInPlayer& to, std::string sender, std::string title, std::string content,
              MailAttachment attachment = {});
/// Lovers and intimate friends, their rings, badges and certificates. Registered after the mail, whose forms of 6504
/// and 6510 it leaves alone.
void ServeWedding(CStandIn& server);
/// Whether the player's 6504 or 6510 answers a question that the server put to a screen, rather than a mail.
bool AwaitsScreenAnswer(CSession& session, MsgId id);
/// The rings and the forgetting potion of a newcomer's bag.
void AddWeddingItems(StandInPlayer& player);
void ServeLobby(CStandIn& server);
void ServeRoom(CStandIn& server);
void ServeMatches(CStandIn& server);
void ServeFamilyLookups(CStandIn& server);
/// Founding, joining and leaving families, and what their heads and managers change.
void ServeFamilyCentre(CStandIn& server);
/// Coming into and leaving family rooms, their notice, clock and chat.
void ServeFamilyRoom(CStandIn& server);
/// Who is in a family room, and the furniture a family owns and places.
void ServeFamilyFurniture(CStandIn& server);
/// The family shop: buying furniture and props, and the family mail.
void ServeFamilyShop(CStandIn& server);
/// The family message board.
void ServeFamilyBoard(CStandIn& server);
/// The family's sign-in board and treasury.
void ServeFamilyTreasury(CStandIn& server);
/// The special and family badges that a player exchanges.
void ServeBadgeExchange(CStandIn& server);
void ServePlay(CStandIn& server);
/// Between the last player's 4027, or a round's end, and the song.
constexpr uint32_t kStartDelayMs = 3000;
/// The song of a match's round: the installation's songs in turn.
const StandInSong& SongOfRound(CStandIn& server, uint8_t round);
/// From a match round's start notice until its song has had time to end on every screen, and a little more.
uint32_t MatchRoundMs(CStandIn& server, RoomMode kind, uint8_t round);
/// What a step report's grades score here.
int32_t PointsOf(const GradeTallies& tallies);
/// The stage match's verdicts, rows and end, after ServePlay has relayed the reports.
void ServeStageMatch(CStandIn& server);
/// What a game's results give the player of each seat; an empty one gives nothing.
using SeatOutcomes = std::array<std::optional<GameOutcome>, kSeatCount>;
/// Every game's end: what its results give goes into the records of the room's players, and the room's next game
/// starts afresh. The levels that each seat has gained, which the results tell.
std::array<uint8_t, kSeatCount> EndStandInGame(CStandIn& server, StandInRoom& room, const SeatOutcomes& outcomes = {});
/// Each person of the room's seats is sent his record again, after the results: a client adds the levels that the
/// results tell to the room's records and then takes its own record as it comes.
void TellOwnRecords(const StandInRoom& room);
/// The score of each seat that takes part in a game's results.
using SeatScores = std::array<std::optional<int32_t>, kSeatCount>;
/// The placement of each seat with a score in a game's results, from 1: in a room without teams each player's own
/// (equal scores in seat order); in a room of teams his team's, for all its members, the teams in the order of their
/// best players' scores (equal ones in team order), as the play screens rank them. 0 for a seat without a score.
std::array<uint8_t, kSeatCount> PlacesOf(const StandInRoom& room, const SeatScores& scores);
/// Whether the results' `placement` among `players` is a win, as the results dialogs show it: the front half of a
/// room without teams, a single player always, the front half of the teams otherwise.
bool WinsGame(const StandInRoom& room, uint8_t placement, size_t players);
/// The key-sequence mode's judged bars, relayed to the room with a score.
void ServeKeySequence(CStandIn& server);
/// The puzzle pieces: tasks, pieces, transforms, exchanges and the puzzle titles.
void ServePieces(CStandIn& server);
/// Alchemy: the stock, attempts and the handbook's stones.
void ServeRefine(CStandIn& server);
/// The treasure house: each account's jars, counters and finds, and a cycle of prizes.
void ServeTreasureHouse(CStandIn& server);
/// The materials and stones of a newcomer's bag.
void AddAlchemyItems(std::vector<CBagItem>& bag);
/// The item bag's uses, space, deleting and selling.
void ServeBag(CStandIn& server);
/// The angels: bouquets and devotion, wishes, the public lists and the gift showcase.
void ServeAngels(CStandIn& server);
/// The daily tasks, their awards and the ranking's reward packs.
void ServeTasks(CStandIn& server);
/// How many of today's daily tasks the player has not done yet, taken or not.
uint8_t UnfinishedDailyTasksOf(CSession& session);
/// The babies: their records, breeding, naming, carrying and items; and the room item's use.
void ServeBabies(CStandIn& server);
/// A newcomer's unborn baby, the breeding and baby items, and a room item in effect.
void AddBabyItems(StandInPlayer& player);
/// The item mall's purchases for oneself: items, pets, gold leaves (MallBuy.cpp).
void ServeMallBuy(CStandIn& server);
/// Gifts with a letter: items, pets and bundles (MallGifts.cpp).
void ServeMallGifts(CStandIn& server);
/// Whether `recipient` may be given the item `code`: clothes only of their own sex (MallGifts.cpp).
bool CanBeGiven(const StandInPlayer& recipient, int32_t code);
/// Mails `offer` to `recipient` with the giver's letter, as a gift bought in the mall; gives the fame that it brings
/// the giver (MallGifts.cpp).
int32_t MailGift(CSession& session, StandInPlayer& recipient, std::string title, std::string message,
                 const ItemOffer& offer);
/// Bills that a friend pays, and the whole outfit and cart (MallBills.cpp).
void ServeMallBills(CStandIn& server);
/// A bill from `from` for the mall's row `offer`, into the payer's mailbox, at its price (Mail.cpp).
void PostBill(CSession& session, StandInPlayer& to, const StandInPlayer& from, const ItemOffer& offer,
              std::string petName);
/// What the mall is told: money, discounts, vouchers, equipment and levels (MallMessages.cpp).
void ServeMallMessages(CStandIn& server);
/// The pets' status and outings as the mall asks for them (MallPets.cpp).
void ServeMallPets(CStandIn& server);
/// The flash sale on its repeating period (MallSale.cpp).
void ServeMallSale(CStandIn& server);
/// The own star agency: its company, clocks and shelves (StarAgency.cpp).
void ServeStarAgency(CStandIn& server);
/// The own stars' costumes: what they wear and what they buy (MallStars.cpp).
void ServeMallStars(CStandIn& server);
/// The star agency's productions, their speed-ups and the daily report (StarProduction.cpp).
void ServeStarProduction(CStandIn& server);
/// The star agency's academy, research room and talent scout, and their upgrades (StarFacilities.cpp).
void ServeStarFacilities(CStandIn& server);
/// The star agency's street and the visits to friends' agencies (StarStreet.cpp).
void ServeStarStreet(CStandIn& server);
/// The mall's accounts by the prefix of their names: the level, the discount card (MallMessages.cpp).
void ShapeMallAccount(StandInPlayer& player);
/// A pet, by the prefix of the account (MallPets.cpp).
void AddMallPets(StandInPlayer& player);
/// Stars of the own agency, by the prefix of the account (MallStars.cpp).
void AddMallStars(StandInPlayer& player);
/// The stars' levels and contracts, and the agencies' rankings (StarRecords.cpp).
void ServeStarRecords(CStandIn& server);
/// A full wardrobe for the first male star, with two costumes that have run out, and the experience of a level for
/// the first female star (StarRecords.cpp).
void ShapeRecordStars(StandInPlayer& player);
/// The pet window's requests: the pet list, carrying, resting, outings, recall, abandoning, renewal (Pets.cpp).
void ServePets(CStandIn& server);
/// A newcomer's pets (Pets.cpp).
void AddPets(StandInPlayer& player);
/// The pets' cabinet: clothes, items, motions, evolution, the renewal of pet clothes (PetCabinet.cpp).
void ServePetCabinet(CStandIn& server);
/// A newcomer's pet clothes and pet items (PetCabinet.cpp).
void AddPetCabinet(StandInPlayer& player);
/// The monster handbook: the list of monsters and taming (MonsterBook.cpp).
void ServeMonsterBook(CStandIn& server);
/// Partner teams: creation, members, sign-up, rewards (Partners.cpp).
void ServePartners(CStandIn& server);
/// Growth wings: their levels and tasks (Wings.cpp).
void ServeWings(CStandIn& server);
/// A newcomer's growth wings (Wings.cpp).
void AddWings(StandInPlayer& player);
/// The rainbow tasks and their changes (RainbowTasks.cpp).
void ServeRainbowTasks(CStandIn& server);
/// The running activities, their prize file and the prizes' exchange (Activities.cpp).
void ServeActivities(CStandIn& server);
/// The nine player rankings of the web-page screen: the overall one of 95 places, the level one of 500, and the own
/// player placed in the overall, level and charm rankings only.
void ServeRankings(CStandIn& server);
/// The session's player's place in the overall ranking, 0 where he has none ("未上榜").
int32_t OverallPlaceOf(CSession& session);
/// The PK line's contest: its matches, the sign-up, the flowers given and who gave them (Events.cpp).
void ServeEvents(CStandIn& server);
/// Invitations to live together in a love house (CohabitInvitation.cpp).
void ServeCohabitInvitation(CStandIn& server);
/// The roommate board: a few posts to begin with, one more of each player's, read and edited.
void ServeRoommates(CStandIn& server);
/// The love house's three tasks of each client, done a few seconds after they are accepted, and the guide tasks.
void ServeLoveTasks(CStandIn& server);
/// The love house's residents: their item packs, a change of dress for the housemate, and the computer housemate's
/// pet, baby and badges.
void ServeLoveHouseResidents(CStandIn& server);
/// The own house's plant and the love houses' pots: sowing, care, games, harvest and its draw, the grow log and the
/// friends' gardens.
void ServePlants(CStandIn& server);
/// `inviter`, a resident, has asked the housemate to care for `pot` together (`care`): only an answer to just that
/// question gives the care (Plants.cpp).
void InvitedToCareTogether(CStandIn& server, const StandInLoveHouse& house, const std::string& inviter, uint8_t pot,
                           uint8_t care);
/// How many of the player's plants are ripe: the own pot's and the love house's.
uint8_t RipePlantsOf(CSession& session);
/// The house wardrobe's wear, renewal, sale, split and more room.
void ServeWardrobe(CStandIn& server);
/// Puts every garment into the wardrobe and adds the sample's pieces and tools there.
void AddWardrobe(StandInPlayer& player);
/// The use of a tool or package kept in the wardrobe; none for a code that is not kept there.
std::optional<UseItemAck> UseWardrobeItem(StandInPlayer& player, int32_t code);
/// After a piece has been put on: the dated piece is offered a price.
void OfferWardrobeSale(CSession& session, const CBagItem& worn);
/// A sale by one of the wardrobe's slots, of the piece whose price was told last; false for another slot.
bool SellWardrobePiece(CSession& session, uint16_t slot);
void RenewWardrobePiece(CSession& session, const RenewItemReq& request);
/// The result of renewing a pet's piece by that offer or code; none when the pets own no such piece.
std::optional<int32_t> RenewPetClothes(StandInPlayer& player, int32_t option);
/// The facts of a love house and the parting of permanent garments (HouseInfo.cpp).
void ServeHouseInfo(CStandIn& server);
/// The love house's photo booth: the invitation, each change passed to the other resident, and the photo.
void ServePhotoBooth(CStandIn& server);
/// Walking and resting in the love house, and what the computer housemate does there.
void ServeLoveHouseSeats(CStandIn& server);
/// The love house's two-person motions: the computer housemate asks for one once it has come in.
void ServeInterMotion(CStandIn& server);
