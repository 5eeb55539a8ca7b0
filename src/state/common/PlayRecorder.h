#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/player/PlayerInfo.h"
#include "note/keyseq/KeyRow.h"
#include "system/files/ReplayPeek.h"

/// What a play screen knows of its game before it starts: the first 188 bytes of a replay's header.
struct GameDescription {
    static constexpr int32_t kSize = 188;
    static constexpr uint8_t kNoteCharts = 0, kKeySequence = 1, kKelpoCharts = 2;

    int32_t randomValue = 0;  ///< A draw of the shared generator.
    int32_t scene = 0;
    int32_t playerCount = 0;
    int32_t songId = 0;
    uint8_t ownSlot = 0;
    int32_t songSeconds = 0;
    int32_t measureCount = 0;
    uint8_t difficulty = 0;
    uint8_t songVariant = 0;
    uint8_t roomKind = 0;  ///< In key-sequence games, the mode 0 to 9.
    uint8_t teamLayout = 0;
    std::string roomName;  ///< At most 63 bytes.
    uint8_t noteSpeed = 0;
    std::array<int32_t, 6> dateTime{};  ///< Year in two digits, month, day, hour, minute, second.
    int32_t beatMs = 0;
    uint8_t recordKind = kNoteCharts;
    uint8_t roomSubKind = 0;
    uint32_t roomSeed = 0;
    std::array<uint8_t, 3> familySideA{}, familySideB{};
};

/// The kinds of recorded happening that the games write and their replays apply: up to 24 the note-chart games', from
/// 25 to 36 the key-sequence game's, which shares the first kinds, and from 37 those of a pet room's own pet.
namespace PlayEventKind {
constexpr int32_t kLeft = 1;        ///< A player has left.
constexpr int32_t kMove = 2;        ///< A dancer goes to a new place.
constexpr int32_t kMoveMarked = 3;  ///< The same, and the cameras stop following it.
constexpr int32_t kSongStart = 4;   ///< A song's music has begun.
constexpr int32_t kEntrance = 5;
constexpr int32_t kCombo = 6;  ///< A combo's burst, its level in the fourth value.
constexpr int32_t kEnd = 7;    ///< The results have come.
constexpr int32_t kWalk = 8;
constexpr int32_t kWalkStep = 9;
constexpr int32_t kSongEnd = 10;  ///< One of several songs has ended.
constexpr int32_t kHeart = 12;    ///< A partner's point towards the couple's heart.
constexpr int32_t kAction = 13;
constexpr int32_t kPhotoStart = 14;  ///< The partner mode's closing photo begins.
constexpr int32_t kPose = 15;        ///< A couple poses for the photo.
constexpr int32_t kPhotoCamera = 16;
constexpr int32_t kPhotoFrame = 17;
constexpr int32_t kStageCameras = 18;
constexpr int32_t kPunishStart = 19;  ///< The closing banners slide in (the loser's forfeit, or the family's win).
constexpr int32_t kPunishEnd = 20;
constexpr int32_t kPresetOutfit = 21;  ///< A dancer is dressed in a preset outfit.
constexpr int32_t kShowTimeStart = 22;
constexpr int32_t kShowTimeEnd = 23;
constexpr int32_t kSeek = 24;
constexpr int32_t kStartBanner = 25;
constexpr int32_t kCountdown = 26;
constexpr int32_t kBoard = 28;  ///< The key-sequence board: rows shown, switches, banners, the Crazy gauge.
constexpr int32_t kBar = 29;    ///< A seat's judged bar, or a bonus.
constexpr int32_t kOwnJudgement = 30;
constexpr int32_t kLevel = 31;  ///< The level board as shown.
constexpr int32_t kPetTurn = 32;
constexpr int32_t kPetBar = 33;
constexpr int32_t kOwnPetJudgement = 34;  ///< The own banner without the Crazy gauge.
constexpr int32_t kRoomPetFlash = 37;     ///< The room's pet begins its flashing trick.
constexpr int32_t kRoomPetTrick = 38;     ///< Its second trick.
constexpr int32_t kRoomPetStop = 39;      ///< It stops dancing.
}  // namespace PlayEventKind

/// A recorded happening, in the replay file's 44-byte form.
struct PlayEvent {
    static constexpr size_t kSize = 44;
    enum Status : uint8_t { kPending = 1, kReady = 2, kTaken = 3, kDone = 4 };

    uint8_t slot = 0;
    int32_t kind = 0;
    int32_t time = 0;  ///< Ms from the start of play; the key-sequence controller's clock for its own kinds.
    uint8_t status = kPending;
    std::array<int32_t, 4> value{};  ///< value1 to value4.
    std::array<uint8_t, 3> byte{};
    int32_t value5 = 0, value6 = 0;

    void Write(CByteWriter& out) const;
    static PlayEvent Read(CByteReader& in);
};

/// One step of a note-chart player, kept as the play screen reports it.
struct StepRecord {
    static constexpr size_t kSize = 56;

    uint8_t slot = 0;
    int32_t step = 0;
    int32_t chartValue = 0;
    std::array<int32_t, 3> values{};
    int32_t section = 0;
    std::array<int32_t, 7> carried{};

    void Write(CByteWriter& out) const;
};

/// Records one game while it is played and serves the recorded events back in time in a replay. Each play screen
/// owns one. It keeps data and timing only; what an event does is the screen's business. One thread at a time.
class CPlayRecorder {
public:
    static constexpr size_t kSections = 5;
    static constexpr size_t kSlots = 6;
    static constexpr const char* kMagic = "REPLAY000013";
    static constexpr const char* kFolder = kReplayFolder;

    enum State : int32_t { kConstructed = 0, kRecording = 2, kEnded = 3, kPlayback = 4, kAbandoned = 7 };
    /// Where a slot's player is in a recording being played back, as the slot's taken events have left it.
    enum SlotPhase : int32_t {
        kNoPlayer = 0,
        kPresent = 1,
        kPlayerLeft = 2,   ///< After a taken kLeft event.
        kMoved = 3,        ///< After a taken kMove event.
        kMovedMarked = 4,  ///< After a taken kMoveMarked event.
    };

    /// The part of a replay's header that the recorder keeps, after the description.
    struct Header {
        GameDescription description;
        int32_t eventCount = 0;
        std::array<int32_t, kSections> musicIds{};
        std::array<int32_t, kSlots> slotList{};
        std::array<std::array<uint32_t, 3>, kSlots> startPositions{};  ///< Float bit patterns.
        uint8_t stepLimit = 0;  ///< The replay's dance steps of a section end at this step; 0, as written, for none.
        std::array<uint8_t, kSlots> couplePositions{};
        uint32_t startOffset = 0;
        std::array<uint8_t, 3> heartModes{};  ///< Of the partner mode's couples: 0, 1, or 255 for either.

        void Write(CByteWriter& out) const;
    };

    CPlayRecorder();

    // Recording.
    void ResetHeader();
    void StartRecording() { m_nState = kRecording; }
    /// A recording read back from its file takes no further events.
    void EndRecording() { m_nState = kEnded; }
    void SetHeader(const GameDescription& description);
    void AddMusic(size_t section, int32_t musicId);
    void AddPlayer(const CPlayerInfo& player, size_t slot, const CPetInfo* roomPet);
    void SetPlayerValues(size_t slot, float x, float y, float z);
    void SetCoupleSlot(size_t position, uint8_t index);
    void AddInputRecord(const StepRecord& record);
    /// The first value that is not 0 stays.
    void SetStartOffset(uint32_t ms);
    /// The room's pet-dance index, which a note-chart file of a pet-dance room carries with each player.
    void SetPetDanceIndex(uint8_t index) { m_byPetDanceIndex = index; }

    void AddEvent(int32_t time, int slot, int32_t kind, int32_t value1 = 0, int32_t value2 = 0, int32_t value3 = 0,
                  int32_t value4 = 0);
    void AddEventEx(int32_t time, int slot, int32_t kind, uint8_t byte1, uint8_t byte2, int32_t value4, int32_t value1,
                    int32_t value2, int32_t value3);
    void AddEvent24(int32_t time, int slot, int32_t kind, int32_t value4, int32_t value1, int32_t value2);
    void AddByteEvent(int32_t time, int slot, int32_t kind, uint8_t byte1);
    void AddVQBoardEvent(int32_t time, int slot, uint8_t subKind, uint8_t value);
    void AddScoreEvent(int32_t time, int slot, int32_t value4, int32_t value5, uint8_t byte1, uint8_t byte2,
                       int32_t value6, int32_t value1, uint8_t byte3);
    void AddJudgementEvent(int32_t time, int slot, int32_t value4, uint8_t byte1, uint8_t byte2, uint8_t byte3);
    void AddEvent31(int32_t time, int slot, uint8_t byte1, uint8_t byte2, uint8_t byte3, int32_t value1);
    void AddEvent32(int32_t time, int slot, uint8_t byte1, uint8_t byte2);
    void AddEvent33(int32_t time, int slot, int32_t value4, int32_t value5, uint8_t byte1, uint8_t byte2,
                    int32_t value6, int32_t value1);
    void AddCrazyJudgementEvent(int32_t time, int slot, int32_t value4, uint8_t byte1, uint8_t byte2, uint8_t byte3);
    void AddEvent35(int32_t time, int slot);
    void AddEvent36(int32_t time, int slot);
    /// Stored in every state.
    void PushEvent(int32_t time, int slot, int32_t kind, uint8_t byte2, uint8_t byte3);
    void PushPositionEvent(int32_t time, int slot, int32_t kind, uint8_t byte1, int32_t value1, int32_t value2,
                           int32_t value3);

    /// Writes "record\\YYMMDDhhmmss.rec" whole, replacing a file of that name; the key-sequence screen gives its
    /// controller's row histories. False, with the reason logged, when it cannot be written.
    bool SaveFile(const std::vector<std::vector<VQKeyRowSnapshot>>* sequenceGroups,
                  const std::vector<VQKeyRowSnapshot>* sequenceSingles);
    /// The file's bytes, as SaveFile writes them.
    Bytes Serialize(const std::vector<std::vector<VQKeyRowSnapshot>>* sequenceGroups,
                    const std::vector<VQKeyRowSnapshot>* sequenceSingles) const;
    /// "Record\\" and the header's date and time.
    std::string FilePath() const;

    // Playback.
    void StartPlayback();
    void RewindPlayback(bool keepStart);
    void ReleaseDueEvents();
    void ReleaseDueVQEvents(uint32_t stamp, uint32_t clock);
    std::optional<PlayEvent> PopReadyEvent();
    std::optional<PlayEvent> PopReadyVQEvent();
    void FinishSlotEvents(uint8_t slot);

    int32_t GetState() const { return m_nState; }
    /// The play screen gives up a recording that it cannot finish.
    void Abandon() { m_nState = kAbandoned; }
    const Header& GetHeader() const { return m_header; }
    Header& EditHeader() { return m_header; }
    const std::string& GetVersionTag() const { return m_strVersion; }
    void SetVersionTag(std::string tag) { m_strVersion = std::move(tag); }
    void SetLoaded(bool loaded) { m_bLoaded = loaded; }
    int GetPlayerCount() const { return m_nPlayerCount; }
    int32_t GetSlotPhase(size_t slot) const { return m_anSlotPhase[slot]; }
    const CPlayerInfo* GetPlayer(size_t slot) const { return slot < kSlots ? m_apPlayer[slot].get() : nullptr; }
    const std::vector<PlayEvent>& GetEvents() const { return m_events; }
    const std::vector<StepRecord>& GetSteps(size_t section, size_t slot) const {
        return m_steps[section * kSlots + slot];
    }
    int32_t GetRoomPetCode() const { return m_nRoomPetCode; }
    uint8_t GetRoomPetForm() const { return m_byRoomPetForm; }

private:
    /// Appends an event of a recording; false when the state or the slot refuses it.
    PlayEvent* Append(int32_t time, int slot, int32_t kind, bool anyState = false, int maxSlot = 5);
    /// A judged bar of the own player: the grade in the fourth value, combo and rows in the bytes.
    void AddJudgement(int32_t kind, int32_t time, int slot, int32_t value4, uint8_t byte1, uint8_t byte2,
                      uint8_t byte3);
    void AddScore(int32_t kind, int32_t time, int slot, int32_t value4, int32_t value5, uint8_t byte1, uint8_t byte2,
                  int32_t value6, int32_t value1, uint8_t byte3);
    bool IsDue(const PlayEvent& event) const;
    void TakeEvent(PlayEvent& event, bool updatesPhase);
    void WritePlayer(CByteWriter& out, const CPlayerInfo& player) const;

    std::array<std::vector<StepRecord>, kSections * kSlots> m_steps;
    std::vector<PlayEvent> m_events;
    Header m_header;
    std::string m_strVersion;
    int32_t m_nState = kConstructed;
    uint32_t m_dwPlaybackStart = 0;
    int32_t m_nRoomPetCode = kNoPet;
    uint8_t m_byRoomPetForm = 255;
    std::array<std::unique_ptr<CPlayerInfo>, kSlots> m_apPlayer;
    std::array<int32_t, kSlots> m_anSlotPhase{};  ///< A SlotPhase each.
    int m_nPlayerCount = 0;
    int m_nSectionCount = 0;
    bool m_bLoaded = false;
    std::array<uint8_t, kSlots> m_abyCoupleShadow{};
    uint8_t m_byPetDanceIndex = 0;
};
