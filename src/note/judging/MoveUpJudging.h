#pragma once

#include "note/judging/NoteJudging.h"

/// In MoveUp only the line that closes a block counts. The other notes just light up, unless the player has chosen to
/// fail the block on any mistake.
class CMoveUpJudging final : public CNoteJudging {
public:
    using CNoteJudging::CNoteJudging;

private:
    void JudgePress(int queue, bool keySound, double at) override;
    void OnPlainNotePassed(const QueuedNote& note) override;

    /// `at` is where the grade was judged.
    void ApplyMoveUpResult(int grade, int lane, int position, double at);
    void CountLineHit(int grade);
    void CountMiss();
    bool CanFail() const { return m_play.setup.moveUpNoMiss && !m_play.moveUpFailed; }
};
