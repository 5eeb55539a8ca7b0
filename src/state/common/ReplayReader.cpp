/*
 * Turns files of the record folder back into games and feeds those games to a CPlayRecorder.
 * LoadReplayFile checks the name, reads the bytes and passes them to ReadReplay, which walks
 * through them once from front to back. Nothing in the format says where a field starts, so each
 * width must be chosen rightly from the version, the date in the file's name and the reading
 * screen, or all later fields shift. Bad content is raised as CBadInput, and the two loading
 * functions turn it into a text for the player.
 */
#include "state/common/ReplayReader.h"

#include <bit>
#include <cstring>

#include "base/Error.h"
#include "base/Format.h"
#include "base/Log.h"
#include "net/msg/RoomTypes.h"
#include "platform/FileSystem.h"
#include "state/common/ReplayLayout.h"
#include "system/files/ReplayPeek.h"

namespace {

constexpr size_t kMagicSize = 12;
// Taken from ReplayPeek so that the choice of the screen and the reading itself agree on the first
// version.
constexpr int kFirstKeySequenceVersion = ReplayPeek::kFirstKeySequenceVersion;
// The old header is shorter by the twelve bytes that WidenOldHeader leaves zero at the end of the
// description.
constexpr size_t kHeaderSize = 376, kOldHeaderSize = 364;
using namespace ReplayLayout;

std::string RecordPath(std::string_view name) {
    return std::string(CPlayRecorder::kFolder) + "\\" + std::string(name);
}

constexpr const char* kLoadSite = "LoadReplayFile";

/// The bytes of a file of the record folder; nothing, with the player's words for why, if it cannot be read.
std::optional<Bytes> ReadRecordFile(std::string_view name, std::string& error) {
    // The name is checked before a path is built from it, so a rejected name never reaches the
    // file system.
    if (!IsBareReplayName(name)) {
        LogWarning(kLoadSite, "%s is not a replay's name", name);
        error = Format("录像文件名 %s 无效", name);
        return std::nullopt;
    }
    std::optional<Bytes> bytes = FileSystem::Read(RecordPath(name));
    if (!bytes) {
        LogWarning(kLoadSite, "cannot read %s", RecordPath(name));
        error = Format("无法读取录像文件 %s", name);
    }
    return bytes;
}

// The exact cause goes to the log only; the player is told just that the file is damaged.
std::string DamagedText(std::string_view name, const CBadInput& error) {
    LogWarning(kLoadSite, "%s: %s", RecordPath(name), error.what());
    return Format("录像文件 %s 已损坏", name);
}

/// The old header's fields after the description, moved to where the current one has them. The description's last
/// twelve bytes, which the old one lacks, stay zero.
Bytes WidenOldHeader(ByteView old) {
    // Starting from zeros matters, because the bytes that no move below fills must read as zero.
    Bytes wide(kHeaderSize, 0);
    const auto move = [&](size_t from, size_t to, size_t size) { std::memcpy(&wide[to], &old[from], size); };
    // The first 176 bytes keep their place, and everything after them moves up by twelve: the
    // event count goes from 176 to 188.
    move(0, 0, 176);
    move(176, 188, 4);   // event count
    move(180, 192, 20);  // music ids
    move(200, 212, 24);  // slot list
    move(224, 236, 72);  // start positions
    move(296, 308, 1);   // step limit
    // The old byte 303 is left behind. It would land on 315, which ReadHeader skips.
    move(297, 309, 6);   // couple positions
    move(304, 316, 4);   // start offset
    move(308, 320, 6);   // heart modes and reserved bytes
    // The last move ends at 316 + 48 = 364 in the old header and at 328 + 48 = 376 in the new one,
    // so both sizes are used to the end.
    move(316, 328, 48);  // reserved words
    return wide;
}

// The counterpart of WriteDescription. It has to consume exactly 188 bytes, since ReadHeader takes
// the event count directly afterwards.
GameDescription ReadDescription(CByteReader& in) {
    GameDescription d;
    in.Skip(12);  // size, tag and zeros
    d.randomValue = in.I32();
    d.scene = in.I32();
    d.playerCount = in.I32();
    d.songId = in.I32();
    d.ownSlot = in.U8();
    in.Skip(3);
    d.songSeconds = in.I32();
    d.measureCount = in.I32();
    d.difficulty = in.U8();
    d.songVariant = in.U8();
    d.roomKind = in.U8();
    d.teamLayout = in.U8();
    d.roomName = in.ReadFixedText(kRoomNameSize);
    d.noteSpeed = in.U8();
    in.Skip(3);
    for (int32_t& part : d.dateTime) part = in.I32();
    in.Skip(4);
    d.beatMs = in.I32();
    d.recordKind = in.U8();
    d.roomSubKind = in.U8();
    in.Skip(6);
    d.roomSeed = in.U32();
    in.Skip(24);
    for (uint8_t& slot : d.familySideA) slot = in.U8();
    for (uint8_t& slot : d.familySideB) slot = in.U8();
    in.Skip(2);
    return d;
}

// Expects the 376-byte layout, so an old header has to be widened first. It works on a reader of
// its own, and the reserved bytes at the end need no skipping because the caller's reader is
// already past the whole block.
CPlayRecorder::Header ReadHeader(ByteView bytes) {
    CByteReader in(bytes);
    CPlayRecorder::Header header;
    header.description = ReadDescription(in);
    header.eventCount = in.I32();
    for (int32_t& id : header.musicIds) id = in.I32();
    for (int32_t& slot : header.slotList) slot = in.I32();
    for (auto& position : header.startPositions) {
        for (uint32_t& word : position) word = in.U32();
    }
    header.stepLimit = in.U8();
    for (uint8_t& index : header.couplePositions) index = in.U8();
    in.Skip(1);
    header.startOffset = in.U32();
    for (uint8_t& mode : header.heartModes) mode = in.U8();
    return header;
}

// The bytes taken here have to add up to StepRecord::kSize, by which ReadReplay checks the number
// of steps.
StepRecord ReadStep(CByteReader& in) {
    StepRecord step;
    step.slot = in.U8();
    in.Skip(3);
    step.step = in.I32();
    step.chartValue = in.I32();
    for (int32_t& value : step.values) value = in.I32();
    step.section = in.I32();
    for (int32_t& value : step.carried) value = in.I32();
    return step;
}

/// Reads one player's block as the file's version and the reading screen lay it out.
class CPlayerBlockReader {
public:
    // The stream and the game are held by reference and must outlive this object. The game's
    // version and header have to be filled before, because the branches below depend on them.
    CPlayerBlockReader(CByteReader& in, const ReplayGame& game, int fileDate, ReplayReader reader)
        : m_in(in), m_nVersion(game.version), m_nDate(fileDate), m_reader(reader), m_game(game) {}

    // Reads the fields in the order of WritePlayer, with a branch wherever an older version
    // differs. `petDanceIndex` is assigned only for a pet-dance room read as a note chart and
    // otherwise keeps its value.
    CPlayerInfo Read(uint8_t& petDanceIndex) {
        CPlayerInfo p;
        p.m_szName = m_in.ReadFixedText(kNameSize);
        p.m_bySex = m_in.U8();
        p.m_byDevice = static_cast<decltype(p.m_byDevice)>(m_in.U8());
        p.m_byLocation = m_in.U8();
        p.m_byTitle = m_in.U8();
        p.m_byRing = m_in.U8();
        p.m_byLoverState = m_in.U8();
        // Keeps the two lowest bits, so the team is always 0 to 3; a stored 6 becomes 2.
        p.m_byTeam = static_cast<Team>(m_in.U8() & 3);
        p.m_byReady = m_in.U8();
        for (uint8_t& byte : p.m_abyRoomByte) byte = m_in.U8();
        // Four bytes up to version 5, of which the lower sixteen bits are kept, and two bytes from
        // version 6 on.
        p.m_wLevel = Wide() ? static_cast<uint16_t>(m_in.I32()) : m_in.U16();
        p.m_nExp = m_in.I32();
        for (int32_t* value : {&p.m_nIntimacy, &p.m_nFame, &p.m_nFamePoints, &p.m_nGradePoints}) *value = m_in.I32();
        p.m_byCharmLevel = Byte();
        for (int32_t* value :
             {&p.m_nWins, &p.m_nLosses, &p.m_nWins2, &p.m_nLosses2, &p.m_nPerfects, &p.m_nGoods, &p.m_nBads})
            *value = m_in.I32();
        p.m_nGCoin = m_in.I32();
        p.m_nMCoin = m_in.I32();
        for (int32_t* value : {&p.m_nPPoint, &p.m_nYPoint, &p.m_nMisses, &p.m_nWeeklyScore, &p.m_nStepValue})
            *value = m_in.I32();
        ReadImages(p);
        // Done before the items are read, because older files fill fewer slots and the rest must
        // count as empty.
        p.m_anEquip.fill(kNoItem);
        ReadItems(p);
        if (m_nVersion >= 3) ReadPet(p);
        if (m_reader == ReplayReader::NoteChart &&
            m_game.header.description.roomKind == static_cast<uint8_t>(RoomMode::PetDance))
            petDanceIndex = m_in.U8();
        if (m_nVersion >= 10) ReadBaby(p);
        p.m_nHuntPoints = m_in.I32();
        p.m_nOnlineMinutes = m_in.I32();
        // The limit here is version 3, not 5 as in Byte(): versions 4 and 5 already store the body
        // size in one byte while their other such values still take four.
        p.m_byBodySize = m_nVersion <= 3 ? static_cast<uint8_t>(m_in.I32()) : m_in.U8();
        p.m_nCounterM = m_in.I32();
        p.m_nCounterW = m_in.I32();
        p.m_byPromoter = Byte();
        p.m_nFamilyId = m_in.I32();
        p.m_byFamilyRole = Byte();
        p.m_szFamilyName = m_in.ReadFixedText(kShortTextSize);
        // Replaces the name that ReadImages took from the first image.
        p.m_szLoverName = m_in.ReadFixedText(kShortTextSize);
        p.m_szFamilyText = m_in.ReadFixedText(kLongTextSize);
        for (uint8_t* byte : {&p.m_byStudent, &p.m_byMayBecomeStudent, &p.m_byMvpLevel, &p.m_byStepLevel,
                              &p.m_byGuardian, &p.m_byOnlineUnlimited, &p.m_byFamilyFlag})
            *byte = m_in.U8();
        // These two also replace the values from the second image.
        p.m_bySkinTone = m_in.U8();
        p.m_byMotionStyle = m_in.U8();
        // Old files have one byte for each of the two, newer ones have two, so the wrong branch
        // would move all that follows by two bytes.
        if (m_nVersion <= 4) {
            p.m_wBadgeBits = m_in.U8();
            p.m_wLuck = m_in.U8();
        } else {
            p.m_wBadgeBits = m_in.U16();
            p.m_wLuck = m_in.I16();
        }
        if (m_nVersion >= 5) p.m_nLoginInt61 = m_in.I32();
        // Version 10 alone lacks this value among the versions from 5 on. For version 10 the
        // family emblem follows m_nLoginInt61 directly.
        if (m_nVersion >= 5 && m_nVersion != 10) p.m_nLoginInt62 = m_in.I32();
        p.m_wFamilyEmblem = m_in.I16();
        p.m_nLoginInt63 = m_in.I32();
        p.m_nLoginInt75 = m_in.I32();
        // For older files both members keep the defaults of CPlayerInfo.
        if (m_nVersion >= 7) {
            p.m_byStateH = m_in.U8();
            p.m_byLoginByte59 = m_in.U8();
        }
        return p;
    }

private:
    /// Versions before 6 kept the level and a few single bytes as 32-bit values. A file without a magic is as old.
    bool Wide() const { return m_nVersion <= 5; }
    // Takes four bytes from a file of version 5 and one from a file of version 6. Only the lowest
    // eight bits of the wide form are kept.
    uint8_t Byte() { return Wide() ? static_cast<uint8_t>(m_in.I32()) : m_in.U8(); }

    void ReadImages(CPlayerInfo& p) {
        // Each image is cut out as a whole, so the main reader moves on by 260 bytes however few
        // of them are used.
        CByteReader first(m_in.ReadBytes(kImageSize));
        p.m_szPartnerName = first.ReadFixedText(kShortTextSize);
        first.Skip(3);
        first.I32();  // the second of the five values after the coins, again
        p.m_szLoverName = first.ReadFixedText(kShortTextSize);
        CByteReader second(m_in.ReadBytes(kImageSize));
        for (int32_t& part : p.m_anBasePart) part = second.I32();
        p.m_bySkinTone = second.U8();
        p.m_byMotionStyle = second.U8();
    }

    size_t ItemCount() const {
        // The key-sequence screen goes by the version alone: 12 items for version 11, 20 for
        // version 13 and 14 for the others, version 12 included.
        if (m_reader == ReplayReader::KeySequence) return m_nVersion == 11 ? 12 : m_nVersion == 13 ? 20 : 14;
        if (m_nVersion == 11) return 12;
        // Version 12 grew without a new number, so the date decides: a file of 121219 has 14
        // items, one of 121220 has 15, one of 130212 has 19 and one of 130425 has 20. A name
        // without leading digits gives the date 0 and thus 14.
        if (m_nVersion == 12) return m_nDate < 121220 ? 14 : m_nDate < 130130 ? 15 : m_nDate < 130425 ? 19 : 20;
        if (m_nVersion == 13) return 20;
        return 14;
    }

    void ReadItems(CPlayerInfo& p) {
        if (m_nVersion == ReplayGame::kNoMagic) {
            // Six codes, then the seventh slot stays empty and seven more follow.
            for (size_t slot = 0; slot < 14; ++slot) {
                // Thirteen codes are read in all. Slot 6 takes nothing from the stream and keeps
                // kNoItem from the fill in Read.
                if (slot != 6) p.m_anEquip[slot] = m_in.I32();
            }
            return;
        }
        for (size_t slot = 0; slot < ItemCount(); ++slot) p.m_anEquip[slot] = m_in.I32();
    }

    size_t PetPartCount() const {
        // Twelve parts occur only in note-chart files of version 7 or later that are dated before
        // 81219.
        if (m_reader == ReplayReader::KeySequence || m_nVersion < 7) return 13;
        return m_nDate >= 81219 ? 13 : 12;
    }

    void ReadPet(CPlayerInfo& p) {
        const int32_t index = m_in.I32();
        // Without a pet the index is the only value stored, so nothing more may be read.
        if (index == -1) return;
        // The index comes from the file and is used on the array below, so it is checked first.
        Require(index >= 0 && static_cast<size_t>(index) < p.m_apPet.size(), "a pet's place is out of range");
        CPetInfo pet;
        pet.m_nKind = m_in.I32();  // The file knows the pet by its item.
        pet.m_szName = m_in.ReadFixedText(kShortTextSize);
        if (m_nVersion >= 7) pet.m_byStage = m_in.U8();
        for (size_t part = 0; part < PetPartCount(); ++part) pet.m_anPart[part] = m_in.I32();
        p.m_apPet[static_cast<size_t>(index)] = std::move(pet);
        // The writer stores only the pet that was current, so it becomes the current one again.
        p.SetCurPet(static_cast<size_t>(index));
    }

    void ReadBaby(CPlayerInfo& p) {
        const int32_t code = m_in.I32();
        if (code == kNoBaby) return;
        CBabyInfo baby;
        baby.m_nCode = code;
        // The file has no such value; it is set for every baby that is read.
        baby.m_byCarried = 1;
        baby.m_nKind = m_in.I32();
        baby.m_szName = m_in.ReadFixedText(kNameSize);
        for (int32_t& part : baby.m_anPart) part = m_in.I32();
        // The code and the baby are set together, as WritePlayer saves a baby only when both are
        // present.
        p.m_nBabyCode = code;
        p.m_pBaby = std::move(baby);
    }

    CByteReader& m_in;
    int m_nVersion;
    int m_nDate;
    ReplayReader m_reader;
    const ReplayGame& m_game;
};

}  // namespace

bool ReplayGame::NeedsKeys() const {
    // Earlier games of Kelpo charts do not count here; ReadReplay refuses them for the note-chart
    // screen.
    return version >= 8 && header.description.recordKind == GameDescription::kKelpoCharts;
}

int ReplayFileDate(std::string_view name) {
    // A leading zero vanishes in the number: a name that begins with "081230" gives 81230, which
    // is why the limits for early dates have five digits. Reading stops at the first other
    // character, and a name without leading digits gives 0.
    int date = 0;
    for (size_t i = 0; i < 6 && i < name.size() && name[i] >= '0' && name[i] <= '9'; ++i)
        date = date * 10 + (name[i] - '0');
    return date;
}

// Throws instead of returning half a game. `fileDate` is the number from ReplayFileDate and
// matters where one version had several layouts.
ReplayGame ReadReplay(ByteView bytes, int fileDate, ReplayReader reader) {
    CByteReader in(bytes);
    ReplayGame game;
    game.version = ReplayVersionOf(bytes);
    const bool keySequence = reader == ReplayReader::KeySequence;
    if (keySequence) Require(game.version >= kFirstKeySequenceVersion, "this is not a replay of the key-sequence mode");
    // A file without a magic begins with the header itself, so nothing is skipped and the tag
    // stays empty.
    if (game.version != ReplayGame::kNoMagic) {
        game.versionTag.assign(reinterpret_cast<const char*>(bytes.data()), kMagicSize);
        in.Skip(kMagicSize);
    }
    const int v = game.version;
    // Versions 7 and 8 changed to the longer header midway, so their date decides. A version 7
    // file of 81218 has the 364-byte header, one of 81219 the 376-byte one.
    const bool wide = keySequence || v >= 9 || (v == 7 && fileDate >= 81219) || (v == 8 && fileDate >= 81230);
    if (wide) {
        game.header = ReadHeader(in.ReadBytes(kHeaderSize));
    } else {
        const Bytes header = WidenOldHeader(in.ReadBytes(kOldHeaderSize));
        game.header = ReadHeader(header);
    }
    // The first files had no start offset.
    if (v <= 1) game.header.startOffset = 0;

    const GameDescription& d = game.header.description;
    // The loops over step lists and players below run this many times, so a bad count is refused
    // before they start.
    Require(d.playerCount >= 0 && static_cast<size_t>(d.playerCount) <= CPlayRecorder::kSlots,
            "the player count is out of range");
    // The server hands out a Kelpo game's keys again only for the versions that ask for them; without the keys
    // such a game cannot be shown.
    if (reader == ReplayReader::NoteChart && d.recordKind == GameDescription::kKelpoCharts)
        Require(game.NeedsKeys(), "a game of Kelpo charts recorded before their keys could be asked for again");
    game.sectionCount = in.I32();
    // The section is part of the index into game.steps, so this bound keeps that index within the
    // array.
    Require(game.sectionCount >= 0 && static_cast<size_t>(game.sectionCount) <= CPlayRecorder::kSections,
            "the section count is out of range");

    // The record kind in the file decides what follows, not the screen that reads it.
    if (d.recordKind == GameDescription::kKeySequence) {
        const auto readList = [&in] {
            const size_t count = in.CheckCount(in.I32(), VQKeyRowSnapshot::kSize);
            std::vector<VQKeyRowSnapshot> list;
            for (size_t i = 0; i < count; ++i) list.push_back(VQKeyRowSnapshot::Read(in));
            return list;
        };
        // A group takes at least the four bytes of its own count, hence the element size given
        // here.
        const size_t groups = in.CheckCount(in.I32(), sizeof(int32_t));
        for (size_t group = 0; group < groups; ++group) game.sequenceGroups.push_back(readList());
        game.sequenceSingles = readList();
    } else {
        for (size_t section = 0; section < static_cast<size_t>(game.sectionCount); ++section) {
            for (int32_t player = 0; player < d.playerCount; ++player) {
                const int32_t slot = in.I32();
                Require(slot >= 0 && static_cast<size_t>(slot) < CPlayRecorder::kSlots,
                        "a step list's slot is out of range");
                const size_t count = in.CheckCount(in.I32(), StepRecord::kSize);
                // The lists lie section after section, with kSlots entries each: slot 2 of section
                // 1 is at kSlots + 2.
                auto& list = game.steps[section * CPlayRecorder::kSlots + static_cast<size_t>(slot)];
                for (size_t i = 0; i < count; ++i) list.push_back(ReadStep(in));
            }
        }
    }

    const size_t eventCount = in.CheckCount(in.I32(), PlayEvent::kSize);
    for (size_t i = 0; i < eventCount; ++i) {
        PlayEvent event = PlayEvent::Read(in);
        // Up to version 4 the third byte is replaced by 255, whatever the file has there.
        if (v <= 4) event.byte[2] = 255;
        game.events.push_back(event);
    }
    // These five bytes stand between the events and the players, so reading them from an older
    // file would shift every player.
    if (v >= 9) {
        game.roomPetCode = in.I32();
        game.roomPetForm = in.U8();
    }
    for (int32_t player = 0; player < d.playerCount; ++player) {
        const int32_t slot = in.I32();
        Require(slot >= 0 && static_cast<size_t>(slot) < CPlayRecorder::kSlots, "a player's slot is out of range");
        // A second player for the same slot is refused rather than allowed to replace the first.
        Require(!game.players[static_cast<size_t>(slot)], "a slot has two players");
        CPlayerBlockReader block(in, game, fileDate, reader);
        // The blocks follow one another without a length, so each must be read to its end before
        // the next slot number can be found. In a pet-dance room each block sets the same index
        // and the last one stays.
        game.players[static_cast<size_t>(slot)] = std::make_unique<CPlayerInfo>(block.Read(game.petDanceIndex));
    }
    return game;
}

// Reads only the front of the file, so damage behind the header goes unnoticed here.
ReplayHeaderLoad ReadReplayHeader(std::string_view name) {
    ReplayHeaderLoad load;
    const std::optional<Bytes> bytes = ReadRecordFile(name, load.error);
    if (!bytes) return load;
    try {
        // This check comes first because the code below counts on a magic and on the longer
        // header.
        Require(ReplayVersionOf(*bytes) >= kFirstKeySequenceVersion, "this is not a replay of the key-sequence mode");
        CByteReader in(*bytes);
        load.versionTag.assign(reinterpret_cast<const char*>(bytes->data()), kMagicSize);
        in.Skip(kMagicSize);
        load.header = ReadHeader(in.ReadBytes(kHeaderSize));
    } catch (const CBadInput& error) {
        // Replaces the whole result, so a tag that was already read does not remain beside the
        // error.
        load = {.error = DamagedText(name, error)};
    }
    return load;
}

ReplayLoad LoadReplayFile(std::string_view name, ReplayReader reader) {
    ReplayLoad load;
    const std::optional<Bytes> bytes = ReadRecordFile(name, load.error);
    if (!bytes) return load;
    try {
        // Assigned only when the whole file has been read; after an exception the result carries
        // just the error text.
        load.game = ReadReplay(*bytes, ReplayFileDate(name), reader);
    } catch (const CBadInput& error) {
        load.error = DamagedText(name, error);
    }
    return load;
}

// Puts the game's description and players into the recorder, but neither steps nor events.
// `roomPet` is handed on for each player and may be null, as in the key-sequence case.
void RefillRecorderPlayers(CPlayRecorder& recorder, const ReplayGame& game, const CPetInfo* roomPet) {
    recorder.ResetHeader();
    recorder.SetHeader(game.header.description);
    recorder.SetVersionTag(game.versionTag);
    for (size_t slot = 0; slot < CPlayRecorder::kSlots; ++slot) {
        if (!game.players[slot]) continue;
        recorder.AddPlayer(*game.players[slot], slot, roomPet);
        const auto& position = game.header.startPositions[slot];
        // The positions are stored as the raw bits of floats, so they are reinterpreted and not
        // converted: 0x3F800000 becomes 1.0.
        recorder.SetPlayerValues(slot, std::bit_cast<float>(position[0]), std::bit_cast<float>(position[1]),
                                 std::bit_cast<float>(position[2]));
    }
}

// Plays the saved events into the recorder in the order of the file. The players and the start
// offset are set before the recording starts.
void RefillKeySequenceRecorder(CPlayRecorder& recorder, const ReplayGame& game) {
    RefillRecorderPlayers(recorder, game, nullptr);
    recorder.SetStartOffset(game.header.startOffset);
    recorder.StartRecording();
    // The kinds that the pet and crazy modes brought came with the sixth version.
    const bool laterKinds = game.version >= 6;
    for (const PlayEvent& e : game.events) {
        // The file keeps the slot in a byte, where 0xFF stands for no slot; the recorder takes -1
        // for that.
        const int slot = e.slot == 0xFF ? -1 : e.slot;
        // The names count from one: byte3 is e.byte[2], the one that ReadReplay sets to 255 for
        // old files.
        const auto [byte1, byte2, byte3] = e.byte;
        const int32_t kind = e.kind;
        // Each kind goes to the call that takes its fields, and kind 27 is dropped. Kinds 32 to 35
        // from a version before 6, and kind 36 from any version but 6, end in the general AddEvent
        // with the four plain values.
        if (kind == 13) recorder.PushEvent(e.time, slot, kind, byte2, byte3);
        else if (kind == 25 || kind == 26) recorder.AddByteEvent(e.time, slot, kind, byte1);
        else if (kind == 27) continue;
        else if (kind == 28) recorder.AddVQBoardEvent(e.time, slot, byte1, byte2);
        else if (kind == 29)
            recorder.AddScoreEvent(e.time, slot, e.value[3], e.value5, byte1, byte2, e.value6, e.value[0], byte3);
        else if (kind == 30) recorder.AddJudgementEvent(e.time, slot, e.value[3], byte1, byte2, byte3);
        else if (kind == 31) recorder.AddEvent31(e.time, slot, byte1, byte2, byte3, e.value[0]);
        else if (kind == 32 && laterKinds) recorder.AddEvent32(e.time, slot, byte1, byte2 != 0 ? 1 : 0);
        else if (kind == 33 && laterKinds)
            recorder.AddEvent33(e.time, slot, e.value[3], e.value5, byte1, byte2, e.value6, e.value[0]);
        else if (kind == 34 && laterKinds)
            recorder.AddCrazyJudgementEvent(e.time, slot, e.value[3], byte1, byte2, byte3);
        else if (kind == 35 && laterKinds) recorder.AddEvent35(e.time, slot);
        else if (kind == 36 && game.version == 6) recorder.AddEvent36(e.time, slot);
        else recorder.AddEvent(e.time, slot, kind, e.value[0], e.value[1], e.value[2], e.value[3]);
    }
    recorder.EndRecording();
}

StateId ReplayScreenOf(std::string_view name, int lastVersion) {
    const std::optional<ReplayPeek> peek = PeekReplayFile(name);
    // A file that cannot be peeked at goes to the ordinary replay screen.
    return peek && peek->IsKeySequence(lastVersion) ? StateId::ReplayVQ : StateId::Replay;
}
