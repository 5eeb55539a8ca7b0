#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "state/common/PlayRecorder.h"
#include "system/Screens.h"
#include "system/files/ReplayPeek.h"

/// Everything that a replay file holds, read from any of its thirteen layouts.
struct ReplayGame {
    static constexpr int kNoMagic = ReplayPeek::kNoMagic;

    int version = kNoMagic;  ///< 1 to 13; kNoMagic for a file that starts with its header.
    std::string versionTag;  ///< The file's first twelve bytes; empty without a magic.
    CPlayRecorder::Header header;
    int32_t sectionCount = 0;
    std::array<std::vector<StepRecord>, CPlayRecorder::kSections * CPlayRecorder::kSlots> steps;
    std::vector<std::vector<VQKeyRowSnapshot>> sequenceGroups;
    std::vector<VQKeyRowSnapshot> sequenceSingles;
    std::vector<PlayEvent> events;
    int32_t roomPetCode = kNoPet;
    uint8_t roomPetForm = 255;
    std::array<std::unique_ptr<CPlayerInfo>, CPlayRecorder::kSlots> players;
    uint8_t petDanceIndex = 0;

    const std::vector<StepRecord>& Steps(size_t section, size_t slot) const {
        return steps[section * CPlayRecorder::kSlots + slot];
    }
    /// A game of Kelpo charts, whose keys the server must hand out again before the replay can play.
    bool NeedsKeys() const;
};

/// Which of the two replay screens reads: they differ in the versions they accept and in a few fields.
enum class ReplayReader { NoteChart, KeySequence };

/// A file of the record folder, or why it cannot be shown. Damaged files are refused whole.
struct ReplayLoad {
    std::optional<ReplayGame> game;
    std::string error;
};

/// The header of a key-sequence replay, read before the rest of its file; or why it cannot be.
struct ReplayHeaderLoad {
    std::optional<CPlayRecorder::Header> header;
    std::string versionTag;  ///< The file's first twelve bytes.
    std::string error;
};

/// The date that a replay's name begins with, YYMMDD as a number; the layout of some versions depends on it.
int ReplayFileDate(std::string_view name);
/// `name` must be a bare file name in the record folder.
ReplayLoad LoadReplayFile(std::string_view name, ReplayReader reader);
/// The file's magic and header only, which must be those of a key-sequence layout; `name` as for LoadReplayFile.
ReplayHeaderLoad ReadReplayHeader(std::string_view name);
/// Reads a replay's bytes; throws CBadInput for a damaged file.
ReplayGame ReadReplay(ByteView bytes, int fileDate, ReplayReader reader);
/// Puts a replay's header and players, at their starting places, into a cleared recorder; each player keeps
/// `roomPet` when the room has one.
void RefillRecorderPlayers(CPlayRecorder& recorder, const ReplayGame& game, const CPetInfo* roomPet);
/// Fills a recorder with a key-sequence game's header, players and events, each event appended by its kind as the
/// recording screen appended it; the recorder then takes no more and waits for its playback.
void RefillKeySequenceRecorder(CPlayRecorder& recorder, const ReplayGame& game);
/// The replay screen that plays a file of the record folder: the key-sequence one for a file whose layout lies between
/// 5 and `lastVersion` and whose header says that it is one, else the note-chart one, which refuses what it cannot
/// play.
StateId ReplayScreenOf(std::string_view name, int lastVersion);
