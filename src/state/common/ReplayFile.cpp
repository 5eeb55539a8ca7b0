// The replay file that CPlayRecorder writes; docs/formats/replays.md has the layout.

#include "base/Format.h"
#include "base/Log.h"
#include "net/msg/RoomTypes.h"
#include "platform/FileSystem.h"
#include "state/common/PlayRecorder.h"
#include "state/common/ReplayLayout.h"

namespace {

// Stands right after the size in the description. The reader skips it together with the size and
// the four zeros, without comparing it.
constexpr std::string_view kDescriptionTag = "VYOR";
using namespace ReplayLayout;

// ReadDescription takes these fields in the same order, and the runs of zeros match its skips. The
// block is 188 bytes long, because the reader expects the event count at that offset, so a new
// field has to take its room from the zeros.
void WriteDescription(CByteWriter& out, const GameDescription& d) {
    out.I32(GameDescription::kSize).WriteBytes(AsBytes(kDescriptionTag)).WriteZeros(4);
    out.I32(d.randomValue).I32(d.scene).I32(d.playerCount).I32(d.songId);
    out.U8(d.ownSlot).WriteZeros(3).I32(d.songSeconds).I32(d.measureCount);
    out.U8(d.difficulty).U8(d.songVariant).U8(d.roomKind).U8(d.teamLayout);
    out.WriteFixedText(d.roomName, kRoomNameSize).U8(d.noteSpeed).WriteZeros(3);
    for (const int32_t part : d.dateTime) out.I32(part);
    out.WriteZeros(4).I32(d.beatMs).U8(d.recordKind).U8(d.roomSubKind).WriteZeros(6);
    out.U32(d.roomSeed).WriteZeros(24);
    for (const uint8_t slot : d.familySideA) out.U8(slot);
    for (const uint8_t slot : d.familySideB) out.U8(slot);
    out.WriteZeros(2);
}

/// The 260 bytes that begin with the text after the coins: the partner's name, the second of the five values that
/// follow the coins, and the intimate friend's name.
void WriteFirstImage(CByteWriter& out, const CPlayerInfo& player) {
    const size_t start = out.Size();
    out.WriteFixedText(player.m_szPartnerName, kShortTextSize).WriteZeros(3).I32(player.m_nYPoint);
    out.WriteFixedText(player.m_szLoverName, kShortTextSize);
    // Fills the block from what has been written so far: 13 + 3 + 4 + 13 = 33 bytes of content
    // leave 227 zeros. The content must stay within kImageSize, since the unsigned subtraction
    // would wrap.
    out.WriteZeros(kImageSize - (out.Size() - start));
}

/// The 260 bytes before the worn items: the default parts, the skin tone and the motion style.
void WriteSecondImage(CByteWriter& out, const CPlayerInfo& player) {
    // The padding is measured from here, so the block keeps its 260 bytes when the number of
    // default parts changes.
    const size_t start = out.Size();
    for (const int32_t part : player.m_anBasePart) out.I32(part);
    out.U8(player.m_bySkinTone).U8(player.m_byMotionStyle);
    out.WriteZeros(kImageSize - (out.Size() - start));
}

}  // namespace

// Writes 376 bytes in all, the length that the reader cuts out as the current header. A field of
// another width here would shift everything behind it.
void CPlayRecorder::Header::Write(CByteWriter& out) const {
    WriteDescription(out, description);
    // The reader sizes its event list by the count that Serialize writes in front of the events,
    // not by this one.
    out.I32(eventCount);
    for (const int32_t id : musicIds) out.I32(id);
    for (const int32_t slot : slotList) out.I32(slot);
    for (const auto& position : startPositions) {
        for (const uint32_t word : position) out.U32(word);
    }
    out.U8(stepLimit);
    for (const uint8_t index : couplePositions) out.U8(index);
    out.WriteZeros(1).U32(startOffset);
    for (const uint8_t mode : heartModes) out.U8(mode);
    // The first five zeros bring the offset from 323 to 328, and the 48 reserved bytes end the
    // header at 376.
    out.WriteZeros(3 + 2 + 48);
}

// The block has no field tags or offsets, so CPlayerBlockReader finds a value only by its order
// and width. Changing either needs a new version number and a matching branch in the reader.
void CPlayRecorder::WritePlayer(CByteWriter& out, const CPlayerInfo& p) const {
    out.WriteFixedText(p.m_szName, kNameSize).U8(p.m_bySex);
    out.U8(static_cast<uint8_t>(p.m_byDevice)).U8(p.m_byLocation).U8(p.m_byTitle).U8(p.m_byRing).U8(p.m_byLoverState);
    out.U8(static_cast<uint8_t>(p.m_byTeam)).U8(p.m_byReady);
    for (const uint8_t byte : p.m_abyRoomByte) out.U8(byte);
    out.U16(p.m_wLevel).I32(p.m_nExp);
    out.I32(p.m_nIntimacy).I32(p.m_nFame).I32(p.m_nFamePoints).I32(p.m_nGradePoints);
    out.U8(p.m_byCharmLevel);
    for (const int32_t value : {p.m_nWins, p.m_nLosses, p.m_nWins2, p.m_nLosses2, p.m_nPerfects, p.m_nGoods, p.m_nBads})
        out.I32(value);
    out.I32(p.m_nGCoin).I32(p.m_nMCoin);
    out.I32(p.m_nPPoint).I32(p.m_nYPoint).I32(p.m_nMisses).I32(p.m_nWeeklyScore).I32(p.m_nStepValue);
    // The images repeat values that also stand elsewhere in the block. On reading, the lover's
    // name, skin tone and motion style written further down replace those of the images.
    WriteFirstImage(out, p);
    WriteSecondImage(out, p);
    for (const int32_t code : p.m_anEquip) out.I32(code);

    const CPetInfo* pet = p.GetCurPet();
    // Stays -1 when there is no current pet, as the loop then ends at once. The place is found by
    // comparing addresses, not contents, so two pets of the same kind and name are still told
    // apart.
    int32_t petIndex = -1;
    for (size_t slot = 0; pet && slot < p.m_apPet.size(); ++slot) {
        if (p.m_apPet[slot] && &*p.m_apPet[slot] == pet) petIndex = static_cast<int32_t>(slot);
    }
    out.I32(petIndex);
    // An index other than -1 also means that `pet` is not null. After a -1 nothing more is written
    // about the pet, and the reader stops there too.
    if (petIndex != -1) {
        out.I32(pet->m_nKind).WriteFixedText(pet->m_szName, kShortTextSize).U8(pet->m_byStage);
        for (const int32_t part : pet->m_anPart) out.I32(part);
    }
    // Note-chart files of pet-dance rooms carry the room's pet-dance index; the key-sequence reader expects none.
    if (m_header.description.recordKind != GameDescription::kKeySequence &&
        m_header.description.roomKind == static_cast<uint8_t>(RoomMode::PetDance))
        out.U8(m_byPetDanceIndex);
    // Both the baby's data and its code are needed. If either is absent, kNoBaby stands alone and
    // the reader expects no kind, name or parts after it.
    const bool hasBaby = p.m_pBaby && p.m_nBabyCode != kNoBaby;
    out.I32(hasBaby ? p.m_nBabyCode : kNoBaby);
    if (hasBaby) {
        out.I32(p.m_pBaby->m_nKind).WriteFixedText(p.m_pBaby->m_szName, kNameSize);
        for (const int32_t part : p.m_pBaby->m_anPart) out.I32(part);
    }
    out.I32(p.m_nHuntPoints).I32(p.m_nOnlineMinutes).U8(p.m_byBodySize);
    out.I32(p.m_nCounterM).I32(p.m_nCounterW).U8(p.m_byPromoter).I32(p.m_nFamilyId).U8(p.m_byFamilyRole);
    out.WriteFixedText(p.m_szFamilyName, kShortTextSize).WriteFixedText(p.m_szLoverName, kShortTextSize);
    out.WriteFixedText(p.m_szFamilyText, kLongTextSize);
    for (const uint8_t byte : {p.m_byStudent, p.m_byMayBecomeStudent, p.m_byMvpLevel, p.m_byStepLevel, p.m_byGuardian,
                               p.m_byOnlineUnlimited, p.m_byFamilyFlag})
        out.U8(byte);
    out.U8(p.m_bySkinTone).U8(p.m_byMotionStyle);
    out.U16(p.m_wBadgeBits).I16(p.m_wLuck);
    out.I32(p.m_nLoginInt61).I32(p.m_nLoginInt62);
    out.I16(p.m_wFamilyEmblem);
    out.I32(p.m_nLoginInt63).I32(p.m_nLoginInt75);
    out.U8(p.m_byStateH).U8(p.m_byLoginByte59);
}

// The order is magic, header, section count, key sequences or step lists, events, room pet and
// players. ReadReplay walks through the same order without seeking.
Bytes CPlayRecorder::Serialize(const std::vector<std::vector<VQKeyRowSnapshot>>* sequenceGroups,
                               const std::vector<VQKeyRowSnapshot>* sequenceSingles) const {
    Header header = m_header;
    // Set on a copy, as the method is const: the file gets the shadow couple positions while the
    // recorder's own header stays unchanged.
    header.couplePositions = m_abyCoupleShadow;
    CByteWriter out;
    out.WriteBytes(AsBytes(std::string_view(kMagic)));
    header.Write(out);
    out.I32(m_nSectionCount);
    if (header.description.recordKind == GameDescription::kKeySequence) {
        // A list that is not given is written empty, so that the rest of the file stays where readers look for it.
        const auto writeList = [&](const std::vector<VQKeyRowSnapshot>& list) {
            out.I32(static_cast<int32_t>(list.size()));
            for (const VQKeyRowSnapshot& snapshot : list) snapshot.Write(out);
        };
        out.I32(sequenceGroups ? static_cast<int32_t>(sequenceGroups->size()) : 0);
        if (sequenceGroups) {
            for (const auto& group : *sequenceGroups) writeList(group);
        }
        writeList(sequenceSingles ? *sequenceSingles : std::vector<VQKeyRowSnapshot>{});
    } else {
        for (int section = 0; section < m_nSectionCount && section < static_cast<int>(kSections); ++section) {
            for (size_t slot = 0; slot < kSlots; ++slot) {
                // An empty slot leaves no trace, so each list names its slot. The reader expects
                // as many lists per section as the description's player count, which therefore has
                // to equal the number of filled slots. With players in slots 0 and 2 the count is
                // 2 and the lists carry 0 and 2.
                if (!m_apPlayer[slot]) continue;
                const auto& steps = GetSteps(static_cast<size_t>(section), slot);
                // A player without steps still gets a list with the count 0, which keeps the
                // number of lists per section constant.
                out.I32(static_cast<int32_t>(slot)).I32(static_cast<int32_t>(steps.size()));
                for (const StepRecord& step : steps) step.Write(out);
            }
        }
    }
    out.I32(static_cast<int32_t>(m_events.size()));
    for (const PlayEvent& event : m_events) event.Write(out);
    out.I32(m_nRoomPetCode).U8(m_byRoomPetForm);
    for (size_t slot = 0; slot < kSlots; ++slot) {
        // The same slots as in the step lists, again with their numbers in front.
        if (!m_apPlayer[slot]) continue;
        out.I32(static_cast<int32_t>(slot));
        WritePlayer(out, *m_apPlayer[slot]);
    }
    return out.Take();
}

std::string CPlayRecorder::FilePath() const {
    std::string path = "Record\\";
    // Parts below ten get a leading zero, so 9 and 12 become "0912". ReplayFileDate reads the
    // first six digits back as the file's date, and the reader picks some field layouts by it.
    for (const int32_t part : m_header.description.dateTime) path += Format(part < 10 ? "0%d" : "%d", part);
    return path + ".rec";
}

// The two lists matter only for a key-sequence game and may be null. A failure is logged and
// returned as false; telling the player is left to the caller.
bool CPlayRecorder::SaveFile(const std::vector<std::vector<VQKeyRowSnapshot>>* sequenceGroups,
                             const std::vector<VQKeyRowSnapshot>* sequenceSingles) {
    constexpr const char* kSite = "CPlayRecorder::SaveFile";
    if (!FileSystem::IsFolder(kFolder) && !FileSystem::CreateFolder(kFolder)) {
        LogError(kSite, "cannot make the folder %s", kFolder);
        return false;
    }
    const std::string path = FilePath();
    // Saved whole and then put in place, so that a shorter replay never keeps the tail of an older one.
    if (!FileSystem::Save(path, Serialize(sequenceGroups, sequenceSingles))) {
        LogError(kSite, "cannot write %s", path);
        return false;
    }
    return true;
}
