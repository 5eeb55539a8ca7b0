#pragma once

#include "note/keyseq/Sequence.h"

/// The generators of the modes in which the game chooses each bar's sequence: one row at a time, the next of the
/// level's order, which Reset fixes from the room's seed together with twenty finishing rows.
class CVQArrowSequence : public CVQSequence {
public:
    static constexpr size_t kFinishRows = 20;
    static constexpr size_t kLongKeys = 11;

    enum class Pet { None, Normal, Hard };
    struct Shape {
        bool eightDirections = false;
        bool longRows = false;  ///< Eleven-key finishing rows at level 11.
        Pet pet = Pet::None;
    };

    CVQArrowSequence(uint32_t seed, int kind, std::span<const StepInfoRow> picked, Shape shape);

    bool Reset(uint32_t seed) override;
    int32_t GetResult() override;
    bool FeedKeys(const VQTypedKeys& keys) override;
    bool GetTestRecords(VQKeyRow& typed, VQKeyRow& next) override;

    const std::vector<uint16_t>& GetOrder(int32_t level) const { return m_vecOrder[static_cast<size_t>(level)]; }
    const std::vector<VQKeyRow>& GetFinishRows() const { return m_vecFinish; }

protected:
    bool PrepareFinish(int32_t level) override;
    bool PrepareFree(int32_t /*level*/) override { return false; }
    bool PrepareNew(int32_t level) override { return PrepareStep(level, std::nullopt); }
    bool PrepareContinue(int32_t /*id*/, int32_t level) override { return PrepareStep(level, std::nullopt); }
    bool PrepareFinishAlt(int32_t level, bool petFlag) override;
    bool PrepareNewAlt(int32_t level, bool petFlag) override;
    bool PrepareContinueAlt(int32_t /*id*/, int32_t level, bool petFlag) override {
        return PrepareNewAlt(level, petFlag);
    }

private:
    /// The next row of the level; with `petFlag`, the pet modes' bonus keys in place of marks.
    bool PrepareStep(int32_t level, std::optional<bool> petFlag);
    /// The next row of a cyclic list, marked once by its own keys.
    bool PrepareFrom(std::vector<VQKeyRow>& rows, uint16_t& cursor, int32_t level, std::optional<bool> petFlag);
    void Offer(VQKeyRow row);
    VQKeyRow RandomFinishRow(CMersenneTwister& random, size_t keys) const;
    void MarkBonusKeys(VQKeyRow& row, uint32_t seed, int32_t level, bool petFlag, bool avoidMarked) const;

    Shape m_shape;
    std::vector<uint16_t> m_vecCursor;
    std::vector<std::vector<uint16_t>> m_vecOrder;
    std::vector<VQKeyRow> m_vecFinish;
    std::vector<VQKeyRow> m_vecLong;
    uint16_t m_wLongCursor = 0;
};

class CVQArrow4Sequence final : public CVQArrowSequence {
public:
    CVQArrow4Sequence(uint32_t seed, int kind, std::span<const StepInfoRow> picked)
        : CVQArrowSequence(seed, kind, picked, {}) {}
};

class CVQArrow8Sequence final : public CVQArrowSequence {
public:
    CVQArrow8Sequence(uint32_t seed, int kind, std::span<const StepInfoRow> picked)
        : CVQArrowSequence(seed, kind, picked, {.eightDirections = true}) {}
};

class CVQCrazy4Sequence final : public CVQArrowSequence {
public:
    CVQCrazy4Sequence(uint32_t seed, int kind, std::span<const StepInfoRow> picked)
        : CVQArrowSequence(seed, kind, picked, {.longRows = true}) {}
};

class CVQCrazy8Sequence final : public CVQArrowSequence {
public:
    CVQCrazy8Sequence(uint32_t seed, int kind, std::span<const StepInfoRow> picked)
        : CVQArrowSequence(seed, kind, picked, {.eightDirections = true, .longRows = true}) {}
};

class CVQPetSequence final : public CVQArrowSequence {
public:
    CVQPetSequence(uint32_t seed, int kind, std::span<const StepInfoRow> picked)
        : CVQArrowSequence(seed, kind, picked, {.pet = Pet::Normal}) {}
};

class CVQPetHardSequence final : public CVQArrowSequence {
public:
    CVQPetHardSequence(uint32_t seed, int kind, std::span<const StepInfoRow> picked)
        : CVQArrowSequence(seed, kind, picked, {.pet = Pet::Hard}) {}
};
