#include "data/player/PetSkillText.h"

#include <algorithm>
#include <array>
#include <span>

#include "net/msg/PlayerData.h"

namespace {

constexpr size_t kBandCount = 11;
using BandTexts = std::array<std::string_view, kBandCount>;

struct SkillRow {
    std::span<const int32_t> kinds;
    BandTexts texts;
};

constexpr int32_t kExperienceKinds[] = {1000000, 1000001, 1000015, 1000305, 1000308, 1000310};
constexpr int32_t kShowtimeKinds[] = {1000002, 1000008, 1000017};
constexpr int32_t kPerfectKinds[] = {1000003, 1000009, 1000010, 1000307, 1000309};
constexpr int32_t kShieldKinds[] = {1000004, 1000005, 1000016};
constexpr int32_t kDiscountKinds[] = {1000006, 1000007};

constexpr SkillRow kBandedSkills[] = {
    {kExperienceKinds,
     {"增加百分之5的经验获取", "增加百分之7的经验获取", "增加百分之9的经验获取", "增加百分之11的经验获取",
      "增加百分之13的经验获取", "增加百分之15的经验获取", "增加百分之17的经验获取", "增加百分之19的经验获取",
      "增加百分之21的经验获取", "增加百分之23的经验获取", "增加百分之25的经验获取"}},
    {kShowtimeKinds,
     {"Showtime蓄力所需notes减少5%", "Showtime蓄力所需notes减少6%", "Showtime蓄力所需notes减少7%",
      "Showtime蓄力所需notes减少8%", "Showtime蓄力所需notes减少9%", "Showtime蓄力所需notes减少10%",
      "Showtime蓄力所需notes减少12%", "Showtime蓄力所需notes减少14%", "Showtime蓄力所需notes减少16%",
      "Showtime蓄力所需notes减少18%", "Showtime蓄力所需notes减少20%"}},
    {kPerfectKinds,
     {"5%概率将Bad或Miss替换成Perfect。", "7%概率将Bad或Miss替换成Perfect。", "9%概率将Bad或Miss替换成Perfect。",
      "11%概率将Bad或Miss替换成Perfect。", "13%概率将Bad或Miss替换成Perfect。", "15%概率将Bad或Miss替换成Perfect。",
      "17%概率将Bad或Miss替换成Perfect。", "19%概率将Bad或Miss替换成Perfect。", "21%概率将Bad或Miss替换成Perfect。",
      "23%概率将Bad或Miss替换成Perfect。", "25%概率将Bad或Miss替换成Perfect。"}},
    {kShieldKinds,
     {"5%机率抵挡道具攻击", "7%机率抵挡道具攻击", "9%机率抵挡道具攻击", "11%机率抵挡道具攻击", "13%机率抵挡道具攻击",
      "15%机率抵挡道具攻击", "17%机率抵挡道具攻击", "19%机率抵挡道具攻击", "21%机率抵挡道具攻击", "23%机率抵挡道具攻击",
      "25%机率抵挡道具攻击"}},
    {kDiscountKinds,
     {"购物时享受99折。", "购物时享受98折。", "购物时享受97折。", "购物时享受96折。", "购物时享受95折。",
      "购物时享受94折。", "购物时享受93折。", "购物时享受92折。", "购物时享受91折。", "购物时享受9折。",
      "购物时享受88折。"}},
};

constexpr int32_t kCheerfulKinds[] = {1000011, 1000012, 1000013, 1000014, 1000018};
constexpr std::pair<int32_t, std::string_view> kPlainSkills[] = {{1000122, "性感妖娆的猫女，可以进化2次"},
                                                                 {1000123, "可爱无敌的小公主，可以进化2次"}};

bool Holds(std::span<const int32_t> kinds, int32_t kind) {
    return std::ranges::find(kinds, kind) != kinds.end();
}

/// Five levels to a band up to 49; 50 is the last band of its own, and past it there is none.
size_t BandOf(uint8_t level) {
    constexpr uint8_t kLastLevel = 50;
    if (level > kLastLevel) return kBandCount;
    return level == kLastLevel ? kBandCount - 1 : level / 5;
}

}  // namespace

std::string_view PetSkillText(const CPetInfo& pet) {
    for (const SkillRow& row : kBandedSkills) {
        if (!Holds(row.kinds, pet.m_nKind)) continue;
        const size_t band = BandOf(pet.m_byLevel);
        return band < kBandCount ? row.texts[band] : std::string_view();
    }
    if (Holds(kCheerfulKinds, pet.m_nKind)) return "开朗活泼，心情值减少速度减半";
    for (const auto& [kind, text] : kPlainSkills)
        if (kind == pet.m_nKind) return text;
    return {};
}
