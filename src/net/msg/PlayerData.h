#pragma once

#include <optional>
#include <span>

#include "base/Math.h"
#include "net/msg/Shapes.h"

// What the server says about a player. Many messages carry some of it, each in a layout of its own. Members named by a
// letter or a number travel with the rest, but nothing in the client depends on what they mean.

enum class Team : uint8_t { Free, A, B, C };
enum class InputDeviceMode : uint8_t { DanceMat, Keyboard };

constexpr uint8_t kFemale = 0;
constexpr uint8_t kMale = 1;

constexpr size_t kAvatarSlotCount = 20;
constexpr size_t kPetSlotCount = 16;
constexpr size_t kCompanionPartCount = 13;
constexpr size_t kRankKindCount = 6;
constexpr size_t kMaxFamilyNameBytes = 12;

constexpr uint16_t kUnknownLevel = 0xFFFF;
/// The location of a player who is in no room.
constexpr uint8_t kInLobby = 255;
/// The motion style of a player who wears no preset outfit; the rooms build 254 from the record as well.
constexpr uint8_t kNoPresetOutfit = 255;
constexpr int32_t kNoPet = -1;
constexpr int32_t kNoBaby = -1;
constexpr size_t kMaxBabyNameBytes = 19;

using Outfit = std::array<int32_t, kAvatarSlotCount>;
/// Four flags, each 1 while the player's plants want that kind of tending.
using PlantTips = std::array<uint8_t, 4>;
using CompanionParts = std::array<int32_t, kCompanionPartCount>;

/// Each kind of item that can be in effect has one position in the bag. Only those that the client asks about by name
/// are listed.
enum class BagPosition : int16_t {
    CharacterBackground = 1,
    Status = 2,  ///< The picture in player lists.
    Pen = 3,
    Horn = 4,
    Radar = 5,
    DoubleCard = 8,
    HandTrail = 15,
    LetterPaper = 16,
    AntiKick = 18,
    Counted = 38,   ///< The one whose count is kept with it.
    RoomItem = 42,  ///< Used on other players of the game room.
    TitleCard = 44,
    PartnerCard = 48,
    LevelHiding = 58,
    RecordHiding = 59,
    Magnifier = 60,
    MoodCard = 67,
    BackgroundCard = 68,
    ListBackground = 69,
    Ring = 72,
};

/// The kinds of item in effect that the item bag's panel lists, one row each, in this order.
constexpr size_t kPanelKindCount = 38;
/// The position of each kind of the panel; none for the three hunting items, which the hunt keeps.
std::optional<BagPosition> PanelKindPosition(size_t kind);
/// The chat interactions, which the bag calls motion cards, in the order of the chat's list.
std::span<const BagPosition> MotionCardPositions();
/// The Monkey expression sets, which the bag calls P cards, in the order of the expression picker.
std::span<const BagPosition> PCardPositions();

/// The code of the item in effect at each bag position.
class CItemsInEffect {
public:
    static constexpr int kPositionCount = 78;

    CItemsInEffect();

    /// Whether an item at that position can be in effect.
    static bool HasSlot(BagPosition position);
    /// What the position holds while nothing is in effect: kNoItem, but 0 for level hiding and the magnifier.
    static int32_t EmptyCode(BagPosition position);

    /// Only for a position that HasSlot.
    int32_t& operator[](BagPosition position) { return m_anCode.at(static_cast<size_t>(position)); }
    int32_t operator[](BagPosition position) const { return m_anCode.at(static_cast<size_t>(position)); }

    bool Has(BagPosition position) const { return HasSlot(position) && (*this)[position] != EmptyCode(position); }
    bool Contains(int32_t code) const;
    void Clear(BagPosition position);

private:
    std::array<int32_t, kPositionCount> m_anCode;
};

enum class PetState : uint8_t { Resting, Carried, Away, Exploring, Unknown = 255 };

struct CPetInfo {
    int32_t m_nCode = kNoPet;  ///< The server's number of this very pet.
    std::string m_szName;
    int32_t m_nKind = 0;  ///< The pet's item code.
    std::string m_szExpiry;
    PetState m_state = PetState::Unknown;
    uint8_t m_byLevel = 0;
    int32_t m_nExp = 0;
    uint16_t m_wSatiety = 0;
    uint16_t m_wMood = 0;
    uint16_t m_wActionPoints = 0;
    bool m_bExpired = false;
    uint8_t m_byStage = 255;  ///< Of its evolution, 1 to 3.
    CompanionParts m_anPart = Filled<kCompanionPartCount>(kNoItem);
    int32_t m_nLearnedMotions = -1;  ///< A bit for each.
    int32_t m_nValueH = -1;

    // The client's own.
    CompanionParts m_anDefaultPart = Filled<kCompanionPartCount>(kNoItem);
    bool m_bMonster = false;
    uint8_t m_byFeature6 = 0;  ///< Follows the owner's.

    /// As players in a room see it, after its code.
    void BlockFields(CFieldIo& io);
    /// As its owner sees it.
    void Fields(CFieldIo& io);
};

struct CBabyInfo {
    std::string m_szName;
    int32_t m_nCode = kNoBaby;  ///< The server's number of this very baby.
    int32_t m_nKind = 0;        ///< 1100000 is a boy, 1100001 a girl.
    uint8_t m_byLevel = 0;
    uint16_t m_wExp = 0;
    uint8_t m_byCharm = 0;
    uint8_t m_byStamina = 0;
    uint8_t m_byCarried = 0;  ///< 1 for the one that goes with the player.
    uint8_t m_byState = 0;    ///< 2 once it is born.
    uint8_t m_byFatherValue = 0;
    uint8_t m_byMotherValue = 0;
    CompanionParts m_anPart = Filled<kCompanionPartCount>(kNoItem);
    CompanionParts m_anDefaultPart = Filled<kCompanionPartCount>(kNoItem);  ///< The client's own.

    /// As part of a player, after its code.
    void BlockFields(CFieldIo& io);
    /// As an entry of the baby list.
    void Fields(CFieldIo& io);
};

/// Where and how a player stands in a waiting room.
struct WalkPose {
    uint8_t direction = 1;
    uint8_t kind = 1;
    Vec3 position;

    void Fields(CFieldIo& io);
};

/// The values that the client keeps just as they arrive.
struct PlayerData {
    std::string m_szName;
    uint8_t m_bySex = kFemale;
    InputDeviceMode m_byDevice = InputDeviceMode::Keyboard;
    uint8_t m_byLocation = kInLobby;  ///< Below 200, a room number.
    uint8_t m_byTitle = 255;          ///< 0 and 255 are none.

    // Relations.
    uint8_t m_byRing = 0;         ///< The couple's ring; 0 is none.
    std::string m_szPartnerName;  ///< The spouse.
    uint8_t m_byLoverState = 0;   ///< The ring shared with the intimate friend.
    std::string m_szLoverName;    ///< The intimate friend.
    int32_t m_nIntimacy = 0;
    int32_t m_nFriendOrder = 0;  ///< The intimacy by which friend lists are sorted.
    uint8_t m_byPromoter = 0;
    uint8_t m_byStudent = 0;
    uint8_t m_byMayBecomeStudent = 0;

    // Progress.
    int32_t m_nExp = 0;  ///< -1 if not known.
    uint16_t m_wLevel = 0;
    int32_t m_nFame = 0;  ///< Decides whose arrival is announced.
    int32_t m_nFamePoints = 0;
    int32_t m_nGradePoints = 0;
    int32_t m_nWeeklyScore = 0;
    uint16_t m_wBadgeBits = 0;
    uint8_t m_byCharmLevel = 0;
    uint8_t m_byMvpLevel = 0;
    int16_t m_wLuck = 0;
    int32_t m_nStepValue = 0;    ///< The angel points, shown against the threshold of the rank below.
    uint8_t m_byStepLevel = 0;   ///< The angel rank, 0 to 10.
    uint8_t m_byGuardian = 255;  ///< The zodiac guardian that has been called; 255 is none.
    int32_t m_nHuntPoints = 0;
    uint8_t m_byOnlineUnlimited = 0;
    int32_t m_nOnlineMinutes = 0;

    // Tallies.
    int32_t m_nWins = 0, m_nLosses = 0;    ///< In the note-chart modes.
    int32_t m_nWins2 = 0, m_nLosses2 = 0;  ///< In the key-sequence mode.
    int32_t m_nPerfects = 0, m_nGoods = 0, m_nBads = 0, m_nMisses = 0;

    // Possessions.
    int32_t m_nGCoin = 0, m_nMCoin = 0;
    int32_t m_nPPoint = 0;
    int32_t m_nYPoint = 0;  ///< Gold leaves.
    uint16_t m_wItemSpace = 0, m_wWardrobeSpace = 0;
    std::array<uint16_t, 8> m_awPuzzlePieces{};
    std::array<uint8_t, 2> m_abyExchangeCount{};  ///< What the daily-task awards are paid with.
    CItemsInEffect m_inEffect;
    int32_t m_nPetCode = kNoPet;
    int32_t m_nBabyCode = kNoBaby;
    int32_t m_nLuckyCoins = 0;  ///< What lucky bags are bought with.

    // What the title cards count.
    int32_t m_nPuzzlesExchanged = 0;
    int32_t m_nFlowersReceived = 0;  ///< Chocolates and roses.
    int32_t m_nRedPacketsGiven = 0;

    // Looks.
    uint8_t m_byBodySize = 0;  ///< From 0, very thin, to 4, very fat.
    uint8_t m_bySkinTone = 0;
    uint8_t m_byMotionStyle = kNoPresetOutfit;
    Outfit m_anBasePart = Filled<kAvatarSlotCount>(kNoItem);

    // Family.
    std::string m_szFamilyName;  ///< Empty without one.
    int32_t m_nFamilyId = 0;
    int16_t m_wFamilyEmblem = -1;
    uint8_t m_byFamilyRole = 255;  ///< 255 head, 2 vice head, 1 manager, 0 member.
    int32_t m_nFamilyContribution = 0;
    bool m_bFamilyMember = false;  ///< False while only an applicant.
    std::string m_szFamilyText;
    uint8_t m_byFamilyFlag = 0;

    // In a room.
    uint8_t m_byBeforeTeam = 0;  ///< As the last change of dress said.
    Team m_byTeam = Team::Free;
    bool m_byReady = false;
    uint8_t m_byGroup = 0;              ///< 0 or 1, as the start of the last match said.
    PlantTips m_abyPlantTip{};          ///< As the room was told on entry.
    int32_t m_nPhotoSticker = kNoItem;  ///< The photo sticker that the seat shows, as the last change of dress said.
    std::array<int32_t, 3> m_anOutfitValue{};  ///< The three values of the outfit, as the last change of dress said.
    int32_t m_nLook = 0;                       ///< As the server last asked for the figure to be dressed again.
    WalkPose m_pose;
    /// Three settings of the player, as a house last heard them; unless 0, the first hides the level on the cards.
    std::array<int32_t, 3> m_anHouseSetting{};
    std::array<uint8_t, 3> m_abyRoomByte{};

    uint8_t m_byStateH = 0;
    uint8_t m_byLoginByte59 = 255;
    int32_t m_nLoginInt61 = 0, m_nLoginInt62 = 0, m_nLoginInt63 = 0, m_nLoginInt75 = 0, m_nLoginInt76 = 0;
    int32_t m_nCodeE = kNoItem;
    int32_t m_nCounterM = 0, m_nCounterW = 0;

    bool IsMale() const { return m_bySex != kFemale; }
    bool IsLevelHidden() const { return m_inEffect.Has(BagPosition::LevelHiding); }

    /// An entry of the channel's player list.
    void ListedFields(CFieldIo& io);
    /// The three cards that hide or reveal what others know of a player.
    void PrivacyFields(CFieldIo& io);
    /// The bare body: avatar slots 1, 2, 3 and 5.
    void BodyFields(CFieldIo& io);
};

struct RankEntry {
    int32_t value = 0;
    uint8_t kind = 0;  ///< 1 to kRankKindCount.

    void Fields(CFieldIo& io) { io(value, kind); }
};

constexpr size_t kMaxTeamNameBytes = 17;

/// The player's partner team, within the own record.
struct PartnerTeamBlock {
    static constexpr int32_t kNoPartner = -1;

    int32_t id = 0;  ///< 0 without a team.
    std::string name;
    uint16_t points = 0;
    bool isFirst = false;  ///< The player is the team's first member, its captain.
    std::array<uint16_t, 2> exchangeCounters{};
    int32_t partnerMarker = kNoPartner;
    std::string partnerName;

    void Fields(CFieldIo& io);
};

/// A player as messages carry one: the plain values, and the lists that the client works into its record.
struct PlayerSheet : PlayerData {
    using Layout = void (PlayerSheet::*)(CFieldIo&);

    std::vector<int32_t> worn;
    /// In a room, only the one that the player carries.
    std::vector<CPetInfo> pets;
    CBabyInfo baby;  ///< Unless m_nBabyCode says there is none.
    std::vector<RankEntry> ranks;
    PartnerTeamBlock team;

    /// Everything that the player is told of themself.
    void OwnFields(CFieldIo& io);
    /// Someone in a room.
    void OccupantFields(CFieldIo& io);
    /// The same with one more value, after a game.
    void ReturnedOccupantFields(CFieldIo& io);
    /// The other resident of a love house.
    void ResidentFields(CFieldIo& io);
    /// What the creator of a room is told of themself.
    void CreatorFields(CFieldIo& io);
    /// The carried pet's code and, if there is one, the pet.
    void CarriedPetFields(CFieldIo& io);

    /// The parts of an occupant, for layouts that put other things between them.
    void PublicFields(CFieldIo& io);
    void OutfitFields(CFieldIo& io);

private:
    void AppearanceFields(CFieldIo& io);
    void CompanyFields(CFieldIo& io);
    void BabyFields(CFieldIo& io);
    void FamilyFields(CFieldIo& io);
    void StandingFields(CFieldIo& io);
};

/// Copies those plain values that `layout` carries and leaves the others of `to` as they are.
void CopyFields(const PlayerSheet& from, PlayerData& to, PlayerSheet::Layout layout);
