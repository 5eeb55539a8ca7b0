#pragma once

#include <list>
#include <string>

#include "data/angel/AngelPoints.h"
#include "system/effect/EffectHandle.h"

/// As a limit, and as a song's result: not one note was missed.
constexpr int32_t kAllCombo = 999;

enum class AngelConditionKind : int32_t { Score = 1, CoolAndBad = 5, Bad = 6, Miss = 7, HitRate = 8, Combo = 9 };

/// One thing that a song must achieve.
struct CAngelCondition {
    AngelConditionKind kind = AngelConditionKind::Combo;
    int32_t limit = 0;
    int32_t secondLimit = 0;  ///< The BADs that go with the COOLs.
    bool limitFlag = false;   ///< Set for the kinds about BAD, MISS and hit rate, and for an all-combo.
    bool met = false;         ///< Kept by the play screen.
    std::string text;

    /// Beside the condition's line on the play screen, counted from the top.
    void ShowEffect(int placement);

private:
    CEffectHandle m_effect;
};

/// What a rank's certification asks. A rank above the top one asks nothing.
class CAngelMission {
public:
    explicit CAngelMission(uint8_t rank);

    uint8_t GetRank() const { return m_byRank; }
    std::string_view GetRankName() const;
    uint8_t GetSongLevel() const;
    std::list<CAngelCondition>& GetConditions() { return m_conditions; }

private:
    void MakeCondition(AngelConditionKind kind);

    uint8_t m_byRank;
    std::list<CAngelCondition> m_conditions;
};

bool MeetsAngelCondition(uint8_t rank, AngelConditionKind kind, int32_t value, int32_t secondValue);
