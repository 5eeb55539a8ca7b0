/*
 * Plays a recorded match again with the dancers of the running cast, driven by timed events from
 * the recorder and by step records read by index. Update advances both once a frame and applies at
 * most one ready event. A song-start event moves on to the next section and times its first dance
 * group; when that time is over, the step state passes through Start and Reset to Stepping, which
 * hands out the records one index at a time. A song-end event stops the stepping, while moves and
 * further events still run.
 */
#include "state/play/MatchPlayback.h"

#include <bit>

#include "state/play/PlayCast.h"
#include "system/InstanceMgr.h"

namespace {

using namespace PlayEventKind;

// The events hold coordinates as the bits of floats in integers. A numeric conversion would break
// them: 1.0f is stored as 1065353216 and would become that coordinate.
Vec3 PositionOf(int32_t x, int32_t y, int32_t z) {
    return {std::bit_cast<float>(x), std::bit_cast<float>(y), std::bit_cast<float>(z)};
}

}  // namespace

CMatchPlayback::CMatchPlayback(CPlayCast& cast, CPlayRecorder& recorder,
                               const std::array<RoundDance, kMatchRoundCount>& rounds)
    : m_cast(cast), m_recorder(recorder), m_rounds(rounds) {
    // Everyone goes back to where the match began.
    const CPlayRecorder::Header& header = m_recorder.GetHeader();
    for (const int32_t slot : header.slotList) {
        if (slot < 0 || static_cast<size_t>(slot) >= kSeatCount) continue;
        if (CStageDancer* dancer = m_cast.DancerOfSlot(static_cast<size_t>(slot))) {
            // Start positions are indexed by seat, while the entries of slotList are themselves
            // seat numbers.
            const auto& start = header.startPositions[static_cast<size_t>(slot)];
            dancer->m_vBasePos = {std::bit_cast<float>(start[0]), std::bit_cast<float>(start[1]),
                                  std::bit_cast<float>(start[2])};
            dancer->SetDancePattern(nullptr, 0);
        }
    }
    m_cast.EndCelebration();
    m_recorder.StartPlayback();
}

const RoundDance* CMatchPlayback::CurrentRound() const {
    return m_nSection >= 0 && static_cast<size_t>(m_nSection) < m_rounds.size()
               ? &m_rounds[static_cast<size_t>(m_nSection)]
               : nullptr;
}

void CMatchPlayback::Update() {
    m_recorder.ReleaseDueEvents();
    if (m_step == Step::Start) {
        // Start takes up one frame. In the next, Reset sets the index back and the first record is
        // danced within the same call.
        m_step = Step::Reset;
    } else if (m_step == Step::Reset) {
        m_nRecordIndex = 0;
        m_records = Records::None;
        m_step = Step::Stepping;
    }
    if (m_step == Step::Stepping) StepRecords();
    if (const std::optional<PlayEvent> event = m_recorder.PopReadyEvent()) Apply(*event);
    m_moves.Step(&m_cast);
    if (m_bSectionMusic && LocalTime().CheckElapsed(m_nSectionStamp, m_nMoveMs, true)) {
        m_bSectionMusic = false;
        m_step = Step::Start;
    }
}

void CMatchPlayback::StepRecords() {
    const uint32_t now = LocalTime().Now();
    if (m_records == Records::None) {
        if (DanceRecords()) m_records = Records::First;
        // The index moves on even when no seat had a record. The state then stays None, and the
        // next frame tries the following index without a wait.
        ++m_nRecordIndex;
        m_nRecordStamp = now;
    } else if ((m_records == Records::First || m_records == Records::Stepping) &&
               LocalTime().HasElapsed(m_nRecordStamp, m_nRecordPeriod)) {
        // Once no seat has a record left the section's steps are over.
        m_records = DanceRecords() ? Records::Stepping : Records::Exhausted;
        ++m_nRecordIndex;
        m_nRecordStamp = now;
    }
}

bool CMatchPlayback::DanceRecords() {
    const RoundDance* round = CurrentRound();
    if (!round) return false;
    const CPlayRecorder::Header& header = m_recorder.GetHeader();
    const auto players = static_cast<size_t>(std::clamp(header.description.playerCount, 0, int32_t{kSeatCount}));
    bool any = false;
    for (size_t entry = 0; entry < players; ++entry) {
        const int32_t slot = header.slotList[entry];
        if (slot < 0 || static_cast<size_t>(slot) >= kSeatCount) continue;
        const auto seat = static_cast<size_t>(slot);
        CStageDancer* dancer = m_cast.DancerOfSlot(seat);
        const int32_t phase = m_recorder.GetSlotPhase(seat);
        // A slot whose player has left, or has made the marked move, dances no more.
        if (!dancer || phase == CPlayRecorder::kPlayerLeft || phase == CPlayRecorder::kMovedMarked) continue;
        const std::vector<StepRecord>& steps = m_recorder.GetSteps(static_cast<size_t>(m_nSection), seat);
        if (m_nRecordIndex >= steps.size()) continue;
        // Set before the group is checked, so a record whose group lies beyond the table still
        // keeps the section from counting as exhausted.
        any = true;
        const StepRecord& record = steps[m_nRecordIndex];
        // A group beyond the table is not danced; the steps still go on.
        if (record.step < 0 || static_cast<size_t>(record.step) >= round->motions.GetGroupCount()) continue;
        const auto group = static_cast<size_t>(record.step);
        dancer->StartDancePattern(round->motions.GetGroup(group), std::bit_cast<float>(record.values[0]));
        // The seats share one period, and the last seat to dance sets it: a group of 4 beats at
        // 500 ms gives 2000 ms. A negative beat length counts as 0, since as an unsigned number it
        // would become a huge wait.
        m_nRecordPeriod = round->motions.GetGroupBeats(group) * static_cast<uint32_t>(std::max(round->beatMs, 0));
    }
    return any;
}

void CMatchPlayback::Apply(const PlayEvent& event) {
    CStageDancer* dancer = event.slot < kSeatCount ? m_cast.DancerOfSlot(event.slot) : nullptr;
    switch (event.kind) {
    case kLeft:
        m_recorder.FinishSlotEvents(event.slot);
        if (dancer) dancer->HideTeamRing();
        break;
    case kMove:
    case kMoveMarked: m_moves.Start(event.slot, PositionOf(event.value[0], event.value[1], event.value[2])); break;
    case kSongStart: {
        // Held at the last round, so that CurrentRound is not null below: with five rounds, a
        // sixth song start stays in section 4.
        m_nSection = std::min<int>(m_nSection + 1, static_cast<int>(kMatchRoundCount) - 1);
        const RoundDance& round = *CurrentRound();
        m_bSectionMusic = true;
        m_nSectionStamp = LocalTime().Now();
        m_nMoveMs = round.motions.GetGroupBeats(0) * static_cast<uint32_t>(std::max(round.beatMs, 0));
        m_cast.StartFirstMove(round.motions);
        break;
    }
    // Update has no branch for Stopped or Idle, so no records are danced in either, while events
    // and moves go on.
    case kEnd: m_step = Step::Stopped; break;
    case kSongEnd: m_step = Step::Idle; break;
    default: m_cast.ReplayEffect(event);
    }
}
