#pragma once

#include "note/keyseq/Sequence.h"

/// What the Normal and Free generators share: the player picks one of several offered steps by typing it, and the
/// rows narrow down as the typing goes on. Switch A, when on, offers the eight-direction steps.
class CVQChoiceSequence : public CVQSequence {
public:
    static constexpr size_t kMaxOffers = 3;

    using CVQSequence::CVQSequence;

    bool Reset(uint32_t /*seed*/) override { return true; }
    int32_t GetResult() override;
    bool FeedKeys(const VQTypedKeys& keys) override;

protected:
    bool PrepareFinish(int32_t level) override;

    /// While one is open, the player may type any unused step of these levels.
    virtual std::vector<int32_t> OpenChoiceLevels() const = 0;
    virtual void CloseChoice() = 0;
    int DirectionKind() const;
    /// Switch A, once on, gives steps and finishing moves of the eight directions from level 6.
    bool IsEightAt(int32_t level) const { return m_bySwitchA == VQSwitch::On && level > 5; }
    /// Rows of the unused steps of the open levels that agree with the typed keys.
    bool MatchChoice();
    /// The unused step that the typed keys complete, marked used; or -1.
    int32_t LookUpChoice();
    /// The first unused step of those levels in a direction set, or null.
    const VQStepNode* FirstUnused(int kind, const std::vector<int32_t>& levels) const;
    void Stamp(VQKeyRow& row) const;

    uint32_t m_dwFinishSeed = m_dwSeed;
};

/// The Free mode: any unused step of a chosen level 6 to 9.
class CVQFreeSequence final : public CVQChoiceSequence {
public:
    CVQFreeSequence(uint32_t seed, int kind, std::span<const StepInfoRow> picked);

    bool GetTestRecords(VQKeyRow& typed, VQKeyRow& next) override;

protected:
    bool PrepareFree(int32_t level) override;
    bool PrepareNew(int32_t /*level*/) override { return false; }
    bool PrepareContinue(int32_t /*id*/, int32_t /*level*/) override { return false; }
    std::vector<int32_t> OpenChoiceLevels() const override;
    void CloseChoice() override { m_bFreeActive = false; }

private:
    bool m_bFreeActive = false;
    int32_t m_nFreeLevel = 0;
};

/// The Normal mode and every unknown one: three steps of level 1, then the partners one level up of each step that
/// the player completes; the special choice opens levels 6 and 7, or 8 and 9.
class CVQNormalSequence final : public CVQChoiceSequence {
public:
    CVQNormalSequence(uint32_t seed, int kind, std::span<const StepInfoRow> picked);

    bool IsHighSpecial() const override { return m_bHighSpecial; }
    void SetHighSpecial(bool on) override { m_bHighSpecial = on; }
    bool IsSpecialLevel(int32_t level) const override;
    bool GetTestRecords(VQKeyRow& typed, VQKeyRow& next) override;

protected:
    bool PrepareFree(int32_t level) override;
    bool PrepareNew(int32_t level) override;
    bool PrepareContinue(int32_t id, int32_t level) override;
    std::vector<int32_t> OpenChoiceLevels() const override;
    void CloseChoice() override { m_bSpecialActive = false; }

private:
    /// Offers a step: switch B gives rows of level 6 and above three marked keys.
    void Offer(const VQStepNode& node, int32_t level);

    bool m_bHighSpecial = false;
    bool m_bSpecialActive = false;
};
