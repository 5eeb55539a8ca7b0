#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "avatar/motion/MotionTable.h"
#include "net/msg/Play.h"
#include "net/msg/RoomTypes.h"
#include "state/common/PlayRecorder.h"
#include "state/play/DancerMoves.h"

class CPlayCast;

/// A round's dance table and its beat, kept for the match's replay behind its results.
struct RoundDance {
    CMotionTable motions;
    int beatMs = 0;
};

/// Behind the results of a match its recording plays again: the dancers go back to where they started and dance
/// every round's recorded steps, moves and combos once more, song after song. The cast's own dancers dance it, so
/// nothing that the play screen still holds goes away. Main thread.
class CMatchPlayback {
public:
    /// Starts the recorder's playback. `rounds` must outlive the playback: the dancers dance their groups.
    CMatchPlayback(CPlayCast& cast, CPlayRecorder& recorder, const std::array<RoundDance, kMatchRoundCount>& rounds);

    /// Each frame.
    void Update();

    /// The song being danced again, -1 before the first.
    int Section() const { return m_nSection; }

private:
    enum class Step { Idle, Start, Reset, Stepping, Stopped };
    /// How far the steps of the section have been danced.
    enum class Records { None, First, Stepping, Exhausted };

    /// Each seat's record at the step index: true if any dancer took one.
    bool DanceRecords();
    void StepRecords();
    void Apply(const PlayEvent& event);
    const RoundDance* CurrentRound() const;

    CPlayCast& m_cast;
    CPlayRecorder& m_recorder;
    const std::array<RoundDance, kMatchRoundCount>& m_rounds;
    Step m_step = Step::Idle;
    int m_nSection = -1;
    size_t m_nRecordIndex = 0;
    Records m_records = Records::None;
    uint32_t m_nRecordStamp = 0;
    uint32_t m_nRecordPeriod = 0;
    /// A song has begun: its first group is danced whole before its records are.
    bool m_bSectionMusic = false;
    uint32_t m_nSectionStamp = 0;
    uint32_t m_nMoveMs = 0;
    CDancerMoves m_moves;
};
