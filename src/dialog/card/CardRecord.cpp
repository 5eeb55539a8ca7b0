/*
 * Converts what the card receives: a reply becomes a player record, a level becomes a label or a
 * picture index, and leading digits become a byte. The functions keep no state, and the cached
 * record is just read.
 */
#include "dialog/card/CardRecord.h"

#include <algorithm>

#include "base/Format.h"
#include "data/item/ItemGradeTable.h"
#include "dialog/lobby/PlayerRow.h"

namespace {

constexpr int32_t kNoFamily = 65535;

}  // namespace

CPlayerInfo CardRecordOf(const PlayerCardAck& ack, const CPlayerInfo* cached) {
    const PlayerSheet& sheet = ack.sheet;
    const CardValues& card = ack.card;
    CPlayerInfo record(static_cast<const PlayerData&>(sheet));
    record.m_nCharm = card.charm;
    record.m_nMvpPoints = card.mvp;
    record.m_nWins3 = card.teamWins;
    record.m_nLosses3 = card.teamLosses;
    record.UpdateLevel();
    record.UpdateGrade();
    // Draws are left out of this sum; the statistics page adds them to its own divisor.
    record.m_nGames = sheet.m_nWins + sheet.m_nLosses + sheet.m_nWins2 + sheet.m_nLosses2;
    record.SetWornItems(sheet.worn);
    record.FillDefaultAvatar();
    // A family name without membership is not shown as a family: the name is emptied and the id
    // set to kNoFamily.
    if (!record.m_szFamilyName.empty() && !record.m_bFamilyMember) {
        record.m_nFamilyId = kNoFamily;
        record.m_szFamilyName.clear();
    }

    // A count past the slots is the server's fault; the surplus is left out.
    record.m_byPetCount = static_cast<uint8_t>(std::min(sheet.pets.size(), kPetSlotCount));
    for (size_t slot = 0; slot < record.m_byPetCount; ++slot) {
        record.m_apPet[slot] = sheet.pets[slot];
        if (sheet.pets[slot].m_state == PetState::Carried) record.SetCurPet(slot);
        record.m_byMaxPetLevel = std::max(record.m_byMaxPetLevel, sheet.pets[slot].m_byLevel);
    }
    if (sheet.m_nBabyCode != kNoBaby) record.m_pBaby = sheet.baby;
    record.SetRanks(sheet.ranks);

    // Without a cached record both marks stay as the new record was constructed.
    if (cached) {
        record.m_bFriend = cached->m_bFriend;
        record.m_bBlacklisted = cached->m_bBlacklisted;
    }
    return record;
}

CardLevel CardLevelOf(uint16_t level) {
    if (level >= kFirstEmblemLevel && level <= kLastEmblemLevel) return {"", level - kFirstEmblemLevel};
    return {"Level:" + LevelText(level), std::nullopt};
}

uint8_t AgeByteOf(std::string_view text) {
    uint32_t value = 0;
    for (const char digit : text) {
        if (digit < '0' || digit > '9') break;
        // Keeping 24 bits stops the multiplication by ten from overflowing on long input and
        // leaves the low byte unchanged. "300" ends as 300 - 256 = 44.
        value = (value * 10 + static_cast<uint32_t>(digit - '0')) & 0xFFFFFF;
    }
    return static_cast<uint8_t>(value);
}
