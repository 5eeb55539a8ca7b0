/*
 * Turns the course of a game into header data, step records and timed events in one CPlayRecorder.
 * Begin fills the header and the seats, OnPlayStart sets the zero of the clock, and the event
 * handlers stamp what they add with PlayTime. Step records carry no time but the section that
 * OnSongStart last set, so a song has to be announced before its steps are recorded.
 */
#include "state/play/PlayRecording.h"

#include <algorithm>
#include <bit>

#include "data/room/RoomData.h"
#include "state/play/PlayCast.h"
#include "system/InstanceMgr.h"

namespace {

constexpr int kNoSlot = -1;
/// A pose names its motion list; the motion in it is drawn at random.
constexpr uint8_t kAnyMotion = 255;
/// The dancers carry no style of their own for a ShowTime dance.
constexpr uint8_t kNoShowTimeStyle = 0;
/// A move that carries no value of the partner mode.
constexpr int32_t kNoPartnerValue = -1;
/// The step number of the record that opens a section; the others are the reported step plus this.
constexpr int32_t kOpeningStep = 1, kReportedStepAhead = 2;

int32_t Bits(float value) {
    return std::bit_cast<int32_t>(value);
}

}  // namespace

void CPlayRecording::Begin(const GameDescription& description, CPlayCast& cast, std::optional<int32_t> musicId) {
    const CRoomData& room = CRoomData::Get();
    m_recorder.ResetHeader();
    m_recorder.StartRecording();
    m_recorder.SetHeader(description);
    if (musicId) m_recorder.AddMusic(0, *musicId);
    for (size_t slot = 0; slot < kSeatCount; ++slot) {
        const CPlayerInfo* player = room.GetPlayer(slot);
        const CStageDancer* dancer = cast.DancerOfSlot(slot);
        // A seat needs both a player in the room and a dancer on the stage. Seats after a skipped
        // one keep their own slot number.
        if (!player || !dancer) continue;
        m_recorder.AddPlayer(*player, slot, nullptr);
        m_recorder.SetPlayerValues(slot, dancer->m_vBasePos.x, dancer->m_vBasePos.y, dancer->m_vBasePos.z);
    }
    m_bBegun = true;
}

int32_t CPlayRecording::PlayTime() const {
    // The start is 0 until OnPlayStart has run, so a time taken earlier would be the raw clock
    // reading.
    return static_cast<int32_t>(LocalTime().Now() - m_nPlayStart);
}

void CPlayRecording::OnPlayStart() {
    m_nPlayStart = LocalTime().Now();
    m_recorder.AddEvent(PlayTime(), kNoSlot, PlayEventKind::kStageCameras);
}

void CPlayRecording::OnFirstStep() {
    m_recorder.SetStartOffset(static_cast<uint32_t>(PlayTime()));
}

void CPlayRecording::OnProgress(const StepProgressNotice& progress, size_t groupCount, float firstLength) {
    // The sign has to be tested before the cast below: -1 as size_t plus 2 wraps round to 1 and
    // would pass as a valid group.
    if (progress.place >= kSeatCount || progress.step < 0) return;
    // The last two groups are never reported ahead, so a replay has no step for them.
    if (static_cast<size_t>(progress.step) + kReportedStepAhead >= groupCount) return;
    const auto record = [&](int32_t step, int32_t length, int32_t score) {
        StepRecord steps{.slot = progress.place, .step = step, .section = m_nSection};
        steps.values = {length, score, progress.life};
        m_recorder.AddInputRecord(steps);
    };
    // Reports run two groups ahead, so the first one also supplies step 1. With 10 groups, report
    // 0 writes steps 1 and 2, report 7 writes step 9, and report 8 is dropped because 8 + 2
    // reaches the count.
    if (progress.step == 0) record(kOpeningStep, Bits(firstLength), 0);
    record(progress.step + kReportedStepAhead, Bits(progress.stepTime), progress.score);
}

void CPlayRecording::OnPlayerLeft(uint8_t slot) {
    m_recorder.AddEvent(PlayTime(), slot, PlayEventKind::kLeft);
}

void CPlayRecording::OnCombo(uint8_t slot, uint16_t level) {
    m_recorder.AddEvent(PlayTime(), slot, PlayEventKind::kCombo, 0, 0, 0, level);
}

void CPlayRecording::OnShowTimeStart(uint8_t slot, uint8_t level, int32_t ms) {
    m_recorder.AddEventEx(PlayTime(), slot, PlayEventKind::kShowTimeStart, level, kNoShowTimeStyle, ms, 0, 0, 0);
}

void CPlayRecording::OnShowTimeEnd(uint8_t slot) {
    m_recorder.AddEvent(PlayTime(), slot, PlayEventKind::kShowTimeEnd);
}

void CPlayRecording::OnSongStart(int32_t section, int32_t musicId) {
    // A section out of range goes to the nearest valid one, such as -1 to 0, and stays set for the
    // step records that follow.
    m_nSection = std::clamp<int32_t>(section, 0, CPlayRecorder::kSections - 1);
    m_recorder.AddMusic(static_cast<size_t>(m_nSection), musicId);
    m_recorder.AddEvent(PlayTime(), kNoSlot, PlayEventKind::kSongStart);
}

void CPlayRecording::OnSongEnd() {
    m_recorder.AddEvent(PlayTime(), kNoSlot, PlayEventKind::kSongEnd);
}

// Unlike in OnProgress, the step number is stored as given, without the two groups ahead, and the
// score is 0.
void CPlayRecording::OnOwnStep(uint8_t slot, int32_t step, float length, int32_t life) {
    StepRecord record{.slot = slot, .step = step, .section = m_nSection};
    record.values = {Bits(length), 0, life};
    m_recorder.AddInputRecord(record);
}

void CPlayRecording::OnPose(uint8_t slot, uint8_t motionList) {
    m_recorder.PushEvent(PlayTime(), slot, PlayEventKind::kAction, motionList, kAnyMotion);
}

void CPlayRecording::OnFall(uint8_t slot, const Vec3& place) {
    m_recorder.AddEvent(PlayTime(), slot, PlayEventKind::kMoveMarked, Bits(place.x), Bits(place.y), Bits(place.z));
}

void CPlayRecording::OnMove(uint8_t slot, const Vec3& target) {
    m_recorder.AddEvent(PlayTime(), slot, PlayEventKind::kMove, Bits(target.x), Bits(target.y), Bits(target.z),
                        kNoPartnerValue);
}

void CPlayRecording::OnEnd() {
    m_recorder.AddEvent(PlayTime(), kNoSlot, PlayEventKind::kEnd);
}

bool CPlayRecording::Save() {
    return m_bBegun && m_recorder.SaveFile(nullptr, nullptr);
}
