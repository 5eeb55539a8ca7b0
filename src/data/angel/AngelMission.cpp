/*
 * Turns a rank into the conditions that its certification song must meet, and tests results
 * against them. One table holds the limits for both uses: CAngelMission builds its list of
 * conditions and their display lines from it, and MeetsAngelCondition reads it directly without
 * needing a mission. The two must keep agreeing on what each limit means.
 */
#include "data/angel/AngelMission.h"

#include "base/Format.h"

namespace {

using enum AngelConditionKind;

struct Rank {
    std::string_view name;
    uint8_t songLevel;
    std::vector<AngelConditionKind> conditions;
    // Limits left at 0 or -1 are met by every count from 0 up where the test is "at least"; miss
    // is tested for equality instead.
    int32_t combo = 0, score = 0, cool = -1, bad = -1, miss = -1, hitRate = -1;
};

// Indexed by rank. The numbers after the list are combo, score, cool, bad and miss in that order,
// so rank 8 has to write out -1 twice to reach its miss limit of 0.
const Rank kRanks[kTopAngelRank + 1] = {
    {"见习天使", 0, {}},
    {"见习天使", 6, {Combo}, 100},
    {"天使", 6, {Combo}, 150},
    {"大天使", 7, {Combo, Score}, 200, 18500},
    {"律天使", 8, {Combo, Score}, 300, 25000},
    {"节天使", 8, {Combo, Score}, 400, 25000},
    {"德天使", 9, {Combo, Score}, 300, 25000},
    {"御天使", 9, {Combo, Score, CoolAndBad}, kAllCombo, 25000, 10},
    {"皇天使", 10, {Combo, Score, Miss}, 200, 27000, -1, -1, 0},
    {"灵天使", 10, {Combo, Score, CoolAndBad}, 300, 27000, 2, 2},
    {"光天使", 10, {Combo, Score}, kAllCombo, 27000},
};

const Rank& RankAt(uint8_t rank) {
    // A rank past the end borrows row 0, which has no conditions.
    return kRanks[rank <= kTopAngelRank ? rank : 0];
}

}  // namespace

void CAngelCondition::ShowEffect(int placement) {
    constexpr int kEffectKind = 124;
    const EffectCamera camera{Matrix::LookAt({0, 0, -1000}, {}, {0, 1, 0}), Matrix::Perspective(800, 600, 800, 1200)};
    m_effect.Play(kEffectKind, EffectClass::Always, EffectPass::Overlay, &camera);
    // Placement 0 is at height 108, 1 at 50, and every other one at 20.
    m_effect.SetTransform({430, placement == 0 ? 108.0f : placement == 1 ? 50.0f : 20.0f, 0}, {}, {100, 100, 100});
}

CAngelMission::CAngelMission(uint8_t rank) : m_byRank(rank) {
    for (const AngelConditionKind kind : RankAt(rank).conditions) MakeCondition(kind);
}

std::string_view CAngelMission::GetRankName() const {
    return RankAt(m_byRank).name;
}
uint8_t CAngelMission::GetSongLevel() const {
    return RankAt(m_byRank).songLevel;
}

void CAngelMission::MakeCondition(AngelConditionKind kind) {
    const Rank& rank = RankAt(m_byRank);
    // The condition is built in place in the list, so set fills the stored element through this
    // reference.
    CAngelCondition& condition = m_conditions.emplace_back();
    const auto set = [&](int32_t limit, bool flag, std::string text) {
        condition.kind = kind;
        condition.limit = limit;
        condition.limitFlag = flag;
        condition.text = std::move(text);
    };
    switch (kind) {
    case Score: return set(rank.score, false, Format("游戏得分不少于%d", rank.score));
    case CoolAndBad:
        // Only ranks 7 and 9 ask for COOL, and their line names both limits, also a BAD limit of -1 that any count
        // meets.
        condition.secondLimit = rank.bad;
        return set(rank.cool, false, Format("游戏中至少%d COOL和%d BAD", rank.cool, rank.bad));
    case Bad: return set(rank.bad, true, Format("游戏中至少%d BAD", rank.bad));
    case Miss: return set(rank.miss, true, Format("游戏中需%d MISS", rank.miss));
    case HitRate: return set(rank.hitRate, true, Format("命中率不可低于%d%%", rank.hitRate));
    case Combo:
        // The limit 999 is a marker here and must not be printed as a number of notes, so this
        // case has a text of its own.
        if (rank.combo == kAllCombo)
            return set(rank.combo, true, Format("RANDOM%d级歌曲，游戏中需ALL COMBO", rank.songLevel));
        return set(rank.combo, false, Format("RANDOM%d级歌曲，游戏中需%d COMBO", rank.songLevel, rank.combo));
    }
}

// Does not ask whether the rank lists the kind: rank 1 asks only for a combo, yet Score is tested
// against its default limit of 0 and passes from 0 up.
bool MeetsAngelCondition(uint8_t rank, AngelConditionKind kind, int32_t value, int32_t secondValue) {
    const Rank& limits = RankAt(rank);
    switch (kind) {
    case Score: return value >= limits.score;
    case CoolAndBad: return value >= limits.cool && secondValue >= limits.bad;
    case Miss: return value == limits.miss;
    case HitRate: return value >= limits.hitRate;
    case Combo: return value == kAllCombo || value >= limits.combo;
    default: return false;
    }
}
