/*
 * Collects a game's header, players, steps and events while recording, and hands the events back
 * at their times during playback. Nearly all the Add and Push methods go through Append, which
 * checks state and slot and keeps the header's event count in step with the list. In playback a
 * Release method marks pending events ready, a Pop method takes them one by one, and
 * FinishSlotEvents closes those taken for a slot. The state gates nearly every step, so
 * StartRecording or StartPlayback has to come first.
 */
#include "state/common/PlayRecorder.h"

#include <bit>

#include "system/InstanceMgr.h"

namespace {

constexpr int32_t kEndKind = 7;
constexpr uint8_t kNoCouple = 255;

/// Slots 0 to 5, the couple and team groups 0xE0 to 0xFF, and -1 for none.
bool IsRecordableSlot(int slot, int maxSlot) {
    // The event stores the slot in one byte, so -1 becomes 255 and reads back the same as group
    // 0xFF.
    return (slot >= 0 && slot <= maxSlot) || (slot >= 0xE0 && slot <= 0xFF) || slot == -1;
}

/// Kinds that a replay shows only when they were recorded after the start offset.
bool NeedsPlayTime(int32_t kind) {
    return kind == 5 || kind == 6 || kind == 13 || kind == 18 || kind == 19 || kind == 20 || kind == 21;
}

/// Kinds that follow the key-sequence controller's clock.
bool FollowsControllerClock(int32_t kind) {
    // Kinds 29 and 33 are not among them; they are timed from the start of playback.
    return kind == 28 || kind == 30 || kind == 31 || kind == 32 || kind == 34;
}

}  // namespace

// The padding keeps each 32-bit field on a multiple of four: 16 bytes up to the status and its
// zeros, 16 for the values, 4 for the bytes and 8 for the last two values make 44. Read must skip
// the same gaps.
void PlayEvent::Write(CByteWriter& out) const {
    out.U8(slot).WriteZeros(3).I32(kind).I32(time).U8(status).WriteZeros(3);
    for (const int32_t v : value) out.I32(v);
    out.U8(byte[0]).U8(byte[1]).U8(byte[2]).WriteZeros(1).I32(value5).I32(value6);
}

PlayEvent PlayEvent::Read(CByteReader& in) {
    PlayEvent event;
    event.slot = in.U8();
    in.Skip(3);
    event.kind = in.I32();
    event.time = in.I32();
    // The status is taken as stored; RewindPlayback is what sets events back to pending.
    event.status = in.U8();
    in.Skip(3);
    for (int32_t& v : event.value) v = in.I32();
    for (uint8_t& b : event.byte) b = in.U8();
    in.Skip(1);
    event.value5 = in.I32();
    event.value6 = in.I32();
    return event;
}

// Four bytes for the padded slot, then 13 integers of four bytes, make the 56 of kSize.
void StepRecord::Write(CByteWriter& out) const {
    out.U8(slot).WriteZeros(3).I32(step).I32(chartValue);
    for (const int32_t v : values) out.I32(v);
    out.I32(section);
    for (const int32_t v : carried) out.I32(v);
}

CPlayRecorder::CPlayRecorder() {
    m_abyCoupleShadow.fill(kNoCouple);
}

// Clears the whole header, description and event count included, so it belongs before SetHeader,
// AddMusic and AddPlayer. Music ids and couple positions get -1 and 255 because 0 would pass for a
// real entry.
void CPlayRecorder::ResetHeader() {
    m_header = {};
    m_header.couplePositions.fill(kNoCouple);
    m_abyCoupleShadow.fill(kNoCouple);
    m_header.musicIds.fill(-1);
    m_bLoaded = false;
}

void CPlayRecorder::SetHeader(const GameDescription& description) {
    m_header.description = description;
}

void CPlayRecorder::AddMusic(size_t section, int32_t musicId) {
    if (section < kSections) m_header.musicIds[section] = musicId;
    ++m_nSectionCount;
}

// Keeps its own copy of the player. The slot list is filled in order of joining, not by slot:
// players added in slots 3 and then 0 give a list that begins 3, 0.
void CPlayRecorder::AddPlayer(const CPlayerInfo& player, size_t slot, const CPetInfo* roomPet) {
    if (slot >= kSlots || m_nPlayerCount >= static_cast<int>(kSlots)) return;
    m_apPlayer[slot] = std::make_unique<CPlayerInfo>(player);
    m_header.slotList[static_cast<size_t>(m_nPlayerCount)] = static_cast<int32_t>(slot);
    m_anSlotPhase[slot] = kPresent;
    ++m_nPlayerCount;
    // Without a room pet the code and form keep their earlier values, at first kNoPet and 255.
    if (roomPet) {
        m_nRoomPetCode = roomPet->m_nKind;
        m_byRoomPetForm = roomPet->m_byStage;
    }
}

void CPlayRecorder::SetPlayerValues(size_t slot, float x, float y, float z) {
    // The floats are kept bit for bit, not converted: 1.0 is stored as 0x3F800000.
    if (slot < kSlots)
        m_header.startPositions[slot] = {std::bit_cast<uint32_t>(x), std::bit_cast<uint32_t>(y),
                                         std::bit_cast<uint32_t>(z)};
}

void CPlayRecorder::SetCoupleSlot(size_t position, uint8_t index) {
    if (position >= kSlots) return;
    m_header.couplePositions[position] = index;
    m_abyCoupleShadow[position] = index;
}

void CPlayRecorder::AddInputRecord(const StepRecord& record) {
    if (m_nState != kRecording) return;
    if (record.section < 0 || record.section >= static_cast<int32_t>(kSections) || record.slot >= kSlots) return;
    // One flat array holds all sections, six slots to each: section 2, slot 3 is list 15. GetSteps
    // uses the same formula.
    m_steps[static_cast<size_t>(record.section) * kSlots + record.slot].push_back(record);
}

void CPlayRecorder::SetStartOffset(uint32_t ms) {
    if (m_header.startOffset == 0) m_header.startOffset = ms;
}

// Returns null when the event is refused, so callers must test the result before filling it in.
// The pointer leads into m_events and holds only until the next append, which may move the list.
PlayEvent* CPlayRecorder::Append(int32_t time, int slot, int32_t kind, bool anyState, int maxSlot) {
    if (!anyState && m_nState != kRecording) return nullptr;
    if (!IsRecordableSlot(slot, maxSlot)) return nullptr;
    PlayEvent& event = m_events.emplace_back();
    event.slot = static_cast<uint8_t>(slot);
    event.kind = kind;
    event.time = time;
    ++m_header.eventCount;
    return &event;
}

void CPlayRecorder::AddEvent(int32_t time, int slot, int32_t kind, int32_t value1, int32_t value2, int32_t value3,
                             int32_t value4) {
    PlayEvent* event = Append(time, slot, kind);
    if (!event) return;
    event->value = {value1, value2, value3, value4};
    // The end event is itself stored before the state changes; after it Append refuses whatever
    // does not pass anyState.
    if (kind == kEndKind) m_nState = kEnded;
}

void CPlayRecorder::AddEventEx(int32_t time, int slot, int32_t kind, uint8_t byte1, uint8_t byte2, int32_t value4,
                               int32_t value1, int32_t value2, int32_t value3) {
    PlayEvent* event = Append(time, slot, kind);
    if (!event) return;
    event->value = {value1, value2, value3, 0};
    // Only kind 22 carries the two bytes and the fourth value; for other kinds these arguments are
    // ignored and the fields stay 0.
    if (kind == 22) {
        event->byte[0] = byte1;
        event->byte[1] = byte2;
        event->value[3] = value4;
    }
}

void CPlayRecorder::AddEvent24(int32_t time, int slot, int32_t kind, int32_t value4, int32_t value1, int32_t value2) {
    PlayEvent* event = Append(time, slot, kind);
    // Append stores the event whatever its kind, but the values are filled in for kind 24 alone.
    if (event && kind == 24) event->value = {value1, value2, 0, value4};
}

void CPlayRecorder::AddByteEvent(int32_t time, int /*slot*/, int32_t kind, uint8_t byte1) {
    // The intro's signals belong to no slot.
    if (PlayEvent* event = Append(time, 0, kind)) event->byte[0] = byte1;
}

void CPlayRecorder::AddVQBoardEvent(int32_t time, int slot, uint8_t subKind, uint8_t value) {
    if (PlayEvent* event = Append(time, slot, 28)) event->byte = {subKind, value, 0};
}

void CPlayRecorder::AddScoreEvent(int32_t time, int slot, int32_t value4, int32_t value5, uint8_t byte1, uint8_t byte2,
                                  int32_t value6, int32_t value1, uint8_t byte3) {
    AddScore(29, time, slot, value4, value5, byte1, byte2, value6, value1, byte3);
}

// Shared by kinds 29 and 33, which differ in that 33 has no third byte and passes 0. The second
// and third values stay 0.
void CPlayRecorder::AddScore(int32_t kind, int32_t time, int slot, int32_t value4, int32_t value5, uint8_t byte1,
                             uint8_t byte2, int32_t value6, int32_t value1, uint8_t byte3) {
    PlayEvent* event = Append(time, slot, kind);
    if (!event) return;
    event->value = {value1, 0, 0, value4};
    event->value5 = value5;
    event->value6 = value6;
    event->byte = {byte1, byte2, byte3};
}

void CPlayRecorder::AddJudgementEvent(int32_t time, int slot, int32_t value4, uint8_t byte1, uint8_t byte2,
                                      uint8_t byte3) {
    AddJudgement(PlayEventKind::kOwnJudgement, time, slot, value4, byte1, byte2, byte3);
}

void CPlayRecorder::AddEvent31(int32_t time, int slot, uint8_t byte1, uint8_t byte2, uint8_t byte3, int32_t value1) {
    PlayEvent* event = Append(time, slot, 31);
    if (!event) return;
    event->byte = {byte1, byte2, byte3};
    event->value[0] = value1;
}

void CPlayRecorder::AddEvent32(int32_t time, int slot, uint8_t byte1, uint8_t byte2) {
    if (PlayEvent* event = Append(time, slot, 32)) event->byte = {byte1, byte2, 0};
}

void CPlayRecorder::AddEvent33(int32_t time, int slot, int32_t value4, int32_t value5, uint8_t byte1, uint8_t byte2,
                               int32_t value6, int32_t value1) {
    AddScore(33, time, slot, value4, value5, byte1, byte2, value6, value1, 0);
}

void CPlayRecorder::AddCrazyJudgementEvent(int32_t time, int slot, int32_t value4, uint8_t byte1, uint8_t byte2,
                                           uint8_t byte3) {
    AddJudgement(PlayEventKind::kOwnPetJudgement, time, slot, value4, byte1, byte2, byte3);
}

void CPlayRecorder::AddJudgement(int32_t kind, int32_t time, int slot, int32_t value4, uint8_t byte1, uint8_t byte2,
                                 uint8_t byte3) {
    PlayEvent* event = Append(time, slot, kind);
    if (!event) return;
    // The value called value4 sits at index 3; the first three stay 0.
    event->value[3] = value4;
    event->byte = {byte1, byte2, byte3};
}

void CPlayRecorder::AddEvent35(int32_t time, int slot) {
    Append(time, slot, 35);
}

void CPlayRecorder::AddEvent36(int32_t time, int slot) {
    Append(time, slot, 36);
}

// Allows slot 6, one past the players' slots. TakeEvent ignores such a slot, so the event never
// changes a player's phase.
void CPlayRecorder::PushEvent(int32_t time, int slot, int32_t kind, uint8_t byte2, uint8_t byte3) {
    PlayEvent* event = Append(time, slot, kind, true, 6);
    if (!event) return;
    event->byte = {255, byte2, byte3};
    event->value[3] = -1;
}

void CPlayRecorder::PushPositionEvent(int32_t time, int slot, int32_t kind, uint8_t byte1, int32_t value1,
                                      int32_t value2, int32_t value3) {
    // Stricter than Append, which would let -1 and the group slots through.
    if (slot < 0 || slot > 5) return;
    PlayEvent* event = Append(time, slot, kind, true);
    if (!event) return;
    event->byte = {byte1, 255, 0};
    event->value = {value1, value2, value3, -1};
}

void CPlayRecorder::StartPlayback() {
    m_nState = kPlayback;
    m_dwPlaybackStart = LocalTime().Now();
}

// With keepStart the clock runs on, so events whose time has already passed become due again at
// the next release; otherwise they are played from the beginning.
void CPlayRecorder::RewindPlayback(bool keepStart) {
    if (!keepStart) m_dwPlaybackStart = LocalTime().Now();
    for (PlayEvent& event : m_events) event.status = PlayEvent::kPending;
    m_anSlotPhase.fill(kPresent);
}

bool CPlayRecorder::IsDue(const PlayEvent& event) const {
    const ILocalTime& clock = LocalTime();
    const auto time = static_cast<uint32_t>(event.time);
    const uint8_t kind = m_header.description.roomKind;
    // In these loaded recordings, times count from the start of playback as they stand. In all
    // others the start offset is taken off first.
    const bool absolute =
        m_bLoaded && (m_strVersion == "REPLAY000001" || (kind != 0 && kind != 4 && kind != 6 && kind != 9));
    if (absolute) return clock.HasElapsed(m_dwPlaybackStart, time);
    // With an offset of 3000, an event at 5000 is due 2000 ms into playback. One at 2500 is due at
    // once, unless NeedsPlayTime holds for its kind, and then it is never released.
    if (time > m_header.startOffset) return clock.HasElapsed(m_dwPlaybackStart, time - m_header.startOffset);
    return !NeedsPlayTime(event.kind);
}

void CPlayRecorder::ReleaseDueEvents() {
    if (m_nState != kPlayback) return;
    // The clamp to 0 must come before the cast: a negative count would turn into a huge size, and
    // the minimum would then admit the whole list instead of nothing.
    const size_t count = std::min(m_events.size(), static_cast<size_t>(std::max(m_header.eventCount, 0)));
    for (size_t index = 0; index < count; ++index) {
        PlayEvent& event = m_events[index];
        if (event.status == PlayEvent::kPending && IsDue(event)) event.status = PlayEvent::kReady;
    }
}

// Unlike ReleaseDueEvents this also works outside playback, but then only for kinds 25 and 26.
void CPlayRecorder::ReleaseDueVQEvents(uint32_t stamp, uint32_t clock) {
    const ILocalTime& local = LocalTime();
    const size_t count = std::min(m_events.size(), static_cast<size_t>(std::max(m_header.eventCount, 0)));
    for (size_t index = 0; index < count; ++index) {
        PlayEvent& event = m_events[index];
        if (event.status != PlayEvent::kPending) continue;
        const auto time = static_cast<uint32_t>(event.time);
        bool due = false;
        // Kinds 25 and 26 are timed from `stamp` and must be tested before the state check, which
        // would otherwise hold them back while recording. Of the rest, the controller's kinds
        // compare with `clock`, and later ones run from the playback start less the offset. With
        // an offset of 4000, a kind 29 event at 6500 is due 2500 ms into playback, while one at
        // 1500 is due 1500 ms after `stamp`. Kind 13 at or before the offset is never released.
        if (event.kind == 25 || event.kind == 26) due = local.HasElapsed(stamp, time);
        else if (m_nState != kPlayback) continue;
        else if (FollowsControllerClock(event.kind)) due = clock >= time;
        else if (time > m_header.startOffset) due = local.HasElapsed(m_dwPlaybackStart, time - m_header.startOffset);
        else due = event.kind != 13 && local.HasElapsed(stamp, time);
        if (due) event.status = PlayEvent::kReady;
    }
}

void CPlayRecorder::TakeEvent(PlayEvent& event, bool updatesPhase) {
    event.status = PlayEvent::kTaken;
    // Group slots and 255 lie beyond the six phases, so this check also guards the array index.
    if (!updatesPhase || event.slot >= kSlots) return;
    if (event.kind == PlayEventKind::kLeft) m_anSlotPhase[event.slot] = kPlayerLeft;
    else if (event.kind == PlayEventKind::kMove) m_anSlotPhase[event.slot] = kMoved;
    else if (event.kind == PlayEventKind::kMoveMarked) m_anSlotPhase[event.slot] = kMovedMarked;
}

// Gives one event per call, the first ready one in recorded order rather than by time, so a caller
// repeats it until it gets nothing. The result is a copy that already carries kTaken.
std::optional<PlayEvent> CPlayRecorder::PopReadyEvent() {
    if (m_nState != kPlayback) return std::nullopt;
    const size_t count = std::min(m_events.size(), static_cast<size_t>(std::max(m_header.eventCount, 0)));
    for (size_t index = 0; index < count; ++index) {
        PlayEvent& event = m_events[index];
        if (event.status != PlayEvent::kReady) continue;
        TakeEvent(event, true);
        return event;
    }
    return std::nullopt;
}

std::optional<PlayEvent> CPlayRecorder::PopReadyVQEvent() {
    if (m_header.eventCount < 1) return std::nullopt;
    if (m_nState == kPlayback) return PopReadyEvent();
    // No clamp is needed here, since a count below 1 has already returned.
    const size_t count = std::min(m_events.size(), static_cast<size_t>(m_header.eventCount));
    for (size_t index = 0; index < count; ++index) {
        PlayEvent& event = m_events[index];
        if ((event.kind != 25 && event.kind != 26) || event.status != PlayEvent::kReady) continue;
        // Outside playback the slot phases are left alone, as they describe a recording being
        // played back.
        TakeEvent(event, false);
        return event;
    }
    return std::nullopt;
}

void CPlayRecorder::FinishSlotEvents(uint8_t slot) {
    if (m_nState != kPlayback) return;
    const size_t count = std::min(m_events.size(), static_cast<size_t>(std::max(m_header.eventCount, 0)));
    for (size_t index = 0; index < count; ++index) {
        PlayEvent& event = m_events[index];
        // Only taken events are closed; ready ones for the slot stay available to the Pop methods.
        if (event.status == PlayEvent::kTaken && event.slot == slot) event.status = PlayEvent::kDone;
    }
}
