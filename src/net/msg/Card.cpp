/*
 * Lays out the player card field by field over a PlayerSheet and a CardValues together, since the
 * wire mixes members of both. The family, the personal data and the baby travel only when values
 * handled before them say so, which makes the order of the calls part of the format.
 */
#include "net/msg/Card.h"

namespace {

constexpr size_t kMaxFamilyBytes = 13;
constexpr size_t kMaxFamilyTextBytes = 259;
constexpr size_t kMaxRelationTextBytes = 259;

void FamilyFields(CFieldIo& io, PlayerSheet& sheet) {
    io.Text(sheet.m_szFamilyName, kMaxFamilyBytes);
    // An empty name ends the block: the id, role and other family fields aren't on the wire, and
    // the sheet keeps what it held for them.
    if (sheet.m_szFamilyName.empty()) return;
    io.As<uint16_t>(sheet.m_nFamilyId)(sheet.m_byFamilyRole, sheet.m_nFamilyContribution, sheet.m_bFamilyMember);
    io.Text(sheet.m_szFamilyText, kMaxFamilyTextBytes);
}

}  // namespace

void PlayerCardAck::Fields(CFieldIo& io) {
    io(result);
    if (result != 0) return;
    PlayerSheet& s = sheet;
    CardValues& c = card;
    io.Text(s.m_szName, kMaxNicknameBytes)(s.m_bySex).Text(s.m_szPartnerName, kMaxNicknameBytes);
    io(c.coupleBackground).Text(c.relationText, kMaxRelationTextBytes)(c.relationValue, s.m_byLoverState);
    io.Text(s.m_szLoverName, kMaxNicknameBytes)(s.m_nIntimacy, c.intimateValue, s.m_byTitle, s.m_nFamePoints);
    io(s.m_nExp, s.m_nGCoin, s.m_nMCoin, c.charm, s.m_byCharmLevel, c.mvp, s.m_byMvpLevel, c.marker);
    io(s.m_nWins, s.m_nLosses, s.m_nWins2, s.m_nLosses2, c.teamWins, c.teamLosses);
    io(s.m_nPerfects, s.m_nGoods, s.m_nBads, s.m_nMisses, s.m_byBodySize, c.byteA, c.valueA);
    io(s.m_nGradePoints, s.m_nWeeklyScore, s.m_wBadgeBits, c.energy, c.rapport, c.background);
    ListOf<int32_t>(io, s.worn);
    FamilyFields(io, s);
    io(c.billsRefused, c.invitesRefused, c.infoOpen);
    // The test needs infoOpen and the sheet's name, both handled above. With a wrong reader the
    // choice could differ from the sender's, and the fields after this block would be read from
    // the wrong place.
    if (HasPersonalData()) {
        io(c.age).Text(c.city, CardValues::kMaxCityBytes).Text(c.qq, CardValues::kMaxQqBytes);
        io.Text(c.constellation, CardValues::kMaxConstellationBytes);
    } else if (io.IsReading()) {
        // Reading into a card that was used before must not leave an earlier player's data behind.
        c.age = 0;
        c.city.clear(), c.qq.clear(), c.constellation.clear();
    }
    io(c.valueG, s.m_awPuzzlePieces, c.miniDancerTime, s.m_wLuck, c.byteI, c.byteJ, c.sendCount, c.valuesK);
    ListOf<uint8_t>(io, s.pets);
    io(s.m_nBabyCode);
    // Copied before the test, so that the baby's record agrees with the sheet even for kNoBaby,
    // when no block follows.
    s.baby.m_nCode = s.m_nBabyCode;
    if (s.m_nBabyCode != kNoBaby) s.baby.BlockFields(io);
    io(s.m_byGuardian, c.valueO, s.m_nStepValue, s.m_byStepLevel, c.valuesP, c.performance, c.valueS);
    ListOf<int32_t>(io, s.ranks);
}

PlayerCardAck PlayerCardReply::Read(std::string_view reader) const {
    // The nickname must be set before the fields are read, because HasPersonalData compares it
    // with the name in the payload.
    PlayerCardAck ack{.reader = std::string(reader)};
    CByteReader bytes(payload);
    CFieldIo{bytes}(ack);
    return ack;
}
