#pragma once

#include "note/keyseq/VQPlay.h"

struct VQBarFields;

/// The Normal mode, and every mode that the client does not know.
class CVQPlayNormal : public CVQPlay {
public:
    using CVQPlay::CVQPlay;

protected:
    void BarStep() override;
    int32_t DropLevel() override;
};

/// What the modes other than Normal share: levels move by counted bars, a bar is judged once per half-bar index, the
/// input hold counts down at every bar start, and a bar left unpressed can be judged as a miss.
class CVQPlayCounted : public CVQPlay {
public:
    using CVQPlay::CVQPlay;

    void Setup(int mode, uint32_t seed) override;
    void Update() override;
    int32_t GetBarsAtLevel() const { return m_nBarsAtLevel; }

protected:
    /// The first steps of every judgement: what it starts from, the completed step and the grade.
    struct Reading {
        JudgeStart start;
        int32_t index = VQResult::kNone;
        int grade = kMissGrade;
    };

    /// The class's own judgement of a bar.
    virtual void JudgeOwn() = 0;
    /// The family mode judges bars after the last bar of play too.
    virtual bool ArmsAfterLastBar() const { return false; }
    /// Once a bar has gone unpressed, whether later ones are judged as misses.
    virtual bool JudgesMissedBar() const;
    virtual void OnBarStart() {}

    void BarStep() override;
    /// Starts the mode's first rows at `level`, unless a replay provides them.
    void StartAt(int32_t level);
    Reading Read();
    /// The hold after a judgement: k bars, one more for a press before the judge point.
    void HoldAfter(int32_t bars) { SetInputHold(bars + (PressedInSecondHalf() ? 1 : 0)); }
    void CountCombo(int grade) { m_byCombo = grade == 0 ? static_cast<uint8_t>(m_byCombo + 1) : 0; }
    /// After a finishing move the counted modes go on at level 6 with fresh rows and a hold of four bars.
    void BackToLevelSix();
    /// 4080 with the level at the start in field 7, and the events that go with it.
    void Report(const Reading& reading, VQBarFields report);
    void ShowLevel();
    /// The sync modes' rule: level n rises after n counted bars up to 5, then after `sixOn` bars; level 9 then makes
    /// the finishing move. Returns whether it did.
    bool RiseByCount(int32_t sixOn, int32_t nineOn, int32_t index);
    void DrawCounted(float phase, float secondValue, bool drawRows);
    virtual void DrawBeforeRows(float /*phase*/) {}
    virtual void DrawOffer() { DrawRows(0, m_bFinishPending); }
    /// The level board with the level's share of its bars, and the chance switch beside it.
    virtual void DrawLevelBoard(float share);
    float CountedProgress() const;

    int32_t m_nLastJudgedHalfBar = -1;
    bool m_bFirstMissSeen = false;
    bool m_bAnyJudged = false;
    int32_t m_nBarsAtLevel = 0;
    bool m_bMissMark = false;
};

class CVQPlayFree final : public CVQPlayCounted {
public:
    using CVQPlayCounted::CVQPlayCounted;

    void Setup(int mode, uint32_t seed) override;

protected:
    void JudgeOwn() override;
    bool JudgesMissedBar() const override { return m_bAnyJudged && m_bFinishPending; }
    void Draw(float phase) override;

private:
    float m_fFreeProgress = 0;
};

/// Levels follow the number of judged bars, not their grades, so that all players stay in step.
class CVQPlaySync final : public CVQPlayCounted {
public:
    using CVQPlayCounted::CVQPlayCounted;

    void Setup(int mode, uint32_t seed) override;
    /// Modes 2 and 3, from level 1.
    void JudgeSync() { JudgeCounted(6); }
    /// Mode 4, from level 6: level 9 needs one bar more.
    void JudgeSyncHigh() { JudgeCounted(7); }

protected:
    void JudgeOwn() override {
        if (m_nMode == 4) JudgeSyncHigh();
        else JudgeSync();
    }
    void Draw(float phase) override;

private:
    void JudgeCounted(int32_t nineOn);
};

class CVQPlayCrazy final : public CVQPlayCounted {
public:
    using CVQPlayCounted::CVQPlayCounted;

    void Setup(int mode, uint32_t seed) override;
    /// The bar being typed ends level 11 and spends the Crazy gauge.
    bool HasLevel11Finish() const { return m_bLevel11Finish; }
    void ShowRecordedLevel(int32_t level, bool freeStyle, bool finishPending, float progress) override;
    void ShowRecordedCrazyStep(int step) override;

protected:
    void JudgeOwn() override;
    void OnBarStart() override;
    void Draw(float phase) override;
    /// The crazy time's pictures.
    void DrawBeforeRows(float phase) override;
    /// Levels 10 and 11 have a board of their own.
    void DrawOffer() override;

private:
    bool m_bCrazyStep1 = false, m_bCrazyStep2 = false, m_bCrazyTime = false;
    bool m_bLevel11Finish = false;
};

class CVQPlayPet final : public CVQPlayCounted {
public:
    using CVQPlayCounted::CVQPlayCounted;

    void Setup(int mode, uint32_t seed) override;
    void ShowRecordedPetTurn(int32_t level, bool petTurn) override {
        m_nLevel = level;
        m_bPetTurn = petTurn;
    }

    /// `m_bPetTurn` says whether the bar being typed is the pet's; from level 6 the turns alternate.
    void JudgePet();

protected:
    void JudgeOwn() override { JudgePet(); }
    void Draw(float phase) override;
    /// In the pet's turn, the pet's round in place of the level; no chance switch.
    void DrawLevelBoard(float share) override;

private:
    bool m_bPetTurn = false;
    bool m_bKeepMissMark = false;
};

/// Three pairs of players take turns; only the turn's two dancers report a bar.
class CVQPlayFamily final : public CVQPlayCounted {
public:
    using CVQPlayCounted::CVQPlayCounted;

    void Setup(int mode, uint32_t seed) override;
    void JudgeFamily();

    /// The duel's course for the stage: the bar of play (negative before the first) and the number of bars of play.
    /// The turns taken are the bars judged at the level.
    int32_t GetDuelPosition() const { return m_nBar - m_nFirstBar; }
    int32_t GetDuelLength() const { return m_nLastBar - m_nFirstBar; }

protected:
    void JudgeOwn() override { JudgeFamily(); }
    bool ArmsAfterLastBar() const override { return true; }
    void Draw(float phase) override;

private:
    bool DancesInTurn(int32_t turn) const;
};
