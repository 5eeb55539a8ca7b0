/*
 * Builds replay files byte by byte in memory for a table of format versions and checks what the
 * replay reader makes of them. A Layout steers WriteHeader and WriteFile, which place known values
 * from the start to the end of the file, so a field read at the wrong width shifts those after it
 * and fails a check. Damaged files come from overwriting bytes at offsets counted by hand from
 * that writer, so a change to what it writes must be carried into them. The last test uses no
 * file: it refills a recorder from a ReplayGame built in memory.
 */
#include <gtest/gtest.h>

#include "base/Bytes.h"
#include "platform/FileSystem.h"
#include "state/common/ReplayReader.h"
#include "support/TestPaths.h"

namespace {

/// How one version lays out what the tests look at, written out for each case rather than worked out from the
/// version, so that the reader's rules are checked against a second account of them.
struct Layout {
    std::string_view magic;  ///< Empty for a file without one.
    // Either 376 or 364; WriteHeader takes a size other than 376 for the short form.
    size_t header = 376;
    size_t items = 20;
    bool wide = false;  ///< The level and three bytes stored as 32-bit values.
    // Separate from wide because versions 4 and 5 keep the level in 32 bits but the body size in
    // one byte.
    bool bodyWide = false;
    bool pet = true;  ///< The pet index and record.
    // Looked at only when pet is set, as is petParts, so kV1 can leave both at their defaults.
    bool petForm = true;
    size_t petParts = 13;
    bool roomPet = true;
    bool baby = true;
    bool smallBadges = false;  ///< Field 33 as two single bytes.
    int loginInts = 2;         ///< Of field 34.
    bool lastBytes = true;     ///< Field 37.
    bool keySequence = false;
};

// These differ from one another and from the zero padding, so a field read from a neighbour's
// place is unlikely to pass by chance.
constexpr int32_t kScene = 7, kSong = 4321, kLastItem = 555, kLastPetPart = 777, kLoginInt75 = 75;
constexpr uint8_t kSlot = 3, kLastByte = 59;

void Pad(CByteWriter& out, size_t size) {
    out.WriteZeros(size);
}

/// A header of either size whose fields are where that size keeps them.
void WriteHeader(CByteWriter& out, const Layout& layout, uint8_t roomKind) {
    // Sizes are measured from here because a magic may already stand in the buffer before the
    // header.
    const size_t start = out.Size();
    out.I32(188).WriteBytes(AsBytes(std::string_view("VYOR"))).WriteZeros(4).I32(0).I32(kScene).I32(1).I32(kSong);
    out.U8(kSlot).WriteZeros(3).I32(90).I32(40).U8(1).U8(0).U8(roomKind).U8(0);
    // The fields so far take 44 bytes and this padding 100, so the next byte is at offset 144 of
    // the header, where the Kelpo test overwrites it.
    Pad(out, 64 + 4 + 24 + 4 + 4);
    out.U8(layout.keySequence ? 1 : 0);
    // The short header loses its 12 bytes here, ahead of the event count: 145 bytes are written by
    // now, so the padding is 43 bytes up to 188 or 31 up to 176.
    Pad(out, (layout.header == 376 ? 188 : 176) - (out.Size() - start));
    out.I32(2);  // event count
    for (int i = 0; i < 5; ++i) out.I32(i == 0 ? kSong : -1);
    out.I32(kSlot);
    Pad(out, 20 + 72 + 1);
    for (int i = 0; i < 6; ++i) out.U8(255);
    out.WriteZeros(1).U32(1500);  // start offset
    // By now 320 bytes are written in the long form and 308 in the short, which leaves 56 in both.
    // The subtraction is unsigned, so a header size below what is written would wrap to a huge
    // padding.
    Pad(out, layout.header - (out.Size() - start));
}

// Writes a whole file with one section, two events and a single player in kSlot. The order of the
// writes is the format itself: nothing marks where a field begins, so each optional part moves
// everything behind it.
Bytes WriteFile(const Layout& layout, uint8_t roomKind = 0) {
    CByteWriter out;
    if (!layout.magic.empty()) out.WriteBytes(AsBytes(layout.magic));
    WriteHeader(out, layout, roomKind);
    out.I32(1);  // sections
    if (layout.keySequence) {
        // The section stays in place but holds two zeros instead of a step list, which is why
        // Steps is expected to be empty for these files.
        out.I32(0).I32(0);
    } else {
        // One list for kSlot with one step of 56 bytes: slot and filler 4, number 4, padding 48.
        // The damage offsets count on that size.
        out.I32(kSlot).I32(1).U8(kSlot).WriteZeros(3).I32(1);
        Pad(out, 48);
    }
    out.I32(2);
    for (const int32_t kind : {2, 7}) {
        out.U8(kSlot).WriteZeros(3).I32(kind).I32(2000).U8(1).WriteZeros(3);
        Pad(out, 28);
    }
    if (layout.roomPet) out.I32(1000122).U8(2);

    out.I32(kSlot);
    out.WriteFixedText("dancer", 17).U8(1);
    Pad(out, 5 + 2 + 3);
    if (layout.wide) out.I32(12);
    else out.U16(12);
    Pad(out, 4 + 16);
    if (layout.wide) out.I32(0);
    else out.U8(0);
    Pad(out, 28 + 8 + 20 + 260 + 260);
    // Only the last item has the marked value; with 14 items the list runs 100 to 112 and then
    // 555. A reader that takes one item too few or too many finds something else in the last
    // place.
    for (size_t i = 0; i < layout.items; ++i) out.I32(i + 1 == layout.items ? kLastItem : 100 + static_cast<int>(i));
    if (layout.pet) {
        out.I32(0).I32(9).WriteFixedText("pet", 13);
        if (layout.petForm) out.U8(2);
        for (size_t i = 0; i < layout.petParts; ++i) out.I32(i + 1 == layout.petParts ? kLastPetPart : 0);
    }
    // This byte lies between the pet and the baby, in room kind 6 only, so the version test writes
    // every layout once with kind 0 and once with kind 6.
    if (roomKind == 6 && !layout.keySequence) out.U8(2);
    if (layout.baby) {
        out.I32(88).I32(1100001).WriteFixedText("baby", 17);
        Pad(out, 13 * 4);
    }
    Pad(out, 8);
    if (layout.bodyWide) out.I32(3);
    else out.U8(3);
    Pad(out, 8);
    layout.wide ? out.I32(0) : out.U8(0);
    out.I32(0);
    layout.wide ? out.I32(0) : out.U8(0);
    // Two single-byte badges instead of the wider pair save 2 bytes, and each login integer adds
    // 4. An error in either shows in the 75 written next.
    Pad(out, 13 + 13 + 401 + 7 + 2 + (layout.smallBadges ? 2 : 4) + 4 * layout.loginInts + 2);
    out.I32(63).I32(kLoginInt75);
    if (layout.lastBytes) out.U8(0).U8(kLastByte);
    return out.Take();
}

// The file name counts as input, since ReplayFileDate turns it into the date by which some
// versions choose their layout.
struct VersionCase {
    std::string_view name;
    std::string_view fileName;
    Layout layout;
    ReplayReader reader = ReplayReader::NoteChart;
};

// The base from which the other layouts are derived; each later one changes only what differs from
// the one it copies, so an edit here reaches all that do not override the field.
const Layout kV1{.magic = "REPLAY000001",
                 .header = 364,
                 .items = 14,
                 .wide = true,
                 .bodyWide = true,
                 .pet = false,
                 .roomPet = false,
                 .baby = false,
                 .smallBadges = true,
                 .loginInts = 0,
                 .lastBytes = false};

Layout With(Layout layout, std::string_view magic) {
    layout.magic = magic;
    return layout;
}

// Turning pet on brings the default of 13 parts into use, while the form byte stays out until kV7.
const Layout kV3 = [] {
    Layout l = With(kV1, "REPLAY000003");
    l.pet = true;
    l.petForm = false;
    return l;
}();
const Layout kV5 = [] {
    Layout l = With(kV3, "REPLAY000005");
    l.bodyWide = false;
    l.smallBadges = false;
    l.loginInts = 2;
    return l;
}();
const Layout kV6 = [] {
    Layout l = With(kV5, "REPLAY000006");
    l.wide = false;
    return l;
}();
const Layout kV7 = [] {
    Layout l = With(kV6, "REPLAY000007");
    l.petForm = true;
    l.lastBytes = true;
    return l;
}();
// Sets the two sizes that depend on the file's date as well as on the version: version 7 has 364
// and 12 up to 081218, then 376 and 13 from 081219.
Layout Dated(Layout layout, size_t header, size_t petParts) {
    layout.header = header;
    layout.petParts = petParts;
    return layout;
}
const Layout kV9 = [] {
    Layout l = Dated(With(kV7, "REPLAY000009"), 376, 13);
    l.roomPet = true;
    return l;
}();
const Layout kV10 = [] {
    Layout l = With(kV9, "REPLAY000010");
    l.baby = true;
    l.loginInts = 1;
    return l;
}();
const Layout kV11 = [] {
    Layout l = With(kV10, "REPLAY000011");
    l.loginInts = 2;
    l.items = 12;
    return l;
}();
Layout Items(Layout layout, size_t items) {
    layout.items = items;
    return layout;
}
// Replaces the header size and pet parts whatever the base had: kV5 comes with 364 and leaves with
// 376. The wide fields and the magic are kept.
Layout KeySequence(Layout layout, size_t items) {
    layout.keySequence = true;
    layout.header = 376;
    layout.petParts = 13;
    layout.items = items;
    return layout;
}

// Where a date decides, cases stand on both sides of the change, such as 121219 with 14 items and
// 121220 with 15. Two key-sequence cases carry the date 081218 and still expect 13 pet parts,
// whereas the note-chart file of version 13 with that date has 12: the date must not matter in
// that mode.
const VersionCase kVersions[] = {
    {"no magic", "090101000000.rec",
     [] {
         Layout l = With(kV1, "");
         l.items = 13;
         return l;
     }()},
    {"1", "090101000000.rec", kV1},
    {"2", "090101000000.rec", With(kV1, "REPLAY000002")},
    {"3", "090101000000.rec", kV3},
    {"4", "090101000000.rec",
     [] {
         Layout l = With(kV3, "REPLAY000004");
         l.bodyWide = false;
         return l;
     }()},
    {"5", "090101000000.rec", kV5},
    {"6", "090101000000.rec", kV6},
    {"7 before its date", "081218235959.rec", Dated(kV7, 364, 12)},
    {"7 from its date", "081219000000.rec", Dated(kV7, 376, 13)},
    {"8 before its date", "081229000000.rec", Dated(With(kV7, "REPLAY000008"), 364, 13)},
    {"8 from its date", "081230000000.rec", Dated(With(kV7, "REPLAY000008"), 376, 13)},
    {"9", "090101000000.rec", kV9},
    {"10", "100101000000.rec", kV10},
    {"11", "110101000000.rec", kV11},
    {"12 of 2012", "121219000000.rec", Items(With(kV11, "REPLAY000012"), 14)},
    {"12 from 121220", "121220000000.rec", Items(With(kV11, "REPLAY000012"), 15)},
    {"12 from 130130", "130424000000.rec", Items(With(kV11, "REPLAY000012"), 19)},
    {"12 from 130425", "130425000000.rec", Items(With(kV11, "REPLAY000012"), 20)},
    {"13", "140101000000.rec", Items(With(kV11, "REPLAY000013"), 20)},
    {"13, pet parts by date", "081218000000.rec", Dated(Items(With(kV11, "REPLAY000013"), 20), 376, 12)},
    {"key sequence 5", "081218000000.rec", KeySequence(kV5, 14), ReplayReader::KeySequence},
    {"key sequence 11", "110101000000.rec", KeySequence(kV11, 12), ReplayReader::KeySequence},
    {"key sequence 12", "130425000000.rec", KeySequence(With(kV11, "REPLAY000012"), 14), ReplayReader::KeySequence},
    {"key sequence 13", "081218000000.rec", KeySequence(With(kV11, "REPLAY000013"), 20), ReplayReader::KeySequence},
};

}  // namespace

TEST(ReplayReaderTest, EveryVersionLoadsFromBytesLaidOutByHand) {
    for (const VersionCase& c : kVersions) {
        for (const uint8_t roomKind : {0, 6}) {
            SCOPED_TRACE(testing::Message() << c.name << ", room kind " << int(roomKind));
            const Bytes bytes = WriteFile(c.layout, roomKind);
            const ReplayGame game = ReadReplay(bytes, ReplayFileDate(c.fileName), c.reader);
            EXPECT_EQ(game.versionTag, c.layout.magic);
            EXPECT_EQ(game.header.description.scene, kScene);
            EXPECT_EQ(game.header.description.songId, kSong);
            EXPECT_EQ(game.header.description.ownSlot, kSlot);
            EXPECT_EQ(game.header.musicIds[0], kSong);
            EXPECT_EQ(game.header.slotList[0], kSlot);
            // The first files had no start offset.
            const bool oldest = c.layout.magic.empty() || c.layout.magic == "REPLAY000001";
            EXPECT_EQ(game.header.startOffset, oldest ? 0u : 1500u);
            // The lines below index the events, so a wrong count has to stop here. An ASSERT
            // leaves the whole test, so the versions after the failing one go unchecked.
            ASSERT_EQ(game.events.size(), 2u);
            EXPECT_EQ(game.events[1].kind, 7);
            // The file holds a zero in this place for every version; up to version 4 the reader
            // must give 255 instead of the stored byte.
            EXPECT_EQ(game.events[0].byte[2], game.version <= 4 ? 255 : 0);
            EXPECT_EQ(game.Steps(0, kSlot).size(), c.layout.keySequence ? 0u : 1u);
            EXPECT_EQ(game.roomPetCode, c.layout.roomPet ? 1000122 : kNoPet);

            ASSERT_TRUE(game.players[kSlot]);
            const CPlayerInfo& player = *game.players[kSlot];
            EXPECT_EQ(player.m_szName, "dancer");
            EXPECT_EQ(player.m_wLevel, 12);
            // A file without a magic stores 13 items but leaves slot 6 out, so its last item,
            // number 12 in the file, lands in slot 13. In the others the item's place in the file
            // is its slot.
            EXPECT_EQ(player.m_anEquip[c.layout.magic.empty() ? 13 : c.layout.items - 1], kLastItem);
            if (c.layout.magic.empty()) {
                EXPECT_EQ(player.m_anEquip[6], kNoItem);
            }
            if (c.layout.items < kAvatarSlotCount) {
                EXPECT_EQ(player.m_anEquip.back(), kNoItem);
            }
            const CPetInfo* pet = player.GetCurPet();
            ASSERT_EQ(pet != nullptr, c.layout.pet);
            if (pet) {
                EXPECT_EQ(pet->m_szName, "pet");
                EXPECT_EQ(pet->m_nKind, 9);  // the pet's item, which chooses its model and its dances
                EXPECT_EQ(pet->m_byStage, c.layout.petForm ? 2 : 255);
                EXPECT_EQ(pet->m_anPart[c.layout.petParts - 1], kLastPetPart);
            }
            EXPECT_EQ(player.m_pBaby.has_value(), c.layout.baby);
            EXPECT_EQ(game.petDanceIndex, roomKind == 6 && !c.layout.keySequence ? 2 : 0);
            EXPECT_EQ(player.m_byBodySize, 3);
            // The last fields sit where the version puts them only if everything before them did.
            EXPECT_EQ(player.m_nLoginInt75, kLoginInt75);
            // Without the last bytes the field must keep its default, taken from a fresh
            // CPlayerInfo so that the test does not repeat the number.
            EXPECT_EQ(player.m_byLoginByte59, c.layout.lastBytes ? kLastByte : CPlayerInfo{}.m_byLoginByte59);
        }
    }
}

TEST(ReplayReaderTest, ADamagedFileIsRefusedWhole) {
    const Bytes good = WriteFile(Items(With(kV11, "REPLAY000013"), 20));
    // Cut anywhere, the file does not load.
    for (size_t size = 0; size < good.size(); size += 7) {
        // Steps of 7 cut at every remainder of 4, so 32-bit fields are also split in the middle;
        // the first length is 0, the empty file.
        SCOPED_TRACE(size);
        EXPECT_THROW(ReadReplay(ByteView(good).first(size), 140101, ReplayReader::NoteChart), CBadInput);
    }
    // Each call patches its own copy, so the damages do not add up. The offset must leave room for
    // four bytes.
    const auto patched = [&](size_t offset, int32_t value) {
        Bytes bytes = good;
        std::memcpy(&bytes[offset], &value, sizeof value);
        return bytes;
    };
    // All count from the 12 bytes of the magic. The sections are at 388, the step list's slot at
    // 392, its count at 396, and the event count at 456, past that count and one step of 56 bytes.
    constexpr size_t kPlayerCount = 12 + 20, kSections = 12 + 376, kStepSlot = kSections + 4,
                     kStepCount = kStepSlot + 4, kEventCount = kStepCount + 4 + 56;
    // The step count of 1 << 30 is more than a size too large: times 56 bytes it is a multiple of
    // 2^32, so a product kept in 32 bits would come out as 0 and seem to fit.
    const std::pair<std::string_view, Bytes> kDamaged[] = {
        {"seven players", patched(kPlayerCount, 7)},
        {"no end of players", patched(kPlayerCount, -1)},
        {"six sections", patched(kSections, 6)},
        {"a step list of slot 6", patched(kStepSlot, 6)},
        {"more steps than bytes", patched(kStepCount, 1 << 30)},
        {"more events than bytes", patched(kEventCount, 100000)},
    };
    for (const auto& [name, bytes] : kDamaged) {
        SCOPED_TRACE(name);
        EXPECT_THROW(ReadReplay(bytes, 140101, ReplayReader::NoteChart), CBadInput);
    }
    // The key-sequence screen reads only the versions that had that mode.
    EXPECT_THROW(ReadReplay(WriteFile(kV3), 90101, ReplayReader::KeySequence), CBadInput);
    // The date 090101 is written without its leading zero, which would make the number octal in
    // C++ and the digit 9 an error.
    EXPECT_THROW(ReadReplay(WriteFile(With(kV1, "")), 90101, ReplayReader::KeySequence), CBadInput);
}

TEST(ReplayReaderTest, AKelpoGameNeedsItsKeysAgainAndOnlyLaterVersionsCanAskForThem) {
    const auto kelpo = [](const Layout& layout) {
        Bytes bytes = WriteFile(layout);
        bytes[12 + 144] = GameDescription::kKelpoCharts;
        return bytes;
    };
    // Apart from the magic this equals the version 7 file refused below, and the date lies past
    // both versions' changes of layout, so only the version can explain the different outcome.
    const Layout v8 = Dated(With(kV7, "REPLAY000008"), 376, 13);
    EXPECT_TRUE(ReadReplay(kelpo(v8), 90101, ReplayReader::NoteChart).NeedsKeys());
    EXPECT_TRUE(ReadReplay(kelpo(kV11), 110101, ReplayReader::NoteChart).NeedsKeys());
    // An older one could never get its keys, so it would wait for ever.
    EXPECT_THROW(ReadReplay(kelpo(Dated(kV7, 376, 13)), 90101, ReplayReader::NoteChart), CBadInput);
}

TEST(ReplayReaderTest, AReplayIsABareNameInTheRecordFolder) {
    CTempDir folder;
    FileSystem::SetRoot(folder.Path());
    ASSERT_TRUE(FileSystem::CreateFolder("record"));
    ASSERT_TRUE(FileSystem::Save("record\\140101000000.rec", WriteFile(Items(With(kV11, "REPLAY000013"), 20))));
    // The same good file one level up gives the names with ".." something real to reach; their
    // refusal then cannot come from a missing file.
    ASSERT_TRUE(FileSystem::Save("140101000000.rec", WriteFile(Items(With(kV11, "REPLAY000013"), 20))));
    ASSERT_TRUE(FileSystem::Save("record\\broken.rec", Bytes(100, 1)));
    ASSERT_TRUE(FileSystem::Save("record\\090101000000.rec", WriteFile(KeySequence(kV5, 14))));
    ASSERT_TRUE(FileSystem::Save("record\\old.rec", WriteFile(kV3)));

    // Shows that the folder and the file are in order, without which the refusals below would
    // prove nothing.
    EXPECT_TRUE(LoadReplayFile("140101000000.rec", ReplayReader::NoteChart).game);
    for (const std::string_view name :
         {"..\\140101000000.rec", "../140101000000.rec", "", "..", "C:140101000000.rec", "missing.rec", "broken.rec"}) {
        SCOPED_TRACE(name);
        const ReplayLoad load = LoadReplayFile(name, ReplayReader::NoteChart);
        EXPECT_FALSE(load.game);
        EXPECT_FALSE(load.error.empty());
    }
    // The key-sequence screen reads the header first, of the versions that had that mode, by the same rules.
    const ReplayHeaderLoad head = ReadReplayHeader("090101000000.rec");
    ASSERT_TRUE(head.header) << head.error;
    EXPECT_EQ(head.versionTag, "REPLAY000005");
    EXPECT_EQ(head.header->description.songId, kSong);
    EXPECT_EQ(head.header->description.scene, kScene);
    for (const std::string_view name : {"..\\090101000000.rec", "missing.rec", "broken.rec", "old.rec"}) {
        SCOPED_TRACE(name);
        const ReplayHeaderLoad refused = ReadReplayHeader(name);
        EXPECT_FALSE(refused.header);
        EXPECT_FALSE(refused.error.empty());
    }
}

TEST(ReplayReaderTest, AKeySequenceGameRefillsItsRecorderAsTheGameAppendedItsEvents) {
    // The times follow the kind, not the place in the list: 26 gives 2600 and a later 7 gives 700.
    // The refill is thus expected to keep the list's order and not sort by time. The values 11 to
    // 16 all differ, so one copied to the wrong field is noticed.
    const auto event = [](int32_t kind, uint8_t slot, std::array<uint8_t, 3> bytes = {}) {
        PlayEvent e;
        e.kind = kind;
        e.slot = slot;
        e.time = 100 * kind;
        e.byte = bytes;
        e.value = {11, 12, 13, 14};
        e.value5 = 15;
        e.value6 = 16;
        return e;
    };
    ReplayGame game;
    game.header.startOffset = 2500;
    game.events = {event(26, 3, {1, 0, 0}),
                   event(27, 1),
                   event(32, 1, {4, 5, 0}),
                   event(29, 2, {1, 2, 3}),
                   event(36, 1),
                   event(31, 9),
                   event(7, 0),
                   event(29, 1),
                   event(13, 2, {0, 5, 255})};
    for (const int version : {6, 13}) {
        SCOPED_TRACE(version);
        game.version = version;
        // A new recorder for each version, since the one before is already closed by its event of
        // kind 7.
        CPlayRecorder recorder;
        RefillKeySequenceRecorder(recorder, game);
        EXPECT_EQ(recorder.GetHeader().startOffset, 2500u);
        std::vector<int32_t> kinds;
        for (const PlayEvent& e : recorder.GetEvents()) kinds.push_back(e.kind);
        // The seventh kind of event ends the recording, which only a motion still gets into; a bad slot is dropped.
        const std::vector<int32_t> kExpected = {26, 32, 29, 36, 7, 13};
        EXPECT_EQ(kinds, kExpected);
        const auto& events = recorder.GetEvents();
        ASSERT_EQ(events.size(), kExpected.size());
        EXPECT_EQ(events[0].slot, 0);  // the intro's signals belong to no slot
        EXPECT_EQ(events[0].byte[0], 1);
        EXPECT_EQ(events[1].byte[1], 1);  // a flag
        EXPECT_EQ(events[2].byte, (std::array<uint8_t, 3>{1, 2, 3}));
        // For kind 29 the two middle values are dropped: 11, 12, 13, 14 becomes 11, 0, 0, 14,
        // while the three bytes and value6 pass unchanged.
        EXPECT_EQ(events[2].value, (std::array<int32_t, 4>{11, 0, 0, 14}));
        EXPECT_EQ(events[2].value6, 16);
        // The pair dance came and went with the sixth version; after it the kind is an ordinary event.
        EXPECT_EQ(events[3].value[0], version == 6 ? 0 : 11);
        // The motion went in with 0, 5, 255; its first byte comes back as 255 and the other two as
        // they were.
        EXPECT_EQ(events[5].byte, (std::array<uint8_t, 3>{255, 5, 255}));
        EXPECT_EQ(recorder.GetHeader().eventCount, static_cast<int32_t>(kExpected.size()));
        // It takes nothing more, and waits for its playback.
        recorder.AddEvent(0, 0, 2);
        EXPECT_EQ(recorder.GetEvents().size(), kExpected.size());
        EXPECT_NE(recorder.GetState(), CPlayRecorder::kPlayback);
    }
}
