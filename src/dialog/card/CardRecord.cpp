#include "dialog/card/CardRecord.h"

#include <algorithm>

#include "base/Format.h"
#include "data/item/ItemGradeTable.h"
#include "dialog/lobby/PlayerRow.h"

namespace {

constexpr uint16_t kFirstPictureLevel = 191, kLastPictureLevel = 195;
constexpr int32_t kNoFamily = 65535;
constexpr Color kGradedColor = 0xFFFF7487, kGradedShadow = 0xFF6D001A;

/// The first title byte of the ladder, and the bounds that the card gives it; later ladders win a shared byte.
struct CardLadder {
    uint8_t first, low, high;
};
constexpr CardLadder kLadders[] = {{0, 1, 19},      {20, 21, 39},    {40, 41, 59},    {60, 61, 79},
                                   {100, 101, 119}, {120, 121, 139}, {140, 140, 160}, {160, 160, 180}};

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
    record.m_nGames = sheet.m_nWins + sheet.m_nLosses + sheet.m_nWins2 + sheet.m_nLosses2;
    record.SetWornItems(sheet.worn);
    record.FillDefaultAvatar();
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

    if (cached) {
        record.m_bFriend = cached->m_bFriend;
        record.m_bBlacklisted = cached->m_bBlacklisted;
    }
    return record;
}

TitleLook CardTitleOf(const CPlayerInfo& record) {
    TitleLook look;
    const uint8_t code = record.m_byTitle;
    if (!record.m_bHasRanks) {
        for (const CardLadder& ladder : kLadders) {
            if (code < ladder.low || code > ladder.high) continue;
            const TitleCard* card = FindTitleCardOf(ladder.first);
            const size_t row = code - ladder.first;
            look = {card && row < card->rows.size() ? card->rows[row].name : std::string_view{},
                    card ? card->color : kWhite, card ? card->shadow : kBlack};
        }
    }
    if (const ItemGradeEntry* graded = CItemGradeTable(&record, TitleCode::kPuzzles).FindEntry())
        look = {graded->title, kGradedColor, kGradedShadow};
    return look;
}

CardLevel CardLevelOf(uint16_t level) {
    if (level >= kFirstPictureLevel && level <= kLastPictureLevel) return {"", level - kFirstPictureLevel};
    return {"Level:" + LevelText(level), std::nullopt};
}

uint8_t AgeByteOf(std::string_view text) {
    uint32_t value = 0;
    for (const char digit : text) {
        if (digit < '0' || digit > '9') break;
        value = (value * 10 + static_cast<uint32_t>(digit - '0')) & 0xFFFFFF;
    }
    return static_cast<uint8_t>(value);
}
