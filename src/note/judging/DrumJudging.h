#pragma once

#include "note/judging/NoteJudging.h"

/// The drum has one lane, whose notes ask for either pad or both, and rolls that count every beat.
class CDrumJudging final : public CNoteJudging {
public:
    using CNoteJudging::CNoteJudging;

    void PressLane(int lane, double at) override;
    void AutoPlay(int tick, int lane, const NoteSlot& slot) override;
    void OnTick(int tick, int lane) override;

private:
    void JudgePress(int pad, bool keySound, double at) override;
    int QueueOf(int, const NoteSlot& slot) const override { return slot.pad; }
    void ApplyUnpressed(int grade, int lane) override {
        ApplyDrumResult(grade, lane, 0, 0, m_play.clock.GetPosition());
    }

    void JudgeDrumNote(const QueuedNote& note, int pad, bool keySound, double at);
    /// `at` is where the grade was judged.
    void ApplyDrumResult(int grade, int lane, int pad, int position, double at);
    void TrackDrumNote(int tick, int lane);
    void BeatRoll(int pad, double at);
    void PlayPadSound(int pad) const;
    int DeltaPastCut(int position, double at) const;
};
