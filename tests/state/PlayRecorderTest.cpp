/*
 * Checks how a play recorder takes in events, hands them back during playback, lays out its file
 * and saves it. Recorded events are first released, by comparing their times with a stepped clock,
 * and then popped, so the timing tests move the clock, release and pop in that order. The layout
 * tests walk the serialized bytes by offset, and the saving test works on real files below a
 * temporary root.
 */
#include <gtest/gtest.h>

#include <bit>
#include <fstream>

#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "state/common/PlayRecorder.h"
#include "support/TestPaths.h"
#include "system/InstanceMgr.h"

namespace {

class CPlayRecorderTest : public testing::Test {
protected:
    // The file root and the stepped clock are set before the instance manager is built, so
    // whatever it constructs already sees both. That is also why the manager is an optional: a
    // plain member would be built before this body runs.
    CPlayRecorderTest() {
        FileSystem::SetRoot(m_folder.Path());
        Clock::UseSteppedTime();
        m_instances.emplace();
        m_recorder.ResetHeader();
    }

    // LocalTime is updated after the clock has moved, so that the next release call sees the new
    // time. Advancing the clock alone would leave the time of the last update in place.
    void Wait(uint32_t ms) {
        Clock::Advance(ms);
        LocalTime().Update();
    }

    // Empties the queue of released events, so each call reports just what was released since the
    // call before it.
    std::vector<int32_t> PopKinds() {
        std::vector<int32_t> kinds;
        while (const auto event = m_recorder.PopReadyEvent()) kinds.push_back(event->kind);
        return kinds;
    }

    // Declared first and therefore destroyed last: the folder outlasts the instances and the
    // recorder that may still use files in it.
    CTempDir m_folder;
    std::optional<CInstanceMgr> m_instances;
    CPlayRecorder m_recorder;
};

// The copy through memcpy allows any offset, aligned or not, and reads in the byte order of the
// machine. The caller must keep offset + sizeof(T) within the bytes.
template <class T>
T At(const Bytes& bytes, size_t offset) {
    T value{};
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

/// A player block without pet or baby: the fixed fields, two images of 260 bytes and 20 item codes.
constexpr size_t kPlainPlayerBlock = 17 + 1 + 5 + 1 + 1 + 3 + 2 + 4 + 16 + 1 + 28 + 8 + 20 + 260 + 260 + 80 + 4 + 4 +
                                     8 + 1 + 8 + 1 + 4 + 1 + 13 + 13 + 401 + 7 + 2 + 4 + 8 + 2 + 8 + 2;

}  // namespace

// Of the calls below seven leave an event. AddEvent drops what comes before StartRecording, what
// names slot 6 and what follows the end event of kind 7, and PushPositionEvent drops slot 6 too.
// PushEvent alone is used outside recording and takes slot 6.
TEST_F(CPlayRecorderTest, AppendsOnlyWhileRecordingAndForKnownSlots) {
    m_recorder.PushEvent(10, 6, 13, 1, 2);  // any state, slots up to 6
    m_recorder.AddEvent(10, 0, 1);          // not recording yet
    m_recorder.StartRecording();
    m_recorder.AddEvent(20, 6, 1);
    m_recorder.AddEvent(20, -1, 4);
    m_recorder.AddEvent(20, 0xF3, 2, 1, 2, 3, -1);
    m_recorder.AddByteEvent(30, 4, 25, 1);
    m_recorder.AddScoreEvent(40, 2, 7, 1500, 1, 3, 12, std::bit_cast<int32_t>(0.25f), 9);
    m_recorder.AddEvent33(41, 2, 7, 1500, 1, 3, 12, 0);
    m_recorder.PushPositionEvent(42, 6, 8, 1, 0, 0, 0);
    m_recorder.AddEvent(50, -1, 7);
    m_recorder.AddEvent(60, 0, 1);  // after the end

    const std::vector<PlayEvent>& events = m_recorder.GetEvents();
    ASSERT_EQ(events.size(), 7u);
    EXPECT_EQ(m_recorder.GetHeader().eventCount, 7);
    EXPECT_EQ(m_recorder.GetState(), CPlayRecorder::kEnded);
    EXPECT_EQ(events[0].slot, 6);
    // The two trailing arguments of PushEvent land in bytes 1 and 2, while byte 0 keeps the filler
    // 255. Values that were not given read -1.
    EXPECT_EQ(events[0].byte, (std::array<uint8_t, 3>{255, 1, 2}));
    EXPECT_EQ(events[0].value[3], -1);
    // The slot is kept in one byte, so -1 comes back as 0xFF.
    EXPECT_EQ(events[1].slot, 0xFF);
    EXPECT_EQ(events[2].slot, 0xF3);
    EXPECT_EQ(events[3].slot, 0);  // the intro's signals belong to no slot
    EXPECT_EQ(events[4].value5, 1500);
    EXPECT_EQ(events[4].value6, 12);
    EXPECT_EQ(events[4].byte, (std::array<uint8_t, 3>{1, 3, 9}));
    EXPECT_EQ(events[5].kind, 33);
    EXPECT_EQ(events[5].byte[2], 0);
    EXPECT_EQ(events[6].kind, 7);

    // Zero leaves the offset unset, the first other value is taken, and later ones are ignored: 0,
    // 700, 900 ends at 700.
    m_recorder.SetStartOffset(0);
    m_recorder.SetStartOffset(700);
    m_recorder.SetStartOffset(900);
    EXPECT_EQ(m_recorder.GetHeader().startOffset, 700u);
}

// An event is due once the playback time reaches its own time less the start offset. With an
// offset of 1000 the event at 1500 comes out after 500 ms, and not in the first release.
TEST_F(CPlayRecorderTest, ReleasesEventsByTheirRules) {
    m_recorder.StartRecording();
    m_recorder.SetStartOffset(1000);
    m_recorder.AddEvent(1000, -1, 18);          // at the offset: never shown
    m_recorder.AddEvent(1000, 0xF2, 2);         // at the offset: at once
    m_recorder.AddEvent(1500, 1, 1);            // 500 ms into playback
    m_recorder.AddVQBoardEvent(3000, 0, 0, 1);  // by the controller's clock
    m_recorder.AddEvent(3000, -1, 7);
    m_recorder.StartPlayback();

    m_recorder.ReleaseDueEvents();
    EXPECT_EQ(PopKinds(), (std::vector<int32_t>{2}));
    EXPECT_EQ(m_recorder.GetSlotPhase(1), CPlayRecorder::kNoPlayer);
    Wait(500);
    m_recorder.ReleaseDueEvents();
    EXPECT_EQ(PopKinds(), (std::vector<int32_t>{1}));
    EXPECT_EQ(m_recorder.GetSlotPhase(1), CPlayRecorder::kPlayerLeft);
    Wait(10000);
    m_recorder.ReleaseDueEvents();
    // Both events carry the time 3000, so they come out in the order in which they were appended.
    EXPECT_EQ(PopKinds(), (std::vector<int32_t>{28, 7}));

    // Loaded from an oldest file, every event counts from the start of playback.
    m_recorder.SetLoaded(true);
    m_recorder.SetVersionTag("REPLAY000001");
    // Rewinding makes the events that were already popped available again. The offset of 1000 no
    // longer counts for this version tag, so nothing is due at 0 ms, and after 1000 ms even the
    // event of kind 18 appears.
    m_recorder.RewindPlayback(false);
    m_recorder.ReleaseDueEvents();
    EXPECT_EQ(PopKinds(), (std::vector<int32_t>{}));
    Wait(1000);
    m_recorder.ReleaseDueEvents();
    EXPECT_EQ(PopKinds(), (std::vector<int32_t>{18, 2}));
    // The slot's event was released and popped just above; finishing the slot then marks it as
    // done. It has index 1, after the event of kind 18.
    m_recorder.FinishSlotEvents(0xF2);
    EXPECT_EQ(m_recorder.GetEvents()[1].status, PlayEvent::kDone);
}

// Before playback, the release goes by the time since the stamp and lets out the intro's event of
// kind 26, but not the event of kind 2 with the same time. After StartPlayback the position passed
// as second argument decides.
TEST_F(CPlayRecorderTest, KeySequenceIntroPlaysBeforePlayback) {
    m_recorder.StartRecording();
    m_recorder.AddEvent(100, 0xF0, 2);
    m_recorder.AddByteEvent(100, 0, 26, 1);
    m_recorder.AddJudgementEvent(200, 0, 0, 5, 1, 0);
    const uint32_t stamp = LocalTime().Now();
    Wait(150);
    m_recorder.ReleaseDueVQEvents(stamp, 0);
    const auto first = m_recorder.PopReadyVQEvent();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->kind, 26);
    EXPECT_FALSE(m_recorder.PopReadyVQEvent());

    m_recorder.StartPlayback();
    Wait(100);
    // 250 ms have passed since the stamp, yet the event at 200 stays back at position 199. It
    // comes out at exactly 200, so the limit is inclusive.
    m_recorder.ReleaseDueVQEvents(stamp, 199);
    EXPECT_EQ(m_recorder.PopReadyVQEvent()->kind, 2);
    EXPECT_FALSE(m_recorder.PopReadyVQEvent());
    m_recorder.ReleaseDueVQEvents(stamp, 200);
    EXPECT_EQ(m_recorder.PopReadyVQEvent()->kind, 30);
}

// The file is a 12-byte tag, a header block that ends at 388, the section count, the snapshot
// lists, the events, the room pet and the players. Offsets written as 12 + n count from the start
// of the header block, whose first field holds 188. Any shift of a field breaks the files already
// recorded.
TEST_F(CPlayRecorderTest, WritesTheKeySequenceFileLayout) {
    m_recorder.StartRecording();
    m_recorder.SetHeader({.scene = 3,
                          .playerCount = 1,
                          .songId = 42,
                          .ownSlot = 2,
                          .roomKind = 5,
                          .dateTime = {26, 12, 28, 9, 5, 7},
                          .recordKind = GameDescription::kKeySequence,
                          .roomSeed = 0xABCDEF01,
                          .familySideA = {0, 1, 2}});
    m_recorder.AddMusic(0, 42);
    CPlayerInfo player("Mina");
    m_recorder.AddPlayer(player, 2, nullptr);
    m_recorder.SetPlayerValues(2, 1.5f, 0, -2);
    m_recorder.AddEvent(10, 2, 13);

    VQKeyRowSnapshot snapshot{.musicPos = 4000};
    snapshot.row.SetFinish("2468", 1);
    // One group with two snapshots and one empty group show that an empty group still writes its
    // own count.
    const std::vector<std::vector<VQKeyRowSnapshot>> groups = {{snapshot, snapshot}, {}};
    const std::vector<VQKeyRowSnapshot> singles = {snapshot};
    const Bytes file = m_recorder.Serialize(&groups, &singles);

    EXPECT_EQ(std::string(file.begin(), file.begin() + 12), "REPLAY000013");
    EXPECT_EQ(At<int32_t>(file, 12), 188);
    EXPECT_EQ(std::string(file.begin() + 16, file.begin() + 20), "VYOR");
    EXPECT_EQ(At<int32_t>(file, 12 + 32), 0);  // song seconds: key-sequence games leave them zero
    EXPECT_EQ(At<int32_t>(file, 12 + 24), 42);
    EXPECT_EQ(file[12 + 28], 2);
    EXPECT_EQ(file[12 + 42], 5);
    EXPECT_EQ(At<int32_t>(file, 12 + 112), 26);
    EXPECT_EQ(file[12 + 144], 1);
    EXPECT_EQ(At<uint32_t>(file, 12 + 152), 0xABCDEF01u);
    EXPECT_EQ(file[12 + 181], 1);
    EXPECT_EQ(At<int32_t>(file, 12 + 188), 1);   // events
    EXPECT_EQ(At<int32_t>(file, 12 + 192), 42);  // section 0's music
    EXPECT_EQ(At<int32_t>(file, 12 + 196), -1);
    EXPECT_EQ(At<int32_t>(file, 12 + 212), 2);  // the slot list
    EXPECT_EQ(At<float>(file, 12 + 236 + 2 * 12), 1.5f);
    EXPECT_EQ(file[12 + 309], 255);
    EXPECT_EQ(At<int32_t>(file, 388), 1);  // sections

    // From here the parts vary in length, so the position is carried along: each step skips the
    // counts just checked and the records behind them.
    size_t at = 392;
    EXPECT_EQ(At<int32_t>(file, at), 2);
    EXPECT_EQ(At<int32_t>(file, at + 4), 2);
    EXPECT_EQ(At<uint32_t>(file, at + 8), 4000u);
    // Skips the number of groups, the count of the first group and its two snapshots.
    at += 8 + 2 * VQKeyRowSnapshot::kSize;
    EXPECT_EQ(At<int32_t>(file, at), 0);
    EXPECT_EQ(At<int32_t>(file, at + 4), 1);
    at += 8 + VQKeyRowSnapshot::kSize;
    EXPECT_EQ(At<int32_t>(file, at), 1);
    EXPECT_EQ(At<int32_t>(file, at + 4), 2);
    EXPECT_EQ(At<int32_t>(file, at + 8), 13);
    at += 4 + PlayEvent::kSize;
    EXPECT_EQ(At<int32_t>(file, at), -1);  // no room pet
    EXPECT_EQ(file[at + 4], 255);
    at += 5;
    EXPECT_EQ(At<int32_t>(file, at), 2);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&file[at + 4])), "Mina");
    EXPECT_EQ(file.size(), at + 4 + kPlainPlayerBlock);
}

// Room kind and record kind are varied one at a time. The extra byte appears for room kind 6 with
// note charts, and goes away when either of them changes.
TEST_F(CPlayRecorderTest, PetDanceIndexGoesOnlyIntoNoteChartFilesOfPetDanceRooms) {
    const auto blockSize = [&](uint8_t recordKind, uint8_t roomKind) {
        CPlayRecorder recorder;
        recorder.ResetHeader();
        recorder.SetHeader({.roomKind = roomKind, .recordKind = recordKind});
        recorder.AddPlayer(CPlayerInfo("Ari"), 0, nullptr);
        const Bytes file = recorder.Serialize(nullptr, nullptr);
        // After the header, the sections, the lists, no events and the room pet.
        const size_t lists = recordKind == GameDescription::kKeySequence ? 8 : 0;
        return file.size() - (388 + 4 + lists + 4 + 5 + 4);
    };
    EXPECT_EQ(blockSize(GameDescription::kNoteCharts, 6), kPlainPlayerBlock + 1);
    EXPECT_EQ(blockSize(GameDescription::kKeySequence, 6), kPlainPlayerBlock);
    EXPECT_EQ(blockSize(GameDescription::kNoteCharts, 4), kPlainPlayerBlock);
}

// The second save is shorter than the first, so bytes left over from the longer file would show in
// the size and in the comparison with Serialize.
TEST_F(CPlayRecorderTest, SavingReplacesTheFileWholeAndReportsFailure) {
    m_recorder.StartRecording();
    m_recorder.SetHeader({.dateTime = {9, 1, 2, 3, 4, 5}, .recordKind = GameDescription::kKeySequence});
    EXPECT_EQ(m_recorder.FilePath(), "Record\\090102030405.rec");
    const std::vector<VQKeyRowSnapshot> many(50);
    ASSERT_TRUE(m_recorder.SaveFile(nullptr, &many));
    // Read with a small first letter although FilePath gives a capital one: the lookup does not
    // depend on case.
    const auto longer = FileSystem::Read("record\\090102030405.rec");
    ASSERT_TRUE(longer);
    ASSERT_TRUE(m_recorder.SaveFile(nullptr, nullptr));
    const auto shorter = FileSystem::Read("record\\090102030405.rec");
    ASSERT_TRUE(shorter);
    EXPECT_EQ(shorter->size(), longer->size() - 50 * VQKeyRowSnapshot::kSize);
    EXPECT_EQ(*shorter, m_recorder.Serialize(nullptr, nullptr));

    // A full disk part-way through keeps the earlier replay.
    FileSystem::InjectWriteFault(FileSystem::WriteFault{.room = 100});
    EXPECT_FALSE(m_recorder.SaveFile(nullptr, &many));
    // The fault stays in force until it is taken back, so it is cleared before the last part,
    // which must fail for its own reason.
    FileSystem::InjectWriteFault(std::nullopt);
    EXPECT_EQ(FileSystem::Read("record\\090102030405.rec"), shorter);

    // A file where the folder should be.
    std::filesystem::remove_all(m_folder.Path() / "record");
    // The temporary stream closes at the end of this statement, so the file is in place before the
    // save is tried.
    std::ofstream(m_folder.Path() / "record") << "x";
    EXPECT_FALSE(m_recorder.SaveFile(nullptr, nullptr));
}
