/*
 * Passes a player's values, with pets, baby, family and team, through a CFieldIo in fixed orders,
 * and keeps the tables of bag positions. The same function reads or writes, depending on whether
 * the CFieldIo was built on a reader or a writer, so the order of the calls is the layout in both
 * directions. Larger layouts are put together from smaller ones, and some blocks stop early on a
 * value they have just passed. CopyFields uses both directions to copy by layout.
 */
#include "net/msg/PlayerData.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr size_t kMaxPetNameBytes = 15;
constexpr size_t kMaxPetExpiryBytes = 31;
constexpr size_t kMaxOwnFamilyNameBytes = 13;
constexpr size_t kMaxFamilyTextBytes = 259;

// The part that each value in turn belongs to: the third value goes to part 9, the fourth to part
// 2. Each index from 0 to 12 must appear exactly once, or a part would be missed.
constexpr size_t kPetPartOrder[kCompanionPartCount] = {0, 1, 9, 2, 4, 5, 8, 11, 3, 10, 7, 6, 12};

constexpr auto P(int16_t position) {
    return static_cast<BagPosition>(position);
}

// clang-format off
constexpr std::optional<BagPosition> kPanelKindPositions[kPanelKindCount] = {
    BagPosition::Horn, BagPosition::Radar, P(6), P(7), BagPosition::Pen, BagPosition::DoubleCard, P(9), P(10),
    P(11), P(12), P(13), BagPosition::LetterPaper, P(14), P(17), BagPosition::AntiKick, P(19),
    P(20), BagPosition::RoomItem, BagPosition::TitleCard, P(45), P(46), std::nullopt, std::nullopt, std::nullopt,
    P(56), P(57), P(61), BagPosition::LevelHiding, BagPosition::RecordHiding, BagPosition::Magnifier, P(62), P(63),
    P(64), BagPosition::PartnerCard, P(65), P(66), BagPosition::MoodCard, BagPosition::BackgroundCard};
// clang-format on

constexpr BagPosition kMotionCardPositions[] = {P(24), P(25), P(26), P(27), P(28), P(29), P(30), P(31), P(32),
                                                P(33), P(34), P(35), P(36), P(37), P(39), P(40), P(41)};
// The order is the picker's, not that of the numbers.
constexpr BagPosition kPCardPositions[] = {P(55), P(53), P(54), P(52)};

}  // namespace

// Empty both for a kind past the end of the table and for kinds 21 to 23, which have no position.
std::optional<BagPosition> PanelKindPosition(size_t kind) {
    return kind < kPanelKindCount ? kPanelKindPositions[kind] : std::nullopt;
}

std::span<const BagPosition> MotionCardPositions() {
    return kMotionCardPositions;
}

std::span<const BagPosition> PCardPositions() {
    return kPCardPositions;
}

// The array has no initial values of its own, so the loop covers all positions, even those without
// a slot.
CItemsInEffect::CItemsInEffect() {
    for (int i = 0; i < kPositionCount; ++i) m_anCode[i] = EmptyCode(static_cast<BagPosition>(i));
}

// Both ends of a range count: 42 has a slot, 43 has none. No range may reach kPositionCount,
// because operator[] throws from there on.
bool CItemsInEffect::HasSlot(BagPosition position) {
    constexpr std::pair<int, int> kRanges[] = {{1, 20}, {24, 42}, {44, 46}, {48, 48}, {52, 73}, {76, 77}};
    const int index = static_cast<int>(position);
    return std::ranges::any_of(kRanges, [&](auto range) { return index >= range.first && index <= range.second; });
}

int32_t CItemsInEffect::EmptyCode(BagPosition position) {
    return position == BagPosition::LevelHiding || position == BagPosition::Magnifier ? 0 : kNoItem;
}

// The two empty codes are ruled out first; otherwise 0 would be found whenever level hiding or the
// magnifier is not in effect.
bool CItemsInEffect::Contains(int32_t code) const {
    return code != 0 && code != kNoItem && std::ranges::find(m_anCode, code) != m_anCode.end();
}

void CItemsInEffect::Clear(BagPosition position) {
    if (HasSlot(position)) (*this)[position] = EmptyCode(position);
}

// Leaves out the code, which the caller has to pass first, and the three values that only Fields
// adds.
void CPetInfo::BlockFields(CFieldIo& io) {
    io.Text(m_szName, kMaxPetNameBytes)(m_nKind).Text(m_szExpiry, kMaxPetExpiryBytes);
    io(m_state, m_byLevel, m_nExp, m_wSatiety, m_wMood, m_wActionPoints, m_byStage);
    for (const size_t slot : kPetPartOrder) io(m_anPart[slot]);
}

void CPetInfo::Fields(CFieldIo& io) {
    io(m_nCode);
    BlockFields(io);
    io(m_bExpired, m_nLearnedMotions, m_nValueH);
}

void CBabyInfo::BlockFields(CFieldIo& io) {
    io.Text(m_szName, kMaxBabyNameBytes)(m_nKind, m_byLevel, m_wExp, m_byCharm, m_byStamina);
}

// Stamina comes before charm here, but after it in BlockFields.
void CBabyInfo::Fields(CFieldIo& io) {
    io(m_nCode, m_nKind, m_byState, m_byFatherValue, m_byMotherValue).Text(m_szName, kMaxBabyNameBytes);
    io(m_byCarried, m_byLevel, m_wExp, m_byStamina, m_byCharm);
}

void WalkPose::Fields(CFieldIo& io) {
    io(direction, kind, position);
    // One infinite or NaN coordinate makes the sum non-finite, so a single test covers all three.
    // The whole position is then reset, not just the bad coordinate.
    if (!std::isfinite(position.x + position.y + position.z)) position = {};
}

void PlayerData::ListedFields(CFieldIo& io) {
    io.Text(m_szName, kMaxNicknameBytes)(m_wLevel, m_bySex, m_byDevice, m_byLocation, m_inEffect[BagPosition::Status]);
    io(m_byStudent, m_byPromoter, m_inEffect[BagPosition::LevelHiding], m_nFriendOrder);
}

void PlayerData::PrivacyFields(CFieldIo& io) {
    io(m_inEffect[BagPosition::LevelHiding], m_inEffect[BagPosition::RecordHiding], m_inEffect[BagPosition::Magnifier]);
}

void PlayerData::BodyFields(CFieldIo& io) {
    io(m_anBasePart[1], m_anBasePart[2], m_anBasePart[3], m_anBasePart[5]);
}

// An id of 0 ends the block, and on reading the other members keep what they held. The partner's
// name follows only if the marker is not kNoPartner.
void PartnerTeamBlock::Fields(CFieldIo& io) {
    io(id);
    if (id == 0) return;
    io.Text(name, kMaxTeamNameBytes)(points, isFirst, exchangeCounters, partnerMarker);
    if (partnerMarker != kNoPartner) io.Text(partnerName, kMaxNicknameBytes);
}

// Carries the experience but not m_wLevel. The family, baby and team blocks vary in length, so
// what follows them has no fixed offset.
void PlayerSheet::OwnFields(CFieldIo& io) {
    io.Text(m_szName, kMaxNicknameBytes)(m_bySex, m_byRing).Text(m_szPartnerName, kMaxNicknameBytes);
    io(m_byLoverState).Text(m_szLoverName, kMaxNicknameBytes)(m_nIntimacy, m_byDevice);
    io(m_nExp, m_nWins, m_nLosses, m_nWins2, m_nLosses2, m_byCharmLevel, m_byMvpLevel);
    io(m_nPerfects, m_nGoods, m_nBads, m_nMisses);
    io(m_nGCoin, m_nMCoin, m_wItemSpace, m_wWardrobeSpace, m_nPPoint);
    io(m_byBodySize, m_bySkinTone, m_nFame, m_byStateH);
    BodyFields(io);
    ListOf<int32_t>(io, worn);
    FamilyFields(io);
    io(m_nGradePoints, m_nWeeklyScore, m_wBadgeBits, m_nYPoint, m_awPuzzlePieces, m_wLuck, m_nPetCode);
    ListOf<uint8_t>(io, pets);
    BabyFields(io);
    StandingFields(io);
    io(m_nLuckyCoins, m_nPuzzlesExchanged, m_nFlowersReceived, m_nRedPacketsGiven);
}

// An empty name is the whole block. AppearanceFields differs: there the emblem and flag follow
// even an empty name.
void PlayerSheet::FamilyFields(CFieldIo& io) {
    io.Text(m_szFamilyName, kMaxOwnFamilyNameBytes);
    if (m_szFamilyName.empty()) return;
    io(m_nFamilyId, m_wFamilyEmblem, m_byFamilyRole, m_nFamilyContribution, m_bFamilyMember);
    io.Text(m_szFamilyText, kMaxFamilyTextBytes)(m_byFamilyFlag);
}

void PlayerSheet::StandingFields(CFieldIo& io) {
    io(m_byGuardian, m_byOnlineUnlimited, m_nOnlineMinutes, m_byLoginByte59, m_nFamePoints);
    io(m_nLoginInt61, m_nLoginInt62, m_nLoginInt63, team);
    io(m_byMayBecomeStudent, m_byPromoter, m_byStudent, m_abyExchangeCount, m_nStepValue, m_byStepLevel, m_nHuntPoints);
    ListOf<int32_t>(io, ranks);
    io(m_nLoginInt75, m_nLoginInt76);
}

void PlayerSheet::BabyFields(CFieldIo& io) {
    io(m_nBabyCode);
    // Set before the test, so that the baby's code also becomes kNoBaby when there is none.
    baby.m_nCode = m_nBabyCode;
    if (m_nBabyCode != kNoBaby) baby.BlockFields(io);
}

void PlayerSheet::CarriedPetFields(CFieldIo& io) {
    io(m_nPetCode);
    if (m_nPetCode == kNoPet) return;
    // A pet already listed under this code is updated in place, so its values outside the block
    // survive. If pets holds only code 7 and 9 arrives, a second entry is added and 7 stays.
    auto carried = std::ranges::find(pets, m_nPetCode, &CPetInfo::m_nCode);
    if (carried == pets.end()) carried = pets.insert(pets.end(), CPetInfo{.m_nCode = m_nPetCode});
    carried->BlockFields(io);
}

void PlayerSheet::PublicFields(CFieldIo& io) {
    io.Text(m_szName, kMaxNicknameBytes)(m_wLevel, m_byMvpLevel, m_bySex, m_byDevice, m_byTeam, m_byReady);
    AppearanceFields(io);
}

void PlayerSheet::AppearanceFields(CFieldIo& io) {
    io(m_byBodySize, m_bySkinTone, m_byMotionStyle, m_pose);
    io(m_bFamilyMember).Text(m_szFamilyName, kMaxOwnFamilyNameBytes)(m_wFamilyEmblem, m_byFamilyFlag);
    io(m_inEffect[BagPosition::HandTrail], m_nCodeE, m_nCounterM, m_byLoginByte59, m_nFamePoints);
    io(m_nLoginInt61, m_nLoginInt62, m_inEffect[BagPosition::PartnerCard], m_byStepLevel, m_byTitle);
}

void PlayerSheet::CompanyFields(CFieldIo& io) {
    BodyFields(io);
    ListOf<int32_t>(io, worn);
    CarriedPetFields(io);
    BabyFields(io);
    io(m_byGuardian);
}

// Shares its middle parts with an occupant, but has no team, ready flag, room bytes or privacy
// cards.
void PlayerSheet::ResidentFields(CFieldIo& io) {
    io.Text(m_szName, kMaxNicknameBytes)(m_wLevel, m_byMvpLevel, m_bySex, m_byDevice);
    AppearanceFields(io);
    CompanyFields(io);
    ListOf<int32_t>(io, ranks);
}

void PlayerSheet::OutfitFields(CFieldIo& io) {
    CompanyFields(io);
    // The last room byte travels first: values 5, 6, 7 end up as {6, 7, 5}.
    io(m_abyRoomByte[2], m_abyRoomByte[0], m_abyRoomByte[1]);
    ListOf<int32_t>(io, ranks);
}

void PlayerSheet::OccupantFields(CFieldIo& io) {
    PublicFields(io);
    OutfitFields(io);
    PrivacyFields(io);
}

// The extra value stands before the privacy cards, so OccupantFields can't simply be called and
// added to.
void PlayerSheet::ReturnedOccupantFields(CFieldIo& io) {
    PublicFields(io);
    OutfitFields(io);
    io(m_nCounterW);
    PrivacyFields(io);
}

void PlayerSheet::CreatorFields(CFieldIo& io) {
    ListOf<int32_t>(io, ranks);
    PrivacyFields(io);
    io(m_nLoginInt61, m_abyRoomByte[2], m_abyRoomByte[0], m_abyRoomByte[1]);
}

// With CreatorFields, for example, `to` gets the privacy cards, m_nLoginInt61 and the room bytes
// but keeps its name; the ranks are dropped, as PlayerData has no place for them. The work is done
// on a copy because layouts are not const and may change the sheet.
void CopyFields(const PlayerSheet& from, PlayerData& to, PlayerSheet::Layout layout) {
    // Written out and read back over the target's values, so that the layout is the only list of its fields.
    PlayerSheet sheet = from;
    CByteWriter writer;
    CFieldIo out(writer);
    (sheet.*layout)(out);

    // Must come after the writing and before the reading: values that the layout doesn't carry are
    // then already the target's own.
    static_cast<PlayerData&>(sheet) = to;
    CByteReader reader(writer.Data());
    CFieldIo in(reader);
    (sheet.*layout)(in);
    // Only the PlayerData part is assigned; the sheet's lists stay behind.
    to = sheet;
}
