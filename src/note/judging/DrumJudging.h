#pragma once

#include "note/judging/NoteJudging.h"

/// The drum has one lane, whose notes ask for either pad or both, and rolls that count every beat.
class CDrumJudging final : public CNoteJudging {
public:
    using CNoteJudging::CNoteJudging;

    void PressLane(int lane) override;
    void AutoPlay(int tick, int lane, const NoteSlot& slot) override;
    void OnTick(int tick, int lane) override;

private:
    void JudgePress(int pad, bool keySound) override;
    int QueueOf(int, const NoteSlot& slot) const override { return slot.pad; }
    void ApplyUnpressed(int grade, int lane) override { ApplyDrumResult(grade, lane, 0, 0); }

    void JudgeDrumNote(const QueuedNote& note, int pad, bool keySound);
    void ApplyDrumResult(int grade, int lane, int pad, int position);
    void TrackDrumNote(int tick, int lane);
    void BeatRoll(int pad);
    void PlayPadSound(int pad) const;
    int DeltaPastCut(int position) const;
};
