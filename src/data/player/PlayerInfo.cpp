/*
 * Turns the records that the server sends into one player's state, then adjusts tool counts,
 * balances and pets as play goes on. ApplyOwnRecord and ApplyOccupant both copy the raw fields
 * first, because the later steps read them, then dress the player and settle pets, baby and ranks.
 * Worn items pass from SetWornItems through AddWornItem to PlaceWornItem, and FillDefaultAvatar
 * closes the gaps last. The current pet is an index into m_apPet, so code that needs the pet
 * itself goes through GetCurPet, which checks the index.
 */
#include "data/player/PlayerInfo.h"

#include <algorithm>

#include "base/Math.h"
#include "data/player/DressInfo.h"
#include "data/player/Levels.h"
#include "net/msg/Pet.h"

namespace {

constexpr size_t kBodySlotCount = 6;
constexpr int32_t kFirstMalePart = 900001;
constexpr int32_t kFirstFemalePart = 900007;

/// Two codes stand for the same tool.
int32_t CountedCode(int32_t code) {
    return code == 101227 ? 100964 : code;
}

}  // namespace

void CPlayerInfo::ApplyOwnRecord(const PlayerSheet& sheet) {
    CopyFields(sheet, *this, &PlayerSheet::OwnFields);
    m_byRingCopy = m_byRing;
    UpdateLevel();
    UpdateGrade();
    UpdatePointLevel();
    SetWornItems(sheet.worn);
    FillDefaultAvatar();

    m_byPetCount = static_cast<uint8_t>(std::min(sheet.pets.size(), kPetSlotCount));
    m_curPetSlot.reset();
    for (size_t slot = 0; slot < m_byPetCount; ++slot) {
        const CPetInfo& pet = sheet.pets[slot];
        m_apPet[slot] = pet;
        // If several pets are marked as carried, the last one wins; if none is, the reset above
        // leaves the player without a current pet.
        if (pet.m_state == PetState::Carried) m_curPetSlot = slot;
        // The maximum only rises here: with 30 held, pets of levels 12 and 25 leave it at 30.
        m_byMaxPetLevel = std::max(m_byMaxPetLevel, pet.m_byLevel);
    }
    if (m_nBabyCode != kNoBaby) m_pBaby = sheet.baby;
    MergeRanks(sheet.ranks);
}

void CPlayerInfo::ApplyOccupant(const PlayerSheet& sheet, PlayerSheet::Layout layout, bool isOwn) {
    CopyFields(sheet, *this, layout);
    SetWornItems(sheet.worn);
    FillDefaultAvatar();

    const auto carried = std::ranges::find(sheet.pets, m_nPetCode, &CPetInfo::m_nCode);
    // A pet that the sheet does not list cannot be shown, so the current slot is cleared even for
    // the own player. If it is listed, the own player's slot and pet data stay untouched.
    if (carried == sheet.pets.end()) m_curPetSlot.reset();
    else if (!isOwn) CarryPet(*carried);
    if (m_nBabyCode != kNoBaby) m_pBaby = sheet.baby;
    SetRanks(sheet.ranks);
}

void CPlayerInfo::SetWornItems(std::span<const int32_t> codes, FeatureRule rule) {
    m_anEquip.fill(kNoItem);
    // Drops all features except the one that the screens set, which no worn code would bring back.
    m_abyFeature &= Features().set(Feature::kSetByScreens);
    for (const int32_t code : codes) AddWornItem(code, rule);
}

void CPlayerInfo::AddWornItem(int32_t code, FeatureRule rule) {
    const Features features = rule(code);
    m_abyFeature |= features;
    // Must run before the new item is placed, while the hand slot still holds the earlier one. The
    // base part may still be kNoItem at this point; FillDefaultAvatar fills it afterwards.
    if (features[Feature::kReplacesHandRide] && rule(m_anEquip[kHandSlot])[Feature::kHandRide]) {
        m_anEquip[kHandSlot] = m_anBasePart[kHandSlot];
        m_abyFeature.reset(Feature::kHandRide);
    }
    PlaceWornItem(code);
}

void CPlayerInfo::PlaceWornItem(int32_t code) {
    if (const auto slot = AvatarSlotOfItem(code)) m_anEquip[*slot] = code;
}

void CPlayerInfo::FillDefaultAvatar() {
    const int32_t firstPart = IsMale() ? kFirstMalePart : kFirstFemalePart;
    for (size_t slot = 0; slot < kBodySlotCount; ++slot) {
        // The parts are numbered in slot order: slot 2 gets 900003 for a man and 900009 for a
        // woman. The base part comes first because the next line falls back on it.
        if (m_anBasePart[slot] == kNoItem) m_anBasePart[slot] = firstPart + static_cast<int32_t>(slot);
        if (m_anEquip[slot] == kNoItem) m_anEquip[slot] = m_anBasePart[slot];
    }
}

void CPlayerInfo::UpdateLevel() {
    m_wLevel = LevelOfExp(m_nExp);
}

void CPlayerInfo::UpdatePointLevel() {
    m_wFameLevel = FameLevelOfPoints(m_nFamePoints);
}

void CPlayerInfo::UpdateGrade() {
    m_wGrade = GradeOfPoints(m_nGradePoints);
}

void CPlayerInfo::SetRanks(std::span<const RankEntry> ranks) {
    m_anRank.fill(-1);
    MergeRanks(ranks);
}

void CPlayerInfo::MergeRanks(std::span<const RankEntry> ranks) {
    if (!ranks.empty()) m_bHasRanks = true;
    for (const RankEntry& rank : ranks) {
        // Kinds count from 1 and the array from 0, so kind 3 lands at index 2; a kind out of range
        // is skipped.
        if (rank.kind >= 1 && rank.kind <= kRankKindCount) m_anRank[rank.kind - 1] = rank.value;
    }
}

const CPetInfo* CPlayerInfo::GetCurPet() const {
    if (!m_curPetSlot || *m_curPetSlot >= kPetSlotCount) return nullptr;
    const auto& pet = m_apPet[*m_curPetSlot];
    return pet ? &*pet : nullptr;
}

CPetInfo* CPlayerInfo::GetCurPet() {
    return const_cast<CPetInfo*>(std::as_const(*this).GetCurPet());
}

void CPlayerInfo::CarryPet(const CPetInfo& pet) {
    m_nPetCode = pet.m_nCode;
    m_curPetSlot.reset();
    if (pet.m_nCode == kNoPet) return;

    // Must search before anything is stored, because the old entry supplies the fields carried
    // over below.
    const auto known =
        std::ranges::find_if(m_apPet, [&](const auto& held) { return held && held->m_nCode == pet.m_nCode; });
    CPetInfo carried = pet;
    if (known != m_apPet.end()) {
        // Only the pet's owner is told these.
        carried.m_bExpired = (*known)->m_bExpired;
        carried.m_nLearnedMotions = (*known)->m_nLearnedMotions;
        carried.m_nValueH = (*known)->m_nValueH;
    }
    m_curPetSlot = known == m_apPet.end() ? 0 : static_cast<size_t>(known - m_apPet.begin());
    m_apPet[*m_curPetSlot] = std::move(carried);
}

void CPlayerInfo::ApplyPetStatus(const PetStatusAck& status) {
    CPetInfo* pet = GetCurPet();
    if (!pet) return;
    pet->m_byLevel = status.level;
    pet->m_nExp = status.exp;
    pet->m_wSatiety = static_cast<uint16_t>(status.satiety);
    pet->m_wMood = static_cast<uint16_t>(status.mood);
    pet->m_wActionPoints = static_cast<uint16_t>(status.actionPoints);
}

int32_t CPlayerInfo::GetItemCount(int32_t code) const {
    const auto found = m_mapItemCount.find(CountedCode(code));
    return found == m_mapItemCount.end() ? 0 : found->second;
}

void CPlayerInfo::AddItemCount(int32_t code, int32_t amount) {
    // Creates a missing entry at zero, whereas GetItemCount looks up without inserting. Both go
    // through CountedCode, so 101227 and 100964 share one count.
    int32_t& count = m_mapItemCount[CountedCode(code)];
    count = SaturatingAdd(count, amount);
}

int32_t& CPlayerInfo::Balance(Currency currency) {
    switch (currency) {
    case Currency::MCoins: return m_nMCoin;
    case Currency::Points: return m_nPPoint;
    case Currency::GoldLeaves: return m_nYPoint;
    case Currency::GCoins: break;
    }
    return m_nGCoin;
}

void CPlayerInfo::Credit(Currency currency, int32_t amount) {
    int32_t& balance = Balance(currency);
    balance = SaturatingAdd(balance, amount);
}

void CPlayerInfo::Pay(Currency currency, int32_t cost) {
    int32_t& balance = Balance(currency);
    balance = SaturatingSub(balance, cost);
}

void CPlayerInfo::UseHornItem(HornSize size) {
    const int32_t horn = size == HornSize::Small ? ItemCode::kSmallHorn : ItemCode::kBigHorn;
    if (m_inEffect[BagPosition::Horn] == horn) UseUp(BagPosition::Horn);
    if (std::ranges::count(ItemCode::kPens, m_inEffect[BagPosition::Pen]) != 0) UseUp(BagPosition::Pen);
}

void CPlayerInfo::UseUp(BagPosition position) {
    // Reads the code from the position before clearing it. A count of 2 drops to 1 and the item
    // stays in effect; a count of 1 drops to 0 and the position is emptied.
    if (--m_mapItemCount[m_inEffect[position]] < 1) m_inEffect.Clear(position);
}

int32_t CPlayerInfo::GetInteractionItem(size_t interaction) const {
    const auto positions = MotionCardPositions();
    return interaction < positions.size() ? m_inEffect[positions[interaction]] : kNoItem;
}

bool CPlayerInfo::HasMonkeySet(size_t set) const {
    const auto positions = PCardPositions();
    return set < positions.size() && m_inEffect.Has(positions[set]);
}
